// The demo plant's labels as the station prints them after a confirmation:
// the destination label of order 1001 (domestic market, layout 3) and the
// line label of line 1 (layout 2), byte for byte, to a file, to a network
// printer, and what a failing layout leaves behind.
#include "ImpressaoEstacao.h"

#include "browser/TF_PesagemDesossa.h"
#include "labels/DialogoVisualizacaoEtiqueta.h"
#include "support/Simulador.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include <stdexcept>

namespace {

QByteArray linhas(const QStringList &l)
{
    QByteArray b;
    for (const QString &linha : l)
        b += linha.toLatin1() + "\r\n";
    return b;
}

// Layout 3 for carcass 2, side A: lot and day from its slaughter record, the
// entry's slaughter date and the programme date of the entry list.
QByteArray destinoEsperado(StationFixture &s)
{
    const QString dia = s.hostValue(QStringLiteral(
        "select dia::text from orvex_pec.registro_abate where id_registro_abate = 1000000000002")).toString();
    const QString abate = s.hostValue(QStringLiteral(
        "select to_char(data_abate, 'DD/MM/YYYY') from orvex_pcp.ordem_producao where id_ordem_producao = 1001"))
                              .toString();
    const QString producao = s.lista->DataDesossa().toString(QStringLiteral("dd/MM/yyyy"));
    return linhas({
        QStringLiteral("^XA^CI27^PW812^LL406"),
        QStringLiteral("^FO30,20^A0N,28,28^FDFrigorifico Orvex Demonstracao Ltda^FS"),
        QStringLiteral("^FO30,60^A0N,24,24^FDSIF 1234^FS"),
        QStringLiteral("^FO30,100^A0N,40,40^FDLOTE 0002 DIA %1^FS").arg(dia),
        QStringLiteral("^FO30,160^A0N,26,26^FDABATE: %1  PRODUCAO: %2^FS").arg(abate, producao),
        QStringLiteral("^FO30,200^A0N,26,26^FDMERCADO INTERNO^FS"),
        QStringLiteral("^XZ"),
    });
}

// Layout 2 for the last weighing of order 1001 (weighing 2).
QByteArray linhaEsperada(StationFixture &s)
{
    const QString quando = s.hostValue(QStringLiteral(
        "select to_char(data_movimento, 'DD/MM/YYYY HH24:MI') from orvex_pec.pesagem_desossa"
        " where id_pesagem_desossa = 2")).toString();
    const QString produto = s.hostValue(QStringLiteral(
        "select p.codigo_produto || ' - ' || p.descricao from orvex_pec.pesagem_desossa pd"
        "  join orvex_ven.produto p on p.sequencial_produto = pd.sequencial_produto"
        " where pd.id_pesagem_desossa = 2")).toString();
    return linhas({
        QStringLiteral("^XA^CI27^PW812^LL406^FO760,20^XGR:LOGO.GRF,1,1^FS"),
        // the fixed record: ^FX, the programme and the terminal in 4 + 10 + 15
        QStringLiteral("^FX 101       ESTACAO-DEMO"),
        QStringLiteral("^FO30,20^A0N,30,30^FD%1^FS").arg(produto),
        QStringLiteral("^FO30,70^A0N,40,40^FDPESO: 61,650 KG^FS"),
        QStringLiteral("^FO30,130^A0N,24,24^FDOP 101   %1^FS").arg(quando),
        QStringLiteral("^FO30,170^A0N,24,24^FDTERMINAL: ESTACAO-DEMO^FS"),
        QStringLiteral("^FO60,210^BY2^BCN,100,Y,N,N^FDR100000000000121^FS"),
        QStringLiteral("^XZ"),
    });
}

} // namespace

