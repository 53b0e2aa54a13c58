#pragma once

// The database session of one label job, made in the job's own thread: a
// clone of the connection the module's session runs on (the host's own
// connection object; the module reads no credentials), opened, set up as
// the module's session is after it connects (application role, national
// settings, the job's company), and reached through its own alias. Closed
// and removed when the object goes, in the same thread.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TSessionDatabase;

class SessaoTrabalhoEtiqueta
{
public:
    using Preparo = std::function<void(TSessionDatabase &)>;

    // `origem`: the Qt SQL connection to clone; `alias`: the name the job's
    // statements use; `preparo`: the module's after-connect set-up (nothing
    // when empty). Raises EDatabaseError when the session cannot be opened
    // or set up.
    SessaoTrabalhoEtiqueta(const QString &origem, const QString &alias, const QVariant &empresa,
                           const Preparo &preparo);
    ~SessaoTrabalhoEtiqueta();
    SessaoTrabalhoEtiqueta(const SessaoTrabalhoEtiqueta &) = delete;
    SessaoTrabalhoEtiqueta &operator=(const SessaoTrabalhoEtiqueta &) = delete;

    const QString &alias() const { return m_alias; }

    // The connection behind the module's session `Data_Base` (or behind the
    // alias given), to be cloned: asked on the thread that owns it.
    static QString conexaoDaSessao(const QString &nomeBanco);

private:
    void fechar();

    QString m_alias;
    QString m_clone;
    std::unique_ptr<TSessionDatabase> m_sessao;
};
