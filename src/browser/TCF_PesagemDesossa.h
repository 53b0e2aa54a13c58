#pragma once

#include "framework/TF_Consult_Form5.h"

class QDateEdit;
class QFrame;
class QLabel;
class QToolButton;
class TBandedGrid;
class TBandedGridView;
class TDBLookupComboBox;

// Design base of the deboning entry list: the filter panel with the line
// and the date, the legend, the banded grid of orders and "Encerrar Ordem".
class TCF_PesagemDesossa : public TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossa(QWidget *parent = nullptr);

    QFrame *Panel2 = nullptr;
    QLabel *Label1 = nullptr;                     // Linha Produção
    TDBLookupComboBox *DBLookupComboBox2 = nullptr;
    QLabel *Label2 = nullptr;                     // Data
    QDateEdit *QueltoDateTimeEdit1 = nullptr;

    QFrame *Panel3 = nullptr;                     // legend
    QLabel *lblLegendaProgramada = nullptr;
    QLabel *lblLegendaIniciada = nullptr;
    QLabel *lblLegendaEncerrada = nullptr;

    TBandedGrid *cxGrid1 = nullptr;
    TBandedGridView *cxGrid1DBBandedTableView1 = nullptr;

    QToolButton *B_Encerra = nullptr;

protected:
    // The row of filters over the grid, for the screen's own controls.
    QWidget *PanelFiltros = nullptr;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};
