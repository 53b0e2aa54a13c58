#pragma once

// Pallets at the station on a database of its own: the demo workstation with
// a silent scale, codes handed to the reading as the reader hands them, the
// weight of a confirmation set as the scale leaves it.

#include "support/BalancaMuda.h"
#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"
#include "session/ModuleExceptionHandler.h"
#include "session/StatementObserver.h"
#include "station/rules/PesoOperacoes.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

class EstacaoPallet : public ::testing::Test {
protected:
    static constexpr int B = TF_PesagemDesossaDetalhe::feBalanca;
    static constexpr int L = TF_PesagemDesossaDetalhe::feLeitor;
    static constexpr int A = TF_PesagemDesossaDetalhe::feLeitorBalanca;

    void SetUp() override
    {
        balanca = std::make_unique<BalancaMuda>();
        s = std::make_unique<StationFixture>();
    }
    void TearDown() override
    {
        s.reset();
        balanca.reset();
    }

    // Statements on the test's database before the station opens.
    void preparar(const QStringList &sql)
    {
        for (const QString &q : sql)
            s->hostExec(q);
    }
    TF_PesagemDesossaDetalhe *abrir(int ordem, int forma, int linha = 1)
    {
        e = s->abrir(ordem, linha);
        if (!e)
            return nullptr;
        if (e->cxRadioGroup1->ItemIndex() != forma) {
            e->cxRadioGroup1->Buttons(forma)->click();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(e->cxRadioGroup1->ItemIndex(), forma);
        s->seam.messages.clear();
        antes = s->hostValue(QStringLiteral("select coalesce(max(id_pesagem_desossa), 0) from orvex_pec.pesagem_desossa"))
                    .toLongLong();
        return e;
    }
    // A code from the reader; every statement sent meanwhile is kept.
    void ler(const QString &codigo)
    {
        orvex::StatementObserver::Scope observador([this](const orvex::StatementEvent &ev) { enviados << ev.text; });
        ModuleForm::guarded([&] { e->LerCodigoBarraAcumulado(codigo); });
        QCoreApplication::processEvents();
    }
    // The scale's stable load confirmed (F5 as the scale fires it).
    void confirmar(const char *peso)
    {
        orvex::StatementObserver::Scope observador([this](const orvex::StatementEvent &ev) { enviados << ev.text; });
        e->pesoGravarExato = *pesoDoTexto(QString::fromLatin1(peso));
        e->Peso_Gravar = e->pesoGravarExato.toDouble();
        e->Edit2->setText(QString::fromLatin1(peso));
        e->Nova_Pesagem = true;
        e->B_Confirma->setEnabled(true);
        ModuleForm::guarded([&] { e->B_ConfirmaClick(e->B_Confirma); });
        QCoreApplication::processEvents();
    }
    QString valor(const QString &sql) { return s->hostValue(sql).toString(); }
    int contar(const QString &sql) { return s->hostValue(sql).toInt(); }
    QStringList mensagens() const { return s->mensagens(); }
    QString ultima() const { return s->seam.messages.isEmpty() ? QString() : s->seam.messages.last().text; }
    int fonte() const { return s->seam.messages.isEmpty() ? 0 : s->seam.messages.last().fontSize; }
    // The weighings made since the station opened: "lot:weight|..." by id.
    QString novas()
    {
        return valor(QStringLiteral("select coalesce(string_agg(id_lote_entrada || ':' || peso, '|'"
                                    "                           order by id_pesagem_desossa), '')"
                                    "  from orvex_pec.pesagem_desossa where id_pesagem_desossa > %1")
                         .arg(antes));
    }
    bool desmontado(int pallet)
    {
        return !s->hostValue(QStringLiteral("select data_desmontagem from orvex_pcp.pallet where id_pallet = %1").arg(pallet))
                    .isNull();
    }

    std::unique_ptr<BalancaMuda> balanca;
    std::unique_ptr<StationFixture> s;
    TF_PesagemDesossaDetalhe *e = nullptr;
    QStringList enviados;
    qint64 antes = 0;
};
