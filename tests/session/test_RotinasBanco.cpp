/*
 * Tests the library's database routines on a SessionFixture whose host connection is also the
 * module's Database1. Settings made through hostExec are therefore visible to the routines, and
 * their effects can be read back through hostValue. The routines covered are user and company
 * lookups, the server clock, configuration and table lookups with a bound key, name validation,
 * sequences, company name and logo, the temporary IN-clause table and layout use. raised turns an
 * EDatabaseError into its message.
 */
#include "SessionFixture.h"

#include "session/EDatabaseError.h"
#include "session/TQuery.h"
#include "session/U_DataModule_Library.h"
#include "session/U_RotinasLibrary.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace {

// Only EDatabaseError is caught; the sentinel lets a missing throw fail the check.
QString raised(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const EDatabaseError &e) {
        return e.message();
    }
    return QStringLiteral("<nothing raised>");
}

TEST(RotinasBanco, UsuarioBancoIsTheLoginUser)
{
    SessionFixture s;
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("OPERADOR1"));
}

TEST(RotinasBanco, EmpresaAtualFollowsSetEmpresa)
{
    SessionFixture s;
    DataModule_Library->SetEmpresa(2);
    EXPECT_EQ(EmpresaAtual(), QVariant(2));
    // SetEmpresa also sets the company on the server session, read here through the shared
    // connection.
    EXPECT_EQ(s.hostValue(QStringLiteral("select pkg_orvex.get_empresa()")).toInt(), 2);
}

TEST(RotinasBanco, GetDataServidorHonoursTheServerClockOffset)
{
    SessionFixture s;
    // Set on the shared session, so GetDataServidor sees the offset. The tolerance of 0.001 day is
    // about 86 seconds.
    s.hostExec(QStringLiteral("set orvex.clock_offset = '-2 days'"));
    const double days = QDateTime::currentDateTime().secsTo(GetDataServidor()) / 86400.0;
    EXPECT_NEAR(days, -2.0, 0.001);
}

TEST(RotinasBanco, BuscaConfigReturnsTheValueOrNull)
{
    SessionFixture s;
    EXPECT_EQ(BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt(), 1);
    s.hostExec(QStringLiteral("update orvex.config_orvex set arquivo_balanca_desossa = null"));
    EXPECT_TRUE(BuscaConfig(QStringLiteral("ARQUIVO_BALANCA_DESOSSA")).isNull());
    // Deleting through the test database's connection leaves the config table empty, and a lookup
    // with no row is null.
    s.db.exec(QStringLiteral("delete from orvex.config_orvex"));
    EXPECT_TRUE(BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).isNull());
}

TEST(RotinasBanco, BuscaValorFindsByTextKeyWithOptionalCondition)
{
    SessionFixture s;
    EXPECT_EQ(BuscaValor(QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                         QStringLiteral("CODIGO_EMPRESA"), 2)
                  .toString(),
              QStringLiteral("Frigorifico Orvex Filial Norte"));
    EXPECT_TRUE(BuscaValor(QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("CODIGO_EMPRESA"), 999)
                    .isNull());
    // The extra condition is ANDed with the key: key 2 and CODIGO_EMPRESA = 1 match nothing, while
    // CODIGO_EMPRESA > 1 admits 2.
    EXPECT_TRUE(BuscaValor(QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("CODIGO_EMPRESA"), 2, QStringLiteral("CODIGO_EMPRESA = 1"))
                    .isNull());
    EXPECT_FALSE(BuscaValor(QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                            QStringLiteral("CODIGO_EMPRESA"), 2, QStringLiteral("CODIGO_EMPRESA > 1"))
                     .isNull());
}

TEST(RotinasBanco, BuscaValorKeyIsAlwaysBound)
{
    SessionFixture s;
    // A key with a quote is a value, never SQL.
    EXPECT_TRUE(BuscaValor(QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("x' or '1'='1"))
                    .isNull());
}

