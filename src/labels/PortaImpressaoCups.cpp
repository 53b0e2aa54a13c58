// Installed printers: raw jobs through the print server (the label printer
// gets the bytes untouched), and pages drawn for the port that prints text on
// an ordinary printer.

#include "EPortaImpressao.h"
#include "PortaImpressao.h"
#include "PortaImpressaoSaidas.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace PortaImpressao {

namespace {

// Also used as the document name of drawn pages.
constexpr const char *kTituloTrabalho = "Etiqueta";

QString tr(const char *texto)
{
    return QCoreApplication::translate("PortaImpressao", texto);
}

[[noreturn]] void falhar(const QString &porta, const QString &causa, EPortaImpressao::Etapa etapa)
{
    throw EPortaImpressao(porta, causa, etapa, false);
}

QString ultimoErroCups()
{
    return QString::fromUtf8(cupsLastErrorString());
}

class ConexaoCups {
public:
    // Connects to the configured server in blocking mode and waits up to the limit for the
    // connection; m_http stays null when it fails, and callers check http(). The same limit,
    // converted to seconds (10000 ms becomes 10.0), then bounds each later exchange.
    explicit ConexaoCups(int tempoLimiteMs)
        : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, tempoLimiteMs,
                              nullptr))
    {
        if (m_http)
            httpSetTimeout(m_http, tempoLimiteMs / 1000.0, nullptr, nullptr);
    }
    ~ConexaoCups()
    {
        if (m_http)
            httpClose(m_http);
    }
    ConexaoCups(const ConexaoCups &) = delete;
    ConexaoCups &operator=(const ConexaoCups &) = delete;
    http_t *http() const { return m_http; }

private:
    http_t *m_http;
};

// Frees the IPP response held by a unique_ptr.
struct LiberaIpp {
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};

// A stopped queue would keep the label until someone starts it again, long
// after the box has left the station: the label fails now instead. A queue
// the server does not know fails here too, with its own cause.
void verificarFila(http_t *http, const QString &porta, const QString &impressora)
{
    // The URI names localhost at the IPP port, and the printer name is percent-encoded, so
    // "Etiquetas 1" becomes "/printers/Etiquetas%201".
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     impressora.toUtf8().constData());
    ipp_t *pedido = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char *const atributos[] = {"printer-state", "printer-state-message"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, atributos);
    // cupsDoRequest takes and frees the request, so only the response needs freeing.
    const std::unique_ptr<ipp_t, LiberaIpp> resposta(cupsDoRequest(http, pedido, "/"));

    // An unknown queue is checked before the null response so it fails with its own message.
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        falhar(porta, tr("a impressora %1 não está instalada").arg(impressora), EPortaImpressao::Etapa::Abertura);
    // Any other error, or no answer, lets the job go on.
    if (!resposta || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return;   // the job request reports what the server has against it
    ipp_attribute_t *estado = ippFindAttribute(resposta.get(), "printer-state", IPP_TAG_ENUM);
    // Only a stopped queue fails; idle or busy queues pass.
    if (!estado || ippGetInteger(estado, 0) != IPP_PSTATE_STOPPED)
        return;
    ipp_attribute_t *mensagem = ippFindAttribute(resposta.get(), "printer-state-message", IPP_TAG_TEXT);
    const QString motivo = mensagem ? QString::fromUtf8(ippGetString(mensagem, 0, nullptr)).trimmed() : QString();
    if (motivo.isEmpty())
        falhar(porta, tr("a impressora %1 está parada").arg(impressora), EPortaImpressao::Etapa::Abertura);
    falhar(porta, tr("a impressora %1 está parada: %2").arg(impressora, motivo), EPortaImpressao::Etapa::Abertura);
}

