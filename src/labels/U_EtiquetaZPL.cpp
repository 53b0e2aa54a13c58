#include "labels/U_EtiquetaZPL.h"

#include <stdexcept>

// Placeholder bodies until the layout printing lands.

TParametrosEtiquetaList::~TParametrosEtiquetaList()
{
    qDeleteAll(m_itens);
}

int TParametrosEtiquetaList::Add(PParametrosEtiqueta value)
{
    m_itens.append(value);
    return static_cast<int>(m_itens.size()) - 1;
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const
{
    return m_itens.value(index, nullptr);
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString &paramName) const
{
    for (PParametrosEtiqueta item : m_itens)
        if (item->nome.toUpper() == paramName.toUpper())
            return item;
    return nullptr;
}

bool imprimirEtiquetaZPL(TParametrosEtiquetaList &, const QString &, const QString &, const QString &, double,
                         const QString &)
{
    throw std::logic_error("imprimirEtiquetaZPL: not built yet");
}

void enviarImpressora(const QString &, const QString &)
{
    throw std::logic_error("enviarImpressora: not built yet");
}

void imprimirRaw(const QString &, const QString &) {}
