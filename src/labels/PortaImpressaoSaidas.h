#pragma once

#include <QByteArray>
#include <QString>

// The outputs behind PortaImpressao::escrever, one per kind of port. Each
// raises EPortaImpressao naming `porta`, the text the operator chose.
namespace PortaImpressao {

// A file, or a device when `dispositivo` (then it must exist: nothing is
// created in its place).
void escreverArquivo(const QString &porta, const QString &caminho, bool dispositivo, const QByteArray &dados,
                     int tempoLimiteMs);

// Network printer: connect, write, half-close, then wait for the printer to
// close, each step within the time limit.
void escreverRede(const QString &porta, const QString &host, quint16 portaTcp, const QByteArray &dados,
                  int tempoLimiteMs);

// A raw job to an installed printer (the default one when `impressora` is empty).
void escreverTrabalhoRaw(const QString &porta, const QString &impressora, const QByteArray &dados,
                         int tempoLimiteMs);

// The text's lines drawn on pages of a printer (the default one when empty).
void desenharPagina(const QString &porta, const QString &impressora, const QString &texto);

// The cause of a failed system call, in the operator's words.
QString causaDoSistema(int codigoErro);

} // namespace PortaImpressao
