#pragma once

#include "framework/TFilter5.h"
#include "session/TQuery.h"

#include <QString>

class ContextoRetorno;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TComDataPacket;
class TComPort;
class TF_ImpressaoEtiquetasMensagem;

// "Estorno Pesagem": undoes a return of the screen's current order, given
// its label (the newest by default, or one read or typed), by removing the
// return and the lot it made. The return weighing screen shows it modally;
// while OK works the screen's weighing is paused and flagged as reversing.
class TF_PesagemDesossaRetornoEstorno : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetornoEstorno(ContextoRetorno &retorno, QWidget *parent = nullptr);
    ~TF_PesagemDesossaRetornoEstorno() override;

    QString CodBarra;                            // the last label from the serial reader
    TQuery Q_DadosEtiqueta;                      // the order's return labels, newest first

    QGroupBox *grpFormaEntrada = nullptr;        // "Forma de Entrada"
    QRadioButton *rdbEntradaLeitor = nullptr;
    QRadioButton *rdbEntradaManual = nullptr;
    QGroupBox *grpEtiqueta = nullptr;
    QRadioButton *rdbUltimaPesagem = nullptr;
    QRadioButton *rdbEtiqueta = nullptr;
    QLineEdit *edtEtiqueta = nullptr;
    QToolButton *btnPesquisar = nullptr;
    using TFilter5::SpeedButton1;                // "<F4> &Cancel"
    using TFilter5::SpeedButton2;                // "<F5> &OK"
    QToolButton *btnConfigurar = nullptr;        // "<F8> Con&figurar" (nothing to set up here)
    QGroupBox *grpDetalhes = nullptr;            // "Detalhes da Etiqueta"
    QLabel *lblProduto = nullptr;
    QLabel *lblDataProducao = nullptr;
    QLabel *lblDataValidade = nullptr;
    QLabel *lblPecasEtiqueta = nullptr;
    QLabel *lblPesoEtiqueta = nullptr;
    TComPort *ComPortLeitor = nullptr;
    TComDataPacket *ComDataPacketLeitor = nullptr;
    TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem = nullptr;

    static QString msgEtiquetaInexistente();
    static QString msgEtiquetaNaoInformada();
    static QString msgEtiquetaBaixada();
    static QString msgEtiquetaCancelada();
    static QString msgEstornoRealizado();

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void FormClose(TCloseAction &Action) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void changeEvent(QEvent *event) override;

private:
    void rdbEntradaLeitorClick();
    void rdbEntradaManualClick();
    void rdbUltimaPesagemClick();
    void rdbEtiquetaClick();
    void edtEtiquetaExit();
    void estornar();

    // Reopens the order's labels and stands on `etiqueta` (the newest when
    // empty); the box number found, or empty (a message was shown).
    QString localizaEtiqueta(const QString &etiqueta);
    void abrirLeitorEstorno();
    void processarCodigoLido(const QString &Str);
    void pausarLeitor();
    void liberarLeitor();

    void mostrarDetalhes(bool encontrada);
    void mensagemEtiqueta(const QString &texto);
    void pintarEtiqueta(bool editavel);
    void setTexts();

    ContextoRetorno &m_retorno;
    QList<QLabel *> m_titulos;
    bool m_codigoTransferido = false;   // focus leaving the box after a read
};
