#pragma once

#include "framework/TF_Single_Form5.h"
#include "session/TQuery.h"

class QPlainTextEdit;
class QToolButton;
class TDBGrid;

// Sending the graphic files ("Selecionar Arquivos") of the package dialog's
// file list to the port sPorta, one after the other. A file sent is
// unticked and logged on the server; a file that fails stays ticked as
// "Falhou", so a second "&Enviar" sends only what is left.
class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5
{
    Q_OBJECT
public:
    // The file list is that of the current package dialog, or of `parent`
    // when it is a package dialog.
    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF_Enviar() override;

    QString sPorta;

    TQuery Q_ArqGRF;                     // ARQUIVO of one file
    QToolButton *btnConfirmar = nullptr;
    TDBGrid *DBGrid1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    void btnConfirmarClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sends the current file; false when it failed (logged and marked).
    bool enviarArquivo(TQuery &itens, const QString &estacao);
    void registrarEnvio(TQuery &itens, const QString &estacao);
    void marcarFalha(TQuery &itens, const QString &linhaLog);
    void setTexts();

    TQuery *m_itens = nullptr;
};
