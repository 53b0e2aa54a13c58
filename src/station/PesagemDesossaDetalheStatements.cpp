// Statements of the station: orders, weighings and totals.
#include "PesagemDesossaDetalheStatements.h"

#include "session/TSQLLines.h"

namespace PesagemDesossaDetalheSQL {

namespace {

// A programme counts as started while its hours run (history A or E).
const QString kProgramaIniciado = QStringLiteral(
    "   AND ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(T.ID_TABELA_PCP) = 'Iniciada'\n"
    "   AND SUBSTR(ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(T.ID_TABELA_PCP), 1, 1) IN ('A', 'E')");

// Planned weight and pieces of an order from its quantity; a product
// without a gross weight (null or 0) counts 1 kg a piece.
const QString kPesoPlanejado = QStringLiteral(
    "ROUND(CASE WHEN NVL(O.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN O.QUANTIDADE"
    " ELSE O.QUANTIDADE * NVL(NULLIF(P.PESO_BRUTO, 0), 1) END, 3)");
// The inverse of kPesoPlanejado: a KG order's quantity is divided by the gross weight, and any
// other unit is already counted in pieces. With PESO_BRUTO 2.5, an order of 100 KG plans 40 pieces
// and 100 kg, and an order of 10 UN plans 10 pieces and 25 kg. A null unit counts as UN, and both
// expressions round to three decimals.
const QString kQtdePlanejada = QStringLiteral(
    "ROUND(CASE WHEN NVL(O.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN O.QUANTIDADE / NVL(NULLIF(P.PESO_BRUTO, 0), 1)"
    " ELSE O.QUANTIDADE END, 3)");
// Weighings registered for an order, counted through the order's index (a
// large plant's history is never aggregated as a whole).
const QString kQtdeRegistrada = QStringLiteral(
    "(SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO)");
// NVL turns an order with no weighings into 0 rather than null, so the remaining amounts in
// total() stay numeric; COUNT(*) already gives 0.
const QString kPesoRegistrado = QStringLiteral(
    "NVL((SELECT SUM(PD.PESO) FROM ORVEX_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO), 0)");

// The columns of one branch of the totals: its own suffix gets values, the
// other two get zeros.
QString colunasTotal(const QString &sufixo)
{
    // Always builds 15 columns in the fixed order OP, PRODUTO, DIA, five each, so the three UNION
    // ALL branches of total() line up by position and name. For example, colunasTotal("DIA")
    // starts with 0 QTDE_REGISTRADA_OP and CAST(NULL AS VARCHAR(10)) UNIDADE_REGISTRADA_OP, and
    // later has X.QTDE_REGISTRADA QTDE_REGISTRADA_DIA.
    QStringList colunas;
    for (const QString &s : {QStringLiteral("OP"), QStringLiteral("PRODUTO"), QStringLiteral("DIA")}) {
        const bool proprio = s == sufixo;
        auto col = [&](const QString &expr, const QString &nome) {
            // %1 is the value, %2 the measure and %3 the suffix, so the OP branch writes
            // X.PESO_REGISTRADO PESO_REGISTRADO_OP and the other branches write 0
            // PESO_REGISTRADO_OP.
            colunas << QStringLiteral("%1 %2_%3").arg(proprio ? expr : QStringLiteral("0"), nome, s);
        };
        col(QStringLiteral("X.QTDE_REGISTRADA"), QStringLiteral("QTDE_REGISTRADA"));
        col(QStringLiteral("X.PESO_REGISTRADO"), QStringLiteral("PESO_REGISTRADO"));
        col(QStringLiteral("X.PESO_A_PRODUZIR"), QStringLiteral("PESO_A_PRODUZIR"));
        col(QStringLiteral("X.QTDE_A_PRODUZIR"), QStringLiteral("QTDE_A_PRODUZIR"));
        // The other branches give a typed null rather than 0, so the outer MAX of each unit column
        // sees only its own branch's text.
        colunas << QStringLiteral("%1 UNIDADE_REGISTRADA_%2")
                       .arg(proprio ? QStringLiteral("X.UNIDADE") : QStringLiteral("CAST(NULL AS VARCHAR(10))"), s);
    }
    // The text ends at the last column with no FROM, which porOrdem or the caller's own subquery
    // supplies.
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(",\n       "));
}

// Opens the FROM of the per-order subquery X; the caller adds its tables and WHERE and closes it
// with ") X". The multi-argument arg fills %1 to %5 in one pass, so the placeholders go by
// position: %1 planned weight, %2 planned pieces, %3 unit, %4 and %5 registered count and weight.
// Text inside the arguments is not scanned again.
QString porOrdem(const QString &unidade, const QString &pesoPlanejado, const QString &qtdePlanejada)
{
    return QStringLiteral("  FROM (SELECT %4 QTDE_REGISTRADA,\n"
                          "               %5 PESO_REGISTRADO,\n"
                          "               %1 PESO_A_PRODUZIR,\n"
                          "               %2 QTDE_A_PRODUZIR,\n"
                          "               %3 UNIDADE")
        .arg(pesoPlanejado, qtdePlanejada, unidade, kQtdeRegistrada, kPesoRegistrado);
}

} // namespace

