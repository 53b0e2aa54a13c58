/*
 * Builds the print form for the deboning weighing summary. The option class adds a radio pair that
 * picks the analytic or synthetic report and a checkbox for breaking by carcass quality; the
 * derived form builds its queries and both reports in its constructor. Preview, print and PDF
 * output share one path. abrirRelatorio binds the order given to setOrdemProducao, plus the
 * checkbox, to the chosen report's query and opens it. It returns that report, or null after a
 * message. A scope guard then closes both report queries once output returns.
 */
#include "U_PesagemDesossaImpressao.h"

#include "framework/report/TDisplayFormat.h"
#include "session/ModalSeam.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TCF_PesagemDesossaImpressao::TCF_PesagemDesossaImpressao(QWidget *parent)
    : TF_Print_Form5(parent)
{
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(8, 8, 8, 8);
    RadioGroup1 = new QGroupBox(clientArea());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *grupo = new QVBoxLayout(RadioGroup1);
    rbAnalitico = new QRadioButton(RadioGroup1);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico = new QRadioButton(RadioGroup1);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    grupo->addWidget(rbAnalitico);
    grupo->addWidget(rbSintetico);
    // The defaults are the analytic report with the quality break on.
    rbAnalitico->setChecked(true);
    ckBoxQuebra = new QCheckBox(clientArea());
    ckBoxQuebra->setObjectName(QStringLiteral("ckBoxQuebra"));
    ckBoxQuebra->setChecked(true);
    layout->addWidget(RadioGroup1);
    layout->addWidget(ckBoxQuebra);
    layout->addStretch(1);
    // Texts are set once the widgets exist. The null check in retranslateUi returns early when it
    // runs before that.
    retranslateUi();
}

int TCF_PesagemDesossaImpressao::ItemIndex() const
{
    // Only the synthetic button gives 1; any other state gives 0.
    return rbSintetico->isChecked() ? 1 : 0;
}

// An index of 1 picks synthetic; any other value picks analytic.
void TCF_PesagemDesossaImpressao::setItemIndex(int index)
{
    (index == 1 ? rbSintetico : rbAnalitico)->setChecked(true);
}

void TCF_PesagemDesossaImpressao::retranslateUi()
{
    TF_Print_Form5::retranslateUi();
    if (!RadioGroup1)
        return;
    RadioGroup1->setTitle(tr("Tipo de Impressão do Relatório"));
    rbAnalitico->setText(tr("&Analítico"));
    rbSintetico->setText(tr("&Sintético (Resumo)"));
    ckBoxQuebra->setText(tr("Fazer Quebra Pela Qualidade da Carcaça"));
}

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(QWidget *owner)
    : TCF_PesagemDesossaImpressao(owner), ppReportAnalitico(QStringLiteral("ppReportAnalitico")),
      ppReportSintetico(QStringLiteral("ppReportSintetico"))
{
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    criarConsultas();
    criarRelatorioAnalitico();
    criarRelatorioSintetico();
}

TF_PesagemDesossaImpressao::~TF_PesagemDesossaImpressao() = default;

void TF_PesagemDesossaImpressao::setOrdemProducao(const QVariant &codigoEmpresa, const QVariant &idOrdemProducao,
                                                  const QDate &dataDesossa)
{
    CODIGO_EMPRESA = codigoEmpresa;
    ID_ORDEM_PRODUCAO = idOrdemProducao;
    DATA_DESOSSA = dataDesossa;
}

void TF_PesagemDesossaImpressao::vincularParametros(TQuery &q)
{
    // The ids are bound as floats, so an empty QVariant is bound as 0. QUEBRA_QUALIDADE is 1 when
    // the checkbox is checked and 0 otherwise.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CODIGO_EMPRESA.toDouble());
    q.ParamByName(QStringLiteral("ORDEM_PRODUCAO")).setAsFloat(ID_ORDEM_PRODUCAO.toDouble());
    q.ParamByName(QStringLiteral("DATA_DESOSSA")).setAsDate(DATA_DESOSSA);
    q.ParamByName(QStringLiteral("QUEBRA_QUALIDADE")).setAsInteger(ckBoxQuebra->isChecked() ? 1 : 0);
}

TReport *TF_PesagemDesossaImpressao::abrirRelatorio()
{
    const bool analitico = ItemIndex() == 0;
    TQuery &q = analitico ? Q_Relatorio : Q_RelatorioSintetico;
    q.Close();
    vincularParametros(q);
    q.Open();
    // An empty result closes the query again before the message, so no query is left open when
    // null is returned.
    if (q.IsEmpty()) {
        q.Close();
        modalSeam().messageBox(this, QMessageBox::Information, windowTitle(), tr("Não há nada a ser impresso!!!"),
                               QMessageBox::Ok);
        return nullptr;
    }
    return analitico ? &ppReportAnalitico : &ppReportSintetico;
}

void TF_PesagemDesossaImpressao::fecharConsultas()
{
    Q_Relatorio.Close();
    Q_RelatorioSintetico.Close();
}

void TF_PesagemDesossaImpressao::B_VisualizaClick(QObject *Sender)
{
    TCF_PesagemDesossaImpressao::B_VisualizaClick(Sender);
    TReport *relatorio = abrirRelatorio();
    if (!relatorio)
        return;
    // Both queries close when the function leaves by any path, after printing or after the preview
    // returns.
    const auto fechar = qScopeGuard([this] { fecharConsultas(); });
    // Only the print button's sender prints: the report is generated, printing to file is allowed,
    // and it goes to the printer. Any other sender gets a preview.
    if (Sender == B_Imprime) {
        relatorio->AllowPrintToFile = true;
        relatorio->Generate();
        relatorio->Print(this);
    } else {
        Preview(Sender, relatorio);
    }
}

void TF_PesagemDesossaImpressao::B_ImprimeClick(QObject *Sender)
{
    // Passing its own sender lets the branch above choose printing.
    B_VisualizaClick(Sender);
}

bool TF_PesagemDesossaImpressao::GerarPDF(const QString &fileName)
{
    // Unlike the click handlers, this does not call the base class handler first.
    TReport *relatorio = abrirRelatorio();
    if (!relatorio)
        return false;
    const auto fechar = qScopeGuard([this] { fecharConsultas(); });
    relatorio->Generate();
    return relatorio->PrintToPdf(fileName);
}
