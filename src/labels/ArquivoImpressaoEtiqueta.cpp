/*
 * Handles the files that carry label print jobs. criar makes an empty, uniquely named file under
 * the temp folder's ORVEX subfolder. acrescentar appends lines to it with CR LF endings, encoded
 * through LinhasEtiqueta. enviar reads the file back and decodes it with the same code page. It
 * joins the lines and writes the result to a printer port, turning each failure into a Falha with
 * a message. The file must exist before acrescentar is called, so criar comes first.
 */
#include "ArquivoImpressaoEtiqueta.h"

#include "EPortaImpressao.h"
#include "LinhasEtiqueta.h"
#include "PortaImpressao.h"
#include "U_EtiquetaZPL.h"

#include "session/EDatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orvex::labels::ArquivoImpressaoEtiqueta {

namespace {

QString tr(const char *texto)
{
    return QCoreApplication::translate("ArquivoImpressaoEtiqueta", texto);
}

QString causa(int codigo)
{
    // The system's text for an errno code, in the local 8-bit encoding.
    return QString::fromLocal8Bit(std::strerror(codigo));
}

enum class Criacao { Criado, Existe };

// O_EXCL: whatever is already under the name (a file, a link, a folder) is a clash.
Criacao criarExclusivo(const QString &caminho)
{
    // The open is retried while a signal interrupts it. Only EEXIST counts as a name clash; any
    // other error throws with the system's cause. On success the descriptor is closed at once,
    // leaving an empty file.
    const QByteArray nome = QFile::encodeName(caminho);
    int fd;
    do {
        fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST)
            return Criacao::Existe;
        throw EDatabaseError(tr("Não foi possível criar o arquivo de impressão \"%1\": %2").arg(caminho, causa(errno)));
    }
    ::close(fd);
    return Criacao::Criado;
}

// Lines as the workstations read a text file: CR LF, LF or a lone CR end one.
QStringList linhasDoTexto(const QString &texto)
{
    QString t = texto;
    // CR LF is replaced first so it becomes one LF. A final empty piece is dropped: "a\r\nb\r\n"
    // gives ["a","b"], and an empty text gives no lines.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = t.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast();
    return linhas;
}

ResultadoEnvio falha(Falha tipo, const QString &arquivo, const QString &porta)
{
    return {tipo, mensagem(tipo, arquivo, porta)};
}

Falha falhaDaPorta(const EPortaImpressao &e)
{
    switch (e.etapa()) {
    case EPortaImpressao::Etapa::Abertura: return Falha::AberturaPorta;
    case EPortaImpressao::Etapa::Envio: return Falha::Envio;
    case EPortaImpressao::Etapa::Fechamento: return Falha::Fechamento;
    }
    // Reached only for a stage value outside the listed enumerators.
    return Falha::Outra;
}

} // namespace

QString pasta()
{
    QString temporaria = QDir::tempPath();
    // An empty temp path falls back to the root. mkpath also succeeds when the folder already
    // exists.
    if (temporaria.isEmpty())
        temporaria = QDir::rootPath();
    const QString caminho = QDir(temporaria).filePath(QStringLiteral("ORVEX"));
    if (!QDir().mkpath(caminho))
        throw EDatabaseError(tr("Não foi possível criar a pasta de impressão \"%1\"").arg(caminho));
    return caminho;
}

QString nomeBase(const QString &numeroCaixa)
{
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    QString nome = numeroCaixa;
    // Control characters, DEL and path or shell characters become underscores: "12/3" gives
    // "etiqueta_12_3".
    for (QChar &c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || proibidos.contains(c))
            c = QLatin1Char('_');
    return QStringLiteral("etiqueta_") + nome;
}

QString criar(const QString &numeroCaixa, const Relogio &relogio)
{
    const QDir dir(pasta());
    const QString base = nomeBase(numeroCaixa);
    QString caminho = dir.filePath(base);
    if (criarExclusivo(caminho) == Criacao::Criado)
        return caminho;
    // On a clash, up to kTentativasComHora names with a ddMMyy_hh_mm_ss suffix are tried. The
    // clock has only one-second resolution, so tries within the same second repeat the same name.
    // When every try clashes, the last name tried goes into the error.
    for (int tentativa = 0; tentativa < kTentativasComHora; ++tentativa) {
        // A null Relogio falls back to the current time.
        const QDateTime agora = relogio ? relogio() : QDateTime::currentDateTime();
        caminho = dir.filePath(base + agora.toString(QStringLiteral("ddMMyy_hh_mm_ss")));
        if (criarExclusivo(caminho) == Criacao::Criado)
            return caminho;
    }
    throw EDatabaseError(tr("Não foi possível criar o arquivo de impressão \"%1\": o nome já existe").arg(caminho));
}

