/*
 * Runs production label jobs, each on its own thread, and makes them take turns through a
 * first-come ticket lock. A TGeraEtiquetaTesteira takes its place in the queue when it is built,
 * unless it uses the printer spool, and then starts its thread. Execute waits for its turn, opens
 * a session of its own and generates the labels one after the other. All live jobs sit in a
 * shared, mutex-guarded set so pararTodos can interrupt and free them. Each job is deleted when
 * its thread finishes, and errors go to the application's thread through relatarErro.
 */
#include "U_GeraEtiquetaProducao.h"

#include "labels/NumeroCaixaRetorno.h"
#include "labels/SessaoTrabalhoEtiqueta.h"

#include "dialogs/U_MensagemPadrao.h"
#include "session/EDatabaseError.h"
#include "session/ModuleExceptionHandler.h"
#include "session/SessaoThread.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"
#include "session/U_RotinasLibrary.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>

using U_GeraEtiquetaProducao::TEtiqueta;

// ---------------------------------------------------------------- the lock

quint64 TFixCriticalSection::Reservar()
{
    // Places are handed out in increasing order starting at 0, and each call gets a different one.
    QMutexLocker lock(&m_mutex);
    return m_proximoLugar++;
}

void TFixCriticalSection::Acquire(quint64 lugar)
{
    QMutexLocker lock(&m_mutex);
    // Only the holder of the place being served gets through. Every place reserved must later
    // reach Leave, or all later places wait forever.
    while (m_atendendo != lugar)
        m_vez.wait(&m_mutex);
}

void TFixCriticalSection::Enter()
{
    Acquire(Reservar());
}

void TFixCriticalSection::Leave()
{
    QMutexLocker lock(&m_mutex);
    // Serving moves to the next place, and every waiter wakes to check whether the turn is now its
    // own.
    ++m_atendendo;
    m_vez.wakeAll();
}

namespace {

// Made with the module, kept for its whole life.
TFixCriticalSection g_travaEtiquetas;

// Jobs alive (created and not freed), for LibExit.
QMutex g_trabalhosLock;
QSet<TGeraEtiquetaTesteira *> &trabalhos()
{
    // A function-local static, so the set exists before the first job registers in it.
    static QSet<TGeraEtiquetaTesteira *> t;
    return t;
}

QAtomicInteger<quint64> g_numeroTrabalho;

} // namespace

TFixCriticalSection &travaEtiquetas()
{
    return g_travaEtiquetas;
}

// ---------------------------------------------------------------- creation

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta &etq, bool etqInterna, int pausaMs)
    : etiqueta(etq), m_pausaMs(pausaMs), m_formatos(TFormatSettings::module()), m_nomeEstacao(NomeEstacao())
{
    // An internal label runs the loop once, and the requested count is kept in
    // quantidadeEtiquetasInternas.
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.etiquetaInterna = false;
    }
    const QString base = etiqueta.dataBaseName.trimmed().isEmpty() ? QStringLiteral("data_base")
                                                                    : etiqueta.dataBaseName.trimmed();
    // Each job has a session of its own: Qt SQL connections stay in the
    // thread that made them.
    dataBaseNameThread = base + QStringLiteral("#etiqueta") + QString::number(++g_numeroTrabalho);
    m_conexaoOrigem = SessaoTrabalhoEtiqueta::conexaoDaSessao(base);
    QVariant empresa = etiqueta.codigoEmpresa;
    if (DataModule_Library && DataModule_Library->Database1) {
        TSessionDatabase *sessao = DataModule_Library->Database1;
        m_preparaSessao = sessao->AfterConnect;
        // The company stored in the label wins. Only a null or invalid one falls back to the
        // session's DEFAULT COMPANY.
        if (empresa.isNull() || !empresa.isValid())
            empresa = sessao->ParamValue(QStringLiteral("DEFAULT COMPANY"));
    }
    m_empresaSessao = empresa;

    {
        QMutexLocker lock(&g_trabalhosLock);
        trabalhos().insert(this);
    }
    // The place in the label queue is the order of creation.
    if (!etiqueta.usaSpoolImpressora)
        m_lugar = travaEtiquetas().Reservar();
    // The object deletes itself on the event loop once its thread ends, so callers must not keep a
    // raw pointer to it.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    // Freed by LibExit before its end: wait for the run to finish first.
    wait();
    // Removal happens after wait(), so ativos() still counts a job whose run is ending.
    QMutexLocker lock(&g_trabalhosLock);
    trabalhos().remove(this);
}

int TGeraEtiquetaTesteira::ativos()
{
    QMutexLocker lock(&g_trabalhosLock);
    return int(trabalhos().size());
}

