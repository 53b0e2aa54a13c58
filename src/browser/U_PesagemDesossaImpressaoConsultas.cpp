// Statements of the deboning entry report.

#include "U_PesagemDesossaImpressao.h"

namespace {

// The order's weighings with product, origin, species and quality; the
// quality is the weighing's when breaking by quality, else 0 for all.
const QStringList kPesagensDaOrdem = {
    QStringLiteral("SELECT OP.ID_ORDEM_PRODUCAO, OP.ID_PROCEDENCIA, OP.CODIGO_EMPRESA, OP.QUANTIDADE,"),
    QStringLiteral("       OP.PLACA, OP.NUMERO_CERTIFICADO, OP.DATA,"),
    QStringLiteral("       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,"),
    QStringLiteral("       PC.DESCRICAO DESCRICAO_PROCEDENCIA,"),
    QStringLiteral("       E.DESCRICAO DESCRICAO_ESPECIE_GADO, P.ID_ESPECIE_GADO, P.SEQUENCIAL_PRODUTO,"),
    QStringLiteral("       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN P.ID_QUALIDADE_CARCACA ELSE 0 END ID_QUALIDADE_CARCACA,"),
    QStringLiteral("       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN Q.DESCRICAO END DESCRICAO_QUALIDADE_CARCACA,"),
    QStringLiteral("       P.TARA_GANCHEIRA, P.TARA_CARRETILHA, P.PESO"),
    QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
    QStringLiteral("  JOIN ORVEX_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = P.ID_ORDEM_PRODUCAO"),
    QStringLiteral("  JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
    QStringLiteral("  JOIN ORVEX_PCP.PROCEDENCIA PC ON PC.ID_PROCEDENCIA = OP.ID_PROCEDENCIA"),
    QStringLiteral("  LEFT JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO"),
    QStringLiteral("  LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA"),
    QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO"),
    QStringLiteral("   AND OP.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral("   AND OP.DATA = :DATA_DESOSSA"),
};

// These columns are shared by both statements. The analytic query selects them DISTINCT with the
// two tares, and the synthetic query groups by exactly this list. Changing it changes the select
// list and the GROUP BY together, so the two stay in step.
const QString kColunasRelatorio = QStringLiteral(
    "X.ID_ORDEM_PRODUCAO, X.ID_PROCEDENCIA, X.CODIGO_EMPRESA, X.QUANTIDADE, X.PLACA, X.NUMERO_CERTIFICADO, "
    "X.CODIGO_PRODUTO, X.DESCRICAO_PRODUTO, X.DESCRICAO_PROCEDENCIA, X.DESCRICAO_ESPECIE_GADO, "
    "X.ID_ESPECIE_GADO, X.SEQUENCIAL_PRODUTO, X.ID_QUALIDADE_CARCACA, X.DESCRICAO_QUALIDADE_CARCACA, X.DATA");

} // namespace

// Both report statements wrap kPesagensDaOrdem as the derived table X, so its order, company and
// date filters and its quality CASE apply to both. Both sort by species, product and quality, the
// same columns the report groups break on.
void TF_PesagemDesossaImpressao::criarConsultas()
{
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    Q_Relatorio.SQL.Add(QStringLiteral("SELECT DISTINCT ") + kColunasRelatorio + QStringLiteral(","));
    Q_Relatorio.SQL.Add(QStringLiteral("       X.TARA_GANCHEIRA, X.TARA_CARRETILHA"));
    Q_Relatorio.SQL.Add(QStringLiteral("  FROM ("));
    // When QUEBRA_QUALIDADE is 0, every row has quality 0 and a null quality description. All
    // weighings of a product then fall into one quality group.
    Q_Relatorio.SQL.Add(kPesagensDaOrdem);
    Q_Relatorio.SQL.Add(QStringLiteral("       ) X"));
    Q_Relatorio.SQL.Add(QStringLiteral(" ORDER BY X.ID_ESPECIE_GADO, X.CODIGO_PRODUTO, X.ID_QUALIDADE_CARCACA,"));
    Q_Relatorio.SQL.Add(QStringLiteral("          X.TARA_GANCHEIRA, X.TARA_CARRETILHA"));

    Q_RelatorioSintetico.Name = QStringLiteral("Q_RelatorioSintetico");
    Q_RelatorioSintetico.SQL.Add(QStringLiteral("SELECT ") + kColunasRelatorio + QStringLiteral(","));
    // COUNT skips null weights just as SUM does. For example, weights 10.5, 12 and null in one
    // group give TOTAL_PECAS 2 and TOTAL_PESO 22.5.
    Q_RelatorioSintetico.SQL.Add(QStringLiteral("       COUNT(X.PESO) TOTAL_PECAS, SUM(X.PESO) TOTAL_PESO"));
    Q_RelatorioSintetico.SQL.Add(QStringLiteral("  FROM ("));
    Q_RelatorioSintetico.SQL.Add(kPesagensDaOrdem);
    Q_RelatorioSintetico.SQL.Add(QStringLiteral("       ) X"));
    Q_RelatorioSintetico.SQL.Add(QStringLiteral(" GROUP BY ") + kColunasRelatorio);
    Q_RelatorioSintetico.SQL.Add(QStringLiteral(" ORDER BY X.ID_ESPECIE_GADO, X.CODIGO_PRODUTO, X.ID_QUALIDADE_CARCACA"));

    // Weights of one detail row. Weighings without species count as species
    // 0; with :QUALIDADE 0 every quality counts, -1 stands for "no quality".
    Q_Peso.Name = QStringLiteral("Q_Peso");
    // This filters by order only, not by company or date, and lists the weights in order of
    // NUMERO. The detail handler binds all four parameters before each open.
    Q_Peso.SQL.Add({
        QStringLiteral("SELECT P.PESO"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO"),
        QStringLiteral("   AND COALESCE(P.ID_ESPECIE_GADO, 0) = :ESPECIE"),
        QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = :SEQ_PRODUTO"),
        QStringLiteral("   AND (:QUALIDADE = 0 OR COALESCE(P.ID_QUALIDADE_CARCACA, -1) = :QUALIDADE)"),
        QStringLiteral(" ORDER BY P.NUMERO"),
    });

    Q_SomaProduto.Name = QStringLiteral("Q_SomaProduto");
    // TARA_MEDIA is the mean combined tare per weighing, with missing tares counted as 0, rounded
    // to three places. With no rows, NULLIF turns the division into NULL instead of a division by
    // zero. For example, tares (1.2, 0.3, 0) and (1.0, 0.4, 0.2) give 3.1 / 2 = 1.55.
    Q_SomaProduto.SQL.Add({
        QStringLiteral("SELECT SUM(P.PESO) PESO, COUNT(*) QUANTIDADE,"),
        QStringLiteral("       ROUND(SUM(COALESCE(P.TARA_GANCHEIRA, 0) + COALESCE(P.TARA_CARRETILHA, 0)"),
        QStringLiteral("                 + COALESCE(P.TARA_BALANCIM, 0)) / NULLIF(COUNT(*), 0), 3) TARA_MEDIA"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO"),
        QStringLiteral("   AND COALESCE(P.ID_ESPECIE_GADO, 0) = :ESPECIE"),
        QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = :SEQ_PRODUTO"),
    });
    // This sums across all products of one species in the order.
    Q_SomaEspecie.Name = QStringLiteral("Q_SomaEspecie");
    Q_SomaEspecie.SQL.Add({
        QStringLiteral("SELECT SUM(P.PESO) PESO, COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO"),
        QStringLiteral("   AND COALESCE(P.ID_ESPECIE_GADO, 0) = :ESPECIE"),
    });
    // This sums the whole order.
    Q_SomaTotal.Name = QStringLiteral("Q_SomaTotal");
    Q_SomaTotal.SQL.Add({
        QStringLiteral("SELECT SUM(P.PESO) PESO, COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO"),
    });
}

// Reads the current row of Q_Relatorio, so it must run while that cursor is on the group being
// closed. The flags must match the statement's parameters: Q_SomaProduto takes both, Q_SomaEspecie
// the species only, and Q_SomaTotal neither.
void TF_PesagemDesossaImpressao::somar(TQuery &q, bool especie, bool produto)
{
    const TDataSet &linha = Q_Relatorio;
    // The query is closed first so the new parameter values take effect when it reopens.
    q.Close();
    q.ParamByName(QStringLiteral("ORDEM_PRODUCAO"))
        .setAsFloat(linha.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsFloat());
    if (especie)
        q.ParamByName(QStringLiteral("ESPECIE")).setAsFloat(linha.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).AsFloat());
    if (produto)
        q.ParamByName(QStringLiteral("SEQ_PRODUTO"))
            .setAsFloat(linha.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
    q.Open();
}
