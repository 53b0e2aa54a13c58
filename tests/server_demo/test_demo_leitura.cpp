// The demo labels that the reading at the station refuses are there, each
// with the one fact it is refused for.

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvex::test;

// Each case pairs a description with a query that must return exactly 1. The COUNT(*) queries need
// one matching row, not just at least one, and the CASE queries need the aggregated text to match
// the expected string in full. A missing or duplicated demo row fails the case named by its what
// text.
TEST(DemoLeitura, EachRefusedLabelHasItsReason)
{
    TestDatabase db;
    struct Caso {
        const char *what;
        const char *sql;   // one value: 1 when the fact holds
    };
    // In the hook rack case each box of rack 3 becomes box:weighings in box-number order, so
    // '00000221:0,00000222:1,00000223:0' holds only when the middle box alone has one weighing.
    // The carcass case lists chamber maturation and pH per reading, in reading date and then id
    // order, so the matured reading must come first.
    const std::vector<Caso> casos = {
        {"00000117 in stock and weighed",
         "SELECT COUNT(*) FROM ORVEX_PCP.LOTE_ENTRADA L JOIN ORVEX_PEC.PESAGEM_DESOSSA P ON P.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
         " WHERE L.NUMERO_CAIXA = '00000117' AND L.CANCELADO = 0 AND L.EXPEDIDO = 0"},
        {"00000118 of a product moved without label in production",
         "SELECT COUNT(*) FROM ORVEX_PCP.LOTE_ENTRADA L JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
         " WHERE L.NUMERO_CAIXA = '00000118' AND P.FORMA_MOVIMENTACAO = 'S' AND P.MOVIMENTACAO_PRODUCAO = 'M'"},
        {"00000119 of an origin order 1002 does not take",
         "SELECT COUNT(*) FROM ORVEX_PCP.LOTE_ENTRADA L WHERE L.NUMERO_CAIXA = '00000119' AND NOT EXISTS"
         " (SELECT 1 FROM ORVEX_PCP.ORDEM_PRODUCAO_PROCEDENCIA O WHERE O.ID_ORDEM_PRODUCAO = 1002"
         "  AND O.ID_DESTINO_PROCEDENCIA = L.ID_DESTINO_PROCEDENCIA)"},
        {"hook rack G3's middle box weighed, the others not",
         "SELECT CASE WHEN string_agg(L.NUMERO_CAIXA || ':' || (SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA P"
         " WHERE P.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA), ',' ORDER BY L.NUMERO_CAIXA)"
         " = '00000221:0,00000222:1,00000223:0' THEN 1 ELSE 0 END FROM ORVEX_PCP.LOTE_ENTRADA L WHERE L.ID_GANCHEIRA = 3"},
        {"R100000000000611 from traced reception of type R, quartered from carcass 6 without carcass weighing",
         "SELECT COUNT(*) FROM ORVEX_PCP.LOTE_ENTRADA L"
         " JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_RASTREIO_ORIGEM"
         " JOIN ORVEX_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO AND R.TIPO_RECEPCAO = 'R'"
         " JOIN ORVEX_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND Q.ID_REGISTRO_ABATE = 1000000000006"
         " JOIN ORVEX_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE AND RA.ID_CARCACA_PESAGEM IS NULL"
         " WHERE L.NUMERO_CAIXA = 'R100000000000611'"},
        {"carcass 3: first reading in a matured chamber inside 5.40-6.00, a later one above it",
         "SELECT CASE WHEN string_agg(C.MATURACAO || ':' || I.PH, ',' ORDER BY I.DATA_LEITURA, I.ID_ITEM_HISTORICO_ABERTURA_CAM)"
         " = '1:5.75,0:6.10' THEN 1 ELSE 0 END FROM ORVEX_PEC.ITEM_HISTORICO_ABERTURA_CAMARA I"
         " JOIN ORVEX_PEC.HISTORICO_ABERTURA_CAMARA H ON H.ID_HISTORICO_ABERTURA_CAMARA = I.ID_HISTORICO_ABERTURA_CAMARA"
         " JOIN ORVEX_PEC.CAMARA C ON C.ID_CAMARA = H.ID_CAMARA WHERE I.ID_REGISTRO_ABATE = 1000000000003"},
    };
    // The check compares with toInt, so a NULL from an empty join reads as 0 and fails; the what
    // text names the failing case.
    for (const Caso &c : casos)
        EXPECT_EQ(db.value(QString::fromUtf8(c.sql)).toInt(), 1) << c.what;
}
