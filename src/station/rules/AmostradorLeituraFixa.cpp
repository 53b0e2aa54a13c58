#include "station/rules/AmostradorLeituraFixa.h"

#include "station/rules/PesoOperacoes.h"

void AmostradorLeituraFixa::reiniciar()
{
    m_contador = 0;
    m_amostras = 0;
    m_nPeso1 = PesoDecimal(1);
    m_nPeso2 = PesoDecimal(2);
    m_nPeso3 = PesoDecimal(3);
}

void AmostradorLeituraFixa::zerar()
{
    m_contador = 0;
    m_amostras = 0;
    m_nPeso1 = PesoDecimal();
    m_nPeso2 = PesoDecimal();
    m_nPeso3 = PesoDecimal();
}

DecisaoLeituraFixa AmostradorLeituraFixa::avaliar(const LeituraQuadroFixo &leitura, bool pesando,
                                                  const PesoDecimal &tara, const PesoDecimal &pesoMinimo,
                                                  bool novaPesagem)
{
    DecisaoLeituraFixa d;
    d.novaPesagem = novaPesagem;
    // A frame without a readable weight changes nothing: a garbled frame
    // between two loads must not re-arm the station for the same load.
    if (!pesando || !leitura.bruto)
        return d;

    d.ignorado = false;
    const PesoDecimal q = *leitura.bruto;
    const PesoDecimal taraAbs = absPeso(tara);
    d.bruto = q;
    d.liquido = diferencaPeso(q, taraAbs);
    d.cor = LimiaresBalanca::corLeituraFixa(q, leitura.estavel, pesoMinimo);

    if (LimiaresBalanca::rearmaLeituraFixa(leitura.estavel, q)) {
        reiniciar();
        d.novaPesagem = true;
    }
    if (!leitura.estavel || !positivo(q))
        return d;

    // A stable frame above zero (loads under 1 kg were reset just above, so
    // they never pair).
    d.pesoGravar = d.liquido;
    ++m_contador;
    if (m_amostras < 2)
        ++m_amostras;
    if (m_contador == 1) {
        m_nPeso1 = q;
    } else if (m_contador == 2) {
        m_nPeso2 = q;
        m_contador = 0;
    }
    d.oferecer = d.novaPesagem && positivo(d.liquido) && positivo(m_nPeso1) && m_nPeso1 == m_nPeso2
                 && m_amostras == 2;
    return d;
}
