// The reversal dialog's captions and messages.
#include "TF_PesagemDesossaDetalheEstorno.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

QString TF_PesagemDesossaDetalheEstorno::msgEtiquetaNaoEncontrada()
{
    return tr("Etiqueta não Encontrada !");
}

QString TF_PesagemDesossaDetalheEstorno::msgCodigoInvalido()
{
    return tr("Código de barra inválido !");
}

// Two translated sentences joined by a CR, the first naming the rack id that was found for the
// box.
QString TF_PesagemDesossaDetalheEstorno::msgPertenceGancheira(const QString &idGancheira)
{
    return tr("A Etiqueta lida pertence à Gancheira %1.").arg(idGancheira) + QLatin1Char('\r')
           + tr("Para estornar informe a etiqueta da Gancheira!");
}

QString TF_PesagemDesossaDetalheEstorno::msgGancheiraNaoEncontrada()
{
    return tr("Etiqueta de Gancheira não encontrada nessa Pesagem !");
}

// Title texts go by index into m_titulos, in the constructor's row order; the loop stops at the
// shorter of the two lists.
void TF_PesagemDesossaDetalheEstorno::setTexts()
{
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    SpeedButton3->setText(tr("<F8> Configurar"));
    chkLeitor->setText(tr("Leitor"));
    chkManual->setText(tr("Manual"));
    const QStringList titulos{tr("Produto"),     tr("Data de Produção"), tr("Quantidade"), tr("Número de Série"),
                              tr("Peso Bruto"),  tr("Tara"),             tr("Peso Líquido"), tr("Lote"),
                              tr("Usuário"),     tr("Etiqueta")};
    for (int i = 0; i < m_titulos.size() && i < titulos.size(); ++i)
        m_titulos[i]->setText(titulos[i]);
}

void TF_PesagemDesossaDetalheEstorno::changeEvent(QEvent *event)
{
    TFilter5::changeEvent(event);
    // A language change arriving before the constructor has created SpeedButton3 is skipped, since
    // setTexts uses it and the other widgets.
    if (event->type() == QEvent::LanguageChange && SpeedButton3)
        setTexts();
}
