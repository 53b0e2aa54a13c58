// Design of the weighing station: the weighings, the totals and the key bar.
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

// Builds one totals panel: a styled frame holding a grid of three rows and four columns. Every
// child's object name ends with the suffix, so the suffix "Produto" gives "pnlTotalProduto",
// "lblTituloProduto", "txtPesoRestanteProduto" and so on, and the three panels stay distinct by
// name. No caption is set here. setTexts later fills the title, "Registrado" and "Restante", and
// the value and unit labels start empty.
TPainelTotal TCF_PesagemDesossaDetalhe::criarPainelTotal(QWidget *parent, const QString &sufixo)
{
    TPainelTotal p;
    p.painel = new QFrame(parent);
    p.painel->setObjectName(QStringLiteral("pnlTotal") + sufixo);
    p.painel->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(p.painel);
    // Captures p by reference, so each label is parented to this panel's frame and takes the name
    // plus the suffix.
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
    // Right alignment lines up the digits of quantities and weights down their columns.
    for (QLabel *l : {p.txtQtdeRegistrada, p.txtPesoRegistrado, p.txtQtdeRestante, p.txtPesoRestante})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The title spans all four columns of row 0. Row 1 holds the registered values and row 2 the
    // remaining ones, each as caption, quantity, weight and unit.
    g->addWidget(p.titulo, 0, 0, 1, 4);
    g->addWidget(p.lblRegistrado, 1, 0);
    g->addWidget(p.txtQtdeRegistrada, 1, 1);
    g->addWidget(p.txtPesoRegistrado, 1, 2);
    g->addWidget(p.lblUnidadeRegistrado, 1, 3);
    g->addWidget(p.lblRestante, 2, 0);
    g->addWidget(p.txtQtdeRestante, 2, 1);
    g->addWidget(p.txtPesoRestante, 2, 2);
    g->addWidget(p.lblUnidadeRestante, 2, 3);
    // Returned by value. The struct holds only pointers, and the widgets belong to the frame,
    // which belongs to parent.
    return p;
}

// Builds the lower part of the screen: a row split 3 to 1, with the grid and message bar on the
// left and the three totals panels plus the confirmation label on the right. A hidden progress
// panel goes below that row. area must already have a QVBoxLayout, because the stretch call below
// casts its layout to one.
void TCF_PesagemDesossaDetalhe::criarGradeETotais(QWidget *area)
{
    auto *baixo = novo<QWidget>(area, "pnlGrade");
    auto *h = new QHBoxLayout(baixo);
    h->setContentsMargins(0, 0, 0, 0);
    auto *esquerda = new QVBoxLayout;
    DBGrid1 = novo<TDBGrid>(baixo, "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are selected whole, and extended selection lets Shift and Ctrl pick several weighings.
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Stretch 1 gives the grid all the height the message bar leaves over.
    esquerda->addWidget(DBGrid1, 1);
    pnlMensagem = painel(baixo, "pnlMensagem");
    auto *m = new QHBoxLayout(pnlMensagem);
    lblMensagem = novo<QLabel>(pnlMensagem, "lblMensagem");
    fonte(lblMensagem, 14);
    m->addWidget(lblMensagem);
    esquerda->addWidget(pnlMensagem);
    // Factors 3 and 1 give the left column three quarters of the width.
    h->addLayout(esquerda, 3);

    auto *totais = new QVBoxLayout;
    pnlTotalProduto = criarPainelTotal(baixo, QStringLiteral("Produto"));
    pnlTotalOP = criarPainelTotal(baixo, QStringLiteral("OP"));
    pnlTotalDIA = criarPainelTotal(baixo, QStringLiteral("DIA"));
    totais->addWidget(pnlTotalProduto.painel);
    totais->addWidget(pnlTotalOP.painel);
    totais->addWidget(pnlTotalDIA.painel);
    // Label28 starts hidden in green. Timer1Timer hides it again after each confirmation.
    Label28 = novo<QLabel>(baixo, "Label28");
    fonte(Label28, 18);
    cor(Label28, QPalette::WindowText, QColor(0, 128, 0));
    Label28->hide();
    totais->addWidget(Label28);
    // The trailing stretch keeps the panels packed at the top of the column.
    totais->addStretch(1);
    h->addLayout(totais, 1);
    area->layout()->addWidget(baixo);
    // Lets the lower part take the height the header and weighing areas leave over. If area's
    // layout were not a QVBoxLayout, the cast would give null.
    qobject_cast<QVBoxLayout *>(area->layout())->setStretchFactor(baixo, 1);

    // The progress panel sits outside baixo, so it spans the full width under the grid and totals,
    // and it stays hidden until shown.
    pnlProgresso = painel(area, "pnlProgresso");
    auto *p = new QHBoxLayout(pnlProgresso);
    lblProgresso = novo<QLabel>(pnlProgresso, "lblProgresso");
    pbProgresso = novo<QProgressBar>(pnlProgresso, "pbProgresso");
    p->addWidget(lblProgresso);
    p->addWidget(pbProgresso, 1);
    pnlProgresso->hide();
    area->layout()->addWidget(pnlProgresso);
}

// Builds the bottom key bar. Its buttons appear left to right in F1 to F11 order, followed by the
// red stop panel. A trailing stretch keeps them all on the left.
void TCF_PesagemDesossaDetalhe::criarBarraInferior()
{
    ToolBar2 = painel(this, "ToolBar2");
    auto *h = new QHBoxLayout(ToolBar2);
    h->setContentsMargins(2, 2, 2, 2);
    // Takes the member pointer by reference so the lambda fills it. NoFocus keeps clicks on these
    // buttons from taking focus away from the field being edited.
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
    // Without auto-fill, the red Window colour would not be painted. The 1-pixel margin leaves a
    // red border around b_parar.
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

// m_f1Encerrar is true only when the caption equals the close caption as currently translated. Any
// other text counts as the open state. For example, setCaptionF1(captionEncerrar()) sets it true
// and paints the text red, while captionAbrir() paints it green.
void TCF_PesagemDesossaDetalhe::setCaptionF1(const QString &caption)
{
    m_f1Encerrar = caption == captionEncerrar();
    SpeedButton10->setText(caption);
    cor(SpeedButton10, QPalette::ButtonText, m_f1Encerrar ? QColor(Qt::red) : QColor(0, 128, 0));
}

