// Design of the weighing station: captions.
#include "TCF_PesagemDesossaDetalhe.h"

#include "TelaEstacao.h"
#include "framework/TDBGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace TelaEstacao;

// Sets every caption through tr. It dereferences every control, so all the widgets must already
// exist.
void TCF_PesagemDesossaDetalhe::setTexts()
{
    setWindowTitle(tr("Detalhes da Pesagem da Carcaça"));
    B_ConfLeitor->setText(tr("&Leitor"));
    b_Impressora->setText(tr("&Impressora"));
    btnRetornarMateriaPrima->setText(tr("&Retornar Matéria-Prima"));
    B_CarregarGRF->setText(tr("&Carregar GRF"));
    lblOrdemProducao->setText(tr("Ordem Produção"));
    lblTerminal->setText(tr("Terminal"));
    lblFormaEntrada->setText(tr("Forma Entrada"));
    // The item order is Balança, Manual, Leitor, Leitor e Balança, which matches
    // letraFormaEntrada's letters B, M, L, A for indices 0 to 3.
    cxRadioGroup1->setItems({tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")});
    lblCmbOrdemProducao->setText(tr("Ordem Produção"));
    lblBalanca->setText(tr("Balança"));
    lblLote->setText(tr("Lote<Ctrl+F2>"));
    lblProduto->setText(tr("Produto <Ctrl+F3>"));
    lblBruto->setText(tr("Bruto"));
    lblTara->setText(tr("Tara"));
    // The equals sign is the same in every language, so it is not translated.
    Label23->setText(QStringLiteral("="));
    lblLiquido->setText(tr("Líquido"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem ..."));
    Label25->setText(tr("Tara Carretilha"));
    cbGancheira->setText(tr("Gancheira"));
    lblPecasGancheira->setText(tr("Peças"));
    lblTaraGancho->setText(tr("Tara Gancheira"));
    chkBalancim->setText(tr("Balancim"));
    lblRecipienteIndustrial->setText(tr("Recipiente"));
    lblVaras->setText(tr("Varas"));
    B_Confirma->setText(tr("F5 - &Confirma"));
    b_Liga->setText(tr("Balança ligada"));
    CheckBox1->setText(tr("&Pesagem Automática"));
    ChkPesagemManual->setText(tr("Pesagem Manual"));
    lblEspecie->setText(tr("Espécie"));
    lblTipificacao->setText(tr("Tipificação"));
    lblQualidade->setText(tr("Qualidade"));
    lblNumero->setText(tr("Número"));
    lblPeso->setText(tr("Peso"));
    lblQtdManual->setText(tr("Quantidade"));
    lblEtiqueta->setText(tr("Etiqueta"));
    CheckBox2->setText(tr("F12 - Manual "));
    btnOp->setText(tr("OP"));
    lblEnderecamento->setText(tr("Endereçamento"));
    lblMensagem->setText(tr("Mensagem de Leitura"));
    // The three panels share the "Registrado" and "Restante" captions and differ only in their
    // title. Their value and unit labels are not touched here.
    const QList<std::pair<TPainelTotal *, QString>> paineis{
        {&pnlTotalProduto, tr("Produto")}, {&pnlTotalOP, tr("O.P.")}, {&pnlTotalDIA, tr("Dia")}};
    for (const auto &[p, titulo] : paineis) {
        p->titulo->setText(titulo);
        p->lblRegistrado->setText(tr("Registrado"));
        p->lblRestante->setText(tr("Restante"));
    }
    Label28->setText(tr("Peso Confirmado!"));
    lblProgresso->setText(tr(".. Aguarde executando validações"));
    // The state is taken from m_f1Encerrar, not from the button's current text. After a language
    // change, the old text no longer matches the new translation of "F1-E&ncerrar", so comparing
    // against it would lose an open weighing's red close caption.
    setCaptionF1(m_f1Encerrar ? captionEncerrar() : captionAbrir());
    SpeedButton9->setText(tr("F2-P&roduto"));
    SpeedButton8->setText(tr("F3-&Espécie"));
    SpeedButton7->setText(tr("F4-&Tipif."));
    SpeedButton6->setText(tr("F6-&Qual."));
    SpeedButton5->setText(tr("F7-Pe&so"));
    SpeedButton4->setText(tr("F8-&Gancheira"));
    SpeedButton2->setText(tr("F9-&Tara"));
    SpeedButton11->setText(tr("F10-&Ultima"));
    btnEstornarEtiquetas->setText(tr("Alt+F10-Et&iq."));
    SpeedButton13->setText(tr("F11-&Lote"));
    b_parar->setText(tr("Alt+F12-Parar"));
}

// The base class handles the event first. setTexts runs only once SpeedButton10 exists, because
// setTexts dereferences every control and the pointers start out null.
void TCF_PesagemDesossaDetalhe::changeEvent(QEvent *event)
{
    TF_DetailGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && SpeedButton10)
        setTexts();
}
