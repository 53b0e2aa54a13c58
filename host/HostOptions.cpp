/*
 * Turns the host's command line and environment into the fields of HostOptions. parse declares the
 * options on a local QCommandLineParser and fills each field from its option when set, otherwise
 * from an environment variable or a default. It then converts the numeric options, stopping at the
 * first bad one with an error text. asksForHelp scans the raw argv with plain byte comparisons, so
 * it can answer before any Qt application object exists.
 */
#include "HostOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

bool HostOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in ERP host: logs in and runs the deboning weighing module."));
    parser.addHelpOption();
    // Options given a third argument take a value. language and company also get a fourth one, a
    // default of "1", so value() returns it when the option is absent.
    const QCommandLineOption userOpt({QStringLiteral("u"), QStringLiteral("user")}, QStringLiteral("Database user."), QStringLiteral("user"));
    const QCommandLineOption passwordOpt(QStringLiteral("password"),
        QStringLiteral("Password (prefer $ORVEX_PASSWORD: a command line is visible to other users)."), QStringLiteral("password"));
    const QCommandLineOption socketOpt(QStringLiteral("socket"), QStringLiteral("Server socket folder or host name."), QStringLiteral("dir"));
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Server port."), QStringLiteral("port"));
    const QCommandLineOption databaseOpt(QStringLiteral("database"), QStringLiteral("Database name (default orvex_demo)."), QStringLiteral("name"));
    const QCommandLineOption languageOpt(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption companyOpt(QStringLiteral("company"), QStringLiteral("Company code of the session."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption nonModalOpt(QStringLiteral("non-modal"), QStringLiteral("Open the entry list without waiting for it."));
    const QCommandLineOption moduleOpt(QStringLiteral("module"), QStringLiteral("Path of the module library."), QStringLiteral("file"));
    const QCommandLineOption shotOpt(QStringLiteral("screenshot"), QStringLiteral("Save a picture of the module's active window."), QStringLiteral("file"));
    const QCommandLineOption quitOpt(QStringLiteral("quit-after"), QStringLiteral("Close the module's windows after this many milliseconds."), QStringLiteral("ms"));
    const QCommandLineOption driveOpt(QStringLiteral("drive"),
        QStringLiteral("Work the module's controls by name: steps separated by ';' "
                       "(wait MS, click NAME, key KEYS, choose NAME TEXT, type NAME TEXT)."), QStringLiteral("steps"));
    const QCommandLineOption noLoginOpt(QStringLiteral("no-login-window"), QStringLiteral("Fail instead of asking for a missing user or password."));
    parser.addOptions({userOpt, passwordOpt, socketOpt, portOpt, databaseOpt, languageOpt, companyOpt, nonModalOpt,
                       moduleOpt, shotOpt, quitOpt, driveOpt, noLoginOpt});
    // parse, unlike process, never ends the program: an unknown option or a missing value comes
    // back as false with the parser's own message.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // On help only helpRequested and helpText are set; every other field keeps its default, and
    // the environment is not read.
    if (parser.isSet(QStringLiteral("help"))) {
        helpRequested = true;
        helpText = parser.helpText();
        return true;
    }

    // An option on the command line wins over its variable; an unset variable gives an empty
    // string. With neither --database nor the variable, database falls back to the built-in name.
    auto env = [](const char *name) { return qEnvironmentVariable(name); };
    user = parser.isSet(userOpt) ? parser.value(userOpt) : env("ORVEX_USER");
    password = parser.isSet(passwordOpt) ? parser.value(passwordOpt) : env("ORVEX_PASSWORD");
    socket = parser.isSet(socketOpt) ? parser.value(socketOpt) : env("ORVEX_PG_SOCKET");
    database = parser.isSet(databaseOpt) ? parser.value(databaseOpt) : env("ORVEX_DEMO_DB");
    if (database.isEmpty())
        database = QStringLiteral("orvex_demo");

    bool ok = true;
    // port keeps -1 unless --port is given; a value such as "80x" fails toInt and ends parsing.
    if (parser.isSet(portOpt)) {
        port = parser.value(portOpt).toInt(&ok);
        if (!ok) { *error = QStringLiteral("--port: not a number"); return false; }
    }
    // language and company always have a value, their default if nothing else, so these
    // conversions run on every call.
    language = parser.value(languageOpt).toInt(&ok);
    if (!ok) { *error = QStringLiteral("--language: not a number"); return false; }
    company = parser.value(companyOpt).toInt(&ok);
    if (!ok) { *error = QStringLiteral("--company: not a number"); return false; }
    if (parser.isSet(quitOpt)) {
        quitAfterMs = parser.value(quitOpt).toInt(&ok);
        // Negatives are refused so that -1 keeps meaning "no automatic close".
        if (!ok || quitAfterMs < 0) { *error = QStringLiteral("--quit-after: not a number of milliseconds"); return false; }
    }
    modal = !parser.isSet(nonModalOpt);
    // An unset option with no default gives an empty value, so screenshot and drive stay empty
    // when absent.
    screenshot = parser.value(shotOpt);
    drive = parser.value(driveOpt);
    noLoginWindow = parser.isSet(noLoginOpt);
    // The default is resolved against the executable's folder, not the working directory: a
    // program in /a/bin gets /a/bin/../lib/libPesagemDesossa.so, which filePath does not
    // normalise.
    modulePath = parser.isSet(moduleOpt)
        ? parser.value(moduleOpt)
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/libPesagemDesossa.so"));
    return true;
}

bool HostOptions::asksForHelp(int argc, char **argv)
{
    // Index 0 is the program name. Arguments after "--" are positional, so "prog -- --help" gives
    // false. Matches are exact, so "--help=1" or "-hx" do not count.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h" || argument == "-?" || argument == "--help-all")
            return true;
    }
    return false;
}
