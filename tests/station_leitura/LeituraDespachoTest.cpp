// Codes read at the station, from the serial reader or typed into the label
// box, on demo labels: what the operator is told, the sounds, the flags and
// what a good read leaves for the weighing.
#include "LeituraDespachoEstacao.h"

#include "devices/TComDataPacket.h"
#include "session/TDatabase.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

using despacho::Estacao;
using despacho::Leitor;

namespace {

const int B = TF_PesagemDesossaDetalhe::feBalanca;
const int L = TF_PesagemDesossaDetalhe::feLeitor;
const int A = TF_PesagemDesossaDetalhe::feLeitorBalanca;

// Which reader a row's outcome also depends on.
enum class Precisa { Nada, Estoque };

struct Caso {
    const char *nome;
    Leitor leitor;
    int ordem;
    int forma;
    QStringList antes;   // on the test's database before the station opens
    QStringList depois;  // after it opened
    QString produto;     // in the product box before the read (null: left)
    QString codigo;
    // Expected. A message "%1" takes the value of `argumento` (SQL).
    QString mensagem;    // empty: none; "*": not looked at
    QString argumento;
    int fonte;
    int sons;            // the dialog plays one, the refusal's own sound one more
    int vErro;           // 0 clear, 1 set, -1 not looked at
    QString edit6;       // "*": not looked at
    QString edit3;       // "*": not looked at
    qint64 lote;         // Q_LoteEntrada's lot, 0 none, -1 not looked at
    qint64 idLoteEntrada = -1;
    bool erroUSB = false;
    Precisa precisa = Precisa::Nada;
    QStringList confirmados = {};
    bool marcaGancheira = false;
    QString mensagemProduto = {}; // shown before, by the product box
};

const QString kSemLocalizar = QStringLiteral("update orvex_pcp.parametros set localiza_materia_prima_desossa = 0");
// Order 1002 may also be weighed at ESTACAO-02 (the keyboard reader's).
const QString kTerminal02 = QStringLiteral(
    "insert into orvex_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)"
    " select 1002, id_parametro_balanca from orvex_pcp.parametro_balanca where estacao = 'ESTACAO-02'");
const QString kVersao2 = QStringLiteral("update orvex.config_orvex set versao_controle_estoque = 2");
const QString kRastreio = QStringLiteral(
    "update orvex_pcp.ordem_producao set id_recepcao_item_rastreado = 401 where id_ordem_producao = 1002");
QString loteR(const char *caixa, const char *set)
{
    return QStringLiteral("update orvex_pcp.lote_entrada set %1 where numero_caixa = '%2'")
        .arg(QLatin1String(set), QLatin1String(caixa));
}
const QString kValidade104 = QStringLiteral(
    "select to_char(data_validade, 'DD/MM/YYYY') from orvex_pcp.lote_entrada where numero_caixa = '00000104'");
const QString kNaoLocalizada = QStringLiteral("Etiqueta não localizada no estoque!");
const QString kOutroProduto = QStringLiteral(
    "Etiqueta não pertence ao produto selecionado! Etiqueta do produto 1003 - PONTA DE AGULHA BOVINA");
const QString kSemRastreio = QStringLiteral("Operação não permitida! Etiqueta lida não possui o Rastreio informado !");
const QString kCaixa29 = QStringLiteral("001003020150141226") + QStringLiteral("00000101001");

const QList<Caso> kCasos = {
    // good labels of each stock layout: the lot read, its product in the box
    {"box of 8", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, QString(), "00000101",
     "", {}, 0, 0, false, "00000101", "1003", 101},
    {"box of 11", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1003", "00000101001",
     "", {}, 0, 0, false, "00000101001", "1003", 101},
    {"box label of 29", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1003", kCaixa29,
     "", {}, 0, 0, false, kCaixa29, "1003", 101},
    // the product box holds another product, or letters
    {"other product", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1001", kCaixa29,
     kOutroProduto, {}, 18, 2, true, "", "1001", 101},
    {"letters in the product box", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "ABC", kCaixa29,
     kOutroProduto, {}, 18, 2, true, "", "ABC", 101},
    // refusals of the label reading: told, forgotten, v_erro clear
    {"expired", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, QString(), "00000104",
     "Operação não permitida! Produto com data validade vencida (%1)! Verifique!", kValidade104, 20, 2, false, "",
     "*", 104},
    {"blocked with history", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, QString(), "00000105",
     "Operação não permitida! Esse produto foi bloqueado pelo setor CONTROLE DE QUALIDADE. Motivo: AMOSTRA EM "
     "ANALISE MICROBIOLOGICA. Verifique!",
     {}, 20, 2, false, "", "*", 105},
    {"blocked without history", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, QString(), "00000106",
     "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! "
     "Verifique!",
     {}, 20, 2, false, "", "*", 106},
    {"in the returns store", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, QString(), "00000109",
     "Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \"DEVOLUCAO / QUALIDADE\".\n É "
     "Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!",
     {}, 18, 2, false, "", "*", 109},
    {"not in stock", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1003", "99999999",
     kNaoLocalizada, {}, 27, 2, false, "", "1003", 0},
    {"a length without layout", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1003", "1234567",
     kNaoLocalizada, {}, 27, 2, false, "", "1003", 0},
    {"carcass label without a layout of its length", Leitor::Serial, 1002, A,
     {kSemLocalizar, "delete from orvex_pcp.parametro_codigo_barras where campo_chave = 16"}, {}, "1003",
     "R100000000000211", kNaoLocalizada, {}, 27, 2, false, "", "*", 0},
    // the demo's layout of 16 finds the piece's quartering lot: a hindquarter
    {"carcass label of another product", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1003", "R100000000000211",
     "Etiqueta não pertence ao produto selecionado! Etiqueta do produto 1001 - TRASEIRO BOVINO", {}, 18, 2, true, "",
     "*", 10211},
    {"reading switched off on the order", Leitor::Serial, 1002, A,
     {kSemLocalizar, "update orvex_pcp.ordem_producao set ignora_leitura_etiqueta = 1 where id_ordem_producao = 1002"},
     {}, "1003", "00000101",
     "Leitura de Etiqueta desativada na Ordem de Produção (101) para esta Matéria-Prima!", {}, 14, 2, true, "", "*", -1},
    {"programme no longer started", Leitor::Serial, 1002, A, {kSemLocalizar},
     {"update orvex_pcp.tabela_pcp set data_encerramento = sysdate() where id_tabela_pcp = 101"}, "1003", "00000101",
     "A Ordem de Produção 101 não foi iniciada pelo Controle de Produção! ", {}, 0, 0, true, "*", "*", -1},
    // codes of the wrong input form
    {"hook rack outside the form Leitor", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1003", "G1",
     "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! ", {}, 20, 2, false, "",
     "1003", 0},
    {"grouped lots outside the form Leitor e Balança", Leitor::Serial, 1002, L, {kSemLocalizar}, {}, "1003",
     "OP00000030100002002",
     "É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! ", {},
     20, 2, false, "", "1003", 0},
    // hook racks that cannot be read
    {"unknown hook rack", Leitor::Serial, 1001, L, {kSemLocalizar}, {}, "1001", "G99",
     "A Etiqueta de Gancheira não Encontrada no Sistema! ", {}, 20, 2, true, "", "1001", 0},
    {"hook rack id with letters", Leitor::Serial, 1001, L, {kSemLocalizar}, {}, "1001", "GABC",
     "A Etiqueta de Gancheira não Encontrada no Sistema! ", {}, 20, 2, true, "", "1001", 0},
    {"dismantled hook rack", Leitor::Serial, 1001, L, {kSemLocalizar}, {}, "1001", "G2",
     "Etiqueta da Gancheira já foi desmontada em %1 pelo usuário SUPERVISOR! ",
     "select to_char(data_desmontagem, 'DD/MM/YYYY HH24:MI:SS') from orvex_pcp.gancheira where id_gancheira = 2", 18,
     2, true, "", "1001", 0},
    // the checks of a carcass label before its reading: no sound, lot data cleared
    {"carcass label not in stock", Leitor::Serial, 1002, A, {kSemLocalizar}, {}, "1003", "R100000000009911",
     kNaoLocalizada, {}, 20, 1, true, "", "*", 0},
    {"traced reception, lot without trace", Leitor::Serial, 1002, A, {kSemLocalizar, kRastreio}, {}, "1003",
     "R100000000000211", kSemRastreio, {}, 20, 1, true, "", "*", -1},
    {"traced reception, lot traced as 0", Leitor::Serial, 1002, A,
     {kSemLocalizar, kRastreio, loteR("R100000000000212", "id_rastreio_origem = 0")}, {}, "1003", "R100000000000212",
     kSemRastreio, {}, 20, 1, true, "", "*", -1},
    {"traced reception, other trace", Leitor::Serial, 1002, A,
     {kSemLocalizar, kRastreio, loteR("R100000000000213", "id_rastreio_origem = 999")}, {}, "1003", "R100000000000213",
     "Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( 999 ) !", {},
     20, 1, true, "", "*", -1},
    {"unreleased return", Leitor::Serial, 1002, A,
     {kSemLocalizar, loteR("R100000000000221", "especie_movimento = 'DEV', liberado = 0")}, {}, "1003",
     "R100000000000221",
     "Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em aberto! É necessário "
     "concluir a Devolução para efetuar a saida desta etiqueta!",
     {}, 20, 1, true, "", "*", -1},
    {"product moved without labels in production", Leitor::Serial, 1002, A,
     {kSemLocalizar, loteR("R100000000000222", "sequencial_produto = 31")}, {}, "1003", "R100000000000222",
     "Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!", {}, 20, 2,
     true, "", "*", -1, -1, false, Precisa::Nada, {}, false,
     "O Produto 4002 não está cadastrado como Matéria-Prima na OP 101! Verifique!"},
    // stock control version 2: the carcass piece's quartering gives the product
    {"version 2, carcass label", Leitor::Lista, 1002, A,
     // the demo's layout of 16 cuts the piece's quartering box (lot 10211) whole
     {kSemLocalizar, kVersao2},
     {}, "1003", "R100000000000211",
     "*", {}, 0, -1, -1, "*", "1001", 10211, 10211},
    {"version 2, short carcass label", Leitor::Lista, 1002, A,
     {kSemLocalizar, kVersao2, "update orvex_pcp.lote_entrada set numero_caixa = 'R1234' where id_lote_entrada = 101",
      // a layout of 5 characters, so that the box is found and its length judged
      "insert into orvex_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) values (90, 5)",
      "insert into orvex_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao,"
      " qtd_digitos) values (90, 'NUMERO_CAIXA', 1, 5)"},
     {}, "1003", "R1234", "Etiqueta Inválida!", {}, 16, 2, false, "", "*", 101},
    // the keyboard reader: a refusal with the error sound sets erroUSB
    {"keyboard reader, expired", Leitor::Teclado, 1002, L, {kSemLocalizar, kTerminal02}, {}, QString(), "00000104",
     "Operação não permitida! Produto com data validade vencida (%1)! Verifique!", kValidade104, 20, 2, false, "", "*",
     104, -1, true},
    // hook rack G1: 201 and 202 recorded, 203 (expired) left out, committed
    {"hook rack G1", Leitor::Serial, 1001, L, {kSemLocalizar}, {}, "1001", "G1",
     "Operação não permitida! Produto com data validade vencida (%1)! Verifique!",
     "select to_char(data_validade, 'DD/MM/YYYY') from orvex_pcp.lote_entrada where numero_caixa = '00000203'", 20, 2,
     -1, "*", "*", -1, -1, false, Precisa::Estoque, {"00000201", "00000202"}, false},
    // a box refused by a check that marks the rack ends it: rolled back
    {"hook rack with a cancelled box in the middle", Leitor::Serial, 1001, L,
     {kSemLocalizar, "insert into orvex_pcp.gancheira (id_gancheira, usuario_criacao) values (93, 'OPERADOR1')",
      "update orvex_pcp.lote_entrada set id_gancheira = 93 where numero_caixa in ('00000102', '00000107', '00000110')"},
     {}, "1001", "G93", "Etiqueta Inexistente!", {}, 24, 2, 1, "*", "*", -1, -1, false, Precisa::Estoque,
     {"00000102"}, true},
};

} // namespace

