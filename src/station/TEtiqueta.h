#pragma once

// The station's reversal record: one weighing, its lot and what the
// reversal block needs to put the lot back. The reversal dialog fills the
// station's record; estornarEtiquetas empties it after the block.

#include <QDate>
#include <QString>

#include <cstdint>

struct TTipoEstorno {
    enum Tipo { ETIQUETA = 0, ULTIMA_PESAGEM = 1 };
    Tipo Estono = ETIQUETA;
};

struct TEtiqueta {
    TTipoEstorno tipoEstorno;
    QString CodigoBarras;
    std::int32_t flagProdutoComposto = 0;
    double idLoteEntrada = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    double peso = 0;
    double idParametroLote = 0;
    double quantidade = 0;
    double idLinhaProducao = 0;
    double codigoAlmoxarifado = 0;
    double sequencialProduto = 0;
    std::int32_t flagDesossa = 0;
    double idQuarteio = 0;
    double idPesagemDesossa = 0;
    QString codigoProduto;
    QString descricaoProduto;
    QString numeroLote;
    QDate dataProducao;
    double pesoBruto = 0;
    double taraTotal = 0;
    bool ConfimadoEstorno = false;
};

// Empties every field except the kind of reversal and the production date.
inline void LimparEtiqueta(TEtiqueta &etiqueta)
{
    const TTipoEstorno tipo = etiqueta.tipoEstorno;
    const QDate data = etiqueta.dataProducao;
    etiqueta = TEtiqueta();
    etiqueta.tipoEstorno = tipo;
    etiqueta.dataProducao = data;
}