void TGeraEtiquetaTesteira::pararTodos()
{
    // QPointer becomes null when a job is deleted elsewhere, for example by its own deleteLater,
    // so the loops below skip it.
    QList<QPointer<TGeraEtiquetaTesteira>> vivos;
    {
        QMutexLocker lock(&g_trabalhosLock);
        for (TGeraEtiquetaTesteira *t : std::as_const(trabalhos()))
            vivos << QPointer<TGeraEtiquetaTesteira>(t);
    }
    for (const auto &t : std::as_const(vivos))
        if (t)
            t->requestInterruption();
    // The jobs may still be showing a message: keep serving them. A job
    // that ended is freed here at the latest.
    for (const auto &t : std::as_const(vivos)) {
        // Events keep being processed while waiting because a job can block on its message or on
        // relatarErro, which both need this thread. Deleting a null pointer does nothing.
        while (t && !t->wait(20))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        delete t.data();
    }
}

// ---------------------------------------------------------------- the run

void TGeraEtiquetaTesteira::Execute()
{
    TFormatSettingsThreadCopy formatos(m_formatos);
    const bool comTrava = !etiqueta.usaSpoolImpressora;
    // The turn is taken before anything else, and Leave at the end runs even after an error or
    // interruption, so the queue moves on.
    if (comTrava)
        travaEtiquetas().Acquire(m_lugar);
    // FprocessoTerminado stays 0 while the run is in progress and becomes 1 just before the lock
    // is released.
    FprocessoTerminado.storeRelease(0);
    etiqueta.iteracaoEtiquetas = 0;
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    try {
        if (!isInterruptionRequested()) {
            // The session lives for the whole loop and is closed before the lock is released.
            SessaoTrabalhoEtiqueta sessao(m_conexaoOrigem, dataBaseNameThread, m_empresaSessao, m_preparaSessao);
            // The loop stops between labels when interruption is requested or m_encerrar is set.
            // The first label is the only one called with true.
            for (int i = 1; i <= etiqueta.qtdEtiquetas && !isInterruptionRequested() && !m_encerrar; ++i)
                gerarEtiqueta(i == 1);
        }
    } catch (...) {
        relatarErro(std::current_exception());
    }
    FprocessoTerminado.storeRelease(1);
    if (comTrava)
        travaEtiquetas().Leave();
}

void TGeraEtiquetaTesteira::gerarEtiqueta(bool primeira)
{
    ++etiqueta.iteracaoEtiquetas;
    // "ISENTO" (in any case) keeps its box number on every label. Otherwise, the first label keeps
    // a given number, and each later one, or one with no number, gets a new number.
    const bool isento = etiqueta.numeroCaixa.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0;
    if (!isento && (etiqueta.numeroCaixa.isEmpty() || !primeira))
        gerarNumeroCaixaEtiqueta();
    // validouEtq is reset for each label, and whatever it holds after printing becomes
    // retornoValidacaoTesteira.
    validouEtq = true;
    etiqueta.retornoValidacaoTesteira = true;

    bool impressa = false;
    if (etiqueta.imprimeTesteira) {
        const bool segundaVia = etiqueta.seta2ViaImpressa;
        QList<QPair<QVariant, QVariant>> marcas;
        // For a second copy, the boxes are marked first. If marking fails, nothing is printed and
        // impressa stays false.
        if (!segundaVia || marcarSegundaVia(marcas)) {
            try {
                // The layout is printed with false and then with true. The second call runs only
                // if the first succeeded and the job is not ending.
                impressa = imprimirLayout(false);
                if (impressa && !m_encerrar)
                    impressa = imprimirLayout(true);
            } catch (...) {
                impressa = false;
                relatarErro(std::current_exception());
            }
            // A copy that did not come out keeps the mark the box had.
            if (!impressa && segundaVia)
                restaurarSegundaVia(marcas);
        }
    }
    etiqueta.retornoValidacaoTesteira = validouEtq;
    // The pause between labels follows only a label that printed or needed no printing. A failed
    // print marks the label invalid instead.
    if (impressa || !etiqueta.imprimeTesteira) {
        if (m_pausaMs > 0)
            msleep(m_pausaMs);
    } else {
        etiqueta.retornoValidacaoTesteira = false;
    }
}

void TGeraEtiquetaTesteira::gerarNumeroCaixaEtiqueta()
{
    try {
        const orvex::labels::LinhaNumeroCaixa linha =
            orvex::labels::lerLinhaNumeroCaixa(etiqueta.idLinhaProducao, dataBaseNameThread);
        etiqueta.codigoFabricaCodBar = linha.codigoFabrica.isNull() ? QString() : linha.codigoFabrica.toString();
        etiqueta.numeroCaixa = orvex::labels::gerarNumeroCaixa(linha, dataBaseNameThread);
    } catch (...) {
        // A failure leaves the label with no box number, and the next label tries again.
        etiqueta.numeroCaixa.clear();
    }
}

