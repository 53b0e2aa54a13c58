/*
 * Implements the reliability helpers. Banco runs preparo.sql on a fresh test database and records
 * the next weighing id the sequence will give, so it must be built before any worker writes. Its
 * queries run on the admin connection: invariant faults, ids written since that point, and an
 * order's totals, computed both by the module's own statement and by summing rows. Execucao starts
 * one worker process. Its accessors read only what aguardar stored, so aguardar must return true
 * before they mean anything.
 */
#include "Confiabilidade.h"

#include "module/TModuleApplication.h"
#include "session/SqlLiteral.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"
#include "station/PesagemDesossaDetalheStatements.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace confiabilidade {

namespace {

// A statement file without its comment lines (their words would be read
// as parameters).
QString lerArquivo(const QString &arquivo)
{
    QFile f(QStringLiteral(ORVEX_SOURCE_DIR "/tests/reliability/") + arquivo);
    // On a failed open this records a non-fatal failure and returns an empty string to the caller.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << arquivo.toStdString();
        return {};
    }
    QStringList linhas;
    // Only whole lines whose trimmed text starts with "--" are dropped; a comment that follows
    // code on the same line is kept.
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.trimmed().startsWith(QLatin1String("--")))
            linhas << l;
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

QString caminhoTrabalhador()
{
    return QStringLiteral(ORVEX_BINARY_DIR "/tests/reliability-worker");
}

Banco::Banco()
{
    executarArquivo(QStringLiteral("preparo.sql"));
    // is_called tells whether nextval has already been used. Example: a fresh sequence with
    // last_value 1 and is_called false gives 1; after nextval has returned 1, is_called is true
    // and this gives 2.
    idInicial = db.value(QStringLiteral("select case when is_called then last_value + 1 else last_value end"
                                        "  from orvex_pec.sq_pesagem_desossa")).toLongLong();
}

void Banco::executarArquivo(const QString &arquivo)
{
    QSqlQuery q(db.admin());
    EXPECT_TRUE(q.exec(lerArquivo(arquivo))) << arquivo.toStdString() << ": " << q.lastError().text().toStdString();
}

QStringList Banco::faltas()
{
    QString sql = lerArquivo(QStringLiteral("invariante.sql"));
    // The file runs as one exec, so the start id is put into the text as a literal rather than
    // bound. Each result row is read as kind (column 0) and id (column 1).
    sql.replace(QStringLiteral(":ID_INICIAL"), SqlLiteral(idInicial));
    QSqlQuery q(db.admin());
    if (!q.exec(sql)) {
        ADD_FAILURE() << q.lastError().text().toStdString();
        // A single non-empty entry makes callers that check isEmpty() treat a query that could not
        // run as a fault.
        return {QStringLiteral("invariant not run")};
    }
    QStringList faltas;
    while (q.next())
        faltas << q.value(0).toString() + QStringLiteral(": ") + q.value(1).toString();
    return faltas;
}

