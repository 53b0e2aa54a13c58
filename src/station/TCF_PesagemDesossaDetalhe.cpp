// Design of the weighing station: the controls and their places.
#include "TCF_PesagemDesossaDetalhe.h"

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

namespace {

template <typename T>
T *novo(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QFrame *painel(QWidget *parent, const char *name)
{
    auto *f = novo<QFrame>(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

void cor(QWidget *w, QPalette::ColorRole papel, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(papel, c);
    w->setPalette(pal);
}

void fonte(QWidget *w, int pontos, bool negrito = true)
{
    QFont f = w->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    w->setFont(f);
}

QDoubleSpinBox *numero(QWidget *parent, const char *name, int decimais)
{
    auto *e = novo<QDoubleSpinBox>(parent, name);
    e->setDecimals(decimais);
    e->setRange(-99999.0, 99999.0);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// A weight box takes digits, one point and a leading minus only.
QValidator *validadorPeso(QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}([.][0-9]{0,3})?")), parent);
}

} // namespace

TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget *parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossaDetalhe"));
    resize(1200, 760);
    B_Novo->hide();
    B_Grava->hide();
    // The station's own buttons sit before "&Sair".
    const int antesSair = ToolBarLayout()->indexOf(B_Sair) - 1;
    B_ConfLeitor = AddToolButton(QStringLiteral("B_ConfLeitor"), antesSair);
    b_Impressora = AddToolButton(QStringLiteral("b_Impressora"), antesSair + 1);
    btnRetornarMateriaPrima = AddToolButton(QStringLiteral("btnRetornarMateriaPrima"), antesSair + 2);
    B_CarregarGRF = AddToolButton(QStringLiteral("B_CarregarGRF"), antesSair + 3);

    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnlArea"));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    ClientLayout()->addWidget(area, 1);
    criarCabecalho(area);
    criarPesagem(area);
    criarGradeETotais(area);
    criarBarraInferior();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    setTexts();
}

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
    cxRadioGroup1->setItems({QString(), QString(), QString(), QString()});
    lblCmbOrdemProducao = novo<QLabel>(cabecalho, "lblCmbOrdemProducao");
    cmbOrdemProducao = novo<TDBLookupComboBox>(cabecalho, "cmbOrdemProducao");
    cmbOrdemProducao->setMinimumWidth(420);
    cmbOrdemProducao->view()->setMinimumWidth(500);
    lblBalanca = novo<QLabel>(cabecalho, "lblBalanca");
    cmbBalanca = novo<TDBLookupComboBox>(cabecalho, "cmbBalanca");
    cmbBalanca->setMinimumWidth(220);

    lblLote = novo<QLabel>(cabecalho, "lblLote");
    Edit4 = novo<QLineEdit>(cabecalho, "Edit4");
    Edit4->setMaximumWidth(110);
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
    area->layout()->addWidget(cabecalho);
}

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
    for (QLabel *l : {Label8, Label19, Label23, Label22}) {
        fonte(l, 26);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label22->setAutoFillBackground(true);
    lblAguardandoPesagem = novo<QLabel>(Panel9, "lblAguardandoPesagem");
    fonte(lblAguardandoPesagem, 14);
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

    criarTaras(linhaPeso);
    h->addWidget(Panel3, 1);

    auto *confirmacao = novo<QWidget>(linhaPeso, "pnlConfirmacao");
    auto *v = new QVBoxLayout(confirmacao);
    B_Confirma = novo<QPushButton>(confirmacao, "B_Confirma");
    fonte(B_Confirma, 14);
    B_Confirma->setMinimumHeight(48);
    b_Liga = novo<QPushButton>(confirmacao, "b_Liga");
    b_Liga->setCheckable(true);
    b_Liga->setEnabled(false);
    CheckBox1 = novo<QCheckBox>(confirmacao, "CheckBox1");
    CheckBox1->setChecked(true);
    ChkPesagemManual = novo<QCheckBox>(confirmacao, "ChkPesagemManual");
    ChkPesagemManual->hide();
    v->addWidget(B_Confirma);
    v->addWidget(b_Liga);
    v->addWidget(CheckBox1);
    v->addWidget(ChkPesagemManual);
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
    SpinGancheira->setRange(1, 1);
    SpinGancheira->setEnabled(false);
    lblTaraGancho = novo<QLabel>(pnlTaraGancheira, "lblTaraGancho");
    edtTaraGancheira = numero(pnlTaraGancheira, "edtTaraGancheira", 1);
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
    edtVaras->setRange(0, 9999);
    lblTaraCarrinho = novo<QLabel>(pnlRecipienteIndustrial, "lblTaraCarrinho");
    lblTaraVara = novo<QLabel>(pnlRecipienteIndustrial, "lblTaraVara");
    lblTaraTotalRecipiente = novo<QLabel>(pnlRecipienteIndustrial, "lblTaraTotalRecipiente");
    r->addWidget(lblRecipienteIndustrial, 0, 0);
    r->addWidget(cmbRecipienteIndustrial, 1, 0);
    r->addWidget(lblVaras, 0, 1);
    r->addWidget(edtVaras, 1, 1);
    r->addWidget(lblTaraCarrinho, 2, 0);
    r->addWidget(lblTaraVara, 2, 1);
    r->addWidget(lblTaraTotalRecipiente, 2, 2);
    pnlRecipienteIndustrial->hide();
    h->addWidget(pnlRecipienteIndustrial);
}

TPainelTotal TCF_PesagemDesossaDetalhe::criarPainelTotal(QWidget *parent, const QString &sufixo)
{
    TPainelTotal p;
    p.painel = new QFrame(parent);
    p.painel->setObjectName(QStringLiteral("pnlTotal") + sufixo);
    p.painel->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(p.painel);
    auto rotulo = [&](const QString &nome) {
        auto *l = new QLabel(p.painel);
        l->setObjectName(nome + sufixo);
        return l;
    };
    p.titulo = rotulo(QStringLiteral("lblTitulo"));
    fonte(p.titulo, 11);
    p.lblRegistrado = rotulo(QStringLiteral("lblRegistrado"));
    p.lblRestante = rotulo(QStringLiteral("lblRestante"));
    p.txtQtdeRegistrada = rotulo(QStringLiteral("txtQtdeRegistrada"));
    p.txtPesoRegistrado = rotulo(QStringLiteral("txtPesoRegistrado"));
    p.lblUnidadeRegistrado = rotulo(QStringLiteral("lblUnidadeRegistrado"));
    p.txtQtdeRestante = rotulo(QStringLiteral("txtQtdeRestante"));
    p.txtPesoRestante = rotulo(QStringLiteral("txtPesoRestante"));
    p.lblUnidadeRestante = rotulo(QStringLiteral("lblUnidadeRestante"));
    for (QLabel *l : {p.txtQtdeRegistrada, p.txtPesoRegistrado, p.txtQtdeRestante, p.txtPesoRestante})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(p.titulo, 0, 0, 1, 4);
    g->addWidget(p.lblRegistrado, 1, 0);
    g->addWidget(p.txtQtdeRegistrada, 1, 1);
    g->addWidget(p.txtPesoRegistrado, 1, 2);
    g->addWidget(p.lblUnidadeRegistrado, 1, 3);
    g->addWidget(p.lblRestante, 2, 0);
    g->addWidget(p.txtQtdeRestante, 2, 1);
    g->addWidget(p.txtPesoRestante, 2, 2);
    g->addWidget(p.lblUnidadeRestante, 2, 3);
    return p;
}

void TCF_PesagemDesossaDetalhe::criarGradeETotais(QWidget *area)
{
    auto *baixo = novo<QWidget>(area, "pnlGrade");
    auto *h = new QHBoxLayout(baixo);
    h->setContentsMargins(0, 0, 0, 0);
    auto *esquerda = new QVBoxLayout;
    DBGrid1 = novo<TDBGrid>(baixo, "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    esquerda->addWidget(DBGrid1, 1);
    pnlMensagem = painel(baixo, "pnlMensagem");
    auto *m = new QHBoxLayout(pnlMensagem);
    lblMensagem = novo<QLabel>(pnlMensagem, "lblMensagem");
    fonte(lblMensagem, 14);
    m->addWidget(lblMensagem);
    esquerda->addWidget(pnlMensagem);
    h->addLayout(esquerda, 3);

    auto *totais = new QVBoxLayout;
    pnlTotalProduto = criarPainelTotal(baixo, QStringLiteral("Produto"));
    pnlTotalOP = criarPainelTotal(baixo, QStringLiteral("OP"));
    pnlTotalDIA = criarPainelTotal(baixo, QStringLiteral("DIA"));
    totais->addWidget(pnlTotalProduto.painel);
    totais->addWidget(pnlTotalOP.painel);
    totais->addWidget(pnlTotalDIA.painel);
    Label28 = novo<QLabel>(baixo, "Label28");
    fonte(Label28, 18);
    cor(Label28, QPalette::WindowText, QColor(0, 128, 0));
    Label28->hide();
    totais->addWidget(Label28);
    totais->addStretch(1);
    h->addLayout(totais, 1);
    area->layout()->addWidget(baixo);
    qobject_cast<QVBoxLayout *>(area->layout())->setStretchFactor(baixo, 1);

    pnlProgresso = painel(area, "pnlProgresso");
    auto *p = new QHBoxLayout(pnlProgresso);
    lblProgresso = novo<QLabel>(pnlProgresso, "lblProgresso");
    pbProgresso = novo<QProgressBar>(pnlProgresso, "pbProgresso");
    p->addWidget(lblProgresso);
    p->addWidget(pbProgresso, 1);
    pnlProgresso->hide();
    area->layout()->addWidget(pnlProgresso);
}

void TCF_PesagemDesossaDetalhe::criarBarraInferior()
{
    ToolBar2 = painel(this, "ToolBar2");
    auto *h = new QHBoxLayout(ToolBar2);
    h->setContentsMargins(2, 2, 2, 2);
    auto botao = [&](QToolButton *&b, const char *name) {
        b = novo<QToolButton>(ToolBar2, name);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(36);
        fonte(b, 10);
        h->addWidget(b);
    };
    botao(SpeedButton10, "SpeedButton10");
    botao(SpeedButton9, "SpeedButton9");
    botao(SpeedButton8, "SpeedButton8");
    botao(SpeedButton7, "SpeedButton7");
    botao(SpeedButton6, "SpeedButton6");
    botao(SpeedButton5, "SpeedButton5");
    botao(SpeedButton4, "SpeedButton4");
    botao(SpeedButton2, "SpeedButton2");
    botao(SpeedButton11, "SpeedButton11");
    botao(btnEstornarEtiquetas, "btnEstornarEtiquetas");
    botao(SpeedButton13, "SpeedButton13");
    pnlParar = painel(ToolBar2, "pnlParar");
    pnlParar->setAutoFillBackground(true);
    cor(pnlParar, QPalette::Window, Qt::red);
    auto *hp = new QHBoxLayout(pnlParar);
    hp->setContentsMargins(1, 1, 1, 1);
    b_parar = novo<QToolButton>(pnlParar, "b_parar");
    b_parar->setFocusPolicy(Qt::NoFocus);
    hp->addWidget(b_parar);
    h->addWidget(pnlParar);
    h->addStretch(1);
    ClientLayout()->addWidget(ToolBar2);
}

QString TCF_PesagemDesossaDetalhe::captionAbrir()
{
    return tr("F1-&Abrir");
}

QString TCF_PesagemDesossaDetalhe::captionEncerrar()
{
    return tr("F1-E&ncerrar");
}

void TCF_PesagemDesossaDetalhe::setCaptionF1(const QString &caption)
{
    m_f1Encerrar = caption == captionEncerrar();
    SpeedButton10->setText(caption);
    cor(SpeedButton10, QPalette::ButtonText, m_f1Encerrar ? QColor(Qt::red) : QColor(0, 128, 0));
}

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
    cxRadioGroup1->setItems({tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")});
    lblCmbOrdemProducao->setText(tr("Ordem Produção"));
    lblBalanca->setText(tr("Balança"));
    lblLote->setText(tr("Lote<Ctrl+F2>"));
    lblProduto->setText(tr("Produto <Ctrl+F3>"));
    lblBruto->setText(tr("Bruto"));
    lblTara->setText(tr("Tara"));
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
    const QList<std::pair<TPainelTotal *, QString>> paineis{
        {&pnlTotalProduto, tr("Produto")}, {&pnlTotalOP, tr("O.P.")}, {&pnlTotalDIA, tr("Dia")}};
    for (const auto &[p, titulo] : paineis) {
        p->titulo->setText(titulo);
        p->lblRegistrado->setText(tr("Registrado"));
        p->lblRestante->setText(tr("Restante"));
    }
    Label28->setText(tr("Peso Confirmado!"));
    lblProgresso->setText(tr(".. Aguarde executando validações"));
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

void TCF_PesagemDesossaDetalhe::changeEvent(QEvent *event)
{
    TF_DetailGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && SpeedButton10)
        setTexts();
}
