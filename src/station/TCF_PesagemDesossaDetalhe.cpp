// Design of the weighing station: the controls and their places.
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
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace TelaEstacao;

// Builds the whole screen in one pass. The inherited toolbar gets four more buttons, then a
// vertical area in the client layout receives the header, the weight row, the grid with totals and
// the bottom bar, and the two timers are created. Nothing is read from the database here.
TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget *parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossaDetalhe"));
    resize(1200, 760);
    // The inherited B_Novo and B_Grava are hidden rather than deleted, so the base class's
    // pointers to them stay valid.
    B_Novo->hide();
    B_Grava->hide();
    // The station's own buttons sit before "&Sair".
    const int antesSair = ToolBarLayout()->indexOf(B_Sair) - 1;
    // Each button is asked for the next index after the one before, so the four keep this order
    // among themselves: with B_Sair at index 6, antesSair is 5 and they request 5, 6, 7 and 8.
    B_ConfLeitor = AddToolButton(QStringLiteral("B_ConfLeitor"), antesSair);
    b_Impressora = AddToolButton(QStringLiteral("b_Impressora"), antesSair + 1);
    btnRetornarMateriaPrima = AddToolButton(QStringLiteral("btnRetornarMateriaPrima"), antesSair + 2);
    B_CarregarGRF = AddToolButton(QStringLiteral("B_CarregarGRF"), antesSair + 3);

    // Each criar method appends to this QVBoxLayout through area->layout(), so the layout must
    // exist before they run. Their call order is the top-to-bottom order on screen. Stretch 1 lets
    // the area take the client space that is left over.
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnlArea"));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    ClientLayout()->addWidget(area, 1);
    criarCabecalho(area);
    criarPesagem(area);
    criarGradeETotais(area);
    criarBarraInferior();

    // Timer1 fires every 3 seconds once started; neither timer is started here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    // Timer2 keeps QTimer's default interval of 0 until something else sets one.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // This runs last, once every control it may reach has been built.
    setTexts();
}

