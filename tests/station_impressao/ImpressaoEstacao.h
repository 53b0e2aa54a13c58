#pragma once

// The station's label printing on a database of its own: a configuration
// folder of the test's own (the printer port files are written beside the
// configuration file), undone however the test ends.

#include "support/StationFixture.h"

#include "station/ExigenciasApoio.h"

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ImpressaoEstacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tinhaConfig = qEnvironmentVariableIsSet("ORVEX_CONFIG");
        m_config = qgetenv("ORVEX_CONFIG");
        ASSERT_TRUE(m_pasta.isValid());
        qputenv("ORVEX_CONFIG", caminho(QStringLiteral("pesagemdesossa.ini")).toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_tinhaConfig)
            qputenv("ORVEX_CONFIG", m_config);
        else
            qunsetenv("ORVEX_CONFIG");
    }

    QString caminho(const QString &nome) const { return m_pasta.filePath(nome); }

    static void definirPorta(TF_PesagemDesossaDetalhe *e, const QString &porta)
    {
        e->F_PesagemQuarteioImpressora->ComboBox1->setEditText(porta);
    }

    // The traceability label of carcass 2's side A was read.
    static void lerRegistro2(TF_PesagemDesossaDetalhe *e)
    {
        ExigenciasApoio::abrirRegistroAbate(*e, 2, QVariant(), QStringLiteral("A"));
        ASSERT_FALSE(e->Q_RegistroAbate.IsEmpty());
    }

    static QByteArray ler(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_pasta;
    QByteArray m_config;
    bool m_tinhaConfig = false;
};
