/*
 * Produces the printer text of a label layout. The base SQL is read from the layout table, bound
 * and opened, so the field rows can take the types of its columns. The field rows, in record and
 * field order, feed the select list builder. The resulting statement is bound and opened again,
 * and its rows become coded lines. The queries and the builder are reset whether the run succeeds
 * or throws.
 */
#include "GeradorLayoutEtiqueta.h"

#include "LinhasEtiqueta.h"
#include "session/EDatabaseError.h"
#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include <QCoreApplication>

namespace orvex::labels {

GeradorLayoutEtiqueta::GeradorLayoutEtiqueta(TQuery &qSql, TQuery &qCampos, MontadorSqlLayout &tempSql)
    : m_sql(qSql), m_campos(qCampos), m_tempSql(tempSql)
{
}

QByteArray GeradorLayoutEtiqueta::gerar(const QVariant &idLayout, const Parametros &vincular)
{
    // Closing and emptying touch no server, so they run on every path.
    auto limpar = [this] {
        m_tempSql.limpar();
        m_sql.Close();
        m_campos.Close();
    };
    try {
        // The base statement is stored in the layout's SQL column, looked up by the layout id.
        const QString base = BuscaValor(QStringLiteral("ORVEX_VEN.LAYOUT_EXP"), QStringLiteral("SQL"),
                                        QStringLiteral("ID_LAYOUT_EXP"), idLayout.toString())
                                 .toString();
        // A blank statement is refused before any query is opened.
        if (base.trimmed().isEmpty())
            throw EDatabaseError(QCoreApplication::translate("GeradorLayoutEtiqueta", "Layout %1: SQL não informado.")
                                     .arg(idLayout.toString()));
        m_sql.Close();
        m_sql.SQL.setText(base);
        if (vincular)
            vincular(m_sql);
        // The base must be open before the fields are read: each variable field takes its column's
        // type from this dataset.
        m_sql.Open();

        m_tempSql.limpar();
        // The layout id is the name that the builder's error messages show.
        m_tempSql.setLayout(idLayout.toString());
        m_campos.Close();
        m_campos.SQL.setText(CampoLayoutSql());
        m_campos.ParamByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayout.toDouble());
        m_campos.Open();
        for (m_campos.First(); !m_campos.Eof(); m_campos.Next())
            m_tempSql.montarCampoLayout(m_campos, m_sql);

        const QString statement = m_tempSql.statement(base);
        m_sql.Close();
        m_sql.SQL.setText(statement);
        // The label statement wraps the base as a subquery, so the base's parameters must be bound
        // again.
        if (vincular)
            vincular(m_sql);
        m_sql.Open();
        const QByteArray texto = LinhasEtiqueta::texto(LinhasEtiqueta::linhas(m_sql));
        limpar();
        return texto;
    } catch (...) {
        // The queries and builder are reset before the error goes to the caller unchanged.
        limpar();
        throw;
    }
}

} // namespace orvex::labels
