/*
 * Turns a worker's command line and environment into the fields of OpcoesTrabalhador. parse
 * registers every option on a QCommandLineParser and then fills the fields in an order that
 * matters: strings and the kind first, then the labels, which depend on the kind through lePallet,
 * then the integers, each checked against a minimum, and last the order default, which also
 * depends on the kind. It returns false with *error set to the parser's error, to the help text or
 * to a message for the first bad option. Fields assigned before that failure keep their new
 * values.
 */
#include "OpcoesTrabalhador.h"

#include "support/TestDatabase.h"

#include <QCommandLineParser>

// error must not be null, because every failing path writes through it.
bool OpcoesTrabalhador::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Plays the host at a weighing station and weighs loads from scale-sim."));
    p.addHelpOption();
    // Returns the option it registered, so later isSet and value calls use the same object. Only
    // options given a value name take a value; count, keep-going and trace are plain flags.
    auto opcao = [&p](const char *nome, const char *texto, const char *valor = nullptr) {
        QCommandLineOption o(QString::fromLatin1(nome), QString::fromLatin1(texto));
        if (valor)
            o.setValueName(QString::fromLatin1(valor));
        p.addOption(o);
        return o;
    };
    const auto oDatabase = opcao("database", "Database to log in to.", "name");
    const auto oSocket = opcao("socket", "Server socket folder or host.", "dir");
    const auto oPort = opcao("port", "Server port.", "n");
    const auto oUser = opcao("user", "Database user (default OPERADOR1).", "name");
    const auto oStation = opcao("station", "Workstation name (default ESTACAO-DEMO).", "name");
    const auto oLine = opcao("line", "Production line (default 1).", "n");
    const auto oOrder = opcao("order", "Production order (default 1001; 1002 for quartered).", "n");
    const auto oPieces = opcao("pieces", "Loads weighed (default 1).", "n");
    const auto oKind = opcao("kind", "plain, quartered, rack, pallet, tendal, grouped, reversal or box-reversal.", "kind");
    const auto oCode = opcao("code", "Label read for a pallet load (once per load).", "code");
    const auto oProduct = opcao("product", "Product typed in the product box.", "code");
    const auto oKillAt = opcao("kill-at", "SIGKILL after this statement of a confirmation.", "n");
    const auto oKillIn = opcao("kill-in", "Confirmation of --kill-at (default 1).", "k");
    const auto oSeed = opcao("seed", "Random seed of the loads (default 1).", "s");
    const auto oPrinter = opcao("printer", "Label printer port (default /dev/null).", "port");
    const auto oCount = opcao("count", "Print the statements of each confirmation.");
    const auto oKeep = opcao("keep-going", "Go on after a failed confirmation.");
    const auto oTrace = opcao("trace", "Every statement on stderr.");
    // parse, unlike process, does not exit, so an unknown option or a missing value comes back as
    // text for the caller.
    if (!p.parse(arguments)) {
        *error = p.errorText();
        return false;
    }
    // Help also returns false, with the help text in *error, so the caller prints it and stops.
    if (p.isSet(QStringLiteral("help"))) {
        *error = p.helpText();
        return false;
    }
    auto inteiro = [&](const QCommandLineOption &o, int &alvo, int minimo) {
        if (!p.isSet(o))
            return true;
        bool ok = false;
        const int v = p.value(o).toInt(&ok);
        if (!ok || v < minimo) {
            *error = QStringLiteral("--%1: not a number of at least %2").arg(o.names().first()).arg(minimo);
            return false;
        }
        alvo = v;
        return true;
    };
    // The environment variables are used only when the options are absent.
    database = p.isSet(oDatabase) ? p.value(oDatabase) : qEnvironmentVariable("ORVEX_DEMO_DB");
    socket = p.isSet(oSocket) ? p.value(oSocket) : qEnvironmentVariable("ORVEX_PG_SOCKET");
    if (p.isSet(oUser))
        user = p.value(oUser);
    // The password comes from ORVEX_PASSWORD even after --user. user is set first so that the
    // fallback receives the chosen user.
    password = qEnvironmentVariable("ORVEX_PASSWORD");
    if (password.isEmpty())
        password = orvex::test::StandIn::password(user);
    if (p.isSet(oStation))
        station = p.value(oStation);
    if (p.isSet(oProduct))
        product = p.value(oProduct);
    if (p.isSet(oPrinter))
        printer = p.value(oPrinter);
    // An absent --kind gives an empty string, which is taken as plain and leaves kind at Simples.
    // Any unknown value is refused.
    const QString tipo = p.value(oKind);
    if (tipo == QLatin1String("quartered"))
        kind = Tipo::Quarteio;
    else if (tipo == QLatin1String("rack"))
        kind = Tipo::Gancheira;
    else if (tipo == QLatin1String("pallet"))
        kind = Tipo::Pallet;
    else if (tipo == QLatin1String("tendal"))
        kind = Tipo::Tendal;
    else if (tipo == QLatin1String("grouped"))
        kind = Tipo::Agrupado;
    else if (tipo == QLatin1String("reversal"))
        kind = Tipo::Estorno;
    else if (tipo == QLatin1String("box-reversal"))
        kind = Tipo::EstornoCaixa;
    else if (!tipo.isEmpty() && tipo != QLatin1String("plain")) {
        *error = QStringLiteral("--kind: plain, quartered, rack, pallet, tendal, grouped, reversal or box-reversal");
        return false;
    }
    // Every --code, in the order given. This must follow the kind, because lePallet reads it.
    codes = p.values(oCode);
    if (lePallet() && codes.isEmpty()) {
        *error = QStringLiteral("--code is required for pallet loads");
        return false;
    }
    // For pallet kinds, two --code options and no --pieces give two loads. An explicit --pieces is
    // applied by inteiro below.
    if (lePallet() && !p.isSet(oPieces))
        pieces = int(codes.size());
    // A local int, because inteiro writes an int; its minimum of 0 keeps the cast to quint32 from
    // wrapping.
    int semente = 1;
    // The || chain stops at the first bad option, so only that one is reported.
    if (!inteiro(oPort, port, 1) || !inteiro(oLine, line, 1) || !inteiro(oOrder, order, 1)
        || !inteiro(oPieces, pieces, 0) || !inteiro(oKillAt, killAt, 1) || !inteiro(oKillIn, killIn, 1)
        || !inteiro(oSeed, semente, 0))
        return false;
    seed = quint32(semente);
    // inteiro refuses values below 1, so 0 here can only mean no --order was given: quartered
    // takes 1002, every other kind 1001.
    if (order == 0)
        order = kind == Tipo::Quarteio ? 1002 : 1001;
    count = p.isSet(oCount);
    keepGoing = p.isSet(oKeep);
    trace = p.isSet(oTrace);
    // Checked last, so other option errors are reported before a missing database, and an empty
    // ORVEX_DEMO_DB counts as missing.
    if (database.isEmpty()) {
        *error = QStringLiteral("--database is required");
        return false;
    }
    return true;
}
