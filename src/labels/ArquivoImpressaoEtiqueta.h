#pragma once

// The print file of a field layout printed by a label job: the label's
// lines are written to a file of their own under <temp>/ORVEX/, in the
// workstations' code page, then read back, joined without line breaks and
// sent to the printer port in one piece, followed by one CR LF.
//
//   const QString arquivo = ArquivoImpressaoEtiqueta::criar(numeroCaixa);
//   ArquivoImpressaoEtiqueta::acrescentar(arquivo, linhasDoRegistro);   // per row
//   const auto envio = ArquivoImpressaoEtiqueta::enviar(arquivo, porta);
//   if (!envio.mensagem.isEmpty()) mostrar(envio.mensagem);            // size 20, sound
//   QFile::remove(arquivo);

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvex::labels::ArquivoImpressaoEtiqueta {

// The folder of the print files: "ORVEX" under the temporary path, created
// when missing.
QString pasta();

// "etiqueta_" + the box number, each character a file name cannot hold
// ('/', '\\', ':', '*', '?', '"', '<', '>', '|', control characters)
// replaced by '_', so a box number never leaves the folder.
QString nomeBase(const QString &numeroCaixa);

// The time of the clash suffix.
using Relogio = std::function<QDateTime()>;

// Name tries after the plain name, each with the suffix "ddMMyy_hh_mm_ss"
// of the time then.
constexpr int kTentativasComHora = 11;

// Creates an empty print file for the box in pasta() and returns its path.
// The file is created exclusively: any file already there under the name,
// even one planted a moment before, is a clash. The plain name first, then
// the name + the time's suffix up to kTentativasComHora times; one more
// clash (or a folder that cannot be made or written) raises EDatabaseError.
// `relogio` empty: the workstation's clock.
QString criar(const QString &numeroCaixa, const Relogio &relogio = {});

// Appends the lines, each ended by CR LF, in the code page of label text
// (LinhasEtiqueta::codificar). A write that fails raises EDatabaseError.
void acrescentar(const QString &arquivo, const QStringList &linhas);

// Which of the sender's reports applies.
enum class Falha {
    Nenhuma,
    ArquivoAusente,   // no file: failed, nothing said
    Acesso,           // "Problemas ao acessar o arquivo de impressão \"<file>\"!"
    Leitura,          // "Problemas ao ler o arquivo de impressão \"<file>\"!"
    AberturaPorta,    // "Problemas ao abrir a porta <port> da impressora !"
    Envio,            // "Problemas ao enviar dados para a impressora !"
    Fechamento,       // "Problemas ao fechar a conexão com a impressora !"
    Outra,            // "Problemas ao abrir conexão com a porta <port> da impressora !"
};

struct ResultadoEnvio {
    Falha falha = Falha::Nenhuma;
    QString mensagem;   // the report to show (size 20, error sound); empty for Nenhuma and ArquivoAusente
    bool falhou() const { return falha != Falha::Nenhuma; }
};

// Sends a print file to the port: the joined text, when not empty,
//   "GENERIC" (any case)  a raw job through imprimirRaw (the text as UTF-8);
//   "TSPRN", "PRN"        the lines drawn on the default printer's page;
//   anything else         PortaImpressao::escrever (device, network, file),
//                         in the code page, followed by CR LF.
// Never raises: every failure is the report of its kind.
ResultadoEnvio enviar(const QString &arquivo, const QString &porta);

// The report of a kind, for `arquivo` and `porta`.
QString mensagem(Falha falha, const QString &arquivo, const QString &porta);

} // namespace orvex::labels::ArquivoImpressaoEtiqueta
