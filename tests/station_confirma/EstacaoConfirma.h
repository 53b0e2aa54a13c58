#pragma once

// The station on order 1001 of the demo plant, set for a confirmation: the
// form "Manual" (no slaughter date on the order, a keyboard reader, so no
// port is opened), product 1001 in the product box, 10.000 in the weight
// box and a new load offered. Sounds go to files that are not there, so each
// one is a beep that the test counts.

#include "support/StationFixture.h"

#include "dialogs/TSoundPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

namespace confirma {

inline QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

class Estacao
{
public:
    explicit Estacao(const std::vector<const char *> &preparo = {}, const char *forma = "M")
    {
        s.hostExec(U("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET FORMA_ENTRADA_PADRAO = '%1' WHERE ID_LINHA_PRODUCAO = 1")
                       .arg(QString::fromLatin1(forma)));
        s.hostExec(U("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET DATA_ABATE = NULL WHERE ID_ORDEM_PRODUCAO = 1001"));
        s.hostExec(U("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL"
                     " WHERE ESTACAO = 'ESTACAO-DEMO'"));
        for (const char *sql : preparo)
            s.hostExec(U(sql));
        e = s.abrir(1001);
        if (!e)
            return;
        e->PlayerErro = {QStringLiteral("/nao/existe/erro.wav"), true};
        e->PlayerOK = {QStringLiteral("/nao/existe/ok.wav"), true};
        e->Edit3->setText(QStringLiteral("1001"));
        e->Edit2->setText(QStringLiteral("10.000"));
        e->Nova_Pesagem = true;
        e->pecasConfirmacao = 0;
        s.seam.messages.clear();
        pesagensAntes = pesagens();
        bipes = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::beeped);
        tocados = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::played);
    }

    // F5 as the operator presses it (nothing when the button is disabled).
    void confirmar()
    {
        s.clica(QStringLiteral("B_Confirma"));
        QCoreApplication::processEvents();
    }

    int pesagens() { return s.hostValue(U("SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA")).toInt(); }
    int logs() { return s.hostValue(U("SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA_LOG")).toInt(); }
    QString ultimoLog()
    {
        return s.hostValue(U("SELECT DESCRICAO || '|' || LIBERACAO || '|' || ID_ORDEM_PRODUCAO"
                             " FROM ORVEX_PEC.PESAGEM_DESOSSA_LOG ORDER BY ID_PESAGEM_DESOSSA_LOG DESC LIMIT 1"))
            .toString();
    }
    int sons() const { return int(bipes->count() + tocados->count()); }

    StationFixture s;
    TF_PesagemDesossaDetalhe *e = nullptr;
    int pesagensAntes = 0;
    std::unique_ptr<QSignalSpy> bipes;
    std::unique_ptr<QSignalSpy> tocados;
};

} // namespace confirma
