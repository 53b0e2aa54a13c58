#pragma once

#include "support/TestDatabase.h"

#include "session/ModalSeam.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class TQuery;

// The graphic upload on a workstation of its own: a database copied from
// the demo (packages 1-3, files LOGO/SIF/UE.GRF, layouts 1-3 needing
// packages), a host session as a demo operator with the module attached, a
// fresh folder as the configuration's (where PORTGRF.INI lives), a named
// workstation and a short printer time limit; dialogs go to `seam`. All
// undone at the end.
class GrfFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr const char *kEstacao = "BALANCA-GRF01";
    static constexpr int kTempoLimiteMs = 1500;

    void definirAmbiente(const QByteArray &variavel, const QByteArray &valor);
    QString pasta() const { return m_pasta.path(); }
    QString caminhoPortaGrf() const;
    // PORTGRF.INI as the port dialog writes it.
    void gravarPorta(const QString &porta);
    QByteArray lerArquivo(const QString &caminho) const;

    void hostExec(const QString &sql);
    QVariant hostValue(const QString &sql);
    // Numbers of a key of the key list (this session's), ascending.
    QList<int> chave(int numero);
    void preencherChave(int numero, const QList<int> &valores);
    // The ARQUIVO of a graphic file, as the database holds it.
    QByteArray arquivoGrf(int id);
    // Log rows of sent files: "file|package|user|station|port", by file id.
    QStringList registrosEnviados();

    // The rows of a file list: "NAME:ticked:status".
    static QStringList linhas(TQuery &itens);
    QStringList textos(TModalShown::Kind tipo) const;

    orvex::test::TestDatabase *db = nullptr;
    TRecordingModalSeam *seam = nullptr;

private:
    QTemporaryDir m_pasta;
    QString m_host;
    QList<QPair<QByteArray, QByteArray>> m_anteriores;
};
