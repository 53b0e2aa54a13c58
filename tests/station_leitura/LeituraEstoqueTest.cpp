// Stock labels (boxes of raw material) read on the demo plant: order 1002
// (flank boxes of programme 101, SIF 1234, line 1 blocking expired stock).
#include "LeituraEstoqueApoio.h"

#include "dialogs/DialogStyle.h"
#include "framework/TDBLookupComboBox.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

namespace {

using E = TF_PesagemDesossaDetalhe;

// A barcode layout of the test's own: a 7-character code whose box number
// is 8 digits (cut one short). The whole 16 characters of an "R" box are the
// demo plant's own layout.
const QString kLayouts = QStringLiteral(
    "insert into orvex_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) values "
    "(90, 7, 'CURTA');"
    "insert into orvex_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras, "
    "coluna_relacionada, posicao, qtd_digitos) values (901, 90, 'NUMERO_CAIXA', 1, 8)");

QString ontem()
{
    return QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
}

bool pesagemAberta(const E *e)
{
    return e->SpeedButton10->isEnabled() && e->b_Liga->isChecked() && e->SpeedButton10->text() == E::captionEncerrar();
}

void le(EstacaoLeitura &t, const QString &codigo)
{
    t.e->Edit6->setText(codigo);
    t.codigo(codigo);
    t.e->lerEtiquetaEstoque();
}

} // namespace

