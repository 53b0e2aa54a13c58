// The weighing station: a code from the serial reader, typed into the label
// box or passed by the hook-rack list, its checks before the reading, and the
// station as the reading leaves it.
#include "TF_PesagemDesossaDetalhe.h"

#include "devices/TComPort.h"
#include "dialogs/EAbort.h"
#include "framework/TRadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// Handles one code, whether it comes from the serial reader, from the label box through Edit6Exit,
// or from the hook-rack list through LerCodigoBarraAcumulado. DataPacketLeitorPacket blocks nested
// reads with lendoCodigo and mirrors the trimmed code into Edit6. For traceability codes it then
// checks the lot, the movement type, the return and origin verdicts, automatic quartering, the
// slaughter date and provenance; for other non-pallet codes it fills the product box. Next it
// reads the label, moves focus, resets the box, and for scale forms arms the weighing. Scope
// guards reset the read flag and serial null discarding on every exit from the method.
bool formaLeitor(int forma)
{
    // True only for feLeitor and feLeitorBalanca; every other entry form, such as feBalanca, gives
    // false.
    return forma == TF_PesagemDesossaDetalhe::feLeitor || forma == TF_PesagemDesossaDetalhe::feLeitorBalanca;
}

} // namespace

void TF_PesagemDesossaDetalhe::DataPacketLeitorPacket(QObject *Sender, const QString &Str)
{
    Q_UNUSED(Sender);
    // A message of the read in progress lets events run: a code arriving
    // then is not read inside the first one.
    if (lendoCodigo)
        return;
    lendoCodigo = true;
    // The guard clears the flag on every exit of the scope, so a refused read does not block the
    // next code.
    const auto fimLeitura = qScopeGuard([this] { lendoCodigo = false; });
    // "S" marks the serial reader; Edit6Exit tests "L" for the keyboard reader.
    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
    // Null discarding on the serial port is switched off again on every exit, so it holds only for
    // the length of one read.
    const auto nulos = qScopeGuard([this, serial] {
        if (serial)
            ComPortLeitor->setDiscardNull(false);
    });

    // 1
    CodBarra = Str.trimmed();
    // A code typed into the box already matches it and is left untouched; a code from the serial
    // reader or the hook-rack list is shown in the box.
    if (Edit6->text() != CodBarra)
        Edit6->setText(CodBarra);
    // A hidden Panel9 marks the read as the start of a new weighing.
    Nova_Pesagem = Panel9->isHidden();
    const int forma = cxRadioGroup1->ItemIndex();

    // 2
    if (!CodBarra.isEmpty()) {
        if (serial)
            descartarNulosLeitor();
        const RegraRecusa preCheck{RegraRecusa::Esquecido, true, false, true, false};
        const TipoCodigoBarras tipo = CodigoBarras::tipoDe(CodBarra);
        // A product moved without labels in production is refused by its label.
        auto recusarMovimentacaoProducao = [&] {
            // The refusal happens only when all three hold: the lot is found, FORMA_MOVIMENTACAO
            // is "S" and MOVIMENTACAO_PRODUCAO is "M".
            if (!loteEncontrado()
                || Q_LoteEntrada.FieldByName(QStringLiteral("FORMA_MOVIMENTACAO")).AsString() != QLatin1String("S")
                || Q_LoteEntrada.FieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO")).AsString() != QLatin1String("M"))
                return;
            // The lot's product goes into the product box, and that box's exit handler runs before
            // the refusal.
            Edit3->setText(Q_LoteEntrada.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
            Edit3Exit();
            recusarLeitura(Veredicto::recusa(tr("Operação não permitida! Produto não configurado para utilizar "
                                                "movimentação da produção com Etiqueta!"),
                                             20, false),
                           preCheck);
            Abort();
        };
        auto procedenciaRecusada = [&] {
            // Provenance is checked only while the box still holds a code; a refused provenance
            // clears the box and ends the read.
            if (!Edit6->text().isEmpty() && verificarProcedencia()) {
                Edit6->clear();
                Abort();
            }
        };

        if (tipo == TipoCodigoBarras::Rastreabilidade) {
            // 3
            v_erro = false;
            abrirLoteEntrada(CodBarra);
            recusarMovimentacaoProducao();
            // Both verdicts are computed before either one is tested; the first refused verdict
            // ends the read.
            for (const Veredicto &v : {verificarDevolucaoAberta(), verificarRastreioOrigem()}) {
                if (!v.aceito) {
                    recusarLeitura(v, preCheck);
                    Abort();
                }
            }
            bool automatico = false;
            if (!aplicarQuarteioAutomatico(automatico))
                Abort();
            // A lot missing from stock is let through only in a reader form with automatic
            // quartering applied; in that case the sequential comes from the current order.
            if (!loteEncontrado() && !(formaLeitor(forma) && automatico)) {
                recusarLeitura(Veredicto::recusa(tr("Etiqueta não localizada no estoque!"), 20, false), preCheck);
                Abort();
            }
            const QVariant sequencial = loteEncontrado()
                                            ? Q_LoteEntrada.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()
                                            : ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO"));
            const auto registro = CodigoBarras(CodBarra).idRegistroAbate();
            // A code without a slaughter record id passes 0 as the record.
            verificarDataAbateLeitura(sequencial.toDouble(), registro ? double(*registro) : 0);
            if (v_erro)
                Abort();
            procedenciaRecusada();
            localizarOPMateriaPrima();
        } else if (tipo != TipoCodigoBarras::PalletAgrupadoPorLote && podeFocar(Edit3)) {
            // 4
            abrirLoteEntrada(CodBarra);
            recusarMovimentacaoProducao();
            // When no lot is found, nothing here changes, and the code still goes on to be read at
            // step 5.
            if (loteEncontrado()) {
                const QString produto = Q_LoteEntrada.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
                localizarOPMateriaPrima();
                procedenciaRecusada();
                Edit3->setText(produto);
                focar(Edit3);
                Edit3Exit();
            }
        }

        // 5 (a product refused by the product box forgot the code: nothing to read)
        if (!CodBarra.isEmpty())
            lerEtiqueta();

        // 6
        if (!CheckBox2->isChecked()) {
            // In feLeitor, focus moves on from the active control, or from the box when no control
            // is active; every other form goes to Edit2.
            if (forma == feLeitor) {
                QWidget *atual = ActiveControl();
                SelectNext(atual ? atual : Edit6);
            } else {
                focar(Edit2);
            }
        }
        if (serial)
            limparBufferLeitor();
        // With feLeitor and manual unticked, the box is reopened and emptied for the next code.
        if (!CheckBox2->isChecked() && forma == feLeitor) {
            Edit6->setEnabled(true);
            Edit6->clear();
        }
        CodBarra.clear();
    }

    // 7
    if (CheckBox2->isChecked() && forma == feLeitor && !CheckBox2->isHidden())
        CheckBox2->setChecked(false);
    // For scale forms this runs even for an empty code; Pesando is true unless the slaughter-date
    // check set v_erro.
    if (forma == feBalanca || forma == feLeitorBalanca) {
        Pesando = !v_erro;
        v_validar_nova_pesagem = true;
    }
}

void TF_PesagemDesossaDetalhe::Edit6Exit()
{
    // The read's own focus moves leave the label box: nothing to read then.
    if (lendoCodigo)
        return;
    // The box is enabled only while it is empty; a code left in it keeps it disabled until it is
    // cleared.
    Edit6->setEnabled(Edit6->text().isEmpty());
    const int forma = cxRadioGroup1->ItemIndex();
    // Manual, a reader form and the keyboard reader reset both flags, so after the read they
    // reflect this code alone.
    if (CheckBox2->isChecked() && formaLeitor(forma) && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        leitor_usb = false;
        erroUSB = false;
    }
    if (!Edit6->text().isEmpty())
        DataPacketLeitorPacket(Edit6, Edit6->text());
    // A USB error empties the box and the code and reopens the box for another try.
    if (erroUSB) {
        Edit6->clear();
        CodBarra.clear();
        Edit6->setEnabled(true);
    }
    if (leitor_usb || erroUSB) {
        // Ticked already: its handler runs all the same.
        if (CheckBox2->isChecked())
            CheckBox2Click();
        else
            CheckBox2->setChecked(true);
    }
    // Provenance is checked again on whatever text is left in the box after the read.
    if (!Edit6->text().isEmpty() && verificarProcedencia()) {
        Edit6->clear();
        Abort();
    }
}

void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString &codigo)
{
    // The hook-rack list feeds its codes through the same path, with the station itself as the
    // sender.
    DataPacketLeitorPacket(this, codigo);
}
