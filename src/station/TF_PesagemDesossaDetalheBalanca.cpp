// The weighing station: the input form, the scale switch, the manual weight
// and the start of the confirmation (the request to a scale that weighs on
// demand).
#include "TF_PesagemDesossaDetalhe.h"

#include "browser/TF_PesagemDesossa.h"
#include "browser/U_ControleParadaProducaoMonitor.h"
#include "devices/Rotinas.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "station/rules/FormaEntrada.h"
#include "station/rules/PesoOperacoes.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace {

// Delphi's Visible: the control's own flag, whatever its parents show.
bool visivel(const QWidget *w)
{
    // A null widget counts as not visible.
    return w && !w->isHidden();
}

} // namespace

// Returns true only when the employee query is open, has a row, and the field is exactly 1. A
// closed or empty query gives false.
bool TF_PesagemDesossaDetalhe::permissaoFuncionario(const char *campo) const
{
    return Q_Funcionario.Active() && !Q_Funcionario.IsEmpty()
           && Q_Funcionario.FieldByName(QString::fromLatin1(campo)).AsInteger() == 1;
}

QStringList TF_PesagemDesossaDetalhe::faltasConfiguracao(int forma) const
{
    // Uses the browser's terminal name when it exists; otherwise it uses the name saved at show
    // time.
    const QString terminal = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : nomeTerminal;
    return ::FormaEntrada::faltasDeConfiguracao(forma, parametroPeriferico, terminal);
}