TEST_F(ImpressaoEstacao, DemoLabelsOfOrder1001ReachTheFileAsTheLayoutsSay)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    lerRegistro2(e);
    s.seam.messages.clear();   // the workstation's reader port, missing here
    const QString arquivo = caminho(QStringLiteral("etiqueta.prn"));
    definirPorta(e, QStringLiteral("  ") + arquivo + QStringLiteral(" "));   // the port is the trimmed text

    e->imprimirEtiquetaDestino();
    const QByteArray destino = ler(arquivo);
    EXPECT_EQ(destino, destinoEsperado(s));
    e->imprimirEtiquetaLinha();
    const QByteArray linha = ler(arquivo);
    EXPECT_EQ(linha, linhaEsperada(s));

    EXPECT_FALSE(e->v_erro);
    EXPECT_TRUE(s.mensagens().isEmpty()) << s.mensagens().join(QLatin1Char('|')).toStdString();
    // Nothing of a label stays behind for the next one.
    EXPECT_TRUE(e->TempSQL.vazio());
    EXPECT_FALSE(e->Q_SQL.Active());
    EXPECT_FALSE(e->Q_Campos.Active());
    // The preview gets the confirmation's two labels; the next confirmation's
    // destination label starts over.
    EXPECT_EQ(e->ultimasEtiquetas, destino + linha);

    // The preview button draws both labels, the logo loaded from the
    // graphic packages, and leaves nothing out. ORVEX_CAPTURA_ETIQUETA names
    // a picture file to keep what it shows (the README's picture).
    s.seam.script << TRecordingModalSeam::run([](QDialog *d) {
        auto *dlg = qobject_cast<orvex::labels::DialogoVisualizacaoEtiqueta *>(d);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->lblEtiquetas.size(), 2);
        EXPECT_EQ(dlg->lstComandos->count(), 0) << dlg->lstComandos->item(0)->text().toStdString();
        const QString captura = qEnvironmentVariable("ORVEX_CAPTURA_ETIQUETA");
        if (!captura.isEmpty()) {
            d->resize(460, 520);
            d->grab().save(captura);
        }
        TRecordingModalSeam::clickButton(d, QStringLiteral("B_Fechar"));
    });
    s.clica(QStringLiteral("btnVisualizarEtiqueta"));
    EXPECT_TRUE(s.seam.script.isEmpty());

    e->imprimirEtiquetaDestino();
    EXPECT_EQ(e->ultimasEtiquetas, destino);
}

TEST_F(ImpressaoEstacao, NetworkPrinterReceivesExactlyTheLabel)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    const QString trabalhos = caminho(QStringLiteral("trabalhos"));
    QDir().mkpath(trabalhos);
    Simulador impressora(caminhoSimulador("printer-sim"), {QStringLiteral("--dir"), trabalhos});
    ASSERT_TRUE(impressora.iniciado()) << impressora.erros().toStdString();
    definirPorta(e, impressora.endereco());

    e->imprimirEtiquetaLinha();
    EXPECT_EQ(ler(QDir(trabalhos).filePath(QStringLiteral("job-1.bin"))), linhaEsperada(s));
    EXPECT_FALSE(QFileInfo::exists(QDir(trabalhos).filePath(QStringLiteral("job-2.bin"))));
}

// A layout that cannot be generated or sent: nothing reaches the port, the
// error leaves with its own text, the station is ready for the next label.
TEST_F(ImpressaoEstacao, FailingLabelSendsNothingAndRaisesItsText)
{
    struct Caso {
        const char *nome;
        const char *preparo;     // run on the test's database before the station opens
        bool destino;
        bool portaPasta;         // the port is a folder
        bool lido;               // a traceability label was read
        const char *texto;       // part of the error's text
    };
    const Caso casos[] = {
        {"base statement names no table", "update orvex_ven.layout_exp set sql = 'SELECT X FROM ORVEX_VEN.NAO_EXISTE"
                                          " WHERE X = :ID_ORDEM_PRODUCAO' where id_layout_exp = 2", false, false, true, "nao_existe"},
        {"base statement without :DIA", "update orvex_ven.layout_exp set sql = replace(sql, ':DIA', '''1''')"
                                        " where id_layout_exp = 3", true, false, true, "DIA"},
        {"field names no column", "update orvex_ven.layout_exp_campo set conteudo = 'SEM_COLUNA'"
                                  " where id_layout_exp_campo = 262", false, false, true, "SEM_COLUNA"},
        {"empty statement", "update orvex_ven.layout_exp set sql = null where id_layout_exp = 2", false, false, true,
         "SQL"},
        {"folder as port", nullptr, false, true, true, ""},
        {"no traceability label read", nullptr, true, false, false, "rastreabilidade"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        StationFixture s;
        if (c.preparo)
            s.db.exec(QString::fromUtf8(c.preparo));
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        if (c.lido)
            lerRegistro2(e);
        const QString arquivo = caminho(QStringLiteral("falha.prn"));
        QFile::remove(arquivo);
        definirPorta(e, c.portaPasta ? caminho(QStringLiteral(".")) : arquivo);
        const QByteArray antes = e->ultimasEtiquetas;

        QString texto;
        try {
            if (c.destino)
                e->imprimirEtiquetaDestino();
            else
                e->imprimirEtiquetaLinha();
            ADD_FAILURE() << "no error";
        } catch (const std::exception &erro) {
            texto = QString::fromUtf8(erro.what());
        }
        EXPECT_FALSE(texto.trimmed().isEmpty());
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.texto), Qt::CaseInsensitive)) << texto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_EQ(e->ultimasEtiquetas, antes);
        EXPECT_TRUE(e->TempSQL.vazio());
        EXPECT_FALSE(e->Q_SQL.Active());
        // A refusal, not a failure, sets the station's error flags.
        EXPECT_FALSE(e->v_erro);
    }
}
