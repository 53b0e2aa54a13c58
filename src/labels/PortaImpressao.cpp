/*
 * Turns the port text chosen by an operator into a Destino and hands the bytes to the writer for
 * that kind: page drawing, raw print-server job, TCP socket, device or file. escrever resolves the
 * text first with no printer lists and asks the print system for installed and default printers
 * only when the first result depends on them, so network and device ports never query it. The time
 * limit is read once per write from the environment, the configuration file or the default.
 * escreverPrnDispositivo resolves "PRN" itself and passes every other text to escrever.
 */
#include "PortaImpressao.h"

#include "EPortaImpressao.h"
#include "PortaImpressaoSaidas.h"

#include "devices/MapaPortasSeriais.h"
#include "session/ModuleSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>

namespace PortaImpressao {

namespace {

// Used when neither the environment variable nor the configuration key holds a positive integer.
constexpr int kTempoLimitePadraoMs = 10000;

QString tr(const char *texto)
{
    return QCoreApplication::translate("PortaImpressao", texto);
}

// host:port, the host a name or IPv4 address of two characters at least, or
// an IPv6 address in brackets.
bool lerEnderecoRede(const QString &texto, QString &host, quint16 &portaTcp)
{
    // The host must begin and end with a letter or digit, so one character such as "C" in "C:"
    // never matches. "printer01:9100" gives host "printer01" and port 9100, and "[::1]:9100" gives
    // host "::1" without the brackets.
    static const QRegularExpression endereco(
        QStringLiteral("^(?:([A-Za-z0-9][A-Za-z0-9.-]*[A-Za-z0-9])|\\[([0-9A-Fa-f:.]+)\\]):([0-9]{1,5})$"));
    const auto m = endereco.match(texto);
    if (!m.hasMatch())
        return false;
    const int numero = m.captured(3).toInt();
    // Five digits allow up to 99999, so the range is checked here; port 0 or 70000 makes the text
    // fall through to the later cases.
    if (numero < 1 || numero > 65535)
        return false;
    host = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    portaTcp = quint16(numero);
    return true;
}

// These are the kinds that a second pass with the real printer lists can change: an installed
// printer's name comes out as Arquivo when the list is empty and as TrabalhoRaw when it is given.
bool precisaDasImpressoras(const Destino &d)
{
    return d.tipo == Tipo::TrabalhoRaw || d.tipo == Tipo::PaginaPadrao || d.tipo == Tipo::Arquivo;
}

QString decodificar(const QByteArray &dados, const QString &codificacao)
{
    // An encoding name the decoder does not know falls back to Latin-1 instead of failing.
    QStringDecoder decodificador(codificacao.toLatin1().constData());
    if (!decodificador.isValid())
        return QString::fromLatin1(dados);
    return decodificador.decode(dados);
}

} // namespace

Destino destinoDe(const QString &porta, const QStringList &impressoras, const QString &impressoraPadrao)
{
    const QString texto = porta.trimmed();
    const QString palavra = texto.toUpper();
    Destino d;

    if (palavra == QLatin1String("TSPRN")) {
        d.tipo = Tipo::PaginaPadrao;
        d.alvo = impressoraPadrao;
        return d;
    }
    // PRN goes to the device mapped to it; with no mapping it becomes a raw job to the default
    // printer, which is empty when none is installed.
    if (palavra == QLatin1String("PRN")) {
        d.alvo = MapaPortasSeriais::mapeamento(palavra);
        d.tipo = d.alvo.isEmpty() ? Tipo::TrabalhoRaw : Tipo::Dispositivo;
        if (d.alvo.isEmpty())
            d.alvo = impressoraPadrao;
        return d;
    }
    if (palavra == QLatin1String("GENERIC")) {
        d.tipo = Tipo::TrabalhoRaw;
        d.alvo = impressoraPadrao;
        // The first printer in list order whose uppercased name contains GENERIC wins.
        for (const QString &nome : impressoras) {
            if (nome.toUpper().contains(palavra)) {
                d.alvo = nome;
                break;
            }
        }
        return d;
    }
    // Network addresses are tried before LPT/COM and printer names, so a printer named like
    // host:port is reached over the network.
    if (lerEnderecoRede(texto, d.alvo, d.portaTcp)) {
        d.tipo = Tipo::Rede;
        return d;
    }
    // LPT0 and COM0 do not match and fall through to printer names and paths.
    static const QRegularExpression numerada(QStringLiteral("^(LPT|COM)[1-9][0-9]*$"));
    if (numerada.match(palavra).hasMatch()) {
        d.tipo = Tipo::Dispositivo;
        d.alvo = MapaPortasSeriais::dispositivo(palavra);
        return d;
    }
    for (const QString &nome : impressoras) {
        // The match ignores case, and the target keeps the installed printer's own spelling.
        if (nome.compare(texto, Qt::CaseInsensitive) == 0) {
            d.tipo = Tipo::TrabalhoRaw;
            d.alvo = nome;
            return d;
        }
    }
    // Everything left is a path, for example "C:" or "/tmp/etiqueta.txt".
    d.tipo = Tipo::Arquivo;
    d.alvo = texto;
    return d;
}

void escrever(const QString &porta, const QByteArray &dados, const QString &codificacao)
{
    const QString texto = porta.trimmed();
    if (texto.isEmpty())
        throw EPortaImpressao(porta, tr("a porta de impressão não foi informada"), EPortaImpressao::Etapa::Abertura,
                              false);

    // The first pass with empty lists decides whether the installed printers are needed at all.
    Destino d = destinoDe(texto, {}, {});
    if (precisaDasImpressoras(d))
        d = destinoDe(texto, QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName());

    // Page drawing does not receive this limit; desenharPagina reads it again for its queue check.
    const int limite = tempoLimiteMs();
    switch (d.tipo) {
    case Tipo::PaginaPadrao:
        // Only the page path decodes the bytes; every other path sends them as they are.
        desenharPagina(texto, d.alvo, decodificar(dados, codificacao));
        break;
    case Tipo::TrabalhoRaw:
        escreverTrabalhoRaw(texto, d.alvo, dados, limite);
        break;
    case Tipo::Rede:
        escreverRede(texto, d.alvo, d.portaTcp, dados, limite);
        break;
    case Tipo::Dispositivo:
        // A device is opened without being created or truncated; a file is created or truncated.
        escreverArquivo(texto, d.alvo, true, dados, limite);
        break;
    case Tipo::Arquivo:
        escreverArquivo(texto, d.alvo, false, dados, limite);
        break;
    }
}

void escreverPrnDispositivo(const QString &porta, const QByteArray &dados, const QString &codificacao)
{
    const QString texto = porta.trimmed();
    // The PRN test ignores case; any other text takes the ordinary route.
    if (texto.toUpper() != QLatin1String("PRN")) {
        escrever(porta, dados, codificacao);
        return;
    }
    QString alvo = MapaPortasSeriais::mapeamento(QStringLiteral("PRN"));
#ifdef Q_OS_WIN
    // On Windows an unmapped PRN is opened by its own name as typed.
    if (alvo.isEmpty())
        alvo = texto;
#else
    if (alvo.isEmpty())
        alvo = MapaPortasSeriais::dispositivo(QStringLiteral("LPT1"));
#endif
    escreverArquivo(texto, alvo, true, dados, tempoLimiteMs());
}

int tempoLimiteMs()
{
    bool ok = false;
    // A value of zero, a negative value or text that is not a number is ignored.
    int ms = qEnvironmentVariable("ORVEX_PRINTER_TIMEOUT_MS").toInt(&ok);
    if (ok && ms > 0)
        return ms;
    const QString arquivo = ModuleSettings::configFile();
    // The configuration file is read only when it exists, and a non-positive key is ignored like a
    // missing one.
    if (QFileInfo::exists(arquivo)) {
        QSettings settings(arquivo, QSettings::IniFormat);
        ms = settings.value(QStringLiteral("Impressoras/TempoLimiteMs")).toInt(&ok);
        if (ok && ms > 0)
            return ms;
    }
    return kTempoLimitePadraoMs;
}

} // namespace PortaImpressao
