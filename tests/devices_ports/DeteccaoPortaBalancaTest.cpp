// Finding the scale's serial port by listening on COM1 to COM20, and storing
// the port found for the scale item on the stand-in.

#include "AmbientePortas.h"
#include "support/Simulador.h"

#include "devices/Rotinas.h"
#include "devices/TComPort.h"
#include "session/TDatabase.h"
#include "support/TestDatabase.h"

#include <memory>

using orvex::test::StandIn;
using orvex::test::TestDatabase;

namespace {

// This company code and station scope every row this fixture inserts and every settings lookup it
// makes.
const int kEmpresa = 902;
const QString kEstacao = QStringLiteral("DESOSSA-02");
// The exact warning the tests expect when detection hears no scale on any port.
const QString kNaoLocalizada = QStringLiteral(
    "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!");

class DeteccaoPortaBalanca : public AmbientePortas {
protected:
    // The base SetUp runs first, so TMPDIR and the configuration file already point into the
    // temporary folder before the database and ports are touched. ON CONFLICT keeps the company
    // insert harmless when the row is already there.
    void SetUp() override
    {
        AmbientePortas::SetUp();
        m_db = std::make_unique<TestDatabase>();
        QSqlDatabase c = m_db->connectAs(kDataBase, StandIn::adminUser(), StandIn::password(StandIn::adminUser()));
        ASSERT_TRUE(c.isOpen()) << "stand-in not reachable";
        m_db->exec(QStringLiteral("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                                  "VALUES (%1, 'Frigorifico de teste') ON CONFLICT DO NOTHING").arg(kEmpresa));
        m_db->exec(QStringLiteral("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO, "
                                  "BITS_SEGUNDOS, BITS_DADOS, BITS_PARADA, PARIDADE, CONTROLE_FLUXO) "
                                  "VALUES (40, %1, '%2', 9600, 8, 1, 'NENHUM', 'NENHUM')").arg(kEmpresa).arg(kEstacao));
        // Every COM name is first sent to a missing device, so a port without a simulator fails to
        // open instead of reaching real hardware.
        mapearTodasInexistentes();
        // COM1: a quiet device (a reader nobody scans with).
        m_quieto = std::make_unique<Simulador>(caminhoSimulador("reader-sim"), QStringList());
        ASSERT_TRUE(m_quieto->iniciado()) << m_quieto->erros().toStdString();
        // COM1 opens, but no weight ever arrives on it. This tells "port exists" apart from "scale
        // answers".
        mapear(QStringLiteral("COM1"), m_quieto->endereco());
    }
    void TearDown() override
    {
        // The simulator and the database are released before the base TearDown restores the
        // environment they were set up under.
        m_quieto.reset();
        m_db.reset();
        AmbientePortas::TearDown();
    }

    void itemComPorta(const QString &porta)
    {
        // Item 401 is the default item (PADRAO 1), serial ('S'), with detection switched on. Its
        // fixed id lets portaNoBanco read back whatever detection wrote.
        m_db->exec(QStringLiteral("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, "
                                  "ID_PARAMETRO_BALANCA, PADRAO, PORTA, COMUNICACAO, DETECTAR_PORTA_SERIAL) "
                                  "VALUES (401, 40, 1, '%1', 'S', 1)").arg(porta));
    }
    QString portaNoBanco()
    {
        return m_db->value(QStringLiteral("SELECT PORTA FROM ORVEX_PCP.PARAMETRO_BALANCA_ITEM "
                                          "WHERE ID_PARAMETRO_BALANCA_ITEM = 401")).toString();
    }

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<Simulador> m_quieto;
    // The component name doubles as this port's section in PORT.INI.
    TComPort porta{QStringLiteral("ComPortBalanca")};
};

// Flow of this test: the item still names COM7, which maps to a missing device, so opening fails
// with exactly one "unavailable" warning. Detection then finds the scale answering on COM2 and
// adds no further message. It connects there and writes COM2 both to the item row and to later
// lookups.
TEST_F(DeteccaoPortaBalanca, EncontraABalancaNaSegundaPortaEGravaNoItem)
{
    Simulador balanca(caminhoSimulador("scale-sim"), {QStringLiteral("--weight"), QStringLiteral("4.2"),
                                                      QStringLiteral("--rate"), QStringLiteral("20")});
    ASSERT_TRUE(balanca.iniciado()) << balanca.erros().toStdString();
    mapear(QStringLiteral("COM2"), balanca.endereco());
    // Both these mappings go through definir, so TearDown undoes them with the rest.
    itemComPorta(QStringLiteral("COM7"));  // where the scale used to be

    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    ASSERT_EQ(p.detectar_porta_serial, 1);
    EXPECT_FALSE(abrirPortaBalanca(&porta, p));
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, textoPortaIndisponivel(QStringLiteral("COM7")));

    // The message count staying at 1 shows that a successful detection shows nothing itself.
    detectarPortaBalanca(p, &porta);
    EXPECT_EQ(seam.messages.size(), 1);
    EXPECT_TRUE(porta.Connected());
    EXPECT_EQ(porta.Port(), QStringLiteral("COM2"));
    EXPECT_EQ(portaNoBanco(), QStringLiteral("COM2"));
    EXPECT_EQ(buscarParametrizacaoPeriferico(kEmpresa, kEstacao).PortaComunicacao, QStringLiteral("COM2"));
}

// The item stores the port as lowercase "com3", yet the port is opened as COM3. Because the
// configured port answers, detection keeps it over the other scale on COM2.
TEST_F(DeteccaoPortaBalanca, PortaParametrizadaQueRespondeNaoMexeNoBanco)
{
    // Scales on COM2 and on COM3 (the configured one): the configured port is
    // heard first and kept.
    Simulador outra(caminhoSimulador("scale-sim"), {QStringLiteral("--weight"), QStringLiteral("1")});
    Simulador balanca(caminhoSimulador("scale-sim"), {QStringLiteral("--weight"), QStringLiteral("4.2")});
    ASSERT_TRUE(outra.iniciado() && balanca.iniciado());
    mapear(QStringLiteral("COM2"), outra.endereco());
    mapear(QStringLiteral("COM3"), balanca.endereco());
    itemComPorta(QStringLiteral("com3"));
    // A counter table and a BEFORE UPDATE trigger count every update on the item table. A final
    // count of 0 proves that detection never rewrote the item, not merely that it rewrote the same
    // value.
    m_db->exec(QStringLiteral("CREATE TABLE orvex_pcp.teste_chamadas AS SELECT 0 AS n"));
    m_db->exec(QStringLiteral("CREATE FUNCTION orvex_pcp.conta_chamada() RETURNS trigger LANGUAGE plpgsql AS "
                              "$$BEGIN UPDATE orvex_pcp.teste_chamadas SET n = n + 1; RETURN NEW; END$$"));
    m_db->exec(QStringLiteral("CREATE TRIGGER conta_chamada BEFORE UPDATE ON ORVEX_PCP.PARAMETRO_BALANCA_ITEM "
                              "FOR EACH ROW EXECUTE FUNCTION orvex_pcp.conta_chamada()"));

    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    ASSERT_TRUE(abrirPortaBalanca(&porta, p));
    detectarPortaBalanca(p, &porta);
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_TRUE(porta.Connected());
    EXPECT_EQ(porta.Port(), QStringLiteral("COM3"));
    EXPECT_EQ(m_db->value(QStringLiteral("SELECT n FROM orvex_pcp.teste_chamadas")).toInt(), 0);
}

// Here only COM1, which is quiet, can be opened. Detection probes every port up to COM20 and shows
// one Ok-only warning. It leaves the port object on the last one probed and leaves the stored port
// as COM1.
TEST_F(DeteccaoPortaBalanca, NenhumaPortaRespondeAvisaENaoMexeNoBanco)
{
    itemComPorta(QStringLiteral("COM1"));
    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    ASSERT_TRUE(abrirPortaBalanca(&porta, p));
    detectarPortaBalanca(p, &porta);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(seam.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seam.messages[0].text, kNaoLocalizada);
    EXPECT_EQ(porta.Port(), QStringLiteral("COM20"));  // the last one probed
    EXPECT_EQ(portaNoBanco(), QStringLiteral("COM1"));
}

TEST_F(DeteccaoPortaBalanca, SemDeteccaoNadaAcontece)
{
    itemComPorta(QStringLiteral("COM1"));
    // With DETECTAR_PORTA_SERIAL at 0, detection must leave the open port and the database alone
    // and show nothing.
    m_db->exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET DETECTAR_PORTA_SERIAL = 0"));
    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    ASSERT_TRUE(abrirPortaBalanca(&porta, p));
    detectarPortaBalanca(p, &porta);
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_EQ(porta.Port(), QStringLiteral("COM1"));
    EXPECT_TRUE(porta.Connected());
}

} // namespace
