#pragma once

// Label jobs on a database of their own: the host's session attached as
// `Data_Base` (demo workstation ESTACAO-DEMO), printer-sim on loopback
// keeping each label it receives, and a modal seam that also notes the
// thread each message was shown on. Everything is undone when the test ends.

#include "support/Simulador.h"
#include "support/StationFixture.h"

#include "labels/U_GeraEtiquetaProducao.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using EtiquetaJob = U_GeraEtiquetaProducao::TEtiqueta;

// Answers the module's messages like the recording seam and notes whether
// each came to the user-interface thread.
class SeamComThread : public TRecordingModalSeam
{
public:
    int execDialog(QDialog *dialog) override
    {
        foraDaThreadPrincipal += QThread::currentThread() != QCoreApplication::instance()->thread();
        return TRecordingModalSeam::execDialog(dialog);
    }
    int foraDaThreadPrincipal = 0;
};

class TrabalhoEtiquetaFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        impressora = std::make_unique<Simulador>(caminhoSimulador("printer-sim"),
                                                 QStringList{QStringLiteral("--dir"), trabalhos()});
        ASSERT_TRUE(impressora->iniciado()) << impressora->erros().toStdString();
        s = std::make_unique<StationFixture>();
        seam = std::make_unique<SeamComThread>();
        // Labels the tests print by box number: the number and the server
        // session that ran the label's query.
        s->db.exec(QStringLiteral(
            "INSERT INTO ORVEX_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA) "
            "VALUES (9102, 'TESTE CAIXA', 1, 1, "
            "'SELECT CAST(:NUMERO_CAIXA AS VARCHAR(50)) \"NUMERO_CAIXA\", "
            "CAST(pg_backend_pid() AS VARCHAR(10)) \"PID\" FROM DUAL', "
            "'^XA^FD<<NUMERO_CAIXA>>|<<PID>>^FS^XZ')"));
    }

    void TearDown() override
    {
        aguardarTrabalhos();
        seam.reset();
        if (s)
            setModalSeam(&s->seam);
        s.reset();
        impressora.reset();
    }

    QString trabalhos() const { return m_pasta.filePath(QStringLiteral("trabalhos")); }

    // A job to the printer, pause 0 unless told.
    EtiquetaJob etiqueta(const QString &caixa, double layout = 9102) const
    {
        EtiquetaJob e;
        e.imprimeTesteira = true;
        e.numeroCaixa = caixa;
        e.idLayoutImpressao = layout;
        e.idLinhaProducao = 1;
        e.codigoEmpresa = 1;
        e.portaImpressora = impressora->endereco();
        e.nomeTerminal = QStringLiteral("ESTACAO-DEMO");
        return e;
    }

    static QPointer<TGeraEtiquetaTesteira> criar(const EtiquetaJob &e, int pausaMs = 0)
    {
        return TGeraEtiquetaTesteira::CriarEtq(e, false, pausaMs);
    }

    // Serves the jobs' messages until `pronto` or the time is over.
    static bool aguardar(const std::function<bool()> &pronto, int ms = 20000)
    {
        QDeadlineTimer prazo(ms);
        while (!pronto()) {
            if (prazo.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(2);
        }
        return true;
    }

    static bool aguardarTrabalhos(int ms = 20000)
    {
        return aguardar([] { return TGeraEtiquetaTesteira::ativos() == 0; }, ms);
    }

    // The label received as printer job `n` (1-based). printer-sim saves a
    // job before it closes the connection, and the job's send waits for that
    // close: once the job has ended its label is on disk.
    QByteArray rotulo(int n) const
    {
        QFile f(QDir(trabalhos()).filePath(QStringLiteral("job-%1.bin").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int rotulosRecebidos() const
    {
        return int(QDir(trabalhos()).entryList({QStringLiteral("job-*.bin")}, QDir::Files).size());
    }

    QStringList mensagens() const
    {
        QStringList t;
        for (const auto &m : seam->messages)
            t << m.text;
        return t;
    }

    std::unique_ptr<Simulador> impressora;
    std::unique_ptr<StationFixture> s;
    std::unique_ptr<SeamComThread> seam;

private:
    QTemporaryDir m_pasta;
};
