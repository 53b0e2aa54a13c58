#pragma once

#include "TCF_Login.h"

// A second person's approval on the spot: the typed user and password are
// proved by a login of their own to the database. The caller reads
// Conected; a refused login closes the dialog without a word.
class TF_LoginLiberacaoPesagemDesossa : public TCF_Login
{
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget *parent = nullptr);

    bool Conected = false;

    void B_OkClick();
    void B_CancelClick();

protected:
    void FormActivate() override;
    void FormKeyDown(QKeyEvent *event) override;
    void SpeedButton2Click() override { B_OkClick(); }
    void SpeedButton1Click() override { B_CancelClick(); }
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};
