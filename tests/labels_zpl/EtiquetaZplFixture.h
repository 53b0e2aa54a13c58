/*
 * Fixture for the ZPL layout tests. SetUp fails the test unless the temporary folder is valid and
 * the admin connection opens, then creates orvex_pcp.teste_zpl with two rows in the test's own
 * database. layoutZpl inserts active layouts with ids counting up from 901, resolucaoDaEstacao
 * writes the printer resolution for kEstacao, the name ClientName is set to, and impressora starts
 * a printer-sim in its own subfolder whose received jobs Impressora reads back.
 */
#pragma once

// A database of the test's own bound to Data_Base, with a data table for
// layout queries and ZPL layouts written into ORVEX_VEN.LAYOUT_EXP, and a
// loopback label printer (printer-sim) whose jobs are read back as bytes.

#include "support/Simulador.h"
#include "support/TestDatabase.h"
#include "support/VariavelAmbiente.h"

#include "session/TDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

class EtiquetaZplFixture : public ::testing::Test {
protected:
    static constexpr const char *kEstacao = "ESTACAO-ZPL";

    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        m_db = std::make_unique<orvex::test::TestDatabase>();
        QSqlDatabase c = m_db->connectAs(kDataBase, orvex::test::StandIn::adminUser(),
                                         orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
        ASSERT_TRUE(c.isOpen()) << "stand-in not reachable";
        // Row 1 (lote L1, weight 12.345) feeds most layouts; row 2 lets multi-row queries print a
        // second label.
        m_db->exec(QStringLiteral(
            "CREATE TABLE orvex_pcp.teste_zpl (id numeric, lote varchar(20), peso numeric, a varchar(40),"
            " b varchar(40), d varchar(80), nulo varchar(10), data_producao timestamp(0))"));
        m_db->exec(QStringLiteral(
            "INSERT INTO orvex_pcp.teste_zpl VALUES"
            " (1, 'L1', 12.345, '<<B>>', 'x', '4100E700E3006F00', NULL, TIMESTAMP '2026-03-04 05:06:00'),"
            " (2, 'L2', 7, 'a2', 'b2', '', NULL, TIMESTAMP '2026-03-05 17:30:00')"));
    }
    void TearDown() override { m_db.reset(); }

    orvex::test::TestDatabase &db() { return *m_db; }
    QString caminho(const QString &nome) const { return m_pasta.filePath(nome); }

    // A ZPL layout (NOVO_LAYOUT = 1 unless told); null programs stay null.
    int layoutZpl(const QVariant &sql, const QVariant &p203, const QVariant &p300 = QVariant(),
                  const QVariant &p600 = QVariant(), int novo = 1)
    {
        const int id = ++m_ultimo;
        QSqlQuery q(m_db->admin());
        q.prepare(QStringLiteral(
            "INSERT INTO orvex_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta,"
            " layout_etiqueta_300dpi, layout_etiqueta_600dpi, data_utilizacao)"
            " VALUES (?, ?, ?, 1, ?, ?, ?, ?, localtimestamp(0) - interval '3 days')"));
        // A null QVariant typed as QString, so null arguments bind as a text NULL; other values,
        // blank strings included, are bound as given.
        const QVariant nulo(QMetaType::fromType<QString>());
        q.addBindValue(id);
        q.addBindValue(QStringLiteral("ZPL %1").arg(id));
        q.addBindValue(sql.isNull() ? nulo : sql);
        q.addBindValue(novo);
        q.addBindValue(p203.isNull() ? nulo : p203);
        q.addBindValue(p300.isNull() ? nulo : p300);
        q.addBindValue(p600.isNull() ? nulo : p600);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return id;
    }

    // The workstation's header with its printer resolution.
    void resolucaoDaEstacao(const char *codigo)
    {
        // The code is stored as text exactly as passed, such as "2" or "3".
        m_db->exec(QStringLiteral("INSERT INTO orvex_pcp.parametro_balanca (codigo_empresa, estacao,"
                                  " resolucao_impressora_zebra) VALUES (pkg_orvex.get_empresa(), '%1', '%2')")
                       .arg(QLatin1String(kEstacao), QLatin1String(codigo)));
    }

    // The label printer on loopback; its jobs are files job-<n>.bin.
    struct Impressora {
        explicit Impressora(const QString &pasta)
            : trabalhos(pasta), sim(caminhoSimulador("printer-sim"), {QStringLiteral("--dir"), pasta})
        {
        }
        QString porta() const { return sim.endereco(); }
        // Job n (1-based) as received; empty when it did not come.
        QByteArray trabalho(int n)
        {
            const QString arquivo = QDir(trabalhos).filePath(QStringLiteral("job-%1.bin").arg(n));
            // Waits up to 5000 ms for the simulator's "job n saved" line only when the file is not
            // there yet; if it still is not, the read below returns an empty array.
            if (!QFile::exists(arquivo))
                sim.aguardarSaida(QStringLiteral("job %1 saved").arg(n), 5000);
            QFile f(arquivo);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        int recebidos() const
        {
            // Counts the job files present now, without waiting, so a zero right after a refusal
            // means nothing arrived.
            return int(QDir(trabalhos).entryList({QStringLiteral("job-*.bin")}, QDir::Files).size());
        }
        QString trabalhos;
        Simulador sim;
    };

    // Each printer gets its own subfolder, so job numbers seen by trabalho restart at 1 for every
    // printer.
    std::unique_ptr<Impressora> impressora(const QString &nome = QStringLiteral("trabalhos"))
    {
        const QString pasta = caminho(nome);
        QDir().mkpath(pasta);
        auto i = std::make_unique<Impressora>(pasta);
        EXPECT_TRUE(i->sim.iniciado()) << i->sim.erros().toStdString();
        return i;
    }

private:
    QTemporaryDir m_pasta;
    std::unique_ptr<orvex::test::TestDatabase> m_db;
    // Sets ClientName to kEstacao, the name the header rows are stored under.
    VariavelAmbiente m_estacao{"ClientName", QString::fromLatin1(kEstacao)};
    // Pre-incremented by layoutZpl, so the first layout id is 901.
    int m_ultimo = 900;
};
