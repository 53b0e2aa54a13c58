/*
 * Checks the SQL block that reverses a printed label, built by EstornoEtiquetaBloco from a
 * DadosEstornoBloco. The block's sql takes a function that turns ids into text and yields lines
 * that are joined here for searching. The tests cover which weighings lose their movements,
 * whether one weighing or an IN list is used, the order of the statements with a single COMMIT,
 * when a composed lot is put back, and when the automatic quartering reversal runs. They also
 * check that label text never enters the block and that every named parameter is one the block
 * reports. A last table checks formatarNumeroGancheira.
 */
#include "station/rules/EstornoEtiquetaBloco.h"
#include "station/rules/NumeroGancheira.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// Renders the block with ids as plain numbers, one statement line per line, so tests can search
// the whole text.
QString texto(const EstornoEtiquetaBloco &b)
{
    return b.sql([](qint64 id) { return QString::number(id); }).join(QLatin1Char('\n'));
}

// A box label for the given lot, the box's weighing and the lot's weighings; the barcode is a
// fixed box code, not an R label.
DadosEstornoBloco caixa(qint64 lote, qint64 pesagem, QList<qint64> pesagensLote)
{
    DadosEstornoBloco d;
    d.codigoBarras = QStringLiteral("00000112");
    d.idLoteEntrada = lote;
    d.idPesagemDesossa = pesagem;
    d.pesagensLote = std::move(pesagensLote);
    return d;
}

// Which weighings lose their movements: those the block deletes, no more, no less.
struct CasoPesagens {
    // pesagens holds the weighings of the lot as given, and esperadas the weighings the block must
    // delete.
    const char *nome;
    qint64 lote;
    qint64 pesagem;
    QList<qint64> pesagensLote;
    // clausulaIn is whether the block must list the weighings in an IN clause rather than bind a
    // single id.
    QList<qint64> esperadas;
    bool clausulaIn;
};

class PesagensEstornadas : public ::testing::TestWithParam<CasoPesagens> {};

