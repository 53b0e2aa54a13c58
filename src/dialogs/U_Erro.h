#pragma once

#include "framework/ModuleForm.h"
#include "session/ModalSeam.h"

#include <exception>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The module's error window: every error that escapes a screen's event
// handler is shown here in the words the server gives it, with the raw
// text kept for the technical people ("Copiar informações técnicas").
// Errors of the on-line accounting ("CTB_ONLINE") show the inconsistency
// report instead.
class TF_Erro : public ModuleForm, public TModalFace
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;        // icon
    QPlainTextEdit *Memo1 = nullptr; // the message shown
    QPushButton *SpeedButton1 = nullptr; // &OK
    QMenu *PopupMenu1 = nullptr;
    QAction *CopiarInformacoesTecnicas1 = nullptr;
    QAction *Fechar1 = nullptr;

    // Raw text of the last error shown.
    QString sMensagemTecnica;

    // The module-wide exception handler.
    void Translate(std::exception_ptr E);
    // Shows a raw error text, translated by the server.
    void MostraErro(const QString &mensagem);

    void CopiarInformacoesTecnicasClick();
    // The text put on the clipboard.
    static QString informacoesTecnicas(const QString &mensagemExibida, const QString &mensagemTecnica);

    // Shows the inconsistencies of a refused accounting posting (the report
    // window of the accounting inconsistencies); replaceable.
    static std::function<void()> &MostraInconsistenciasContabeis();

    TModalShown shownFace() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void FormKeyDown(QKeyEvent *event) override;

private:
    void ContabilizacaoOnline();
    void setTexts();
};

// Created when the module is loaded, released by LibExit.
extern TF_Erro *F_Erro;
void CriaF_Erro();
void LiberaF_Erro();
// Makes F_Erro the module's exception handler (creating it when needed).
void InstalaF_Erro();