// Each refusal of a stock label: its text and size, whether the error sound
// plays, whether it ends a hook rack, and what becomes of the code, with and
// without "F12 - Manual" on a keyboard reader.
TEST(LeituraEstoque, EachRefusalLeavesTheStationAsItsRuleSays)
{
    enum Codigo { Manual, Esquecido, Mantido };
    struct Caso {
        const char *nome;
        QString antes;      // switch in the test's database
        int forma;
        const char *codigo;
        bool gancheira;     // read as a box of a hook rack
        QString texto;
        int tamanho;
        bool som;
        bool marca;         // erroEtqGancheira
        Codigo destino;
    };
    const QString sobra = QStringLiteral("Operação não permitida! A etiqueta lida é de sobra de produção e na OP 101 foi "
                                         "indicado que a Materia-Prima 1003PONTA DE AGULHA BOVINA deve ser de produção normal!");
    const Caso casos[] = {
        {"box of a hook rack", {}, E::feLeitorBalanca, "00000201", false,
         QStringLiteral("Operação não permitida.\r A Etiqueta lida pertence à Gancheira 1 !"), 24, true, false, Manual},
        {"box number one digit short", kLayouts, E::feLeitorBalanca, "0000010", true,
         QStringLiteral("Código de Barras Inválido!"), 24, true, true, Manual},
        {"unreleased return", {}, E::feLeitorBalanca, "00000109", true,
         QStringLiteral("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em aberto! "
                        "É necessário concluir a Devolução para efetuar a saida desta etiqueta!"),
         20, false, false, Esquecido},
        {"traced reception", QStringLiteral("update orvex_pcp.ordem_producao set id_recepcao_item_rastreado = 401 "
                                            "where id_ordem_producao = 1002"),
         E::feLeitorBalanca, "00000101", true,
         QStringLiteral("Operação não permitida! Etiqueta lida não possui o Rastreio informado !"), 20, false, false, Esquecido},
        {"cold-loss quartering label", kLayouts + QStringLiteral(";update orvex_pcp.parametros set utiliza_quebra_frio_desossa = 1"),
         E::feLeitor, "R100000000000211", true,
         QStringLiteral("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"), 18, true, true, Manual},
        {"another inspection number", {}, E::feLeitorBalanca, "00000111", true,
         QStringLiteral("Não é permitido gravar o SIF 9999!\rO lote de Matéria-Prima 1002, da Ordem de Produção 101 "
                        "pertence ao SIF 1234!"),
         25, true, false, Mantido},
        {"inexistent", {}, E::feLeitorBalanca, "00000999", true, QStringLiteral("Etiqueta Inexistente!"), 24, true, true, Manual},
        // Cancelled and shipped lots are not stock any more.
        {"cancelled", {}, E::feLeitorBalanca, "00000107", true, QStringLiteral("Etiqueta Inexistente!"), 24, true, true, Manual},
        {"already weighed", QStringLiteral("update orvex_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = 112"),
         E::feLeitorBalanca, "00000112", true, QStringLiteral("Etiqueta já lida na Desossa!"), 24, true, true, Manual},
        {"expired", {}, E::feLeitorBalanca, "00000104", true,
         QStringLiteral("Operação não permitida! Produto com data validade vencida (%1)! Verifique!").arg(ontem()), 20, true,
         false, Manual},
        {"blocked without history", {}, E::feLeitorBalanca, "00000106", true,
         QStringLiteral("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste "
                        "Pallet! Verifique!"),
         20, true, false, Manual},
        {"physical reception", QStringLiteral("update orvex_pcp.ordem_producao set id_recepcao_produto = 1 "
                                              "where id_ordem_producao = 1002"),
         E::feLeitorBalanca, "00000101", true,
         QStringLiteral("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( 1) "), 12,
         true, true, Manual},
        {"weight zero", {}, E::feLeitorBalanca, "00000115", true,
         QStringLiteral("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20, false, false, Mantido},
        {"leftover refused", QStringLiteral("update orvex.config_orvex set versao_controle_estoque = 2"), E::feLeitorBalanca,
         "00000114", true, sobra, 20, true, true, Manual},
        {"leftover required",
         QStringLiteral("update orvex.config_orvex set versao_controle_estoque = 2;"
                        "update orvex_pcp.ordem_producao set sobra = 1 where id_ordem_producao = 1002"),
         E::feLeitorBalanca, "00000101", true,
         QStringLiteral("Operação não permitida! Na OP 101 foi indicado que a Materia-Prima 1003PONTA DE AGULHA BOVINA precisa "
                        "ser do tipo sobra de produção!"),
         20, true, true, Manual},
        {"pieces above the maximum", QStringLiteral("update orvex_ven.produto set apuracao_quantidade_expedida = 1 "
                                                    "where sequencial_produto = 3"),
         E::feLeitorBalanca, "00000116", true,
         QStringLiteral("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima "
                        "Configurada nos Parâmetros da Produção."),
         20, true, true, Manual},
    };
    for (const bool manual : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (manual ? " (F12 - Manual)" : ""));
            EstacaoLeitura t;
            if (!c.antes.isEmpty())
                t.s.db.exec(c.antes);
            ASSERT_TRUE(t.abrir(1002));
            t.forma(c.forma);
            if (manual) {
                t.e->parametroPeriferico.TipoLeitor = QStringLiteral("L");
                t.e->CheckBox2->setChecked(true);
            }
            t.e->lendo_gancheira = c.gancheira;
            t.e->erroEtqGancheira = false;
            t.e->Label8->setText(QStringLiteral("lote"));
            le(t, QString::fromLatin1(c.codigo));

            ASSERT_EQ(t.s.seam.messages.size(), 1);
            EXPECT_EQ(ultimaMensagem(t.s).texto, DialogStyle::quebrasDeLinha(c.texto));
            EXPECT_EQ(ultimaMensagem(t.s).tamanho, c.tamanho);
            EXPECT_EQ(t.sons(), c.som ? 2 : 1);
            EXPECT_TRUE(t.e->v_erro);
            EXPECT_EQ(t.e->erroEtqGancheira, c.marca);
            const bool esquecido = c.destino == Esquecido || (c.destino == Manual && manual);
            EXPECT_EQ(t.e->CodBarra.isEmpty(), esquecido);
            EXPECT_EQ(t.e->Edit6->text().isEmpty(), esquecido);
            // The keyboard reader hears of every refusal with a sound, and of the SIF always.
            const bool sif = QString::fromLatin1(c.nome) == QLatin1String("another inspection number");
            EXPECT_EQ(t.e->erroUSB, sif || (manual && c.som));
            // The lot read so far is cleared only after a return or trace refusal.
            EXPECT_EQ(t.e->Label8->text() == QLatin1String("0.0"), c.destino == Esquecido);
            EXPECT_FALSE(pesagemAberta(t.e));
        }
    }
}

