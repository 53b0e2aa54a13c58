#pragma once

// Design base of the weighing station: every control of the screen, laid
// out and captioned, with no behaviour. The station (TF_PesagemDesossaDetalhe)
// adds the datasets, the state and the event handlers.

#include "framework/TF_DetailGrid5.h"

class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TDBGrid;
class TDBLookupComboBox;
class TRadioGroup;

// One totals panel ("Produto", "O.P.", "Dia"): registered and remaining
// pieces and weight, with the unit of each row.
struct TPainelTotal {
    QFrame *painel = nullptr;
    QLabel *titulo = nullptr;
    QLabel *lblRegistrado = nullptr;          // "Registrado"
    QLabel *lblRestante = nullptr;            // "Restante"
    QLabel *txtQtdeRegistrada = nullptr;
    QLabel *txtPesoRegistrado = nullptr;
    QLabel *lblUnidadeRegistrado = nullptr;   // "KG"
    QLabel *txtQtdeRestante = nullptr;
    QLabel *txtPesoRestante = nullptr;
    QLabel *lblUnidadeRestante = nullptr;     // "KG"
};

class TCF_PesagemDesossaDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaDetalhe(QWidget *parent = nullptr);

    // --- top tool bar (B_Novo and B_Grava hidden, B_Sair) -------------------
    QToolButton *B_ConfLeitor = nullptr;            // "&Leitor"
    QToolButton *b_Impressora = nullptr;            // "&Impressora"
    QToolButton *btnRetornarMateriaPrima = nullptr; // "&Retornar Matéria-Prima"
    QToolButton *B_CarregarGRF = nullptr;           // "&Carregar GRF"

    // --- order, terminal, input form ------------------------------------------
    QLabel *lblOrdemProducao = nullptr;             // "Ordem Produção"
    QLabel *txtOrdemProducao = nullptr;             // ID_TABELA_PCP, red and large
    QLabel *lblTerminal = nullptr;                  // "Terminal"
    QLabel *txtTerminal = nullptr;
    QLabel *lblFormaEntrada = nullptr;              // "Forma Entrada"
    TRadioGroup *cxRadioGroup1 = nullptr;           // Balança / Manual / Leitor / Leitor e Balança
    QLabel *lblCmbOrdemProducao = nullptr;          // "Ordem Produção"
    TDBLookupComboBox *cmbOrdemProducao = nullptr;
    QLabel *lblBalanca = nullptr;                   // "Balança"
    TDBLookupComboBox *cmbBalanca = nullptr;

    // --- lot and product ------------------------------------------------------
    QLabel *lblLote = nullptr;                      // "Lote<Ctrl+F2>"
    QLineEdit *Edit4 = nullptr;
    QToolButton *SpeedButton12 = nullptr;
    QLabel *Label16 = nullptr;                      // lot description
    QLabel *lblProduto = nullptr;                   // "Produto <Ctrl+F3>"
    QLineEdit *Edit3 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *Label13 = nullptr;                      // product description

    // --- weight display -------------------------------------------------------
    QFrame *Panel9 = nullptr;
    QLabel *lblBruto = nullptr;                     // "Bruto"
    QLabel *Label8 = nullptr;                       // gross weight
    QLabel *lblTara = nullptr;                      // "Tara"
    QLabel *Label19 = nullptr;                      // "-" + tare total
    QLabel *Label23 = nullptr;                      // "="
    QLabel *lblLiquido = nullptr;                   // "Líquido"
    QLabel *Label22 = nullptr;                      // net weight, coloured
    QLabel *lblAguardandoPesagem = nullptr;         // "Aguardando Pesagem ..."

    // --- tares ----------------------------------------------------------------
    QFrame *Panel3 = nullptr;
    QFrame *pnlTaraGancheira = nullptr;
    QLabel *Label25 = nullptr;                      // "Tara Carretilha"
    QDoubleSpinBox *NumEdit1 = nullptr;             // trolley tare, 1 decimal
    QCheckBox *cbGancheira = nullptr;               // "Gancheira"
    QLabel *lblPecasGancheira = nullptr;            // "Peças"
    QSpinBox *SpinGancheira = nullptr;              // pieces on the hook rack
    QLabel *lblTaraGancho = nullptr;                // "Tara Gancheira"
    QDoubleSpinBox *edtTaraGancheira = nullptr;     // hook-rack tare, 1 decimal
    QCheckBox *chkBalancim = nullptr;               // "Balancim"
    QDoubleSpinBox *edtTaraBalancim = nullptr;      // balancim tare, 3 decimals, read-only
    QFrame *pnlRecipienteIndustrial = nullptr;
    QLabel *lblRecipienteIndustrial = nullptr;      // "Recipiente"
    TDBLookupComboBox *cmbRecipienteIndustrial = nullptr;
    QLabel *lblVaras = nullptr;                     // "Varas"
    QSpinBox *edtVaras = nullptr;
    QLabel *lblTaraCarrinho = nullptr;              // container weight
    QLabel *lblTaraVara = nullptr;                  // sticks' tare
    QLabel *lblTaraTotalRecipiente = nullptr;       // their sum

    // --- confirmation -------------------------------------------------------------
    QPushButton *B_Confirma = nullptr;              // "F5 - &Confirma"
    QPushButton *b_Liga = nullptr;                  // scale on/off switch
    QCheckBox *CheckBox1 = nullptr;                 // "&Pesagem Automática"
    QCheckBox *ChkPesagemManual = nullptr;          // "Pesagem Manual"

    // --- species, typification, quality -------------------------------------------
    QFrame *pnlDadosEspecie = nullptr;
    QLabel *lblEspecie = nullptr;                   // "Espécie"
    TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    QLabel *lblTipificacao = nullptr;               // "Tipificação"
    TDBLookupComboBox *DBLookupComboBox2 = nullptr;
    QLabel *lblQualidade = nullptr;                 // "Qualidade"
    TDBLookupComboBox *DBLookupComboBox3 = nullptr;

    // --- number, weight, pieces ---------------------------------------------------
    QFrame *pnlDadosPesagem = nullptr;
    QLabel *lblNumero = nullptr;                    // "Número"
    QLineEdit *Edit1 = nullptr;                     // grey
    QLabel *lblPeso = nullptr;                      // "Peso"
    QLineEdit *Edit2 = nullptr;                     // weight to record, 3 decimals
    QFrame *pnlQtdManual = nullptr;
    QLabel *lblQtdManual = nullptr;                 // "Quantidade"
    QSpinBox *nEdtQtdManual = nullptr;

    // --- label box ------------------------------------------------------------------
    QFrame *Panel_Etiqueta = nullptr;
    QLabel *lblEtiqueta = nullptr;                  // "Etiqueta"
    QLineEdit *Edit6 = nullptr;                     // upper case, disabled, clMenu
    QCheckBox *CheckBox2 = nullptr;                 // "F12 - Manual "
    QToolButton *btnOp = nullptr;                   // "OP"

    // --- store address -----------------------------------------------------------------
    QFrame *Panel_Enderecamento = nullptr;
    QLabel *lblEnderecamento = nullptr;             // "Endereçamento"
    TDBLookupComboBox *DBLookupComboBox4 = nullptr;

    // --- weighings, message bar, totals ------------------------------------------------
    TDBGrid *DBGrid1 = nullptr;
    QFrame *pnlMensagem = nullptr;
    QLabel *lblMensagem = nullptr;                  // "Mensagem de Leitura"
    TPainelTotal pnlTotalProduto;                   // "Produto"
    TPainelTotal pnlTotalOP;                        // "O.P."
    TPainelTotal pnlTotalDIA;                       // "Dia"
    QLabel *Label28 = nullptr;                      // "Peso Confirmado!"

    // --- pallet validation progress ------------------------------------------------------
    QFrame *pnlProgresso = nullptr;                 // ".. Aguarde executando validações"
    QLabel *lblProgresso = nullptr;
    QProgressBar *pbProgresso = nullptr;

    // --- bottom tool bar -------------------------------------------------------------------
    QFrame *ToolBar2 = nullptr;
    QToolButton *SpeedButton10 = nullptr;           // "F1-&Abrir" / "F1-E&ncerrar"
    QToolButton *SpeedButton9 = nullptr;            // "F2-P&roduto"
    QToolButton *SpeedButton8 = nullptr;            // "F3-&Espécie"
    QToolButton *SpeedButton7 = nullptr;            // "F4-&Tipif."
    QToolButton *SpeedButton6 = nullptr;            // "F6-&Qual."
    QToolButton *SpeedButton5 = nullptr;            // "F7-Pe&so"
    QToolButton *SpeedButton4 = nullptr;            // "F8-&Gancheira"
    QToolButton *SpeedButton2 = nullptr;            // "F9-&Tara"
    QToolButton *SpeedButton11 = nullptr;           // "F10-&Ultima"
    QToolButton *btnEstornarEtiquetas = nullptr;    // "Alt+F10-Et&iq."
    QToolButton *SpeedButton13 = nullptr;           // "F11-&Lote"
    QFrame *pnlParar = nullptr;
    QToolButton *b_parar = nullptr;                 // "Alt+F12-Parar"

    // --- timers ----------------------------------------------------------------------------
    QTimer *Timer1 = nullptr;                       // 3000 ms, hides "Peso Confirmado!"
    QTimer *Timer2 = nullptr;                       // disabled, no handler

    // Captions of F1.
    static QString captionAbrir();                  // "F1-&Abrir"
    static QString captionEncerrar();               // "F1-E&ncerrar"
    // F1's caption and colour (green to open, red to close).
    void setCaptionF1(const QString &caption);
    // True while F1 shows "F1-E&ncerrar" (a weighing is open).
    bool F1Encerrar() const { return m_f1Encerrar; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void criarCabecalho(QWidget *area);
    void criarPesagem(QWidget *area);
    void criarTaras(QWidget *area);
    void criarGradeETotais(QWidget *area);
    void criarBarraInferior();
    TPainelTotal criarPainelTotal(QWidget *parent, const QString &sufixo);
    void setTexts();
    bool m_f1Encerrar = false;
};
