// Statements of the product and lot boxes.
#include "ProdutoStatements.h"

#include "session/SqlLiteral.h"
#include "session/TSQLLines.h"

#include <QStringList>

#include <cmath>

namespace ProdutoStatements {

namespace {

// The product columns every branch gives.
const QString kColunas = QStringLiteral(
    "P.FORMA_MOVIMENTACAO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_PRODUTO, P.TARA_CARRETILHA,"
    " P.TARA_GANCHEIRA, P.APURACAO_QUANTIDADE_EXPEDIDA, P.TARA_BALANCIM");

// Holds the same columns as kColunas, in lower case. montar's outer select reads them from TMP,
// and Oracle matches unquoted names regardless of case, so a column added to kColunas must be
// added here too.
const QString kListaProduto = QStringLiteral(
    "forma_movimentacao, sequencial_produto, descricao, codigo_produto, tara_carretilha, tara_gancheira,"
    " apuracao_quantidade_expedida, tara_balancim");
// Quoted aliases keep their case and accents as grid headings. Only these two columns are returned
// in search mode.
const QString kListaPesquisa = QStringLiteral("CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\"");

// An id read from the database as a number literal; null, blank or no
// number at all is NULL.
QString numero(const QVariant &v)
{
    // Invalid or null variants become NULL at once, before any text conversion.
    if (!v.isValid() || v.isNull())
        return SqlLiteral(QVariant());
    const QString texto = v.toString().trimmed();
    bool ok = false;
    // Integers are tried first, so " 007 " trims to 7 and stays an integer literal. "42.5" falls
    // through to a double, and blank text or "abc" gives NULL.
    const qlonglong inteiro = texto.toLongLong(&ok);
    if (ok)
        return SqlLiteral(inteiro);
    const double real = texto.toDouble(&ok);
    if (ok && std::isfinite(real))
        return SqlLiteral(real);
    return SqlLiteral(QVariant());
}

QString ramo(const QString &condicoes)
{
    // condicoes must refer to the product as P. Every branch gets the same column list, which the
    // UNION ALL in montar needs.
    return QStringLiteral("SELECT ") + kColunas + QStringLiteral("\n  FROM ORVEX_VEN.PRODUTO P\n WHERE ") + condicoes;
}

// An order of the programme for the product `produto` (a column).
QString ordemNoPrograma(const QString &tabela, const QString &produto)
{
    // Both arguments are spliced in as text: tabela is a literal from numero and produto is a
    // column. When tabela is NULL the equality is never true, so the EXISTS fails for every
    // product.
    return QStringLiteral("EXISTS (SELECT 1 FROM ORVEX_PCP.ORDEM_PRODUCAO O"
                          " WHERE O.ID_TABELA_PCP = %1 AND O.SEQUENCIAL_PRODUTO = %2)")
        .arg(tabela, produto);
}

// The raw material `material` (a column) is listed for the family.
QString materialDaFamilia(const QString &familia, const QString &material)
{
    // Follows the same splicing rule; familia may also be a bind name such as :ID_FAMILIA, as in
    // produtoPorCodigo.
    return QStringLiteral("EXISTS (SELECT 1 FROM ORVEX_PCP.FAMILIA_MATERIA_PRIMA FMP"
                          " WHERE FMP.ID_FAMILIA = %1 AND FMP.CODIGO_MATERIAL = %2)")
        .arg(familia, material);
}

QString produtoDaOrdemAtual(const QString &tabela, const QString &sequencial)
{
    // Yields no product when the current order's product has no order in the programme.
    return QStringLiteral("P.SEQUENCIAL_PRODUTO = ") + sequencial + QStringLiteral("\n   AND ")
           + ordemNoPrograma(tabela, QStringLiteral("P.SEQUENCIAL_PRODUTO"));
}

QString produtosDasOrdens(const QString &tabela)
{
    // Lists every product that has an order in the programme.
    return ramo(ordemNoPrograma(tabela, QStringLiteral("P.SEQUENCIAL_PRODUTO")));
}

QString produtoAtual(const QString &tabela, const QString &sequencial)
{
    return ramo(produtoDaOrdemAtual(tabela, sequencial));
}

QString produtosDaFamilia(const QString &familia, const QString &tabela, const QString &sequencial, bool soOrdemAtual)
{
    // Starts from the family's raw materials. With soOrdemAtual the list narrows to the current
    // order's product, and only when that product is also one of the family's materials.
    QString condicoes = materialDaFamilia(familia, QStringLiteral("P.CODIGO_MATERIAL"));
    if (soOrdemAtual)
        condicoes += QStringLiteral("\n   AND ") + produtoDaOrdemAtual(tabela, sequencial);
    return ramo(condicoes);
}

// Composed products of a single component that the programme has an order of.
QString reclassificacao(const QString &tabela)
{
    // A composed product qualifies when a composition row with ROMANEIO_COMPOSICAO 0 has a
    // component with an order in the programme, and the product has exactly one composition row in
    // all. A product with two components is left out even if both have orders.
    return ramo(QStringLiteral("EXISTS (SELECT 1 FROM ORVEX_VEN.COMPOSICAO C"
                               " WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                               " AND C.ROMANEIO_COMPOSICAO = 0 AND ")
                + ordemNoPrograma(tabela, QStringLiteral("C.SEQUENCIAL_PRODUTO_COMPONENTE"))
                + QStringLiteral(")\n   AND (SELECT COUNT(*) FROM ORVEX_VEN.COMPOSICAO C2"
                                 " WHERE C2.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) = 1"));
}

// Substitutes, allowed by production, of the current order's product in the
// technical sheets of the programme's items; `familia` (when given) limits
// them to the family's raw materials.
QString substituicao(const QString &tabela, const QString &sequencial, const QString *familia)
{
    // arg fills %1 and %2 before the ordemNoPrograma text is appended, so that text is never
    // scanned for placeholders. Four conditions apply: the substitute's material is the
    // candidate's, the sheet item allows change in production, its raw material is the current
    // order's product, and that product has an order in the programme.
    QString condicoes = QStringLiteral(
                            "EXISTS (SELECT 1\n"
                            "          FROM ORVEX_PCP.ITEM_TABELA_PCP IT\n"
                            "          JOIN ORVEX_PCP.FICHA_TECNICA_ITEM FTI ON FTI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
                            "          JOIN ORVEX_PCP.FICHA_TECNICA_ITEM_SUB FTS ON FTS.ID_FICHA_TECNICA_ITEM = FTI.ID_FICHA_TECNICA_ITEM\n"
                            "         WHERE IT.ID_TABELA_PCP = %1\n"
                            "           AND FTI.ALTERACAO_PRODUCAO = 1\n"
                            "           AND FTS.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                            "           AND FTI.SEQUENCIAL_PRODUTO_MP = %2\n"
                            "           AND ")
                            .arg(tabela, sequencial)
                        + ordemNoPrograma(tabela, QStringLiteral("FTI.SEQUENCIAL_PRODUTO_MP")) + QLatin1Char(')');
    // A null pointer adds no family limit.
    if (familia)
        condicoes += QStringLiteral("\n   AND ") + materialDaFamilia(*familia, QStringLiteral("P.CODIGO_MATERIAL"));
    return ramo(condicoes);
}

QString montar(const QStringList &ramos, bool FiltroPesquisa)
{
    // DISTINCT merges products reached by more than one branch, such as a family material that is
    // also a reclassification. FiltroPesquisa swaps the full column list for the two search
    // columns.
    return QStringLiteral("SELECT DISTINCT ") + (FiltroPesquisa ? kListaPesquisa : kListaProduto)
           + QStringLiteral(" FROM(\n") + ramos.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\n) TMP");
}

} // namespace

bool Entrada::temFamilia() const
{
    // A variant holding text that is not a number converts to 0, so it counts as no family.
    return !idFamilia.isNull() && idFamilia.isValid() && idFamilia.toDouble() != 0;
}

Configuracao configuracao(const Entrada &e)
{
    // The checks run in order, so version 2 wins over everything, and the family list needs both
    // the yield flag and a family. The version-1 raw-material rule applies only when the first two
    // fail: version 1 with yield, a family and the rule gives Familia, not MateriaPrimaOP.
    if (e.versaoControleEstoque == 2)
        return Configuracao::VersaoDois;
    if (e.utilizaRendimento && e.temFamilia())
        return Configuracao::Familia;
    if (e.versaoControleEstoque == 1 && e.exigeMateriaPrimaOP)
        return Configuracao::MateriaPrimaOP;
    return Configuracao::SemLista;
}

QString sqlBuscaProduto(const Entrada &e, bool FiltroPesquisa)
{
    const QString tabela = numero(e.idTabelaPcp);
    const QString sequencial = numero(e.sequencialProduto);
    // With no family the literal is NULL, so any materialDaFamilia built from it matches nothing.
    const QString familia = numero(e.temFamilia() ? e.idFamilia : QVariant());
    const bool versaoUmComMateriaPrima = e.versaoControleEstoque == 1 && e.exigeMateriaPrimaOP;
    QStringList ramos;
    switch (configuracao(e)) {
    case Configuracao::VersaoDois:
        ramos << produtosDasOrdens(tabela);
        break;
    case Configuracao::Familia:
        ramos << produtosDaFamilia(familia, tabela, sequencial, versaoUmComMateriaPrima);
        break;
    case Configuracao::MateriaPrimaOP:
        ramos << produtoAtual(tabela, sequencial);
        break;
    case Configuracao::SemLista:
        // An empty string means no product list applies, and no branch is built.
        return QString();
    }
    // The reclassification branch is added to every list that gets this far; SemLista has already
    // returned.
    if (e.reclassifica)
        ramos << reclassificacao(tabela);
    // Substitutes come only after the main and reclassification branches. In Familia they need the
    // version-1 rule and take no family limit. In MateriaPrimaOP they are limited to the family,
    // and with no family set this branch matches nothing. Version 2 never adds them.
    switch (configuracao(e)) {
    case Configuracao::Familia:
        if (versaoUmComMateriaPrima && e.permiteSubstituicao)
            ramos << substituicao(tabela, sequencial, nullptr);
        break;
    case Configuracao::MateriaPrimaOP:
        if (e.permiteSubstituicao)
            ramos << substituicao(tabela, sequencial, &familia);
        break;
    default:
        break;
    }
    return montar(ramos, FiltroPesquisa);
}

QString todosProdutos(bool FiltroPesquisa)
{
    // The only branch has no WHERE, so every product is listed, once each through DISTINCT.
    return montar({QStringLiteral("SELECT ") + kColunas + QStringLiteral("\n  FROM ORVEX_VEN.PRODUTO P")}, FiltroPesquisa);
}

TSQLLines pesoBruto()
{
    // Returns no row when the code matches no product.
    return {
        QStringLiteral("SELECT P.PESO_BRUTO"),
        QStringLiteral("  FROM ORVEX_VEN.PRODUTO P"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :PRODUTO"),
    };
}

TSQLLines lote()
{
    // :usuario is compared with LIKE, so wildcards in it widen the match. QUANTIDADE repeats the
    // total row count on every row, and :id_parametro_lote = 0 takes any lot. The family check
    // applies only when UTILIZA_RENDIMENTO is 1, and an empty configuration table reads as 0.
    return {
        QStringLiteral("SELECT PL.NUMERO_LOTE,"),
        QStringLiteral("       PL.DESCRICAO,"),
        QStringLiteral("       PL.CODIGO_EMPRESA,"),
        QStringLiteral("       PL.ORIGEM,"),
        QStringLiteral("       PL.OPERACAO,"),
        QStringLiteral("       COUNT(*) OVER () QUANTIDADE"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETRO_LOTE PL"),
        QStringLiteral(" WHERE PL.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORVEX_PCP.PARAMETRO_LOTE_USUARIO PLU"),
        QStringLiteral("                WHERE PLU.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND PLU.USUARIO LIKE :usuario)"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORVEX_PCP.PARAMETRO_LOTE_ESPECIE PLE"),
        QStringLiteral("                WHERE PLE.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND PLE.ID_ESPECIE_GADO = :id_especie_gado)"),
        QStringLiteral("   AND (:id_parametro_lote = 0 OR PL.ID_PARAMETRO_LOTE = :id_parametro_lote)"),
        QStringLiteral("   AND ((SELECT NVL(MAX(C.UTILIZA_RENDIMENTO), 0) FROM ORVEX.CONFIG_ORVEX C) <> 1"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM ORVEX_PCP.FAMILIA_LOTE FL"),
        QStringLiteral("                    WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :id_familia))"),
        QStringLiteral(" ORDER BY PL.NUMERO_LOTE"),
    };
}

TSQLLines loteDaFamilia()
{
    // Returns the lots with the given number that are tied to the family; several may share a
    // number, and they are ordered by id.
    return {
        QStringLiteral("SELECT PL.ID_PARAMETRO_LOTE, PL.DESCRICAO"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETRO_LOTE PL"),
        QStringLiteral(" WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND PL.NUMERO_LOTE = :NUMERO_LOTE"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORVEX_PCP.FAMILIA_LOTE FL"),
        QStringLiteral("                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :ID_FAMILIA)"),
        QStringLiteral(" ORDER BY PL.ID_PARAMETRO_LOTE"),
    };
}

QString pesquisaLote(bool comFamilia)
{
    // Uses the same user and species filters as lote, but has no lot id filter, no yield switch
    // and no ordering. Headings are quoted for the search grid.
    QString sql = QStringLiteral(
        "SELECT PL.NUMERO_LOTE \"Número Lote\", PL.DESCRICAO \"Descrição\", PL.CODIGO_EMPRESA \"Empresa\",\n"
        "       PL.ORIGEM \"Origem\", PL.OPERACAO \"Operação\"\n"
        "  FROM ORVEX_PCP.PARAMETRO_LOTE PL\n"
        " WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND EXISTS (SELECT 1 FROM ORVEX_PCP.PARAMETRO_LOTE_USUARIO PLU\n"
        "                WHERE PLU.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND PLU.USUARIO LIKE :USUARIO)\n"
        "   AND EXISTS (SELECT 1 FROM ORVEX_PCP.PARAMETRO_LOTE_ESPECIE PLE\n"
        "                WHERE PLE.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND PLE.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)");
    // comFamilia adds the :ID_FAMILIA bind, so the caller binds it only in that case.
    if (comFamilia)
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ORVEX_PCP.FAMILIA_LOTE FL\n"
                              "                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :ID_FAMILIA)");
    return sql;
}

TSQLLines produtoPorCodigo(bool comFamilia)
{
    TSQLLines sql{
        QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_PRODUTO, P.APURACAO_QUANTIDADE_EXPEDIDA"),
        QStringLiteral("  FROM ORVEX_VEN.PRODUTO P"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
    };
    // The family filter uses the bind :ID_FAMILIA rather than a literal, so it is bound only when
    // comFamilia is true.
    if (comFamilia)
        sql.Add(QStringLiteral("   AND ") + materialDaFamilia(QStringLiteral(":ID_FAMILIA"), QStringLiteral("P.CODIGO_MATERIAL")));
    return sql;
}

TSQLLines formaEntradaOP()
{
    // NVL turns missing flags into 0. When the programme has several orders of the product, the
    // rows come lowest order id first.
    return {
        QStringLiteral("SELECT NVL(O.IGNORA_PESAGEM_CONFERENCIA, 0) IGNORA_PESAGEM_CONFERENCIA,"),
        QStringLiteral("       NVL(O.IGNORA_LEITURA_ETIQUETA, 0) IGNORA_LEITURA_ETIQUETA"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP"),
        QStringLiteral("   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
        QStringLiteral(" ORDER BY O.ID_ORDEM_PRODUCAO"),
    };
}

TSQLLines opAtivaProduto()
{
    // COUNT always returns one row, with 0 when nothing matches. The production-control flag is
    // read for the programme's company, and a missing parameter reads as 0, which skips the
    // started check.
    return {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND T.ID_LINHA_PRODUCAO = :id_linha_producao"),
        QStringLiteral("   AND T.SITUACAO = 'A'"),
        QStringLiteral("   AND O.DATA = :data"),
        // With production control only a started programme counts.
        QStringLiteral("   AND (NVL((SELECT MAX(PA.UTILIZA_CONTROLE_PRODUCAO) FROM ORVEX_PCP.PARAMETROS PA"),
        QStringLiteral("              WHERE PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA), 0) <> 1"),
        QStringLiteral("        OR (ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(T.ID_TABELA_PCP) = 'Iniciada'"),
        QStringLiteral("            AND SUBSTR(ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(T.ID_TABELA_PCP), 1, 1)"),
        QStringLiteral("                IN ('A', 'E')))"),
    };
}

} // namespace ProdutoStatements
