#pragma once

// What the operator does at the station in the tests, by control and key.

#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"
#include "session/TQuery.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <QToolButton>

// Chooses an input form as the operator does (its handlers run).
inline void escolheForma(StationFixture &s, int forma)
{
    QRadioButton *item = s.estacao->cxRadioGroup1->Buttons(forma);
    ASSERT_TRUE(item->isEnabled());
    item->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(s.estacao->cxRadioGroup1->ItemIndex(), forma);
}

// Opens the weighing with F1 in the form "Balança".
inline void abrePesagem(StationFixture &s)
{
    escolheForma(s, TF_PesagemDesossaDetalhe::feBalanca);
    ASSERT_EQ(s.estacao->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
    s.tecla(Qt::Key_F1);
    ASSERT_EQ(s.estacao->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionEncerrar());
    ASSERT_TRUE(s.estacao->Pesando);
}

inline double total(TF_PesagemDesossaDetalhe *e, const char *campo)
{
    return e->Q_Total.FieldByName(QString::fromLatin1(campo)).AsFloat();
}

// The stock box just read, as the label reading leaves it.
inline void leCaixa(TF_PesagemDesossaDetalhe *e, const QString &caixa)
{
    e->Q_LoteEntrada.Close();
    e->Q_LoteEntrada.SQL.Clear();
    e->Q_LoteEntrada.SQL.Add(QStringLiteral("SELECT L.* FROM ORVEX_PCP.LOTE_ENTRADA L WHERE L.NUMERO_CAIXA = :CAIXA"));
    e->Q_LoteEntrada.ParamByName(QStringLiteral("CAIXA")).setAsString(caixa);
    e->Q_LoteEntrada.Open();
}
