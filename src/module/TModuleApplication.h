#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

// The module's lifecycle behind the three exports: the module-wide objects
// created when the library is loaded, the hand-over of the host's session
// (DBSync), the opening of the entry list and the release (LibExit).
class TModuleApplication
{
public:
    static TModuleApplication &instance();

    // Creates the module-wide objects once (runs when the library is loaded
    // inside an application, and again after a LibExit if the host calls in).
    void load();
    bool isLoaded() const { return m_loaded; }

    void DBSync(const QString &handle);
    void Ex_F_PesagemDesossa(bool modal);
    void LibExit();

    // The most recently created entry list (null once freed).
    QDialog *F_PesagemDesossa() const { return m_entryList; }
    // Entry lists shown without waiting that are still alive.
    QList<QDialog *> openEntryLists() const;

    // Makes the entry list screen; a placeholder until the screen exists.
    std::function<QDialog *()> entryListFactory;
    // The workstation's clock (replaced in tests).
    std::function<QDateTime()> localClock;

    // True when the two clocks (days, as day-based date-times) are close
    // enough to open the entry list: at most 0.125 day apart.
    static bool relogiosCompativeis(double servidor, double local);
    // A date-time as days since 30/12/1899 with the time as the fraction.
    static double toDays(const QDateTime &dateTime);

    static QString clockWarningText();

private:
    TModuleApplication();
    void createDialogs();
    void releaseDialogs();

    bool m_loaded = false;
    QString m_loadError;
    QPointer<QDialog> m_entryList;
    QList<QPointer<QDialog>> m_entryLists;
};
