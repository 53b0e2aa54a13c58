#pragma once

#include "TF_Single_Form5.h"

class QPrintDialog;
class QPrinter;
class TDBGrid;

// A query screen: search, details of the selected row, printing, and
// sorting by a click on a grid's column title.
class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;

protected:
    QToolButton *B_Localiza = nullptr;
    QToolButton *b_detalhe = nullptr;
    QToolButton *b_imprime = nullptr;
    QToolButton *b_grafico = nullptr;

    // The print dialog, made when first asked for.
    QPrintDialog *PrintDialog1();

    // Finishes a pending edit (the active control loses the focus); the
    // screen then runs its search.
    virtual void B_LocalizaClick();
    virtual void b_detalheClick() {}
    virtual void b_imprimeClick() {}
    virtual void b_graficoClick() {}

    // Sorts the grid's query by the clicked column (see ordenaPorCampo).
    virtual void CliqueTitulo(TDBGrid *grid, int column);
    // Sends the grid's title clicks to CliqueTitulo.
    void LigaTitulos(TDBGrid *grid);

    void changeEvent(QEvent *event) override;

private:
    void setTexts();

    QPrinter *m_printer = nullptr;
    QPrintDialog *m_printDialog = nullptr;
};
