#pragma once

// Peripherals of a weighing workstation: its settings from the database, the
// opening and closing of its scale (serial port or TCP) and reader ports, the
// search for the scale's serial port, and the module's temporary folder.
// Everything runs on the screen's thread. Warnings go through the modal seam
// as ".:: Advertência ::." boxes with an OK button.

#include "TParametrizacaoPeriferico.h"

#include <QChar>
#include <QString>
#include <QVariant>

class QObject;
class TClientSocket;
class TComDataPacket;
class TComPort;

// The settings of the workstation for a company: the default scale item, or
// the given one (any item of the workstation's header, default or not).
// No settings row leaves the initial values (Parametrizado false).
// Database errors propagate.
TParametrizacaoPeriferico buscarParametrizacaoPeriferico(qint32 codigoEmpresa, const QString &estacao,
                                                        qint32 itemBalanca = 0);

// Configures and opens the scale's port. A TComPort takes the settings (or,
// without settings, its cache in PORT.INI) and answers whether it opened; a
// TClientSocket starts connecting and always answers false (ask
// verificarConexaoBalanca afterwards); anything else is an unknown device.
bool abrirPortaBalanca(QObject *componente, const TParametrizacaoPeriferico &parametros);
// Opens the serial reader with its settings and attaches the packet splitter
// with the reader's start and stop strings.
bool abrirPortaLeitor(QObject *componente, TComDataPacket *pacote, TParametrizacaoPeriferico parametros);
// Closes a serial port (caching its settings in PORT.INI first) or a socket.
void fecharPorta(QObject *componente);
// Caches a serial port's settings in pasta + arquivo (empty folder: the
// temporary folder). Errors are ignored.
void gravarConfiguracaoPorta(QObject *componente, const QString &pasta, const QString &arquivo);
// True when the port can be opened now: it exists and no other program holds it.
bool portaSerialExiste(const QString &nomePorta);
// Lets the connection come up (about 600 ms, events processed meanwhile) and
// answers whether it did; warns when it did not.
bool verificarConexaoBalanca(TClientSocket *socket);
// With detectar_porta_serial = 1: listens on the port's current name, then on
// COM1 to COM20, and stays open on the first that sends anything; a port found
// that differs from the settings is stored for the scale item.
void detectarPortaBalanca(const TParametrizacaoPeriferico &parametros, TComPort *porta);
// Reopens the port on `nomePorta` and returns what arrives within about
// 124 ms (empty when nothing, or when the port cannot be opened).
QString lerPortaSerial(TComPort *porta, const QString &nomePorta);
// Stores the scale item's serial port on the server.
void gravarPortaSerialBalanca(const TParametrizacaoPeriferico &parametros, const QString &porta);

// The module's temporary folder (the user's temporary path + "QUORVANE"),
// created when missing, with a closing separator.
QString pastaTemporaria();
QString somenteNumeros(const QString &texto);
QString substituirCaracter(const QString &texto, QChar a, QChar b);
QVariant primeiroNaoNulo(const QVariant &a, const QVariant &b);
