#pragma once

#include "devices/TParametrizacaoPeriferico.h"
#include "framework/TFilter5.h"
#include "session/TQuery.h"

#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TComDataPacket;
class TComPort;
class TF_PesagemDesossaDetalhe;

// The reversal by label ("Informe o Número da Etiqueta...."): a code read by
// the workstation's serial reader or typed, identified as a hook rack ("G"),
// a traceability label ("R") or a box label, its weighing of the entry's
// order shown; OK fills the station's reversal record (a hook rack is
// reversed here, box by box). The station owns and shows it.
class TF_PesagemDesossaDetalheEstorno : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe *estacao);
    ~TF_PesagemDesossaDetalheEstorno() override;

    QString DadosEntrada;                        // the code read
    QString etiqueta_gancheira;                  // the hook rack's id, when one was read
    TParametrizacaoPeriferico parametroPeriferico;
    int casas = 3;

    TQuery Q_Etiqueta;
    TQuery Q_EtiquetaGancheira;

    using TFilter5::SpeedButton1;                // "<F4> &Cancel"
    using TFilter5::SpeedButton2;                // "<F5> &OK" (also the pop-up item "Ok")
    QToolButton *SpeedButton3 = nullptr;         // "<F8> Configurar"
    QRadioButton *chkLeitor = nullptr;
    QRadioButton *chkManual = nullptr;
    QLineEdit *edtEtiqueta = nullptr;
    QLabel *ComLed1 = nullptr;                   // the reader port's lamp
    TComPort *ComPort3 = nullptr;
    TComDataPacket *ComDataPacket1 = nullptr;
    // Details of the weighing (or hook rack) found.
    QLabel *lblProduto = nullptr;
    QLabel *lblDataProducao = nullptr;
    QLabel *lblQuantidade = nullptr;
    QLabel *lblNumeroSerie = nullptr;
    QLabel *lblPesoBruto = nullptr;
    QLabel *lblTara = nullptr;
    QLabel *lblPesoLiquido = nullptr;
    QLabel *lblLote = nullptr;
    QLabel *lblUsuario = nullptr;
    QLabel *lblEtiqueta = nullptr;

    // A code from the reader, or typed: accepted codes are identified.
    void ComDataPacket1Packet(const QString &Str);
    void SpeedButton3Click();

    static QString msgEtiquetaNaoEncontrada();
    static QString msgCodigoInvalido();
    static QString msgPertenceGancheira(const QString &idGancheira);
    static QString msgGancheiraNaoEncontrada();

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void changeEvent(QEvent *event) override;

private:
    bool codigoAceito(const QString &codigo);
    void identificar();
    void identificarGancheira();
    void identificarCaixa();
    // Q_Etiqueta for a traceability label or a box number; true when found.
    bool buscarPesagem(bool rastreabilidade, const QString &valor);
    void preencherRegistro();
    void mostrarPesagem();
    void recusar(const QString &texto);
    void limparDetalhes();
    void edtEtiquetaExit();
    void guardarPorta();
    void atualizarLampada();
    void setTexts();

    TF_PesagemDesossaDetalhe *m_estacao;
    QList<QLabel *> m_titulos;
};
