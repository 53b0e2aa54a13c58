/*
 * Tests MontadorSqlLayout::item and the LinhasEtiqueta helpers without a database. item turns one
 * CampoLayout and its column type into one select item. Quotes in constants, formats and
 * identifiers come out doubled, and bad widths or orders throw EDatabaseError. The helper tests
 * cover group names, line trimming, CR LF joining, and the code page chosen from the environment
 * or the configuration file.
 */
#include "labels/LinhasEtiqueta.h"
#include "labels/MontadorSqlLayout.h"
#include "session/EDatabaseError.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using orvex::labels::CampoLayout;
using orvex::labels::MontadorSqlLayout;
namespace LinhasEtiqueta = orvex::labels::LinhasEtiqueta;

namespace {

// Defaults give width 10 and record order 3, hence alias X3; the fixed name is what messages
// quote.
CampoLayout campo(bool fixo, const char *tipo, const char *conteudo, const char *formato = "",
                  QVariant tamanho = 10, QVariant ordem = 3)
{
    CampoLayout c;
    c.fixo = fixo;
    c.tipo = QString::fromUtf8(tipo);
    c.conteudo = QString::fromUtf8(conteudo);
    c.formato = QString::fromUtf8(formato);
    c.tamanho = tamanho;
    c.ordemRegistro = ordem;
    c.nome = QStringLiteral("CAMPO_TESTE");
    return c;
}

} // namespace

TEST(MontadorSqlLayout, EachKindOfFieldGivesItsItem)
{
    struct Caso {
        CampoLayout campo;
        TFieldType coluna;
        const char *item;
    };
    // Fixed fields wrap in RPAD(…, width), and fixed numbers are also TRIMmed, while dates are
    // not. Numbers format with ',' as decimal and '.' as group. A width of 7.0 or "8" counts as an
    // integer, and order 2.0 gives X2.
    const Caso casos[] = {
        {campo(true, "C", "ABC", "", 5), ftString, "RPAD('ABC', 5) AS X3"},
        {campo(true, "V", "PESO", "9999D99"), ftFloat,
         "RPAD(TRIM(TO_CHAR(\"PESO\", '9999D99', 'NLS_NUMERIC_CHARACTERS='',.''')), 10) AS X3"},
        {campo(true, "V", "QTD", "990"), ftInteger,
         "RPAD(TRIM(TO_CHAR(\"QTD\", '990', 'NLS_NUMERIC_CHARACTERS='',.''')), 10) AS X3"},
        {campo(true, "V", "DATA", "DD/MM/YYYY"), ftDateTime, "RPAD(TO_CHAR(\"DATA\" , 'DD/MM/YYYY'), 10) AS X3"},
        {campo(true, "V", "DIA", "DD"), ftDate, "RPAD(TO_CHAR(\"DIA\" , 'DD'), 10) AS X3"},
        {campo(true, "V", "LOTE"), ftString, "RPAD(\"LOTE\", 10) AS X3"},
        {campo(false, "C", "^FO10,10^FD"), ftString, "'^FO10,10^FD' AS X3"},
        {campo(false, "V", "PESO", "9999D99"), ftFloat,
         "TO_CHAR(\"PESO\", '9999D99', 'NLS_NUMERIC_CHARACTERS='',.''') AS X3"},
        {campo(false, "V", "DATA", "HH24:MI"), ftDateTime, "TO_CHAR(\"DATA\", 'HH24:MI') AS X3"},
        {campo(false, "V", "LOTE"), ftString, "\"LOTE\" AS X3"},
        // layout data is written as data
        {campo(false, "C", "O'BRIEN"), ftString, "'O''BRIEN' AS X3"},
        {campo(false, "V", "LO\"TE"), ftString, "\"LO\"\"TE\" AS X3"},
        {campo(false, "V", "D", "DD'); DROP TABLE T; --"), ftDateTime,
         "TO_CHAR(\"D\", 'DD''); DROP TABLE T; --') AS X3"},
        {campo(true, "C", "A", "", 7.0, 2.0), ftString, "RPAD('A', 7) AS X2"},
        {campo(true, "C", "A", "", QStringLiteral("8"), 1), ftString, "RPAD('A', 8) AS X1"},
        // a null constant pads nothing, as on the plant's server
        {campo(true, "C", ""), ftString, "RPAD(NULL, 10) AS X3"},
        // other column types give no item
        {campo(true, "V", "ATIVO"), ftOther, ""},
        {campo(false, "V", "ATIVO"), ftOther, ""},
    };
    // "7" is the layout id the error texts quote.
    const MontadorSqlLayout montador(QStringLiteral("7"));
    for (const Caso &c : casos)
        EXPECT_EQ(montador.item(c.campo, c.coluna), QString::fromUtf8(c.item)) << c.item;
}

