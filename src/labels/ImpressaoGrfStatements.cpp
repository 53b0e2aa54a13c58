/*
 * Holds the statements of the graphic upload: package lists, package files, a file's contents, and
 * the log of each file sent. Each call returns a fresh list of lines. The layout and package
 * filters read the key list ORVEX.CLAUSULA_IN, which the caller fills under key 99 for the layouts
 * and key 1 for the packages before opening.
 */
#include "ImpressaoGrfStatements.h"

namespace ImpressaoGrfSQL {

TSQLLines grf()
{
    // Every package starts unselected; SELECIONADO is a constant 0 column.
    return {
        QStringLiteral("SELECT 0 SELECIONADO, P.*"),
        QStringLiteral("  FROM ORVEX_PCP.PACOTE_GRF P"),
        QStringLiteral(" ORDER BY P.ID_PACOTE_GRF"),
    };
}

TSQLLines layout()
{
    return {
        QStringLiteral("SELECT L.ID_LAYOUT_EXP, L.DESCRICAO"),
        QStringLiteral("  FROM ORVEX_VEN.LAYOUT_EXP L"),
        QStringLiteral(" WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 99)"),
        QStringLiteral(" ORDER BY L.ID_LAYOUT_EXP"),
    };
}

TSQLLines expGrf()
{
    return {
        QStringLiteral("SELECT G.ID_PACOTE_GRF"),
        QStringLiteral("  FROM ORVEX_VEN.LAYOUT_EXP_GRF G"),
        QStringLiteral(" WHERE G.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 99)"),
        QStringLiteral(" ORDER BY G.ID_PACOTE_GRF"),
    };
}

TSQLLines grfItem()
{
    // Files of the chosen packages start selected, and each row carries its package description.
    return {
        QStringLiteral("SELECT 1 SELECIONADO,"),
        QStringLiteral("       A.ID_ARQUIVOS_GRF,"),
        QStringLiteral("       A.NOME_ARQUIVO,"),
        QStringLiteral("       RPAD(' ', 254) STATUS,"),
        QStringLiteral("       P.DESCRICAO DESCRICAO_PACOTE"),
        QStringLiteral("  FROM ORVEX_PCP.ARQUIVOS_GRF A"),
        QStringLiteral("  JOIN ORVEX_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = A.ID_PACOTE_GRF"),
        QStringLiteral(" WHERE A.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)"),
        QStringLiteral(" ORDER BY A.ID_PACOTE_GRF, A.ID_ARQUIVOS_GRF"),
    };
}

TSQLLines arqGrf()
{
    return {
        QStringLiteral("SELECT ARQUIVO"),
        QStringLiteral("  FROM ORVEX_PCP.ARQUIVOS_GRF"),
        QStringLiteral(" WHERE ID_ARQUIVOS_GRF = :ID_ARQUIVOS_GRF"),
    };
}

TSQLLines registraEnvio()
{
    // An anonymous block: the sequence gives the id, the server supplies the date and user, and
    // the insert is committed within the same call.
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  INSERT INTO ORVEX_PCP.ARQUIVOS_GRF_IMPRESSAO"),
        QStringLiteral("    (ID_ARQUIVOS_GRF_IMPRESSAO, ID_ARQUIVOS_GRF, DESCRICAO_PACOTE, NOME_ARQUIVO,"),
        QStringLiteral("     DATA_IMPRESSAO, USUARIO_IMPRESSAO, ESTACAO_TRABALHO, PORTA_IMPRESSAO)"),
        QStringLiteral("  VALUES"),
        QStringLiteral("    (ORVEX_PCP.SQ_ARQUIVOS_GRF_IMPRESSAO.NEXTVAL, :id_arquivos_grf, :descricao_pacote, :nome_arquivo,"),
        QStringLiteral("     SYSDATE, TRIM(USER), :estacao_trabalho, :porta_impressao);"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    };
}

} // namespace ImpressaoGrfSQL
