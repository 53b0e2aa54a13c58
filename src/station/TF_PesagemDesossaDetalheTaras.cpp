// The weighing station: trolley, hook-rack, balancim and container tares.
#include "TF_PesagemDesossaDetalhe.h"

#include "framework/report/TDisplayFormat.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

double TF_PesagemDesossaDetalhe::taraTotal() const
{
    return NumEdit1->value() + edtTaraGancheira->value() + vTaraTotalRecipiente + edtTaraBalancim->value();
}

void TF_PesagemDesossaDetalhe::mostrarTara()
{
    Label19->setText(QStringLiteral("-") + FormatFloat(QStringLiteral("0.000"), taraTotal(), QLatin1Char('.'), QLatin1Char(',')));
}

void TF_PesagemDesossaDetalhe::NumEdit1Exit()
{
}

void TF_PesagemDesossaDetalhe::edtTaraGancheiraExit()
{
}

void TF_PesagemDesossaDetalhe::cbGancheiraClick()
{
    mostrarTara();
}

void TF_PesagemDesossaDetalhe::SpinGancheiraChange()
{
}

void TF_PesagemDesossaDetalhe::chkBalancimClick()
{
}

void TF_PesagemDesossaDetalhe::SpeedButton4Click(bool doBotao)
{
    Q_UNUSED(doBotao);
    desligarEResetarF1();
}

void TF_PesagemDesossaDetalhe::SpeedButton2Click(bool doBotao)
{
    Q_UNUSED(doBotao);
    desligarEResetarF1();
}

void TF_PesagemDesossaDetalhe::carregarTaraFixa()
{
}

double TF_PesagemDesossaDetalhe::buscarParametroTara(const QString &coluna)
{
    Q_UNUSED(coluna);
    return 0;
}

void TF_PesagemDesossaDetalhe::habilitaPaineisTara(const QString &vCodigoProduto)
{
    Q_UNUSED(vCodigoProduto);
}

void TF_PesagemDesossaDetalhe::setTaraRecipiente()
{
}

void TF_PesagemDesossaDetalhe::carregarUltimoRecipiente()
{
}

void TF_PesagemDesossaDetalhe::cmbRecipienteIndustrialCloseUp()
{
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::edtVarasExit()
{
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::concluirLeituraGancheira()
{
}
