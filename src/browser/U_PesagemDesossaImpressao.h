#pragma once

// The printed summary of one production order's weighings: every weight
// grouped by species, product and carcass quality (analytic), or counts and
// masses only (synthetic). Opened from the entry list for a closed order.
//
//   TF_PesagemDesossaImpressao f(list);
//   f.setOrdemProducao(row("CODIGO_EMPRESA"), row("ID_ORDEM_PRODUCAO"), dateEdit->date());
//   modalSeam().execDialog(&f);

#include "framework/report/TF_Print_Form5.h"
#include "framework/report/TReport.h"
#include "session/TQuery.h"

#include <QDate>
#include <QVariant>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TReportImage;
class TReportLabel;
class TReportMemo;

// The report's options on the print form.
class TCF_PesagemDesossaImpressao : public TF_Print_Form5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaImpressao(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *rbAnalitico = nullptr;
    QRadioButton *rbSintetico = nullptr;
    QCheckBox *ckBoxQuebra = nullptr;

    // 0 analytic, 1 synthetic.
    int ItemIndex() const;
    void setItemIndex(int index);

protected:
    void retranslateUi() override;
};

class TF_PesagemDesossaImpressao : public TCF_PesagemDesossaImpressao
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaImpressao(QWidget *owner = nullptr);
    ~TF_PesagemDesossaImpressao() override;

    // The order to print: the list's current row and its date edit.
    void setOrdemProducao(const QVariant &codigoEmpresa, const QVariant &idOrdemProducao, const QDate &dataDesossa);
    QVariant CODIGO_EMPRESA;
    QVariant ID_ORDEM_PRODUCAO;
    QDate DATA_DESOSSA;

    // The chosen report written to a PDF file; false (after the message)
    // when there is nothing to print.
    bool GerarPDF(const QString &fileName);

    double SubTotalPeca = 0;
    double SubTotalPeso = 0;

    TQuery Q_Relatorio;
    TQuery Q_RelatorioSintetico;
    TQuery Q_Peso;
    TQuery Q_SomaProduto;
    TQuery Q_SomaEspecie;
    TQuery Q_SomaTotal;
    TReport ppReportAnalitico;
    TReport ppReportSintetico;

protected:
    // Both "&Visualiza" and "&Imprime" (the sender tells which).
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;

private:
    void criarConsultas();
    void criarCabecalho(TReport &r, const QString &titulo);
    void criarRodape(TReport &r);
    void criarRelatorioAnalitico();
    void criarRelatorioSintetico();

    // Opens the query of the chosen report; null (after the message) when
    // it has no rows.
    TReport *abrirRelatorio();
    void fecharConsultas();
    void vincularParametros(TQuery &q);

    void carregarLogotipo(TReport &r);
    void ppReportAnaliticoBeforePrint();
    void ppReportSinteticoBeforePrint();
    void ppDetailBand1BeforePrint();
    void ppDetailBand1AfterPrint();
    void ppGroupFooterBand2BeforePrint();
    void ppGroupFooterBand2AfterPrint();
    void ppGroupFooterBand3BeforePrint();
    void ppGroupFooterBand5BeforePrint();
    void ppSummaryBand1BeforePrint();

    // Parameters of the sum queries from the current row of Q_Relatorio.
    void somar(TQuery &q, bool especie, bool produto);
    void setTexto(const QString &elemento, const QString &texto);
};
