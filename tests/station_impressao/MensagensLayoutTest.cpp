// A layout the station cannot print from: the operator is told in the large
// message (size 15, OK only), the station's error flags are set and nothing
// reaches the printer; the weighing goes on without that label.
#include "ImpressaoEstacao.h"

#include "framework/TRadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QScopeGuard>
#include <QTranslator>
#include <QFileInfo>

namespace {

using F = TF_PesagemDesossaDetalhe;

// Programme 102 (order 1005, sold to the EU, whose destination has no label
// layout) is only programmed in the demo: started here.
const char *kIniciaPrograma102 =
    "insert into orvex_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao,"
    " data_inicio, data_fim, motivo, usuario) values (90, 102, 'A', trunc(sysdate()), null, 'INICIO', 'SUPERVISOR')";

} // namespace

// Four cases, each on a fresh fixture. A missing or inactive layout for the destination or line
// label shows one size-15 message with only the OK button, sets v_erro, writes no port file and
// leaves ultimasEtiquetas empty.
TEST_F(ImpressaoEstacao, MissingOrInactiveLayoutIsToldAndPrintsNothing)
{
    struct Caso {
        const char *nome;
        const char *preparo;
        int ordem;
        int linha;
        bool destino;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"destination without layout", kIniciaPrograma102, 1005, 1, true,
         "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"},
        {"destination layout inactive", "update orvex_ven.layout_exp set ativo = 0 where id_layout_exp = 3", 1001, 1,
         true, "O Layout (3) encontra-se inativo! Por favor, verifique! "},
        {"line without layout",
         "update orvex_pcp.linha_producao set id_layout_etq_entrada_desossa = null where id_linha_producao = 1", 1001, 1,
         false, "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"},
        {"line 4's inactive layout", nullptr, 4001, 4, false,
         "O Layout (ETIQUETA ENTRADA ANTIGA (INATIVA)) encontra-se inativo! Por favor, verifique! "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        StationFixture s;
        if (c.preparo)
            s.db.exec(QString::fromUtf8(c.preparo));
        TF_PesagemDesossaDetalhe *e = s.abrir(c.ordem, c.linha);
        ASSERT_NE(e, nullptr);
        // A traceability label is read first, so the refusal comes from the layout and not from a
        // missing reading.
        lerRegistro2(e);
        const QString arquivo = caminho(QStringLiteral("nada.prn"));
        definirPorta(e, arquivo);
        // Messages raised while opening are dropped, so only the printing's message is counted.
        s.seam.messages.clear();

        if (c.destino)
            e->imprimirEtiquetaDestino();
        else
            e->imprimirEtiquetaLinha();

        ASSERT_EQ(s.seam.messages.size(), 1);
        const auto &m = s.seam.messages[0];
        EXPECT_EQ(m.kind, TModalShown::MessageDialog);
        EXPECT_EQ(m.text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m.fontSize, 15);
        EXPECT_EQ(m.visibleButtons, QStringList{QStringLiteral("btnOkMsg")});
        EXPECT_TRUE(e->v_erro);
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_TRUE(e->ultimasEtiquetas.isEmpty());
    }
}

// The keyboard reader's flag goes with a refused layout only when "F12 -
// Manual" is ticked, the input form reads labels and the reader is a keyboard.
TEST_F(ImpressaoEstacao, RefusedLayoutMarksTheKeyboardReaderOnItsThreeConditions)
{
    struct Caso {
        bool manual;
        int forma;
        const char *leitor;
        bool erroUSB;
    };
    const Caso casos[] = {
        {true, F::feLeitor, "L", true},
        {true, F::feLeitorBalanca, "L", true},
        {false, F::feLeitor, "L", false},
        {true, F::feBalanca, "L", false},
        {true, F::feManual, "L", false},
        {true, F::feLeitor, "S", false},
    };
    // The line layout is removed once, and one opened station serves all six cases.
    StationFixture s;
    s.db.exec(QStringLiteral(
        "update orvex_pcp.linha_producao set id_layout_etq_entrada_desossa = null where id_linha_producao = 1"));
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.manual << " " << c.forma << " " << c.leitor);
        e->CheckBox2->setChecked(c.manual);
        e->cxRadioGroup1->setItemIndex(c.forma);
        e->parametroPeriferico.TipoLeitor = QString::fromLatin1(c.leitor);
        // Both flags are reset before each call, because the station is shared across cases and a
        // previous case may have set them.
        e->v_erro = false;
        e->erroUSB = false;
        e->imprimirEtiquetaLinha();
        EXPECT_TRUE(e->v_erro);
        // erroUSB is set only when manual is on, the form is feLeitor or feLeitorBalanca, and the
        // reader is L.
        EXPECT_EQ(e->erroUSB, c.erroUSB);
    }
}

TEST(ImpressaoTraducao, MessagesAndPortDialogFollowTheLanguage)
{
    struct Idioma {
        const char *arquivo;
        const char *inativo;
        const char *semLinha;
        const char *impressora;
    };
    const Idioma idiomas[] = {
        {":/i18n/station_impressao_es.qm", "¡El Layout (3) está inactivo! ¡Por favor, verifique! ",
         "¡¡¡Es necesario configurar el Layout de Etiqueta en el Registro de Línea de Producción!!!", "Impresora"},
        {":/i18n/station_impressao_en.qm", "The Layout (3) is inactive! Please check! ",
         "The Label Layout must be set up in the Production Line record!!!", "Printer"},
    };
    for (const Idioma &i : idiomas) {
        SCOPED_TRACE(i.arquivo);
        QTranslator tradutor;
        ASSERT_TRUE(tradutor.load(QString::fromLatin1(i.arquivo)));
        QApplication::installTranslator(&tradutor);
        // The scope guard removes each language's translator even when a failed ASSERT leaves the
        // loop early.
        const auto remover = qScopeGuard([&] { QApplication::removeTranslator(&tradutor); });
        EXPECT_EQ(F::msgLayoutInativo(QStringLiteral("3")), QString::fromUtf8(i.inativo));
        EXPECT_EQ(F::msgLayoutLinhaAusente(), QString::fromUtf8(i.semLinha));
        // A port dialog built after installation shows the translated title.
        TF_PesagemQuarteioImpressora dialogo;
        EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8(i.impressora));
    }
}
