/*
 * Prints ZPL labels from the layouts in ORVEX_VEN.LAYOUT_EXP and sends text to printer ports.
 * imprimirEtiquetaZPL reads the layout row and picks the ZPL program for the resolution. It then
 * checks that every :NAME in the query is in the caller's list and binds each one with vincular.
 * For each row of the query, it fills the program's placeholders from the row's columns and hands
 * the text to enviarImpressora. That function routes "GENERIC" to a raw job and anything else to a
 * device write, and turns failures into one EDatabaseError connection message.
 */
#include "labels/U_EtiquetaZPL.h"

#include "labels/LinhasEtiqueta.h"
#include "labels/PortaImpressao.h"
#include "labels/PortaImpressaoSaidas.h"
#include "labels/SubstituicaoZPL.h"
#include "session/EDatabaseError.h"
#include "session/SqlParameters.h"
#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPrinterInfo>

#include <cmath>

using orvex::labels::ColunaEtiqueta;

namespace {

QString tr(const char *texto)
{
    return QCoreApplication::translate("U_EtiquetaZPL", texto);
}

// Names compare as the workstation's locale writes them in capitals.
QString maiusculas(const QString &texto)
{
    return QLocale::system().toUpper(texto);
}

// The layout id as the messages write it: 12, not 12.0.
QString numero(double id)
{
    return TValueConvert::toString(QVariant(id), ftFloat);
}

QString textoDoValor(const QVariant &valor)
{
    return valor.isNull() ? QString() : TValueConvert::toString(valor, ftUnknown);
}

// The company the connection works for (set when it was opened).
QVariant empresaDaConexao(const QString &databaseName)
{
    // The package function returns the company set on this connection. It is read as an integer
    // for the parameter below.
    TQuery q(databaseName);
    q.SQL.Add(QStringLiteral("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual"));
    q.Open();
    return QVariant(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger());
}

QString resolucaoDaEstacao(const QString &databaseName)
{
    TQuery q(databaseName);
    q.SQL.Add(QStringLiteral("SELECT RESOLUCAO_IMPRESSORA_ZEBRA"));
    q.SQL.Add(QStringLiteral("  FROM ORVEX_PCP.PARAMETRO_BALANCA"));
    q.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"));
    q.SQL.Add(QStringLiteral("   AND ESTACAO = :estacao"));
    q.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresaDaConexao(databaseName));
    q.ParamByName(QStringLiteral("estacao")).setAsString(NomeEstacao());
    q.Open();
    // A station with no PARAMETRO_BALANCA row gets "1", which is the 203 dpi program.
    if (q.IsEmpty())
        return QStringLiteral("1");
    q.First();
    return q.FieldByName(QStringLiteral("RESOLUCAO_IMPRESSORA_ZEBRA")).AsString();
}

[[noreturn]] void recusar(const QString &mensagem)
{
    throw EDatabaseError(mensagem);
}

// The value in the item's type; false when it does not convert to it.
bool vincular(TParam &param, const TParametrosEtiqueta &item)
{
    param.setDataType(item.tipoDados);
    // A null value binds as a null of the item's type. The type is set again after Clear so the
    // null parameter still carries it.
    if (item.valor.isNull()) {
        param.Clear();
        param.setDataType(item.tipoDados);
        return true;
    }
    bool ok = true;
    switch (item.tipoDados) {
    case ftString:
        param.setAsString(item.valor.toString());
        break;
    case ftInteger: {
        const double d = item.valor.toDouble(&ok);
        // Only whole, finite numbers below 9.2e18 are accepted, so the cast to qint64 cannot
        // overflow. For example, 3.0 binds as 3, while 3.5 or "abc" returns false.
        ok = ok && std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
        if (ok)
            param.setAsInteger(qint64(d));
        break;
    }
    case ftFloat: {
        const double d = item.valor.toDouble(&ok);
        ok = ok && std::isfinite(d);
        if (ok)
            param.setAsFloat(d);
        break;
    }
    case ftDate: {
        const QDate d = item.valor.toDate();
        ok = d.isValid();
        if (ok)
            param.setAsDate(d);
        break;
    }
    case ftDateTime: {
        const QDateTime d = item.valor.toDateTime();
        ok = d.isValid();
        if (ok)
            param.setAsDateTime(d);
        break;
    }
    default:
        // No type of its own: the parameter takes the value's.
        param.setValue(item.valor);
        break;
    }
    return ok;
}

