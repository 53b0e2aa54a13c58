#pragma once

#include "TDatabaseLogin.h"
#include "framework/TFilter5.h"

class QLabel;
class QLineEdit;

// Base of the release login: a user name, a password and the checking
// connection Database_Login.
class TCF_Login : public TFilter5
{
    Q_OBJECT
public:
    explicit TCF_Login(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;   // Digite o nome e a Senha do Usuário
    QLabel *Label2 = nullptr;   // Usuário
    QLineEdit *Edit1 = nullptr;
    QLabel *Label3 = nullptr;   // Senha
    QLineEdit *Edit2 = nullptr;
    TDatabaseLogin Database_Login{QStringLiteral("Database_Login")};

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};
