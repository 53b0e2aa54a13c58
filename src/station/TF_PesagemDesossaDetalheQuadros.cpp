// The weighing station: scale frames, the gross weight and the stable load.
#include "TF_PesagemDesossaDetalhe.h"

#include "browser/TF_PesagemDesossa.h"
#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "station/rules/FormaEntrada.h"
#include "station/rules/LeituraGenericaRegra.h"
#include "station/rules/PesoOperacoes.h"
#include "station/rules/QuadroFixoBalanca.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

int inteiro(const TQuery *q, const char *campo, int padrao = 0)
{
    // Returns the default when the query is missing, closed or empty, when the field does not
    // exist, or when its value is null.
    if (!q || !q->Active() || q->IsEmpty())
        return padrao;
    const TField *f = q->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsInteger() : padrao;
}

QString texto(const TQuery *q, const char *campo)
{
    // Returns an empty string when the query is missing, closed or empty, or when the field does
    // not exist.
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    const TField *f = q->FindField(QString::fromLatin1(campo));
    return f ? f->AsString() : QString();
}

// The workstation's scale row as the fixed reading uses it.
ConfiguracaoQuadroFixo configuracaoFixa()
{
    ConfiguracaoQuadroFixo c;
    // Without the browser form, every setting keeps the default of ConfiguracaoQuadroFixo.
    if (!F_PesagemDesossa)
        return c;
    const TQuery *q = F_PesagemDesossa->Q_Parametro_Balanca;
    c.balanca = texto(q, "BALANCA").trimmed();
    c.inicioString = inteiro(q, "INICIO_STRING");
    c.fimString = inteiro(q, "FIM_STRING");
    c.posicoesEstab = inteiro(q, "POSICOES_ESTAB");
    c.posicoesPeso = inteiro(q, "POSICOES_PESO");
    c.tamanhoString = inteiro(q, "TAMANHO_STRING");
    c.caracterEstab = texto(q, "CARACTER_ESTAB");
    c.numeroDecimais = int(F_PesagemDesossa->numero_decimais);
    return c;
}

} // namespace

// Serial frames are tagged daSerial, socket frames are not. Only serial frames trigger the
// automatic confirm under the request protocol.
void TF_PesagemDesossaDetalhe::ComDataPacketBalancaPacket(QObject *Sender, const QString &Str)
{
    Q_UNUSED(Sender);
    lerQuadro(Str, true);
}

void TF_PesagemDesossaDetalhe::ssClientBalancaRead()
{
    lerQuadro(ssClientBalanca->ReceiveText(), false);
}

void TF_PesagemDesossaDetalhe::ssClientBalancaError(int &ErrorCode)
{
    // No dialog on the floor, but the weight of a scale that went away is not
    // left on the panel as if it were live.
    ErrorCode = 0;
    // Clears the pending frame and samples, then shows the default gross weight and the tare
    // negated as the net in red. Confirm stays enabled only for manual weighing or the request
    // protocol.
    balancaPerdida();
}

void TF_PesagemDesossaDetalhe::balancaPerdida()
{
    cadencia.limpar();
    reiniciarAmostras();
    const TaraTotal tara = taraAtual();
    Label8->setText(formataPeso(PesoDecimal()));
    Label22->setText(formataPeso(negativoPeso(tara.total())));
    setCorLiquido(CorPeso::Vermelho);
    ajustarConfirma();
}

// Separators are adjusted on every frame. The generic routine "G" goes through the cadence, and
// every other routine decodes the frame at once.
void TF_PesagemDesossaDetalhe::lerQuadro(const QString &quadro, bool daSerial)
{
    ajustarSeparadores();
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G")) {
        decodificarGenerica(quadro, daSerial);
        return;
    }
    LeituraFixa(quadro);
    if (daSerial && usaProtocoloPedido())
        B_ConfirmaClick(ComDataPacketBalanca);
}