QList<ColunaEtiqueta> colunasDoRegistro(const TDataSet &dados)
{
    QList<ColunaEtiqueta> colunas;
    colunas.reserve(dados.FieldCount());
    for (int i = 0; i < dados.FieldCount(); ++i) {
        const TField &campo = dados.Fields(i);
        // Each entry holds the field's name, its text and whether it is null, in the query's field
        // order. substituirCampos works from these values.
        colunas.append({campo.FieldName(), campo.AsString(), campo.IsNull()});
    }
    return colunas;
}

} // namespace

TParametrosEtiquetaList::~TParametrosEtiquetaList()
{
    // The list owns its records, so each pointer added is deleted here exactly once.
    qDeleteAll(m_itens);
}

int TParametrosEtiquetaList::Add(PParametrosEtiqueta value)
{
    m_itens.append(value);
    return static_cast<int>(m_itens.size()) - 1;
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const
{
    // An index out of range gives nullptr instead of failing.
    return m_itens.value(index, nullptr);
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString &paramName) const
{
    const QString procurado = maiusculas(paramName);
    // Null entries are skipped. With duplicate names, the first one added wins.
    for (PParametrosEtiqueta item : m_itens)
        if (item && maiusculas(item->nome) == procurado)
            return item;
    return nullptr;
}

bool imprimirEtiquetaZPL(TParametrosEtiquetaList &parametros, const QString &porta, const QString &sqlFixo,
                         const QString &resolucao, double idLayout, const QString &databaseName)
{
    const QString n = numero(idLayout);
    // An empty `resolucao` costs two extra queries: one for the company and one for the station's
    // row.
    const QString resolucaoUsada = resolucao.isEmpty() ? resolucaoDaEstacao(databaseName) : resolucao;

    QString modelo;
    QString sql;
    {
        TQuery layout(databaseName);
        layout.SQL.Add(QStringLiteral("SELECT SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300dpi, LAYOUT_ETIQUETA_600dpi"));
        layout.SQL.Add(QStringLiteral("  FROM ORVEX_VEN.LAYOUT_EXP"));
        layout.SQL.Add(QStringLiteral(" WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP"));
        layout.SQL.Add(QStringLiteral("   AND NOVO_LAYOUT = 1"));
        // Only rows with NOVO_LAYOUT = 1 count, so an old-style layout is refused as not found.
        layout.ParamByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayout);
        layout.Open();
        if (layout.IsEmpty())
            recusar(tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(n));
        layout.First();
        auto coluna = [&](const char *nome) { return layout.FieldByName(QLatin1String(nome)).AsString(); };
        sql = coluna("SQL");
        // The layout's own SQL must be filled in even when `sqlFixo` replaces it further down.
        if (sql.trimmed().isEmpty())
            recusar(tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(n));
        struct Programa {
            const char *codigo;
            const char *coluna;
            const char *mensagem;
        };
        static const Programa programas[] = {
            {"1", "LAYOUT_ETIQUETA",
             QT_TRANSLATE_NOOP("U_EtiquetaZPL",
                               "O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.")},
            {"2", "LAYOUT_ETIQUETA_300dpi",
             QT_TRANSLATE_NOOP("U_EtiquetaZPL",
                               "O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.")},
            {"3", "LAYOUT_ETIQUETA_600dpi",
             QT_TRANSLATE_NOOP("U_EtiquetaZPL",
                               "O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.")},
        };
        // Codes "1", "2" and "3" select the 203, 300 and 600 dpi columns. A value such as "3"
        // reads LAYOUT_ETIQUETA_600dpi and refuses if it is blank. Any other code matches no
        // entry, so modelo stays empty.
        for (const Programa &p : programas) {
            if (resolucaoUsada != QLatin1String(p.codigo))
                continue;
            modelo = coluna(p.coluna);
            if (modelo.trimmed().isEmpty())
                recusar(tr(p.mensagem).arg(n));
        }
    }
    if (!sqlFixo.trimmed().isEmpty())
        sql = sqlFixo;

    const QStringList nomes = orvex::sql::parseParameters(sql).names;
    // All names are checked before the query is built, so a missing parameter refuses before
    // anything runs. Items in the list that the SQL does not use are ignored.
    for (const QString &nome : nomes) {
        if (!parametros.GetParam(nome))
            recusar(tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de "
                       "Impressão")
                        .arg(nome, n));
    }

    TQuery dados(databaseName);
    dados.SQL.setText(sql);
    for (const QString &nome : nomes) {
        // The loop above proved that every name is in the list, so GetParam cannot return null
        // here.
        const TParametrosEtiqueta &item = *parametros.GetParam(nome);
        if (!vincular(dados.ParamByName(nome), item))
            recusar(tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                        .arg(nome, textoDoValor(item.valor))
                        .arg(static_cast<int>(item.tipoDados)));
    }
    dados.Open();
    // One label is sent and one layout use is recorded per row. A query with no rows prints
    // nothing and still returns true.
    for (dados.First(); !dados.Eof(); dados.Next()) {
        enviarImpressora(orvex::labels::substituirCampos(modelo, colunasDoRegistro(dados)), porta);
        RegistraUsoLayout(databaseName, idLayout);
    }
    return true;
}

