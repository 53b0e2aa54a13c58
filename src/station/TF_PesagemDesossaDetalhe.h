#pragma once

// The weighing station ("Detalhes Entrada Produção"): the deboning floor
// weighs raw material and cuts here against one production order of the
// line and day chosen in the entry list, which stays open and positioned
// underneath (F_PesagemDesossa) while the station runs.
//
// One class, its methods spread over files by concern:
//   TF_PesagemDesossaDetalhe.cpp          creation, closing, keys, reset
//   TF_PesagemDesossaDetalheAbertura.cpp  what the station does when shown
//   TF_PesagemDesossaDetalheEventos.cpp   which handler each event runs
//   TF_PesagemDesossaDetalheTextos.cpp    captions and messages
//   TF_PesagemDesossaDetalheSQL.cpp       statements of the datasets
//   TF_PesagemDesossaDetalheOrdens.cpp    orders, F1, weighing number, totals
//   TF_PesagemDesossaDetalheBalanca.cpp   input form, switch, manual weight
//   TF_PesagemDesossaDetalheConfirma.cpp  the confirmation (F5): its checks
//   TF_PesagemDesossaDetalheConfirmaFim.cpp after-step, common end, wait, log, family
//   TF_PesagemDesossaDetalheRegistro.cpp  the register: transaction, pieces, labels
//   TF_PesagemDesossaDetalhePortas.cpp    the workstation's scales and their ports
//   TF_PesagemDesossaDetalheQuadros.cpp   scale frames and stable weights
//   TF_PesagemDesossaDetalheTaras.cpp     tares and containers
//   TF_PesagemDesossaDetalheGancheira.cpp pieces of a hook rack being read
//   TF_PesagemDesossaDetalheTextosPeso.cpp messages of the weight and tares
//   TF_PesagemDesossaDetalhe_Estorno.cpp  reversal (last weighing, by label), the return hand-over
//   TF_PesagemDesossaDetalhe_Pallet.cpp   pallets read: tendal, ordinary, grouped by lot
//   TF_PesagemDesossaDetalhe_PalletRegistro.cpp tendal and grouped pallets recorded
//   TF_PesagemDesossaDetalheImpressao.cpp the station's labels, printer port, preview
//   TF_PesagemDesossaDetalheGRF.cpp       printer graphics of the order's layouts
//   U_PesagemDesossaDetalheProduto.cpp    the product box, its list and search
//   U_PesagemDesossaDetalheLote.cpp       the lot box, its search, the species chosen
//   U_PesagemDesossaDetalheExigencias.cpp what the order's destinations demand
//   U_PesagemDesossaDetalheExigenciasOrdem.cpp slaughter date, reception, origin
//   U_PesagemDesossaDetalheLeitura.cpp    the reader's port, the lot of a box, shared lot checks
//   U_PesagemDesossaDetalheLeituraPacote.cpp   a code arriving and its pre-checks
//   U_PesagemDesossaDetalheLeituraEtiqueta.cpp dispatch, the label reading, hook racks
//   U_PesagemDesossaDetalheLeituraEstoque.cpp        stock labels
//   U_PesagemDesossaDetalheLeituraRastreabilidade.cpp carcass labels

#include "TCF_PesagemDesossaDetalhe.h"
#include "TEtiqueta.h"

#include "devices/TParametrizacaoPeriferico.h"
#include "labels/GeradorLayoutEtiqueta.h"
#include "labels/MontadorSqlLayout.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "devices/U_RotinaBalanca.h"
#include "station/rules/AmostradorLeituraFixa.h"
#include "station/rules/CadenciaLeitura.h"
#include "station/rules/CodigoBarras.h"
#include "station/rules/DivisaoPecas.h"
#include "station/rules/ExigenciasDestino.h"
#include "station/rules/LimiaresBalanca.h"
#include "station/rules/TaraTotal.h"
#include "session/TClientDataSet.h"
#include "session/TQuery.h"
#include "station/TQueryLote.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class QDialog;
class QKeyEvent;
class LotesPallet;
class TBalanca;
class TClientSocket;
class TComDataPacket;
class TComPort;

// How a refused label read leaves the station.
struct RegraRecusa {
    // The code read: emptied only with "F12 - Manual" ticked, always, or kept.
    enum Codigo { Manual, Esquecido, Mantido };
    Codigo codigo = Manual;
    bool erro = true;            // v_erro
    bool marcaGancheira = false; // erroEtqGancheira while a hook rack is read
    bool limpaLote = false;      // LimpaDados, product box emptied when read-only
    bool sempreErroUSB = false;  // erroUSB even without the error sound
};

// One of the two sounds of the station: enabled when its file exists.
struct TMediaPlayer {
    QString FileName;
    bool Enabled = false;
};