QStringList linhasDe(const QString &texto)
{
    // CRLF becomes LF before splitting, and the empty piece after a final line end is dropped, so
    // "A\r\nB\r\n" gives two lines; empty text gives no lines and a blank page.
    QStringList linhas = QString(texto).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace

void escreverTrabalhoRaw(const QString &porta, const QString &impressora, const QByteArray &dados, int tempoLimiteMs)
{
    // An empty name means destinoDe found no default printer.
    if (impressora.isEmpty())
        falhar(porta, tr("nenhuma impressora padrão está instalada"), EPortaImpressao::Etapa::Abertura);

    ConexaoCups conexao(tempoLimiteMs);
    if (!conexao.http())
        falhar(porta, tr("o servidor de impressão %1 não atendeu").arg(QString::fromUtf8(cupsServer())),
               EPortaImpressao::Etapa::Abertura);

    // The queue is checked before a job is created, so a stopped queue gets no job.
    verificarFila(conexao.http(), porta, impressora);

    const QByteArray destino = impressora.toUtf8();
    const int trabalho = cupsCreateJob(conexao.http(), destino.constData(), kTituloTrabalho, 0, nullptr);
    if (trabalho == 0)
        falhar(porta, tr("a impressora %1 recusou o trabalho: %2").arg(impressora, ultimoErroCups()),
               EPortaImpressao::Etapa::Abertura);

    const auto cancelar = [&] { cupsCancelJob2(conexao.http(), destino.constData(), trabalho, 0); };
    // The cause is read before cancelling, because the cancel request replaces the last error. The
    // document is raw and marked as the last one.
    if (cupsStartDocument(conexao.http(), destino.constData(), trabalho, kTituloTrabalho, CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        const QString causa = ultimoErroCups();
        cancelar();
        falhar(porta, tr("a impressora %1 recusou o trabalho: %2").arg(impressora, causa),
               EPortaImpressao::Etapa::Envio);
    }
    if (cupsWriteRequestData(conexao.http(), dados.constData(), size_t(dados.size())) != HTTP_STATUS_CONTINUE) {
        const QString causa = ultimoErroCups();
        // The document is closed before the job is cancelled.
        cupsFinishDocument(conexao.http(), destino.constData());
        cancelar();
        falhar(porta, tr("o envio à impressora %1 falhou: %2").arg(impressora, causa), EPortaImpressao::Etapa::Envio);
    }
    // A status above the successful range is an error; here the job is not cancelled.
    if (cupsFinishDocument(conexao.http(), destino.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        falhar(porta, tr("a impressora %1 não aceitou o trabalho: %2").arg(impressora, ultimoErroCups()),
               EPortaImpressao::Etapa::Fechamento);
}

void desenharPagina(const QString &porta, const QString &impressora, const QString &texto)
{
    if (impressora.isEmpty())
        falhar(porta, tr("nenhuma impressora padrão está instalada"), EPortaImpressao::Etapa::Abertura);
    const QPrinterInfo info = QPrinterInfo::printerInfo(impressora);
    if (info.isNull())
        falhar(porta, tr("a impressora %1 não está instalada").arg(impressora), EPortaImpressao::Etapa::Abertura);
    {
        // A page waits in a stopped queue as a raw job does.
        ConexaoCups conexao(tempoLimiteMs());
        if (conexao.http())
            verificarFila(conexao.http(), porta, impressora);
    }

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(kTituloTrabalho));
    QPainter pintor;
    if (!pintor.begin(&printer))
        falhar(porta, tr("a impressora %1 não aceitou a página").arg(impressora), EPortaImpressao::Etapa::Abertura);

    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setPointSize(10);
    pintor.setFont(fonte);
    const QFontMetrics medidas = pintor.fontMetrics();
    // Page height in device pixels at the printer's resolution; y is the baseline of the next
    // line.
    const int altura = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = medidas.ascent();
    for (const QString &linha : linhasDe(texto)) {
        // The check comes before drawing, so a line whose baseline would fall below the printable
        // height starts a new page with the baseline back at the ascent.
        if (y > altura) {
            if (!printer.newPage()) {
                // The painter is ended before raising, so the printer is released.
                pintor.end();
                falhar(porta, tr("a impressora %1 não aceitou outra página").arg(impressora),
                       EPortaImpressao::Etapa::Envio);
            }
            y = medidas.ascent();
        }
        pintor.drawText(0, y, linha);
        y += medidas.lineSpacing();
    }
    // A failed end means the page was not accepted, reported at the closing step.
    if (!pintor.end())
        falhar(porta, tr("a impressora %1 não aceitou a página").arg(impressora), EPortaImpressao::Etapa::Fechamento);
}

} // namespace PortaImpressao
