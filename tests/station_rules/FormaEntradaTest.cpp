/*
 * Checks how FormaEntrada chooses and validates the way a line takes its input: scale, reader,
 * manual, or reader and scale. The line's default letter and whether a slaughter date is known
 * choose the starting form, and the user's permissions can then turn Manual into Balanca. The
 * chosen form decides which peripheral settings faltasDeConfiguracao demands; each missing setting
 * yields a message prefixed with the terminal name. The forms are compared as ints against the
 * FormaEntrada constants.
 */
#include "station/rules/FormaEntrada.h"

#include <gtest/gtest.h>

namespace {

struct CasoForma {
    // Line default as a QVariant; null, empty or unknown letters fall back the way "B" does.
    QVariant padrao;
    bool temDataAbate;
    int forma;
};

class FormaInicial : public ::testing::TestWithParam<CasoForma> {};

TEST_P(FormaInicial, padraoDaLinhaEDataDeAbate)
{
    const CasoForma &c = GetParam();
    EXPECT_EQ(FormaEntrada::formaInicial(c.padrao, c.temDataAbate), c.forma)
        << c.padrao.toString().toStdString() << (c.temDataAbate ? " with" : " without") << " slaughter date";
}

// Without a date B, M, L and A give Balanca, Manual, Leitor and LeitorEBalanca. A known slaughter
// date turns B, M, L, unknown and null into Leitor; only "A" keeps LeitorEBalanca either way.
INSTANTIATE_TEST_SUITE_P(
    Tabela, FormaInicial,
    ::testing::Values(CasoForma{QVariant(), false, FormaEntrada::Balanca},
                      CasoForma{QVariant(), true, FormaEntrada::Leitor},
                      CasoForma{"B", false, FormaEntrada::Balanca}, CasoForma{"B", true, FormaEntrada::Leitor},
                      CasoForma{"M", false, FormaEntrada::Manual}, CasoForma{"M", true, FormaEntrada::Leitor},
                      CasoForma{"L", false, FormaEntrada::Leitor}, CasoForma{"L", true, FormaEntrada::Leitor},
                      CasoForma{"A", false, FormaEntrada::LeitorEBalanca},
                      CasoForma{"A", true, FormaEntrada::LeitorEBalanca},
                      CasoForma{"X", false, FormaEntrada::Balanca}, CasoForma{"X", true, FormaEntrada::Leitor},
                      CasoForma{"", false, FormaEntrada::Balanca}));

TEST(FormaInicial, valorDesconhecidoMantemAFormaAtual)
{
    // The optional third argument is the current form: an unknown letter without a date keeps it
    // instead of falling back to Balanca.
    EXPECT_EQ(FormaEntrada::formaInicial("X", false, FormaEntrada::LeitorEBalanca), FormaEntrada::LeitorEBalanca);
}

TEST(FormaEntrada, manualSoComAsDuasPermissoes)
{
    // Manual needs both permission values; a null first value refuses it even when the second is
    // 1.
    EXPECT_TRUE(FormaEntrada::manualPermitido(1, 1));
    EXPECT_FALSE(FormaEntrada::manualPermitido(1, 0));
    EXPECT_FALSE(FormaEntrada::manualPermitido(QVariant(), 1));
    // A line that opens in "Manual" for a user without the permissions opens in "Balança".
    EXPECT_EQ(FormaEntrada::comPermissao(FormaEntrada::Manual, false), FormaEntrada::Balanca);
    EXPECT_EQ(FormaEntrada::comPermissao(FormaEntrada::Manual, true), FormaEntrada::Manual);
    EXPECT_EQ(FormaEntrada::comPermissao(FormaEntrada::Leitor, false), FormaEntrada::Leitor);
}

TEST(FormaEntrada, formasDeBalancaEDeLeitor)
{
    EXPECT_TRUE(FormaEntrada::formaBalanca(FormaEntrada::Balanca));
    EXPECT_TRUE(FormaEntrada::formaBalanca(FormaEntrada::LeitorEBalanca));
    EXPECT_FALSE(FormaEntrada::formaBalanca(FormaEntrada::Manual));
    EXPECT_TRUE(FormaEntrada::formaLeitor(FormaEntrada::Leitor));
    EXPECT_TRUE(FormaEntrada::formaLeitor(FormaEntrada::LeitorEBalanca));
    EXPECT_FALSE(FormaEntrada::formaLeitor(FormaEntrada::Balanca));
    EXPECT_EQ(FormaEntrada::letra(FormaEntrada::LeitorEBalanca), QStringLiteral("A"));
}

struct CasoConfiguracao {
    const char *nome;
    int forma;
    const char *comunicacao;
    const char *porta;
    const char *ip;
    // Nonzero marks a terminal without a serial port, which waives the missing-port message for a
    // serial scale.
    qint32 semPortaSerial;
    const char *portaLeitor;
    const char *tipoLeitor;
    // Expected messages without the terminal prefix, which the test adds to each.
    QStringList faltas; // what follows "Terminal: BALANCA-01. "
};

class ConfiguracaoDaForma : public ::testing::TestWithParam<CasoConfiguracao> {};

TEST_P(ConfiguracaoDaForma, mensagensDoTerminal)
{
    const CasoConfiguracao &c = GetParam();
    // Only the fields the rows vary are set; every other setting keeps its default.
    TParametrizacaoPeriferico p;
    p.balancaComunicacao = QString::fromUtf8(c.comunicacao);
    p.PortaComunicacao = QString::fromUtf8(c.porta);
    p.balancaIP = QString::fromUtf8(c.ip);
    p.TerminalSemPortaSerial = c.semPortaSerial;
    p.PortaComunicacaoLeitor = QString::fromUtf8(c.portaLeitor);
    p.TipoLeitor = QString::fromUtf8(c.tipoLeitor);
    QStringList esperadas;
    for (const QString &f : c.faltas)
        esperadas << QStringLiteral("Terminal: BALANCA-01. ") + f;
    EXPECT_EQ(FormaEntrada::faltasDeConfiguracao(c.forma, p, QStringLiteral("BALANCA-01")), esperadas);
}

// Expected texts for the three settings a form can lack.
const QString kPorta = QStringLiteral("É necessário configurar a porta da Balança em Parâmetros de Produção!!");
const QString kIp = QStringLiteral("É necessário configurar o IP da Balança em Parâmetros de Produção!!");
const QString kLeitor = QStringLiteral("É necessário configurar a porta do Leitor em Parâmetros de Produção!!");

// Communication "S" demands a scale port and "I" an IP. A reader of type "S" demands its own port,
// while type "L" needs none. Manual demands nothing, and LeitorEBalanca lists the scale's lack
// before the reader's.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ConfiguracaoDaForma,
    ::testing::Values(
        CasoConfiguracao{"balancaSerialSemPorta", FormaEntrada::Balanca, "S", "", "", 0, "COM2", "S", {kPorta}},
        CasoConfiguracao{"balancaSerialComPorta", FormaEntrada::Balanca, "S", "COM1", "", 0, "", "S", {}},
        CasoConfiguracao{"terminalSemPortaSerial", FormaEntrada::Balanca, "S", "", "", 1, "", "S", {}},
        CasoConfiguracao{"balancaTcpSemIp", FormaEntrada::Balanca, "I", "", "", 0, "", "S", {kIp}},
        CasoConfiguracao{"balancaTcpComIp", FormaEntrada::Balanca, "I", "", "127.0.0.1", 0, "", "S", {}},
        CasoConfiguracao{"manualNaoPedeNada", FormaEntrada::Manual, "S", "", "", 0, "", "S", {}},
        CasoConfiguracao{"leitorSerialSemPorta", FormaEntrada::Leitor, "S", "", "", 0, "", "S", {kLeitor}},
        CasoConfiguracao{"leitorDeTeclado", FormaEntrada::Leitor, "S", "", "", 0, "", "L", {}},
        CasoConfiguracao{"leitorEBalancaFaltaTudo", FormaEntrada::LeitorEBalanca, "S", "", "", 0, "", "S",
                         {kPorta, kLeitor}}),
    [](const ::testing::TestParamInfo<CasoConfiguracao> &i) { return std::string(i.param.nome); });

} // namespace
