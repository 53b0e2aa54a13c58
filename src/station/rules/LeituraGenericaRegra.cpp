/*
 * Turns one decoded scale frame into a display and offer decision, with no state of its own. The
 * incoming Nova_Pesagem and validation flags are copied into the decision, so the caller must feed
 * the returned flags into the next frame's input.
 */
#include "station/rules/LeituraGenericaRegra.h"

#include "station/rules/PesoOperacoes.h"

DecisaoLeituraGenerica LeituraGenericaRegra::avaliar(const EntradaLeituraGenerica &e)
{
    DecisaoLeituraGenerica d;
    d.novaPesagem = e.novaPesagem;
    d.validarNovaPesagem = e.validarNovaPesagem;
    // A rejected frame returns with ignorado still true and both flags exactly as received.
    if (!e.quadroAceito)
        return d;
    d.ignorado = false;

    if (!e.pesando) {
        // The closed-weighing check uses the tare without the container.
        const PesoDecimal liquido = diferencaPeso(e.bruto, absPeso(e.taraSemRecipiente));
        if (!d.novaPesagem && LimiaresBalanca::rearmaGenericaFechada(liquido, e.pesoMinimo))
            d.novaPesagem = true;
        return d;
    }

    d.mostrar = true;
    d.bruto = e.bruto;
    d.liquido = diferencaPeso(e.bruto, absPeso(e.tara));

    if (!e.estavel) {
        d.cor = LimiaresBalanca::corGenericaInstavel(e.bruto, e.pesoMinimo);
        if (!d.novaPesagem && LimiaresBalanca::rearmaGenericaInstavel(d.liquido, e.pesoMinimo))
            d.novaPesagem = true;
        d.ajustarConfirma = true;
        return d;
    }

    d.cor = LimiaresBalanca::corGenericaEstavel(d.liquido);
    if (!positivo(e.bruto))
        return d;

    d.pesoGravar = d.liquido;
    // The comparison runs once and then clears the flag. For example, net 12.345 rounds half to
    // even to 12.34; against a row of 12.34 this is the same load, so novaPesagem becomes false.
    if (d.validarNovaPesagem) {
        const PesoDecimal linha = e.pesoLinhaAtual.value_or(PesoDecimal());
        d.novaPesagem = arredondaPeso(d.liquido, 2, Arredondamento::MeioParaPar)
                        != arredondaPeso(linha, 2, Arredondamento::MeioParaPar);
        d.validarNovaPesagem = false;
    }
    d.oferecer = d.novaPesagem && positivo(d.liquido) && e.podeOferecer;
    // B_Confirma is reset exactly when no offer is made.
    d.ajustarConfirma = !d.oferecer;
    return d;
}