TEST(RotinasBanco, ExpressionsOfTheModulesOwnCallersAreRead)
{
    SessionFixture s;
    // The station's set-up reads the yield flag as an expression.
    s.hostExec(QStringLiteral("update orvex.config_orvex set utiliza_rendimento = 1"));
    // Expressions are accepted in place of a column name; nvl turns a NULL into 0 instead of a
    // null QVariant.
    EXPECT_EQ(BuscaConfig(QStringLiteral("nvl(utiliza_rendimento,0)")).toInt(), 1);
    s.hostExec(QStringLiteral("update orvex.config_orvex set utiliza_rendimento = null"));
    const QVariant semValor = BuscaConfig(QStringLiteral("nvl(utiliza_rendimento,0)"));
    EXPECT_FALSE(semValor.isNull());
    EXPECT_EQ(semValor.toInt(), 0);
    // An upper-cased column compared, as the label job does; the key stays bound.
    EXPECT_EQ(BuscaValor(QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA * 10"),
                         QStringLiteral("UPPER(RAZAO_SOCIAL)"), QStringLiteral("FRIGORIFICO ORVEX FILIAL NORTE"),
                         QStringLiteral("UPPER(RAZAO_SOCIAL) LIKE 'FRIG%'"))
                  .toInt(),
              20);
}

TEST(RotinasBanco, StatementSeparatorsAndCommentsAreRefused)
{
    SessionFixture s;
    // Empty and blank names are refused the same way as separators and comments, before anything
    // reaches the server.
    for (const QString &bad : {QStringLiteral("EMPRESA; drop table x"), QStringLiteral("x--"),
                               QStringLiteral("a /* b */"), QString(), QStringLiteral("  ")}) {
        EXPECT_TRUE(raised([&] { BuscaValor(bad, QStringLiteral("A"), QStringLiteral("B"), 1); })
                        .startsWith(QStringLiteral("Nome inválido")))
            << bad.toStdString();
        EXPECT_TRUE(raised([&] { BuscaConfig(bad); }).startsWith(QStringLiteral("Nome inválido")))
            << bad.toStdString();
    }
    // The optional condition is validated as strictly as the names.
    EXPECT_TRUE(raised([] {
                    BuscaValor(QStringLiteral("ORVEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_EMPRESA"), 2, QStringLiteral("1=1; delete orvex_fis.empresa"));
                }).startsWith(QStringLiteral("Nome inválido")));
    // A name that is no column is the server's error.
    EXPECT_FALSE(raised([] { BuscaConfig(QStringLiteral("NAO_EXISTE")); }).startsWith(QStringLiteral("Nome")));
}

TEST(RotinasBanco, ProximoSequencialAdvancesAndReportsAMissingSequence)
{
    SessionFixture s;
    // Spaces around the name are ignored, and the second call must return the next value.
    const double first = ProximoSequencial(QStringLiteral("  ORVEX_RH.SQ_FUNCIONARIO  "));
    EXPECT_EQ(ProximoSequencial(QStringLiteral("ORVEX_RH.SQ_FUNCIONARIO")), first + 1);
    // The error names the sequence trimmed.
    EXPECT_EQ(raised([] { ProximoSequencial(QStringLiteral("  ORVEX.SEQ_QUE_NAO_EXISTE ")); }),
              QStringLiteral("Sequence ORVEX.SEQ_QUE_NAO_EXISTE não existe!"));
    // This text is not refused as a name but reported as a sequence that does not exist.
    EXPECT_EQ(raised([] { ProximoSequencial(QStringLiteral("x; drop")); }),
              QStringLiteral("Sequence x; drop não existe!"));
}

TEST(RotinasBanco, NomeEmpresa)
{
    SessionFixture s;
    // Zero and negative codes mean all companies.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    s.hostExec(QStringLiteral("update orvex_fis.empresa set razao_social = 'Frigorífico ação' where codigo_empresa = 2"));
    // Only ASCII letters are upper-cased: í, ç and ã stay as written.
    EXPECT_EQ(NomeEmpresa(2), QStringLiteral("FRIGORíFICO AçãO"));
}

TEST(RotinasBanco, LogotipoEmpresaOfTheCurrentCompany)
{
    SessionFixture s;
    DataModule_Library->SetEmpresa(1);
    // The result is empty when the company has no logo and when the bytes do not decode as an
    // image.
    auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->isNull());
    DataModule_Library->SetEmpresa(2); // no logo
    EXPECT_FALSE(LogotipoEmpresa());
    s.hostExec(QStringLiteral("update orvex_fis.empresa set logotipo = 'not a picture'::bytea where codigo_empresa = 2"));
    EXPECT_FALSE(LogotipoEmpresa());
}

struct ClausulaCase {
    const char *title;
    QVariant valor;
    const char *coluna;   // nullptr: refused
    const char *expected; // the column's value as text on the server
};

