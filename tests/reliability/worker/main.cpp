// reliability-worker: one weighing station worked the way the plant works it.
// It logs in as the ERP host does, loads the module library, opens the entry
// list and from it the station on an order (offscreen), and weighs loads
// that scale-sim puts on a pseudo-terminal. Options and output: see
// OpcoesTrabalhador.h.

#include "HostSession.h"
#include "ModuleLoader.h"
#include "OpcoesTrabalhador.h"
#include "Trabalhador.h"

#include "browser/TBandedGrid.h"
#include "browser/TF_PesagemDesossa.h"
#include "framework/TDBLookupComboBox.h"
#include "module/TModuleApplication.h"
#include "session/ModalSeam.h"
#include "session/TQuery.h"
#include "support/Simulador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QToolButton>
#include <QDir>

#include <cstdio>
#include <exception>

namespace {

int falha(const QString &texto)
{
    std::fprintf(stderr, "reliability-worker: %s\n", texto.toLocal8Bit().constData());
    return Trabalhador::FalhaPreparo;
}

// The entry list on the line with the order selected, as the operator
// leaves it before pressing the station's button.
bool escolherOrdem(TF_PesagemDesossa *lista, int linha, int ordem, QString *erro)
{
    TDBLookupComboBox *linhas = lista->DBLookupComboBox2;
    if (linhas->KeyValue().toInt() != linha) {
        int item = -1;
        for (int i = 0; i < linhas->count() && item < 0; ++i)
            if (linhas->itemData(i).toInt() == linha)
                item = i;
        if (item < 0) {
            *erro = QStringLiteral("line %1 is not listed").arg(linha);
            return false;
        }
        linhas->setCurrentIndex(item);
        emit linhas->activated(item);
        QCoreApplication::processEvents();
    }
    TQuery *ordens = lista->Q_PesagemDesossa;
    if (!ordens->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem)) {
        *erro = QStringLiteral("order %1 is not listed on line %2").arg(ordem).arg(linha);
        return false;
    }
    lista->cxGrid1DBBandedTableView1->setFocusedRecNo(ordens->RecNo());
    return true;
}

// The station opened as the operator opens it, through the list's button
// (its errors go to the module's error dialog, not to this program).
void abrirEstacao(TF_PesagemDesossa *lista)
{
    auto *detalhe = lista->findChild<QAbstractButton *>(QStringLiteral("b_detalhe"));
    if (detalhe && detalhe->isEnabled() && detalhe->isVisible())
        detalhe->click();
    else
        lista->btnIniciar->click();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reliability-worker"));

    OpcoesTrabalhador opcoes;
    QString erro;
    if (!opcoes.parse(QApplication::arguments(), &erro)) {
        std::fprintf(stderr, "%s\n", erro.toLocal8Bit().constData());
        return Trabalhador::FalhaPreparo;
    }
    qunsetenv("ORVEX_PASSWORD");
    qputenv("ClientName", opcoes.station.toLocal8Bit());

    // The workstation's scale (COM1) is scale-sim on a pseudo-terminal.
    Simulador balanca(caminhoSimulador("scale-sim"),
                      {QStringLiteral("--format"), QStringLiteral("toledo"), QStringLiteral("--rate"), QStringLiteral("50")});
    if (!balanca.iniciado())
        return falha(QStringLiteral("scale-sim did not start: ") + balanca.erros());
    qputenv("ORVEX_PORT_COM1", balanca.endereco().toLocal8Bit());

    HostOptions host;
    host.socket = opcoes.socket;
    host.port = opcoes.port;
    host.database = opcoes.database;
    HostSession sessao;
    if (sessao.connect(host, opcoes.user, opcoes.password, &erro) != HostSession::Failure::None)
        return falha(erro);
    ModuleLoader modulo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/libPesagemDesossa.so")));
    if (!modulo.load(&erro) || !sessao.writeSessionRows(host, opcoes.user, &erro))
        return falha(erro);
    const bool sincronizado = modulo.dbSync(HostSession::connectionName(), &erro);
    sessao.finishHandOver(sincronizado);
    if (!sincronizado)
        return falha(QStringLiteral("DBSync: ") + erro);

    TRecordingModalSeam seam;
    setModalSeam(&seam);
    Trabalhador trabalhador(opcoes, seam, balanca, sessao.database());
    seam.onDialog = [&](QDialog *dialogo) { return trabalhador.naEstacao(dialogo); };
    if (!modulo.open(false, &erro)) {
        setModalSeam(nullptr);
        return falha(QStringLiteral("Ex_F_PesagemDesossa: ") + erro);
    }
    auto *lista = qobject_cast<TF_PesagemDesossa *>(TModuleApplication::instance().F_PesagemDesossa());
    try {
        if (!lista)
            trabalhador.falhar(Trabalhador::FalhaPreparo, QStringLiteral("no entry list"));
        else if (!escolherOrdem(lista, opcoes.line, opcoes.order, &erro))
            trabalhador.falhar(Trabalhador::FalhaPreparo, erro);
        else
            abrirEstacao(lista);
    } catch (const std::exception &e) {
        // The list's datasets, worked here as the operator's hand would.
        trabalhador.falhar(Trabalhador::FalhaPreparo, QStringLiteral("entry list: ") + QString::fromUtf8(e.what()));
    }
    if (lista && !trabalhador.viuEstacao()) {
        for (const auto &m : std::as_const(seam.messages))
            std::fprintf(stderr, "reliability-worker: message: %s\n", m.text.simplified().toLocal8Bit().constData());
        trabalhador.falhar(Trabalhador::FalhaPreparo, QStringLiteral("the station was not shown"));
    }
    modulo.exit();
    setModalSeam(nullptr);
    sessao.close();
    return trabalhador.codigo();
}
