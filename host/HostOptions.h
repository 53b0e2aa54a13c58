#pragma once

#include <QString>
#include <QStringList>

// What the host was asked to do, from its command line and environment.
struct HostOptions {
    QString user;       // --user, $ORVEX_USER
    QString password;   // $ORVEX_PASSWORD (or --password, visible to other users)
    QString socket;     // --socket, $ORVEX_PG_SOCKET: server folder of the Unix socket, or a host name
    int port = -1;      // --port
    QString database;   // --database, $ORVEX_DEMO_DB, orvex_demo
    int language = 1;   // --language: 1 Portuguese, 2 Spanish, 3 English
    int company = 1;    // --company
    bool modal = true;  // --non-modal
    QString modulePath; // --module, ../lib/libPesagemDesossa.so beside the program
    QString screenshot; // --screenshot FILE: picture of the module's active window
    int quitAfterMs = -1; // --quit-after MS: close the module's windows after MS
    QString drive;      // --drive STEPS: controls to work by name (HostScript)
    bool noLoginWindow = false; // --no-login-window: fail instead of asking
    bool helpRequested = false; // --help, -h, -?: print `helpText` and end
    QString helpText;

    // Parses the arguments; on a usage error returns false with `error` set.
    bool parse(const QStringList &arguments, QString *error);
    // True when the arguments ask for the usage (no window system is
    // needed to answer).
    static bool asksForHelp(int argc, char **argv);
};