TEST(LeituraDespacho, DemoLabelsReadAtTheStation)
{
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.nome);
        Estacao t(c.leitor);
        t.preparar(c.antes);
        TF_PesagemDesossaDetalhe *e = t.abrir(c.ordem, c.forma);
        ASSERT_TRUE(e);
        const bool rack = c.codigo.startsWith(QLatin1Char('G')) && c.forma == L;
        const bool comLeitores = c.precisa == Precisa::Nada || t.leitorEstoque();
        t.preparar(c.depois);
        if (!c.produto.isNull())
            e->Edit3->setText(c.produto);

        t.ler(c.codigo);

        // Whatever was read, no transaction stays open and no rack is left reading.
        EXPECT_FALSE(TDatabase().InTransaction());
        EXPECT_FALSE(e->lendo_gancheira);
        EXPECT_TRUE(e->CodBarra.isEmpty());
        if (!comLeitores)
            continue;   // the rest of this row is the stock reader's outcome

        QStringList vistas;
        for (const auto &m : t.s.seam.messages)
            vistas << m.text;
        if (c.mensagem != QLatin1String("*")) {
            QString esperada = c.mensagem;
            if (!c.argumento.isEmpty())
                esperada = esperada.arg(t.s.hostValue(c.argumento).toString());
            if (esperada.isEmpty()) {
                EXPECT_TRUE(vistas.isEmpty()) << vistas.join('|').toStdString();
            } else {
                QStringList esperadas;
                if (!c.mensagemProduto.isEmpty())
                    esperadas << c.mensagemProduto;
                esperadas << esperada;
                ASSERT_EQ(vistas, esperadas);
                EXPECT_EQ(t.s.seam.messages.last().fontSize, c.fonte);
            }
        }
        if (c.sons >= 0) {
            EXPECT_EQ(t.sons(), c.sons);
        }
        if (c.vErro >= 0) {
            EXPECT_EQ(e->v_erro, c.vErro == 1);
        }
        EXPECT_EQ(e->erroUSB, c.erroUSB);
        if (c.edit6 != QLatin1String("*")) {
            EXPECT_EQ(e->Edit6->text(), c.edit6);
        }
        if (c.edit3 != QLatin1String("*")) {
            EXPECT_EQ(e->Edit3->text(), c.edit3) << vistas.join('|').toStdString();
        }
        if (c.lote >= 0) {
            EXPECT_EQ(e->loteEncontrado() ? e->Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt() : 0,
                      c.lote);
        }
        if (c.idLoteEntrada >= 0) {
            EXPECT_EQ(qint64(e->id_lote_entrada), c.idLoteEntrada);
        }
        EXPECT_EQ(t.confirmados, c.confirmados);
        if (rack && c.precisa == Precisa::Estoque) {
            EXPECT_EQ(e->erroEtqGancheira, c.marcaGancheira);
        }
    }
}

