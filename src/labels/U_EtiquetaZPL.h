#pragma once
// Labels of the ERP's export layouts (ORVEX_VEN.LAYOUT_EXP, NOVO_LAYOUT = 1):
// a ZPL program per printer resolution with "<<COLUMN>>" placeholders and a
// data query whose ":NAME" parameters the caller supplies in a parameter
// list. One label per row of the query goes to the printer port.

#include "session/TField.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One parameter of the layout's query.
struct TParametrosEtiqueta {
    QString nome;        // as written in the query, without the colon; any case
    QVariant valor;
    TFieldType tipoDados = ftUnknown;
};
using PParametrosEtiqueta = TParametrosEtiqueta *;

// Owns the records added to it and frees them with itself.
class TParametrosEtiquetaList {
public:
    TParametrosEtiquetaList() = default;
    TParametrosEtiquetaList(const TParametrosEtiquetaList &) = delete;
    TParametrosEtiquetaList &operator=(const TParametrosEtiquetaList &) = delete;
    ~TParametrosEtiquetaList();

    int Add(PParametrosEtiqueta value);
    PParametrosEtiqueta Get(int index) const;
    PParametrosEtiqueta Items(int index) const { return Get(index); }
    // The first item whose name equals `paramName` after locale-aware upper
    // case of both; nullptr when none does.
    PParametrosEtiqueta GetParam(const QString &paramName) const;
    PParametrosEtiqueta Params(const QString &paramName) const { return GetParam(paramName); }
    int Count() const { return static_cast<int>(m_itens.size()); }

private:
    QList<PParametrosEtiqueta> m_itens;
};

// Prints one label per row of layout `idLayout`'s query (or `sqlFixo` when
// not empty) with the program of resolution `resolucao` (empty: the
// workstation's), on the connection named `databaseName`. True when every
// row was sent; a refusal or failure raises with its message.
bool imprimirEtiquetaZPL(TParametrosEtiquetaList &parametros, const QString &porta, const QString &sqlFixo,
                         const QString &resolucao, double idLayout,
                         const QString &databaseName = QStringLiteral("Data_Base"));

// One text to a printer port: blank sends nothing; "GENERIC" is a raw job;
// anything else is a device or file written in UTF-8 with a CR LF.
// Here "PRN" is the device of that name (PortaImpressao::escreverPrnDispositivo)
// and "TSPRN" the default printer's page. Any failure raises
// "Problemas ao abrir conexão com a porta <porta> da impressora !".
void enviarImpressora(const QString &texto, const QString &porta);

// A raw job to the first installed printer whose name contains
// `nomeImpressora` (upper-cased), else to the default printer.
// A job that does not go out raises the message of enviarImpressora naming
// `nomeImpressora`: a label never printed must not pass for printed.
void imprimirRaw(const QString &nomeImpressora, const QString &texto);

// The printer of imprimirRaw among `impressoras` (in the system's order):
// the first whose upper-cased name contains the upper-cased wanted name,
// else `padrao`.
QString escolherImpressoraRaw(const QString &nomeImpressora, const QStringList &impressoras,
                              const QString &padrao);

// "Problemas ao abrir conexão com a porta <porta> da impressora !"
QString mensagemConexaoImpressora(const QString &porta);