// Switches the station to the chosen entry form. Each missing configuration item is shown as its
// own error dialog. If any is missing, steps 4 to 9 are skipped but the tare panels are still
// refreshed.
void TF_PesagemDesossaDetalhe::cxRadioGroup1Click()
{
    const int forma = cxRadioGroup1->ItemIndex();
    const bool formaBalanca = ::FormaEntrada::formaBalanca(forma);
    const bool formaLeitor = ::FormaEntrada::formaLeitor(forma);
    const bool permiteManual = permissaoFuncionario("PERMITE_PESAGEM_DESOSSA_MANUAL");
    const bool pesagemLeitor = permissaoFuncionario("PESAGEM_DESOSSA_LEITOR");
    // 1
    exibirBalancas();
    // The scale's click handler runs only when the combo's own flag is set, that is, for the
    // balance forms.
    if (visivel(cmbBalanca))
        cmbBalancaClick();
    // 2
    if (permiteManual) {
        // For the reader-scale form, the manual box shows only with reader permission and stock
        // version 1. Without reader permission it is hidden and unchecked. With permission but
        // another version it is left as it is.
        if (forma == feManual || forma == feLeitorBalanca) {
            if (pesagemLeitor && forma == feLeitorBalanca && versaoControleEstoque == 1) {
                ChkPesagemManual->show();
            } else if (!pesagemLeitor && forma == feLeitorBalanca) {
                ChkPesagemManual->hide();
                ChkPesagemManual->setChecked(false);
            }
        } else {
            ChkPesagemManual->hide();
            ChkPesagemManual->setChecked(false);
        }
    }
    // 3: a scale or reader without its port is not opened; the station goes
    // on with the tares.
    const QStringList faltas = faltasConfiguracao(forma);
    const QString terminal = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : nomeTerminal;
    for (const QString &falta : faltas)
        modalSeam().error(this, tr(".:: Erro ::."), falta);
    if (faltas.isEmpty()) {
        // 4
        Panel_Etiqueta->hide();
        CheckBox2->setChecked(false);
        // Every form other than manual counts as an automatic entry.
        verifica_forma_entrada = forma != feManual;
        pnlQtdManual->setVisible(forma == feManual && Q_Funcionario.Active() && permiteManual);
        Panel3->setVisible(formaBalanca);
        cbGancheira->setEnabled(formaBalanca);
        // The hook-rack option belongs to the balance forms, so it is also cleared when leaving
        // them.
        if (!formaBalanca)
            cbGancheira->setChecked(false);
        // 5
        if (forma == feBalanca || forma == feManual || forma == feLeitorBalanca) {
            // Storage addresses are shown only for the balance and manual forms.
            exibirEnderecamento();
            if (forma == feBalanca || forma == feManual) {
                // Leaving the reader forms drops pending reader data and closes a serial reader if
                // it is connected.
                descartarNulosLeitor();
                if (parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor->Connected())
                    fecharPorta(ComPortLeitor);
            }
            if (formaBalanca) {
                // A scale file path means the On button drives the reading, so no serial scale is
                // opened here.
                if (!arquivo_balanca.isEmpty()) {
                    b_Liga->show();
                } else {
                    b_Liga->hide();
                    // The scale chosen in the list (the default one when none
                    // was chosen): never another item's port.
                    const QVariant escolhida = cmbBalanca->KeyValue();
                    if (escolhida.isNull()
                        || !qryBalanca.Locate(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), escolhida))
                        qryBalanca.First();
                    // The packet is detached from the old port before the parameters are reloaded
                    // for the chosen item and the scale is reopened.
                    ComDataPacketBalanca->setComPort(nullptr);
                    const int empresa = linha(QStringLiteral("CODIGO_EMPRESA")).toInt();
                    const int item = qryBalanca.IsEmpty()
                                         ? 0
                                         : qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger();
                    // This replaces the station-wide parameters, so later checks such as
                    // TipoLeitor in step 7 see the chosen scale's values.
                    parametroPeriferico = buscarParametrizacaoPeriferico(empresa, terminal, item);
                    if (parametroPeriferico.TerminalSemPortaSerial == 0) {
                        if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
                            configurarBalancaGenerica();
                        abrirBalanca(parametroPeriferico);
                    }
                }
                Pesando = false;
            }
            if (forma == feLeitorBalanca)
                Panel_Etiqueta->show();
            else
                btnOp->hide();
            // The order the station weighs: the one chosen, else the entry's
            // (while the station is being shown the list is not on it yet).
            QVariant ordem = cmbOrdemProducao->KeyValue();
            if (ordem.isNull())
                ordem = entrada(QStringLiteral("ID_ORDEM_PRODUCAO"));
            if (!ordem.isNull() && Q_OrdemProducao.Active())
                Q_OrdemProducao.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
            // For orders moved by "L", the product comes from the order and Edit3Exit runs as if
            // the user had left the field; the OP button is shown as well.
            if (ordemAtual(QStringLiteral("FORMA_MOVIMENTACAO")).toString() == QLatin1String("L")) {
                Edit3->setText(ordemAtual(QStringLiteral("CODIGO_PRODUTO")).toString());
                Edit3Exit();
                btnOp->show();
                CheckBox2->move(281, CheckBox2->y());
            }
            // The manual and balance forms each set the F1 caption before calling
            // SpeedButton10Click.
            SpeedButton10->setEnabled(forma == feBalanca);
            if (forma == feManual) {
                Panel9->hide();
                SpeedButton10->setEnabled(true);
                setCaptionF1(captionAbrir());
                SpeedButton10Click();
                cbGancheira->setChecked(false);
            }
            if (formaBalanca) {
                Panel9->show();
                setCaptionF1(captionEncerrar());
                SpeedButton10Click();
                Edit2->setReadOnly(true);
                ajustarConfirma();
            }
            // Tare edits are free only for the balance forms without a fixed tare.
            const bool tarasLivres = formaBalanca && !tara_fixa;
            Label25->setEnabled(tarasLivres);
            NumEdit1->setEnabled(tarasLivres);
            edtTaraGancheira->setEnabled(tarasLivres);
        }
        // 6
        if (forma == feLeitor) {
            // The pure reader form disables automatic weighing and the On button, and it opens the
            // reader with an empty buffer.
            exibirEnderecamento();
            Panel_Etiqueta->show();
            CheckBox1->setEnabled(false);
            SpeedButton10->setEnabled(false);
            Pesando = false;
            Edit2->setReadOnly(true);
            Panel9->hide();
            b_Liga->setEnabled(false);
            b_Liga->setChecked(false);
            abrirLeitor();
            limparBufferLeitor();
        }
        // 7
        if (formaLeitor && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
            // A reader of type "L" in the reader forms forces CheckBox2 on and hides it, so the
            // user cannot clear it.
            CheckBox2->setChecked(true);
            CheckBox2->hide();
            Panel_Etiqueta->show();
        }
        // 8
        B_Confirma->setEnabled(forma == feManual || ChkPesagemManual->isChecked() || usaProtocoloPedido());
        // 9
        Nova_Pesagem = true;
    }
    // 10
    habilitaPaineisTara(Edit3->text().trimmed());
    // Runs even when configuration is missing, so the tares still follow the product.
    carregarUltimoRecipiente();
    setTaraRecipiente();
}

