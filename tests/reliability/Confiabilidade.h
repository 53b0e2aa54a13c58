#pragma once

// What the reliability tests are made of, for any test that needs whole
// stations weighing for real: a database prepared for workers (preparo.sql),
// the check that every weighing in it is whole (invariante.sql), the
// order's totals as the station reads them, and worker processes
// (tests/<folder>-worker, options in worker/OpcoesTrabalhador.h).

#include "support/TestDatabase.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

namespace confiabilidade {

// The kinds of load a worker weighs, with the order each kind goes to.
struct Tipo {
    const char *nome;     // --kind
    int ordem;            // --order
    int linhasPorCarga;   // rows one load writes
};
inline void PrintTo(const Tipo &t, std::ostream *os) { *os << t.nome; }
inline constexpr Tipo kSimples{"plain", 1001, 1};
inline constexpr Tipo kQuarteio{"quartered", 1002, 1};
inline constexpr Tipo kGancheira{"rack", 1001, 3};

// A database of the test's own, prepared for workers.
class Banco {
public:
    Banco();

    orvex::test::TestDatabase db;
    // The first weighing id the workers can write.
    qint64 idInicial = 0;

    // Faults of the invariant, "kind: id" each; empty when every weighing is whole.
    QStringList faltas();
    // Ids of the order's weighings written since the database was made.
    QList<qint64> ids(int ordem);
    // The order's weighed pieces and mass, as the station's totals read them
    // (the product's line of `Q_Total`), and as its rows add up.
    struct Total {
        QString pecas;
        QString peso;
        bool operator==(const Total &) const = default;
    };
    Total totalDaEstacao(int ordem);
    Total totalDasLinhas(int ordem);

    // Runs a statement file of tests/reliability; fails the test on error.
    void executarArquivo(const QString &arquivo);
};

// One worker process; killed if still running when the object goes.
class Execucao {
public:
    Execucao(const QString &banco, const QStringList &argumentos);
    ~Execucao();
    Execucao(const Execucao &) = delete;
    Execucao &operator=(const Execucao &) = delete;

    // Waits for the end; false when it was still running after `ms`.
    bool aguardar(int ms);
    // Ended by a signal (the SIGKILL it raised on itself, or a crash).
    bool morto() const { return m_fim == QProcess::CrashExit; }
    int codigo() const { return m_codigo; }
    bool pronto() const { return m_saida.contains(QStringLiteral("done")); }
    // The weighing ids it printed as committed.
    QList<qint64> ids() const;
    // The statements of each confirmation (with --count).
    QList<int> instrucoes() const;
    QString relato() const;

private:
    QProcess m_processo;
    QStringList m_saida;
    QString m_erros;
    QProcess::ExitStatus m_fim = QProcess::NormalExit;
    int m_codigo = -1;
};

QString caminhoTrabalhador();

} // namespace confiabilidade
