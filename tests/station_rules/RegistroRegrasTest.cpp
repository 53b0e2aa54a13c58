// The registration rules on exact thousandths: the piece split of a hook
// rack, the weight limits, the box number and the date a weighing is booked on.
#include "Pesos.h"
#include "station/rules/DataMovimento.h"
#include "station/rules/DivisaoPecas.h"
#include "station/rules/LimitesPeso.h"
#include "station/rules/NumeroCaixa.h"
#include "station/rules/PesoOperacoes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// ---------------------------------------------------------------- piece split

struct CasoDivisao {
    const char *total;
    int pecas;
    const char *peca;     // every piece but the last
    const char *ultima;
    bool gravavel;
};

class DivisaoDePecas : public ::testing::TestWithParam<CasoDivisao> {};

TEST_P(DivisaoDePecas, metadeParaOParEUltimaComOResto)
{
    const CasoDivisao &c = GetParam();
    const DivisaoPecas d(P(c.total), c.pecas);
    ASSERT_EQ(d.pecas(), std::max(c.pecas, 1));
    PesoDecimal soma;
    for (int i = 1; i <= d.pecas(); ++i) {
        EXPECT_EQ(d.peso(i), i < d.pecas() ? P(c.peca) : P(c.ultima)) << "piece " << i;
        soma = somaPeso(soma, d.peso(i));
    }
    EXPECT_EQ(soma, P(c.total)) << "the pieces add up to the reading";
    EXPECT_EQ(d.gravavel(), c.gravavel);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DivisaoDePecas,
    ::testing::Values(
        CasoDivisao{"10.000", 3, "3.333", "3.334", true},
        // 0.0625 is taken to 0.062 (the even gram), the last piece takes 0.070.
        CasoDivisao{"1.000", 16, "0.062", "0.070", true},
        // 0.5015 goes up to the even 0.502; in doubles 1.003 / 2 * 1000 is
        // 501.49999... and the pieces would be 0.501 + 0.502.
        CasoDivisao{"1.003", 2, "0.502", "0.501", true},
        CasoDivisao{"61.2", 1, "61.2", "61.2", true},
        CasoDivisao{"61.2", 0, "61.2", "61.2", true},
        // Nothing left for the last piece: not written.
        CasoDivisao{"0.003", 4, "0.001", "0", false},
        CasoDivisao{"0.006", 4, "0.002", "0", false},
        CasoDivisao{"0.001", 3, "0", "0.001", false},
        CasoDivisao{"0", 2, "0", "0", false},
        // More decimals than the gram: the piece is cut, the last one keeps them.
        CasoDivisao{"2.0005", 2, "1.000", "1.0005", true}));

// ---------------------------------------------------------------- limits

struct CasoLimite {
    const char *medio;
    const char *minimo;   // per cent of the mean
    const char *maximo;   // per cent above the mean
    const char *peso;
    PosicaoLimite posicao;
};

class LimitesDePeso : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(LimitesDePeso, inclusivosEExatos)
{
    const CasoLimite &c = GetParam();
    const LimitesPeso l(P(c.medio), P(c.minimo), P(c.maximo));
    EXPECT_EQ(l.posicao(P(c.peso)), c.posicao) << "min " << l.minimo().toString().toStdString()
                                               << " max " << l.maximo().toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LimitesDePeso,
    ::testing::Values(
        CasoLimite{"10", "80", "20", "8.000", PosicaoLimite::Dentro},
        CasoLimite{"10", "80", "20", "12.000", PosicaoLimite::Dentro},
        CasoLimite{"10", "80", "20", "7.990", PosicaoLimite::Abaixo},
        CasoLimite{"10", "80", "20", "12.010", PosicaoLimite::Acima},
        // 90 * 1.1 / 100 is 0.9900000000000001 in doubles, which refuses 0.990.
        CasoLimite{"1.1", "90", "0", "0.990", PosicaoLimite::Dentro},
        CasoLimite{"1.1", "90", "0", "0.989", PosicaoLimite::Abaixo},
        // 0.7 + 15 * 0.7 / 100 is 0.8049999999999999 in doubles, which refuses 0.805.
        CasoLimite{"0.7", "0", "15", "0.805", PosicaoLimite::Dentro},
        CasoLimite{"0.7", "0", "15", "0.806", PosicaoLimite::Acima},
        // Limits with more decimals than a scale gives are kept whole.
        CasoLimite{"20.150", "95.5", "2.5", "19.243", PosicaoLimite::Abaixo},
        CasoLimite{"20.150", "95.5", "2.5", "19.24325", PosicaoLimite::Dentro},
        CasoLimite{"20.150", "95.5", "2.5", "20.65375", PosicaoLimite::Dentro},
        CasoLimite{"20.150", "95.5", "2.5", "20.654", PosicaoLimite::Acima}));

// ---------------------------------------------------------------- box number

struct CasoCaixa {
    std::int64_t sequencial;
    const char *formato;
    int imprimeEmpresa;
    std::int64_t linha;
    const char *numero;
};

class NumeroDeCaixa : public ::testing::TestWithParam<CasoCaixa> {};

TEST_P(NumeroDeCaixa, mascaraELinha)
{
    const CasoCaixa &c = GetParam();
    EXPECT_EQ(numeroCaixa(c.sequencial, QString::fromLatin1(c.formato), c.imprimeEmpresa, c.linha),
              QString::fromLatin1(c.numero));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, NumeroDeCaixa,
    ::testing::Values(
        CasoCaixa{601, "", 0, 1, "00000601"},
        CasoCaixa{601, "00000000", 1, 1, "00000601001"},
        CasoCaixa{601, "  ", 1, 12, "00000601012"},
        CasoCaixa{123456789, "00000000", 1, 1234, "1234567891234"},
        CasoCaixa{601, "##0000", 0, 1, "0601"},
        CasoCaixa{123, "0000-0000", 0, 1, "0000-0123"},
        CasoCaixa{1234, "0,000", 1, 2, "1,234002"},
        CasoCaixa{12, "#,##0", 0, 1, "12"}));

// ---------------------------------------------------------------- dating

struct CasoData {
    bool rendimento;
    const char *inicioDia;
    const char *abertura;     // server's time of day when the station opened
    const char *pesagem;      // server time of the weighing
    const char *movimento;
};

class DataDoMovimento : public ::testing::TestWithParam<CasoData> {};

TEST_P(DataDoMovimento, diaDeProducaoPelaAbertura)
{
    const CasoData &c = GetParam();
    const auto t = [](const char *s) { return QDateTime::fromString(QString::fromLatin1(s), Qt::ISODate); };
    EXPECT_EQ(dataMovimento(t(c.pesagem), c.rendimento, QString::fromLatin1(c.inicioDia),
                            QString::fromLatin1(c.abertura)),
              t(c.movimento));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DataDoMovimento,
    ::testing::Values(
        CasoData{true, "06:00", "05:30", "2026-03-10T05:45:00", "2026-03-09T05:45:00"},
        // Opened before six: still the day before after six.
        CasoData{true, "06:00", "05:30", "2026-03-10T06:10:00", "2026-03-09T06:10:00"},
        CasoData{true, "06:00", "06:00", "2026-03-10T06:10:00", "2026-03-10T06:10:00"},
        CasoData{true, "", "05:30", "2026-03-10T05:45:00", "2026-03-10T05:45:00"},
        CasoData{false, "06:00", "05:30", "2026-03-10T05:45:00", "2026-03-10T05:45:00"}));

}  // namespace