// The scale combo is shown only for the balance forms. It is locked and greyed when exactly one
// scale is listed: 1 row locks it, while 0 or 2 rows leave it enabled.
void TF_PesagemDesossaDetalhe::exibirBalancas()
{
    const int forma = cxRadioGroup1->ItemIndex();
    const bool mostra = ::FormaEntrada::formaBalanca(forma);
    cmbBalanca->setVisible(mostra);
    lblBalanca->setVisible(mostra);
    const bool umaSo = qryBalanca.Active() && qryBalanca.RecordCount() == 1;
    cmbBalanca->setEnabled(!umaSo);
    QPalette pal = cmbBalanca->palette();
    pal.setColor(QPalette::Base, umaSo ? palette().color(QPalette::Button) : QPalette().color(QPalette::Base));
    cmbBalanca->setPalette(pal);
}

void TF_PesagemDesossaDetalhe::exibirEnderecamento()
{
    const int forma = cxRadioGroup1->ItemIndex();
    // The storage address panel shows only for the balance and manual forms.
    Panel_Enderecamento->setVisible(forma == feBalanca || forma == feManual);
}

// With a scale file, the samples are reset and the read flags set before Timer2 starts; afterwards
// any existing file at that path is deleted.
void TF_PesagemDesossaDetalhe::b_LigaOn()
{
    if (!arquivo_balanca.isEmpty()) {
        reiniciarAmostras();
        ligou = 1;
        xleu_peso1 = false;
        xleu_peso2 = true;
        Timer2->start();
    }
    focar(Edit2);
    ajustarConfirma();
    if (!arquivo_balanca.isEmpty() && QFile::exists(arquivo_balanca))
        QFile::remove(arquivo_balanca);
}

// Stops sampling. Edit2 shows the tare label, and the liquid label shows the negative of the total
// tare in red.
void TF_PesagemDesossaDetalhe::b_LigaOff()
{
    Timer2->stop();
    const TaraTotal tara = taraAtual();
    Edit2->setText(tara.rotulo());
    Label8->setText(formataPeso(PesoDecimal()));
    Label22->setText(formataPeso(negativoPeso(tara.total())));
    setCorLiquido(CorPeso::Vermelho);
    ajustarConfirma();
    Nova_Pesagem = false;
}

// Does nothing without reader permission. The On button is toggled under a QSignalBlocker, so its
// own handlers do not fire, while b_LigaOn and b_LigaOff are called directly.
void TF_PesagemDesossaDetalhe::ChkPesagemManualClick()
{
    if (!permissaoFuncionario("PESAGEM_DESOSSA_LEITOR"))
        return;
    if (ChkPesagemManual->isChecked()) {
        Edit2->setReadOnly(false);
        B_Confirma->setEnabled(true);
        b_LigaOff();
        Panel9->hide();
        const QSignalBlocker semEvento(b_Liga);
        b_Liga->setChecked(false);
        Pesando = false;
    } else {
        Edit2->setReadOnly(true);
        {
            const QSignalBlocker semEvento(b_Liga);
            b_Liga->setChecked(true);
        }
        B_Confirma->setEnabled(false);
        b_LigaOn();
        Panel9->show();
        Pesando = true;
    }
}

// A positive manual weight is confirmed with Edit2 as the sender. If saving was refused, Edit2
// goes back to Label19's text. A USB reader then gets the focus on Edit6.
void TF_PesagemDesossaDetalhe::Edit2Exit()
{
    if (ChkPesagemManual->isChecked()) {
        const std::optional<PesoDecimal> peso = pesoDoTexto(Edit2->text());
        if (peso && positivo(*peso)) {
            B_ConfirmaClick(Edit2);
            if (!PermiteGravar)
                Edit2->setText(Label19->text());
            if (leitor_usb) {
                Edit6->setEnabled(true);
                focar(Edit6);
            }
        }
    }
    // Calls ChkPesagemManualClick while the box is still checked, so its checked branch runs.
    if (permissaoFuncionario("PESAGEM_DESOSSA_LEITOR") && ChkPesagemManual->isChecked())
        ChkPesagemManualClick();
}

// Only in the manual form, the confirm button is clicked when both the weight and the quantity are
// above 0. A weight of "0" or an unreadable weight does nothing.
void TF_PesagemDesossaDetalhe::nEdtQtdManualExit()
{
    if (cxRadioGroup1->ItemIndex() != feManual)
        return;
    const std::optional<PesoDecimal> peso = pesoDoTexto(Edit2->text());
    if (peso && positivo(*peso) && nEdtQtdManual->value() > 0)
        B_Confirma->click();
}