// The generic reading decodes at most one frame per TempoEspera, always the
// newest; the GUI thread never sleeps for it.
void TF_PesagemDesossaDetalhe::decodificarGenerica(const QString &quadro, bool daSerial)
{
    // The clock starts on the first frame and then keeps running for the life of the form.
    if (!relogioCadencia.isValid())
        relogioCadencia.start();
    // chegou returns a frame only when one may be decoded now. Otherwise the frame is kept as
    // pending.
    if (auto agora = cadencia.chegou(quadro, relogioCadencia.elapsed())) {
        LeituraGenerica(*agora);
        if (daSerial && usaProtocoloPedido())
            B_ConfirmaClick(ComDataPacketBalanca);
        return;
    }
    // Records where the newest pending frame came from, so the timer applies the same confirm rule
    // when it fires.
    quadroPendenteDaSerial = daSerial;
    if (!TimerCadencia) {
        TimerCadencia = new QTimer(this);
        TimerCadencia->setSingleShot(true);
        // The single-shot timer is created once and reused. Its timeout runs inside guarded.
        connect(TimerCadencia, &QTimer::timeout, this, [this] { guarded([this] { cadenciaVencida(); }); });
    }
    if (!TimerCadencia->isActive())
        TimerCadencia->start(int(qMax<qint64>(0, cadencia.proximoInstante() - relogioCadencia.elapsed())));
}

void TF_PesagemDesossaDetalhe::cadenciaVencida()
{
    auto quadro = cadencia.vencido(relogioCadencia.elapsed());
    // If nothing is due yet but a frame is still pending, the timer is armed again for the next
    // instant.
    if (!quadro) {
        if (cadencia.temPendente())
            TimerCadencia->start(int(qMax<qint64>(0, cadencia.proximoInstante() - relogioCadencia.elapsed())));
        return;
    }
    LeituraGenerica(*quadro);
    if (quadroPendenteDaSerial && usaProtocoloPedido())
        B_ConfirmaClick(ComDataPacketBalanca);
}

void TF_PesagemDesossaDetalhe::reiniciarAmostras()
{
    amostrador.reiniciar();
    // Copies the sampler's state into the form's fields, which are read elsewhere.
    contador = amostrador.contador();
    nPeso1 = amostrador.nPeso1().toDouble();
    nPeso2 = amostrador.nPeso2().toDouble();
    nPeso3 = amostrador.nPeso3().toDouble();
}

void TF_PesagemDesossaDetalhe::setCorLiquido(CorPeso cor)
{
    // Red is the colour for any value other than Verde or Amarelo.
    QColor c = Qt::red;
    if (cor == CorPeso::Verde)
        c = Qt::green;
    else if (cor == CorPeso::Amarelo)
        c = Qt::yellow;
    QPalette pal = Label22->palette();
    pal.setColor(QPalette::WindowText, c);
    Label22->setPalette(pal);
}

void TF_PesagemDesossaDetalhe::mostrarLeitura(const PesoDecimal &bruto, const PesoDecimal &liquido, CorPeso cor)
{
    Label8->setText(formataPeso(bruto));
    Label22->setText(formataPeso(liquido));
    setCorLiquido(cor);
    // Repaint draws the weights at once instead of waiting for the event loop.
    Label8->repaint();
    Label22->repaint();
}

void TF_PesagemDesossaDetalhe::ajustarConfirma()
{
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || usaProtocoloPedido());
}

void TF_PesagemDesossaDetalhe::oferecerPeso()
{
    // Fills the weight with the exact value. Auto-confirm clicks Confirm. Otherwise, with
    // CheckBox2 on, a reader form and reader type "L", the USB reader flag is set.
    Edit2->setText(formataPeso(pesoGravarExato));
    B_Confirma->setEnabled(true);
    if (CheckBox1->isChecked()) {
        B_Confirma->click();
    } else if (CheckBox2->isChecked() && ::FormaEntrada::formaLeitor(cxRadioGroup1->ItemIndex())
               && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        leitor_usb = true;
    }
    {
        // The box is set with its signal blocked and its handler called directly, so
        // CheckBox2Click runs exactly once, even when the state did not change.
        const QSignalBlocker semEvento(CheckBox2);
        CheckBox2->setChecked(leitor_usb);
    }
    CheckBox2Click();
}

