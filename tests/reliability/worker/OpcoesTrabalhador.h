#pragma once

// What a worker is asked to do, from its command line and environment.
//
//   reliability-worker --database NAME [options]
//
//   --database NAME     database to log in to ($ORVEX_DEMO_DB)
//   --socket DIR        server socket folder or host ($ORVEX_PG_SOCKET)
//   --port N            server port
//   --user NAME         database user (default OPERADOR1); the password is
//                       $ORVEX_PASSWORD, else the cluster's demo password
//   --station NAME      workstation name (default ESTACAO-DEMO)
//   --line N            production line of the entry list (default 1)
//   --order N           production order weighed (default 1001; 1002 for
//                       quartered)
//   --pieces N          loads weighed, one confirmation each (default 1)
//   --kind K            plain: one piece per load; quartered: the same, on
//                       an order of a product quartered automatically
//                       (preparo.sql makes order 1002 one); rack: a
//                       three-piece hook rack per load; pallet: an ordinary
//                       pallet read in form "Leitor" (recorded in the read);
//                       tendal: a tendal pallet read in form "Leitor e
//                       Balança", then its weight on the scale; grouped: a
//                       label of boxes grouped by lot read, then 25 kg taken
//                       from them on the scale; reversal: a plain load, then
//                       the last weighing reversed (F10, Yes); box-reversal:
//                       a tendal pallet fed as tendal does, then the last
//                       weighing, a box of the pallet, reversed (F10, Yes)
//   --code CODE         the label read for the n-th pallet load (repeat it
//                       for each load; --pieces defaults to their number)
//   --product CODE      product typed in the product box (default: the
//                       order's own, as the station fills it in)
//   --kill-at N         at statement N of a confirmation, SIGKILL on itself
//   --kill-in K         the confirmation of --kill-at (default 1: the first)
//   --seed S            random loads from this seed (default 1)
//   --printer PORT      label printer port (default /dev/null)
//   --count             print "statements N" after each confirmation
//   --keep-going        after a failed confirmation, go on with the next load
//   --trace             every statement of a confirmation on stderr
//
// Standard output, one line each: the id of every committed weighing row
// (after its commit), "reversed ID" for a weighing reversed, "statements N"
// with --count (for pallets: the read and the confirmation together; for
// reversal: the reversal alone), "done" at the end.
// Exit: 0 done, 2 set-up failed, 3 a confirmation wrote nothing, 4 a
// confirmation wrote part of its rows, 5 the station stopped answering.

#include <QString>
#include <QStringList>

struct OpcoesTrabalhador {
    enum class Tipo { Simples, Quarteio, Gancheira, Pallet, Tendal, Agrupado, Estorno, EstornoCaixa };

    QString database;
    QString socket;
    int port = -1;
    QString user = QStringLiteral("OPERADOR1");
    QString password;
    QString station = QStringLiteral("ESTACAO-DEMO");
    int line = 1;
    int order = 0;
    int pieces = 1;
    Tipo kind = Tipo::Simples;
    QString product;
    QStringList codes;
    int killAt = 0;
    int killIn = 1;
    quint32 seed = 1;
    QString printer = QStringLiteral("/dev/null");
    bool count = false;
    bool keepGoing = false;
    bool trace = false;

    // Rows one load writes (pallets: as many as the pallet has boxes).
    int linhasPorCarga() const { return kind == Tipo::Gancheira ? 3 : 1; }
    // A label is read for each load.
    bool lePallet() const
    {
        return kind == Tipo::Pallet || kind == Tipo::Tendal || kind == Tipo::Agrupado || kind == Tipo::EstornoCaixa;
    }
    // A tendal pallet is read (and, for box-reversal, its last box reversed).
    bool tendal() const { return kind == Tipo::Tendal || kind == Tipo::EstornoCaixa; }
    // The last weighing is reversed after the load.
    bool estorna() const { return kind == Tipo::Estorno || kind == Tipo::EstornoCaixa; }

    bool parse(const QStringList &arguments, QString *error);
};