TSQLLines ordemProducao()
{
    // DESCRICAO_OP shows the programme description only for orders without a product; with a
    // product it shows the product's code and description, cut to 200 characters. :ID_PROCESSO = 0
    // takes any process, and a null order process matches only 0. A :CONTROLA_PRODUCAO_TERMINAL
    // other than 1 skips the station check; with 1, the order must be assigned to a scale
    // parameter of :TERMINAL. Lines of TIPO_PROCESSO 'T' pass only with OPERACAO 'R'.
    return {
        QStringLiteral("SELECT SUBSTR('OP: ' || T.ID_TABELA_PCP || ' - ' ||"),
        QStringLiteral("              CASE WHEN P.SEQUENCIAL_PRODUTO IS NULL THEN T.DESCRICAO"),
        QStringLiteral("                   ELSE ' Produto: ' || P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO END, 1, 200) DESCRICAO_OP,"),
        QStringLiteral("       T.ID_TABELA_PCP,"),
        QStringLiteral("       O.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       O.ID_ORDEM_PRODUCAO,"),
        QStringLiteral("       P.CODIGO_PRODUTO,"),
        QStringLiteral("       O.ID_RECEPCAO_PRODUTO,"),
        QStringLiteral("       O.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       P.FORMA_MOVIMENTACAO,"),
        QStringLiteral("       O.IGNORA_LEITURA_ETIQUETA,"),
        QStringLiteral("       O.ID_RECEPCAO_ITEM_RASTREADO"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND O.DATA = :DATA_DESOSSA"),
        QStringLiteral("   AND (L.TIPO_PROCESSO <> 'T' OR NVL(T.OPERACAO, ' ') = 'R')"),
        QStringLiteral("   AND (:ID_PROCESSO = 0 OR NVL(O.ID_PROCESSO, 0) = :ID_PROCESSO)"),
        QStringLiteral("   AND (:CONTROLA_PRODUCAO_TERMINAL <> 1"),
        QStringLiteral("        OR EXISTS (SELECT 1"),
        QStringLiteral("                     FROM ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL OPT"),
        QStringLiteral("                     JOIN ORVEX_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA"),
        QStringLiteral("                    WHERE OPT.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO"),
        QStringLiteral("                      AND PB.ESTACAO = :TERMINAL))"),
        kProgramaIniciado,
        QStringLiteral(" ORDER BY O.ID_ORDEM_PRODUCAO"),
    };
}

TSQLLines principal()
{
    // The product join is inner, so a weighing without a product row is not listed; the other
    // lookups are LEFT JOINs and come back null. A null FORMA_ENTRADA shows as Balança, and an
    // unknown code shows as null. :ID_LOCAL_PRODUCAO = 0 takes any location, and a weighing with
    // no location matches only 0.
    return {
        QStringLiteral("SELECT PR.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       E.DESCRICAO ESPECIE,"),
        QStringLiteral("       P.NUMERO,"),
        QStringLiteral("       P.PESO,"),
        QStringLiteral("       TG.SIGLA TIPIFICACAO,"),
        QStringLiteral("       Q.DESCRICAO QUALIDADE,"),
        QStringLiteral("       PL.DESCRICAO DESCRICAO_LOTE,"),
        QStringLiteral("       CASE NVL(P.FORMA_ENTRADA, 'B') WHEN 'B' THEN 'Balança' WHEN 'M' THEN 'Manual'"),
        QStringLiteral("            WHEN 'L' THEN 'Leitor' WHEN 'A' THEN 'Leitor/Bal' END FORMA_ENTRADA,"),
        QStringLiteral("       P.ETIQUETA_RASTREABILIDADE,"),
        QStringLiteral("       P.ID_PESAGEM_DESOSSA,"),
        QStringLiteral("       P.ID_ORDEM_PRODUCAO,"),
        QStringLiteral("       P.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       PR.CODIGO_PRODUTO,"),
        QStringLiteral("       P.ID_ESPECIE_GADO,"),
        QStringLiteral("       P.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("       P.ID_QUALIDADE_CARCACA,"),
        QStringLiteral("       P.ID_PARAMETRO_LOTE,"),
        QStringLiteral("       P.ID_LOTE_ENTRADA,"),
        QStringLiteral("       P.ID_REGISTRO_ABATE,"),
        QStringLiteral("       P.BANDA,"),
        QStringLiteral("       P.DATA_MOVIMENTO,"),
        QStringLiteral("       P.USUARIO,"),
        QStringLiteral("       P.NOME_TERMINAL"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = P.ID_PARAMETRO_LOTE"),
        QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("   AND (:ID_LOCAL_PRODUCAO = 0 OR NVL(P.ID_LOCAL_PRODUCAO, 0) = :ID_LOCAL_PRODUCAO)"),
        QStringLiteral(" ORDER BY P.NUMERO DESC"),
    };
}

TSQLLines total()
{
    // Each measure of each suffix is summed over the union. Every branch writes zeros into the
    // other suffixes' columns, so each sum gets only its own branch's rows. Without GROUP BY the
    // outer select always returns one row, with null sums when no branch has rows.
    const QString soma = QStringLiteral("SUM(T.%1_%2) %1_%2");
    QStringList externas;
    for (const QString &s : {QStringLiteral("OP"), QStringLiteral("PRODUTO"), QStringLiteral("DIA")}) {
        for (const QString &c : {QStringLiteral("QTDE_REGISTRADA"), QStringLiteral("PESO_REGISTRADO"),
                                 QStringLiteral("PESO_A_PRODUZIR"), QStringLiteral("QTDE_A_PRODUZIR")})
            externas << soma.arg(c, s);
        // Remaining amounts are planned minus registered: two orders planned at 100 and 50 kg with
        // 30 kg weighed give PESO_RESTANTE_OP 120. The value goes negative when more is weighed
        // than planned.
        externas << QStringLiteral("SUM(T.QTDE_A_PRODUZIR_%1) - SUM(T.QTDE_REGISTRADA_%1) QTDE_RESTANTE_%1").arg(s);
        externas << QStringLiteral("SUM(T.PESO_A_PRODUZIR_%1) - SUM(T.PESO_REGISTRADO_%1) PESO_RESTANTE_%1").arg(s);
        // MAX skips the other branches' nulls. The product branch has one row per unit, so with
        // several units MAX keeps the greatest unit text.
        externas << QStringLiteral("MAX(T.UNIDADE_REGISTRADA_%1) UNIDADE_REGISTRADA_%1").arg(s);
    }
    // RESTANTES repeats PESO_RESTANTE_PRODUTO under a second name.
    externas << QStringLiteral("SUM(T.PESO_A_PRODUZIR_PRODUTO) - SUM(T.PESO_REGISTRADO_PRODUTO) RESTANTES");

    TSQLLines sql;
    sql.Add(QStringLiteral("SELECT ") + externas.join(QStringLiteral(",\n       ")));
    sql.Add(QStringLiteral("  FROM ("));
    // Orders of the programme (not industrialisation).
    sql.Add(colunasTotal(QStringLiteral("OP")));
    // The OP and DIA branches report the unit as the literal 'PC' and give one row per order.
    sql.Add(porOrdem(QStringLiteral("'PC'"), kPesoPlanejado, kQtdePlanejada));
    sql.Add(QStringLiteral("          FROM ORVEX_PCP.ORDEM_PRODUCAO O"));
    sql.Add(QStringLiteral("          JOIN ORVEX_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = O.ID_TABELA_PCP"));
    sql.Add(QStringLiteral("          LEFT JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"));
    sql.Add(QStringLiteral("         WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP"));
    // NVL keeps programmes with a null ORIGEM, so only ORIGEM 'I' is left out.
    sql.Add(QStringLiteral("           AND NVL(TP.ORIGEM, ' ') <> 'I') X"));
    // Orders are kept only when planned pieces exceed 0, while the product and day branches test
    // planned weight instead.
    sql.Add(QStringLiteral(" WHERE X.QTDE_A_PRODUZIR > 0"));
    sql.Add(QStringLiteral("UNION ALL"));
    // The product: its own orders, or the main product's on lines that
    // substitute raw material (all products when there is none).
    sql.Add(colunasTotal(QStringLiteral("PRODUTO")));
    sql.Add(QStringLiteral("  FROM (SELECT SUM(Y.QTDE_REGISTRADA) QTDE_REGISTRADA, SUM(Y.PESO_REGISTRADO) PESO_REGISTRADO,"));
    sql.Add(QStringLiteral("               SUM(Y.PESO_A_PRODUZIR) PESO_A_PRODUZIR, SUM(Y.QTDE_A_PRODUZIR) QTDE_A_PRODUZIR,"));
    sql.Add(QStringLiteral("               Y.UNIDADE"));
    // Orders of a programme with ORIGEM 'I' count their quantity as weight and plan no pieces;
    // other orders use the usual conversion. The unit is upper-cased, a null unit reads as UN, and
    // rows are summed per unit.
    sql.Add(porOrdem(QStringLiteral("UPPER(NVL(O.CODIGO_UNIDADE_MEDIDA, 'UN'))"),
                     QStringLiteral("CASE WHEN NVL(TP.ORIGEM, ' ') = 'I' THEN O.QUANTIDADE ELSE %1 END").arg(kPesoPlanejado),
                     QStringLiteral("CASE WHEN NVL(TP.ORIGEM, ' ') = 'I' THEN 0 ELSE %1 END").arg(kQtdePlanejada)));
    sql.Add(QStringLiteral("                  FROM ORVEX_PCP.ORDEM_PRODUCAO O"));
    sql.Add(QStringLiteral("                  JOIN ORVEX_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = O.ID_TABELA_PCP"));
    sql.Add(QStringLiteral("                  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = TP.ID_LINHA_PRODUCAO"));
    sql.Add(QStringLiteral("                  LEFT JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"));
    sql.Add(QStringLiteral("                 WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP"));
    // Without raw-material substitution on the line (null counts as 0), only the product
    // :CODIGO_PRODUTO counts. With substitution, the main product counts instead, and
    // :CODIGO_PRODUTO_PRINCIPAL = 0 takes every order of the programme, including those without a
    // product.
    sql.Add(QStringLiteral("                   AND ((NVL(L.PERMITIR_SUBST_MP_ENT_PROD, 0) = 0 AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"));
    sql.Add(QStringLiteral("                        OR (NVL(L.PERMITIR_SUBST_MP_ENT_PROD, 0) = 1"));
    sql.Add(QStringLiteral("                            AND (:CODIGO_PRODUTO_PRINCIPAL = 0 OR P.CODIGO_PRODUTO = :CODIGO_PRODUTO_PRINCIPAL)))) Y"));
    sql.Add(QStringLiteral("         GROUP BY Y.UNIDADE) X"));
    sql.Add(QStringLiteral(" WHERE X.PESO_A_PRODUZIR > 0"));
    sql.Add(QStringLiteral("UNION ALL"));
    // The day: every programmed line's orders of the production date.
    sql.Add(colunasTotal(QStringLiteral("DIA")));
    sql.Add(porOrdem(QStringLiteral("'PC'"), kPesoPlanejado, kQtdePlanejada));
    sql.Add(QStringLiteral("          FROM ORVEX_PCP.ORDEM_PRODUCAO O"));
    sql.Add(QStringLiteral("          JOIN ORVEX_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = O.ID_TABELA_PCP"));
    sql.Add(QStringLiteral("          LEFT JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"));
    // Takes the ORIGEM 'P' programmes of :DATA_PRODUCAO on every line, not only the current one. A
    // :TIPO_LINHA of 'I' in either case drops the whole branch, while a null one reads as a blank
    // and keeps it.
    sql.Add(QStringLiteral("         WHERE TP.ORIGEM = 'P'"));
    sql.Add(QStringLiteral("           AND TP.DATA_PROGRAMACAO = :DATA_PRODUCAO"));
    sql.Add(QStringLiteral("           AND NVL(UPPER(:TIPO_LINHA), ' ') <> 'I') X"));
    // Closes the union as T, which the outer aggregates read.
    sql.Add(QStringLiteral(" WHERE X.PESO_A_PRODUZIR > 0) T"));
    return sql;
}

TSQLLines numeroPesagem()
{
    // MAX returns one row even for an order without weighings, with NUMERO null in that case.
    return {
        QStringLiteral("SELECT MAX(P.NUMERO) NUMERO"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
    };
}

TSQLLines ordemMateriaPrima()
{
    // Unlike ordemProducao, the product join here is inner and filtered by :SEQUENCIAL_PRODUTO,
    // and no process or station filter applies. The description always joins programme and
    // product, cut to 200 characters.
    return {
        QStringLiteral("SELECT SUBSTR('O.P: ' || T.ID_TABELA_PCP || ' - ' || T.DESCRICAO || ', Matéria-Prima: ' || P.DESCRICAO, 1, 200) DESCRICAO_OP,"),
        QStringLiteral("       T.ID_TABELA_PCP,"),
        QStringLiteral("       O.ID_ORDEM_PRODUCAO,"),
        QStringLiteral("       P.CODIGO_PRODUTO"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND O.DATA = :DATA_DESOSSA"),
        QStringLiteral("   AND O.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND (L.TIPO_PROCESSO <> 'T' OR NVL(T.OPERACAO, ' ') = 'R')"),
        kProgramaIniciado,
        QStringLiteral(" ORDER BY O.ID_ORDEM_PRODUCAO"),
    };
}

// codigoProduto is spliced into the text as it stands, so it must already be a SQL literal. The
// result has two branches, merged by UNION so duplicate rows show once and sorted by id and then
// day. The first groups lots of a programme by programme and production day, and the second groups
// lots of a reception item by reception. Labels pad the id to 9 digits and the product code to 8,
// so programme 123 and product 45 give OP00000012300000045.
QString lotesAgrupados(const QString &codigoProduto)
{
    // This is the filter both branches share: %1 adds the reception join and %2 the product. A lot
    // is offered only while it is not reserved to an order item, cancelled, shipped or already
    // weighed, and only if its product has FORMA_MOVIMENTACAO 'L'. The second branch does not
    // exclude lots with a programme, so such a lot with a reception item appears in both branches.
    const QString lotes = QStringLiteral(
        "  FROM ORVEX_PCP.LOTE_ENTRADA L\n"
        "  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
        "%1"
        " WHERE P.CODIGO_PRODUTO = %2\n"
        "   AND L.ID_ITEM_PEDIDO_LOTE IS NULL\n"
        "   AND NVL(L.CANCELADO, 0) = 0\n"
        "   AND NVL(L.EXPEDIDO, 0) = 0\n"
        "   AND P.FORMA_MOVIMENTACAO = 'L'\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)\n");
    // The first branch passes an empty %1, so it has no extra join, and then requires a programme
    // on the lot.
    return QStringLiteral(
               "SELECT L.ID_TABELA_PCP \"OP/RP\",\n"
               "       TRUNC(L.DATA_PRODUCAO) \"Data Produção\",\n"
               "       TO_CHAR(SUM(L.PESO), 'FM999G999D000') \"Peso\",\n"
               "       'OP' || LPAD(L.ID_TABELA_PCP, 9, '0') || LPAD(P.CODIGO_PRODUTO, 8, '0') \"Etiqueta\"\n")
        + lotes.arg(QString(), codigoProduto)
        + QStringLiteral("   AND L.ID_TABELA_PCP IS NOT NULL\n"
                         " GROUP BY L.ID_TABELA_PCP, TRUNC(L.DATA_PRODUCAO), P.CODIGO_PRODUTO\n"
                         "UNION\n"
                         "SELECT IR.ID_RECEPCAO_PRODUTO,\n"
                         "       TRUNC(L.DATA_PRODUCAO),\n"
                         "       TO_CHAR(SUM(L.PESO), 'FM999G999D000'),\n"
                         "       'RP' || LPAD(IR.ID_RECEPCAO_PRODUTO, 9, '0') || LPAD(P.CODIGO_PRODUTO, 8, '0')\n")
        + lotes.arg(QStringLiteral("  JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO\n"),
                    codigoProduto)
        + QStringLiteral(" GROUP BY IR.ID_RECEPCAO_PRODUTO, TRUNC(L.DATA_PRODUCAO), P.CODIGO_PRODUTO\n"
                         " ORDER BY 1, 2");
}

} // namespace PesagemDesossaDetalheSQL
