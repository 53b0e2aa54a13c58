/*
 * Builds the confirmation step's statements as fresh line lists: the check that a product belongs
 * to a family, the insert of one log row, and the update of an order's situation. The caller binds
 * the named parameters before running them.
 */
#include "ConfirmaStatements.h"

#include "session/TSQLLines.h"

namespace ConfirmaSQL {

TSQLLines produtoDaFamilia()
{
    // The IN subquery matches the product's material against the family. A material listed twice
    // in the family still gives one row per product.
    return {
        QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  FROM ORVEX_VEN.PRODUTO P"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND P.CODIGO_MATERIAL IN (SELECT F.CODIGO_MATERIAL"),
        QStringLiteral("                               FROM ORVEX_PCP.FAMILIA_MATERIA_PRIMA F"),
        QStringLiteral("                              WHERE F.ID_FAMILIA = :id_familia)"),
    };
}

TSQLLines gravaLog()
{
    // The id comes from the sequence inside the insert itself, so the caller binds every column
    // except this one.
    return {
        QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA_LOG"),
        QStringLiteral("  (ID_PESAGEM_DESOSSA_LOG, ID_PESAGEM_DESOSSA, DATA, USERNAME, DESCRICAO, LIBERACAO, ID_ORDEM_PRODUCAO)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (ORVEX_PEC.SQ_PESAGEM_DESOSSA_LOG.NEXTVAL, :ID_PESAGEM_DESOSSA, :DATA, :USERNAME, :DESCRICAO,"),
        QStringLiteral("   :LIBERACAO, :ID_ORDEM_PRODUCAO)"),
    };
}

TSQLLines atualizaOrdemProducao()
{
    return {
        QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO"),
        QStringLiteral("   SET SITUACAO = :SITUACAO"),
        QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
    };
}

} // namespace ConfirmaSQL
