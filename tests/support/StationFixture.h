#pragma once

// The weighing station on a database of its own: a host session as a demo
// operator, the module attached to it, the demo workstation's name, the
// entry list open on a line with an entry selected, and the station made
// for that entry and shown (offscreen, not modal). Every dialog goes to
// `seam`. Everything is undone when the fixture goes.

#include "support/TestDatabase.h"

#include "session/ModalSeam.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class QAbstractButton;
class TF_PesagemDesossa;
class TF_PesagemDesossaDetalhe;

class StationFixture
{
public:
    explicit StationFixture(const QString &user = QStringLiteral("OPERADOR1"));
    ~StationFixture();
    StationFixture(const StationFixture &) = delete;
    StationFixture &operator=(const StationFixture &) = delete;

    orvex::test::TestDatabase db;
    QString hostConnection;
    TRecordingModalSeam seam;
    std::unique_ptr<TF_PesagemDesossa> lista;
    std::unique_ptr<TF_PesagemDesossaDetalhe> estacao;

    // Runs a statement on the host's session; fails the test on error.
    void hostExec(const QString &sql);
    QVariant hostValue(const QString &sql);

    // The entry list on `linha`, with `ordem` selected, then the station for
    // it, shown. Null (and a test failure) when the entry is not listed.
    TF_PesagemDesossaDetalhe *abrir(int ordem, int linha = 1);
    // Closes and frees the station (its closing steps run).
    void fechar();

    // A control of the station by object name (a test failure when absent).
    template <typename T>
    T *controle(const QString &nome) const
    {
        T *c = procura<T>(nome);
        if (!c)
            falta(nome);
        return c;
    }
    // Clicks a button as the operator would (nothing when it is disabled).
    void clica(const QString &nome);
    // A key pressed with the station's window active.
    void tecla(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Texts of the messages shown so far.
    QStringList mensagens() const;

private:
    template <typename T>
    T *procura(const QString &nome) const;
    void falta(const QString &nome) const;
    bool m_pesquisaPropria = false;
    QByteArray m_clientName;
    bool m_tinhaClientName = false;
};

#include "station/TF_PesagemDesossaDetalhe.h"

template <typename T>
T *StationFixture::procura(const QString &nome) const
{
    return estacao ? estacao->findChild<T *>(nome) : nullptr;
}