TEST(LeituraEstoque, ABlockedLotShowsWhyItWasBlocked)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1002));
    const QString motivo =
        t.s.db.value(QStringLiteral("select mensagem_erro from orvex_pcp.v_hist_bloqueio_lote_entrada where id_lote_entrada = 105"))
            .toString();
    ASSERT_FALSE(motivo.isEmpty());
    t.forma(E::feLeitorBalanca);
    le(t, QStringLiteral("00000105"));
    ASSERT_EQ(t.s.seam.messages.size(), 1);
    EXPECT_EQ(ultimaMensagem(t.s).texto, DialogStyle::quebrasDeLinha(motivo));
    EXPECT_EQ(ultimaMensagem(t.s).tamanho, 20);
    EXPECT_EQ(t.sons(), 2);
}

// A box that is neither a return nor a received programme item: its lot,
// quartering and lot parameter, then the weighing opened when the read ends.
TEST(LeituraEstoque, TheLongPathLeavesTheLotForTheWeighing)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1002));
    t.forma(E::feLeitorBalanca);
    le(t, QStringLiteral("00000101"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    EXPECT_FALSE(t.e->v_erro);
    EXPECT_EQ(t.e->Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsInteger(), 101);
    EXPECT_EQ(t.e->id_lote_entrada, 101.0);
    EXPECT_EQ(t.e->id_endereco_almoxarifado, 101.0);
    EXPECT_EQ(t.e->id_carcaca_pesagem, 0.0);
    EXPECT_EQ(t.e->id_registro_abate, 0.0);
    EXPECT_EQ(t.e->sobraProducao, 0.0);
    EXPECT_EQ(t.e->Edit3->text(), QStringLiteral("1003"));
    EXPECT_EQ(t.e->Label13->text(), QStringLiteral("PONTA DE AGULHA BOVINA"));
    // "Leitor e Balança" weighs on the scale: the label's weight is not shown.
    EXPECT_NE(t.e->Edit2->text(), QStringLiteral("20.150"));
    EXPECT_EQ(t.e->SpinGancheira->value(), 1);
    EXPECT_FALSE(t.e->cbGancheira->isChecked());
    EXPECT_TRUE(pesagemAberta(t.e));
}

// The same box number in a store of the other company: the lot weighed is
// the one the label read found.
TEST(LeituraEstoque, TheLotOfAnotherCompanyWithTheSameBoxNumberIsLeftAlone)
{
    EstacaoLeitura t;
    t.s.db.exec(QStringLiteral("insert into orvex_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
                               "codigo_almoxarifado, peso, quantidade, data_validade) "
                               "values (9101, '00000101', 3, 90, 20.000, 1, trunc(sysdate()) + 6)"));
    ASSERT_TRUE(t.abrir(1002));
    t.forma(E::feLeitorBalanca);
    le(t, QStringLiteral("00000101"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    EXPECT_EQ(t.e->Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsInteger(), 101);
    EXPECT_EQ(t.e->id_lote_entrada, 101.0);
}

TEST(LeituraEstoque, ReaderFormRecordsTheBoxAtOnceWithItsWeight)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1002));
    t.forma(E::feLeitor);
    QSignalSpy confirma(t.e->B_Confirma, &QPushButton::clicked);
    le(t, QStringLiteral("00000102"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    EXPECT_EQ(confirma.count(), 1);
    EXPECT_EQ(t.e->Edit2->text(), QStringLiteral("19.700"));
    EXPECT_EQ(t.e->id_lote_entrada, 102.0);
}

// A lot of a programme item that came in through a reception: no slaughter
// record and no piece maximum.
TEST(LeituraEstoque, TheShortPathSkipsTheSlaughterRecordAndThePieceMaximum)
{
    EstacaoLeitura t;
    t.s.db.exec(QStringLiteral("update orvex_pcp.lote_entrada set id_item_tabela_pcp = 2, quantidade = 6, codigo_sif = '1234' "
                               "where id_lote_entrada = 401;"
                               "update orvex_ven.produto set apuracao_quantidade_expedida = 1 where sequencial_produto = 13;"
                               // the confirmation takes chuck as a raw material of the programme's family
                               "insert into orvex_pcp.familia_materia_prima (id_familia, codigo_material) values (1, 2004);"
                               // a box of stock is no traceability label: the weighing goes without labels
                               "update orvex_pec.destino_abate set imprime_etiqueta = 0;"
                               "update orvex_pcp.linha_producao set localiza_op_said_prod_codbarra = 0"));
    ASSERT_TRUE(t.abrir(1002));
    t.forma(E::feLeitor);
    QSignalSpy confirma(t.e->B_Confirma, &QPushButton::clicked);
    le(t, QStringLiteral("00000401"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty()) << ultimaMensagem(t.s).texto.toStdString();
    EXPECT_FALSE(t.e->v_erro);
    EXPECT_EQ(t.e->id_lote_entrada, 401.0);
    EXPECT_EQ(t.e->id_endereco_almoxarifado, 101.0);
    EXPECT_EQ(t.e->id_registro_abate, 0.0);
    EXPECT_EQ(t.e->Edit3->text(), QStringLiteral("2004"));
    EXPECT_EQ(t.e->Edit2->text(), QStringLiteral("10.000"));
    // The counter takes the pieces as far as the box goes.
    EXPECT_EQ(t.e->SpinGancheira->value(), qMin(6, t.e->SpinGancheira->maximum()));
    EXPECT_TRUE(t.e->cbGancheira->isChecked());
    EXPECT_EQ(confirma.count(), 1);
}

TEST(LeituraEstoque, ALeftoverLotInVersionTwoOpensNoWeighing)
{
    EstacaoLeitura t;
    t.s.db.exec(QStringLiteral("update orvex.config_orvex set versao_controle_estoque = 2"));
    ASSERT_TRUE(t.abrir(1002));
    ASSERT_EQ(t.e->versaoControleEstoque, 2);
    t.forma(E::feLeitor);
    QSignalSpy confirma(t.e->B_Confirma, &QPushButton::clicked);
    le(t, QStringLiteral("00000114"));
    EXPECT_TRUE(t.e->v_erro);
    EXPECT_EQ(t.e->sobraProducao, 1.0);
    EXPECT_EQ(confirma.count(), 0);
    EXPECT_FALSE(pesagemAberta(t.e));
}

// A quartered box: its carcass gives species, typification and quality.
TEST(LeituraEstoque, AQuarteredBoxOpensItsSlaughterRecord)
{
    EstacaoLeitura t;
    t.s.db.exec(kLayouts);
    // Slaughter dates must match whatever the destinations demand.
    t.s.db.exec(QStringLiteral("update orvex_pcp.parametros set data_abate_mercado_destino = 0"));
    ASSERT_TRUE(t.abrir(1001));
    if (t.e->Q_RegistroAbate.SQL.Count() == 0)
        GTEST_SKIP() << "the slaughter record of the order requirements is not here";
    t.forma(E::feLeitorBalanca);
    le(t, QStringLiteral("R100000000000211"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    EXPECT_EQ(t.e->id_lote_entrada, 10211.0);
    EXPECT_EQ(t.e->id_carcaca_pesagem, 2.0);
    EXPECT_EQ(t.e->banda, 1);
    EXPECT_EQ(t.e->id_registro_abate, 1000000000002.0);
    EXPECT_TRUE(t.e->Q_RegistroAbate.Active());
    EXPECT_FALSE(t.e->DBLookupComboBox1->isEnabled());
    EXPECT_EQ(t.e->DBLookupComboBox3->KeyValue().toInt(), 2);

    // Record 5 was slaughtered two days ago, the order's raw material yesterday.
    le(t, QStringLiteral("R100000000000511"));
    ASSERT_EQ(t.s.seam.messages.size(), 1);
    EXPECT_EQ(ultimaMensagem(t.s).texto,
              QStringLiteral("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                  .arg(QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(ultimaMensagem(t.s).tamanho, 15);
    EXPECT_EQ(t.sons(), 2);
}

TEST(LeituraEstoque, ThePalletChecksLeaveOutTheReadOnlyChecksAndStartNothing)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1002));
    t.forma(E::feLeitor);
    QSignalSpy confirma(t.e->B_Confirma, &QPushButton::clicked);
    // Expired and a box of a hook rack pass here; the weight is shown.
    for (const char *caixa : {"00000104", "00000201"}) {
        SCOPED_TRACE(caixa);
        t.codigo(QString::fromLatin1(caixa));
        t.e->validarEtiqueta();
        EXPECT_TRUE(t.s.seam.messages.isEmpty());
        EXPECT_FALSE(t.e->v_erro);
    }
    EXPECT_EQ(t.e->Edit2->text(), QStringLiteral("61.200"));
    EXPECT_EQ(t.e->id_lote_entrada, 201.0);
    EXPECT_EQ(confirma.count(), 0);
    // The lot checks still refuse.
    t.codigo(QStringLiteral("00000115"));
    t.e->validarEtiqueta();
    ASSERT_EQ(t.s.seam.messages.size(), 1);
    EXPECT_TRUE(t.e->v_erro);
}

TEST(LeituraEstoque, TheActiveTendalProgrammeOfTheCompany)
{
    struct Caso {
        const char *nome;
        QString antes;
        bool achado;
        double programa;
    };
    const Caso casos[] = {
        {"programme 201 running", {}, true, 201},
        {"its hours closed", QStringLiteral("update orvex_pcp.historico_horas_tabela_pcp set data_fim = sysdate() "
                                            "where id_tabela_pcp = 201"),
         false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstacaoLeitura t;
        if (!c.antes.isEmpty())
            t.s.db.exec(c.antes);
        ASSERT_TRUE(t.abrir(1002));
        t.contarSons();
        EXPECT_EQ(t.e->localizarTabelaPcpTendal(), c.achado);
        EXPECT_EQ(t.e->id_tabela_pcp_tendal, c.programa);
        if (c.achado) {
            EXPECT_TRUE(t.s.seam.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(t.s.seam.messages.size(), 1);
        EXPECT_EQ(ultimaMensagem(t.s).texto,
                  DialogStyle::quebrasDeLinha(QStringLiteral("Não é possível iniciar/estornar a pesagem! \rNão existe "
                                                             "Ordem de Produção Tendal ativa  para a empresa 1 !")));
        EXPECT_EQ(ultimaMensagem(t.s).tamanho, 27);
        EXPECT_EQ(t.sons(), 2);
    }
}

TEST(LeituraEstoque, TheOrderOfTheProductSaysWhetherItTakesLeftovers)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(3001, 3));
    struct Caso {
        const char *produto;
        bool sobra;
    };
    // Programme 301: its chuck (2004) must be leftovers, its contra file (2002)
    // not; a product without order there, or a typed text, is no leftover.
    for (const Caso c : {Caso{"2004", true}, Caso{"2002", false}, Caso{"1003", false}, Caso{"20O4", false}}) {
        SCOPED_TRACE(c.produto);
        t.e->Edit3->setText(QString::fromLatin1(c.produto));
        EXPECT_EQ(t.e->produtoSobra(), c.sobra);
    }
}

// The boxes of hook rack G1 as its reading hands them over, form "Leitor":
// each good box is recorded at once, the expired one stays out without
// ending the rack; a box that marks the rack ends it.
TEST(LeituraEstoque, TheBoxesOfHookRackG1)
{
    EstacaoLeitura t;
    t.s.db.exec(QStringLiteral("update orvex_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = 112"));
    ASSERT_TRUE(t.abrir(1001));
    t.forma(E::feLeitor);
    t.e->lendo_gancheira = true;
    t.e->erroEtqGancheira = false;
    QSignalSpy confirma(t.e->B_Confirma, &QPushButton::clicked);
    QStringList mensagens;
    for (const char *caixa : {"00000201", "00000202", "00000203"}) {
        le(t, QString::fromLatin1(caixa));
        mensagens << ultimaMensagem(t.s).texto;
    }
    EXPECT_EQ(confirma.count(), 2);
    EXPECT_EQ(mensagens, QStringList({QString(), QString(),
                                      QStringLiteral("Operação não permitida! Produto com data validade vencida (%1)! "
                                                     "Verifique!")
                                          .arg(ontem())}));
    EXPECT_FALSE(t.e->erroEtqGancheira);
    le(t, QStringLiteral("00000112"));
    EXPECT_TRUE(t.e->erroEtqGancheira);
    EXPECT_EQ(confirma.count(), 2);
}