// In the header grid, row 0 carries captions and row 1 their values. Row 2 puts cmbOrdemProducao
// beside cxRadioGroup1's columns, and rows 3 and 4 hold the Edit4 and Edit3 lines.
// txtOrdemProducao spans rows 1 and 2.
void TCF_PesagemDesossaDetalhe::criarCabecalho(QWidget *area)
{
    auto *cabecalho = novo<QWidget>(area, "pnlCabecalho");
    auto *grade = new QGridLayout(cabecalho);
    grade->setContentsMargins(0, 0, 0, 0);
    lblOrdemProducao = novo<QLabel>(cabecalho, "lblOrdemProducao");
    txtOrdemProducao = novo<QLabel>(cabecalho, "txtOrdemProducao");
    fonte(txtOrdemProducao, 22);
    cor(txtOrdemProducao, QPalette::WindowText, Qt::red);
    lblTerminal = novo<QLabel>(cabecalho, "lblTerminal");
    txtTerminal = novo<QLabel>(cabecalho, "txtTerminal");
    fonte(txtTerminal, 14);
    lblFormaEntrada = novo<QLabel>(cabecalho, "lblFormaEntrada");
    cxRadioGroup1 = novo<TRadioGroup>(cabecalho, "cxRadioGroup1");
    cxRadioGroup1->setColumns(4);
    // Four empty items give the radio group its four buttons now, laid out in four columns; their
    // captions stay blank here.
    cxRadioGroup1->setItems({QString(), QString(), QString(), QString()});
    lblCmbOrdemProducao = novo<QLabel>(cabecalho, "lblCmbOrdemProducao");
    cmbOrdemProducao = novo<TDBLookupComboBox>(cabecalho, "cmbOrdemProducao");
    cmbOrdemProducao->setMinimumWidth(420);
    // The open list is wider than the closed combo (500 against 420), so longer entries have room.
    cmbOrdemProducao->view()->setMinimumWidth(500);
    lblBalanca = novo<QLabel>(cabecalho, "lblBalanca");
    cmbBalanca = novo<TDBLookupComboBox>(cabecalho, "cmbBalanca");
    cmbBalanca->setMinimumWidth(220);

    lblLote = novo<QLabel>(cabecalho, "lblLote");
    Edit4 = novo<QLineEdit>(cabecalho, "Edit4");
    Edit4->setMaximumWidth(110);
    // Only digits are accepted, from 0 to 10 of them, so the empty text stays valid while the box
    // is cleared: 12345 passes, while 12a or an eleventh digit is refused.
    Edit4->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Edit4));
    SpeedButton12 = novo<QToolButton>(cabecalho, "SpeedButton12");
    SpeedButton12->setText(QStringLiteral("..."));
    Label16 = novo<QLabel>(cabecalho, "Label16");
    lblProduto = novo<QLabel>(cabecalho, "lblProduto");
    Edit3 = novo<QLineEdit>(cabecalho, "Edit3");
    Edit3->setMaximumWidth(110);
    SpeedButton1 = novo<QToolButton>(cabecalho, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    Label13 = novo<QLabel>(cabecalho, "Label13");
    fonte(Label13, 12);

    grade->addWidget(lblOrdemProducao, 0, 0);
    grade->addWidget(txtOrdemProducao, 1, 0, 2, 1);
    grade->addWidget(lblTerminal, 0, 1);
    grade->addWidget(txtTerminal, 1, 1);
    grade->addWidget(lblFormaEntrada, 0, 2);
    grade->addWidget(cxRadioGroup1, 1, 2, 1, 3);
    grade->addWidget(lblCmbOrdemProducao, 2, 2);
    grade->addWidget(cmbOrdemProducao, 2, 3);
    grade->addWidget(lblBalanca, 0, 5);
    grade->addWidget(cmbBalanca, 1, 5);
    // Each line puts its caption in column 0, and the edit, the button and the description in one
    // box that spans columns 1 to 5. Stretch 1 gives the description all the spare width.
    auto linhaEntrada = [&](int row, QLabel *rotulo, QLineEdit *edit, QToolButton *botao, QLabel *descricao) {
        grade->addWidget(rotulo, row, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(edit);
        h->addWidget(botao);
        h->addWidget(descricao, 1);
        grade->addLayout(h, row, 1, 1, 5);
    };
    linhaEntrada(3, lblLote, Edit4, SpeedButton12, Label16);
    linhaEntrada(4, lblProduto, Edit3, SpeedButton1, Label13);
    // Appended first to the area's vertical layout, so the header is the top block.
    area->layout()->addWidget(cabecalho);
}

// Builds two horizontal rows. The weight row holds Panel9, Panel3 and the confirm column at
// stretch 2, 1 and 0. The data row holds the species, weighing, label and addressing panels at
// stretch 2, 1, 2 and 1.
void TCF_PesagemDesossaDetalhe::criarPesagem(QWidget *area)
{
    auto *linhaPeso = novo<QWidget>(area, "pnlLinhaPeso");
    auto *h = new QHBoxLayout(linhaPeso);
    h->setContentsMargins(0, 0, 0, 0);

    Panel9 = painel(linhaPeso, "Panel9");
    auto *p9 = new QGridLayout(Panel9);
    lblBruto = novo<QLabel>(Panel9, "lblBruto");
    Label8 = novo<QLabel>(Panel9, "Label8");
    lblTara = novo<QLabel>(Panel9, "lblTara");
    Label19 = novo<QLabel>(Panel9, "Label19");
    Label23 = novo<QLabel>(Panel9, "Label23");
    lblLiquido = novo<QLabel>(Panel9, "lblLiquido");
    Label22 = novo<QLabel>(Panel9, "Label22");
    // The four value labels share a 26-point, right-aligned font so the numbers line up. Column 2
    // has no caption in row 0, so Label23 stands alone between the tare and net values.
    for (QLabel *l : {Label8, Label19, Label23, Label22}) {
        fonte(l, 26);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Without autofill the label paints no background, so a background colour set in its palette
    // would not show.
    Label22->setAutoFillBackground(true);
    lblAguardandoPesagem = novo<QLabel>(Panel9, "lblAguardandoPesagem");
    fonte(lblAguardandoPesagem, 14);
    // Hidden at start; once shown it spans all four columns under the values.
    lblAguardandoPesagem->hide();
    p9->addWidget(lblBruto, 0, 0);
    p9->addWidget(lblTara, 0, 1);
    p9->addWidget(lblLiquido, 0, 3);
    p9->addWidget(Label8, 1, 0);
    p9->addWidget(Label19, 1, 1);
    p9->addWidget(Label23, 1, 2);
    p9->addWidget(Label22, 1, 3);
    p9->addWidget(lblAguardandoPesagem, 2, 0, 1, 4);
    h->addWidget(Panel9, 2);

    // criarTaras must run before the next line, because it is what assigns Panel3; adding Panel3
    // any earlier would pass a null pointer.
    criarTaras(linhaPeso);
    h->addWidget(Panel3, 1);

    auto *confirmacao = novo<QWidget>(linhaPeso, "pnlConfirmacao");
    auto *v = new QVBoxLayout(confirmacao);
    B_Confirma = novo<QPushButton>(confirmacao, "B_Confirma");
    fonte(B_Confirma, 14);
    B_Confirma->setMinimumHeight(48);
    b_Liga = novo<QPushButton>(confirmacao, "b_Liga");
    // Checkable, so it keeps an on/off state; it starts disabled.
    b_Liga->setCheckable(true);
    b_Liga->setEnabled(false);
    CheckBox1 = novo<QCheckBox>(confirmacao, "CheckBox1");
    CheckBox1->setChecked(true);
    ChkPesagemManual = novo<QCheckBox>(confirmacao, "ChkPesagemManual");
    // ChkPesagemManual is created hidden, as is pnlQtdManual below.
    ChkPesagemManual->hide();
    v->addWidget(B_Confirma);
    v->addWidget(b_Liga);
    v->addWidget(CheckBox1);
    v->addWidget(ChkPesagemManual);
    // The stretch keeps the buttons at the top of their column.
    v->addStretch(1);
    h->addWidget(confirmacao);
    area->layout()->addWidget(linhaPeso);

    auto *dados = novo<QWidget>(area, "pnlDados");
    auto *hd = new QHBoxLayout(dados);
    hd->setContentsMargins(0, 0, 0, 0);
    pnlDadosEspecie = painel(dados, "pnlDadosEspecie");
    auto *ge = new QGridLayout(pnlDadosEspecie);
    lblEspecie = novo<QLabel>(pnlDadosEspecie, "lblEspecie");
    DBLookupComboBox1 = novo<TDBLookupComboBox>(pnlDadosEspecie, "DBLookupComboBox1");
    lblTipificacao = novo<QLabel>(pnlDadosEspecie, "lblTipificacao");
    DBLookupComboBox2 = novo<TDBLookupComboBox>(pnlDadosEspecie, "DBLookupComboBox2");
    lblQualidade = novo<QLabel>(pnlDadosEspecie, "lblQualidade");
    DBLookupComboBox3 = novo<TDBLookupComboBox>(pnlDadosEspecie, "DBLookupComboBox3");
    ge->addWidget(lblEspecie, 0, 0);
    ge->addWidget(DBLookupComboBox1, 1, 0);
    ge->addWidget(lblTipificacao, 0, 1);
    ge->addWidget(DBLookupComboBox2, 1, 1);
    ge->addWidget(lblQualidade, 0, 2);
    ge->addWidget(DBLookupComboBox3, 1, 2);
    hd->addWidget(pnlDadosEspecie, 2);

    pnlDadosPesagem = painel(dados, "pnlDadosPesagem");
    auto *gp = new QGridLayout(pnlDadosPesagem);
    lblNumero = novo<QLabel>(pnlDadosPesagem, "lblNumero");
    Edit1 = novo<QLineEdit>(pnlDadosPesagem, "Edit1");
    // Edit1 is shown read-only on a grey base, so it can be read but not typed into.
    Edit1->setReadOnly(true);
    cor(Edit1, QPalette::Base, QColor(192, 192, 192));
    lblPeso = novo<QLabel>(pnlDadosPesagem, "lblPeso");
    Edit2 = novo<QLineEdit>(pnlDadosPesagem, "Edit2");
    Edit2->setValidator(validadorPeso(Edit2));
    Edit2->setAlignment(Qt::AlignRight);
    pnlQtdManual = novo<QFrame>(pnlDadosPesagem, "pnlQtdManual");
    auto *gq = new QVBoxLayout(pnlQtdManual);
    gq->setContentsMargins(0, 0, 0, 0);
    lblQtdManual = novo<QLabel>(pnlQtdManual, "lblQtdManual");
    nEdtQtdManual = novo<QSpinBox>(pnlQtdManual, "nEdtQtdManual");
    // The quantity accepts 0 to 99999 and starts at 1. Its frame is hidden and spans both grid
    // rows in column 2.
    nEdtQtdManual->setRange(0, 99999);
    nEdtQtdManual->setValue(1);
    gq->addWidget(lblQtdManual);
    gq->addWidget(nEdtQtdManual);
    pnlQtdManual->hide();
    gp->addWidget(lblNumero, 0, 0);
    gp->addWidget(Edit1, 1, 0);
    gp->addWidget(lblPeso, 0, 1);
    gp->addWidget(Edit2, 1, 1);
    gp->addWidget(pnlQtdManual, 0, 2, 2, 1);
    hd->addWidget(pnlDadosPesagem, 1);

    Panel_Etiqueta = painel(dados, "Panel_Etiqueta");
    auto *ge2 = new QHBoxLayout(Panel_Etiqueta);
    lblEtiqueta = novo<QLabel>(Panel_Etiqueta, "lblEtiqueta");
    Edit6 = novo<QLineEdit>(Panel_Etiqueta, "Edit6");
    // Edit6 starts disabled and at least 220 pixels wide.
    Edit6->setEnabled(false);
    Edit6->setMinimumWidth(220);
    CheckBox2 = novo<QCheckBox>(Panel_Etiqueta, "CheckBox2");
    btnOp = novo<QToolButton>(Panel_Etiqueta, "btnOp");
    ge2->addWidget(lblEtiqueta);
    ge2->addWidget(Edit6, 1);
    ge2->addWidget(CheckBox2);
    ge2->addWidget(btnOp);
    hd->addWidget(Panel_Etiqueta, 2);

    Panel_Enderecamento = painel(dados, "Panel_Enderecamento");
    auto *gend = new QVBoxLayout(Panel_Enderecamento);
    lblEnderecamento = novo<QLabel>(Panel_Enderecamento, "lblEnderecamento");
    DBLookupComboBox4 = novo<TDBLookupComboBox>(Panel_Enderecamento, "DBLookupComboBox4");
    gend->addWidget(lblEnderecamento);
    gend->addWidget(DBLookupComboBox4);
    hd->addWidget(Panel_Enderecamento, 1);
    area->layout()->addWidget(dados);
}

// Assigns Panel3, which criarPesagem adds to the weight row right after this call.
// pnlTaraGancheira is shown, while pnlRecipienteIndustrial starts hidden.
void TCF_PesagemDesossaDetalhe::criarTaras(QWidget *area)
{
    Panel3 = painel(area, "Panel3");
    auto *h = new QHBoxLayout(Panel3);
    h->setContentsMargins(2, 2, 2, 2);

    pnlTaraGancheira = novo<QFrame>(Panel3, "pnlTaraGancheira");
    auto *g = new QGridLayout(pnlTaraGancheira);
    Label25 = novo<QLabel>(pnlTaraGancheira, "Label25");
    NumEdit1 = numero(pnlTaraGancheira, "NumEdit1", 1);
    cbGancheira = novo<QCheckBox>(pnlTaraGancheira, "cbGancheira");
    lblPecasGancheira = novo<QLabel>(pnlTaraGancheira, "lblPecasGancheira");
    SpinGancheira = novo<QSpinBox>(pnlTaraGancheira, "SpinGancheira");
    // A range of 1 to 1 fixes the value at 1, and the box is also disabled.
    SpinGancheira->setRange(1, 1);
    SpinGancheira->setEnabled(false);
    lblTaraGancho = novo<QLabel>(pnlTaraGancheira, "lblTaraGancho");
    edtTaraGancheira = numero(pnlTaraGancheira, "edtTaraGancheira", 1);
    // lblTaraGancho and edtTaraGancheira start hidden, like the read-only edtTaraBalancim below.
    lblTaraGancho->hide();
    edtTaraGancheira->hide();
    chkBalancim = novo<QCheckBox>(pnlTaraGancheira, "chkBalancim");
    edtTaraBalancim = numero(pnlTaraGancheira, "edtTaraBalancim", 3);
    edtTaraBalancim->setReadOnly(true);
    edtTaraBalancim->hide();
    g->addWidget(Label25, 0, 0);
    g->addWidget(NumEdit1, 1, 0);
    g->addWidget(cbGancheira, 0, 1);
    g->addWidget(lblPecasGancheira, 0, 2);
    g->addWidget(SpinGancheira, 1, 2);
    g->addWidget(lblTaraGancho, 0, 3);
    g->addWidget(edtTaraGancheira, 1, 3);
    g->addWidget(chkBalancim, 0, 4);
    g->addWidget(edtTaraBalancim, 1, 4);
    h->addWidget(pnlTaraGancheira);

    pnlRecipienteIndustrial = novo<QFrame>(Panel3, "pnlRecipienteIndustrial");
    auto *r = new QGridLayout(pnlRecipienteIndustrial);
    lblRecipienteIndustrial = novo<QLabel>(pnlRecipienteIndustrial, "lblRecipienteIndustrial");
    cmbRecipienteIndustrial = novo<TDBLookupComboBox>(pnlRecipienteIndustrial, "cmbRecipienteIndustrial");
    lblVaras = novo<QLabel>(pnlRecipienteIndustrial, "lblVaras");
    edtVaras = novo<QSpinBox>(pnlRecipienteIndustrial, "edtVaras");
    // edtVaras accepts 0 to 9999.
    edtVaras->setRange(0, 9999);
    lblTaraCarrinho = novo<QLabel>(pnlRecipienteIndustrial, "lblTaraCarrinho");
    lblTaraVara = novo<QLabel>(pnlRecipienteIndustrial, "lblTaraVara");
    lblTaraTotalRecipiente = novo<QLabel>(pnlRecipienteIndustrial, "lblTaraTotalRecipiente");
    r->addWidget(lblRecipienteIndustrial, 0, 0);
    r->addWidget(cmbRecipienteIndustrial, 1, 0);
    r->addWidget(lblVaras, 0, 1);
    r->addWidget(edtVaras, 1, 1);
    // Row 2 holds the three tare labels under the inputs. Only two inputs sit above, so
    // lblTaraTotalRecipiente stands alone in column 2.
    r->addWidget(lblTaraCarrinho, 2, 0);
    r->addWidget(lblTaraVara, 2, 1);
    r->addWidget(lblTaraTotalRecipiente, 2, 2);
    pnlRecipienteIndustrial->hide();
    h->addWidget(pnlRecipienteIndustrial);
}