void acrescentar(const QString &arquivo, const QStringList &linhas)
{
    QString texto;
    for (const QString &linha : linhas)
        texto += linha + QStringLiteral("\r\n");
    const QByteArray bytes = LinhasEtiqueta::codificar(texto);
    QFile f(arquivo);
    // ExistingOnly makes the call fail when criar has not made the file; Append keeps what was
    // written before. A short write or a failed flush throws.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        throw EDatabaseError(tr("Não foi possível abrir o arquivo de impressão \"%1\": %2").arg(arquivo, f.errorString()));
    if (f.write(bytes) != bytes.size() || !f.flush())
        throw EDatabaseError(tr("Não foi possível gravar o arquivo de impressão \"%1\": %2").arg(arquivo, f.errorString()));
}

QString mensagem(Falha tipo, const QString &arquivo, const QString &porta)
{
    // Nenhuma and ArquivoAusente have no message; the other messages quote the file name.
    const QString entreAspas = QLatin1Char('"') + arquivo + QLatin1Char('"');
    switch (tipo) {
    case Falha::Nenhuma:
    case Falha::ArquivoAusente:
        return {};
    case Falha::Acesso:
        return tr("Problemas ao acessar o arquivo de impressão %1!").arg(entreAspas);
    case Falha::Leitura:
        return tr("Problemas ao ler o arquivo de impressão %1!").arg(entreAspas);
    case Falha::AberturaPorta:
        return tr("Problemas ao abrir a porta %1 da impressora !").arg(porta);
    case Falha::Envio:
        return tr("Problemas ao enviar dados para a impressora !");
    case Falha::Fechamento:
        return tr("Problemas ao fechar a conexão com a impressora !");
    case Falha::Outra:
        return mensagemConexaoImpressora(porta);
    }
    return {};
}

ResultadoEnvio enviar(const QString &arquivo, const QString &porta)
{
    // A missing file returns ArquivoAusente with an empty message.
    if (!QFileInfo::exists(arquivo))
        return {Falha::ArquivoAusente, {}};

    QString texto;
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return falha(Falha::Acesso, arquivo, porta);
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return falha(Falha::Leitura, arquivo, porta);
        // The code page name must be one QStringDecoder knows; otherwise the read counts as a
        // Leitura failure.
        QStringDecoder decodificador(LinhasEtiqueta::paginaCodigo().toLatin1().constData());
        if (!decodificador.isValid())
            return falha(Falha::Leitura, arquivo, porta);
        // The lines are joined with nothing between them, so the content sent has no line breaks
        // of its own.
        texto = linhasDoTexto(decodificador.decode(bytes)).join(QString());
    }
    // Empty content returns the default result without opening any port.
    if (texto.isEmpty())
        return {};

    try {
        const QString palavra = porta.trimmed().toUpper();
        // GENERIC is sent raw. Any other port gets the text encoded with one CR LF added. TSPRN or
        // PRN, in any case and with surrounding spaces, are sent to TSPRN; any other port is used
        // exactly as given.
        if (porta.toUpper() == QLatin1String("GENERIC")) {
            imprimirRaw(porta, texto);
        } else {
            const QByteArray dados = LinhasEtiqueta::codificar(texto + QStringLiteral("\r\n"));
            const bool padrao = palavra == QLatin1String("TSPRN") || palavra == QLatin1String("PRN");
            PortaImpressao::escrever(padrao ? QStringLiteral("TSPRN") : porta, dados, LinhasEtiqueta::paginaCodigo());
        }
    } catch (const EPortaImpressao &e) {
        return falha(falhaDaPorta(e), arquivo, porta);
    } catch (const std::exception &) {
        return falha(Falha::Outra, arquivo, porta);
    }
    return {};
}

} // namespace orvex::labels::ArquivoImpressaoEtiqueta
