#pragma once

// The station on order 1001 (programme 101, family TRASEIRO, lot 1) of the
// demo plant, and the operator's moves on the product and lot boxes.

#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

// A code typed into the product box, which is then left.
inline void informaProduto(TF_PesagemDesossaDetalhe *e, const QString &codigo)
{
    e->Edit3->setText(codigo);
    e->Edit3Exit();
    QCoreApplication::processEvents();
}

inline void informaLote(TF_PesagemDesossaDetalhe *e, const QString &numero)
{
    e->Edit4->setText(numero);
    e->Edit4Exit();
    QCoreApplication::processEvents();
}

// Chooses an input form as the operator does (its handlers run).
inline void escolheForma(StationFixture &s, int forma)
{
    QRadioButton *item = s.estacao->cxRadioGroup1->Buttons(forma);
    ASSERT_TRUE(item->isEnabled());
    item->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(s.estacao->cxRadioGroup1->ItemIndex(), forma);
}

// The messages shown so far with their font sizes ("text|size").
inline QStringList mensagensComTamanho(const StationFixture &s)
{
    QStringList t;
    for (const auto &m : s.seam.messages)
        t << QStringLiteral("%1|%2").arg(m.text).arg(m.fontSize);
    return t;
}

// No error reached the module's error dialog.
inline bool semErroDoServidor(const StationFixture &s)
{
    for (const auto &m : s.seam.messages)
        if (m.kind == TModalShown::ErrorDialog)
            return false;
    return true;
}