// A code arriving while the message of a read is up is not read inside it
// (nor later: the operator reads it again).
TEST(LeituraDespacho, ACodeArrivingDuringAReadIsDropped)
{
    Estacao t(Leitor::Serial);
    t.preparar({kSemLocalizar});
    TF_PesagemDesossaDetalhe *e = t.abrir(1002, A);
    ASSERT_TRUE(e);
    t.s.seam.script << TRecordingModalSeam::run([e](QDialog *) {
        e->DataPacketLeitor->receber(QStringLiteral("00000105\r"));
    });
    t.ler(QStringLiteral("00000104"));
    ASSERT_EQ(t.s.seam.messages.size(), 1);
    EXPECT_TRUE(t.s.seam.messages.first().text.contains(QStringLiteral("vencida")));
    EXPECT_EQ(e->Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt(), 104);
    EXPECT_FALSE(e->lendoCodigo);

    // The next code is read as usual.
    t.ler(QStringLiteral("00000105"));
    ASSERT_EQ(t.s.seam.messages.size(), 2);
    EXPECT_TRUE(t.s.seam.messages.last().text.contains(QStringLiteral("bloqueado")));
}

// A pallet code remembers the order it was read for and is handed to the
// pallet reading; no lot of the station is kept from it.
TEST(LeituraDespacho, APalletCodeRemembersTheOrder)
{
    Estacao t(Leitor::Serial);
    t.preparar({kSemLocalizar});
    TF_PesagemDesossaDetalhe *e = t.abrir(1002, A);
    ASSERT_TRUE(e);
    e->id_lote_entrada = 7;
    e->lendo_pallet = true;
    t.ler(QStringLiteral("P2"));
    EXPECT_TRUE(e->vLendoPallet);
    EXPECT_EQ(e->vOrdemPallet.toInt(), 1002);
    EXPECT_FALSE(e->lendo_pallet);
    EXPECT_EQ(e->id_lote_entrada, 0);
    EXPECT_FALSE(e->loteEncontrado());
    EXPECT_TRUE(e->CodBarra.isEmpty());
}
