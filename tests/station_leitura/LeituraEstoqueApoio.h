#pragma once

// The station on the demo plant for the label checks: a code handed to a
// reader as the dispatch hands it, and what the operator then sees and hears.

#include "support/StationFixture.h"

#include "dialogs/TSoundPlayer.h"
#include "framework/TRadioGroup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

// The station open on an order, its error sound counted (the message dialog
// plays one, the reader's own error sound one more).
struct EstacaoLeitura {
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = nullptr;
    std::unique_ptr<QSignalSpy> bipes;
    std::unique_ptr<QSignalSpy> tocados;

    // `antes` changes the test's database before the station opens.
    bool abrir(int ordem, int linha = 1)
    {
        e = s.abrir(ordem, linha);
        if (!e)
            return false;
        // A sound file that is not there: every error sound is a beep of the player.
        e->PlayerErro = {QStringLiteral("/nao/existe/erro.wav"), true};
        s.seam.messages.clear();
        return true;
    }
    void forma(int indice)
    {
        QRadioButton *item = e->cxRadioGroup1->Buttons(indice);
        ASSERT_TRUE(item->isEnabled());
        item->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(e->cxRadioGroup1->ItemIndex(), indice);
    }
    // Sounds from here on.
    void contarSons()
    {
        QCoreApplication::processEvents();
        bipes = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::beeped);
        tocados = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::played);
        s.seam.messages.clear();
    }
    int sons()
    {
        QCoreApplication::processEvents();
        return int(bipes->count() + tocados->count());
    }
    // The code as the dispatch leaves it before a reader runs.
    void codigo(const QString &c)
    {
        e->CodBarra = c;
        e->v_erro = false;
        e->erroUSB = false;
        contarSons();
    }
};

// What one refused read showed.
struct Mostrado {
    QString texto;
    int tamanho = 0;
};

inline Mostrado ultimaMensagem(const StationFixture &s)
{
    if (s.seam.messages.isEmpty())
        return {};
    return {s.seam.messages.last().text, s.seam.messages.last().fontSize};
}
