// Peripheral settings of a workstation, read from the stand-in.

#include "devices/Rotinas.h"
#include "session/TDatabase.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using orvex::test::StandIn;
using orvex::test::TestDatabase;

namespace {

// This company and station pair is where every header and item in this file is written and looked
// up.
const int kEmpresa = 901;
const QString kEstacao = QStringLiteral("DESOSSA-07");

class ParametrizacaoPeriferico : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = std::make_unique<TestDatabase>();
        // The connection uses the admin user, so the fixture can insert into the ORVEX_FIS and
        // ORVEX_PCP tables directly.
        QSqlDatabase c = m_db->connectAs(kDataBase, StandIn::adminUser(), StandIn::password(StandIn::adminUser()));
        ASSERT_TRUE(c.isOpen()) << "stand-in not reachable";
        m_db->exec(QStringLiteral("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                                  "VALUES (%1, 'Frigorifico de teste') ON CONFLICT DO NOTHING").arg(kEmpresa));
    }
    void TearDown() override { m_db.reset(); }

    // The workstation's header row; `colunas`/`valores` add to the basic ones.
    void cabecalho(int id, const QString &colunas = QString(), const QString &valores = QString())
    {
        // The extra columns and values are joined with a leading ", " only when not empty, so
        // cabecalho(30) inserts just the id, company and station. Both lists are spliced in as raw
        // SQL.
        m_db->exec(QStringLiteral("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO%1) "
                                  "VALUES (%2, %3, '%4'%5)")
                       .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                       .arg(id).arg(kEmpresa).arg(kEstacao)
                       .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    // Both lists are required and go into the SQL untouched. Text values must carry their own
    // quotes, and NULL is written as a bare keyword.
    void item(int id, int cabecalho, const QString &colunas, const QString &valores)
    {
        m_db->exec(QStringLiteral("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, ID_PARAMETRO_BALANCA, %1) "
                                  "VALUES (%2, %3, %4)").arg(colunas).arg(id).arg(cabecalho).arg(valores));
    }
    // Gives derived fixtures access to the connection, since m_db is private.
    TestDatabase &db() { return *m_db; }

private:
    std::unique_ptr<TestDatabase> m_db;
};

// When the station has no header row, the result keeps its initial values: not set up,
// stabilization on (1), empty ports, no parity or flow control, and both ids holding the Int 0.
TEST_F(ParametrizacaoPeriferico, SemCabecalhoFicaComOsValoresIniciais)
{
    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_TRUE(p.PortaComunicacao.isEmpty());
    EXPECT_TRUE(p.PortaComunicacaoLeitor.isEmpty());
    EXPECT_TRUE(p.balancaComunicacao.isEmpty());
    EXPECT_EQ(p.Paridade, ppNenhum);
    EXPECT_EQ(p.ControleFluxo, cfNenhum);
    EXPECT_EQ(p.id_parametro_balanca_item, QVariant(0));
    EXPECT_EQ(p.id_parametro_balanca_item.typeId(), QMetaType::Int);
    EXPECT_EQ(p.id_parametro_balanca.typeId(), QMetaType::Int);

    // Another workstation's settings are not this one's.
    db().exec(QStringLiteral("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA) "
                             "VALUES (%1, 'OUTRA', 'COM1')").arg(kEmpresa));
    EXPECT_FALSE(buscarParametrizacaoPeriferico(kEmpresa, kEstacao).Parametrizado);
}

TEST_F(ParametrizacaoPeriferico, CabecalhoSemItensUsaOsValoresDoCabecalho)
{
    // Shows how header text is turned into fields. 'com3' becomes COM3 and 'toledo prix' becomes
    // TOLEDO PRIX. 'EST' gives the stabilization character "E", just its first letter. With no
    // scale model involved, the routine type comes out as "G". BITS_PARADA keeps its fraction
    // (1.5).
    cabecalho(10,
              QStringLiteral("PORTA, BALANCA, SLEEP, CARACTER_ESTAB, TAMANHO_STRING, NUMERO_DECIMAIS, INICIO_STRING, "
                             "FIM_STRING, POSICOES_PESO, POSICOES_ESTAB, QUANTIDADE_VERIFICACAO_PESO, BITS_SEGUNDOS, "
                             "BITS_DADOS, BITS_PARADA, UTILIZA_ESTABILIZACAO_BALANCA, PORTA_LEITOR, TIPO_LEITOR, "
                             "STRING_FIM_LEITOR, BITS_SEGUNDOS_LEITOR, VARIACAO_VERIFICACAO_PESO, ARMAZENA_BUFFER, "
                             "EQUIP_CLAS_BITS_PARADA, EQUIP_CLAS_INICIO_LOMBO, TERMINAL_SEM_PORTA_SERIAL"),
              QStringLiteral("'com3', 'toledo prix', 150, 'EST', 6, 3, 2, 3, 3, 2, 4, 4800, 7, 1.5, 0, 'com4', 'S', "
                             "'#', 19200, 2.0, 1, 2.0, 12, 1"));
    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM3"));
    EXPECT_EQ(p.Balanca, QStringLiteral("TOLEDO PRIX"));
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));
    EXPECT_EQ(p.TempoEspera, 150);
    EXPECT_EQ(p.CaracterEstab, QStringLiteral("E"));
    EXPECT_EQ(p.TamanhoString, 6);
    EXPECT_EQ(p.NumeroDecimais, 3);
    EXPECT_EQ(p.CaracterInicio, 2);
    EXPECT_EQ(p.CaracterFim, 3);
    EXPECT_EQ(p.PosicoesInicioPeso, 3);
    EXPECT_EQ(p.PosicoesInicioEstab, 2);
    EXPECT_EQ(p.QuantidadeVerificacaoPeso, 4);
    EXPECT_EQ(p.BitsSegundos, 4800);
    EXPECT_EQ(p.BitsDados, 7);
    EXPECT_EQ(p.BitsParada, 1.5);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0);
    EXPECT_EQ(p.PortaComunicacaoLeitor, QStringLiteral("COM4"));
    EXPECT_EQ(p.TipoLeitor, QStringLiteral("S"));
    EXPECT_EQ(p.StringFimLeitor, QStringLiteral("#"));
    EXPECT_EQ(p.BitsSegundosLeitor, 19200);
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 2.0);
    EXPECT_TRUE(p.ArmazenaBuffer);
    EXPECT_EQ(p.EquipClasBitsParada, 2.0);
    EXPECT_EQ(p.PosicaoInicialLombo, 12);
    EXPECT_EQ(p.TerminalSemPortaSerial, 1);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 10.0);
    // Item-only values are empty or zero.
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_TRUE(p.balancaComunicacao.isEmpty());
    EXPECT_TRUE(p.balancaIP.isEmpty());
    EXPECT_EQ(p.balancaIpPorta, 0);
    EXPECT_EQ(p.ComandoLeituraPrix, 0);
    EXPECT_EQ(p.protocoloBalancaPrix, 0);
    EXPECT_EQ(p.detectar_porta_serial, 0);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 0.0);
}

