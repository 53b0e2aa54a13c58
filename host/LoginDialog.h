#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for the database user and password when the host was not given them.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(const QString &user, QWidget *parent = nullptr);

    QString user() const;
    QString password() const;
    void showError(const QString &message);

private:
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLabel *m_error;
};
