/*
 * Adds search, details, print and chart buttons to the inherited toolbar, with the chart button
 * hidden. Each button's click runs its virtual handler through guarded. A grid joined with
 * LigaTitulos sends its title clicks to CliqueTitulo, which sorts through cliqueTitulo. The button
 * texts are set by setTexts and set again on every language change.
 */
#include "TF_Consult_Form5.h"

#include "TDBGrid.h"
#include "TitleSort.h"

#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent)
    : TF_Single_Form5(parent)
{
    AddToolSeparator();
    B_Localiza = AddToolButton(QStringLiteral("B_Localiza"));
    b_detalhe = AddToolButton(QStringLiteral("b_detalhe"));
    b_imprime = AddToolButton(QStringLiteral("b_imprime"));
    b_grafico = AddToolButton(QStringLiteral("b_grafico"));
    b_grafico->hide();
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(); }); });
    connect(b_detalhe, &QToolButton::clicked, this, [this] { guarded([this] { b_detalheClick(); }); });
    connect(b_imprime, &QToolButton::clicked, this, [this] { guarded([this] { b_imprimeClick(); }); });
    connect(b_grafico, &QToolButton::clicked, this, [this] { guarded([this] { b_graficoClick(); }); });
    setTexts();
}

TF_Consult_Form5::~TF_Consult_Form5()
{
    // Both objects exist only once PrintDialog1 has been called. The dialog is deleted before the
    // printer it was given.
    delete m_printDialog;
    delete m_printer;
}

QPrintDialog *TF_Consult_Form5::PrintDialog1()
{
    // Made on the first call only; later calls return the same dialog and printer.
    if (!m_printDialog) {
        m_printer = new QPrinter;
        m_printDialog = new QPrintDialog(m_printer, this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return m_printDialog;
}

void TF_Consult_Form5::B_LocalizaClick()
{
    // When the focus leaves the control, its exit handler runs, and an error from that handler
    // reaches the caller before any search starts.
    ClearActiveControl();
}

void TF_Consult_Form5::CliqueTitulo(TDBGrid *grid, int column)
{
    cliqueTitulo(grid, column);
}

void TF_Consult_Form5::LigaTitulos(TDBGrid *grid)
{
    connect(grid, &TDBGrid::TitleClick, this, [this, grid](int column) {
        // Runs through guarded, so an error while sorting goes to the module's exception handler.
        guarded([&] { CliqueTitulo(grid, column); });
    });
}

void TF_Consult_Form5::setTexts()
{
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
}

void TF_Consult_Form5::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    // The button texts are translated again when the language changes.
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
