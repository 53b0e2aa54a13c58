#pragma once
// The box number of a quartering lot made at the station: the next number
// of the box counter written with the company's mask (formato_numero_caixa;
// empty: "00000000"), followed, when the company prints it (imprime_empresa
// 1), by the line id in three digits ("000").
//
// The mask is read as the server's FORMATAR_NUMERO_CAIXA reads it: a mask of
// "0" and "#" only pads with zeros up to its number of "0" and never cuts a
// longer number; any other mask is a number picture where "0" is a digit
// always written, "#" or "9" a digit written from the first significant
// digit or the first "0" on, "," a group separator written on the same
// terms, and every other character is written as it stands (a box mask has
// no decimal point nor the server's picture letters such as V, S or MI,
// which this does not read). A number with
// more digits than such a picture has places is written with "#" in every
// place, as the server does.

#include <QString>

#include <cstdint>

QString formataNumeroCaixa(std::int64_t numero, const QString &mascara);

QString numeroCaixa(std::int64_t sequencial, const QString &formatoNumeroCaixa, int imprimeEmpresa,
                    std::int64_t idLinhaProducao);
