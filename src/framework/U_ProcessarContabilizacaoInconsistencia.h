#pragma once

// The inconsistencies of a refused on-line accounting posting, listed and
// printable ("Inconsistências Contábeis"). The error dialog creates it,
// reopens Q_Inconsistencia, shows it when there are rows and frees it.

#include "TF_Single_Form5.h"
#include "framework/report/TReport.h"
#include "session/TQuery.h"

class QLabel;
class QToolButton;
class TDBGrid;
class TReportLabel;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    TQuery Q_Inconsistencia;
    TReport Relatorio;
    TDBGrid *Grid_Inconsistencia = nullptr;
    QLabel *lblTotal = nullptr;
    QToolButton *B_Imprime = nullptr;

    // Reads the rows again into the grid and its footer.
    void AtualizaGrid();

protected:
    void FormShow() override;
    virtual void B_ImprimeClick();
    void RelatorioBeforePrint();
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void montaRelatorio();
    void setTexts();

    TReportLabel *m_titulo = nullptr;
    TReportLabel *m_lblEmpresa = nullptr;
    TReportLabel *m_lblPeriodo = nullptr;
};