// Adds a scale model (70), a header (20), a default serial item (201) that names the model, and a
// non-default network item (202) with no port and no model.
class ComItens : public ParametrizacaoPeriferico {
protected:
    void SetUp() override
    {
        ParametrizacaoPeriferico::SetUp();
        // The model supplies FORMA_ENVIO_PESO and POSICAO_INICIO_SEQ_PESAGEM. Its
        // TAMANHO_SEQ_PESAGEM of 4 is expected to lose to item 201's own 6.
        db().exec(QStringLiteral("INSERT INTO ORVEX_PCP.BALANCA (ID_BALANCA, NOME_MODELO_BALANCA, ROTINA, FORMA_ENVIO_PESO, "
                                 "POSICAO_INICIO_SEQ_PESAGEM, TAMANHO_SEQ_PESAGEM) VALUES (70, 'Digitron ux', 'f', 1, 1, 4)"));
        cabecalho(20, QStringLiteral("PORTA, BALANCA, SLEEP, NUMERO_DECIMAIS, BITS_SEGUNDOS, CARACTER_ESTAB"),
                  QStringLiteral("'COM1', 'LIDER', 50, 2, 9600, 'E'"));
        // The default scale: its own port, model and framing; the rest from the header.
        item(201, 20,
             QStringLiteral("PADRAO, ID_BALANCA, PORTA, COMUNICACAO, NUMERO_DECIMAIS, TAMANHO_BUFFER, "
                            "COMANDO_LEITURA_BALANCA, PROTOCOLO_CAPTURA_PESO, DETECTAR_PORTA_SERIAL, TAMANHO_SEQ_PESAGEM"),
             QStringLiteral("1, 70, 'com2', 'S', 3, 18, 5, 1, 1, 6"));
        // A network scale that is not the default.
        item(202, 20, QStringLiteral("PADRAO, PORTA, COMUNICACAO, IP, IP_PORTA, SLEEP"),
             QStringLiteral("0, NULL, 'I', '10.1.2.3', 40001, 0"));
    }
};

