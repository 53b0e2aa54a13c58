// Statements of the station's label printing.
#include "ImpressaoStatements.h"

#include "session/TSQLLines.h"

namespace ImpressaoSQL {

// Joins the order to its production-table item on both the item id and the table id, so an item
// that belongs to another programme does not match, and the query returns no row.
TSQLLines buscaLayout()
{
    return {
        QStringLiteral("SELECT IT.ID_LAYOUT_EXP LAYOUT"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  JOIN ORVEX_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = O.ID_ITEM_TABELA_PCP"),
        QStringLiteral("                                   AND IT.ID_TABELA_PCP = O.ID_TABELA_PCP"),
        QStringLiteral(" WHERE O.ID_ORDEM_PRODUCAO = :ID_PROD"),
    };
}

// Several parameter rows may exist for one company and station. Ordering by the parameter id makes
// the oldest row come first for a caller that reads only the first row.
TSQLLines resolucaoImpressora()
{
    return {
        QStringLiteral("SELECT P.RESOLUCAO_IMPRESSORA_ZEBRA"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETRO_BALANCA P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND P.ESTACAO = :estacao"),
        QStringLiteral(" ORDER BY P.ID_PARAMETRO_BALANCA"),
    };
}

} // namespace ImpressaoSQL
