#pragma once

// What the stock-label and carcass-label readers of the station share: the
// lot just read, the inspection-number check, small screen helpers.

#include "station/rules/ExigenciasDestino.h"

#include <QString>
#include <QVariant>

class QWidget;
class TF_PesagemDesossaDetalhe;

namespace LeituraEstoque {

// Q_LoteEntrada holds the lot of the box read.
bool loteLido(const TF_PesagemDesossaDetalhe &e);
// A column of that lot (null without lot or column).
QVariant campoLote(const TF_PesagemDesossaDetalhe &e, const QString &campo);
// A number set and not zero.
bool preenchido(const QVariant &v);
// The entry form is "Leitor" or "Leitor e Balança".
bool formaLeitor(const TF_PesagemDesossaDetalhe &e);
// The current order's inspection number (SIF) against the lot's; accepted
// when either is empty.
Veredicto verificarSif(TF_PesagemDesossaDetalhe &e);
// A date as the station writes it, "dd/mm/yyyy" (empty for none).
QString textoData(const QVariant &data);
// Focus on a control that can take it.
void focarControle(QWidget *controle);

} // namespace LeituraEstoque
