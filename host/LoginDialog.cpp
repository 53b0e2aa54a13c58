/*
 * Builds the login window: a user field, a masked password field and a hidden error label. The
 * host reads user() and password() after an accepted exec(), and calls showError() before exec()
 * to show why the previous attempt failed.
 */
#include "LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

LoginDialog::LoginDialog(const QString &user, QWidget *parent) : QDialog(parent)
{
    // main skips a window with this object name when it looks for the module's window. The field
    // names let a drive script address the fields.
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("Orvex - Acesso ao sistema"));
    m_user = new QLineEdit(user, this);
    m_user->setObjectName(QStringLiteral("edtUsuario"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edtSenha"));
    m_password->setEchoMode(QLineEdit::Password);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("lblErro"));
    m_error->setStyleSheet(QStringLiteral("color: #b00020"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Usuário:"), m_user);
    form->addRow(QStringLiteral("&Senha:"), m_password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    // When the user name is already filled in, typing starts in the password field.
    if (!user.isEmpty())
        m_password->setFocus();
}

// The user name is trimmed; the password is returned as typed, spaces included.
QString LoginDialog::user() const { return m_user->text().trimmed(); }
QString LoginDialog::password() const { return m_password->text(); }

void LoginDialog::showError(const QString &message)
{
    m_error->setText(message);
    m_error->show();
    // A failed attempt empties the password, so the next one needs it typed again.
    m_password->clear();
    m_password->setFocus();
}
