#pragma once
// The demo station on order 1001 ready to confirm a manual weighing of
// product 1001 (10.000 in the weight box, a keyboard reader, no label to
// print), and the administrator's hand to end the station's server session
// as a server restart does. Everything goes with the fixture.

#include "support/StationFixture.h"

#include "session/StatementObserver.h"
#include "station/TCF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

class EstacaoReconexao : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET FORMA_ENTRADA_PADRAO = 'M',"
                                  " LOCALIZA_OP_SAID_PROD_CODBARRA = 0 WHERE ID_LINHA_PRODUCAO = 1"));
        s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET DATA_ABATE = NULL WHERE ID_ORDEM_PRODUCAO = 1001"));
        s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL"
                                  " WHERE ESTACAO = 'ESTACAO-DEMO'"));
        s.hostExec(QStringLiteral("UPDATE ORVEX_PEC.DESTINO_ABATE SET IMPRIME_ETIQUETA = 0"));
        e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        e->PlayerErro = {QStringLiteral("/nao/existe/erro.wav"), true};
        e->PlayerOK = {QStringLiteral("/nao/existe/ok.wav"), true};
        s.seam.messages.clear();
    }

    // F5 on a load of `pecas` pieces, as the operator confirms it.
    void confirmar(int pecas = 1)
    {
        e->Edit3->setText(QStringLiteral("1001"));
        e->Edit2->setText(QStringLiteral("10.000"));
        e->Nova_Pesagem = true;
        e->pecasConfirmacao = 0;
        e->pnlQtdManual->setVisible(pecas > 1);
        e->nEdtQtdManual->setValue(pecas);
        s.clica(QStringLiteral("B_Confirma"));
        QCoreApplication::processEvents();
    }

    // The station's server process; read before the session is ended.
    int pid() { return s.hostValue(QStringLiteral("SELECT pg_backend_pid()")).toInt(); }
    // Ends the session `processo` on the server and waits until it is gone.
    void encerrarSessao(int processo)
    {
        EXPECT_TRUE(s.db.value(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(processo)).toBool());
    }

    // Committed rows, read as the administrator (the station's own session
    // may be the one that was ended).
    int pesagens() { return s.db.value(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA")).toInt(); }
    // Rows of any kind a weighing id left behind.
    int linhasDaPesagem(double id)
    {
        const QString n = QString::number(id, 'f', 0);
        return s.db.value(QStringLiteral(
                              "SELECT (SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA >= %1)"
                              "     + (SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE WHERE ID_PESAGEM_DESOSSA >= %1)")
                              .arg(n))
            .toInt();
    }
    QString mensagens() const { return s.mensagens().join(QStringLiteral(" | ")); }

    StationFixture s;
    TF_PesagemDesossaDetalhe *e = nullptr;
};
