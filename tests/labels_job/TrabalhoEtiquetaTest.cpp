// A label job from creation to its end: box numbers, the second-copy mark,
// printing of both kinds of layout, the pause under the lock, stopping.

#include "TrabalhoEtiquetaFixture.h"

#include "module/TModuleApplication.h"
#include "session/U_DataModule_Library.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>

#include <future>
#include <thread>

namespace {

QByteArray linhaRotulo(const QString &caixa)
{
    return "^XA^FD" + caixa.toUtf8();
}

} // namespace

using TrabalhoEtiquetaTest = TrabalhoEtiquetaFixture;

// The box number a job prints: the one given, "ISENTO" in any case kept for
// every label, or a new one of the company's mask (and factory code) when
// none is given or for the second label on.
TEST_F(TrabalhoEtiquetaTest, NumeroDaCaixa)
{
    struct Caso {
        const char *nome;
        QString caixa;
        int quantidade;
        const char *mascara;   // null: the demo company's ("00000000", no factory code)
        QStringList esperado;  // "#" stands for the next numbers of the box sequence
    };
    const QList<Caso> casos = {
        {"dada", QStringLiteral("77770001"), 1, nullptr, {QStringLiteral("77770001")}},
        {"vazia", QString(), 1, nullptr, {QStringLiteral("#8")}},
        {"isento", QStringLiteral("isento"), 2, nullptr, {QStringLiteral("isento"), QStringLiteral("isento")}},
        {"segunda etiqueta", QStringLiteral("77770002"), 2, nullptr, {QStringLiteral("77770002"), QStringLiteral("#8")}},
        {"com fabrica", QString(), 1, "000000", {QStringLiteral("#6|007")}},
    };
    int recebidos = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.mascara) {
            s->db.exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA SET FORMATO_NUMERO_CAIXA = '%1', "
                                      "IMPRIME_EMPRESA = 1 WHERE CODIGO_EMPRESA = 1")
                           .arg(QLatin1String(c.mascara)));
            s->db.exec(QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET CODIGO_FABRICA = 7 WHERE ID_LINHA_PRODUCAO = 1"));
        }
        const qint64 antes = s->db.value(QStringLiteral("SELECT nextval('orvex_pcp.sq_numero_caixa')")).toLongLong();
        EtiquetaJob e = etiqueta(c.caixa);
        e.qtdEtiquetas = c.quantidade;
        criar(e);
        ASSERT_TRUE(aguardarTrabalhos());
        qint64 proximo = antes + 1;
        for (const QString &esperado : c.esperado) {
            QString caixa = esperado;
            if (caixa.startsWith(QLatin1Char('#'))) {
                const QStringList partes = caixa.mid(1).split(QLatin1Char('|'));
                caixa = QStringLiteral("%1").arg(proximo++, partes[0].toInt(), 10, QLatin1Char('0'))
                        + partes.value(1);
            }
            EXPECT_TRUE(rotulo(++recebidos).startsWith(linhaRotulo(caixa) + '|')) << caixa.toStdString();
        }
        // No number taken beyond the labels that needed one.
        EXPECT_EQ(s->db.value(QStringLiteral("SELECT last_value FROM orvex_pcp.sq_numero_caixa")).toLongLong(),
                  proximo - 1);
    }
    EXPECT_EQ(rotulosRecebidos(), recebidos);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
}