// ---------------------------------------------------------------- second copy

bool TGeraEtiquetaTesteira::marcarSegundaVia(QList<QPair<QVariant, QVariant>> &marcas)
{
    // The select, update and insert run in one transaction, so a failure in any of them undoes all
    // three.
    TDatabase banco(dataBaseNameThread);
    try {
        banco.StartTransaction();
        {
            TQuery q(dataBaseNameThread);
            q.SQL.Add(QStringLiteral("SELECT ID_LOTE_ENTRADA, SEGUNDA_VIA FROM ORVEX_PCP.LOTE_ENTRADA"));
            // FOR UPDATE locks the box's rows so the marks saved here cannot change before the
            // update.
            q.SQL.Add(QStringLiteral(" WHERE NUMERO_CAIXA = :numero_caixa FOR UPDATE"));
            q.ParamByName(QStringLiteral("numero_caixa")).setAsString(etiqueta.numeroCaixa);
            q.Open();
            // Each row's id and previous SEGUNDA_VIA are kept, so restaurarSegundaVia can put them
            // back.
            for (q.First(); !q.Eof(); q.Next())
                marcas.append({q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value(),
                               q.FieldByName(QStringLiteral("SEGUNDA_VIA")).Value()});
        }
        {
            TQuery q(dataBaseNameThread);
            q.SQL.Add(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET SEGUNDA_VIA = 1"));
            q.SQL.Add(QStringLiteral(" WHERE NUMERO_CAIXA = :numero_caixa"));
            q.ParamByName(QStringLiteral("numero_caixa")).setAsString(etiqueta.numeroCaixa);
            q.ExecSQL();
        }
        {
            TQuery q(dataBaseNameThread);
            q.SQL.Add(QStringLiteral("INSERT INTO ORVEX_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)"));
            q.SQL.Add(QStringLiteral("VALUES (:id_lote_entrada, :id_motivo_segunda_via, :estacao)"));
            TParam &lote = q.ParamByName(QStringLiteral("id_lote_entrada"));
            lote.setValue(etiqueta.idLoteEntrada);
            // The type is set after the value, so the id binds as a float whatever variant it
            // held.
            lote.setDataType(ftFloat);
            TParam &motivo = q.ParamByName(QStringLiteral("id_motivo_segunda_via"));
            motivo.setValue(etiqueta.idMotivoSegundaVia);
            motivo.setDataType(ftFloat);
            q.ParamByName(QStringLiteral("estacao")).setAsString(etiqueta.nomeTerminal);
            q.ExecSQL();
        }
        banco.Commit();
        return true;
    } catch (const std::exception &erro) {
        try {
            banco.Rollback();
        } catch (...) {
            // The error shown is the first one.
        }
        // After a rollback there is nothing to restore, so the caller gets an empty list.
        marcas.clear();
        const auto *e = dynamic_cast<const EDatabaseError *>(&erro);
        // The message is shown at size 20 with the error sound. A database error shows its own
        // message, and any other error shows what().
        mostrarMensagem(e ? e->message() : QString::fromUtf8(erro.what()), 20, true);
        return false;
    }
}

void TGeraEtiquetaTesteira::restaurarSegundaVia(const QList<QPair<QVariant, QVariant>> &marcas)
{
    try {
        TQuery q(dataBaseNameThread);
        q.SQL.Add(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET SEGUNDA_VIA = :segunda_via"));
        q.SQL.Add(QStringLiteral(" WHERE ID_LOTE_ENTRADA = :id_lote_entrada"));
        // Each box row gets its own saved mark back, updated by id with the same query.
        for (const auto &[lote, marca] : marcas) {
            TParam &id = q.ParamByName(QStringLiteral("id_lote_entrada"));
            id.setValue(lote);
            id.setDataType(ftFloat);
            TParam &m = q.ParamByName(QStringLiteral("segunda_via"));
            m.setValue(marca);
            m.setDataType(ftFloat);
            q.ExecSQL();
        }
    } catch (...) {
        relatarErro(std::current_exception());
    }
}

// ---------------------------------------------------------------- messages

void TGeraEtiquetaTesteira::mostrarMensagem(const QString &texto, int tamanho, bool som)
{
    // The message, size and sound are kept in members before MensagemPadrao is called with them.
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanho;
    disparaSomErro = som;
    MensagemPadrao(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
}

void TGeraEtiquetaTesteira::relatarErro(std::exception_ptr erro)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The handler runs on the application's thread, and the job blocks until it returns. Without
    // an application object the error is dropped.
    QMetaObject::invokeMethod(app, [erro] { handleApplicationException(erro); }, Qt::BlockingQueuedConnection);
}
