#pragma once
// What the dialogs of the return weighing see of the screen that opens them:
// the order it shows, the line's company, the workstation's peripherals,
// its two state flags, its barcode layout lookup and its grid refresh.
// The return weighing screen implements it.

#include "devices/TParametrizacaoPeriferico.h"

#include <QString>
#include <QVariant>

class TQuery;

class ContextoRetorno
{
public:
    virtual ~ContextoRetorno() = default;

    // ID_ORDEM_PRODUCAO of the screen's returns (Q_PesagemRetorno).
    virtual QVariant ordemProducaoRetorno() const = 0;
    // CODIGO_EMPRESA of the entry list's line.
    virtual QVariant empresaLinha() const = 0;
    // The screen's copy of the workstation's peripherals.
    virtual const TParametrizacaoPeriferico &perifericos() const = 0;

    // Estorno: a reversal is under way (confirmations wait); Pesando: scale
    // frames are being processed.
    virtual bool estorno() const = 0;
    virtual void definirEstorno(bool valor) = 0;
    virtual bool pesando() const = 0;
    virtual void definirPesando(bool valor) = 0;

    // Reopens the barcode layout items of a code length, restricted to one
    // column unless it is empty; read through parametrosCodigoBarras().
    virtual void LocalizaParametros(double campo_chave, const QString &coluna_relacionada) = 0;
    // The items LocalizaParametros opened (Q_ParametoCodigoBarras).
    virtual TQuery &parametrosCodigoBarras() = 0;

    // Reopens the screen's returns for the current order.
    virtual void Atualiza_Grids() = 0;
};
