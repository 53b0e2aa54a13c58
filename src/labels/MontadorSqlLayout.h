#pragma once

// The select list of a record-and-field label layout: one item per field,
// all items of a record under the alias X<record order>, closed over the
// layout's base statement.
//
//   MontadorSqlLayout tempSql(QStringLiteral("12"));
//   for (qCampos.First(); !qCampos.Eof(); qCampos.Next())
//       tempSql.montarCampoLayout(qCampos, qSql);   // qSql: base statement, open
//   qSql.SQL.setText(tempSql.statement(base));
//
// Field values are data of the layout tables: constants and formats are
// written as literals (SqlLiteral), a column name as a quoted identifier
// with its '"' doubled, widths and record orders as integers.

#include "session/TField.h"

#include <QString>
#include <QVariant>

class TDataSet;

namespace orvex::labels {

// One field of a layout as the field statement returns it.
struct CampoLayout {
    QVariant ordemRegistro;  // the record's ORDEM
    bool fixo = false;       // the record's FIXO = 1
    QString tipo;            // "V": a column of the base statement; anything else: constant
    QString formato;         // TO_CHAR format of numbers and dates
    QVariant tamanho;        // width in a fixed record
    QString conteudo;        // column name or constant text
    QString nome;            // field name, for messages

    bool variavel() const { return tipo == QLatin1String("V"); }

    // The current row of the field statement (CampoLayoutSql).
    static CampoLayout doRegistro(const TDataSet &campos);
};

// The fields of a layout, in record order then field order, for :ID_LAYOUT_EXP.
QString CampoLayoutSql();

class MontadorSqlLayout {
public:
    // layout: how refusals name the layout (its id).
    explicit MontadorSqlLayout(const QString &layout = {});

    void setLayout(const QString &layout) { m_layout = layout; }

    // Appends the item of the current field row; the column types come from
    // `base`, the base statement opened once. A variable field whose column
    // is not a number, a date or a string adds nothing.
    void montarCampoLayout(const TDataSet &campos, const TDataSet &base);
    void adicionar(const CampoLayout &campo, const TDataSet &base);

    // The item of one field for a column of type `tipoColuna` (ignored for
    // constants); empty when the field gives no item.
    QString item(const CampoLayout &campo, TFieldType tipoColuna) const;

    // The select list built so far.
    const QString &texto() const { return m_sql; }
    bool vazio() const { return m_sql.isEmpty(); }
    void limpar() { m_sql.clear(); }

    // The label statement over the base statement.
    QString statement(const QString &base) const;

private:
    QString inteiro(const QVariant &valor, const CampoLayout &campo, const char *coluna) const;
    [[noreturn]] void recusar(const CampoLayout &campo, const QString &motivo) const;

    QString m_layout;
    QString m_sql;
};

} // namespace orvex::labels
