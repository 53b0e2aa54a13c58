/*
 * Builds a dialog that carries the weighing station's object name. It has a large red label for
 * the order, a note and an exit button. Each time the dialog is shown, it reads the programme id
 * from the current row of the entry list's query. Its captions go through tr() in setTexts(),
 * which the constructor calls and which runs again on every language change.
 */
#include "EstacaoPlaceholder.h"

#include "TF_PesagemDesossa.h"
#include "session/TQuery.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EstacaoPlaceholder::EstacaoPlaceholder(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    auto *layout = new QVBoxLayout(this);
    txtOrdemProducao = new QLabel(this);
    txtOrdemProducao->setObjectName(QStringLiteral("txtOrdemProducao"));
    QFont f = txtOrdemProducao->font();
    // The label uses double the default point size, in bold red, so the order number stands out.
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    txtOrdemProducao->setFont(f);
    QPalette pal = txtOrdemProducao->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    txtOrdemProducao->setPalette(pal);
    lblAviso = new QLabel(this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    B_Sair = new QPushButton(this);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    layout->addWidget(txtOrdemProducao);
    layout->addWidget(lblAviso, 1);
    layout->addWidget(B_Sair, 0, Qt::AlignRight);
    // The exit button accepts the dialog, so a modal exec() returns Accepted.
    connect(B_Sair, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 360);
    setTexts();
}

void EstacaoPlaceholder::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The row is read at each show, not at construction, so a reused dialog shows the order that
    // is current then. When the list is closed or empty, the label keeps its previous text.
    if (F_PesagemDesossa && F_PesagemDesossa->Q_PesagemDesossa->Active()
        && !F_PesagemDesossa->Q_PesagemDesossa->IsEmpty())
        txtOrdemProducao->setText(
            F_PesagemDesossa->Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString());
}

void EstacaoPlaceholder::setTexts()
{
    setWindowTitle(tr("Detalhes Entrada Produção"));
    lblAviso->setText(tr("A estação de pesagem será aberta aqui para a ordem selecionada."));
    B_Sair->setText(tr("&Sair"));
}

// Re-running setTexts() on LanguageChange re-translates the captions while the dialog is open.
void EstacaoPlaceholder::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
