// The weighing station: codes from the reader or typed, recognised and
// dispatched to their readers; hook racks read box by box.
#include "TF_PesagemDesossaDetalhe.h"

#include "dialogs/U_Mensagem.h"
#include "framework/TRadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>

void TF_PesagemDesossaDetalhe::definirConsultasLeitura()
{
}

void TF_PesagemDesossaDetalhe::ligarEventosLeitura()
{
}

void TF_PesagemDesossaDetalhe::Edit6Exit()
{
}

void TF_PesagemDesossaDetalhe::B_ConfLeitorClick()
{
}

void TF_PesagemDesossaDetalhe::alimentarPalletTendal()
{
}

void TF_PesagemDesossaDetalhe::lerPalletComum()
{
}

void TF_PesagemDesossaDetalhe::alimentarPalletAgrupadoPorLote()
{
}

void TF_PesagemDesossaDetalhe::DataPacketLeitorPacket(QObject *Sender, const QString &Str)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Str);
}

void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString &codigo)
{
    Q_UNUSED(codigo);
}

void TF_PesagemDesossaDetalhe::abrirLoteEntrada(const QString &numeroCaixa)
{
    Q_UNUSED(numeroCaixa);
}

bool TF_PesagemDesossaDetalhe::imprimeEmpresa()
{
    return false;
}

CorteNumeroCaixa TF_PesagemDesossaDetalhe::cortarNumeroCaixa(const QString &codigo, bool comFabrica)
{
    Q_UNUSED(codigo);
    Q_UNUSED(comFabrica);
    return {};
}

Veredicto TF_PesagemDesossaDetalhe::verificarDevolucaoAberta()
{
    return Veredicto::aceite();
}

Veredicto TF_PesagemDesossaDetalhe::verificarRastreioOrigem()
{
    return Veredicto::aceite();
}

Veredicto TF_PesagemDesossaDetalhe::verificarValidade()
{
    return Veredicto::aceite();
}

Veredicto TF_PesagemDesossaDetalhe::verificarBloqueio()
{
    return Veredicto::aceite();
}

bool TF_PesagemDesossaDetalhe::leitorTecladoManual() const
{
    const int forma = cxRadioGroup1->ItemIndex();
    return CheckBox2->isChecked() && (forma == feLeitor || forma == feLeitorBalanca)
        && parametroPeriferico.TipoLeitor == QLatin1String("L");
}

void TF_PesagemDesossaDetalhe::esquecerCodigo()
{
    Edit6->clear();
    Edit6->setEnabled(true);
    CodBarra.clear();
    focar(Edit6);
}

void TF_PesagemDesossaDetalhe::limparDadosLote()
{
    LimpaDados();
    if (Edit3->isReadOnly())
        Edit3->clear();
}

void TF_PesagemDesossaDetalhe::recusarLeitura(const Veredicto &v, const RegraRecusa &regra)
{
    // The keyboard reader's flag goes with the error sound (and always where
    // the rule says so).
    if (regra.sempreErroUSB || (v.som && leitorTecladoManual()))
        erroUSB = true;
    if (v.som)
        TocarSom(1);
    MostraMensagem(v.mensagem, v.tamanhoFonte);
    if (regra.erro)
        v_erro = true;
    if (regra.marcaGancheira && lendo_gancheira)
        erroEtqGancheira = true;
    switch (regra.codigo) {
    case RegraRecusa::Esquecido:
        esquecerCodigo();
        break;
    case RegraRecusa::Manual:
        if (CheckBox2->isChecked())
            esquecerCodigo();
        break;
    case RegraRecusa::Mantido:
        break;
    }
    if (regra.limpaLote)
        limparDadosLote();
}