TEST(MontadorSqlLayout, WidthAndOrderMustBeIntegers)
{
    const MontadorSqlLayout montador(QStringLiteral("7"));
    struct Caso {
        CampoLayout campo;
        const char *mensagem;
    };
    // A width is rejected unless it is a whole number; text that is not one is echoed inside the
    // message.
    const Caso casos[] = {
        {campo(true, "V", "LOTE", "", QVariant()), "Layout 7, campo \"CAMPO_TESTE\": TAMANHO não informado."},
        {campo(true, "C", "A", "", 5.5), "Layout 7, campo \"CAMPO_TESTE\": TAMANHO não é um número inteiro (5.5)."},
        {campo(true, "C", "A", "", QStringLiteral("5) AS X1, (SELECT 1")),
         "Layout 7, campo \"CAMPO_TESTE\": TAMANHO não é um número inteiro (5) AS X1, (SELECT 1)."},
        {campo(false, "C", "A", "", 5, QVariant()), "Layout 7, campo \"CAMPO_TESTE\": ORDEM_REGISTRO não informado."},
    };
    for (const Caso &c : casos) {
        try {
            montador.item(c.campo, ftString);
            ADD_FAILURE() << c.mensagem;
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    // A free record does not use the width.
    EXPECT_EQ(montador.item(campo(false, "C", "A", "", QVariant()), ftString), "'A' AS X3");
}

TEST(LinhasEtiqueta, GroupsAndTrims)
{
    // Text before the first underscore; with no underscore the whole name, with a leading one an
    // empty text.
    EXPECT_EQ(LinhasEtiqueta::grupo("X1_2"), "X1");
    EXPECT_EQ(LinhasEtiqueta::grupo("X12"), "X12");
    EXPECT_EQ(LinhasEtiqueta::grupo("_A"), "");
    // Only blanks and control characters are cut; a no-break space is text.
    EXPECT_EQ(LinhasEtiqueta::aparar(QString::fromUtf8("\t\x01 ^FD A \r\n\x1f")), "^FD A");
    EXPECT_EQ(LinhasEtiqueta::aparar(QString::fromUtf8("\u00a0A\u00a0 ")), QString::fromUtf8("\u00a0A\u00a0"));
    EXPECT_EQ(LinhasEtiqueta::aparar(QString::fromUtf8("\u3000A")), QString::fromUtf8("\u3000A"));
}

namespace {

// Puts an environment variable back as it was.
struct Ambiente {
    // Remembers at construction whether the variable was set and its value; the destructor puts
    // that back or unsets it.
    explicit Ambiente(const char *nome) : nome(nome), tinha(qEnvironmentVariableIsSet(nome)), valor(qgetenv(nome)) {}
    ~Ambiente() { tinha ? qputenv(nome, valor) : qunsetenv(nome); }
    const char *nome;
    bool tinha;
    QByteArray valor;
};

} // namespace

TEST(LinhasEtiqueta, WritesTheWorkstationsCodePage)
{
    const Ambiente pagina("ORVEX_PAGINA_CODIGO_ETIQUETA");
    const Ambiente configuracao("ORVEX_CONFIG");
    // A config path that does not exist, so only the built-in default applies.
    qputenv("ORVEX_CONFIG", "/nao/existe/pesagemdesossa.ini");

    qunsetenv("ORVEX_PAGINA_CODIGO_ETIQUETA");
    EXPECT_EQ(LinhasEtiqueta::paginaCodigo(), "Windows-1252");
    // Every line, even an empty one, ends with CR LF.
    EXPECT_EQ(LinhasEtiqueta::texto({QString::fromUtf8("^FDÉ€"), QString()}), QByteArray("^FD\xc9\x80\r\n\r\n"));
    // Characters the code page lacks are written as "?".
    EXPECT_EQ(LinhasEtiqueta::codificar(QString::fromUtf8("aŝ😀b")), QByteArray("a??b"));

    // The configuration file's key, unless the environment says otherwise.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("pesagemdesossa.ini"));
    // The temporary QSettings writes the key when it is destroyed at the end of this statement.
    QSettings(arquivo, QSettings::IniFormat).setValue(QStringLiteral("Etiquetas/PaginaCodigo"), "ISO-8859-15");
    qputenv("ORVEX_CONFIG", arquivo.toLocal8Bit());
    // With the environment variable unset, the file's code page is used.
    EXPECT_EQ(LinhasEtiqueta::codificar(QString::fromUtf8("€")), QByteArray("\xa4"));
    qputenv("ORVEX_PAGINA_CODIGO_ETIQUETA", "UTF-8");
    // The environment variable wins over the file.
    EXPECT_EQ(LinhasEtiqueta::codificar(QString::fromUtf8("É")), QByteArray("\xc3\x89"));
    qputenv("ORVEX_PAGINA_CODIGO_ETIQUETA", "nao-existe");
    // An unknown code page name throws instead of writing.
    EXPECT_THROW(LinhasEtiqueta::codificar(QStringLiteral("A")), EDatabaseError);
}
