// The weighing station: the pieces of a hook rack whose traceability labels
// are being read, and the end of that reading.
#include "TF_PesagemDesossaDetalhe.h"

#include "dialogs/U_Mensagem.h"
#include "framework/TRadioGroup.h"
#include "station/rules/FormaEntrada.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#if __has_include("station/TF_PesagemDesossaLeituraEtiqueta.h")
#include "session/TClientDataSet.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"
// Defined only when the label reading dialog is available; without it, etiquetasGancheiraLidas
// returns 0 and SpinGancheiraChange does nothing.
#define ORVEX_DIALOGO_GANCHEIRA 1
#endif

namespace {

#ifdef ORVEX_DIALOGO_GANCHEIRA
TF_PesagemDesossaLeituraEtiqueta *dialogoGancheira(QDialog *d)
{
    // Null when no dialog is open or it is of another type.
    return qobject_cast<TF_PesagemDesossaLeituraEtiqueta *>(d);
}
#endif

} // namespace

int TF_PesagemDesossaDetalhe::etiquetasGancheiraLidas() const
{
#ifdef ORVEX_DIALOGO_GANCHEIRA
    // The count is the rows in the dialog's qEtq while it is active, otherwise 0.
    if (auto *d = dialogoGancheira(F_PesagemDesossaLeituraEtiqueta.data()))
        return d->qEtq->Active() ? d->qEtq->RecordCount() : 0;
#endif
    return 0;
}

void TF_PesagemDesossaDetalhe::SpinGancheiraChange()
{
#ifdef ORVEX_DIALOGO_GANCHEIRA
    auto *d = dialogoGancheira(F_PesagemDesossaLeituraEtiqueta.data());
    if (!d)
        return;
    const int lidas = etiquetasGancheiraLidas();
    // The spin cannot go below the labels already read: with 5 read, setting 3 shows the message
    // and restores the dialog's count, with the spin's signals blocked so this handler does not
    // run again.
    if (SpinGancheira->value() < lidas) {
        if (CheckBox2->isChecked() && ::FormaEntrada::formaLeitor(cxRadioGroup1->ItemIndex())
            && parametroPeriferico.TipoLeitor == QLatin1String("L"))
            erroUSB = true;
        MostraMensagem(msgEtiquetasLidas(lidas), 25);
        const QSignalBlocker semEvento(SpinGancheira);
        SpinGancheira->setValue(d->qtd_registros);
    } else {
        d->qtd_registros = SpinGancheira->value();
    }
    d->AtualizaResumoEtiquetas();
    // Reaching the count ends the reading; for example, 4 labels read with the spin set to 4.
    if (lidas == SpinGancheira->value())
        concluirLeituraGancheira();
#endif
}

// Hides the reading dialog, then goes on by entry form: automatic reader-and-scale opens the
// weighing, manual weighing waits in Edit2, and other forms confirm only while a rack is being
// read.
void TF_PesagemDesossaDetalhe::concluirLeituraGancheira()
{
    if (versaoControleEstoque == 2)
        pnlMensagem->show();
    if (F_PesagemDesossaLeituraEtiqueta)
        F_PesagemDesossaLeituraEtiqueta->hide();
    const int forma = cxRadioGroup1->ItemIndex();
    if (forma == feLeitorBalanca && !ChkPesagemManual->isChecked()) {
        // The product exit runs before the open button is enabled and clicked.
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        setCaptionF1(captionAbrir());
        SpeedButton10Click();
    } else if (forma == feLeitorBalanca) {
        focar(Edit2);
        Nova_Pesagem = true;
    } else if (lendo_gancheira) {
        B_Confirma->setEnabled(true);
        B_Confirma->click();
    }
}
