// Two stations weighing on one order: the second one waits for the first
// one's commit and takes the next number; a first one that holds the order
// too long makes the second give up with a clear message, writing nothing.
// The other station is a session of its own on a thread, writing its
// weighing under the order's lock as the station does.
#include "RegistroEstacao.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Stands in for a second station. On its own thread and connection it locks order 1001, inserts
// one weighing numbered max+1, holds the lock for m_segurarMs and then commits.
class OutraEstacao {
public:
    OutraEstacao(const QString &banco, int segurarMs) : m_banco(banco), m_segurarMs(segurarMs) {}
    // The thread is joined before the members it uses are destroyed.
    ~OutraEstacao()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    // Starts and returns once the order is locked and its weighing written.
    bool iniciar()
    {
        m_thread = std::thread([this] { correr(); });
        // The loop polls every 10 ms until the row is locked or a statement has failed. It returns
        // false on failure, with erro holding the first error.
        while (!m_travada && !m_falhou)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return m_travada;
    }
    void aguardar()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // This is written by the thread and read by the test only after iniciar returns or the thread
    // is joined.
    QString erro;

private:
    void correr()
    {
        const QString nome = QStringLiteral("outra_estacao");
        {
            QSqlDatabase db = orvex::test::StandIn::open(nome, m_banco, orvex::test::StandIn::adminUser(),
                                                        orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
            QSqlQuery q(db);
            auto exec = [&](const QString &sql) {
                if (!q.exec(sql) && erro.isEmpty())
                    erro = q.lastError().text();
            };
            exec(QStringLiteral("begin"));
            // The station's register locks this same row, so the station blocks here until this
            // transaction commits or its own wait runs out.
            exec(QStringLiteral("select id_ordem_producao from orvex_pcp.ordem_producao"
                                " where id_ordem_producao = 1001 for update"));
            exec(QStringLiteral(
                "insert into orvex_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
                "       sequencial_produto, nome_terminal)"
                " select nextval('orvex_pec.sq_pesagem_desossa'), 1001, max(numero) + 1, 12.5, 1, 'ESTACAO-02'"
                "   from orvex_pec.pesagem_desossa where id_ordem_producao = 1001"));
            if (!erro.isEmpty()) {
                m_falhou = true;
                return;
            }
            // The flag is raised only after the insert, so the station starts its register while
            // the row is already locked and the number is already taken.
            m_travada = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(m_segurarMs));
            exec(QStringLiteral("commit"));
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
    }

    QString m_banco;
    int m_segurarMs;
    std::thread m_thread;
    std::atomic<bool> m_travada{false};
    std::atomic<bool> m_falhou{false};
};

QString numerosDaOrdem(StationFixture &s)
{
    // Each weighing above number 2 appears as number:terminal in number order, with a null
    // terminal shown as "-".
    return s.hostValue(QStringLiteral("select string_agg(numero || ':' || coalesce(nome_terminal, '-'), ',' order by numero)"
                                      "  from orvex_pec.pesagem_desossa where id_ordem_producao = 1001 and numero > 2"))
        .toString();
}

// The setting of the wait, restored however the test ends.
class EsperaNumeracao {
public:
    // The previous value is kept, including whether the variable was set at all, so the destructor
    // can restore it or unset it.
    explicit EsperaNumeracao(const QByteArray &segundos)
        : m_tinha(qEnvironmentVariableIsSet("ORVEX_ESPERA_NUMERACAO_S")), m_antes(qgetenv("ORVEX_ESPERA_NUMERACAO_S"))
    {
        qputenv("ORVEX_ESPERA_NUMERACAO_S", segundos);
    }
    ~EsperaNumeracao()
    {
        if (m_tinha)
            qputenv("ORVEX_ESPERA_NUMERACAO_S", m_antes);
        else
            qunsetenv("ORVEX_ESPERA_NUMERACAO_S");
    }

private:
    bool m_tinha;
    QByteArray m_antes;
};

} // namespace

TEST_F(RegistroEstacao, SecondStationWaitsAndTakesTheNextNumber)
{
    // The wait of 10 s is longer than the 800 ms hold, so the station waits, then numbers its
    // weighing 4, after the other station's 3.
    const EsperaNumeracao espera("10");
    OutraEstacao outra(s->db.name(), 800);
    ASSERT_TRUE(outra.iniciar()) << outra.erro.toStdString();
    preparar("20.000", 1);

    EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Gravado)
        << s->mensagens().join(QLatin1Char('|')).toStdString();
    outra.aguardar();

    EXPECT_EQ(numerosDaOrdem(*s), QStringLiteral("3:ESTACAO-02,4:%1").arg(e->nomeTerminal));
}

TEST_F(RegistroEstacao, OrderHeldTooLongEndsWithAClearMessageAndWritesNothing)
{
    // The wait of 1 s is shorter than the 4000 ms hold, so the station gives up with one message
    // and no queued job. Only the other station's weighing 3 remains.
    const EsperaNumeracao espera("1");
    OutraEstacao outra(s->db.name(), 4000);
    ASSERT_TRUE(outra.iniciar()) << outra.erro.toStdString();
    preparar("20.000", 1);

    EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Excecao);
    ASSERT_EQ(s->seam.messages.size(), 1);
    EXPECT_EQ(s->seam.messages.first().text,
              TF_PesagemDesossaDetalhe::msgNumeracaoOcupada(QStringLiteral("1001"), 1) + QLatin1Char('\r')
                  + QStringLiteral("Problemas ao confirmar processo. Processo cancelado!"));
    EXPECT_EQ(quantosTrabalhos(), 0);
    outra.aguardar();

    EXPECT_EQ(numerosDaOrdem(*s), QStringLiteral("3:ESTACAO-02"));
}