QString mensagemConexaoImpressora(const QString &porta)
{
    return tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
}

void enviarImpressora(const QString &texto, const QString &porta)
{
    // Text that is blank after aparar is never sent, and the port is not opened.
    if (orvex::labels::LinhasEtiqueta::aparar(texto).isEmpty())
        return;
    try {
        // "GENERIC" is matched in any case, and the raw job looks for a printer whose name
        // contains "Generic".
        if (porta.toUpper() == QLatin1String("GENERIC")) {
            imprimirRaw(QStringLiteral("Generic"), texto);
            return;
        }
        // The CR LF ends the last line of the label before the bytes go to the device.
        PortaImpressao::escreverPrnDispositivo(porta, (texto + QStringLiteral("\r\n")).toUtf8(),
                                               QStringLiteral("UTF-8"));
    } catch (const std::exception &) {
        // Every std::exception from either path becomes the same connection message naming
        // `porta`.
        throw EDatabaseError(mensagemConexaoImpressora(porta));
    }
}

QString escolherImpressoraRaw(const QString &nomeImpressora, const QStringList &impressoras, const QString &padrao)
{
    // The wanted name is upper-cased once. With the printers "ZEBRA 1" and "Label Generic 2", the
    // wanted name "generic" matches the second. An empty wanted name matches the first printer,
    // and an empty list returns `padrao`.
    const QString procurado = maiusculas(nomeImpressora);
    for (const QString &nome : impressoras)
        if (maiusculas(nome).contains(procurado))
            return nome;
    return padrao;
}

void imprimirRaw(const QString &nomeImpressora, const QString &texto)
{
    try {
        const QString impressora = escolherImpressoraRaw(nomeImpressora, QPrinterInfo::availablePrinterNames(),
                                                         QPrinterInfo::defaultPrinterName());
        // The job is titled with the wanted name but goes to the printer chosen above, with the
        // time limit from PortaImpressao.
        PortaImpressao::escreverTrabalhoRaw(nomeImpressora, impressora, texto.toUtf8(),
                                            PortaImpressao::tempoLimiteMs());
    } catch (const std::exception &) {
        throw EDatabaseError(mensagemConexaoImpressora(nomeImpressora));
    }
}
