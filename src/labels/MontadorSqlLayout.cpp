/*
 * Builds the select list of a label statement, one item per layout field, each aliased X followed
 * by its record order. LinhasEtiqueta then reads all items of one record as one line. The Tarefa
 * variant puts a CR after each comma and counts Unicode fields as variable. The Estacao variant
 * trims and pads with its own spacing. Variable fields are typed by the base dataset's column and
 * formatted with TO_CHAR. Fixed records are padded with RPAD to TAMANHO. statement() wraps the
 * base SQL as a subquery, and a missing or non-integer order or size raises EDatabaseError with
 * the layout and field names.
 */
#include "MontadorSqlLayout.h"

#include "session/EDatabaseError.h"
#include "session/SqlLiteral.h"
#include "session/TDataSet.h"

#include <QCoreApplication>
#include <cmath>

namespace orvex::labels {

namespace {

// The layout tables' text columns: null reads as empty.
QString texto(const TDataSet &campos, const char *coluna)
{
    return campos.FieldByName(QLatin1String(coluna)).AsString();
}

// A column name as a quoted identifier of the base statement.
QString identificador(const QString &nome)
{
    // Embedded quotes are doubled: a"b becomes "a""b".
    QString q = nome;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

enum class Tipo { Nenhum, Numero, DataHora, Texto };

// Any other column type gives Nenhum, and the field then adds no item.
Tipo tipoDe(TFieldType t)
{
    switch (t) {
    case ftInteger: case ftFloat: return Tipo::Numero;
    case ftDate: case ftDateTime: return Tipo::DataHora;
    case ftString: return Tipo::Texto;
    default: return Tipo::Nenhum;
    }
}

// The third TO_CHAR argument makes "," the decimal separator and "." the group separator.
const QString kNumeros = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.'''");

} // namespace

CampoLayout CampoLayout::doRegistro(const TDataSet &campos)
{
    CampoLayout c;
    c.ordemRegistro = campos.FieldByName(QStringLiteral("ORDEM_REGISTRO")).Value();
    const TField &fixo = campos.FieldByName(QStringLiteral("FIXO"));
    // FIXO counts only when it is exactly 1; null is false.
    c.fixo = !fixo.IsNull() && fixo.AsFloat() == 1;
    c.tipo = texto(campos, "TIPO");
    c.formato = texto(campos, "FORMATO");
    c.tamanho = campos.FieldByName(QStringLiteral("TAMANHO")).Value();
    c.conteudo = texto(campos, "CONTEUDO");
    c.nome = texto(campos, "NOME");
    // The column may be absent from the field query; absent or null reads as false.
    const TField *elimina = campos.FindField(QStringLiteral("ELIMINA_ESPACO_VAZIO"));
    c.eliminaEspaco = elimina && !elimina->IsNull() && elimina->AsFloat() == 1;
    return c;
}

QString CampoLayoutSql()
{
    return QStringLiteral(
        "SELECT R.ORDEM ORDEM_REGISTRO, R.FIXO, C.ID_LAYOUT_EXP_CAMPO, C.ID_LAYOUT_EXP_REGISTRO,\n"
        "       C.ORDEM, C.NOME, C.TIPO, C.FORMATO, C.TAMANHO, C.CONTEUDO, C.ELIMINA_ESPACO_VAZIO\n"
        "  FROM ORVEX_VEN.LAYOUT_EXP_REGISTRO R\n"
        "  JOIN ORVEX_VEN.LAYOUT_EXP_CAMPO C ON C.ID_LAYOUT_EXP_REGISTRO = R.ID_LAYOUT_EXP_REGISTRO\n"
        " WHERE R.ID_LAYOUT_EXP = :ID_LAYOUT_EXP\n"
        " ORDER BY R.ORDEM, C.ORDEM");
}

MontadorSqlLayout::MontadorSqlLayout(const QString &layout, Variante variante)
    : m_layout(layout),
      m_variante(variante)
{
}

void MontadorSqlLayout::montarCampoLayout(const TDataSet &campos, const TDataSet &base)
{
    adicionar(CampoLayout::doRegistro(campos), base);
}

bool MontadorSqlLayout::campoVariavel(const CampoLayout &campo) const
{
    // In the Tarefa variant a Unicode field is formatted from its base column even when it is not
    // variable.
    return campo.variavel() || (m_variante == Variante::Tarefa && campo.unicode());
}

void MontadorSqlLayout::adicionar(const CampoLayout &campo, const TDataSet &base)
{
    // Records that the statement holds at least one Unicode field.
    if (m_variante == Variante::Tarefa && campo.unicode())
        m_unicode = true;
    // An unknown column raises the dataset's own "Field 'X' not found".
    const TFieldType tipo = campoVariavel(campo) ? base.FieldByName(campo.conteudo).DataType() : ftString;
    const QString novo = item(campo, tipo);
    // An item that comes out blank (an unsupported column type) is skipped, so no stray comma is
    // added.
    if (novo.trimmed().isEmpty())
        return;
    if (m_variante == Variante::Estacao)
        m_sql += (m_sql.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral(", ")) + novo;
    else
        m_sql += (m_sql.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral(", \r")) + novo;
}

QString MontadorSqlLayout::item(const CampoLayout &campo, TFieldType tipoColuna) const
{
    return m_variante == Variante::Estacao ? itemEstacao(campo, tipoColuna) : itemTarefa(campo, tipoColuna);
}

QString MontadorSqlLayout::itemTarefa(const CampoLayout &campo, TFieldType tipoColuna) const
{
    const bool variavel = campoVariavel(campo);
    const Tipo tipo = variavel ? tipoDe(tipoColuna) : Tipo::Texto;
    if (tipo == Tipo::Nenhum)
        return {};
    const bool apara = campo.eliminaEspaco;
    // Every field of one record shares the alias X<order>, e.g. X3, so its items form one line; a
    // Unicode field's X3UNICODE starts another group.
    const QString o = inteiro(campo.ordemRegistro, campo, "ORDEM_REGISTRO");
    if (!variavel) {
        const QString l = SqlLiteral(campo.conteudo);
        const QString alias = QStringLiteral(" AS X") + o;
        // For a constant, trimming takes precedence over padding to the fixed size.
        if (apara)
            return QStringLiteral(" TRIM(%1)").arg(l) + alias;
        if (campo.fixo)
            return QStringLiteral(" RPAD(%1, %2)").arg(l, inteiro(campo.tamanho, campo, "TAMANHO")) + alias;
        return l + alias;   // a free record's constant starts the item itself
    }

    const QString alias = QStringLiteral(" AS X") + o + (campo.unicode() ? QStringLiteral("UNICODE") : QString());
    const QString q = identificador(campo.conteudo);
    const QString f = SqlLiteral(campo.formato);
    QString valor;
    if (tipo == Tipo::Numero)
        valor = QStringLiteral("TO_CHAR(%1, %2, %3)").arg(q, f, kNumeros);
    else if (tipo == Tipo::DataHora)
        valor = QStringLiteral("TO_CHAR(%1 , %2)").arg(q, f);
    else
        valor = q;

    if (campo.fixo) {
        if (apara)
            return QStringLiteral(" TRIM(%1)").arg(valor) + alias;
        // Numbers are trimmed before being padded to TAMANHO.
        if (tipo == Tipo::Numero)
            valor = QStringLiteral("TRIM(%1)").arg(valor);
        return QStringLiteral(" RPAD(%1, %2)").arg(valor, inteiro(campo.tamanho, campo, "TAMANHO")) + alias;
    }
    if (apara)
        return (tipo == Tipo::Texto ? QStringLiteral(" TRIM(%1)") : QStringLiteral(" TRIM( %1)")).arg(valor) + alias;
    // Free, untrimmed items keep one leading space before the value.
    return QLatin1Char(' ') + valor + alias;
}

QString MontadorSqlLayout::itemEstacao(const CampoLayout &campo, TFieldType tipoColuna) const
{
    // Estacao ignores the Unicode mark: only variable fields are read from the base.
    const Tipo tipo = campo.variavel() ? tipoDe(tipoColuna) : Tipo::Texto;
    if (tipo == Tipo::Nenhum)
        return {};
    const QString alias = QStringLiteral(" AS X") + inteiro(campo.ordemRegistro, campo, "ORDEM_REGISTRO");
    const QString q = identificador(campo.conteudo);
    const QString f = SqlLiteral(campo.formato);
    QString valor;
    if (!campo.variavel())
        valor = SqlLiteral(campo.conteudo);
    else if (tipo == Tipo::Numero)
        valor = campo.fixo ? QStringLiteral("TRIM(TO_CHAR(%1, %2, %3))").arg(q, f, kNumeros)
                           : QStringLiteral("TO_CHAR(%1, %2, %3)").arg(q, f, kNumeros);
    else if (tipo == Tipo::DataHora)
        valor = campo.fixo ? QStringLiteral("TO_CHAR(%1 , %2)").arg(q, f)
                           : QStringLiteral("TO_CHAR(%1, %2)").arg(q, f);
    else
        valor = q;
    // Fixed records pad every kind of value, constants included, to TAMANHO.
    if (campo.fixo)
        valor = QStringLiteral("RPAD(%1, %2)").arg(valor, inteiro(campo.tamanho, campo, "TAMANHO"));
    return valor + alias;
}

QString MontadorSqlLayout::statement(const QString &base) const
{
    // Without items, one NULL column per base row still gives every row an empty line.
    if (m_sql.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM (") + base + QLatin1Char(')');
    return m_sql + QStringLiteral("   FROM (") + base + QLatin1Char(')');
}

QString MontadorSqlLayout::inteiro(const QVariant &valor, const CampoLayout &campo, const char *coluna) const
{
    const QString nomeColuna = QLatin1String(coluna);
    if (valor.isNull())
        recusar(campo, QCoreApplication::translate("MontadorSqlLayout", "%1 não informado").arg(nomeColuna));
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    // Only whole values up to 1e15 in size pass: 10.0 gives "10", while 10.5 or text is refused.
    if (!ok || !std::isfinite(numero) || numero != std::trunc(numero) || std::fabs(numero) > 1e15)
        recusar(campo, QCoreApplication::translate("MontadorSqlLayout", "%1 não é um número inteiro (%2)")
                           .arg(nomeColuna, valor.toString()));
    return SqlLiteral(qint64(numero));
}

void MontadorSqlLayout::recusar(const CampoLayout &campo, const QString &motivo) const
{
    // The field is named by NOME, or by its CONTEUDO when NOME is empty.
    const QString nome = campo.nome.isEmpty() ? campo.conteudo : campo.nome;
    throw EDatabaseError(QCoreApplication::translate("MontadorSqlLayout", "Layout %1, campo \"%2\": %3.")
                             .arg(m_layout, nome, motivo));
}

} // namespace orvex::labels
