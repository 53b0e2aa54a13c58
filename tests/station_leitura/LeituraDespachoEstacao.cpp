/*
 * Builds the weighing station for one kind of reader and drives reads through it. The constructor
 * writes a real WAV file and points ORVEX_SOM_ERRO at it. It also creates a BalancaMuda. For the
 * Serial and Lista readers it starts reader-sim and points ORVEX_PORT_COM2 at its address; for
 * Teclado it sets ClientName instead. abrir opens the order through the StationFixture, selects
 * the input form and starts the spy on TSoundPlayer::played. Because of this, preparar belongs
 * before abrir, while ler, sons and the probes belong after it.
 */
#include "LeituraDespachoEstacao.h"

#include "devices/TComDataPacket.h"
#include "dialogs/EAbort.h"
#include "dialogs/TSoundPlayer.h"
#include "framework/TRadioGroup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>


namespace despacho {

namespace {

// A short real PCM sound (8 kHz, 8 bits, mono).
void escreverWav(const QString &path)
{
    // 800 samples at 8000 Hz make 0.1 s; 0x80 is the midpoint of unsigned 8-bit PCM.
    const QByteArray amostras(800, char(0x80));
    QFile file(path);
    // On failure the ASSERT returns from this function, and no sound file is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // RIFF size is the 36 header bytes after this field plus the data: 36 + 800 = 836.
    out << quint32(36 + amostras.size());
    out.writeRawData("WAVEfmt ", 8);
    // fmt chunk: size 16, PCM (1), one channel, 8000 Hz, byte rate 8000 (8000 × 1 byte), block
    // align 1, 8 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(amostras.size());
    out.writeRawData(amostras.constData(), amostras.size());
}

// Polls the condition, handling events for up to 20 ms between checks. It returns true as soon as
// the condition holds, even on the first check, and false once more than ms milliseconds pass
// without it.
template <typename F>
bool aguardar(F condicao, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

Estacao::Estacao(Leitor leitor)
    : m_leitor(leitor)
{
    // m_pasta is built before this body runs, so the sound file lasts as long as the Estacao.
    const QString som = m_pasta.filePath(QStringLiteral("Erro.wav"));
    escreverWav(som);
    m_som = std::make_unique<Variavel>("ORVEX_SOM_ERRO", som);
    m_balanca = std::make_unique<BalancaMuda>();
    if (leitor != Leitor::Teclado) {
        m_simulador = std::make_unique<Simulador>(caminhoSimulador("reader-sim"),
                                                  QStringList{QStringLiteral("--stop"), QStringLiteral("\\r")});
        EXPECT_TRUE(m_simulador->iniciado()) << m_simulador->erros().toStdString();
        m_com2 = std::make_unique<Variavel>("ORVEX_PORT_COM2", m_simulador->endereco());
    } else {
        // The fixture gives its own name back when it goes.
        qputenv("ClientName", "ESTACAO-02");
    }
}

void Estacao::preparar(const QStringList &sql)
{
    for (const QString &s1 : sql)
        s.hostExec(s1);
}

TF_PesagemDesossaDetalhe *Estacao::abrir(int ordem, int forma)
{
    TF_PesagemDesossaDetalhe *estacao = s.abrir(ordem);
    if (!estacao)
        return nullptr;
    // The button is clicked only when the form differs. processEvents then lets its handlers run
    // before the check.
    if (estacao->cxRadioGroup1->ItemIndex() != forma) {
        estacao->cxRadioGroup1->Buttons(forma)->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(estacao->cxRadioGroup1->ItemIndex(), forma);
    // estacao is the connection's context, so the lambda goes with the window. CodBarra is
    // recorded at the moment of each click.
    QObject::connect(estacao->B_Confirma, &QPushButton::clicked, estacao,
                     [this] { confirmados << e()->CodBarra; });
    estacao->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(estacao));
    s.seam.messages.clear();
    // Created only here, after the opening, so sons() counts the sounds after abrir. Calling
    // sons() before abrir dereferences a null spy.
    tocados = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::played);
    return estacao;
}

void Estacao::ler(const QString &codigo)
{
    if (m_leitor == Leitor::Serial) {
        // The spy exists before the code is sent, so a fast packet is not missed; the wait is up
        // to 5 s.
        QSignalSpy pacotes(e()->DataPacketLeitor, &TComDataPacket::Packet);
        EXPECT_EQ(m_simulador->comando(codigo), QStringLiteral("sent ") + codigo);
        EXPECT_TRUE(aguardar([&] { return pacotes.count() > 0; }, 5000)) << "no packet for " << codigo.toStdString();
        // Lets handlers queued behind the packet finish before the method returns.
        QCoreApplication::processEvents();
        return;
    }
    if (m_leitor == Leitor::Lista) {
        // The list path skips both the line and the keyboard and hands the code to
        // LerCodigoBarraAcumulado directly.
        ModuleForm::guarded([&] { e()->LerCodigoBarraAcumulado(codigo); });
        QCoreApplication::processEvents();
        return;
    }
    if (!e()->CheckBox2->isChecked())
        s.tecla(Qt::Key_F12);
    EXPECT_TRUE(e()->Edit6->hasFocus());
    QTest::keyClicks(e()->Edit6, codigo);
    QTest::keyClick(e()->Edit6, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

bool Estacao::sondar(void (TF_PesagemDesossaDetalhe::*leitor)())
{
    const auto mensagens = s.seam.messages.size();
    const QString codigo = e()->CodBarra;
    // X1234 has no layout, so a reader that is present refuses it with a message.
    e()->CodBarra = QStringLiteral("X1234");
    try {
        (e()->*leitor)();
    } catch (const EAbort &) {
    }
    const bool presente = s.seam.messages.size() > mensagens;
    // Only the messages this probe added are dropped; the earlier ones stay.
    while (s.seam.messages.size() > mensagens)
        s.seam.messages.removeLast();
    e()->CodBarra = codigo;
    e()->Edit6->clear();
    e()->v_erro = false;
    e()->erroUSB = false;
    // tocados is null until abrir, so it is cleared only when it exists.
    if (tocados)
        tocados->clear();
    return presente;
}

bool Estacao::leitorEstoque()
{
    return sondar(&TF_PesagemDesossaDetalhe::lerEtiquetaEstoque);
}

bool Estacao::leitorRastreabilidade()
{
    return sondar(&TF_PesagemDesossaDetalhe::lerEtiquetaRastreabilidade);
}

} // namespace despacho
