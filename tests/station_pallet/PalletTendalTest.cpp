// "P" labels at the station: a tendal pallet fed and weighed once, its weight
// shared among its boxes; an ordinary pallet recorded by the server inside
// the read; the refusals of both, after which nothing is written.
#include "EstacaoPallet.h"

#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "session/TDatabase.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QString kP1Pesos = QStringLiteral(
    "update orvex_pcp.lote_entrada set peso = 10 where id_lote_entrada in (301, 302, 303)");
const QString kTraseiro10 = QStringLiteral("update orvex_ven.produto set peso_bruto = 10 where sequencial_produto = 1");

} // namespace

// The whole pallet weighed once: each box gets its share of the reading (the
// last one the rest), one weighing per box, the boxes consumed, the pallet
// dismantled, all in one commit.
TEST_F(EstacaoPallet, TendalPalletSharesTheWeighedWeight)
{
    struct Caso {
        const char *nome;
        QStringList antes;
        const char *peso;
        const char *novas;
    };
    const Caso casos[] = {
        {"10/10/10 at 31", {kP1Pesos, kTraseiro10}, "31.000", "301:10.333|302:10.333|303:10.334"},
        {"demo hindquarters at 181", {}, "181.000", "301:58.724|302:61.590|303:60.686"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        preparar(c.antes);
        ASSERT_TRUE(abrir(1001, A));
        ler(QStringLiteral("P1"));
        ASSERT_TRUE(e->vLendoPalletTendal) << mensagens().join('|').toStdString();
        EXPECT_EQ(e->cdsPalletTendal.RecordCount(), 3);
        EXPECT_TRUE(e->pnlMensagem->isVisible());
        EXPECT_EQ(novas(), QString());

        confirmar(c.peso);

        EXPECT_EQ(novas(), QString::fromLatin1(c.novas)) << mensagens().join('|').toStdString();
        EXPECT_EQ(contar("select count(*) from orvex_pcp.lote_entrada where id_lote_entrada in (301, 302, 303)"
                         " and cancelado = 1"), 3);
        EXPECT_TRUE(desmontado(1));
        EXPECT_FALSE(TDatabase().InTransaction());
        EXPECT_EQ(s->db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa where id_pesagem_desossa > %1")
                                  .arg(antes)).toInt(), 3) << "committed";
        EXPECT_FALSE(e->vLendoPalletTendal);
        EXPECT_EQ(e->cdsPalletTendal.RecordCount(), 0);
    }
}