// With no item id given, the item marked PADRAO (201) is chosen. The model name and routine come
// from model 70, uppercased ("Digitron ux" becomes DIGITRON UX, 'f' becomes F). Columns the item
// leaves null, such as SLEEP, fall back to the header (50).
TEST_F(ComItens, SemItemTrazOItemPadrao)
{
    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 201.0);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM2"));
    EXPECT_EQ(p.Balanca, QStringLiteral("DIGITRON UX"));
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("F"));
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("S"));
    EXPECT_EQ(p.NumeroDecimais, 3);
    EXPECT_EQ(p.TempoEspera, 50);          // the item has none: the header's
    EXPECT_EQ(p.BitsSegundos, 9600);
    EXPECT_EQ(p.TamanhoBuffer, 18);
    EXPECT_EQ(p.ComandoLeituraPrix, 5);
    EXPECT_EQ(p.protocoloBalancaPrix, 1);
    EXPECT_EQ(p.protocoloCapturaPeso, 1);
    EXPECT_EQ(p.detectar_porta_serial, 1);
    EXPECT_EQ(p.FormaEnvioPeso, 1);        // from the model
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 1);
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 6);  // the item's own
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 20.0);
}

// Item 202 is asked for by id. Its SLEEP of 0 overrides the header's 50, while its NULL PORTA
// falls back to the header's COM1. So zero counts as a value and only null defers.
TEST_F(ComItens, ItemEscolhidoMesmoQueNaoSejaOPadrao)
{
    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao, 202);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 202.0);
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("I"));
    EXPECT_EQ(p.balancaIP, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(p.balancaIpPorta, 40001);    // above the 16-bit range
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM1"));  // no port on the item: the header's
    EXPECT_EQ(p.TempoEspera, 0);
    EXPECT_EQ(p.Balanca, QStringLiteral("LIDER"));          // no model: the header's make
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));

    EXPECT_EQ(buscarParametrizacaoPeriferico(kEmpresa, kEstacao, 201).id_parametro_balanca_item.toDouble(), 201.0);
    // An item id that does not exist leaves the result not set up, even though the header exists.
    EXPECT_FALSE(buscarParametrizacaoPeriferico(kEmpresa, kEstacao, 999).Parametrizado);
}