void PrintTo(const ClausulaCase &c, std::ostream *os) { *os << c.title; }

class InsereClausulaInTest : public ::testing::TestWithParam<ClausulaCase> {};

TEST_P(InsereClausulaInTest, GoesToTheColumnOfItsType)
{
    const ClausulaCase &c = GetParam();
    SessionFixture s;
    // Clears key 99 first so leftovers cannot satisfy the checks.
    LimpaClausulaIn(99);
    if (!c.coluna) {
        EXPECT_EQ(raised([&] { InsereClausulaIn(99, c.valor); }), QStringLiteral("Tipo de dado inválido!"));
        // A refused type writes nothing.
        EXPECT_EQ(s.hostValue(QStringLiteral("select count(*) from orvex.clausula_in where chave = 99")).toInt(), 0);
        return;
    }
    InsereClausulaIn(99, c.valor);
    // The column is read as server text, so numbers and timestamps are compared in the server's
    // format.
    EXPECT_EQ(s.hostValue(QStringLiteral("select %1::text from orvex.clausula_in where chave = 99")
                              .arg(QString::fromLatin1(c.coluna)))
                  .toString(),
              QString::fromUtf8(c.expected));
}

// Integers, floats and bytes go to numero; dates and date-times to data; strings and byte arrays
// to caracter. Null, bool, 64-bit integers and times are refused.
INSTANTIATE_TEST_SUITE_P(
    Variants, InsereClausulaInTest,
    ::testing::Values(
        ClausulaCase{"int16", QVariant::fromValue<short>(-7), "numero", "-7"},
        ClausulaCase{"int32", QVariant(123456), "numero", "123456"},
        ClausulaCase{"single", QVariant::fromValue<float>(2.5f), "numero", "2.5"},
        ClausulaCase{"double", QVariant(1234.125), "numero", "1234.125"},
        ClausulaCase{"byte", QVariant::fromValue<uchar>(200), "numero", "200"},
        ClausulaCase{"date", QVariant(QDate(2024, 5, 3)), "data", "2024-05-03 00:00:00"},
        ClausulaCase{"date_time", QVariant(QDateTime(QDate(2024, 12, 31), QTime(13, 45, 10))), "data",
                     "2024-12-31 13:45:10"},
        ClausulaCase{"text", QVariant(QStringLiteral("Pá & 'x'")), "caracter", "Pá & 'x'"},
        ClausulaCase{"ansi_text", QVariant(QByteArray("ABC")), "caracter", "ABC"},
        ClausulaCase{"null", QVariant(), nullptr, nullptr},
        ClausulaCase{"boolean", QVariant(true), nullptr, nullptr},
        ClausulaCase{"int64", QVariant(qint64(5)), nullptr, nullptr},
        ClausulaCase{"time", QVariant(QTime(1, 2)), nullptr, nullptr}),
    [](const ::testing::TestParamInfo<ClausulaCase> &info) { return std::string(info.param.title); });

TEST(RotinasBanco, LimpaClausulaInEmptiesOnlyItsKey)
{
    SessionFixture s;
    // A key can hold several values; clearing key 3 must not touch key 33.
    InsereClausulaIn(3, 1);
    InsereClausulaIn(3, 2);
    InsereClausulaIn(33, 5);
    LimpaClausulaIn(3);
    EXPECT_EQ(s.hostValue(QStringLiteral("select count(*) from orvex.clausula_in where chave = 3")).toInt(), 0);
    EXPECT_EQ(s.hostValue(QStringLiteral("select count(*) from orvex.clausula_in where chave = 33")).toInt(), 1);
}

TEST(RotinasBanco, RegistraUsoLayoutRecordsTheDate)
{
    SessionFixture s;
    const QVariant id = s.hostValue(QStringLiteral("select min(id_layout_exp) from orvex_ven.layout_exp"));
    ASSERT_FALSE(id.isNull());
    // Every layout's date is cleared first, so a non-null date can only come from the call.
    s.db.exec(QStringLiteral("update orvex_ven.layout_exp set data_utilizacao = null"));
    RegistraUsoLayout(QStringLiteral("Data_Base"), id.toDouble());
    EXPECT_EQ(s.hostValue(QStringLiteral("select count(*) from orvex_ven.layout_exp where id_layout_exp = %1 "
                                         "and data_utilizacao is not null")
                              .arg(id.toLongLong()))
                  .toInt(),
              1);
}

} // namespace
