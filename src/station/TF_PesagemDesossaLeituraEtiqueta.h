#pragma once

#include "framework/TFilter5.h"

#include <memory>

class ILeitorCodigoBarraAcumulado;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class TClientDataSet;
class TDBGrid;

// The labels of a hook rack read so far ("Etiquetas Lidas"): kept on top of
// the station while the pieces of a rack are read, with the pieces on the
// rack, the labels read and those still missing. The station appends one row
// of qEtq per label and reads them back when it records the rack; a label
// typed here goes through the station's own reading.
class TF_PesagemDesossaLeituraEtiqueta : public TFilter5
{
    Q_OBJECT
public:
    enum TModalResult { mrNone, mrOk, mrCancel };

    // `estacao` is the station that owns this window (not owned here).
    explicit TF_PesagemDesossaLeituraEtiqueta(ILeitorCodigoBarraAcumulado *estacao, QWidget *parent = nullptr);
    ~TF_PesagemDesossaLeituraEtiqueta() override;

    // Pieces on the rack.
    int qtd_registros = 0;
    // Labels read, in memory only: ID_REGISTRO_ABATE, ID_ETIQUETA (1, 2, ...),
    // ID_ESPECIE, ID_TIPIFICACAO, ID_QUALIDADE, CODBAR_ETIQUETA, BANDA,
    // TIPO_PECA, ID_CARCACA_PESAGEM, ID_ENDERECO_ALMOXARIFADO,
    // SEQUENCIAL_PRODUTO, ID_ORDEM_PRODUCAO.
    TClientDataSet *const qEtq;

    // Top panel: manual entry.
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;               // Etiqueta Manual
    QLineEdit *edtCodBarManual = nullptr;
    QCheckBox *cbCodBarManual = nullptr;    // F12 - Manual
    TDBGrid *DBGrid1 = nullptr;             // Ordem, Código de Barras
    // Bottom panel: the counters.
    QFrame *Panel2 = nullptr;
    QLabel *Label2 = nullptr;               // Gancheira
    QLabel *lblGancheira = nullptr;
    QLabel *Label3 = nullptr;               // Lidas
    QLabel *lblLidas = nullptr;
    QLabel *Label4 = nullptr;               // Restantes
    QLabel *lblRestantes = nullptr;

    // OK once the operator confirmed a complete rack, Cancel once cancelled.
    TModalResult ModalResult() const { return m_modalResult; }

    // Counters from qtd_registros and the rows of qEtq (and the list).
    void AtualizaResumoEtiquetas();

    static QString textoLeituraIncompleta(int lidas, int pecas);
    static QString textoConfirmarOuCancelar();

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormKeyDown(QKeyEvent *event) override;
    void FormCloseQuery(bool &CanClose) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void changeEvent(QEvent *event) override;

private:
    void cbCodBarManualClick();
    void edtCodBarManualExit();
    // A reader that types into the screen, on a reader form, with the
    // station's manual box ticked: manual entry is the reader's path.
    bool leitorTeclado() const;
    void mostraContadores();
    void atualizaGrade();
    void setTexts();

    ILeitorCodigoBarraAcumulado *m_estacao;
    std::unique_ptr<TClientDataSet> m_qEtq;
    TModalResult m_modalResult = mrNone;
};
