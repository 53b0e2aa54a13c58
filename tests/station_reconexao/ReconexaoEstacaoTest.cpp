// The station after a server restart: the confirmation that meets the lost
// connection shows a clear error and writes nothing, the next one records;
// a loss inside the register leaves no part of the weighing and the
// operator learns whether the weighing's id reached the server.
#include "EstacaoReconexao.h"

#include "session/EDatabaseError.h"

#include <QLabel>

#include <functional>

namespace {

const char *kPerdida = "A conexão com o banco de dados foi perdida";

TEST_F(EstacaoReconexao, SessionEndedWhileIdleErrorShownThenTheNextConfirmationRecords)
{
    const int inicio = pesagens();
    confirmar();
    ASSERT_EQ(pesagens(), inicio + 1) << mensagens().toStdString();
    const int antes = pid();
    s.seam.messages.clear();

    encerrarSessao(antes);
    confirmar();
    EXPECT_EQ(pesagens(), inicio + 1);
    ASSERT_FALSE(s.seam.messages.isEmpty()) << "the operator is told";
    EXPECT_TRUE(mensagens().contains(QString::fromUtf8(kPerdida))) << mensagens().toStdString();

    s.seam.messages.clear();
    confirmar();
    EXPECT_EQ(pesagens(), inicio + 2) << mensagens().toStdString();
    EXPECT_TRUE(s.seam.messages.isEmpty()) << mensagens().toStdString();
    EXPECT_NE(pid(), antes);
    // Numbers go on from the recorded ones.
    EXPECT_EQ(s.db.value(QStringLiteral("SELECT string_agg(NUMERO::text, ',' ORDER BY NUMERO) FROM ORVEX_PEC.PESAGEM_DESOSSA"
                                        " WHERE ID_ORDEM_PRODUCAO = 1001 AND NUMERO > 2"))
                  .toString(),
              QStringLiteral("3,4"));
}

// Statements of a three-piece register, from the order's lock to the commit.
QStringList statementsOfTheRegister(std::function<void()> confirma)
{
    QStringList textos;
    {
        orvex::StatementObserver::Scope ver([&](const orvex::StatementEvent &ev) { textos << ev.text; });
        confirma();
    }
    int trava = -1;
    for (int i = 0; i < textos.size() && trava < 0; ++i)
        if (textos[i].contains(QStringLiteral("for update"), Qt::CaseInsensitive))
            trava = i;
    const int commit = int(textos.lastIndexOf(QStringLiteral("COMMIT")));
    if (trava < 0 || commit < trava) {
        ADD_FAILURE() << textos.join(QLatin1Char('\n')).toStdString();
        return {};
    }
    return textos.mid(trava, commit - trava + 1);
}

TEST_F(EstacaoReconexao, SessionEndedDuringTheRegisterLeavesNoPartOfTheWeighing)
{
    // A first confirmation looks up what the station looks up once; the
    // second one is every later one.
    const int inicio = pesagens();
    confirmar(3);
    const QStringList registro = statementsOfTheRegister([this] { confirmar(3); });
    ASSERT_GE(registro.size(), 4) << "no register seen: " << mensagens().toStdString();
    const int gravadas = pesagens();
    ASSERT_EQ(gravadas, inicio + 6);

    // Ended after the lock, half-way through the pieces, near the commit.
    const int pontos[] = {0, int(registro.size()) / 2, int(registro.size()) - 2};
    for (int ponto : pontos) {
        SCOPED_TRACE(registro[ponto].left(80).toStdString());
        const int processo = pid();
        double reservado = 0;
        int vistos = -1;
        s.seam.messages.clear();
        e->Label28->hide();   // shown by the weighing before
        {
            orvex::StatementObserver::Scope cortar([&](const orvex::StatementEvent &ev) {
                if (vistos < 0 && !ev.text.contains(QStringLiteral("for update"), Qt::CaseInsensitive))
                    return;
                if (vistos < 0)
                    reservado = e->idPesagemReservado;
                if (++vistos == ponto)
                    encerrarSessao(processo);
            });
            confirmar(3);
        }
        ASSERT_GT(reservado, 0);
        EXPECT_EQ(pesagens(), gravadas);
        EXPECT_EQ(linhasDaPesagem(reservado), 0);
        EXPECT_FALSE(e->Label28->isVisible()) << "no confirmation shown";
        const QString id = QString::number(reservado, 'f', 0);
        EXPECT_TRUE(mensagens().contains(QString::fromUtf8(kPerdida))) << mensagens().toStdString();
        EXPECT_TRUE(mensagens().contains(TF_PesagemDesossaDetalhe::msgPesagemCanceladaAposQueda(id)))
            << mensagens().toStdString();
    }

    confirmar(3);
    EXPECT_EQ(pesagens(), gravadas + 3) << mensagens().toStdString();
}

TEST_F(EstacaoReconexao, CommitAnswerLostTheOperatorIsToldTheWeighingWasRecorded)
{
    confirmar();
    const int gravadas = pesagens();
    const int processo = pid();
    double id = 0;
    s.seam.messages.clear();
    {
        // The server commits, then the session ends before its answer
        // arrives: the driver reports the lost connection.
        orvex::StatementObserver::Scope cortar([&](const orvex::StatementEvent &ev) {
            if (ev.text == QStringLiteral("COMMIT") && ev.ok && id == 0) {
                id = s.db.value(QStringLiteral("SELECT MAX(ID_PESAGEM_DESOSSA) FROM ORVEX_PEC.PESAGEM_DESOSSA")).toDouble();
                encerrarSessao(processo);
                throw EDatabaseError(QStringLiteral("server closed the connection unexpectedly"), QStringLiteral("08006"));
            }
        });
        confirmar();
    }
    ASSERT_GT(id, 0);
    EXPECT_EQ(pesagens(), gravadas + 1);
    EXPECT_TRUE(mensagens().contains(TF_PesagemDesossaDetalhe::msgPesagemGravadaAposQueda(QString::number(id, 'f', 0))))
        << mensagens().toStdString();

    s.seam.messages.clear();
    confirmar();
    EXPECT_EQ(pesagens(), gravadas + 2) << mensagens().toStdString();
}

} // namespace