class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalhe(QWidget *parent = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    // Input forms (cxRadioGroup1's items) and their letters.
    enum FormaEntrada { feBalanca = 0, feManual = 1, feLeitor = 2, feLeitorBalanca = 3 };
    static QString letraFormaEntrada(int indice);   // "B", "M", "L", "A"

    // ========================================================================
    // Datasets (all on Data_Base)
    // ========================================================================
    // orders, weighings, totals
    TQuery Q_OrdemProducao;              // started orders of the line and day
    TQuery Q_Principal;                  // weighings of the current order
    TQuery Q_Total;                      // totals by order, product and day
    TQuery Q_NumeroPesagem;              // highest weighing number of the order
    TQuery Q_OrdemMateriaPrima;          // started orders consuming a raw material
    // parameters and lookups
    TQuery Q_Parametros;                 // production parameters of the company
    TQuery Q_ParametrosVendas;           // returns store
    TQuery Q_ParametroNumeroEtiqueta;    // box numbering and SIF
    TQuery Q_ParametroConfigOrvex;       // imprimir_etq_quarteio
    TQuery Q_Funcionario;                // the user's weighing permissions
    TQuery Q_Especie;
    TQuery Q_SiglaTipificacao;
    TQuery Q_QualidadeCarcaca;
    TQuery Q_Enderecamento;              // addresses of the production store
    TQuery qryBalanca;                   // scale items of the workstation
    TQuery Q_RecipienteIndustrial;       // industrial containers
    TQuery Q_VerificaDestino;            // destination requirements of the order
    TQuery Q_EtiquetasMaterial;          // label layouts of the order's materials
    TQuery Q_Grf;                        // GRF packages of the layouts of key 33
    TQuery Q_ParametoCodigoBarras;       // barcode layout items
    TQuery Q_TabelaPcp;                  // situation of a programme
    // registration
    TQuery Q_Lote;
    TQuery Q_PesoBruto;
    TQuery Q_Familia;
    TQuery Q_Tara;
    TQuery Q_ParametroRendimento;
    TQuery Q_RegistroQuarteio;
    TQuery Q_VerificaQuarteioAutomatico;
    TQuery Q_PrincipalGrava;
    TQuery Q_PesagemCapote;
    TQuery Q_GravaLog;
    TQuery Q_AtualizaOrdemProducao;
    // pallets and grouped lots
    TQuery Q_InsereLoteEntrada;
    TQuery Q_InsereLoteEntradaBackup;
    TQuery Q_InsereItemRecepcaoBackup;
    TQuery Q_NovaLoteEntrada;
    TQuery Q_PalletAgrupadoPorLote;
    TClientDataSet cdsPalletAgrupadoPorLote;
    TClientDataSet cdsPalletTendal;
    TQuery Q_Pallet;
    TQuery Q_ValidaPalletTendal;
    // label reading, printing and reversal
    TQueryLote Q_LoteEntrada;
    TQuery Q_RegistroAbate;
    TQuery Q_VerificaPH;
    TQuery Q_VerificaRegistroAbate;
    TQuery Q_VerificaComposicao;
    TQuery Q_VerificaDesclassificacao;
    TQuery Q_ClassificacaoChile;
    TQuery Q_VerificaPesagem;
    TQuery Q_pesagemDesossaLotes;
    TQuery Q_HistoricoBloqueioLoteEntrada;
    TQuery Q_EtiquetasGancheira;
    TQuery Q_VerificaGancheira;
    TQuery Q_VerificaEtqGancheira;
    TQuery Q_BuscaProdutoQuarteio;
    TQuery Q_BuscaProximaOP;
    TQuery Q_Quarteio;
    TQuery Q_SQL;
    TQuery Q_Campos;
    TQuery Q_BuscaLayout;
    TQuery Q_UltimoPeso;

    // ========================================================================
    // Devices
    // ========================================================================
    TParametrizacaoPeriferico parametroPeriferico;
    std::unique_ptr<TBalanca> objBalanca;
    // One serial port or client socket per distinct scale port of the
    // workstation (owned by the station).
    QList<QObject *> FListaDeBalanca;
    bool listaBalancasMontada = false;
    TComPort *ComPortBalanca = nullptr;              // the scale port in use (from the list)
    TComDataPacket *ComDataPacketBalanca = nullptr;  // include strings on
    TClientSocket *ssClientBalanca = nullptr;
    TComPort *ComPortLeitor = nullptr;
    TComDataPacket *DataPacketLeitor = nullptr;
    TMediaPlayer PlayerOK;
    TMediaPlayer PlayerErro;
    // Dialogs owned by the station while they exist.
    QPointer<TF_PesagemQuarteioImpressora> F_PesagemQuarteioImpressora;   // printer port
    QPointer<QDialog> F_PesagemDesossaLeituraEtiqueta; // hook-rack labels being read

    // ========================================================================
    // State
    // ========================================================================
    // order and weighing
    double numero_carcaca = 0;
    double Peso_Gravar = 0;
    double liquido_gravar = 0;
    bool Pesando = false;
    bool Nova_Pesagem = false;
    bool PermiteGravar = false;
    bool v_erro = false;
    bool erroUSB = false;
    bool leitor_usb = false;
    bool Cancelou = false;
    bool verifica_forma_entrada = false;
    int indexFormaEntradaAntigo = -1;
    int versaoControleEstoque = 0;
    int utiliza_rendimento = 0;
    int exigeMateriaPrimaOP = 0;
    QVariant utiliza_controle_producao = 0;
    bool ProcessoEtiqueta = true;
    bool habilitadoUE = false;
    QString arquivo_balanca;
    QString Usuario_conectado;
    QString nomeTerminal;
    QString vFormaMovimentacao;
    double FpLayout = 0;
    // The select list of the label being generated (empty between labels).
    orvex::labels::MontadorSqlLayout TempSQL;
    // The printer text of the last confirmation's labels, as sent (preview).
    QByteArray ultimasEtiquetas;
    // The destination label of this confirmation went out: the line label
    // joins it in ultimasEtiquetas.
    bool etiquetaDestinoNaConfirmacao = false;
    QToolButton *btnVisualizarEtiqueta = nullptr;    // "&Visualizar Etiqueta"
    double id_parametro_lote = 0;
    double codigoProdutoOld = 0;
    bool AtualizouOrdem = false;
    QString v_apuracao_quantidade_expedida;
    QString v_tipo_classificacao;
    // weight and tare
    bool tara_fixa = false;
    double tara_carretilha_produto = 0;
    double tara_gancheira_produto = 0;
    double vTaraCarretilha = 0;
    double vTaraBalancim = 0;
    double vtaraVara = 0;
    double vTaraTotalVara = 0;
    double vTaraTotalRecipiente = 0;
    bool alterandoGancheira = false;
    double PesoMedioProduto = 0;
    double PesoMinimo = 0;
    double PesoMinimoBalanca = 0;
    int contador = 0;
    double nPeso1 = 1;
    double nPeso2 = 2;
    double nPeso3 = 3;
    QString Linha;
    int ligou = 0;
    bool xleu_peso1 = false;
    bool xleu_peso2 = true;
    QString Mensagem;                    // at most 250 characters
    // label reading
    QString CodBarra;
    QString vUltimoCodigoBarraConfirmado;
    double id_lote_entrada = 0;
    double id_registro_abate = 0;
    double id_carcaca_pesagem = 0;
    double id_endereco_almoxarifado = 0;
    int banda = 0;
    int tipo_peca = 0;
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;
    bool lendo_gancheira = false;
    bool erroEtqGancheira = false;
    bool lendo_pallet = false;
    bool vLendoPallet = false;
    bool ValidandoPallet = false;
    bool v_validar_nova_pesagem = false;
    TEtiqueta Etiqueta;
    // pallets and grouped lots
    bool vLendoPalletTendal = false;
    bool vLendoPalletAgrupadoPorLote = false;
    QString vTipoEtqAgrupadaPorLote;
    double id_item_recepcao_produto = 0;
    double id_tabela_pcp_tendal = 0;
    QString PastaTemp;

    // ========================================================================
    // Creation, show, closing, keys (TF_PesagemDesossaDetalhe.cpp)
    // ========================================================================
    void FormCreate();
    void FormShow() override;
    void FormCloseQuery(bool &CanClose) override;
    void FormClose(TCloseAction &Action) override;
    void FormDestroy();
    void FormKeyDown(QKeyEvent *event) override;
    void B_SairClick() override;
    void B_GravaClick() override {}
    // focus moves: F2, F3, F4, F6 (switch off, F1 caption reset), F7
    void SpeedButton9Click();
    void SpeedButton8Click();
    void SpeedButton7Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void b_pararClick();
    void CheckBox2Click();
    void cxRadioGroup1Editing();
    void Timer1Timer();
    // 0: the confirmation sound; anything else: the error sound.
    void TocarSom(int Tipo);
    void LimpaDados();
    void LocalizaParametros(double campo_chave, const QString &coluna_relacionada);
    bool verifica_habilitado_ue();
    // Decimal point "." and thousands "," for the station's own number texts
    // (the host's locale is left alone).
    void ajustarSeparadores();
    // serial reader
    void abrirLeitor();
    void descartarNulosLeitor();
    void limparBufferLeitor();

    // ========================================================================
    // Orders, F1, weighing number, totals (TF_PesagemDesossaDetalheOrdens.cpp)
    // ========================================================================
    void AtualizaGrids();
    void AtualizaNumeroCarcaca();
    void Q_TotalAfterOpen();
    void Q_PrincipalAfterOpen();
    void Q_PrincipalAfterScroll();
    void cmbOrdemProducaoClick();
    void cmbOrdemProducaoCloseUp() {}
    void localizarOPMateriaPrima();
    void btnOpClick();
    void SpeedButton10Click();
    void abrirOrdensProducao();

    // ========================================================================
    // Input form, scales and ports (TF_PesagemDesossaDetalheBalanca.cpp)
    // ========================================================================
    void cxRadioGroup1Click();
    void exibirBalancas();
    void exibirEnderecamento();
    void montarListaBalancas();
    void cmbBalancaClick();
    void abrirBalanca(TParametrizacaoPeriferico parametros);
    QObject *balancaDaLista(int indice) const;
    void configurarBalancaGenerica();
    void b_LigaOn();
    void b_LigaOff();
    void ChkPesagemManualClick();
    void Edit2Exit();
    void nEdtQtdManualExit();

    // ========================================================================
    // The confirmation (TF_PesagemDesossaDetalheConfirma.cpp)
    // ========================================================================
    // F5; `Sender` is the button or the scale's packet.
    void B_ConfirmaClick(QObject *Sender = nullptr);
    void posConfirmacao(bool somConfirmacao = true);   // after a register or the nothing-written path
    void fimConfirmacao();   // every path ends here
    bool validarFamiliaProduto(const QString &codigoProduto);
    void GravaLog();
    void TestaNumeracaoPecas();
    // Values of one confirmation, set by its checks for the register.
    int pecasConfirmacao = 1;        // t, pieces on the hook rack
    PesoDecimal pesoPeca;            // w, one piece (thousandths, half to even)
    double PesoMaximo = 0;
    double idPesagemReservado = 0;   // ORVEX_PEC.SQ_PESAGEM_DESOSSA taken for it (0: none yet)
    void definirConsultasConfirma();
    // Where the checks send the confirmation.
    enum class Seguimento { Fim, NadaGravado, Registro };
    Seguimento verificarConfirmacao(QObject *Sender);   // steps up to the weight's rules
    Seguimento verificarPeso();                         // pieces, lot, limits, id
    // A refusal: error sound, the message at `tamanho` points, the keyboard
    // reader's and the hook rack's flags, v_erro.
    void recusarConfirmacao(const QString &texto, int tamanho);
    // The lot box is empty or its lot is not allowed: the weighing-message dialog.
    void recusarLote(const QString &texto, int tamanho);
    QTimer *TimerBalancaPedido = nullptr;
    bool retomarPesagemAposEspera = false;
    bool confirmacaoBalancaPendente = false;   // the scale answered during the wait
    // Request-protocol scale: B_Confirma off for 3000 ms, then back with
    // lblAguardandoPesagem (and Pesando := true when `retomarPesagem`). The
    // station keeps running meanwhile; a second call joins the running wait.
    void aguardarBalancaPedido(bool retomarPesagem);
    bool aguardandoBalancaPedido() const;
    // The weighing-message dialog (refused weight, lot or family): the text at
    // `tamanho` points, the release button hidden, the error sound, shown
    // modally. Cancelou tells how it was left; "Cancela&r" writes Mensagem
    // to the log (GravaLog).
    void mensagemPesagem(const QString &texto, int tamanho);
    // Log texts of Mensagem for the reserved id, numero_carcaca and w.
    QString textoLogRecusa() const;
    QString textoLogPeso() const;
    // Pallet hand-overs of a confirmation (label text and weight;
    // TF_PesagemDesossaDetalhe_PalletRegistro.cpp).
    void registrarPalletTendal(const QString &etiqueta, double peso);
    void registrarPalletAgrupadoPorLote(const QString &etiqueta, double peso);
    // Texts of the confirmation.
    static QString msgOrdemConcluida();
    static QString msgLeiaEtiqueta();
    static QString msgRastreabilidadeLeitorBalanca();
    static QString msgCompostoLeitorBalanca();
    static QString msgInformeFormaEntrada();
    static QString msgPecasEsgotadas();
    static QString msgInformeLote();
    static QString msgLoteNaoPermitido();
    static QString msgProdutoForaFamilia(const QString &codigo, const QString &familia);
    static QString msgPesoAbaixo(const QString &peso, const QString &minimo);
    static QString msgPesoAcima(const QString &peso, const QString &maximo);

    // ========================================================================
    // The register (TF_PesagemDesossaDetalheRegistro.cpp)
    // ========================================================================
    // Gravado: every piece written and committed (or left to the reading
    // that owns the transaction); Recusado: a refusal inside the register
    // (close-out done), or a split leaving a piece of zero or less (nothing
    // written, no close-out); Excecao: rolled back, the error shown.
    enum class ResultadoRegistro { Gravado, Recusado, Excecao };
    ResultadoRegistro registrar();
    // One piece (1 .. divisao.pecas()) written with the id in
    // idPesagemReservado; false after a refusal (told, flags set).
    bool gravarPeca(int i, const DivisaoPecas &divisao, double sequencialProduto);
    // Product's automatic quartering, looked up once per product at the station.
    int quarteio_automatico = 0;
    QString produtoQuarteioVerificado;
    // Seconds another station's weighing of the same order is waited for
    // (ORVEX_ESPERA_NUMERACAO_S, else Pesagem/EsperaNumeracaoS of the
    // configuration file, else 10).
    static int esperaNumeracaoSegundos();
    static QString tituloErroConfirmacao();
    static QString msgProcessoCancelado();
    static QString msgNumeracaoOcupada(const QString &ordem, int segundos);
    static QString msgTaraProdutoNegativa();
    static QString msgLoteEspecieNaoPermitido(const QString &especie);
    static QString msgPecaForaFamiliaRendimento(const QString &codigo, const QString &descricao, int tipoPeca);
    static QString msgProdutoForaFamilia(const QString &familia);
    static QString msgEtiquetaExpedida();
private:
    void definirConsultasRegistro();
    void travarNumeracao();
    PesoDecimal pesoGravarDecimal() const;
    void encerrarRegistro();
    void avisarLeituraFalhou();
    void recusarRegistro(const QString &texto, int tamanho);
    // The weighing-message refusals of a piece (keyboard reader and hook
    // rack told, v_erro set).
    void recusarPecaPesagem(const QString &texto, int tamanho);
    void abrirRegistroQuarteio(double registroAbate, int tipoPeca, int lado, const QString &caixa);
public:

    // ========================================================================
    // The reconnection (TF_PesagemDesossaDetalheReconexao.cpp)
    // ========================================================================
    // A register that failed because the connection to the server was lost:
    // the session is opened again (by the lookup itself) and the operator is
    // told whether the weighing `idPesagem` reached the server before the
    // connection went (its commit's answer lost) or was cancelled with it.
    // Shows the error with that verdict; Gravado when the weighing is on the
    // server, Excecao otherwise (also when the server is still out of reach).
    ResultadoRegistro informarQuedaConexao(const QString &erro, double idPesagem);
    // 1 recorded, 0 not, -1 unknown (the server could not be asked). A read
    // that meets a lost connection is asked once more on the new session.
    static int situacaoPesagem(double idPesagem);
    static bool conexaoPerdida(std::exception_ptr erro);
    static QString msgPesagemGravadaAposQueda(const QString &idPesagem);
    static QString msgPesagemCanceladaAposQueda(const QString &idPesagem);
    static QString msgPesagemIncertaAposQueda(const QString &idPesagem);

    // ========================================================================
    // Scale frames (TF_PesagemDesossaDetalheQuadros.cpp)
    // ========================================================================
    void ComDataPacketBalancaPacket(QObject *Sender, const QString &Str);
    void ssClientBalancaRead();
    void ssClientBalancaError(int &ErrorCode);
    void LeituraFixa(const QString &quadro);
    void LeituraGenerica(const QString &vString);
    static bool TestaReal(const QString &Linha);
    static QString extrairEntreCaracteres(const QString &inicio, const QString &fim, const QString &texto);

    // ========================================================================
    // Tares (TF_PesagemDesossaDetalheTaras.cpp)
    // ========================================================================
    // Tare total T: trolley + hook rack + container + balancim.
    double taraTotal() const;
    // Label19 (and Label22 unless a reading is shown) := "-" + T.
    void mostrarTara();
    void NumEdit1Exit();
    void edtTaraGancheiraExit();
    void cbGancheiraClick();
    void SpinGancheiraChange();
    void chkBalancimClick();
    // F8 and F9; `doBotao` when the operator pressed the button or its key.
    void SpeedButton4Click(bool doBotao = true);
    void SpeedButton2Click(bool doBotao = true);
    void carregarTaraFixa();
    double buscarParametroTara(const QString &coluna);
    void habilitaPaineisTara(const QString &vCodigoProduto);
    void setTaraRecipiente();
    void carregarUltimoRecipiente();
    void cmbRecipienteIndustrialCloseUp();
    void edtVarasExit();
    void concluirLeituraGancheira();

    // ========================================================================
    // Weight acquisition: exact state and helpers (Balanca, Quadros, Taras)
    // ========================================================================
    // The tares of the panel, exact (the boxes' values as they show them).
    TaraTotal taraAtual() const;
    // Peso_Gravar as an exact weight (Peso_Gravar keeps its double for display).
    PesoDecimal pesoGravarExato;
    // The container's tare (sticks and container), exact.
    PesoDecimal taraRecipienteExata;
    PesoDecimal taraVaraExata;
    // Labels of a hook rack read so far and the pieces expected (the hook-rack
    // dialog's), 0 without the dialog.
    int etiquetasGancheiraLidas() const;
    // Samples of the fixed reading (contador, nPeso1..3 mirror it).
    AmostradorLeituraFixa amostrador;
    // Pace of the generic reading: one frame per TempoEspera, the newest.
    CadenciaLeitura cadencia;
    QElapsedTimer relogioCadencia;
    QTimer *TimerCadencia = nullptr;
    bool quadroPendenteDaSerial = false;
    // Scale objects of FListaDeBalanca by port (serial name or address).
    QHash<QString, QObject *> balancasPorPorta;
    static QString chavePorta(const TParametrizacaoPeriferico &parametros);
    QObject *balancaDaPorta(const TParametrizacaoPeriferico &parametros);
    // The scale's settings are missing for the form: the messages, in order.
    QStringList faltasConfiguracao(int forma) const;
    void reiniciarAmostras();
    void mostrarLeitura(const PesoDecimal &bruto, const PesoDecimal &liquido, CorPeso cor);
    void setCorLiquido(CorPeso cor);
    // A stable load offered: Edit2, B_Confirma, the automatic confirmation.
    void oferecerPeso();
    // B_Confirma enabled only with "Pesagem Manual" ticked or the request protocol.
    void ajustarConfirma();
    // A frame from the serial port or the socket, to the reading of the scale.
    void lerQuadro(const QString &quadro, bool daSerial);
    void decodificarGenerica(const QString &quadro, bool daSerial);
    void cadenciaVencida();
    // The network scale went away: its weight is no longer shown.
    void balancaPerdida();
    bool permissaoFuncionario(const char *campo) const;
    bool usaProtocoloPedido() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    // Texts of the weight and tare work.
    static QString msgSemBalancas();
    static QString msgErroPesagemGenerica();
    static QString msgAbrirPesagem();
    static QString msgTaraCarretilhaNegativa();
    static QString msgTaraGancheiraNegativa();
    static QString msgTaraCarretilhaFixada();
    static QString msgTaraGancheiraProduto();
    static QString msgTaraGancheiraFixada();
    static QString msgLeituraGancheiraIniciada();
    static QString msgEtiquetasLidas(int lidas);
    static QString msgInformarProduto();
    static QString msgSemTaraBalancim();

    // ========================================================================
    // Reversal and the return hand-over (TF_PesagemDesossaDetalhe_Estorno.cpp)
    // ========================================================================
    void SpeedButton11Click();
    void btnEstornarEtiquetasClick();
    void btnRetornarMateriaPrimaClick();
    void estornarEtiquetas(TEtiqueta &Etiqueta);
    // -- reversal: more declarations here --
    // The last RFID tag read ("0": none).
    QString UltimaTag = QStringLiteral("0");
    // The reversal's statements, set the first time a reversal needs them.
    void definirConsultasEstorno();
    // The record's lot fields from a row of a lot statement (EstornoSQL).
    static void preencherEtiquetaLote(TEtiqueta &etiqueta, const TDataSet &lote);
    // The lot of a weighing by its id, cancelled or not; false when gone.
    bool abrirLoteEstorno(TQuery &q, double idLote);
    // The block of one reversal and the grids after it (estornarEtiquetas).
    void executarEstorno(const TEtiqueta &Etiqueta);
    // The last weighing's reversal of one box (its lot in `lote`).
    void estornarUltimaPesagem(const TQuery &lote);
    // The return screen is shown with the station's ports let go.
    void liberarPortasRetorno();
    void reconectarPortasRetorno();
    static QString perguntaEstornarUltima();
    static QString perguntaEstornarGancheira(const QString &idGancheira);

    // ========================================================================
    // Printing (TF_PesagemDesossaDetalheImpressao.cpp)
    // ========================================================================
    void b_ImpressoraClick();
    void B_CarregarGRFClick();
    // Labels of a confirmation (called by the registration inside its
    // transaction): raise with the error's text; a missing or inactive
    // layout only sets v_erro/erroUSB after its message.
    void imprimirEtiquetaDestino();
    void imprimirEtiquetaLinha();
    void Q_BuscaLayoutBeforeOpen();
    // Shows the labels of the last confirmation as the printer draws them.
    void btnVisualizarEtiquetaClick();
    // The port the labels go to: the printer dialog's text, trimmed.
    QString portaImpressora() const;
    // Dots per millimetre of the workstation's label printer (8, 12 or 24).
    int pontosPorMmImpressora();
    // Texts of the label printing.
    static QString msgLayoutDestinoAusente();
    static QString msgLayoutLinhaAusente();
    static QString msgLayoutInativo(const QString &layout);
    static QString msgSemEtiquetaRastreabilidade();
    static QString msgNenhumaEtiquetaImpressa();
    static QString tituloVisualizarEtiqueta();

    // ========================================================================
    // Product and lot entry (U_PesagemDesossaDetalheProduto.cpp, U_PesagemDesossaDetalheLote.cpp)
    // ========================================================================
    void definirConsultasProduto();
    void ligarEventosProduto();
    void Edit3Enter();
    void Edit3Exit();
    void Edit4Exit();
    // F3 in the product or lot box: its search, when the search button is enabled.
    void Edit3KeyDown(QKeyEvent *event);
    void Edit4KeyDown(QKeyEvent *event);
    void SpeedButton1Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void DBLookupComboBox1CloseUp();
    // The products allowed at the station (FiltroPesquisa: code and
    // description, for the search dialog).
    QString sqlBuscaProduto(bool FiltroPesquisa);
    // Edit3Exit's steps for a product of the list (`produto` on its row).
    void produtoEncontrado(TQuery &produto, qlonglong codigo);
    bool saindoDoProduto = false;   // Edit3Exit running
    // The order's settings decide the input form (stock control version 2).
    void configurarFormaEntradaOP();
    // An order of the product in an active programme of the line on the entry's date.
    bool existeOPAtivaProduto();

    // ========================================================================
    // Order requirements on the raw material read (U_PesagemDesossaDetalheExigencias.cpp)
    // ========================================================================
    void definirConsultasExigencias();
    int minimoMesesCronologia = 0;
    int maximoMesesCronologia = 0;
    // true = accepted, except verificarProcedencia: true = refused.
    bool validarExigenciasDestino(const QString &banda);
    bool exigeDataAbateIgual();
    bool verificarDataAbateOP();
    void verificarDataAbateLeitura(double sequencial_produto, double id_registro_abate);
    bool verificarRecepcaoOP(double codigo_produto, double id_ordem_producao, double id_tabela_pcp);
    bool verificarProcedencia();

    // ========================================================================
    // Reader, codes and their dispatch, hook racks (U_PesagemDesossaDetalheLeitura.cpp)
    // ========================================================================
    void definirConsultasLeitura();
    void ligarEventosLeitura();
    // A code from the reader, typed into Edit6 or passed by the hook-rack dialog.
    void DataPacketLeitorPacket(QObject *Sender, const QString &Str);
    void Edit6Exit();
    void LerCodigoBarraAcumulado(const QString &codigo);
    void B_ConfLeitorClick();
    // F3 in Edit6: btnOp when it shows; true when the key was used.
    bool Edit6KeyDown(QKeyEvent *event);
    void ComPortLeitorAfterOpen();
    // The main reader of a non-empty CodBarra, and its three ways.
    void lerEtiqueta();
    void lerEtiquetaUnica();
    void lerGancheira();
    // A code is being read: a packet arriving then (a message is up) is
    // dropped, and reads never run inside one another.
    bool lendoCodigo = false;
    // The order current when a pallet code ("P") was read.
    QVariant vOrdemPallet;
    // Q_LoteEntrada holds the lot of the last box number read.
    bool loteEncontrado() const;
    // A pallet is being read (its boxes get the pallet's texts).
    bool lendoPallet() const;
    // Shared by the readers: the lot of a box number of the line's company
    // (Q_LoteEntrada), the box number cut from a stock code, and the lot checks
    // both readers run (accepted or the refusal's text, size and sound).
    void abrirLoteEntrada(const QString &numeroCaixa);
    bool imprimeEmpresa();
    CorteNumeroCaixa cortarNumeroCaixa(const QString &codigo, bool comFabrica);
    Veredicto verificarDevolucaoAberta();
    Veredicto verificarRastreioOrigem();
    Veredicto verificarValidade();
    Veredicto verificarBloqueio();
    // A refused read: sound, message, then the station as the rule says.
    void recusarLeitura(const Veredicto &v, const RegraRecusa &regra);
    // Edit6 emptied and enabled, CodBarra emptied, the focus on Edit6.
    void esquecerCodigo();
    // LimpaDados, and the product box emptied when it is read-only.
    void limparDadosLote();
    // "F12 - Manual" ticked with a reader form and a keyboard reader ("L").
    bool leitorTecladoManual() const;
    // The order's product is quartered automatically: it goes into the
    // product box and the tendal programme must be active (false: stop).
    bool aplicarQuarteioAutomatico(bool &automatico);
    // The lot's product into the product box (unless reclassification keeps
    // the one there); false when the product box refused it.
    bool colocarProdutoLote(const QString &codigoProduto);
    // The floor takes a box from a pallet marked for it: the pallet goes.
    void desmontarPallet(double id_pallet);

    // ========================================================================
    // Pallets (TF_PesagemDesossaDetalhe_Pallet.cpp, …_PalletRegistro.cpp)
    // ========================================================================
    bool alimentarPalletTendal();
    void lerPalletComum();
    bool alimentarPalletAgrupadoPorLote();
    // -- pallets: more declarations here --
    // A "P" code: a tendal pallet fed for its weighing, else an ordinary one read.
    void lerPallet();
    void definirConsultasPallet();
    // The pallet id of the code read ("P" + up to 15 digits); none otherwise.
    std::optional<qint64> idPalletLido() const;
    void abrirPallet(std::optional<qint64> id);
    // The order of the lot read's product (in that programme when given),
    // chosen unless a pallet is being validated.
    void selecionarOrdemPallet(const QVariant &idTabelaPcp);
    void selecionarOrdem(const QVariant &ordem);
    // A carcass box ("R") of a pallet: its lot read again, what the order's
    // destinations demand of its side; false when refused.
    bool verificarCaixaPallet(const QString &caixa);
    // After each box: the working set trimmed (Windows) and the screen
    // painted, the operator's keys and the devices' data left waiting.
    void processarEventosPallet();
    bool processandoPallet = false;
    bool palletTendalRecusado = false;
    QString codigoPallet;   // the "P" code being read
    // While a pallet is recorded: what the checks of its boxes ask of the
    // server, read for all of them at once (LotesPallet.h); none otherwise.
    std::shared_ptr<LotesPallet> lotesPallet;
    // Registration of a fed pallet (…_PalletRegistro.cpp).
    PesoDecimal pesoPalletExato(double peso) const;
    bool pesoPalletNosLimites(const PesoDecimal &parte);
    bool gravarPesoPallet(const PesoDecimal &peso);
    void encerrarRegistroPallet(TDatabase &banco, bool gravar);
    void fimRegistroPallet(TClientDataSet &caixas);
    void falhaRegistroPallet(TDatabase &banco);
    static QString msgPalletNaoEncontrado();
    static QString msgPalletNaoLocalizado(const QString &pallet);
    static QString msgFormaEntradaPallet();
    static QString msgIgnorarPesagemPallet();
    static QString msgProdutosForaFamilia(const QString &produtos, const QString &familia);
    static QString msgEtiquetasEsgotadasOP();
    static QString msgPesoMaiorQueZero();
    static QString msgPesoEtiquetaMenor();
    static QString msgFalhaNovaPesagem();
    static QString msgAguardeValidacoes();
    static QString msgPalletSemPeso();

    // ========================================================================
    // Stock and carcass label checks (U_PesagemDesossaDetalheLeituraEstoque.cpp,
    // U_PesagemDesossaDetalheLeituraRastreabilidade.cpp)
    // ========================================================================
    void definirConsultasLeituraEstoque();
    void lerEtiquetaEstoque();
    void lerEtiquetaRastreabilidade();
    void validarEtiqueta();
    // The order's item asks for leftovers of production.
    bool produtoSobra();
    // An active tendal programme for the automatic quartering (id_tabela_pcp_tendal).
    bool localizarTabelaPcpTendal();
    double sobraProducao = 0;

    // ========================================================================
    // Texts (TF_PesagemDesossaDetalheTextos.cpp)
    // ========================================================================
    static QString msgPesagemEncerrada();           // lot closed, F1 refused
    static QString msgSemProduto();                 // grouped-lot search
    static QString msgMaisDeUmaOP();                // prefix, then the orders
    static QString tituloCodigoBarras();
    static QString perguntaCodigoBarras();
    static QString tituloEtiquetaReprocesso();
    static QString tituloEtiquetaRastreabilidade();

    // The current order's field (null when there is none).
    QVariant ordemAtual(const QString &campo) const;
    // The entry list's current entry and line.
    static QVariant entrada(const QString &campo);
    static QVariant linha(const QString &campo);
    static QVariant parametroLista(const QString &campo);

protected:
    void changeEvent(QEvent *event) override;

private:
    void criarConsultas();
    void ligarEventos();
    void setTextsDetalhe();
    void definirColunas();
    void abrirConsultasParametros();
    void aplicarFormaEntradaInicial();
    void aplicarPermissoes();
    void ajustarProdutoControleEstoque();
    void montarClausulaGrf();
    // Label printing (TF_PesagemDesossaDetalheImpressao.cpp).
    void criarBotoesImpressao();
    void setTextsImpressao();
    void recusarLayout(const QString &mensagem);
    void imprimirLayout(const QVariant &idLayout, const orvex::labels::GeradorLayoutEtiqueta::Parametros &vincular,
                        bool destino);
    void guardarPortaImpressora();
    void restaurarPortaImpressora();
    void aviso(const QString &texto);
    void focar(QWidget *controle);
    void desligarEResetarF1();
    bool podeFocar(QWidget *controle) const;
};
