// Stock and carcass labels as the operator reads them: sent by the serial
// reader or typed into the label box, through the whole reading of a code.
#include "LeituraDespachoEstacao.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using despacho::Estacao;
using despacho::Leitor;

TEST(LeituraEstoqueLeitor, LabelsReadThroughTheReader)
{
    const QString semLocalizar = QStringLiteral("update orvex_pcp.parametros set localiza_materia_prima_desossa = 0");
    // Company 1 prints its factory code in box numbers; a 10-character code
    // whose layout puts the 3-digit factory code at 9: the box number cut
    // with it is one digit short.
    const QStringList curta{
        semLocalizar,
        QStringLiteral("update orvex_pcp.parametro_numero_etiqueta set imprime_empresa = 1 where codigo_empresa = 1"),
        QStringLiteral("insert into orvex_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) "
                       "values (92, 10, 'CAIXA E FABRICA CURTA')"),
        QStringLiteral("insert into orvex_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, "
                       "id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) values "
                       "(921, 92, 'NUMERO_CAIXA', 1, 8), (922, 92, 'CODIGO_FABRICA', 9, 3)"),
    };
    // The quartered pieces' boxes are numbered by their whole 16-character
    // label: the demo's layout of that length finds them in stock.
    const QStringList pecas{semLocalizar};
    struct Caso {
        const char *nome;
        Leitor leitor;
        QStringList antes;
        int ordem;
        int forma;
        QString produto;
        QString codigo;
        QString mensagem;   // empty: none
        int fonte;
        int sons;
        bool vErro;
    };
    const Caso casos[] = {
        // Record 2's side-A hindquarter marked as read on a live piece, the
        // product entered first, stock control version 1.
        {"piece flag set", Leitor::Teclado,
         pecas + QStringList{QStringLiteral("update orvex_pec.registro_abate set a1 = 1 where id_registro_abate = 1000000000002")},
         1001, TF_PesagemDesossaDetalhe::feLeitorBalanca, QStringLiteral("1001"), QStringLiteral("R100000000000211"),
         QStringLiteral("A Etiqueta já foi lida!"), 23, 2, true},
        {"piece not read yet", Leitor::Teclado, pecas, 1001, TF_PesagemDesossaDetalhe::feLeitorBalanca,
         QStringLiteral("1001"), QStringLiteral("R100000000000211"), QString(), 0, 0, false},
        {"box number one digit short", Leitor::Serial, curta, 1002, TF_PesagemDesossaDetalhe::feLeitorBalanca,
         QStringLiteral("1003"), QStringLiteral("0000010100"), QStringLiteral("Código de Barras Inválido!"), 24, 2, true},
        {"weight zero", Leitor::Serial, {semLocalizar}, 1002, TF_PesagemDesossaDetalhe::feLeitorBalanca,
         QStringLiteral("1003"), QStringLiteral("00000115"),
         QStringLiteral("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20, 1, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Estacao t(c.leitor);
        t.preparar(c.antes);
        TF_PesagemDesossaDetalhe *e = t.abrir(c.ordem, c.forma);
        ASSERT_TRUE(e);
        ASSERT_EQ(e->versaoControleEstoque, 1);
        e->Edit3->setText(c.produto);
        t.ler(c.codigo);
        QStringList vistas;
        for (const auto &m : t.s.seam.messages)
            vistas << m.text;
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(vistas.isEmpty()) << vistas.join('|').toStdString();
            // The weighing of the piece is open.
            EXPECT_TRUE(e->b_Liga->isChecked());
            EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionEncerrar());
        } else {
            ASSERT_EQ(vistas, QStringList{c.mensagem});
            EXPECT_EQ(t.s.seam.messages.first().fontSize, c.fonte);
        }
        EXPECT_EQ(t.sons(), c.sons);
        EXPECT_EQ(e->v_erro, c.vErro);
        EXPECT_TRUE(e->CodBarra.isEmpty());
    }
}
