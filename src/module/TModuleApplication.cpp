/*
 * Drives the module singleton through its lifecycle. load, run at application startup, builds the
 * data module and records any failure. DBSync needs that load and a QApplication; it builds the
 * lookup dialogs and F_Erro, binds the database to the host's connection and sets the language.
 * Ex_F_PesagemDesossa opens an entry list, and LibExit frees everything and clears the loaded flag
 * so a later call loads again.
 */
#include "TModuleApplication.h"

#include "dialogs/U_Erro.h"
#include "framework/TF_PesquisaGlobal.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_PesquisaGlobal5Report.h"

#include "browser/TF_PesagemDesossa.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "session/EDatabaseError.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TField.h"
#include "session/TSessionDatabase.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"
#include "session/U_RotinasLibrary.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// Runs when the library is loaded into a running application (or when the
// application of a program linked with it starts).
void moduleLoaded()
{
    TModuleApplication::instance().load();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(moduleLoaded)

TModuleApplication &TModuleApplication::instance()
{
    // Function-local static, built on first use.
    static TModuleApplication app;
    return app;
}

TModuleApplication::TModuleApplication()
{
    // The default factory makes a TF_PesagemDesossa, and the default clock reads local time; both
    // can be replaced.
    entryListFactory = [] { return new TF_PesagemDesossa; };
    localClock = [] { return QDateTime::currentDateTime(); };
}

void TModuleApplication::load()
{
    // m_loaded is set before the data module is built, so a failing construction is not retried
    // until LibExit; its text stays in m_loadError for DBSync to report.
    if (m_loaded)
        return;
    m_loaded = true;
    m_loadError.clear();
    // Dates inside the module read and print as dd/mm/yyyy, whatever the host uses.
    TFormatSettings::module().ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    try {
        DataModule_Library = new TDataModule_Library;
    } catch (...) {
        m_loadError = exceptionText(std::current_exception());
    }
}

void TModuleApplication::createDialogs()
{
    // The module-wide lookup dialogs, then the error window F_Erro, which
    // becomes the handler of every error that escapes a module window.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal;
    // Each check keeps a dialog made by an earlier DBSync, so repeated syncs create no duplicates.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    if (!F_PesquisaGlobal5Report)
        F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    InstalaF_Erro();
}

namespace {
template <typename T>
void libera(T *&global)
{
    // The global is cleared before the delete, so anything the destructor reaches sees null, not a
    // dying object.
    T *object = global;
    global = nullptr;
    delete object;
}
} // namespace

void TModuleApplication::releaseDialogs()
{
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_PesquisaGlobal5Report);
    // Drops the handler that InstalaF_Erro made of F_Erro before F_Erro itself is freed.
    setApplicationExceptionHandler({});
    LiberaF_Erro();
}

void TModuleApplication::DBSync(const QString &handle)
{
    load();
    if (!m_loadError.isEmpty())
        throw EDatabaseError(m_loadError);
    // qobject_cast returns null for a console QCoreApplication or for none, and the dialogs need
    // widgets.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw EDatabaseError(QCoreApplication::translate("TModuleApplication",
                                                         "O módulo precisa de uma aplicação gráfica no hospedeiro."));
    createDialogs();

    TSessionDatabase *db = DataModule_Library->Database1;
    // The order matters: close any earlier binding, read the session parameters through the host
    // connection, clear the handle while Params takes one entry per non-empty line, then bind the
    // host connection again.
    db->Close();
    db->setHandle(handle);
    const QString parametros = ImportaParametrosSessao();
    db->setHandle(QString());
    db->Params = parametros.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    db->setHandle(handle);

    bool ok = false;
    // A missing or non-numeric LANGUAGE parameter falls back to language 1.
    int language = db->ParamValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        language = 1;
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
}

bool TModuleApplication::relogiosCompativeis(double servidor, double local)
{
    // Passes when the clocks are equal or within 0.125 day (3 hours) either way: server 45000.0
    // with local 45000.125 passes, 45000.2 fails.
    return !(servidor - 0.125 > local || servidor + 0.125 < local);
}

double TModuleApplication::toDays(const QDateTime &dateTime)
{
    // Day 0 is 30/12/1899, so 31/12/1899 18:00 gives 1 + 64800000/86400000 = 1.75; only the date
    // and wall-clock time count, not the time zone.
    static const QDate origin(1899, 12, 30);
    return double(origin.daysTo(dateTime.date())) + dateTime.time().msecsSinceStartOfDay() / 86400000.0;
}

QString TModuleApplication::clockWarningText()
{
    return QCoreApplication::translate("TModuleApplication",
                                       "Data/hora do servidor é muito diferente do computador local.");
}

QList<QDialog *> TModuleApplication::openEntryLists() const
{
    QList<QDialog *> result;
    for (const QPointer<QDialog> &d : m_entryLists)
        if (d)
            result << d;
    return result;
}

void TModuleApplication::Ex_F_PesagemDesossa(bool modal)
{
    // m_loaded alone is not enough, because a load whose data module construction threw still sets
    // it.
    if (!m_loaded || !DataModule_Library)
        throw EDatabaseError(QCoreApplication::translate("TModuleApplication",
                                                         "O módulo não foi sincronizado com o hospedeiro (DBSync)."));
    QDialog *form = entryListFactory();
    m_entryList = form;
    // A modeless form outlives this call, so it is tracked in m_entryLists (dead entries pruned
    // first) for LibExit to delete.
    if (!modal) {
        m_entryLists.removeAll(nullptr);
        m_entryLists << form;
        form->show();
        return;
    }

    // In the modal case, owner deletes the form on every way out, including the clock refusal and
    // any exception.
    std::unique_ptr<QDialog> owner(form);
    const QDateTime servidor = GetDataServidor();
    const QDateTime local = localClock();
    if (!relogiosCompativeis(toDays(servidor), toDays(local))) {
        modalSeam().messageBox(QApplication::activeWindow(), QMessageBox::Warning,
                               QStringLiteral(".:: Advertência ::."), clockWarningText(), QMessageBox::Ok);
        return;
    }
    modalSeam().execDialog(form);
}

void TModuleApplication::LibExit()
{
    // Label jobs still queued or printing stop before their next label;
    // their messages are still shown while they end.
    TGeraEtiquetaTesteira::pararTodos();
    // Dialogs already freed leave a null QPointer, and deleting null does nothing.
    for (const QPointer<QDialog> &d : std::as_const(m_entryLists))
        delete d.data();
    m_entryLists.clear();
    // Dialogs go before the data module, and m_loaded is cleared last so the next load() rebuilds
    // everything.
    releaseDialogs();
    delete DataModule_Library;
    DataModule_Library = nullptr;
    m_loaded = false;
}