// Read twice before the weighing, the pallet is still fed once; once
// weighed, it is gone.
TEST_F(EstacaoPallet, TendalPalletReadTwiceIsRecordedOnceThenNotFound)
{
    ASSERT_TRUE(abrir(1001, A));
    ler(QStringLiteral("P1"));
    ler(QStringLiteral("P1"));
    ASSERT_TRUE(e->vLendoPalletTendal) << mensagens().join('|').toStdString();
    EXPECT_EQ(e->cdsPalletTendal.RecordCount(), 3);
    confirmar("181.000");
    EXPECT_EQ(novas().count(QLatin1Char('|')), 2) << novas().toStdString() << mensagens().join('|').toStdString();

    s->seam.messages.clear();
    ler(QStringLiteral("P1"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Pallet não Encontrado!")});
    EXPECT_EQ(fonte(), 20);
    EXPECT_FALSE(e->vLendoPalletTendal);
    EXPECT_TRUE(e->v_erro);
}

// All or nothing: a box refused while the pallet is recorded, or boxes of no
// weight at all, leave every box in stock and the pallet as it was.
TEST_F(EstacaoPallet, RefusedTendalPalletWritesNothing)
{
    struct Caso {
        const char *nome;
        QStringList antes;    // before the station opens
        QString depois;       // after the pallet was fed
        QString mensagem;
    };
    const Caso casos[] = {
        {"third box cancelled meanwhile", {}, "update orvex_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 303",
         QStringLiteral("Etiqueta Inexistente!")},
        {"third share outside the limits", {"update orvex_pcp.lote_entrada set peso = 90 where id_lote_entrada = 303"}, {},
         QStringLiteral("Peso Inválido !!! 77.70 acima do peso máximo 72.00")},
        {"boxes of no weight", {"update orvex_pcp.lote_entrada set peso = 0 where id_pallet = 1"}, {},
         QStringLiteral("As etiquetas do Pallet não possuem peso! Não é possível ratear o peso da pesagem.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        preparar(c.antes);
        ASSERT_TRUE(abrir(1001, A));
        ler(QStringLiteral("P1"));
        ASSERT_TRUE(e->vLendoPalletTendal) << mensagens().join('|').toStdString();
        if (!c.depois.isEmpty())
            s->db.exec(c.depois);

        confirmar("181.000");

        EXPECT_TRUE(mensagens().contains(c.mensagem)) << mensagens().join('|').toStdString();
        EXPECT_EQ(novas(), QString());
        EXPECT_EQ(contar("select count(*) from orvex_pcp.lote_entrada where id_pallet = 1 and cancelado = 0"),
                  c.depois.isEmpty() ? 3 : 2);
        EXPECT_FALSE(desmontado(1));
        EXPECT_FALSE(TDatabase().InTransaction());
        EXPECT_FALSE(e->vLendoPalletTendal);
    }
}

// In form "Leitor e Balança" the flank pallet P2 is a tendal pallet too:
// weighed once and recorded, then no longer found.
TEST_F(EstacaoPallet, TendalPalletRecordedThenReadAgainIsNotFound)
{
    ASSERT_TRUE(abrir(1002, A));
    ler(QStringLiteral("P2"));
    ASSERT_TRUE(e->vLendoPalletTendal) << mensagens().join('|').toStdString();
    confirmar("40.250");
    EXPECT_EQ(novas(), QStringLiteral("311:20.000|312:20.250")) << mensagens().join('|').toStdString();
    EXPECT_TRUE(desmontado(2));

    s->seam.messages.clear();
    ler(QStringLiteral("P2"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Pallet não Encontrado!")});
    EXPECT_EQ(fonte(), 20);
}

// While a pallet is recorded the screen is painted after each box, but what
// the scale sends meanwhile is read only afterwards: no stable load can start
// another confirmation in the middle of the pallet.
TEST_F(EstacaoPallet, TheScaleIsNotReadWhileAPalletIsRecorded)
{
    int mestre = -1;
    int escravo = -1;
    char nome[256] = {};
    ASSERT_EQ(::openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    termios t{};
    ::tcgetattr(escravo, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(escravo, TCSANOW, &t);
    const QByteArray anterior = qgetenv("ORVEX_PORT_COM1");
    qputenv("ORVEX_PORT_COM1", nome);
    const auto fim = qScopeGuard([&] {
        s.reset();
        qputenv("ORVEX_PORT_COM1", anterior);
        ::close(escravo);
        ::close(mestre);
    });
    ASSERT_TRUE(abrir(1001, A));
    ASSERT_TRUE(e->ComPortBalanca && e->ComPortBalanca->Connected());
    ler(QStringLiteral("P1"));
    ASSERT_TRUE(e->vLendoPalletTendal) << mensagens().join('|').toStdString();

    QSignalSpy quadros(e->ComDataPacketBalanca, &TComDataPacket::Packet);
    const QByteArray quadro("\x02" "i0  0181000000000\r");
    ASSERT_EQ(::write(mestre, quadro.constData(), size_t(quadro.size())), quadro.size());
    QThread::msleep(100);
    e->pesoGravarExato = *pesoDoTexto(QStringLiteral("181.000"));
    e->Peso_Gravar = 181;
    ModuleForm::guarded([&] { e->registrarPalletTendal(QString(), e->Peso_Gravar); });
    EXPECT_EQ(novas().count(QLatin1Char('|')), 2) << mensagens().join('|').toStdString();
    // The frame is still in the port, untouched by the station.
    EXPECT_EQ(quadros.count(), 0);
    EXPECT_EQ(e->ComPortBalanca->ReadStr(int(quadro.size()), 1000), QString::fromLatin1(quadro));
}
