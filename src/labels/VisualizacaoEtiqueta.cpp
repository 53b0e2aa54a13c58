/*
 * Draws a ZPL printer text in a modal preview dialog. When no graphics are given, the graphics
 * that the text's ^XG commands name are loaded first: each file stored for a name in
 * ORVEX_PCP.ARQUIVOS_GRF is run through a separate interpreter, whose graphic memory is then
 * handed to a second interpreter that reads the label itself. Printer resolution codes are also
 * turned into dots per millimetre.
 */
#include "VisualizacaoEtiqueta.h"

#include "DialogoVisualizacaoEtiqueta.h"
#include "session/TQuery.h"

namespace orvex::labels {

void mostrarVisualizacaoEtiqueta(QWidget *dono, const QByteArray &zpl, int pontosPorMm)
{
    mostrarVisualizacaoEtiqueta(dono, zpl, pontosPorMm,
                                graficosDaEstacao(zpl::InterpretadorZpl::graficosReferidos(zpl)));
}

void mostrarVisualizacaoEtiqueta(QWidget *dono, const QByteArray &zpl, int pontosPorMm,
                                 const zpl::MemoriaGraficos &graficos)
{
    zpl::InterpretadorZpl interpretador(graficos);
    DialogoVisualizacaoEtiqueta dialogo(dono, interpretador.interpretar(zpl), pontosPorMm);
    dialogo.ShowModal();
}

int pontosPorMmDaResolucao(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("2"))
        return 12;
    if (c == QLatin1String("3"))
        return 24;
    return 8;
}

zpl::MemoriaGraficos graficosDaEstacao(const QStringList &nomes)
{
    zpl::InterpretadorZpl carga;
    if (nomes.isEmpty())
        return carga.graficos();
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT ARQUIVO"));
    q.SQL.Add(QStringLiteral("  FROM ORVEX_PCP.ARQUIVOS_GRF"));
    q.SQL.Add(QStringLiteral(" WHERE UPPER(NOME_ARQUIVO) = :NOME_ARQUIVO"));
    q.SQL.Add(QStringLiteral(" ORDER BY ID_ARQUIVOS_GRF"));
    for (const QString &nome : nomes) {
        // "R:LOGO.GRF" is the file LOGO.GRF of whichever package holds it;
        // each file is a ~DG that names the graphic itself.
        q.Close();
        // The name after the first colon, e.g. "R:LOGO.GRF" gives "LOGO.GRF"; a name without a
        // colon gives an empty name.
        q.ParamByName(QStringLiteral("NOME_ARQUIVO")).setAsString(nome.section(QLatin1Char(':'), 1));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            carga.interpretar(q.FieldByName(QStringLiteral("ARQUIVO")).AsString().toLatin1());
    }
    return carga.graficos();
}

} // namespace orvex::labels
