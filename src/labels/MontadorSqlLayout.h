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
//
// Two variants share the builder. The station's (Estacao) knows variable
// fields ("V") and constants. The label job's (Tarefa) adds trimmed fields
// (ELIMINA_ESPACO_VAZIO = 1: TRIM instead of RPAD) and Unicode fields ("U":
// a column holding UTF-16LE hexadecimal text, aliased X<order>UNICODE, which
// makes the whole layout print as one Unicode text, see unicode()); its
// items begin with a blank (except an untrimmed constant of a free record)
// and are joined by ", " and a carriage return.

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
    bool eliminaEspaco = false;  // ELIMINA_ESPACO_VAZIO = 1 (job's variant only)

    // "V" is a column in both variants; "U" only in the job's (a constant at the station).
    bool variavel() const { return tipo == QLatin1String("V"); }
    bool unicode() const { return tipo == QLatin1String("U"); }

    // The current row of the field statement (CampoLayoutSql).
    static CampoLayout doRegistro(const TDataSet &campos);
};

// The fields of a layout, in record order then field order, for :ID_LAYOUT_EXP.
QString CampoLayoutSql();

class MontadorSqlLayout {
public:
    enum class Variante { Estacao, Tarefa };

    // layout: how refusals name the layout (its id).
    explicit MontadorSqlLayout(const QString &layout = {}, Variante variante = Variante::Estacao);

    Variante variante() const { return m_variante; }
    // Job's variant: a field of TIPO "U" was added, so the layout prints as
    // one Unicode text (no print file). Cleared by limpar().
    bool unicode() const { return m_unicode; }

    void setLayout(const QString &layout) { m_layout = layout; }

    // Appends the item of the current field row; the column types come from
    // `base`, the base statement opened once. A variable field whose column
    // is not a number, a date or a string adds nothing.
    void montarCampoLayout(const TDataSet &campos, const TDataSet &base);
    void adicionar(const CampoLayout &campo, const TDataSet &base);

    // The item of one field for a column of type `tipoColuna` (ignored for
    // constants); empty when the field gives no item. Without the separator
    // that joins it to the items before.
    QString item(const CampoLayout &campo, TFieldType tipoColuna) const;

    // The select list built so far.
    const QString &texto() const { return m_sql; }
    bool vazio() const { return m_sql.isEmpty(); }
    void limpar()
    {
        m_sql.clear();
        m_unicode = false;
    }

    // The label statement over the base statement.
    QString statement(const QString &base) const;

private:
    QString itemEstacao(const CampoLayout &campo, TFieldType tipoColuna) const;
    QString itemTarefa(const CampoLayout &campo, TFieldType tipoColuna) const;
    bool campoVariavel(const CampoLayout &campo) const;
    QString inteiro(const QVariant &valor, const CampoLayout &campo, const char *coluna) const;
    [[noreturn]] void recusar(const CampoLayout &campo, const QString &motivo) const;

    QString m_layout;
    Variante m_variante;
    QString m_sql;
    bool m_unicode = false;
};

} // namespace orvex::labels
