/*
 * Sets up the weighing station for a test. The constructor sets the workstation name, loads the
 * module and opens a uniquely named host connection as the given user. It points the library's
 * database handle at that connection and creates the shared lookup dialog if none exists. abrir
 * builds the entry list once, selects the line and order, then creates and shows the station,
 * reporting error dialogs that seam recorded. fechar, clica and tecla drive the station and
 * process events after each step. The destructor undoes all this and restores ClientName to its
 * earlier state.
 */
#include "StationFixture.h"

#include "browser/TBandedGrid.h"
#include "browser/TF_PesagemDesossa.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "module/TModuleApplication.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"
#include "station/TF_PesagemDesossaDetalhe.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

namespace {
// Numbers host connection names, so fixtures in one process never share a connection.
QAtomicInt g_hosts;
}

StationFixture::StationFixture(const QString &user)
    : m_clientName(qgetenv("ClientName"))
    , m_tinhaClientName(qEnvironmentVariableIsSet("ClientName"))
{
    qputenv("ClientName", "ESTACAO-DEMO");
    TModuleApplication::instance().load();
    // Example: the first fixture uses station_host_0 and the next uses station_host_1.
    hostConnection = QStringLiteral("station_host_%1").arg(g_hosts.fetchAndAddRelaxed(1));
    QSqlDatabase h = db.connectAs(hostConnection, user, StandIn::password(user));
    EXPECT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
    // This goes through hostExec, so a failure here fails the test but construction goes on.
    hostExec(QStringLiteral("select orvex.set_nls_parameters()"));
    // From here on the module's database handle uses the host connection by name.
    DataModule_Library->Database1->setHandle(hostConnection);
    // The module-wide lookup dialog, as DBSync makes it.
    if (!F_PesquisaGlobal5) {
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
        // Only a dialog created here is deleted by the destructor; one created elsewhere is left
        // alone.
        m_pesquisaPropria = true;
    }
}

StationFixture::~StationFixture()
{
    // The station closes first, while the list and the database handle still exist.
    fechar();
    lista.reset();
    if (m_pesquisaPropria) {
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
    }
    // DataModule_Library can be null, so the handle is closed only when it exists.
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    if (m_tinhaClientName)
        qputenv("ClientName", m_clientName);
    else
        qunsetenv("ClientName");
}

void StationFixture::hostExec(const QString &sql)
{
    // Passing false looks up the named connection without opening it again.
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QVariant StationFixture::hostValue(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    // A statement that returns no row also counts as a failure and yields an invalid QVariant.
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}

TF_PesagemDesossaDetalhe *StationFixture::abrir(int ordem, int linha)
{
    fechar();
    // The list is created and shown once per fixture and reused by later calls.
    if (!lista) {
        lista = std::make_unique<TF_PesagemDesossa>();
        lista->show();
        QCoreApplication::processEvents();
    }
    TDBLookupComboBox *linhas = lista->DBLookupComboBox2;
    // The combo moves only when the line differs. Emitting activated runs what a user's choice
    // would, because setCurrentIndex alone does not emit that signal.
    if (linhas->KeyValue().toInt() != linha) {
        bool achou = false;
        for (int i = 0; i < linhas->count(); ++i)
            if (linhas->itemData(i).toInt() == linha) {
                linhas->setCurrentIndex(i);
                emit linhas->activated(i);
                achou = true;
                break;
            }
        if (!achou) {
            ADD_FAILURE() << "line " << linha << " not listed";
            return nullptr;
        }
        QCoreApplication::processEvents();
    }
    TQuery *ordens = lista->Q_PesagemDesossa;
    // Locate moves the order query to the matching row, and its record number then focuses the
    // same row in the grid, since the station is made for the selected entry.
    if (!ordens->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem)) {
        ADD_FAILURE() << "order " << ordem << " not listed on line " << linha;
        return nullptr;
    }
    lista->cxGrid1DBBandedTableView1->setFocusedRecNo(ordens->RecNo());
    estacao = std::make_unique<TF_PesagemDesossaDetalhe>();
    // Only messages recorded after this point belong to showing the station; earlier ones are not
    // reported again.
    const int antes = int(seam.messages.size());
    estacao->show();
    QCoreApplication::processEvents();
    // An error while showing stops the show half-way: say which.
    for (int i = antes; i < seam.messages.size(); ++i)
        if (seam.messages[i].kind == TModalShown::ErrorDialog)
            ADD_FAILURE() << "error while showing the station: " << seam.messages[i].text.toStdString();
    return estacao.get();
}

void StationFixture::fechar()
{
    if (!estacao)
        return;
    estacao->close();
    // Events run between close and reset, so the closing steps finish before the object is
    // destroyed.
    QCoreApplication::processEvents();
    estacao.reset();
}

void StationFixture::clica(const QString &nome)
{
    // A missing button is reported by controle and not clicked.
    if (auto *b = controle<QAbstractButton>(nome)) {
        b->click();
        QCoreApplication::processEvents();
    }
}

void StationFixture::tecla(int key, Qt::KeyboardModifiers modifiers)
{
    if (!estacao)
        return;
    // Keys go to the focused widget only when it is inside the station's window; otherwise the
    // window itself receives them.
    QWidget *alvo = QApplication::focusWidget();
    if (!alvo || alvo->window() != estacao.get())
        alvo = estacao.get();
    // sendEvent delivers directly instead of queueing, so the handlers have run before pending
    // events are processed.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(alvo, &release);
    QCoreApplication::processEvents();
}

QStringList StationFixture::mensagens() const
{
    QStringList t;
    for (const auto &m : seam.messages)
        t << m.text;
    return t;
}

void StationFixture::falta(const QString &nome) const
{
    ADD_FAILURE() << "control " << nome.toStdString() << " not found";
}
