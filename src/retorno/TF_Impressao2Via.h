#pragma once

#include "framework/TFilter5.h"
#include "session/TQuery.h"

#include <QString>
#include <QVariant>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TF_ImpressaoEtiquetasMensagem;

// "Impressão Segunda Via ": shows the label lot to be printed again and asks
// for the reason of the copy. The return weighing screen sets idLoteEntrada,
// shows it modally and, on OK, reprints with the reason in edtMotivo.
class TF_Impressao2Via : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_Impressao2Via(QWidget *parent = nullptr);
    ~TF_Impressao2Via() override;

    QVariant idLoteEntrada;                      // the label lot, set by the caller
    TQuery Q_Etiqueta;

    QGroupBox *grpMotivo = nullptr;              // "Motivo"
    QLineEdit *edtMotivo = nullptr;
    QToolButton *btnMotivo = nullptr;
    QLabel *txtMotivo = nullptr;
    QGroupBox *grpDetalhes = nullptr;            // "Detalhes da Etiqueta"
    QLabel *lblProduto = nullptr;
    QLabel *lblLote = nullptr;
    QLabel *lblQuantidade = nullptr;
    QLabel *lblPesoBruto = nullptr;
    QLabel *lblTara = nullptr;
    QLabel *lblPesoLiquido = nullptr;
    QLabel *lblUsuario = nullptr;
    QLabel *lblDataProducao = nullptr;
    QLabel *lblNumeroSerie = nullptr;
    using TFilter5::SpeedButton1;                // "&Cancela"
    using TFilter5::SpeedButton2;                // "&OK"

    // The confirmation sound: its file is played when the player is
    // enabled, the system beep otherwise.
    struct TPlayer {
        QString FileName;
        bool Enabled = false;
    } PlayerOK1;

    TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem = nullptr;

    static QString msgEtiquetaInexistente();
    static QString msgMotivoNaoLocalizado();
    static QString msgMotivoObrigatorio();

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void changeEvent(QEvent *event) override;

private:
    void btnMotivoClick();
    // The reason's description for the code typed; false (and a message)
    // when the code names no reason.
    bool edtMotivoExit();
    bool motivoInformado() const;
    void mostrarEtiqueta();
    void mensagemEtiqueta(const QString &texto);
    void setTexts();

    QList<QLabel *> m_titulos;
};
