#pragma once

// The register of a confirmation on a database of its own: the demo station
// on order 1001 (line 1), carcass 2's slaughter record read (the destination
// label's lot), the labels going to printer-sim on loopback, and the state a
// confirmation leaves for the register set by each test. A configuration
// folder of the test's own, undone however the test ends.

#include "support/Simulador.h"
#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "station/ExigenciasApoio.h"
#include "station/rules/PesoOperacoes.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class RegistroEstacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tinhaConfig = qEnvironmentVariableIsSet("ORVEX_CONFIG");
        m_config = qgetenv("ORVEX_CONFIG");
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("ORVEX_CONFIG", m_pasta.filePath(QStringLiteral("pesagemdesossa.ini")).toLocal8Bit());
        QDir().mkpath(trabalhos());
        impressora = std::make_unique<Simulador>(caminhoSimulador("printer-sim"), QStringList{QStringLiteral("--dir"), trabalhos()});
        ASSERT_TRUE(impressora->iniciado()) << impressora->erros().toStdString();
        s = std::make_unique<StationFixture>();
        e = s->abrir(1001);
        ASSERT_NE(e, nullptr);
        ExigenciasApoio::abrirRegistroAbate(*e, 2, QVariant(), QStringLiteral("A"));
        e->F_PesagemQuarteioImpressora->ComboBox1->setEditText(impressora->endereco());
        s->seam.messages.clear();
        s->seam.dialogs.clear();
    }
    void TearDown() override
    {
        s.reset();
        impressora.reset();
        if (m_tinhaConfig)
            qputenv("ORVEX_CONFIG", m_config);
        else
            qunsetenv("ORVEX_CONFIG");
    }

    // What the confirmation leaves for the register: weight, pieces, form,
    // product, lot parameter and tares.
    void preparar(const char *peso, int pecas, int forma = TF_PesagemDesossaDetalhe::feBalanca,
                  const QString &produto = QStringLiteral("1001"))
    {
        e->cxRadioGroup1->setItemIndex(forma);
        e->Edit3->setText(produto);
        e->id_parametro_lote = 1;
        e->pesoGravarExato = *pesoDoTexto(QString::fromLatin1(peso));
        e->Peso_Gravar = e->pesoGravarExato.toDouble();
        e->pecasConfirmacao = pecas;
        e->NumEdit1->setValue(3.3);
        e->edtTaraGancheira->setValue(1.5);
        e->v_erro = false;
    }

    int pesagens() { return s->hostValue(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa "
                                                        "where id_ordem_producao = 1001")).toInt(); }
    QString trabalhos() const { return m_pasta.filePath(QStringLiteral("trabalhos")); }
    QByteArray trabalho(int n) const
    {
        QFile f(QDir(trabalhos()).filePath(QStringLiteral("job-%1.bin").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int quantosTrabalhos() const
    {
        return QDir(trabalhos()).entryList({QStringLiteral("job-*.bin")}, QDir::Files).size();
    }

    std::unique_ptr<Simulador> impressora;
    std::unique_ptr<StationFixture> s;
    TF_PesagemDesossaDetalhe *e = nullptr;

private:
    QTemporaryDir m_pasta;
    QByteArray m_config;
    bool m_tinhaConfig = false;
};
