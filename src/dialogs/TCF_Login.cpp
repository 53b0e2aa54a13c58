/*
 * Lays out the login form inside TFilter5's client layout. An icon on the left spans three rows,
 * beside a bold prompt and then the user-name and password rows. The labels' texts are set outside
 * construction, so a language change can set them again.
 */
#include "TCF_Login.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

TCF_Login::TCF_Login(QWidget *parent)
    : TFilter5(parent)
{
    auto *grid = new QGridLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
    // The icon takes rows 0–2 of column 0, and the prompt spans columns 1–2 of row 0.
    grid->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    grid->addWidget(Label1, 0, 1, 1, 2);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // With the edit as buddy, a mnemonic in the label's text moves focus to that edit.
    Label2->setBuddy(Edit1);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Edit1, 1, 2);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // Password echo mode masks the typed characters.
    Edit2->setEchoMode(QLineEdit::Password);
    Label3->setBuddy(Edit2);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Edit2, 2, 2);
    ClientLayout()->addLayout(grid);
    setFixedSize(330, 150);
    setTexts();
}

void TCF_Login::setTexts()
{
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

void TCF_Login::changeEvent(QEvent *event)
{
    // The base class handles the event first, then the texts are reset in the new language.
    TFilter5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
