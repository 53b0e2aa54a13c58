/*
 * Copies the workstation's scale settings from its peripheral parameters into a TBalanca decoder,
 * and sets the module's decimal separator to a point.
 */
#include "BalancaGenerica.h"

#include "devices/U_RotinaBalanca.h"
#include "session/TField.h"

void configurarBalancaGenerica(TBalanca &balanca, const TParametrizacaoPeriferico &p)
{
    // Each int setting is narrowed with short() because the decoder's setters take short values.
    balanca.setPosicaoCaracterEstabilizacao(short(p.PosicoesInicioEstab));
    balanca.setCaracterPesoEstavel(p.CaracterEstab);
    balanca.setPosicaoInicioPeso(short(p.PosicoesInicioPeso));
    balanca.setTamanhoPeso(short(p.TamanhoString));
    balanca.setCasasDecimaisPeso(short(p.NumeroDecimais));
    balanca.setUtilizaEstabilizacaoBalanca(short(p.UtilizaEstabilizacaoBalanca));
    balanca.setQuantidadeVerificacoesPeso(short(p.QuantidadeVerificacaoPeso));
    // Only the value 1 turns the on-request protocol on; zero or any other value leaves it off.
    balanca.setUtilizaProtocoloPrt1(p.protocoloBalancaPrix == 1);
}

void ajustarSeparadores()
{
    TFormatSettings::module().DecimalSeparator = QLatin1Char('.');
}