// With an IN clause the exact id list, joined by commas, must appear in all three step-2
// statements. With a single weighing the bound-id WHERE appears four times. The lot-wide statement
// appears only when the lot id is nonzero.
TEST_P(PesagensEstornadas, movimentosDeExatamenteAsPesagensApagadas)
{
    const CasoPesagens &c = GetParam();
    const EstornoEtiquetaBloco b(caixa(c.lote, c.pesagem, c.pesagensLote));
    EXPECT_EQ(b.pesagens(), c.esperadas) << c.nome;
    EXPECT_EQ(b.usaClausulaIn(), c.clausulaIn) << c.nome;
    const QString sql = texto(b);
    if (c.clausulaIn) {
        QStringList ids;
        for (qint64 id : c.esperadas)
            ids << QString::number(id);
        // The three statements of step 2 all carry the same list.
        EXPECT_EQ(sql.count(QStringLiteral("ID_PESAGEM_DESOSSA IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')')), 3)
            << c.nome;
    } else if (!c.esperadas.isEmpty()) {
        EXPECT_EQ(sql.count(QStringLiteral("WHERE ID_PESAGEM_DESOSSA = :id_pesagem_desossa")), 4) << c.nome;
    }
    EXPECT_EQ(sql.contains(QStringLiteral("WHERE ID_LOTE_ENTRADA = :id_lote_entrada;")), c.lote != 0) << c.nome;
}

// When the box's weighing is not in its lot's list (52 against 50), both are deleted and an IN
// clause is used. With lot 0 only the box's own weighing goes, and any lot weighings given are
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Tabela, PesagensEstornadas,
    ::testing::Values(
        CasoPesagens{"one weighing of its lot", 112, 3, {3}, {3}, false},
        CasoPesagens{"a lot weighed twice", 112, 4, {3, 4}, {3, 4}, true},
        // Last weighing of a hook rack: the box's own weighing goes too.
        CasoPesagens{"rack box, last weighing's id", 201, 52, {50}, {50, 52}, true},
        CasoPesagens{"weighing without a lot", 0, 7, {}, {7}, false},
        CasoPesagens{"lot ids ignored without a lot", 0, 7, {8}, {7}, false}));

// The markers must appear in this order in the text. BEGIN and END; must frame the block, and
// COMMIT must appear exactly once.
TEST(EstornoEtiquetaBloco, passosNaOrdemEUmSoCommitNoFim)
{
    DadosEstornoBloco d = caixa(404, 12, {12});
    d.produtoComposto = true;
    d.estornarQuarteio = true;
    const QStringList linhas = EstornoEtiquetaBloco(d).sql([](qint64 id) { return QString::number(id); });
    const QString sql = linhas.join(QLatin1Char('\n'));
    const QStringList marcos{QStringLiteral("SET CANCELADO = 0"), QStringLiteral("INCLUIR_CONTA_CORRENTE"),
                             QStringLiteral("SQ_CONTA_CORRENTE_ENTRADA = NULL"), QStringLiteral("OPERACAO = 'S'"),
                             QStringLiteral("OPERACAO = 'E'"), QStringLiteral("DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA"),
                             QStringLiteral("ID_LOTE_ENTRADA = :id_lote_entrada;"),
                             QStringLiteral("UPDATE ORVEX_PCP.QUARTEIO"), QStringLiteral("DATA_CANCELAMENTO = NULL"),
                             QStringLiteral("COMMIT;")};
    // Starting at -1 lets the first search begin at index 0.
    qsizetype at = -1;
    for (const QString &m : marcos) {
        // Each search starts just past the previous marker, so a marker that is missing, or found
        // only earlier, returns -1 or an index that fails the check below.
        const qsizetype i = sql.indexOf(m, at + 1);
        ASSERT_GT(i, at) << m.toStdString() << " out of order in\n" << sql.toStdString();
        at = i;
    }
    EXPECT_EQ(linhas.first(), QStringLiteral("BEGIN"));
    EXPECT_EQ(linhas.last(), QStringLiteral("END;"));
    EXPECT_EQ(sql.count(QStringLiteral("COMMIT")), 1);
    // A box label never reverses the slaughter floor's quartering.
    EXPECT_FALSE(sql.contains(QStringLiteral("ESTORNAR_QUARTEIO_AUTOMATICO")));
}

// Step 1 puts a composed lot back only for box labels, and only while its
// composition exit stands (otherwise the lot would count twice).
struct CasoComposicao {
    const char *codigo;
    bool composto;
    bool saidaPendente;
    bool inclui;
};

class ComposicaoDeVolta : public ::testing::TestWithParam<CasoComposicao> {};

// A composed lot is put back only for a box label whose composition exit is still pending. The
// same condition decides the INCLUIR_CONTA_CORRENTE statement and the peso_composicao parameter.
TEST_P(ComposicaoDeVolta, entradaSoCompensaASaidaDaComposicao)
{
    const CasoComposicao &c = GetParam();
    DadosEstornoBloco d = caixa(404, 12, {12});
    d.codigoBarras = QString::fromLatin1(c.codigo);
    d.produtoComposto = c.composto;
    d.saidaComposicaoPendente = c.saidaPendente;
    const EstornoEtiquetaBloco b(d);
    EXPECT_EQ(b.incluiComposicao(), c.inclui) << c.codigo;
    EXPECT_EQ(texto(b).contains(QStringLiteral("INCLUIR_CONTA_CORRENTE")), c.inclui) << c.codigo;
    EXPECT_EQ(b.parametros().contains(QStringLiteral("peso_composicao")), c.inclui) << c.codigo;
}

// The last row is an R label, so even with a composed product and a pending exit nothing is put
// back.
INSTANTIATE_TEST_SUITE_P(Tabela, ComposicaoDeVolta,
                         ::testing::Values(CasoComposicao{"00000404", true, true, true},
                                           CasoComposicao{"00000404", true, false, false},
                                           CasoComposicao{"00000404", false, true, false},
                                           CasoComposicao{"R100000000000111", true, true, false}));

// The slaughter floor's automatic quartering: only an "R" label with a
// record of 13 digits and a side 1/2 (A/B), and only when asked.
struct CasoQuarteio {
    const char *codigo;
    bool estornar;
    bool automatico;
    qint64 registro;
    int banda;
};

class QuarteioAutomatico : public ::testing::TestWithParam<CasoQuarteio> {};

// The quartering update follows estornarQuarteio for any label. The automatic reversal and its
// BANDA parameter need both the request and a valid traceability label. A record with a non-digit
// or a side of 3 turns the reversal off.
TEST_P(QuarteioAutomatico, soParaEtiquetaDeRastreabilidade)
{
    const CasoQuarteio &c = GetParam();
    DadosEstornoBloco d = caixa(10111, 1, {1});
    d.codigoBarras = QString::fromLatin1(c.codigo);
    d.estornarQuarteio = c.estornar;
    const EstornoEtiquetaBloco b(d);
    EXPECT_EQ(b.estornaQuarteioAutomatico(), c.automatico) << c.codigo;
    const QString sql = texto(b);
    EXPECT_EQ(sql.contains(QStringLiteral("ESTORNAR_QUARTEIO_AUTOMATICO(:ID_REGISTRO_ABATE, :BANDA)")), c.automatico);
    EXPECT_EQ(sql.contains(QStringLiteral("UPDATE ORVEX_PCP.QUARTEIO")), c.estornar) << c.codigo;
    if (c.automatico) {
        EXPECT_EQ(b.idRegistroAbate().value_or(-1), c.registro);
        EXPECT_EQ(b.banda(), c.banda);
        EXPECT_TRUE(b.parametros().contains(QStringLiteral("BANDA")));
    }
}

// R1000000000001B1 reads record 1000000000001 and side 2, since B stands for side 2.
INSTANTIATE_TEST_SUITE_P(Tabela, QuarteioAutomatico,
                         ::testing::Values(CasoQuarteio{"R100000000000111", true, true, 1000000000001, 1},
                                           CasoQuarteio{"R1000000000001B1", true, true, 1000000000001, 2},
                                           CasoQuarteio{"R100000000000111", false, false, 0, 0},
                                           CasoQuarteio{"00000404", true, false, 0, 0},
                                           CasoQuarteio{"R10000000X000111", true, false, 0, 0},
                                           CasoQuarteio{"R100000000000131", true, false, 0, 0}));

TEST(EstornoEtiquetaBloco, nenhumTextoLidoNoBloco)
{
    // Whatever the label holds, the block carries parameters and numbers only.
    DadosEstornoBloco d = caixa(112, 3, {3, 4});
    // A label carrying quote, semicolon and comment characters must leave no trace in the block's
    // text.
    d.codigoBarras = QStringLiteral("R1');DROP TABLE X;--");
    d.estornarQuarteio = true;
    const EstornoEtiquetaBloco b(d);
    const QString sql = texto(b);
    EXPECT_FALSE(sql.contains(QStringLiteral("DROP")));
    // Every IN list must hold only digits and commas, so only numbers reach those clauses.
    const QRegularExpression lista(QStringLiteral("ID_PESAGEM_DESOSSA IN \\(([^)]*)\\)"));
    for (auto it = lista.globalMatch(sql); it.hasNext();)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9,]+$")).match(it.next().captured(1)).hasMatch());
    // Every parameter the block names is one the station binds.
    const QRegularExpression parametro(QStringLiteral(":([A-Za-z_]+)"));
    // Each :name found in the text, lowercased, must be among the block's reported parameters,
    // also lowercased.
    QStringList nomes;
    for (auto it = parametro.globalMatch(sql); it.hasNext();)
        nomes << it.next().captured(1).toLower();
    QStringList esperados;
    for (const QString &p : b.parametros())
        esperados << p.toLower();
    for (const QString &n : std::as_const(nomes))
        EXPECT_TRUE(esperados.contains(n)) << n.toStdString();
}

struct CasoNumero {
    const char *id;
    const char *numero;
};

class NumeroDaGancheira : public ::testing::TestWithParam<CasoNumero> {};

// The id is trimmed and laid out as two, three, three and three digits, each part zero-padded on
// the left and missing parts filled with zeros. For example, 1234 gives 12.034.000-000, and a
// blank id gives all zeros. Characters past the eleventh do not change the result.
TEST_P(NumeroDaGancheira, partesQueFaltamComoZero)
{
    EXPECT_EQ(formatarNumeroGancheira(QString::fromLatin1(GetParam().id)), QString::fromLatin1(GetParam().numero));
}

INSTANTIATE_TEST_SUITE_P(Tabela, NumeroDaGancheira,
                         ::testing::Values(CasoNumero{"12345678901", "12.345.678-001"},
                                           CasoNumero{"123456789012345", "12.345.678-001"},
                                           CasoNumero{"1", "01.000.000-000"},
                                           CasoNumero{"12", "12.000.000-000"},
                                           CasoNumero{"1234", "12.034.000-000"},
                                           CasoNumero{"1234567891", "12.345.678-001"},
                                           CasoNumero{" 3 ", "03.000.000-000"},
                                           CasoNumero{"", "00.000.000-000"}));

} // namespace
