#pragma once

// A small plant of its own inside a test database (ids from 9000 up, company
// 1 and its store 10 of the stand-in), and helpers to call server routines.

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace orvex::test {

class PlantaTeste {
public:
    // Each constant repeats an id written literally in the constructor's SQL and in the tests'
    // SQL, so a change must be made in all places.
    static constexpr int kLinha = 9001;
    static constexpr int kOutraLinha = 9002;
    static constexpr int kTabela = 9001;
    static constexpr int kOrdem = 9001;
    // Products: 9001 hindquarter (the one weighed), 9002 PA, 9003 forequarter, 9004 without order.
    static constexpr int kTraseiro = 9001;
    static constexpr int kPa = 9002;
    static constexpr int kDianteiro = 9003;
    static constexpr int kSemOrdem = 9004;
    // Equals the ID_REGISTRO_ABATE inserted by the constructor, whose DATA_ABATE is one day before
    // today.
    static constexpr qint64 kRegistro = 1234567890123;

    PlantaTeste()
    {
        db.exec(QStringLiteral(
            "INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DIAS_VALIDADE,"
            "  EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA, PESO_BRUTO) VALUES"
            " (9001, 90001, 'TRASEIRO TESTE', 10, 0.200, 1.500, 60),"
            " (9002, 90002, 'PA TESTE', 12, 0, 0, 30),"
            " (9003, 90003, 'DIANTEIRO TESTE', 12, 0, 0, 50),"
            " (9004, 90004, 'RETALHO TESTE', 5, 0, 0, 10);"
            "INSERT INTO ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, TIPO_PROCESSO,"
            "  CODIGO_ALMOXARIFADO_PRODUCAO, ID_ENDERECO_ALMOXARIFADO, CODIGO_FABRICA) VALUES"
            " (9001, 1, 'DESOSSA TESTE', 'D', 10, 101, 7),"
            " (9002, 1, 'OUTRA LINHA TESTE', 'D', 10, 101, NULL);"
            "INSERT INTO ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP, ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DATA_PROGRAMACAO,"
            "  DESCRICAO) VALUES (9001, 9001, 1, trunc(sysdate()), 'PROGRAMA TESTE');"
            "INSERT INTO ORVEX_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_EMPRESA, DATA,"
            "  SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA) VALUES (9001, 9001, 1, trunc(sysdate()), 9001, 'KG');"
            "INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA, DATA_ABATE)"
            "  VALUES (1234567890123, 12, trunc(sysdate()) - 1);"));
    }

    // A stock lot of the test line; returns its id.
    qint64 lote(const QString &caixa, int produto, double peso, const QString &extra = {})
    {
        // The id is drawn from the lot sequence before the insert, so the caller gets it back
        // without reading the row again.
        const qint64 id = valor(QStringLiteral("SELECT nextval('orvex_pcp.sq_lote_entrada')")).toLongLong();
        QString colunas = QStringLiteral("ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, ID_LINHA_PRODUCAO,"
                                         " CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, DATA_PRODUCAO");
        // The weight is written with three decimals, so 12.5 becomes 12.500.
        QString valores = QStringLiteral("%1, '%2', %3, %4, 9001, 10, 101, trunc(sysdate())")
                              .arg(id).arg(caixa).arg(produto).arg(peso, 0, 'f', 3);
        // extra is one "columns=values" pair split at its first '='. For example, "ORIGEM,
        // QUARTEIO, DESOSSA='QA', 1, 1" adds the columns "ORIGEM, QUARTEIO, DESOSSA" and the
        // values "'QA', 1, 1". Both sides must list the same number of items.
        if (!extra.isEmpty()) {
            const int igual = extra.indexOf(QLatin1Char('='));
            colunas += QStringLiteral(", ") + extra.left(igual);
            valores += QStringLiteral(", ") + extra.mid(igual + 1);
        }
        db.exec(QStringLiteral("INSERT INTO ORVEX_PCP.LOTE_ENTRADA (%1) VALUES (%2)").arg(colunas, valores));
        return id;
    }

    // Runs a statement; returns the server's error text, empty on success.
    QString erro(const QString &sql)
    {
        // The failure is caught here and returned as text, which lets a test assert on a fragment
        // of the server's message instead of just success.
        QSqlQuery q(db.admin());
        return q.exec(sql) ? QString() : q.lastError().text();
    }

    QVariant valor(const QString &sql) { return db.value(sql); }
    void exec(const QString &sql) { db.exec(sql); }
    // sql is everything after FROM: a table with an optional WHERE, or an aliased subquery such as
    // "(SELECT DISTINCT ...) x".
    int contar(const QString &sql) { return db.value(QStringLiteral("SELECT count(*) FROM ") + sql).toInt(); }

    TestDatabase db;
};

} // namespace orvex::test
