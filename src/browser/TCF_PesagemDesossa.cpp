/*
 * Builds the design layer of the deboning entry list: a filter row with a fixed-size panel holding
 * the line lookup and the programme date, a hidden legend panel of three coloured labels, a banded
 * grid that fills the rest of the client area, and a hidden "Encerrar Ordem" tool button. Every
 * widget is parented here, and its translatable texts are set by setTexts once at the end of
 * construction and again on each language change. The derived list adds its own controls into
 * PanelFiltros, Panel2 and the toolbar after this constructor has run.
 */
#include "TCF_PesagemDesossa.h"

#include "TBandedGrid.h"
#include "framework/TDBLookupComboBox.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names the label, colours its text through the WindowText palette role and appends it to the
// given layout; the text itself is set later through the returned pointer.
QLabel *legenda(QWidget *parent, QHBoxLayout *layout, const QString &name, const QColor &cor)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, cor);
    label->setPalette(pal);
    layout->addWidget(label);
    return label;
}

} // namespace

TCF_PesagemDesossa::TCF_PesagemDesossa(QWidget *parent)
    : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossa"));
    resize(1000, 600);

    PanelFiltros = new QWidget(this);
    PanelFiltros->setObjectName(QStringLiteral("PanelFiltros"));
    auto *filtros = new QHBoxLayout(PanelFiltros);
    filtros->setContentsMargins(0, 0, 0, 0);

    Panel2 = new QFrame(PanelFiltros);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    // Children of Panel2 use absolute geometry: the line row sits at y 3/7 and the date row at y
    // 53/57, which leaves the middle row (y 28 to 51) for the process lookup the derived list puts
    // there; AjustaProcessos shrinks the panel to 52 when that row is hidden.
    Panel2->setFixedSize(460, 78);
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 7, 100, 17);
    DBLookupComboBox2 = new TDBLookupComboBox(Panel2);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setGeometry(110, 3, 340, 23);
    Label2 = new QLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 57, 100, 17);
    QueltoDateTimeEdit1 = new QDateEdit(Panel2);
    QueltoDateTimeEdit1->setObjectName(QStringLiteral("QueltoDateTimeEdit1"));
    QueltoDateTimeEdit1->setGeometry(110, 53, 120, 23);
    QueltoDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    QueltoDateTimeEdit1->setCalendarPopup(true);
    // A typed date counts once it is complete (Enter or leaving the box).
    QueltoDateTimeEdit1->setKeyboardTracking(false);
    filtros->addWidget(Panel2);

    Panel3 = new QFrame(PanelFiltros);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *legendas = new QHBoxLayout(Panel3);
    lblLegendaProgramada = legenda(Panel3, legendas, QStringLiteral("lblLegendaProgramada"), Qt::black);
    lblLegendaIniciada = legenda(Panel3, legendas, QStringLiteral("lblLegendaIniciada"), QColor(0, 128, 0));
    lblLegendaEncerrada = legenda(Panel3, legendas, QStringLiteral("lblLegendaEncerrada"), QColor(128, 128, 128));
    Panel3->hide();
    // The stretch pushes the legend to the right edge; the derived list inserts its panels at
    // indexes 1 and 2, between Panel2 and this stretch.
    filtros->addStretch(1);
    filtros->addWidget(Panel3);
    ClientLayout()->addWidget(PanelFiltros);

    cxGrid1 = new TBandedGrid(QStringLiteral("cxGrid1DBBandedTableView1"), this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The view pointer is kept apart from the grid because columns, captions, data set and colours
    // are all set on the view.
    cxGrid1DBBandedTableView1 = cxGrid1->view();
    // Stretch factor 1 gives the grid all the vertical space the filter row does not use.
    ClientLayout()->addWidget(cxGrid1, 1);

    B_Encerra = AddToolButton(QStringLiteral("B_Encerra"));
    // AplicaUtilizaRendimento shows it only when the utiliza_rendimento setting is not 1.
    B_Encerra->hide();
    // Runs last because it dereferences every label and button created above.
    setTexts();
}

void TCF_PesagemDesossa::setTexts()
{
    Label1->setText(tr("Linha Produção"));
    Label2->setText(tr("Data"));
    QueltoDateTimeEdit1->setToolTip(tr("Data da programação"));
    DBLookupComboBox2->setToolTip(tr("Linha de produção"));
    // Only the "Encerrada" legend gets its text here; the derived list fills the other two, whose
    // wording depends on the rendimento setting.
    lblLegendaEncerrada->setText(tr("Encerrada"));
    B_Encerra->setText(tr("Encerrar Ordem"));
    B_Encerra->setToolTip(tr("Encerrar a ordem de produção selecionada"));
}

void TCF_PesagemDesossa::changeEvent(QEvent *event)
{
    // The base handles the event first, then the texts are set again in the new language.
    TF_Consult_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
