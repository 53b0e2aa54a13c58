// ZPL layouts printed row by row to a loopback label printer: the refusals
// and their order, the workstation's resolution, the parameters, the
// placeholders as the printer receives them, and the use of the layout.

#include "EtiquetaZplFixture.h"

#include "labels/U_EtiquetaZPL.h"
#include "session/EDatabaseError.h"
#include "session/StatementObserver.h"

#include <QDate>

namespace {

void adicionar(TParametrosEtiquetaList &lista, const char *nome, const QVariant &valor, TFieldType tipo)
{
    // Adds a heap-allocated parameter with the given name, value and field type to the list.
    lista.Add(new TParametrosEtiqueta{QString::fromUtf8(nome), valor, tipo});
}

// The message of the refusal, or "" when the call went through.
QString recusa(TParametrosEtiquetaList &lista, const QString &porta, int id, const QString &resolucao = {},
               const QString &sqlFixo = {})
{
    // A call that does not throw must also return true; a refusal arrives as an EDatabaseError
    // whose message is returned. Arguments reach imprimirEtiquetaZPL as list, port, fixed SQL,
    // resolution, id.
    try {
        EXPECT_TRUE(imprimirEtiquetaZPL(lista, porta, sqlFixo, resolucao, id));
        return {};
    } catch (const EDatabaseError &e) {
        return e.message();
    }
}

// One parameter, :LOTE; the ":MI" inside the quoted format is not one.
const QString kSqlLote = QStringLiteral(
    "SELECT LOTE, TO_CHAR(DATA_PRODUCAO, 'HH24:MI') HORA FROM ORVEX_PCP.TESTE_ZPL WHERE LOTE = :LOTE");

TEST_F(EtiquetaZplFixture, ParametroDaConsultaTemDeEstarNaListaSemDiferencaDeCaixa)
{
    auto imp = impressora();
    const int id = layoutZpl(kSqlLote, QStringLiteral("^XA^FD<<LOTE>> <<HORA>>^FS^XZ"));

    TParametrosEtiquetaList soIdLote;
    // ID_LOTE contains LOTE but is a different name, so :LOTE finds no match and the layout is
    // refused before printing.
    adicionar(soIdLote, "ID_LOTE", QStringLiteral("L1"), ftString);
    EXPECT_EQ(recusa(soIdLote, imp->porta(), id),
              QStringLiteral("Parâmetro (LOTE) informado no SQL do Layout de Etiqueta (%1) não previsto na Rotina "
                             "de Impressão").arg(id));
    EXPECT_EQ(imp->recebidos(), 0);

    // 'HH24:MI' is a literal: its ":MI" is no parameter to look for.
    TParametrosEtiquetaList minusculo;
    adicionar(minusculo, "lote", QStringLiteral("L1"), ftString);
    EXPECT_EQ(recusa(minusculo, imp->porta(), id), QString());
    // Row L1's production time formatted as 05:06; the printer gets the program with one CR LF
    // added.
    EXPECT_EQ(imp->trabalho(1), QByteArray("^XA^FDL1 05:06^FS^XZ\r\n"));
    EXPECT_EQ(imp->recebidos(), 1);
}

// The five refusals, in their order, and a value that is not of its type:
// each says what is wrong and nothing reaches the printer.
TEST_F(EtiquetaZplFixture, RecusasNaOrdemENadaImpresso)
{
    auto imp = impressora();
    const QString sqlSemParametro = QStringLiteral("SELECT LOTE FROM ORVEX_PCP.TESTE_ZPL WHERE ID = 1");
    const QString sqlDesconhecido = QStringLiteral("SELECT LOTE FROM ORVEX_PCP.TESTE_ZPL WHERE LOTE = :OUTRO");
    const QString programa = QStringLiteral("^XA^FD<<LOTE>>^FS^XZ");
    struct Caso {
        const char *nome;
        int id;
        const char *resolucao;
        const char *mensagem;   // %1 is the layout's id
    };
    // Checks run in this order: layout found and marked new; query not blank or null; program of
    // the chosen resolution not blank; every query parameter in the list; values fit their types.
    // Each case breaks one check while later ones would also fail, so the message shows which
    // check comes first. Layout 4321 is never inserted.
    const Caso casos[] = {
        {"no layout", 4321, "1", "Layout Etiqueta (%1) não localizado. Por favor verifique."},
        {"a field layout is not one", layoutZpl(sqlSemParametro, programa, programa, programa, 0), "1",
         "Layout Etiqueta (%1) não localizado. Por favor verifique."},
        {"blank query before blank programs", layoutZpl(QStringLiteral("  "), QVariant()), "1",
         "O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique."},
        {"null query", layoutZpl(QVariant(), programa), "1",
         "O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique."},
        {"203 dpi blank before an unknown parameter", layoutZpl(sqlDesconhecido, QStringLiteral(" "), programa), "1",
         "O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique."},
        {"300 dpi blank, 203 filled", layoutZpl(sqlSemParametro, programa), "2",
         "O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique."},
        {"600 dpi blank", layoutZpl(sqlSemParametro, programa, programa), "3",
         "O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique."},
        {"unknown parameter", layoutZpl(sqlDesconhecido, programa), "1",
         "Parâmetro (OUTRO) informado no SQL do Layout de Etiqueta (%1) não previsto na Rotina de Impressão"},
        {"value not of its type", layoutZpl(kSqlLote, programa), "1",
         "Atenção Problemas no parâmetro LOTE com valor abc e tipo de dados 3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TParametrosEtiquetaList lista;
        // Every case gets the same list, LOTE = "abc" as ftFloat, so only the last case, whose
        // other checks pass, reaches the type check; its message gives the type as a number.
        adicionar(lista, "LOTE", QStringLiteral("abc"), ftFloat);
        EXPECT_EQ(recusa(lista, imp->porta(), c.id, QString::fromLatin1(c.resolucao)),
                  QString::fromUtf8(c.mensagem).replace(QLatin1String("%1"), QString::number(c.id)));
    }
    // Checked once after all cases: none of the refusals sent anything.
    EXPECT_EQ(imp->recebidos(), 0);
}

TEST_F(EtiquetaZplFixture, ResolucaoDaEstacaoEscolheOPrograma)
{
    const QString sql = QStringLiteral("SELECT LOTE FROM ORVEX_PCP.TESTE_ZPL WHERE ID = 1");
    const int so203 = layoutZpl(sql, QStringLiteral("203 <<LOTE>>"));
    const int todos = layoutZpl(sql, QStringLiteral("203 <<LOTE>>"), QStringLiteral("300 <<LOTE>>"),
                                QStringLiteral("600 <<LOTE>>"));
    struct Caso {
        const char *nome;
        const char *cabecalho;   // the workstation's resolution; nullptr: no header row
        int id;
        const char *resolucao;   // given by the caller
        const char *esperado;    // bytes sent, or the refusal
    };
    // No header row and no resolution from the caller gives 203 dpi; a header of 2 asks for the
    // 300 dpi program even when only 203 exists; a header of 3 picks 600; a resolution passed by
    // the caller overrides the header.
    const Caso casos[] = {
        {"no header row: 203 dpi", nullptr, so203, "", "203 L1\r\n"},
        {"header 2 with only 203 dpi", "2", so203, "",
         "O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique."},
        {"header 3", "3", todos, "", "600 L1\r\n"},
        {"the caller's resolution wins", "3", todos, "2", "300 L1\r\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the previous case's header row so each case starts without one.
        db().exec(QStringLiteral("DELETE FROM orvex_pcp.parametro_balanca WHERE estacao = 'ESTACAO-ZPL'"));
        if (c.cabecalho)
            resolucaoDaEstacao(c.cabecalho);
        // A printer folder per case name keeps each case's first job at 1.
        auto imp = impressora(QString::fromLatin1(c.nome));
        TParametrosEtiquetaList lista;
        // The empty list is enough because this query has no parameters.
        const QString msg = recusa(lista, imp->porta(), c.id, QString::fromLatin1(c.resolucao));
        if (msg.isEmpty())
            EXPECT_EQ(imp->trabalho(1), QByteArray(c.esperado));
        else
            EXPECT_EQ(msg, QString::fromUtf8(c.esperado).arg(c.id));
    }
}

// The placeholders as the printer receives them (row 1: PESO 12.345,
// A = "<<B>>", B = "x", D the hexadecimal form of "Ação", NULO null).
TEST_F(EtiquetaZplFixture, MarcadoresChegamAImpressoraComoOsValores)
{
    struct Caso {
        const char *colunas;
        const char *programa;
        QByteArray esperado;   // empty: nothing sent
    };
    // Placeholders are filled column by column in query order: with "A, B" the A value "<<B>>"
    // goes in first and is then replaced by B's "x"; with "B, A" B is done first and A's "<<B>>"
    // stays. A repeated placeholder is filled each time, a null becomes empty, a placeholder with
    // no column stays as text, <<UNICODE D>> sends the text D holds in hexadecimal as UTF-8, and a
    // program left only blank sends nothing and is no failure.
    const Caso casos[] = {
        {"PESO", "<<PESO>> <<peso>>", "12.345 12.345\r\n"},
        {"PESO", "<<PESO>><<PESO>>", "12.34512.345\r\n"},
        {"PESO", "<<peso>>", "<<peso>>\r\n"},
        {"A, B", "<<A>>", "x\r\n"},
        {"B, A", "<<A>>", "<<B>>\r\n"},
        {"D", "<<UNICODE D>>", QByteArray("\x41\xC3\xA7\xC3\xA3\x6F\x0D\x0A")},
        {"D", "<<unicode D>> <<D>>", "<<unicode D>> 4100E700E3006F00\r\n"},
        {"NULO", "[<<NULO>>]", "[]\r\n"},
        {"LOTE", "<<SEM_COLUNA>> <<LOTE>>", "<<SEM_COLUNA>> L1\r\n"},
        {"NULO", "  <<NULO>> \r\n ", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.programa);
        // Every query reads row 1 only.
        const int id = layoutZpl(QStringLiteral("SELECT %1 FROM ORVEX_PCP.TESTE_ZPL WHERE ID = 1")
                                     .arg(QLatin1String(c.colunas)),
                                 QString::fromUtf8(c.programa));
        // The layout id names the printer folder, so each case has its own job 1.
        auto imp = impressora(QString::number(id));
        TParametrosEtiquetaList lista;
        EXPECT_EQ(recusa(lista, imp->porta(), id), QString());
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(imp->recebidos(), 0);
        } else {
            // Compared as spaced hex so CR, LF and multibyte characters show plainly when the
            // check fails.
            EXPECT_EQ(imp->trabalho(1).toHex(' ').toStdString(), c.esperado.toHex(' ').toStdString());
        }
    }
}

// One label and one use of the layout per row; no row prints nothing and is
// no failure.
TEST_F(EtiquetaZplFixture, CadaLinhaUmaEtiquetaEUmUsoDoLayout)
{
    // The query takes :ID, passed below in lower case as an integer.
    const int id = layoutZpl(QStringLiteral("SELECT ID, LOTE FROM ORVEX_PCP.TESTE_ZPL WHERE ID >= :ID ORDER BY ID"),
                             QStringLiteral("^XA<<ID>>:<<LOTE>>^XZ"));
    struct Caso {
        int apartir;
        QList<QByteArray> etiquetas;
    };
    // From 1 both rows print, one job each; from 3 no row matches, nothing is sent and the call
    // still succeeds.
    const Caso casos[] = {
        {1, {"^XA1:L1^XZ\r\n", "^XA2:L2^XZ\r\n"}},
        {3, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.apartir);
        auto imp = impressora(QString::number(c.apartir));
        int usos = 0;
        // While the scope lives, every statement whose text names setar_data_utilizacao is
        // counted; the checks below expect one per printed label.
        orvex::StatementObserver::Scope observador([&](const orvex::StatementEvent &ev) {
            if (ev.text.contains(QLatin1String("setar_data_utilizacao"), Qt::CaseInsensitive))
                ++usos;
        });
        TParametrosEtiquetaList lista;
        adicionar(lista, "id", c.apartir, ftInteger);
        EXPECT_EQ(recusa(lista, imp->porta(), id), QString());
        for (int i = 0; i < c.etiquetas.size(); ++i)
            EXPECT_EQ(imp->trabalho(i + 1), c.etiquetas.at(i));
        EXPECT_EQ(imp->recebidos(), c.etiquetas.size());
        EXPECT_EQ(usos, c.etiquetas.size());
    }
    // After the first case's prints, the layout's use date has moved from three days back to
    // today.
    EXPECT_EQ(db().value(QStringLiteral("SELECT data_utilizacao::date FROM orvex_ven.layout_exp"
                                        " WHERE id_layout_exp = %1").arg(id)).toDate(),
              db().value(QStringLiteral("SELECT current_date")).toDate());
}

TEST_F(EtiquetaZplFixture, PortaQueNaoAbreDaAMensagemDaPorta)
{
    // The query returns both rows, but the port never opens.
    const int id = layoutZpl(QStringLiteral("SELECT LOTE FROM ORVEX_PCP.TESTE_ZPL ORDER BY ID"),
                             QStringLiteral("<<LOTE>>"));
    const QString pasta = caminho(QStringLiteral("uma_pasta"));
    QDir().mkpath(pasta);
    // A folder, and a file whose parent folders do not exist: neither opens as a port, and the
    // message names the port exactly as given.
    for (const QString &porta : {pasta, caminho(QStringLiteral("sem/pasta/arquivo.prn"))}) {
        TParametrosEtiquetaList lista;
        EXPECT_EQ(recusa(lista, porta, id),
                  QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
    }
}

} // namespace
