// One weighing of the demo plant from end to end: the demo workstation's
// station on order 1001 (programme 101, started) with its devices played by
// the simulators — reader-sim on COM2 sends the hindquarter label of carcass
// 2, scale-sim on COM1 puts a stable load on the scale, printer-sim on the
// loopback address is the label printer named by the station's port file, as
// ./run demo sets it up. What the confirmation leaves is read back from the
// database and from the printer's jobs.
//
// ORVEX_CAPTURA_ESTACAO names a picture file to keep the station as the
// confirmation leaves it (the README's picture).
#include "support/Simulador.h"
#include "support/VariavelAmbiente.h"
#include "support/StationFixture.h"

#include "browser/TF_PesagemDesossa.h"
#include "framework/TRadioGroup.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "station/TF_PesagemDesossaDetalhe.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

const QString kEtiqueta = QStringLiteral("R100000000000211");

using Variavel = VariavelAmbiente;

template <typename F>
bool aguardar(F condicao, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QByteArray linhas(const QStringList &l)
{
    QByteArray b;
    for (const QString &linha : l)
        b += linha.toLatin1() + "\r\n";
    return b;
}

// The demo station and its three devices, on a database and a configuration
// folder of the test's own.
class PesagemDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        const QString config = m_pasta.filePath(QStringLiteral("config"));
        QDir().mkpath(config);
        QDir().mkpath(trabalhos());
        m_config = std::make_unique<Variavel>("ORVEX_CONFIG", config + QStringLiteral("/pesagemdesossa.ini"));

        impressora = std::make_unique<Simulador>(caminhoSimulador("printer-sim"), QStringList{QStringLiteral("--dir"), trabalhos()});
        ASSERT_TRUE(impressora->iniciado()) << impressora->erros().toStdString();
        balanca = std::make_unique<Simulador>(caminhoSimulador("scale-sim"),
                                              QStringList{QStringLiteral("--format"), QStringLiteral("toledo"),
                                                          QStringLiteral("--rate"), QStringLiteral("20")});
        ASSERT_TRUE(balanca->iniciado()) << balanca->erros().toStdString();
        leitor = std::make_unique<Simulador>(caminhoSimulador("reader-sim"),
                                             QStringList{QStringLiteral("--stop"), QStringLiteral("\\r")});
        ASSERT_TRUE(leitor->iniciado()) << leitor->erros().toStdString();
        m_com1 = std::make_unique<Variavel>("ORVEX_PORT_COM1", balanca->endereco());
        m_com2 = std::make_unique<Variavel>("ORVEX_PORT_COM2", leitor->endereco());

        // The station's printer port, as ./run demo writes it.
        QFile porta(config + QStringLiteral("/PORTIMPRESSORA.INI"));
        ASSERT_TRUE(porta.open(QIODevice::WriteOnly));
        porta.write("[F_PesagemDesossaDetalhe]\nPORTIMPRESSORA=" + impressora->endereco().toLatin1() + "\n");
        porta.close();

        s = std::make_unique<StationFixture>();
        // Orders 1001 and 1003 of programme 101 both take the hindquarter:
        // the raw material read does not choose between them, the order
        // chosen at the station does.
        s->hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET LOCALIZA_MATERIA_PRIMA_DESOSSA = 0"));
    }
    void TearDown() override
    {
        s.reset();
        leitor.reset();
        balanca.reset();
        impressora.reset();
    }

    QString trabalhos() const { return m_pasta.filePath(QStringLiteral("trabalhos")); }
    QByteArray trabalho(int n) const
    {
        QFile f(QDir(trabalhos()).filePath(QStringLiteral("job-%1.bin").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QVariant valor(const QString &sql) { return s->hostValue(sql); }

    std::unique_ptr<Simulador> impressora;
    std::unique_ptr<Simulador> balanca;
    std::unique_ptr<Simulador> leitor;
    std::unique_ptr<StationFixture> s;

private:
    QTemporaryDir m_pasta;
    std::unique_ptr<Variavel> m_config;
    std::unique_ptr<Variavel> m_com1;
    std::unique_ptr<Variavel> m_com2;
};

} // namespace

TEST_F(PesagemDemo, ALabelReadAndAStableLoadAreRecordedAndBothLabelsPrinted)
{
    using E = TF_PesagemDesossaDetalhe;
    const qint64 ultima = valor(QStringLiteral("select max(id_pesagem_desossa) from orvex_pec.pesagem_desossa")).toLongLong();
    E *e = s->abrir(1001);
    ASSERT_NE(e, nullptr);
    // Line 1 opens in "Leitor e Balança"; the port file named printer-sim.
    ASSERT_EQ(e->cxRadioGroup1->ItemIndex(), E::feLeitorBalanca);
    ASSERT_EQ(e->F_PesagemQuarteioImpressora->ComboBox1->currentText(), impressora->endereco());
    ASSERT_TRUE(s->mensagens().isEmpty()) << s->mensagens().join(QLatin1Char('|')).toStdString();
    QSignalSpy confirmacoes(e->B_Confirma, &QPushButton::clicked);

    // The label of carcass 2's side-A hindquarter opens the weighing.
    ASSERT_EQ(leitor->comando(kEtiqueta), QStringLiteral("sent ") + kEtiqueta);
    ASSERT_FALSE(e->Pesando);
    ASSERT_TRUE(aguardar([&] { return e->Pesando || !s->seam.messages.isEmpty(); }, 5000));
    ASSERT_TRUE(s->mensagens().isEmpty()) << s->mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("1001"));
    EXPECT_EQ(e->id_registro_abate, 1000000000002.0);
    EXPECT_EQ(e->banda, 1);

    // 64.150 kg on the trolley (3.3 kg): 60.850 net, the lot's own weight.
    ASSERT_EQ(balanca->comando(QStringLiteral("weight 64.15")), QStringLiteral("ok"));
    ASSERT_TRUE(aguardar([&] { return confirmacoes.count() > 0 && !e->Pesando; }, 10000))
        << e->Label8->text().toStdString();
    EXPECT_EQ(confirmacoes.count(), 1);
    EXPECT_TRUE(s->mensagens().isEmpty()) << s->mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(e->Label28->isHidden());   // "Peso Confirmado!"

    // The weighing, committed: number 3 of the order, the label's carcass piece.
    const QString nova = QStringLiteral(" from orvex_pec.pesagem_desossa where id_pesagem_desossa > %1").arg(ultima);
    ASSERT_EQ(valor(QStringLiteral("select count(*)") + nova).toInt(), 1);
    const QString id = valor(QStringLiteral("select id_pesagem_desossa") + nova).toString();
    EXPECT_EQ(valor(QStringLiteral("select id_ordem_producao || ' ' || numero || ' ' || to_char(peso, 'FM990.000') || ' '"
                                   " || sequencial_produto || ' ' || id_lote_entrada || ' ' || etiqueta_rastreabilidade"
                                   " || ' ' || id_registro_abate || ' ' || banda || ' ' || forma_entrada || ' '"
                                   " || nome_terminal || ' ' || usuario")
                        + nova)
                  .toString(),
              QStringLiteral("1001 3 60.850 1 10211 R100000000000211 1000000000002 1 A ESTACAO-DEMO OPERADOR1"));
    // The stock: the hindquarter in, the lot read out and consumed; the side
    // record written; no quartering (the hindquarter was quartered on the
    // slaughter floor).
    const QString daPesagem = QStringLiteral(" where id_pesagem_desossa = ") + id;
    EXPECT_EQ(valor(QStringLiteral("select string_agg(operacao || ':' || coalesce(id_lote_entrada::text, '-') || ':'"
                                   " || to_char(quantidade, 'FM990.000'), ',' order by operacao)"
                                   " from orvex_ven.conta_corrente_produto")
                    + daPesagem)
                  .toString(),
              QStringLiteral("E:-:60.850,S:10211:60.850"));
    EXPECT_EQ(valor(QStringLiteral("select cancelado || ' ' || usuario_cancelamento || ' ' || (data_cancelamento = trunc(sysdate()))"
                                   " from orvex_pcp.lote_entrada where id_lote_entrada = 10211"))
                  .toString(),
              QStringLiteral("1 OPERADOR1 true"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa_capote") + daPesagem
                    + QStringLiteral(" and id_registro_abate = 1000000000002 and banda = 1"))
                  .toInt(),
              1);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orvex_pcp.quarteio where id_registro_abate = 1000000000002"
                                   " and banda = 1 and tipo_peca = 1"))
                  .toInt(),
              1);
    EXPECT_EQ(valor(QStringLiteral("select situacao from orvex_pcp.ordem_producao where id_ordem_producao = 1001")).toString(),
              QStringLiteral("P"));

    // Both labels reached the printer on its port: the domestic-market
    // destination label of carcass 2, then the line label of the weighing.
    ASSERT_TRUE(aguardar([&] { return !trabalho(2).isEmpty(); }, 5000));
    const QString dia = valor(QStringLiteral("select dia::text from orvex_pec.registro_abate"
                                             " where id_registro_abate = 1000000000002")).toString();
    const QString abate = valor(QStringLiteral("select to_char(data_abate, 'DD/MM/YYYY') from orvex_pcp.ordem_producao"
                                               " where id_ordem_producao = 1001")).toString();
    const QString producao = s->lista->DataDesossa().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(trabalho(1), linhas({
                               QStringLiteral("^XA^CI27^PW812^LL406"),
                               QStringLiteral("^FO30,20^A0N,28,28^FDFrigorifico Orvex Demonstracao Ltda^FS"),
                               QStringLiteral("^FO30,60^A0N,24,24^FDSIF 1234^FS"),
                               QStringLiteral("^FO30,100^A0N,40,40^FDLOTE 0002 DIA %1^FS").arg(dia),
                               QStringLiteral("^FO30,160^A0N,26,26^FDABATE: %1  PRODUCAO: %2^FS").arg(abate, producao),
                               QStringLiteral("^FO30,200^A0N,26,26^FDMERCADO INTERNO^FS"),
                               QStringLiteral("^XZ"),
                           }));
    const QString quando = valor(QStringLiteral("select to_char(data_movimento, 'DD/MM/YYYY HH24:MI')") + nova).toString();
    EXPECT_EQ(trabalho(2), linhas({
                               QStringLiteral("^XA^CI27^PW812^LL406^FO760,20^XGR:LOGO.GRF,1,1^FS"),
                               QStringLiteral("^FX 101       ESTACAO-DEMO"),
                               QStringLiteral("^FO30,20^A0N,30,30^FD1001 - TRASEIRO BOVINO^FS"),
                               QStringLiteral("^FO30,70^A0N,40,40^FDPESO: 60,850 KG^FS"),
                               QStringLiteral("^FO30,130^A0N,24,24^FDOP 101   %1^FS").arg(quando),
                               QStringLiteral("^FO30,170^A0N,24,24^FDTERMINAL: ESTACAO-DEMO^FS"),
                               QStringLiteral("^FO60,210^BY2^BCN,100,Y,N,N^FDR100000000000211^FS"),
                               QStringLiteral("^XZ"),
                           }));
    EXPECT_TRUE(trabalho(3).isEmpty());

    // The load stays on the scale: the weighing is closed and nothing more
    // is recorded until the next label.
    QCoreApplication::processEvents();
    const QString captura = qEnvironmentVariable("ORVEX_CAPTURA_ESTACAO");
    if (!captura.isEmpty()) {
        e->resize(1280, 800);
        QCoreApplication::processEvents();
        e->grab().save(captura);
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(valor(QStringLiteral("select count(*)") + nova).toInt(), 1);
    EXPECT_EQ(confirmacoes.count(), 1);
}
