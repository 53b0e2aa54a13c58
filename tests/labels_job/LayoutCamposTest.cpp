// Record-and-field layouts printed by a label job: rows, the Unicode route
// and the refusals, each as the printer and the operator see them.

#include "TrabalhoEtiquetaFixture.h"

#include "support/VariavelAmbiente.h"

using LayoutCamposTest = TrabalhoEtiquetaFixture;

namespace {

struct Mensagem {
    QString inicio;   // the message shown starts with this (line breaks as shown)
    int tamanho;
};

} // namespace

TEST_F(LayoutCamposTest, ImpressaoDeLayoutsDeCampos)
{
    // 9201: two rows, one line each; 9202: a Unicode field (hexadecimal
    // UTF-16LE); 9203: a field naming a column its query lacks.
    s->db.exec(QStringLiteral(
        "INSERT INTO ORVEX_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, NOVO_LAYOUT, SQL) VALUES "
        "(9201, 'DUAS LINHAS', 1, 0, 'SELECT CAST(:NUMERO_CAIXA AS VARCHAR(20)) \"CAIXA\", X.N \"N\" "
        "FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL) X ORDER BY 2'), "
        "(9202, 'UNICODE', 1, 0, 'SELECT ''4100E700E3006F00'' \"D\" FROM DUAL'), "
        "(9203, 'COLUNA ERRADA', 1, 0, 'SELECT 1 \"A\" FROM DUAL');"
        "INSERT INTO ORVEX_VEN.LAYOUT_EXP_REGISTRO (ID_LAYOUT_EXP_REGISTRO, ID_LAYOUT_EXP, ORDEM, FIXO) VALUES "
        "(92011, 9201, 1, 0), (92021, 9202, 1, 0), (92031, 9203, 1, 0);"
        "INSERT INTO ORVEX_VEN.LAYOUT_EXP_CAMPO (ID_LAYOUT_EXP_CAMPO, ID_LAYOUT_EXP_REGISTRO, ORDEM, TIPO, CONTEUDO, "
        "FORMATO, TAMANHO, NOME) VALUES "
        "(920111, 92011, 1, 'C', '^XA^FD', NULL, 0, 'CMD'), (920112, 92011, 2, 'V', 'CAIXA', NULL, 0, 'CAIXA'), "
        "(920113, 92011, 3, 'C', '-', NULL, 0, 'SEP'), (920114, 92011, 4, 'V', 'N', 'FM0', 0, 'N'), "
        "(920115, 92011, 5, 'C', '^FS^XZ', NULL, 0, 'FIM'), "
        "(920211, 92021, 1, 'C', '^XA^FD', NULL, 0, 'CMD'), (920212, 92021, 2, 'U', 'D', NULL, 0, 'D'), "
        "(920213, 92021, 3, 'C', '^FS^XZ', NULL, 0, 'FIM'), "
        "(920311, 92031, 1, 'V', 'B', NULL, 0, 'B')"));

    struct Caso {
        const char *nome;
        double layout;
        QString caixa;
        QByteArray impresso;       // empty: nothing reaches the printer
        QList<Mensagem> mensagens;
    };
    const QString geral = QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n");
    const QList<Caso> casos = {
        {"duas linhas", 9201, QStringLiteral("K7"), "^XA^FDK7-1^FS^XZ^XA^FDK7-2^FS^XZ\r\n", {}},
        {"unicode", 9202, QStringLiteral("K8"), QStringLiteral("^XA^FDAção^FS^XZ\r\n").toUtf8(), {}},
        {"demo, caixa da linha", 60, QStringLiteral("00000101"), QByteArray(), {}},
        {"inativo", 4, QStringLiteral("K9"), QByteArray(),
         {{QStringLiteral("O Layout Informado(4) encontra-se inativo! Por favor, verifique!"), 20},
          {geral + QStringLiteral("4 - ETIQUETA ENTRADA ANTIGA (INATIVA)!"), 9}}},
        {"sem linhas", 60, QStringLiteral("SEM-CAIXA"), QByteArray(),
         {{QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (60) ! Parametros: "
                          "NUMERO_CAIXA = SEM-CAIXA\nTotal parametros: 1"),
           20}}},
        {"coluna inexistente", 9203, QStringLiteral("K10"), QByteArray(),
         {{geral + QStringLiteral("9203 - COLUNA ERRADA!\n\n"), 9}}},
    };
    int recebidos = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        seam->messages.clear();
        criar(etiqueta(c.caixa, c.layout));
        ASSERT_TRUE(aguardarTrabalhos());
        if (!c.impresso.isEmpty()) {
            EXPECT_EQ(rotulo(++recebidos), c.impresso);
        } else if (c.mensagens.isEmpty()) {
            // The demo label: its lines joined and ended once.
            const QByteArray r = rotulo(++recebidos);
            EXPECT_TRUE(r.startsWith("^XA^CI27^PW812^LL609^FO30,20")) << r.constData();
            EXPECT_EQ(r.count("\r\n"), 1);
        }
        EXPECT_EQ(rotulosRecebidos(), recebidos);
        ASSERT_EQ(seam->messages.size(), c.mensagens.size()) << mensagens().join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < c.mensagens.size(); ++i) {
            EXPECT_TRUE(seam->messages[i].text.startsWith(c.mensagens[i].inicio)) << seam->messages[i].text.toStdString();
            EXPECT_EQ(seam->messages[i].fontSize, c.mensagens[i].tamanho);
        }
    }
    // No print file is left behind.
    EXPECT_TRUE(QDir(QDir::temp().filePath(QStringLiteral("ORVEX")))
                    .entryList({QStringLiteral("etiqueta_K*"), QStringLiteral("etiqueta_0*"),
                                QStringLiteral("etiqueta_SEM*")},
                               QDir::Files)
                    .isEmpty());
}

// A failure while the print file is being written (here the label's code
// page is unknown): the general error is shown, the half-written file is
// neither sent nor left behind, and the label counts as not printed (a
// second copy keeps the box's earlier mark).
TEST_F(LayoutCamposTest, ArquivoIncompletoNaoVaiParaAImpressora)
{
    s->db.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET SEGUNDA_VIA = 0 WHERE ID_LOTE_ENTRADA = 101"));
    {
        VariavelAmbiente paginaCodigo("ORVEX_PAGINA_CODIGO_ETIQUETA", QStringLiteral("pagina-inexistente"));
        EtiquetaJob e = etiqueta(QStringLiteral("00000101"), 60);
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = 101;
        e.idMotivoSegundaVia = 1;
        criar(e);
        ASSERT_TRUE(aguardarTrabalhos());
    }
    EXPECT_EQ(rotulosRecebidos(), 0);
    ASSERT_EQ(seam->messages.size(), 1) << mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(seam->messages[0].text.startsWith(
        QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n60 - ETIQUETA CAIXA RETORNO (CAMPOS)!")))
        << seam->messages[0].text.toStdString();
    EXPECT_EQ(seam->messages[0].fontSize, 9);
    EXPECT_EQ(s->db.value(QStringLiteral("SELECT SEGUNDA_VIA FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 101")).toInt(), 0);
    EXPECT_TRUE(QDir(QDir::temp().filePath(QStringLiteral("ORVEX")))
                    .entryList({QStringLiteral("etiqueta_00000101*")}, QDir::Files)
                    .isEmpty());
}