TEST_F(ParametrizacaoPeriferico, TextosDeParidadeEControleDeFluxo)
{
    // A bare header, so each loop below controls only the parity and flow columns.
    cabecalho(30);
    // All five parity columns get the same text in each case, so every parity field is checked
    // against one expected value.
    const char *const colunasParidade[] = {"PARIDADE", "PARIDADE_LEITOR", "PARIDADE_LEITOR_2", "PARIDADE_LEITOR_PH",
                                           "EQUIP_CLAS_PARIDADE"};
    const struct {
        const char *texto;  // nullptr: null column
        TParidadePeriferico esperado;
    } paridades[] = {
        {"NENHUM", ppNenhum}, {"nenhum", ppNenhum}, {"Par", ppPar},      {"ÍMPAR", ppImpar}, {"ímpar", ppImpar},
        {"IMPAR", ppEspaco},  {"Marca", ppMarca},   {"ESPAÇO", ppEspaco}, {nullptr, ppEspaco}, {"", ppEspaco},
    };
    for (const auto &caso : paridades) {
        // A null entry is written as an unquoted NULL. Other entries become quoted SQL literals.
        const QString valor = caso.texto ? QStringLiteral("'%1'").arg(QString::fromUtf8(caso.texto)) : QStringLiteral("NULL");
        for (const char *coluna : colunasParidade)
            db().exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET %1 = %2").arg(QLatin1String(coluna), valor));
        const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
        // Labels any failure below with the SQL literal under test.
        SCOPED_TRACE(valor.toStdString());
        EXPECT_EQ(p.Paridade, caso.esperado);
        EXPECT_EQ(p.ParidadeLeitor, caso.esperado);
        EXPECT_EQ(p.ParidadeLeitor2, caso.esperado);
        EXPECT_EQ(p.ParidadeLeitorPH, caso.esperado);
        EXPECT_EQ(p.EquipClasParidade, caso.esperado);
    }

    const char *const colunasFluxo[] = {"CONTROLE_FLUXO", "CONTROLE_FLUXO_LEITOR", "CONTROLE_FLUXO_LEITOR_2",
                                        "CONTROLE_FLUXO_LEITOR_PH", "EQUIP_CLAS_CONTROLE_FLUXO"};
    const struct {
        const char *texto;
        TControleFluxo esperado;
    } fluxos[] = {
        {"NENHUM", cfNenhum}, {"Hardware", cfHardware}, {"hardware", cfHardware}, {"SOFTWARE", cfSoftware},
        {"RTS/CTS", cfNenhum}, {nullptr, cfNenhum},     {"", cfNenhum},
    };
    for (const auto &caso : fluxos) {
        const QString valor = caso.texto ? QStringLiteral("'%1'").arg(QString::fromUtf8(caso.texto)) : QStringLiteral("NULL");
        for (const char *coluna : colunasFluxo)
            db().exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET %1 = %2").arg(QLatin1String(coluna), valor));
        const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
        SCOPED_TRACE(valor.toStdString());
        EXPECT_EQ(p.ControleFluxo, caso.esperado);
        EXPECT_EQ(p.ControleFluxoLeitor, caso.esperado);
        EXPECT_EQ(p.ControleFluxoLeitor2, caso.esperado);
        EXPECT_EQ(p.ControleFluxoLeitorPH, caso.esperado);
        EXPECT_EQ(p.EquipClasControleFluxo, caso.esperado);
    }
}

// The default item's PARIDADE ('Marca') overrides the header's 'PAR'. The item sets no
// CONTROLE_FLUXO, so the header's SOFTWARE still applies.
TEST_F(ComItens, ItemPadraoSobrepoeParidadeDoCabecalho)
{
    db().exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET PARIDADE = 'PAR', CONTROLE_FLUXO = 'SOFTWARE'"));
    db().exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PARIDADE = 'Marca' WHERE ID_PARAMETRO_BALANCA_ITEM = 201"));
    const TParametrizacaoPeriferico p = buscarParametrizacaoPeriferico(kEmpresa, kEstacao);
    EXPECT_EQ(p.Paridade, ppMarca);
    EXPECT_EQ(p.ControleFluxo, cfSoftware);
}

} // namespace
