#pragma once

// Small helpers shared by the station files of the order requirements.

#include "TF_PesagemDesossaDetalhe.h"

namespace ExigenciasApoio {

// The order the station weighs for: the one chosen, else the entry's.
inline QVariant ordemDaEstacao(const TF_PesagemDesossaDetalhe &e)
{
    const QVariant ordem = e.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    return ordem.isNull() ? TF_PesagemDesossaDetalhe::entrada(QStringLiteral("ID_ORDEM_PRODUCAO")) : ordem;
}

// The lot read: the one Q_LoteEntrada stands on, else the station's; null
// when there is none.
inline QVariant loteLido(const TF_PesagemDesossaDetalhe &e)
{
    if (e.Q_LoteEntrada.Active() && !e.Q_LoteEntrada.IsEmpty()) {
        const TField *f = e.Q_LoteEntrada.FindField(QStringLiteral("ID_LOTE_ENTRADA"));
        if (f && !f->IsNull())
            return f->Value();
    }
    return e.id_lote_entrada != 0 ? QVariant(e.id_lote_entrada) : QVariant();
}

// Opens the station's slaughter record for a carcass weighing, a lot and a side.
inline void abrirRegistroAbate(TF_PesagemDesossaDetalhe &e, double carcaca, const QVariant &lote, const QString &letra)
{
    e.Q_RegistroAbate.Close();
    e.Q_RegistroAbate.ParamByName(QStringLiteral("Id_Carcaca_Pesagem")).setValue(carcaca);
    e.Q_RegistroAbate.ParamByName(QStringLiteral("id_lote_entrada")).setValue(lote);
    e.Q_RegistroAbate.ParamByName(QStringLiteral("banda")).setAsString(letra);
    e.Q_RegistroAbate.Open();
}

// A refusal of the requirements: the code read stays (unless the caller
// says otherwise), the keyboard reader's flag follows "F12 - Manual".
inline void recusar(TF_PesagemDesossaDetalhe &e, const Veredicto &v, bool marcaGancheira = false,
                    bool limpaLote = false)
{
    RegraRecusa regra;
    regra.codigo = RegraRecusa::Mantido;
    regra.marcaGancheira = marcaGancheira;
    regra.limpaLote = limpaLote;
    regra.sempreErroUSB = e.leitorTecladoManual();
    e.recusarLeitura(v, regra);
}

inline QString texto(double numero)
{
    return QString::number(numero, 'f', 0);
}

inline QString texto(const QVariant &numero)
{
    return numero.isNull() ? QString() : texto(numero.toDouble());
}

} // namespace ExigenciasApoio