// A second copy marks the box and logs it only when it printed; a copy that
// failed or whose layout does not exist leaves the mark the box had before.
TEST_F(TrabalhoEtiquetaTest, SegundaVia)
{
    struct Caso {
        const char *nome;
        int marcaAntes;
        double layout;
        bool portaRuim;
        int marcaDepois;
        const char *mensagem;   // start of the message shown, or null
    };
    const QList<Caso> casos = {
        {"impressa", 0, 9102, false, 1, nullptr},
        {"impressa de novo", 1, 9102, false, 1, nullptr},
        {"porta falhou", 0, 9102, true, 0, "Problemas ao abrir conexão com a porta "},
        {"porta falhou, marcada antes", 1, 9102, true, 1, "Problemas ao abrir conexão com a porta "},
        {"layout inexistente", 0, 999, false, 0, "Verifique a existência do Layout Informado(999)!"},
        {"layout inexistente, marcada antes", 1, 999, false, 1, "Verifique a existência do Layout Informado(999)!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        seam->messages.clear();
        s->db.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET SEGUNDA_VIA = %1 WHERE ID_LOTE_ENTRADA = 101")
                       .arg(c.marcaAntes));
        const int logAntes = s->db.value(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PCP.SEGUNDA_VIA")).toInt();
        const int rotulosAntes = rotulosRecebidos();
        EtiquetaJob e = etiqueta(QStringLiteral("00000101"), c.layout);
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = 101;
        e.idMotivoSegundaVia = 1;
        if (c.portaRuim)
            e.portaImpressora = QDir(trabalhos()).filePath(QStringLiteral("nao/existe/porta"));
        criar(e);
        ASSERT_TRUE(aguardarTrabalhos());
        EXPECT_EQ(s->db.value(QStringLiteral("SELECT SEGUNDA_VIA FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 101"))
                      .toInt(),
                  c.marcaDepois);
        const int logs = s->db.value(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PCP.SEGUNDA_VIA")).toInt() - logAntes;
        if (!c.mensagem) {
            EXPECT_EQ(logs, 1);
            EXPECT_EQ(s->db.value(QStringLiteral("SELECT ESTACAO || '/' || ID_MOTIVO_SEGUNDA_VIA FROM ORVEX_PCP.SEGUNDA_VIA "
                                                 "WHERE ID_LOTE_ENTRADA = 101 ORDER BY ID_SEGUNDA_VIA DESC LIMIT 1"))
                          .toString(),
                      QStringLiteral("ESTACAO-DEMO/1"));
            EXPECT_TRUE(rotulo(rotulosAntes + 1).startsWith(linhaRotulo(QStringLiteral("00000101"))));
            EXPECT_TRUE(mensagens().isEmpty());
        } else {
            EXPECT_EQ(rotulosRecebidos(), rotulosAntes);
            ASSERT_EQ(seam->messages.size(), 1) << mensagens().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(seam->messages[0].text.startsWith(QString::fromUtf8(c.mensagem)))
                << seam->messages[0].text.toStdString();
            EXPECT_EQ(seam->messages[0].fontSize, 20);
        }
    }
}

// The two second-copy statements commit together: a log row the server
// refuses (unknown reason) leaves the box unmarked, prints nothing and says why.
TEST_F(TrabalhoEtiquetaTest, SegundaViaRecusadaNaoMarcaNemImprime)
{
    s->db.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET SEGUNDA_VIA = 0 WHERE ID_LOTE_ENTRADA = 101"));
    EtiquetaJob e = etiqueta(QStringLiteral("00000101"));
    e.seta2ViaImpressa = true;
    e.idLoteEntrada = 101;
    e.idMotivoSegundaVia = 987654;
    criar(e);
    ASSERT_TRUE(aguardarTrabalhos());
    EXPECT_EQ(s->db.value(QStringLiteral("SELECT SEGUNDA_VIA FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 101")).toInt(), 0);
    EXPECT_EQ(s->db.value(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PCP.SEGUNDA_VIA WHERE ID_LOTE_ENTRADA = 101")).toInt(), 0);
    EXPECT_EQ(rotulosRecebidos(), 0);
    ASSERT_EQ(seam->messages.size(), 1);
    EXPECT_TRUE(seam->messages[0].text.contains(QLatin1String("segunda_via"), Qt::CaseInsensitive))
        << seam->messages[0].text.toStdString();
    EXPECT_EQ(seam->messages[0].fontSize, 20);
}

// Without printing the job sends and writes nothing and still keeps the
// lock for the pause after its label.
TEST_F(TrabalhoEtiquetaTest, SemImpressaoSoPausa)
{
    EtiquetaJob e = etiqueta(QStringLiteral("00000101"));
    e.imprimeTesteira = false;
    e.seta2ViaImpressa = true;
    e.idLoteEntrada = 101;
    e.idMotivoSegundaVia = 1;
    QElapsedTimer relogio;
    relogio.start();
    criar(e, TGeraEtiquetaTesteira::kPausaPadraoMs);
    // The place after the job's: granted only when the job lets go.
    auto depois = std::async(std::launch::async, [&relogio] {
        travaEtiquetas().Enter();
        const qint64 ms = relogio.elapsed();
        travaEtiquetas().Leave();
        return ms;
    });
    ASSERT_TRUE(aguardarTrabalhos());
    EXPECT_GE(depois.get(), TGeraEtiquetaTesteira::kPausaPadraoMs);
    EXPECT_EQ(rotulosRecebidos(), 0);
    EXPECT_EQ(s->db.value(QStringLiteral("SELECT SEGUNDA_VIA FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 101")).toInt(), 0);
    EXPECT_EQ(s->db.value(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PCP.SEGUNDA_VIA")).toInt(), 0);
    EXPECT_TRUE(mensagens().isEmpty());
}

// The demo ZPL label then the return's field label: two printer jobs, the
// field label's lines joined, one CR LF at the end, the print file gone.
TEST_F(TrabalhoEtiquetaTest, DoisLayouts)
{
    EtiquetaJob e = etiqueta(QStringLiteral("00000101"), 1);
    e.idLoteEntrada = 101;
    e.idLayoutImpressaoSecundaria = 60;
    s->db.exec(QStringLiteral("UPDATE ORVEX_VEN.LAYOUT_EXP SET DATA_UTILIZACAO = NULL WHERE ID_LAYOUT_EXP IN (1, 60)"));
    criar(e);
    ASSERT_TRUE(aguardarTrabalhos());
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('|')).toStdString();
    const QByteArray zpl = rotulo(1);
    EXPECT_TRUE(zpl.contains("^FDCAIXA: 00000101^FS")) << zpl.constData();
    const QByteArray campos = rotulo(2);
    EXPECT_TRUE(campos.startsWith("^XA^CI27^PW812^LL609^FO30,20^A0N,34,34^FDPONTA DE AGULHA BOVINA^FS^FO30,80^A0N,40,40^FDPESO: 20,150 KG^FS"))
        << campos.constData();
    EXPECT_TRUE(campos.endsWith("^FD00000101^FS^XZ\r\n")) << campos.constData();
    EXPECT_EQ(campos.count("\r\n"), 1);
    EXPECT_EQ(s->db.value(QStringLiteral("SELECT COUNT(*) FROM ORVEX_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP IN (1, 60) "
                                         "AND DATA_UTILIZACAO IS NOT NULL")).toInt(),
              2);
    EXPECT_TRUE(QDir(QDir::temp().filePath(QStringLiteral("ORVEX")))
                    .entryList({QStringLiteral("etiqueta_00000101*")}, QDir::Files).isEmpty());
}

// LibExit while a job waits for the box row and two more are queued: the
// first ends its label and its message is still shown; the queued ones
// print nothing; no job is left.
TEST_F(TrabalhoEtiquetaTest, LibExitComTrabalhosNaFila)
{
    QSqlDatabase trava = s->db.connectAs(QStringLiteral("sessao_que_prende"), QStringLiteral("OPERADOR2"),
                                         orvex::test::StandIn::password(QStringLiteral("OPERADOR2")));
    ASSERT_TRUE(trava.isOpen());
    QSqlQuery q(trava);
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT 1 FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 101 FOR UPDATE")));

    EtiquetaJob primeira = etiqueta(QStringLiteral("00000101"), 999);
    primeira.seta2ViaImpressa = true;
    primeira.idLoteEntrada = 101;
    primeira.idMotivoSegundaVia = 1;
    criar(primeira);
    criar(etiqueta(QStringLiteral("88880001")), 300);
    criar(etiqueta(QStringLiteral("88880002")), 300);
    ASSERT_TRUE(aguardar([this] {
        return s->db.value(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                          "AND wait_event_type = 'Lock'")).toInt() == 1;
    }));
    QTimer::singleShot(300, [&q] { q.exec(QStringLiteral("ROLLBACK")); });
    TModuleApplication::instance().LibExit();

    EXPECT_EQ(TGeraEtiquetaTesteira::ativos(), 0);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Verifique a existência do Layout Informado(999)!")});
    EXPECT_EQ(seam->foraDaThreadPrincipal, 0);
    EXPECT_EQ(rotulosRecebidos(), 0);
    EXPECT_EQ(s->db.value(QStringLiteral("SELECT SEGUNDA_VIA FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 101")).toInt(), 0);
    // The next host call loads the module again.
    TModuleApplication::instance().load();
}

// A job reads the module's formats as they were when it was created, even
// when a screen changes them before the job runs.
TEST_F(TrabalhoEtiquetaTest, FormatosDaCriacao)
{
    s->db.exec(QStringLiteral("INSERT INTO ORVEX_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, NOVO_LAYOUT, SQL, "
                              "LAYOUT_ETIQUETA) VALUES (9103, 'TESTE DECIMAL', 1, 1, "
                              "'SELECT CAST(1.5 AS FLOAT) \"V\" FROM DUAL', '^XA^FD<<V>>^FS^XZ')"));
    struct Restaura {
        QChar antes = TFormatSettings::module().DecimalSeparator;
        ~Restaura() { TFormatSettings::module().DecimalSeparator = antes; }
    } restaura;
    // The job waits behind this place until the formats have changed.
    travaEtiquetas().Enter();
    criar(etiqueta(QStringLiteral("F1"), 9103));
    TFormatSettings::module().DecimalSeparator = QLatin1Char(',');
    travaEtiquetas().Leave();
    ASSERT_TRUE(aguardarTrabalhos());
    EXPECT_EQ(rotulo(1), QByteArray("^XA^FD1.5^FS^XZ\r\n"));
}
