/*
 * Small database helpers, each running its statements through a TQuery and returning at most one
 * value. They cover session parameters, the database user, the current company, the server date,
 * configuration columns, key lookups, sequence values, the company name and logo, and the rows of
 * the CLAUSULA_IN table. Helpers that build SQL text from caller strings first check them with
 * requireFragment or IsSqlIdentifier, while values go in as bound parameters.
 */
#include "U_RotinasLibrary.h"

#include "EDatabaseError.h"
#include "TQuery.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QRegularExpression>

QString ImportaParametrosSessao()
{
    TQuery q;
    // In LIKE the asterisks are literal, so only names beginning with "*BDE*" are read. For
    // example, "*BDE*MAX ROWS" with value "-1" becomes the line "MAX ROWS=-1".
    q.SQL.Add(QStringLiteral("select * from orvex.orvex_session where name like '*BDE*%' order by n_value"));
    q.Open();
    QString text;
    for (q.First(); !q.Eof(); q.Next()) {
        QString name = q.FieldByName(QStringLiteral("NAME")).AsString();
        // remove drops every occurrence of the marker in the name, not only the leading one.
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        text += name + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE")).AsString()
                + QLatin1Char('\n');
    }
    q.Close();
    q.SQL.Clear();
    // The rows are deleted after being read, so a later call sees only rows added since.
    q.SQL.Add(QStringLiteral("delete orvex.orvex_session where name like '*BDE*%'"));
    q.ExecSQL();
    return text;
}

QString UsuarioBanco()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select user \"USER\" from dual"));
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

QVariant EmpresaAtual()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual"));
    q.Open();
    return QVariant(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger());
}

QDateTime GetDataServidor()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

bool IsSqlIdentifier(const QString &name)
{
    // Accepts one to three dot-separated parts, each starting with a letter or underscore.
    // "ORVEX.SEQ_PEDIDO" passes; "1SEQ" and "A.B.C.D" do not.
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    return identifier.match(name).hasMatch();
}

namespace {

// Names and expressions come from the module's own code; a statement
// separator or a comment marker in them is a fault of the caller.
void requireFragment(const QString &text)
{
    // Blank text is refused as well as text that IsSqlFragment rejects.
    if (text.trimmed().isEmpty() || !IsSqlFragment(text))
        throw EDatabaseError(QCoreApplication::translate("U_RotinasLibrary", "Nome inválido no comando SQL: \"%1\".")
                                 .arg(text));
}

QVariant firstRowValue(TQuery &q)
{
    q.Open();
    // No rows and a NULL in the first column both return an invalid QVariant, so callers cannot
    // tell the two apart.
    if (q.IsEmpty())
        return {};
    const QVariant v = q.Fields(0).Value();
    return v.isNull() ? QVariant() : v;
}

} // namespace

bool IsSqlFragment(const QString &text)
{
    return !text.contains(QLatin1Char(';')) && !text.contains(QLatin1String("--"))
           && !text.contains(QLatin1String("/*"));
}

QVariant BuscaConfig(const QString &coluna)
{
    requireFragment(coluna);
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ORVEX.CONFIG_ORVEX"));
    return firstRowValue(q);
}

QVariant BuscaValor(const QString &tabela, const QString &campo, const QString &campoChave,
                    const QVariant &chave, const QString &condicao)
{
    requireFragment(tabela);
    requireFragment(campo);
    requireFragment(campoChave);
    // The condition is optional. It is added in parentheses so any OR inside it stays within the
    // AND and cannot bypass the key test.
    if (!condicao.isEmpty())
        requireFragment(condicao);
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
              + campoChave + QStringLiteral(" = :1"));
    if (!condicao.isEmpty())
        q.SQL.Add(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
    // The key is always bound as text in the module's format, leaving the server to convert it to
    // the column's type.
    q.ParamByName(QStringLiteral("1")).setAsString(TValueConvert::toString(chave, TValueConvert::typeOf(chave)));
    return firstRowValue(q);
}

double ProximoSequencial(const QString &sequence)
{
    const QString name = sequence.trimmed();
    try {
        // The identifier check throws inside the try, so a malformed name and a missing sequence
        // both end in the same "não existe" error.
        if (!IsSqlIdentifier(name))
            throw EDatabaseError(name);
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (...) {
        throw EDatabaseError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

QString NomeEmpresa(double codigo)
{
    // A code of zero or less means all companies and runs no query.
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    TQuery q;
    q.SQL.Add(QStringLiteral("select RAZAO_SOCIAL NOME from ORVEX_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(codigo);
    q.Open();
    return UpperCaseAscii(q.FieldByName(QStringLiteral("NOME")).AsString());
}

std::unique_ptr<QImage> LogotipoEmpresa()
{
    // Any failure, including a query error, yields null instead of raising.
    try {
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT LOGOTIPO FROM ORVEX_FIS.EMPRESA"));
        q.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA"));
        q.Open();
        // The company is the session's current one, from GET_EMPRESA.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull())
            return nullptr;
        auto image = std::make_unique<QImage>();
        if (!image->loadFromData(q.FieldByName(QStringLiteral("LOGOTIPO")).Value().toByteArray()))
            return nullptr;
        return image;
    } catch (...) {
        return nullptr;
    }
}

void LimpaClausulaIn(int chave)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("DELETE ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.ParamByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(int chave, const QVariant &valor)
{
    QString coluna;
    // Null or invalid values, and types not listed, such as LongLong or Bool, leave coluna empty
    // and raise below.
    if (valor.isValid() && !valor.isNull()) {
        switch (valor.typeId()) {
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::UChar:
            // Each coluna text closes the column list, so the three lines read "INSERT INTO
            // ORVEX.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )".
            coluna = QStringLiteral("NUMERO ) ");
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            coluna = QStringLiteral("DATA )");
            break;
        case QMetaType::QString:
        case QMetaType::QByteArray:
            coluna = QStringLiteral("CARACTER ) ");
            break;
        default:
            break;
        }
    }
    if (coluna.isEmpty())
        throw EDatabaseError(QStringLiteral("Tipo de dado inválido!"));

    // The value as text in the module's formats; the server converts it.
    QString texto;
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
        texto = QString::number(valor.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        // Up to 15 significant digits with the module's decimal separator; with a comma separator,
        // 3.5 becomes "3,5".
        texto = QString::number(valor.toDouble(), 'g', 15)
                    .replace(QLatin1Char('.'), TFormatSettings::module().DecimalSeparator);
        break;
    case QMetaType::QByteArray:
        texto = QString::fromLatin1(valor.toByteArray());
        break;
    case QMetaType::QDate:
        // A date is widened to midnight so it is written in the date-time format.
        texto = TValueConvert::toString(valor.toDate().startOfDay(), ftDateTime);
        break;
    default:
        texto = TValueConvert::toString(valor, TValueConvert::typeOf(valor));
        break;
    }

    TQuery q;
    q.SQL.Add(QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , "));
    q.SQL.Add(coluna);
    q.SQL.Add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q.ParamByName(QStringLiteral("DADOS")).setAsString(texto);
    q.ExecSQL();
}

void RegistraUsoLayout(const QString &databaseName, double idLayoutExp)
{
    // Unlike the other helpers, this one runs on the database named by the caller.
    TQuery q(databaseName);
    q.SQL.Add(QStringLiteral(" begin "));
    q.SQL.Add(QStringLiteral("   orvex_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); "));
    q.SQL.Add(QStringLiteral(" end; "));
    q.ParamByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayoutExp);
    q.ExecSQL();
}
