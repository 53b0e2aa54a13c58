#pragma once

// Box labels printed in the background: a screen fills a job record,
// creates a TGeraEtiquetaTesteira with it and goes on at once. The job
// waits for the module-wide label lock (jobs print one after another, in
// the order they were created), opens a database session of its own,
// prints the label's layouts, keeps the second-copy mark of the box, shows
// its messages on the user-interface thread and frees itself.
//
//   U_GeraEtiquetaProducao::TEtiqueta etq;
//   etq.imprimeTesteira = true;
//   etq.numeroCaixa = caixa;
//   etq.idLoteEntrada = lote;
//   etq.idLayoutImpressao = 1;
//   etq.portaImpressora = porta;
//   TGeraEtiquetaTesteira::CriarEtq(etq, false);  // runs and frees itself

#include "devices/U_RotinaBalanca.h"
#include "session/TField.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <exception>
#include <functional>

class TDataSet;
class TQuery;
class TSessionDatabase;

namespace orvex::labels {
class MontadorSqlLayout;
}

namespace U_GeraEtiquetaProducao {

// The job record, copied into the job when it is created. Only what the
// module's jobs use; the steps of the general generator (lot creation,
// validation, shelves, spooler) are never asked for.
struct TEtiqueta {
    int iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool validaTesteira = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;
    bool seta2ViaImpressa = false;       // a second copy: mark the box and log it
    QVariant idMotivoSegundaVia;
    bool imprimeTesteira = false;
    bool retornoValidacaoTesteira = false;
    int qtdEtiquetas = 1;
    QString portaImpressora;
    QString numeroCaixa;                 // "ISENTO" (any case) keeps it for every label
    QVariant idLoteEntrada;
    double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao;
    QString nomeTerminal;
    QString dataBaseName;                // empty: "data_base"
    bool etiquetaInterna = false;
    TQuery *Q_ParametrosAdicionais = nullptr;

    // Label query parameters; the return weighing leaves them empty.
    QDateTime dataImpressa;
    QDateTime dataProducao;
    QDateTime dataValidade;
    PesoDecimal pesoLiquido;
    PesoDecimal pesoBruto;
    PesoDecimal taraCaixa;
    PesoDecimal taraEmbalagem;
    double numeroLote = 0;
    double sequencialProduto = 0;
    int qtdPC = 0;
    int banda = 0;
    QString codigoProduto;
    QString cracha;
    QString rastreabilidade;
    QVariant dataAbate;
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idCarcacaPesagem;
    QVariant idPallet;
    QVariant idGancheira;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
};

} // namespace U_GeraEtiquetaProducao

// The lock of all label jobs, fair: places are handed out in the order they
// are asked for (a job asks when it is created), and the lock passes from
// place to place in that order, so two labels confirmed in quick succession
// never swap.
class TFixCriticalSection
{
public:
    // A place in the queue; Acquire(place) waits for it.
    quint64 Reservar();
    void Acquire(quint64 lugar);
    // Acquire(Reservar()).
    void Enter();
    void Leave();

private:
    QMutex m_mutex;
    QWaitCondition m_vez;
    quint64 m_proximoLugar = 0;
    quint64 m_atendendo = 0;
};

// The one lock of the module's label jobs, made when the module is loaded.
TFixCriticalSection &travaEtiquetas();

class TGeraEtiquetaTesteira : public QThread
{
    Q_OBJECT
public:
    static constexpr int kPausaPadraoMs = 800;

    // Copies the record and starts at once; the job frees itself when it
    // ends (the caller keeps a QPointer at most). `pausaMs` is the time each
    // printed label keeps the lock afterwards.
    TGeraEtiquetaTesteira(const U_GeraEtiquetaProducao::TEtiqueta &etq, bool etqInterna,
                          int pausaMs = kPausaPadraoMs);
    // The screens' way to start a job: the job, for information only.
    static TGeraEtiquetaTesteira *CriarEtq(const U_GeraEtiquetaProducao::TEtiqueta &etq, bool etqInterna,
                                           int pausaMs = kPausaPadraoMs)
    {
        return new TGeraEtiquetaTesteira(etq, etqInterna, pausaMs);
    }
    ~TGeraEtiquetaTesteira() override;

    bool processoTerminado() const { return FprocessoTerminado.loadAcquire() != 0; }

    // Asks every job still alive to stop before its next label and waits
    // until all have ended, serving their messages meanwhile (GUI thread).
    static void pararTodos();
    // Jobs created and not freed yet.
    static int ativos();

    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    int quantidadeEtiquetasInternas = 0;
    U_GeraEtiquetaProducao::TEtiqueta etiqueta;
    QString dataBaseNameThread;

protected:
    void run() override { Execute(); }
    void Execute();

private:
    // One label of the job (steps of the loop), on the job's session.
    void gerarEtiqueta(bool primeira);
    void gerarNumeroCaixaEtiqueta();
    // Marks the box and logs the copy in one transaction; false (after a
    // message) when that failed. `marcas` gets each lot of the box with the
    // mark it had before.
    bool marcarSegundaVia(QList<QPair<QVariant, QVariant>> &marcas);
    void restaurarSegundaVia(const QList<QPair<QVariant, QVariant>> &marcas);

    // Layout printing (U_GeraEtiquetaProducao_Layout.cpp).
    bool imprimirLayout(bool segunda);
    bool imprimirLayoutNovo(double idLayout, TDataSet &layout);
    bool imprimirLayoutCampos(double idLayout, TDataSet &layout);
    void montarItemLayout(orvex::labels::MontadorSqlLayout &montador, const TDataSet &campos, const TDataSet &base);
    // Binds each declared parameter of the label query's table on `query`.
    void vincularParametros(TQuery &query, bool novoLayout);
    QVariant valorParametro(const QString &nome);
    QVariant empresaLinha();
    QVariant maquina();

    // Print file (U_GeraEtiquetaProducao_Arquivo.cpp); true when it failed.
    bool imprimirArquivo(const QString &arquivo, const QString &porta);

    // Shows a message on the user-interface thread and waits for it.
    void mostrarMensagem(const QString &texto, int tamanho, bool som);
    // An unexpected error goes to the module's error dialog, on the
    // user-interface thread.
    void relatarErro(std::exception_ptr erro);

    int m_pausaMs;
    quint64 m_lugar = 0;
    QString m_conexaoOrigem;
    std::function<void(TSessionDatabase &)> m_preparaSessao;
    QVariant m_empresaSessao;
    TFormatSettings m_formatos;
    QString m_nomeEstacao;
    QAtomicInt FprocessoTerminado;
    // The layout job's "end the job here" (a layout that does not exist).
    bool m_encerrar = false;
    // Cached per job: the line company and the workstation's scale row.
    bool m_empresaLinhaLida = false;
    QVariant m_empresaLinha;
    bool m_maquinaLida = false;
    QVariant m_maquina;
};
