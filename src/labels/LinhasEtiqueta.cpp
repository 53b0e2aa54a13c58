/*
 * Turns the rows of a label statement into the coded printer text. Each row is split into lines by
 * column group, and each line is trimmed of bytes up to U+0020 at both ends. The lines are joined
 * with CR LF and encoded in the code page, which comes from the environment, else the
 * configuration file, else Windows-1252. A character the code page cannot hold turns into "?".
 */
#include "LinhasEtiqueta.h"

#include "session/EDatabaseError.h"
#include "session/ModuleSettings.h"
#include "session/TDataSet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>

namespace orvex::labels::LinhasEtiqueta {

QString grupo(const QString &nomeColuna)
{
    // For example "X1_2" gives "X1", while "X10", having no underscore, is its own group.
    const qsizetype traco = nomeColuna.indexOf(QLatin1Char('_'));
    return traco < 0 ? nomeColuna : nomeColuna.left(traco);
}

QString aparar(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

QStringList linhasDoRegistro(const TDataSet &resultado)
{
    QStringList saida;
    QString pendente;
    QString atual;
    for (int i = 0; i < resultado.FieldCount(); ++i) {
        const TField &coluna = resultado.Fields(i);
        const QString g = grupo(coluna.FieldName());
        // A new line starts whenever the group changes between neighbouring columns, so X1, X1_1,
        // X2, X1_2 give three lines: X1+X1_1, X2, X1_2.
        if (i > 0 && g != atual) {
            saida << aparar(pendente);
            pendente.clear();
        }
        // Column values are joined with no separator; blanks and controls are trimmed only at the
        // ends of the whole line.
        pendente += coluna.AsString();
        atual = g;
    }
    // The last line is always emitted, so a result with no columns still gives one empty line per
    // row.
    saida << aparar(pendente);
    return saida;
}

QStringList linhas(TDataSet &resultado)
{
    QStringList saida;
    for (resultado.First(); !resultado.Eof(); resultado.Next())
        saida << linhasDoRegistro(resultado);
    return saida;
}

QByteArray texto(const QStringList &linhas)
{
    QString t;
    for (const QString &linha : linhas)
        t += linha + QStringLiteral("\r\n");
    return codificar(t);
}

QString paginaCodigo()
{
    // The environment variable overrides the configuration file.
    const QString doAmbiente = qEnvironmentVariable("ORVEX_PAGINA_CODIGO_ETIQUETA").trimmed();
    if (!doAmbiente.isEmpty())
        return doAmbiente;
    const QString arquivo = ModuleSettings::configFile();
    if (QFileInfo::exists(arquivo)) {
        const QString doArquivo =
            QSettings(arquivo, QSettings::IniFormat).value(QStringLiteral("Etiquetas/PaginaCodigo")).toString().trimmed();
        if (!doArquivo.isEmpty())
            return doArquivo;
    }
    return QStringLiteral("Windows-1252");
}

QByteArray codificar(const QString &texto)
{
    const QString pagina = paginaCodigo();
    const QByteArray nome = pagina.toLatin1();
    // An unknown name fails before any text is converted.
    if (!QStringEncoder(nome.constData()).isValid())
        throw EDatabaseError(QCoreApplication::translate("LinhasEtiqueta", "Página de código desconhecida: %1")
                                 .arg(pagina));
    // A character is kept when it reads back the same; the converter would
    // put a substitute control character in its place otherwise.
    auto ida = [&](QStringView t) -> QByteArray {
        QStringEncoder codificador(nome.constData());
        return codificador.encode(t);
    };
    auto volta = [&](const QByteArray &b) -> QString {
        QStringDecoder decodificador(nome.constData());
        return decodificador.decode(b);
    };
    QByteArray saida = ida(texto);
    // Fast path: when the whole text reads back unchanged, no character needs replacing.
    if (volta(saida) == texto)
        return saida;
    saida.clear();
    for (qsizetype i = 0; i < texto.size();) {
        // A surrogate pair is handled as one character, so a character outside the BMP becomes a
        // single "?".
        const qsizetype n = texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        const QStringView um = QStringView(texto).mid(i, n);
        const QByteArray b = ida(um);
        saida += volta(b) == um ? b : QByteArray("?");
        i += n;
    }
    return saida;
}

} // namespace orvex::labels::LinhasEtiqueta
