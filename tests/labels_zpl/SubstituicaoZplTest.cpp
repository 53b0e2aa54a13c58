// Filling a program with a row, the raw printer's choice and the parameter
// list's names, without a database.

#include "labels/SubstituicaoZPL.h"
#include "labels/U_EtiquetaZPL.h"

#include <gtest/gtest.h>

namespace {

using orvex::labels::ColunaEtiqueta;
using orvex::labels::substituirCampos;

TEST(SubstituicaoZpl, ColunaAColunaSobreOTextoJaPreenchido)
{
    struct Caso {
        const char *nome;
        const char *modelo;
        QList<ColunaEtiqueta> colunas;
        const char *esperado;
    };
    // Columns are applied one at a time over text already filled. A value holding <<B>> is
    // therefore filled by a later column B but not by an earlier one, and a value holding its own
    // placeholder is not filled a second time. A null column empties both its plain and its
    // UNICODE placeholder. <<UNICODE D>> reads the value as hex in either letter case, four digits
    // per character: "4100" gives A, and in "410042" the incomplete last group is dropped.
    const Caso casos[] = {
        {"no placeholder", "^XA^FDx^FS^XZ", {{"PESO", "1", false}}, "^XA^FDx^FS^XZ"},
        {"unknown stays", "<<LOTE>> <<PESO>>", {{"PESO", "1", false}}, "<<LOTE>> 1"},
        {"mixed case only when written as the name", "<<PESO>><<Peso>>", {{"PESO", "1", false}}, "11"},
        {"not written as the name", "<<Peso>>", {{"PESO", "1", false}}, "<<Peso>>"},
        {"null is empty", "[<<N>>][<<UNICODE N>>]", {{"N", "", true}}, "[][]"},
        {"a later column fills a value", "<<A>>", {{"A", "<<B>>", false}, {"B", "x", false}}, "x"},
        {"an earlier column does not", "<<A>>", {{"B", "x", false}, {"A", "<<B>>", false}}, "<<B>>"},
        {"a value holding its own placeholder", "<<A>>", {{"A", "<<A>><<A>>", false}}, "<<A>><<A>>"},
        {"unicode", "<<UNICODE D>>|<<unicode D>>", {{"D", "4100E700E3006F00", false}}, "Ação|Ação"},
        {"unicode lower-case digits", "<<UNICODE D>>", {{"D", "4100e700", false}}, "Aç"},
        {"plain and unicode of one column", "<<D>> <<UNICODE D>>", {{"D", "4100", false}}, "4100 A"},
        {"odd digits drop the last character", "<<UNICODE D>>", {{"D", "410042", false}}, "A"},
    };
    // The case name is printed on failure.
    for (const Caso &c : casos)
        EXPECT_EQ(substituirCampos(QString::fromUtf8(c.modelo), c.colunas), QString::fromUtf8(c.esperado)) << c.nome;
}

// The first installed printer whose name contains the wanted one, ignoring case, is chosen. So
// "Generic" finds Expedicao_GENERIC before Generic_2, a search with no match returns the default,
// and an empty list with an empty default returns an empty string.
TEST(ImpressoraRaw, PrimeiraQueContemONomeSenaoAPadrao)
{
    const QStringList instaladas{QStringLiteral("Zebra_Linha"), QStringLiteral("Expedicao_GENERIC"),
                                 QStringLiteral("Generic_2"), QStringLiteral("Impressora Ótica")};
    const QString padrao = QStringLiteral("Zebra_Linha");
    struct Caso {
        const char *procurada;
        const char *escolhida;
    };
    const Caso casos[] = {
        {"Generic", "Expedicao_GENERIC"},
        {"generic_2", "Generic_2"},
        {"ótica", "Impressora Ótica"},   // accented letters compare in capitals too
        {"Caixas", "Zebra_Linha"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(escolherImpressoraRaw(QString::fromUtf8(c.procurada), instaladas, padrao),
                  QString::fromUtf8(c.escolhida))
            << c.procurada;
    EXPECT_EQ(escolherImpressoraRaw(QStringLiteral("Generic"), {}, QString()), QString());
}

// Names are compared in upper case, so "Lote" finds the first of the two entries that both match,
// and "PREÇO" finds "preço".
TEST(ParametrosEtiqueta, NomeEmMaiusculasDaLinguaEPrimeiroQueCoincide)
{
    TParametrosEtiquetaList lista;
    const int primeiro = lista.Add(new TParametrosEtiqueta{QStringLiteral("lote"), 1, ftInteger});
    lista.Add(new TParametrosEtiqueta{QStringLiteral("LOTE"), 2, ftInteger});
    lista.Add(new TParametrosEtiqueta{QStringLiteral("preço"), 3, ftFloat});
    EXPECT_EQ(primeiro, 0);
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.GetParam(QStringLiteral("Lote")), lista.Get(0));
    EXPECT_EQ(lista.Params(QStringLiteral("PREÇO")), lista.Items(2));
    EXPECT_EQ(lista.GetParam(QStringLiteral("ID_LOTE")), nullptr);
    // Get past the last index returns nullptr, as does GetParam for a name no entry has.
    EXPECT_EQ(lista.Get(3), nullptr);
}

} // namespace
