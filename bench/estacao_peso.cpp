// A scale frame at the open station: from the moment the scale writes it
// (pseudo-terminal master, or a loopback TCP server) to the gross weight on
// Label8, against the time one 17-character frame takes on a 9600 baud line
// (17 x 10 bits / 9600 = 17.7 ms).
//   razao_linha   17.7 ms / the time per frame (above 10: under a tenth of the line time)
//   rss_MB        resident memory of the process with the station open
//                 (Qt, the module, one connection)

#include "support/PortaPty.h"
#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"
#include "module/TModuleApplication.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"
#include "station/TF_PesagemDesossaDetalhe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>


namespace {

constexpr double kSegundosQuadroLinha = 17.0 * 10.0 / 9600.0;

double residenteMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

QByteArray quadroToledo(int gramas)
{
    return "\x02" "000" + QByteArray::number(gramas).rightJustified(6, '0') + "000000\r";
}

// The station on order 1001 in "Balança", the weighing open.
bool abrirEstacao(StationFixture &s)
{
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET FORMA_ENTRADA_PADRAO = 'B' WHERE ID_LINHA_PRODUCAO = 1"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET DATA_ABATE = NULL WHERE ID_ORDEM_PRODUCAO = 1001"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL"
                              " WHERE ESTACAO = 'ESTACAO-DEMO'"));
    return true;
}

bool pesagemAberta(StationFixture &s)
{
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    if (!e)
        return false;
    e->cxRadioGroup1->Buttons(TF_PesagemDesossaDetalhe::feBalanca)->click();
    QCoreApplication::processEvents();
    s.tecla(Qt::Key_F1);
    return e->Pesando;
}

// Writes frames of alternating weights (never two equal in a row, so no load
// is taken) and waits for each on Label8.
template <typename Escrever>
void medir(benchmark::State &state, TF_PesagemDesossaDetalhe *e, Escrever escrever)
{
    int i = 0;
    for (auto _ : state) {
        const int gramas = (i++ % 2) ? 12345 : 12340;
        const QString esperado = QString::number(gramas / 1000.0, 'f', 3);
        escrever(quadroToledo(gramas));
        while (e->Label8->text() != esperado)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    state.counters["razao_linha"] =
        benchmark::Counter(double(state.iterations()) * kSegundosQuadroLinha, benchmark::Counter::kIsRate);
    state.counters["rss_MB"] = residenteMB();
}

void BM_QuadroSerialAteLabel8(benchmark::State &state)
{
    BalancaPty balanca(QStringLiteral("COM1"));
    if (!balanca.aberta()) {
        state.SkipWithError("openpty");
        return;
    }
    StationFixture s;
    abrirEstacao(s);
    if (!pesagemAberta(s)) {
        state.SkipWithError("station");
        return;
    }
    medir(state, s.estacao.get(), [&balanca](const QByteArray &q) {
        if (!balanca.enviar(q))
            qFatal("write");
    });
}
BENCHMARK(BM_QuadroSerialAteLabel8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_QuadroTcpAteLabel8(benchmark::State &state)
{
    QTcpServer servidor;
    if (!servidor.listen(QHostAddress::LocalHost, 0)) {
        state.SkipWithError("listen");
        return;
    }
    StationFixture s;
    abrirEstacao(s);
    // The network item of the demo becomes the default one, at this server.
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PADRAO = 0 WHERE ID_PARAMETRO_BALANCA_ITEM = 1"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PADRAO = 1, IP_PORTA = %1"
                              " WHERE ID_PARAMETRO_BALANCA_ITEM = 2").arg(servidor.serverPort()));
    if (!pesagemAberta(s)) {
        state.SkipWithError("station");
        return;
    }
    if (!servidor.hasPendingConnections() && !servidor.waitForNewConnection(2000)) {
        state.SkipWithError("connection");
        return;
    }
    QTcpSocket *cliente = servidor.nextPendingConnection();
    medir(state, s.estacao.get(), [cliente](const QByteArray &q) {
        cliente->write(q);
        cliente->flush();
    });
}
BENCHMARK(BM_QuadroTcpAteLabel8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    return 0;
}