void TF_PesagemDesossaDetalhe::LeituraFixa(const QString &quadro)
{
    // Frames are dropped while weighing is off.
    if (!Pesando)
        return;
    Linha = quadro;
    const LeituraQuadroFixo leitura = QuadroFixoBalanca(configuracaoFixa()).ler(Linha);
    // The minimum weight passes through text with three decimals, so 0.05 becomes "0.050". Text
    // that fails to parse becomes the default weight.
    const DecisaoLeituraFixa d = amostrador.avaliar(leitura, Pesando, taraAtual().total(),
                                                    PesoDecimal::fromText(QString::number(PesoMinimoBalanca, 'f', 3)).value_or(PesoDecimal()),
                                                    Nova_Pesagem);
    // The counters are copied before the ignore check, so they follow even the frames that are
    // ignored.
    contador = amostrador.contador();
    nPeso1 = amostrador.nPeso1().toDouble();
    nPeso2 = amostrador.nPeso2().toDouble();
    nPeso3 = amostrador.nPeso3().toDouble();
    Linha.clear();
    if (d.ignorado)
        return;
    mostrarLeitura(d.bruto, d.liquido, d.cor);
    Nova_Pesagem = d.novaPesagem;
    if (d.pesoGravar) {
        pesoGravarExato = *d.pesoGravar;
        Peso_Gravar = pesoGravarExato.toDouble();
    }
    if (d.oferecer)
        oferecerPeso();
    else
        ajustarConfirma();
}

void TF_PesagemDesossaDetalhe::LeituraGenerica(const QString &vString)
{
    try {
        objBalanca->processarString(vString);
        const TaraTotal tara = taraAtual();
        EntradaLeituraGenerica e;
        e.pesando = Pesando;
        e.bruto = objBalanca->Peso();
        e.estavel = objBalanca->PesoEstavel();
        e.quadroAceito = objBalanca->StringProcessada();
        e.tara = tara.total();
        e.taraSemRecipiente = tara.semRecipiente();
        e.pesoMinimo = PesoDecimal::fromText(QString::number(PesoMinimoBalanca, 'f', 3)).value_or(PesoDecimal());
        e.novaPesagem = Nova_Pesagem;
        e.validarNovaPesagem = v_validar_nova_pesagem;
        if (Q_Principal.Active() && !Q_Principal.IsEmpty())
            e.pesoLinhaAtual = PesoDecimal::fromText(Q_Principal.FieldByName(QStringLiteral("PESO")).AsString());
        // Under stock control version 2, the weight is offered only while the message panel is
        // visible.
        e.podeOferecer = versaoControleEstoque != 2 || !pnlMensagem->isHidden();
        const DecisaoLeituraGenerica d = LeituraGenericaRegra::avaliar(e);
        if (d.ignorado)
            return;
        if (d.mostrar)
            mostrarLeitura(d.bruto, d.liquido, d.cor);
        Nova_Pesagem = d.novaPesagem;
        v_validar_nova_pesagem = d.validarNovaPesagem;
        if (d.pesoGravar) {
            pesoGravarExato = *d.pesoGravar;
            Peso_Gravar = pesoGravarExato.toDouble();
        }
        if (d.oferecer)
            oferecerPeso();
        else if (d.ajustarConfirma)
            ajustarConfirma();
    } catch (const std::exception &erro) {
        modalSeam().error(this, tr(".:: Erro ::."), msgErroPesagemGenerica() + QString::fromUtf8(erro.what()));
        Nova_Pesagem = false;
    }
}

bool TF_PesagemDesossaDetalhe::TestaReal(const QString &Linha)
{
    return QuadroFixoBalanca::TestaReal(Linha);
}

QString TF_PesagemDesossaDetalhe::extrairEntreCaracteres(const QString &inicio, const QString &fim, const QString &texto)
{
    // Only the first character of each delimiter is used. An empty delimiter yields an empty
    // string.
    if (inicio.isEmpty() || fim.isEmpty())
        return QString();
    return QuadroFixoBalanca::extrairEntreCaracteres(inicio.front(), fim.front(), texto);
}
