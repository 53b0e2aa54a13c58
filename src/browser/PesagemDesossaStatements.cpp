/*
 * Builds each SQL statement of the deboning entry list as fresh TSQLLines with named parameters,
 * one function per statement, for the caller to bind and run. The statements cover the user's
 * lines, the default line, a line's processes, company and scale parameters, the order list, the
 * manual close (log row, order update and programme finish) and the production-location settings.
 * Only bindOrdens touches a query: it fills every parameter of ordens() from a
 * FiltroOrdensDesossa.
 */
#include "PesagemDesossaStatements.h"

#include "session/TQuery.h"
#include "session/TSQLLines.h"

namespace PesagemDesossaSQL {

TSQLLines linhas()
{
    // The left joins keep a line that has no return movement type or no label layout; those
    // columns then read null. When :VERSAO_CONTROLE_ESTOQUE is 2, lines whose default entry form
    // is 'M' are left out, and a null form reads as 'X' and stays. For example, with version 2,
    // forms 'M', 'A' and null keep only the last two.
    return {
        QStringLiteral("SELECT L.ID_LINHA_PRODUCAO,"),
        QStringLiteral("       L.CODIGO_EMPRESA,"),
        QStringLiteral("       L.DESCRICAO,"),
        QStringLiteral("       L.CODIGO_ALMOXARIFADO_PRODUCAO,"),
        QStringLiteral("       L.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("       L.FORMA_ENTRADA_PADRAO,"),
        QStringLiteral("       L.CODIGO_FABRICA,"),
        QStringLiteral("       L.UTILIZA_RETORNO_MATERIA_PRIMA,"),
        QStringLiteral("       L.TP_MOV_ENTRADA_RETORNO_DES,"),
        QStringLiteral("       TM.ESPECIE_RELACIONADA,"),
        QStringLiteral("       L.POSSUI_ETAPAS_PRODUCAO,"),
        QStringLiteral("       L.LOCALIZA_OP_SAID_PROD_CODBARRA,"),
        QStringLiteral("       L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,"),
        QStringLiteral("       LE.DESCRICAO DESCRICAO_ETIQUETA,"),
        QStringLiteral("       LE.ATIVO ETIQUETA_ATIVA,"),
        QStringLiteral("       L.GERA_MATERIA_PRIMA_PRODUTO,"),
        QStringLiteral("       L.EXIBIR_QNTD_PROG_ENT_PROD,"),
        QStringLiteral("       L.PERMITIR_SUBST_MP_ENT_PROD,"),
        QStringLiteral("       L.TIPO_PROCESSO,"),
        QStringLiteral("       L.BLOQUEIA_MATERIA_PRIMA_VENCIDA"),
        QStringLiteral("  FROM ORVEX_PCP.LINHA_PRODUCAO L"),
        QStringLiteral("  JOIN ORVEX_PCP.USUARIO_LINHA_PRODUCAO U"),
        QStringLiteral("    ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND U.USUARIO = TRIM(USER)"),
        QStringLiteral("  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM ON TM.TIPO_MOVIMENTO = L.TP_MOV_ENTRADA_RETORNO_DES"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA"),
        QStringLiteral(" WHERE L.ATIVA = 1"),
        QStringLiteral("   AND L.TIPO_PROCESSO IN ('D', 'T', 'I', 'M')"),
        QStringLiteral("   AND ORVEX.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1"),
        QStringLiteral("   AND (:VERSAO_CONTROLE_ESTOQUE <> 2 OR NVL(L.FORMA_ENTRADA_PADRAO, 'X') <> 'M')"),
        QStringLiteral(" ORDER BY L.DESCRICAO"),
    };
}

// Lists the deboning lines (type D) of one company the session may see, lowest id first; a company
// with none gives no row.
TSQLLines linhaPadrao()
{
    // Neither the user's link to the line nor whether the line is active is checked here.
    return {
        QStringLiteral("SELECT L.ID_LINHA_PRODUCAO"),
        QStringLiteral("  FROM ORVEX_PCP.LINHA_PRODUCAO L"),
        QStringLiteral(" WHERE L.TIPO_PROCESSO = 'D'"),
        QStringLiteral("   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND ORVEX.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1"),
        QStringLiteral(" ORDER BY L.ID_LINHA_PRODUCAO"),
    };
}

// Lists the processes of one line in their sequence order, with each process's description.
TSQLLines processos()
{
    // The inner join drops a line process whose process row is missing. The DECODEs turn 'A' into
    // 'Automática' and any other mode, null included, into 'Manual'.
    return {
        QStringLiteral("SELECT LP.ID_PROCESSO,"),
        QStringLiteral("       P.DESCRICAO DESCRICAO_PROCESSO,"),
        QStringLiteral("       LP.SEQUENCIA,"),
        QStringLiteral("       LP.PESAGEM_ENTRADA,"),
        QStringLiteral("       DECODE(LP.PESAGEM_ENTRADA, 'A', 'Automática', 'Manual') DESC_PESAGEM_ENTRADA,"),
        QStringLiteral("       LP.PESAGEM_SAIDA,"),
        QStringLiteral("       DECODE(LP.PESAGEM_SAIDA, 'A', 'Automática', 'Manual') DESC_PESAGEM_SAIDA,"),
        QStringLiteral("       LP.AGRUPAR,"),
        QStringLiteral("       LP.IMPRIMIR_ETIQUETA"),
        QStringLiteral("  FROM ORVEX_PCP.LINHA_PRODUCAO_PROCESSO LP"),
        QStringLiteral("  JOIN ORVEX_PCP.PROCESSO P ON P.ID_PROCESSO = LP.ID_PROCESSO"),
        QStringLiteral(" WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral(" ORDER BY LP.SEQUENCIA"),
    };
}

// Reads four flags of PARAMETROS for the company; a company without a PARAMETROS row gives no row.
TSQLLines parametros()
{
    return {
        QStringLiteral("SELECT P.CONTROLA_PRODUCAO_TERMINAL,"),
        QStringLiteral("       P.RECLAS_PRODUTOS_ENTR_DESOSSA,"),
        QStringLiteral("       P.LOCALIZA_MATERIA_PRIMA_DESOSSA,"),
        QStringLiteral("       P.UTILIZA_CONTROLE_PARADAS"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// Reads every column of the workstation's scale parameters in one company, plus the model and
// routine of the scale on its default item; an item with a null PADRAO counts as default.
TSQLLines parametroBalanca()
{
    // The left joins keep the workstation row when it has no default item or the item has no
    // scale. ROTINA then reads 'F', ID_PARAMETRO_BALANCA_ITEM reads 0 and NOME_MODELO_BALANCA
    // reads null. A workstation with two default items yields two rows.
    return {
        QStringLiteral("SELECT PB.*,"),
        QStringLiteral("       B.NOME_MODELO_BALANCA,"),
        QStringLiteral("       NVL(B.ROTINA, 'F') ROTINA,"),
        QStringLiteral("       NVL(PBI.ID_PARAMETRO_BALANCA_ITEM, 0) ID_PARAMETRO_BALANCA_ITEM"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETRO_BALANCA PB"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.PARAMETRO_BALANCA_ITEM PBI"),
        QStringLiteral("    ON PBI.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA"),
        QStringLiteral("   AND NVL(PBI.PADRAO, 1) = 1"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA"),
        QStringLiteral(" WHERE PB.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND PB.ESTACAO = :ESTACAO"),
    };
}

// Lists the orders of one line and programme date in three layers. PES picks the orders and totals
// their weighings; X adds programme, origin, product and lot columns; Y derives the situations and
// filters on them. Rows sort by priority, programme and product. PESADAS is the summed weight for
// a KG unit and the weighing count for any other or a null unit; an order without weighings gets 0
// for both. DESCRICAO_LOCAL is the chosen location's id and description when the company produces
// by location, else the origin's description.
TSQLLines ordens()
{
    // SITUACAO_TABELA_PCP keeps 'Iniciada' only while the history is A or E; otherwise a started
    // programme reads 'Programada'. SITUACAO_OP keeps 'Programada' for a programmed programme with
    // no history or a history other than A, E or S. History A or E gives 'Ativa', any other
    // history gives 'Desativada', and no history keeps the raw value. Example: raw 'Programada'
    // with history 'S' gives 'Desativada'; raw 'Iniciada' with 'E' gives 'Iniciada' and 'Ativa'.
    return {
        QStringLiteral("SELECT Y.*"),
        QStringLiteral("  FROM (SELECT X.*,"),
        // A programme counts as started only while its hours run.
        QStringLiteral("               CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Iniciada'"),
        QStringLiteral("                     AND NVL(X.SITUACAO_HISTORICO, ' ') NOT IN ('A', 'E')"),
        QStringLiteral("                    THEN 'Programada'"),
        QStringLiteral("                    ELSE X.D_SITUACAO_TABELA_PCP"),
        QStringLiteral("               END SITUACAO_TABELA_PCP,"),
        QStringLiteral("               CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Programada'"),
        QStringLiteral("                     AND NVL(X.SITUACAO_HISTORICO, ' ') NOT IN ('A', 'E', 'S')"),
        QStringLiteral("                    THEN 'Programada'"),
        QStringLiteral("                    WHEN X.SITUACAO_HISTORICO IN ('A', 'E') THEN 'Ativa'"),
        QStringLiteral("                    WHEN X.SITUACAO_HISTORICO IS NOT NULL THEN 'Desativada'"),
        QStringLiteral("                    ELSE X.D_SITUACAO_TABELA_PCP"),
        QStringLiteral("               END SITUACAO_OP"),
        QStringLiteral("          FROM (SELECT O.ID_ORDEM_PRODUCAO,"),
        QStringLiteral("                       T.ID_TABELA_PCP,"),
        QStringLiteral("                       T.DESCRICAO DESCRICAO_TABELA_PCP,"),
        QStringLiteral("                       T.ID_TABELA_PCP || ' - ' || T.DESCRICAO DESC_QUEBRA,"),
        QStringLiteral("                       O.ID_PROCEDENCIA,"),
        QStringLiteral("                       CASE WHEN NVL(PAR.PRODUCAO_POR_LOCAL, 0) = 1"),
        QStringLiteral("                            THEN (SELECT LOC.ID_LOCAL_PRODUCAO || ' - ' || LOC.DESCRICAO"),
        QStringLiteral("                                    FROM ORVEX_PCP.LOCAL_PRODUCAO LOC"),
        QStringLiteral("                                   WHERE LOC.ID_LOCAL_PRODUCAO = :ID_LOCAL_PRODUCAO)"),
        QStringLiteral("                            ELSE PR.DESCRICAO"),
        QStringLiteral("                       END DESCRICAO_LOCAL,"),
        QStringLiteral("                       PR.DESCRICAO DESCRICAO_PROCEDENCIA,"),
        QStringLiteral("                       O.CODIGO_EMPRESA,"),
        QStringLiteral("                       O.DATA,"),
        QStringLiteral("                       O.DATA_ABATE,"),
        QStringLiteral("                       O.QUANTIDADE,"),
        // Kilograms: the weighed mass; any other unit: the weighings.
        QStringLiteral("                       CASE WHEN NVL(O.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG'"),
        QStringLiteral("                            THEN PES.PESO"),
        QStringLiteral("                            ELSE PES.PESAGENS"),
        QStringLiteral("                       END PESADAS,"),
        QStringLiteral("                       O.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("                       O.PLACA,"),
        QStringLiteral("                       O.SITUACAO,"),
        QStringLiteral("                       O.OBSERVACAO OBSERVACAO_ORDEM_PRODUCAO,"),
        QStringLiteral("                       T.ID_FAMILIA,"),
        QStringLiteral("                       F.DESCRICAO DESC_FAMILIA,"),
        QStringLiteral("                       T.OPERACAO,"),
        QStringLiteral("                       (SELECT COUNT(*)"),
        QStringLiteral("                          FROM ORVEX_PCP.ITEM_TABELA_PCP IT"),
        QStringLiteral("                         WHERE IT.ID_TABELA_PCP = T.ID_TABELA_PCP"),
        QStringLiteral("                           AND IT.ID_ORDEM_VENDA IS NOT NULL) OP_EXPORTACAO,"),
        QStringLiteral("                       P.CODIGO_PRODUTO,"),
        QStringLiteral("                       P.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("                       PL.NUMERO_LOTE,"),
        QStringLiteral("                       PL.DESCRICAO DESCRICAO_LOTE,"),
        QStringLiteral("                       O.ID_PARAMETRO_LOTE,"),
        QStringLiteral("                       T.ORIGEM,"),
        QStringLiteral("                       CAST(NULL AS NUMERIC) LOTE_ABATE,"),
        QStringLiteral("                       P.FORMA_MOVIMENTACAO,"),
        QStringLiteral("                       O.LOTE_ABATE_ETIQUETA,"),
        QStringLiteral("                       T.PRIORIDADE,"),
        QStringLiteral("                       :ID_LOCAL_PRODUCAO ID_LOCAL_PRODUCAO,"),
        QStringLiteral("                       SUBSTR(ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(T.ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,"),
        QStringLiteral("                       SUBSTR(ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(T.ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO"),
        // The orders of the line and day this workstation may see, with
        // their weighings at this production location.
        QStringLiteral("                  FROM (SELECT OP.ID_ORDEM_PRODUCAO,"),
        QStringLiteral("                               SUM(NVL(PD.PESO, 0)) PESO,"),
        QStringLiteral("                               COUNT(PD.ID_PESAGEM_DESOSSA) PESAGENS"),
        QStringLiteral("                          FROM ORVEX_PCP.ORDEM_PRODUCAO OP"),
        QStringLiteral("                          JOIN ORVEX_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = OP.ID_TABELA_PCP"),
        QStringLiteral("                          JOIN ORVEX_PCP.LINHA_PRODUCAO LN ON LN.ID_LINHA_PRODUCAO = TP.ID_LINHA_PRODUCAO"),
        QStringLiteral("                          LEFT JOIN ORVEX_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO"),
        QStringLiteral("                         WHERE TP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("                           AND TP.DATA_PROGRAMACAO = :DATA_DESOSSA"),
        QStringLiteral("                           AND (LN.TIPO_PROCESSO <> 'T' OR NVL(TP.OPERACAO, ' ') = 'R')"),
        QStringLiteral("                           AND (:ID_LOCAL_PRODUCAO = 0"),
        QStringLiteral("                                OR NVL(PD.ID_LOCAL_PRODUCAO, :ID_LOCAL_PRODUCAO) = :ID_LOCAL_PRODUCAO)"),
        QStringLiteral("                           AND (:ID_PROCESSO = 0 OR NVL(OP.ID_PROCESSO, 0) = :ID_PROCESSO)"),
        QStringLiteral("                           AND NVL(ORVEX_PCP.PKG_LINHA_PRODUCAO.visualizaOpTurno(TP.ID_TABELA_PCP, :ID_LINHA_PRODUCAO, 'M'), 1) = 1"),
        QStringLiteral("                           AND (:CONTROLA_PRODUCAO_TERMINAL <> 1"),
        QStringLiteral("                                OR EXISTS (SELECT 1"),
        QStringLiteral("                                             FROM ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL OPT"),
        QStringLiteral("                                             JOIN ORVEX_PCP.PARAMETRO_BALANCA PB"),
        QStringLiteral("                                               ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA"),
        QStringLiteral("                                            WHERE OPT.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO"),
        QStringLiteral("                                              AND PB.ESTACAO = :TERMINAL))"),
        QStringLiteral("                         GROUP BY OP.ID_ORDEM_PRODUCAO) PES"),
        QStringLiteral("                  JOIN ORVEX_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = PES.ID_ORDEM_PRODUCAO"),
        QStringLiteral("                  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP"),
        QStringLiteral("                  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("                  JOIN ORVEX_PCP.PROCEDENCIA PR ON PR.ID_PROCEDENCIA = O.ID_PROCEDENCIA"),
        QStringLiteral("                  LEFT JOIN ORVEX_PCP.FAMILIA F ON F.ID_FAMILIA = T.ID_FAMILIA"),
        QStringLiteral("                  LEFT JOIN ORVEX_PCP.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("                  LEFT JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                  LEFT JOIN ORVEX_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = O.ID_PARAMETRO_LOTE"),
        QStringLiteral("                  LEFT JOIN ORVEX_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = O.ID_LOTE_ABATE) X) Y"),
        QStringLiteral(" WHERE (:FILTRA_SITUACAO = 0"),
        QStringLiteral("        OR Y.SITUACAO_OP IN (:PROGRAMADA, :ATIVA, :DESATIVADA))"),
        QStringLiteral(" ORDER BY Y.PRIORIDADE, Y.ID_TABELA_PCP, Y.CODIGO_PRODUTO"),
    };
}

// Inserts the log row of a manual close; its id comes from SQ_PESAGEM_DESOSSA_LOG and every other
// column from a parameter.
TSQLLines gravaLogEncerramento()
{
    return {
        QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA_LOG"),
        QStringLiteral("       (ID_PESAGEM_DESOSSA_LOG, ID_PESAGEM_DESOSSA, DATA, USERNAME, DESCRICAO, LIBERACAO,"),
        QStringLiteral("        ID_ORDEM_PRODUCAO)"),
        QStringLiteral("VALUES (ORVEX_PEC.SQ_PESAGEM_DESOSSA_LOG.NEXTVAL, :ID_PESAGEM_DESOSSA, :DATA, :USERNAME,"),
        QStringLiteral("        :DESCRICAO, :LIBERACAO, :ID_ORDEM_PRODUCAO)"),
    };
}

// Sets the situation of one order; an unknown id updates no row and raises no error.
TSQLLines encerramento()
{
    return {
        QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO"),
        QStringLiteral("   SET SITUACAO = :SITUACAO"),
        QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
    };
}

// Returns the raw situation and history of a single programme, plus the derived situation under
// the same rule as SITUACAO_TABELA_PCP in ordens().
TSQLLines situacaoTabelaPcp()
{
    // Selecting from DUAL yields exactly one row whatever the programme id.
    return {
        QStringLiteral("SELECT CASE WHEN X.D_SITUACAO_TABELA_PCP = 'Iniciada'"),
        QStringLiteral("             AND NVL(X.SITUACAO_HISTORICO, ' ') NOT IN ('A', 'E')"),
        QStringLiteral("            THEN 'Programada'"),
        QStringLiteral("            ELSE X.D_SITUACAO_TABELA_PCP"),
        QStringLiteral("       END SITUACAO_TABELA_PCP,"),
        QStringLiteral("       X.D_SITUACAO_TABELA_PCP,"),
        QStringLiteral("       X.SITUACAO_HISTORICO"),
        QStringLiteral("  FROM (SELECT SUBSTR(ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(:ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,"),
        QStringLiteral("               SUBSTR(ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO"),
        QStringLiteral("          FROM DUAL) X"),
    };
}

// Ends a programme by calling ativa_desativa with 'E' and a stop reason.
TSQLLines finalizaOP()
{
    // The block's own COMMIT also commits anything else pending in the session, so a later
    // rollback cannot undo it.
    return {
        QStringLiteral(" BEGIN /*PRG# 7994*/"),
        QStringLiteral("   orvex_pcp.pkg_historico_horas_tabela_pcp.ativa_desativa(:p_id_tabela_pcp, :p_motivo_parada, 'E'); "),
        QStringLiteral("   COMMIT; "),
        QStringLiteral(" END; "),
    };
}

// Returns the company's production-by-location setting, with null read as 0; a company without a
// parameters row gives no row.
TSQLLines producaoPorLocal()
{
    return {
        QStringLiteral("select nvl(p.producao_por_local, 0) producao_por_local"),
        QStringLiteral("  from orvex_pcp.parametros p"),
        QStringLiteral(" where p.codigo_empresa = :codigo_empresa"),
    };
}

// Lists the production locations the user is linked to in the company's parameters, matched to the
// database user ignoring case, lowest id first; no link gives no row.
TSQLLines localProducaoUsuario()
{
    return {
        QStringLiteral("select lpu.id_local_producao"),
        QStringLiteral("  from orvex_pcp.parametros p"),
        QStringLiteral("  join orvex_pcp.local_producao_usuario lpu on lpu.id_parametros = p.id_parametros"),
        QStringLiteral(" where p.codigo_empresa = :codigo_empresa"),
        QStringLiteral("   and upper(lpu.usuario) = upper(user)"),
        QStringLiteral(" order by lpu.id_local_producao"),
    };
}

// Sets every parameter of ordens(). A filter is switched off by its value (0, or a flag other than
// 1), not by leaving the parameter out.
void bindOrdens(TQuery &query, const FiltroOrdensDesossa &filtro)
{
    // Ids are bound as floats. The line id serves both the line filter and visualizaOpTurno, where
    // a null result counts as visible. Lines of type T list only programmes whose operation is
    // 'R'.
    query.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(filtro.idLinhaProducao);
    query.ParamByName(QStringLiteral("DATA_DESOSSA")).setAsDate(filtro.dataDesossa);
    // A location of 0 turns the location filter off. Otherwise a weighing passes when it has this
    // location or none, and an order without weighings passes too. An order whose every weighing
    // is at another location drops out, because no row is left for its group.
    query.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).setAsFloat(filtro.idLocalProducao);
    // Only when CONTROLA_PRODUCAO_TERMINAL is 1 does the order need a link in
    // ORDEM_PRODUCAO_TERMINAL to a scale parameter whose ESTACAO equals this terminal.
    query.ParamByName(QStringLiteral("TERMINAL")).setAsString(filtro.terminal);
    query.ParamByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).setAsInteger(filtro.controlaProducaoTerminal);
    // A process of 0 lists orders of every process. Otherwise an order with a null process counts
    // as 0 and drops out.
    query.ParamByName(QStringLiteral("ID_PROCESSO")).setAsFloat(filtro.idProcesso);
    // With 0, every situation is listed and the three situation parameters have no effect.
    query.ParamByName(QStringLiteral("FILTRA_SITUACAO")).setAsInteger(filtro.filtraSituacao ? 1 : 0);
    // Each situation parameter is named after its constant in upper case, so kAtiva binds ATIVA. A
    // ticked situation binds its own name, which Y.SITUACAO_OP can match; an unticked one binds
    // kSituacaoExcluida in its place.
    auto situacao = [&](const QString &nome, bool marcada) {
        query.ParamByName(nome.toUpper()).setAsString(marcada ? nome : kSituacaoExcluida);
    };
    situacao(kProgramada, filtro.programada);
    situacao(kAtiva, filtro.ativa);
    situacao(kDesativada, filtro.desativada);
}

} // namespace PesagemDesossaSQL
