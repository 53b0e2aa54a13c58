// The module's session after its server connection was lost (server
// restarted, session ended by the administrator): the statement that meets
// the loss fails and says so; the next one runs on the host's connection
// opened again, with the session's settings, prepared statements and
// block functions made again.
#include "SessaoHospede.h"

#include <functional>

namespace {

const char *kBloco =
    "BEGIN\n"
    "  IF :MODO = 1 THEN\n"
    "    INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA, PESO) VALUES (:ID_CAIXA, :PESO);\n"
    "  ELSE\n"
    "    DELETE ORVEX_PCP.TESTE_CAIXA WHERE ID_CAIXA = :ID_CAIXA;\n"
    "  END IF;\n"
    "  SELECT COUNT(*) INTO :TOTAL FROM ORVEX_PCP.TESTE_CAIXA;\n"
    "END;";

void inserir(TQuery &q, int caixa, double peso)
{
    q.ParamByName(QStringLiteral("ID_CAIXA")).setAsInteger(caixa);
    q.ParamByName(QStringLiteral("PESO")).setAsFloat(peso);
    q.ExecSQL();
}

TEST_F(SessaoHospede, NextStatementRunsOnTheReopenedSessionWithItsSettingsAndStatements)
{
    // A prepared statement and a block function made on the first session.
    TQuery insere;
    insere.SQL.Add(QStringLiteral("INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA, PESO) VALUES (:ID_CAIXA, :PESO)"));
    inserir(insere, 1, 10.5);
    TQuery bloco;
    bloco.SQL.setText(QString::fromLatin1(kBloco));
    bloco.ParamByName(QStringLiteral("MODO")).setAsInteger(1);
    inserir(bloco, 2, 20);
    EXPECT_EQ(bloco.ParamByName(QStringLiteral("TOTAL")).AsInteger(), 2);
    TQuery lida;
    lida.SQL.Add(QStringLiteral("SELECT ID_CAIXA FROM ORVEX_PCP.TESTE_CAIXA ORDER BY ID_CAIXA"));
    lida.Open();
    const int antes = pid();

    encerrarSessao(antes);
    falhaPorQueda([&] { inserir(insere, 3, 30); });
    EXPECT_EQ(caixas(), 2);

    QStringList enviados;
    {
        orvex::StatementObserver::Scope ver([&](const orvex::StatementEvent &e) { enviados << e.text; });
        inserir(insere, 3, 30);
        inserir(bloco, 4, 40);
    }
    EXPECT_NE(pid(), antes) << "a new server session";
    EXPECT_EQ(bloco.ParamByName(QStringLiteral("TOTAL")).AsInteger(), 4);
    EXPECT_EQ(caixas(), 4);
    EXPECT_EQ(enviados.filter(QStringLiteral("CREATE")).size(), 1)
        << "the block's function made again on the new session: " << enviados.join(QLatin1Char('\n')).toStdString();
    // Rows read before the loss stay readable.
    EXPECT_TRUE(lida.Active());
    EXPECT_EQ(lida.RecordCount(), 2);

    // The set-up the module does after connecting: national formats and
    // the company of its parameters.
    TQuery sessao;
    sessao.SQL.Add(QStringLiteral("SELECT to_char(to_date('05/03/2026'), 'YYYY-MM-DD') AS DATA,"
                                  "       pkg_orvex.get_empresa() AS EMPRESA FROM DUAL"));
    sessao.Open();
    EXPECT_EQ(sessao.FieldByName(QStringLiteral("DATA")).AsString(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(sessao.FieldByName(QStringLiteral("EMPRESA")).AsInteger(), 1);
}

TEST_F(SessaoHospede, ALossMidTransactionIsReportedAndNothingOfItIsRedone)
{
    TDatabase banco;
    TQuery insere;
    insere.SQL.Add(QStringLiteral("INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA, PESO) VALUES (:ID_CAIXA, :PESO)"));
    TQuery bloco;
    bloco.SQL.setText(QString::fromLatin1(kBloco));
    bloco.ParamByName(QStringLiteral("MODO")).setAsInteger(1);

    // The loss met by a plain statement, by a block, and by the commit itself.
    const std::function<void()> depoisDaQueda[] = {
        [&] { inserir(insere, 2, 20); },
        [&] { inserir(bloco, 2, 20); },
        [&] { banco.Commit(); },
    };
    for (const auto &comando : depoisDaQueda) {
        banco.StartTransaction();
        inserir(insere, 1, 10);
        inserir(bloco, 3, 30);
        encerrarSessao(pid());
        falhaPorQueda(comando);
        // Until the caller's error path rolls back, the lost transaction
        // counts as running: statements and the commit refuse, nothing runs
        // outside a transaction on a new session.
        EXPECT_TRUE(banco.InTransaction());
        falhaPorQueda([&] { inserir(insere, 4, 40); });
        EXPECT_THROW(banco.Commit(), EDatabaseError);
        EXPECT_NO_THROW(banco.Rollback());
        EXPECT_FALSE(banco.InTransaction());
        EXPECT_EQ(caixas(), 0) << "nothing of the half-done transaction was written again";
    }

    // The next transaction works on a new session.
    banco.StartTransaction();
    inserir(insere, 1, 10);
    inserir(bloco, 2, 20);
    banco.Commit();
    EXPECT_EQ(caixas(), 2);
}

TEST_F(SessaoHospede, ServerOutOfReachFailsAtOnceAndTheNextStatementTriesAgain)
{
    TQuery conta;
    conta.SQL.Add(QStringLiteral("SELECT COUNT(*) AS N FROM ORVEX_PCP.TESTE_CAIXA"));
    conta.Open();
    conta.Close();
    // The cluster stops taking sessions for the database, as a server that
    // is still starting; said from outside the database itself.
    auto permitir = [this](bool sim) {
        QSqlDatabase fora = QSqlDatabase::contains(QStringLiteral("reconexao_fora"))
                                ? QSqlDatabase::database(QStringLiteral("reconexao_fora"))
                                : orvex::test::StandIn::open(QStringLiteral("reconexao_fora"), QStringLiteral("postgres"),
                                                             orvex::test::StandIn::adminUser(),
                                                             orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
        QSqlQuery q(fora);
        EXPECT_TRUE(q.exec(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                               .arg(db().name(), sim ? QStringLiteral("true") : QStringLiteral("false"))))
            << q.lastError().text().toStdString();
    };
    permitir(false);
    struct Devolve {
        std::function<void(bool)> permitir;
        ~Devolve()
        {
            permitir(true);
            QSqlDatabase::database(QStringLiteral("reconexao_fora"), false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("reconexao_fora"));
        }
    } devolve{permitir};

    encerrarSessao();
    falhaPorQueda([&] { conta.Open(); });
    // The re-open is refused: a clear error, still marked as a lost
    // connection, and no session half attached.
    try {
        conta.Open();
        ADD_FAILURE() << "opened while the server refuses connections";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.connectionLost());
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível conectar novamente ao banco de dados")))
            << e.message().toStdString();
    }
    EXPECT_TRUE(TDatabase().ConnectionLost());

    permitir(true);
    conta.Open();
    EXPECT_EQ(conta.FieldByName(QStringLiteral("N")).AsInteger(), 0);
    EXPECT_FALSE(TDatabase().ConnectionLost());
}

} // namespace
