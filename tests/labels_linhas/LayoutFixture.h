/*
 * Test base for layout tests. It creates the label data table with four rows: row 1 has positive
 * values, row 2 a negative weight, and rows 3 and 4 NULL dates and booleans. Layouts are written
 * with layout(), which inserts one header, one row per distinct record number and one row per
 * field. Ids come from a per-fixture counter, so each call within a test gets a new layout.
 */
#pragma once

#include "support/TestDatabase.h"
#include "session/TDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

// A database of the test's own, bound to Data_Base, with a data table for
// label statements and layouts written into the layout tables.
class LayoutFixture : public ::testing::Test {
protected:
    // One field as the tests describe it. Its record is created from registro the first time that
    // number appears, taking fixo from that field only. A null formato or an invalid tamanho is
    // stored as NULL.
    struct Campo {
        int registro;       // record order
        // 1 makes the record fixed, so each value is padded to tamanho; 0 leaves it free.
        int fixo;
        const char *tipo;
        const char *conteudo;
        const char *formato = nullptr;
        QVariant tamanho = QVariant();
    };

    // A failed ASSERT returns from SetUp before the table is created.
    void SetUp() override
    {
        m_db = std::make_unique<orvex::test::TestDatabase>();
        QSqlDatabase c = m_db->connectAs(kDataBase, orvex::test::StandIn::adminUser(),
                                         orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
        ASSERT_TRUE(c.isOpen()) << "stand-in not reachable";
        m_db->exec(QStringLiteral(
            "CREATE TABLE orvex_pcp.teste_etiqueta (id numeric, lote varchar(20), peso numeric,"
            " quantidade integer, data_producao timestamp(0), ativo boolean)"));
        m_db->exec(QStringLiteral(
            "INSERT INTO orvex_pcp.teste_etiqueta VALUES"
            " (1, 'L123', 1234.5, 7, TIMESTAMP '2026-03-04 05:06:00', true),"
            " (2, 'L2', -1234.5, 8, TIMESTAMP '2026-12-31 23:59:00', false),"
            " (3, 'L3', 1234567.891, 9, NULL, NULL),"
            " (4, 'L4', 0.5, 10, NULL, NULL)"));
    }
    void TearDown() override { m_db.reset(); }

    orvex::test::TestDatabase &db() { return *m_db; }

    // A layout with its records and fields; returns its id.
    int layout(const QVariant &sql, const QList<Campo> &campos)
    {
        // Starts at 9001 and rises by one per call.
        const int id = ++m_ultimo;
        QSqlQuery q(m_db->admin());
        q.prepare(QStringLiteral("INSERT INTO orvex_ven.layout_exp (id_layout_exp, descricao, sql, ativo)"
                                 " VALUES (?, ?, ?, 1)"));
        q.addBindValue(id);
        q.addBindValue(QStringLiteral("TESTE %1").arg(id));
        q.addBindValue(sql);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // Record numbers already inserted, so each record row is written once.
        QList<int> registros;
        int ordem = 0;
        for (const Campo &c : campos) {
            // For example, layout 9001 record 2 gives 900102; record numbers stay below 100 to
            // keep ids apart.
            const int idRegistro = id * 100 + c.registro;
            if (!registros.contains(c.registro)) {
                registros << c.registro;
                q.prepare(QStringLiteral("INSERT INTO orvex_ven.layout_exp_registro"
                                         " (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (?, ?, ?, ?)"));
                q.addBindValue(idRegistro);
                q.addBindValue(id);
                // The record's ordem is its registro number, so output order follows registro, not
                // list order.
                q.addBindValue(c.registro);
                q.addBindValue(c.fixo);
                EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
            // Field order counts across the whole layout from 1, giving field id id*100+ordem and
            // the name "CAMPO ordem".
            ++ordem;
            q.prepare(QStringLiteral("INSERT INTO orvex_ven.layout_exp_campo (id_layout_exp_campo,"
                                     " id_layout_exp_registro, ordem, nome, tipo, formato, tamanho, conteudo)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(id * 100 + ordem);
            q.addBindValue(idRegistro);
            q.addBindValue(ordem);
            q.addBindValue(QStringLiteral("CAMPO %1").arg(ordem));
            q.addBindValue(QString::fromUtf8(c.tipo));
            // Typed null values, so the columns get NULL rather than an empty text or zero.
            q.addBindValue(c.formato ? QVariant(QString::fromUtf8(c.formato)) : QVariant(QMetaType::fromType<QString>()));
            q.addBindValue(c.tamanho.isValid() ? c.tamanho : QVariant(QMetaType::fromType<int>()));
            q.addBindValue(QString::fromUtf8(c.conteudo));
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        return id;
    }

private:
    std::unique_ptr<orvex::test::TestDatabase> m_db;
    int m_ultimo = 9000;
};