QList<qint64> Banco::ids(int ordem)
{
    QSqlQuery q(db.admin());
    // The `>= idInicial` filter leaves out rows present before this Banco was made; ids come back
    // in ascending order.
    q.prepare(QStringLiteral("select id_pesagem_desossa from orvex_pec.pesagem_desossa"
                             " where id_ordem_producao = ? and id_pesagem_desossa >= ? order by 1"));
    q.addBindValue(ordem);
    q.addBindValue(idInicial);
    QList<qint64> ids;
    // On error the failure is recorded and an empty list is returned.
    if (!q.exec())
        ADD_FAILURE() << q.lastError().text().toStdString();
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

Banco::Total Banco::totalDasLinhas(int ordem)
{
    QSqlQuery q(db.admin());
    // d is the given order, and o is every order with the same table and product, so rows of all
    // such orders are counted. Both values are text so they compare with totalDaEstacao as
    // strings. Example: weights 1.5 and 2 give "2" and "3.500", and no rows give "0" and "0.000".
    q.prepare(QStringLiteral("select count(*)::text, to_char(coalesce(sum(p.peso), 0), 'FM9999999990.000')"
                             "  from orvex_pec.pesagem_desossa p"
                             "  join orvex_pcp.ordem_producao o on o.id_ordem_producao = p.id_ordem_producao"
                             "  join orvex_pcp.ordem_producao d on d.id_tabela_pcp = o.id_tabela_pcp"
                             "                                 and d.sequencial_produto = o.sequencial_produto"
                             " where d.id_ordem_producao = ?"));
    q.addBindValue(ordem);
    if (!q.exec() || !q.next()) {
        ADD_FAILURE() << q.lastError().text().toStdString();
        // Returns a Total with both fields empty.
        return {};
    }
    return {q.value(0).toString(), q.value(1).toString()};
}

Banco::Total Banco::totalDaEstacao(int ordem)
{
    // The module's own statement on a session of the module's.
    TModuleApplication::instance().load();
    const QString conexao = QStringLiteral("reliability_totals");
    // The OPERADOR1 connection is opened and set up once per process and reused by later calls.
    if (!QSqlDatabase::contains(conexao)) {
        QSqlDatabase h = db.connectAs(conexao, QStringLiteral("OPERADOR1"),
                                      orvex::test::StandIn::password(QStringLiteral("OPERADOR1")));
        EXPECT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
        QSqlQuery(h).exec(QStringLiteral("select orvex.set_nls_parameters()"));
    }
    QSqlQuery dados(db.admin());
    // The order's table, product code, date and origin are read on the admin connection to fill
    // the station statement's parameters.
    dados.prepare(QStringLiteral("select o.id_tabela_pcp, p.codigo_produto, t.data_programacao, t.origem"
                                 "  from orvex_pcp.ordem_producao o"
                                 "  join orvex_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
                                 "  join orvex_ven.produto p on p.sequencial_produto = o.sequencial_produto"
                                 " where o.id_ordem_producao = ?"));
    dados.addBindValue(ordem);
    if (!dados.exec() || !dados.next()) {
        ADD_FAILURE() << dados.lastError().text().toStdString();
        return {};
    }
    // The module's Database1 is pointed at the named connection and closed after the query, even
    // when the query throws.
    DataModule_Library->Database1->setHandle(conexao);
    Total total;
    try {
        TQuery q;
        q.SQL = PesagemDesossaDetalheSQL::total();
        q.ParamByName(QStringLiteral("ID_TABELA_PCP")).setAsFloat(dados.value(0).toDouble());
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(dados.value(1).toDouble());
        // The same product code fills both CODIGO_PRODUTO and CODIGO_PRODUTO_PRINCIPAL.
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL")).setAsFloat(dados.value(1).toDouble());
        q.ParamByName(QStringLiteral("DATA_PRODUCAO")).setAsDate(dados.value(2).toDate());
        q.ParamByName(QStringLiteral("TIPO_LINHA")).setAsString(dados.value(3).toString());
        q.Open();
        total.pecas = QString::number(q.FieldByName(QStringLiteral("QTDE_REGISTRADA_PRODUTO")).AsInteger());
        // Three decimals match the row total's format, so operator== can compare strings.
        total.peso = QString::number(q.FieldByName(QStringLiteral("PESO_REGISTRADO_PRODUTO")).AsFloat(), 'f', 3);
        q.Close();
    } catch (const std::exception &e) {
        // An exception becomes a non-fatal failure, and the Total keeps whatever fields were set
        // before it.
        ADD_FAILURE() << e.what();
    }
    DataModule_Library->Database1->Close();
    return total;
}

Execucao::Execucao(const QString &banco, const QStringList &argumentos)
{
    m_processo.setProgram(caminhoTrabalhador());
    // --database and the database name always come before the caller's arguments.
    m_processo.setArguments(QStringList{QStringLiteral("--database"), banco} + argumentos);
    m_processo.start();
}

Execucao::~Execucao()
{
    // A worker still running when the object goes is killed, with up to 5 s for it to end.
    if (m_processo.state() != QProcess::NotRunning) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

bool Execucao::aguardar(int ms)
{
    // Returns false and stores nothing while the worker is still running after ms. A worker that
    // has already ended goes straight to collecting.
    if (m_processo.state() != QProcess::NotRunning && !m_processo.waitForFinished(ms))
        return false;
    m_fim = m_processo.exitStatus();
    m_codigo = m_processo.exitCode();
    const QString saida = QString::fromLocal8Bit(m_processo.readAllStandardOutput());
    // Output is kept as non-empty lines; ids, instrucoes and pronto all parse these lines.
    m_saida += saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_erros += QString::fromLocal8Bit(m_processo.readAllStandardError());
    return true;
}

QList<qint64> Execucao::ids() const
{
    // Only lines made entirely of digits count as ids, so lines like "statements 7" or "done" are
    // skipped.
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    QList<qint64> ids;
    for (const QString &l : m_saida)
        if (numero.match(l).hasMatch())
            ids << l.toLongLong();
    return ids;
}

QList<int> Execucao::instrucoes() const
{
    QList<int> n;
    for (const QString &l : m_saida)
        if (l.startsWith(QLatin1String("statements ")))
            n << l.section(QLatin1Char(' '), 1).toInt();
    return n;
}

QString Execucao::relato() const
{
    // Example: code 1 with no crash and stderr "boom" gives "exit 1\nboom".
    return QStringLiteral("exit %1%2\n%3").arg(m_codigo).arg(morto() ? QStringLiteral(" (killed)") : QString(), m_erros);
}

} // namespace confiabilidade
