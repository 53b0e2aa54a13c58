#pragma once

#include "TDatabaseLogin.h"
#include "framework/TFilter5.h"

class QLabel;
class QLineEdit;

// Asks for a user name and password and proves them with a login of their
// own to the database. On a refusal it says so and waits for another try.
// The caller reads Conectou and the name in Usuario.
class TF_VerificaSenha : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;   // Digite o nome do usuário e a senha
    QLabel *Label2 = nullptr;   // Usuário
    QLineEdit *Usuario = nullptr;
    QLabel *Label3 = nullptr;   // Senha
    QLineEdit *Senha = nullptr;
    TDatabaseLogin Database_Login{QStringLiteral("Database_Senha")};

    bool Conectou = false;

    static QString textoSenhaNaoCombina();

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void SpeedButton2Click() override;
    void changeEvent(QEvent *event) override;

private:
    void UsuarioExit();
    void setTexts();
};
