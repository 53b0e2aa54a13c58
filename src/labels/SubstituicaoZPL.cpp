/*
 * Fills label placeholders by plain string replacement, column by column. The helper substituir
 * calls its lambda only when the exact-case marker is present, so the hexadecimal conversion runs
 * only for columns whose UNICODE placeholder actually appears.
 */
#include "SubstituicaoZPL.h"

#include "session/HexParaTexto.h"

namespace orvex::labels {

namespace {

template <typename Valor>
void substituir(QString &texto, const QString &marcador, Valor &&valor)
{
    if (texto.contains(marcador, Qt::CaseSensitive))
        texto.replace(marcador, valor(), Qt::CaseInsensitive);
}

} // namespace

QString substituirCampos(const QString &modelo, const QList<ColunaEtiqueta> &colunas)
{
    QString texto = modelo;
    for (const ColunaEtiqueta &coluna : colunas) {
        const QString valor = coluna.nulo ? QString() : coluna.valor;
        substituir(texto, QStringLiteral("<<") + coluna.nome + QStringLiteral(">>"), [&] { return valor; });
        substituir(texto, QStringLiteral("<<UNICODE ") + coluna.nome + QStringLiteral(">>"),
                   [&] { return HexParaTexto(valor.toLatin1()); });
    }
    return texto;
}

} // namespace orvex::labels
