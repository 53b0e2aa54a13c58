/*
 * Plays the floor's sound files, falling back to the system beep. One QSoundEffect per file is
 * kept in m_effects and reused. instance creates the single player and moves it to the
 * application's thread. play checks the file on the caller's thread, then starts the sound there
 * or queues the start to the player's thread.
 */
#include "TSoundPlayer.h"

#include "session/ModuleSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace {

QString setting(const char *variable, const QString &key, const QString &fallback)
{
    // The environment variable wins, then the INI key, then the fallback; an empty value at any
    // step passes to the next.
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString file = ModuleSettings::configFile();
    if (QFileInfo::exists(file)) {
        const QString value = QSettings(file, QSettings::IniFormat).value(key).toString();
        if (!value.isEmpty())
            return value;
    }
    return fallback;
}

} // namespace

TSoundPlayer &TSoundPlayer::instance()
{
    // Created on the first call and never deleted. It is moved to the application's thread so its
    // effects live there and queued starts run there.
    static auto *player = [] {
        auto *p = new TSoundPlayer;
        if (QCoreApplication::instance())
            p->moveToThread(QCoreApplication::instance()->thread());
        return p;
    }();
    return *player;
}

TSoundPlayer::TSoundPlayer(QObject *parent) : QObject(parent) {}

QString TSoundPlayer::arquivoSomOk()
{
    return setting("ORVEX_SOM_OK", QStringLiteral("Som/Ok"), arquivoSomOkPadrao());
}

QString TSoundPlayer::arquivoSomErro()
{
    return setting("ORVEX_SOM_ERRO", QStringLiteral("Som/Erro"), arquivoSomErroPadrao());
}

void TSoundPlayer::beep()
{
    QApplication::beep();
    emit beeped();
}

QSoundEffect *TSoundPlayer::effect(const QString &file)
{
    // A reference into the hash: a new key inserts a null entry, which is filled here, so later
    // calls return the same effect.
    QSoundEffect *&sound = m_effects[file];
    if (!sound) {
        sound = new QSoundEffect(this);
        sound->setSource(QUrl::fromLocalFile(file));
    }
    return sound;
}

bool TSoundPlayer::play(const QString &file)
{
    const QFileInfo info(file);
    // The file check is done and captured on the calling thread, so the return value does not wait
    // for a queued start.
    const bool exists = info.isFile() && info.isReadable();
    auto start = [this, file, exists] {
        if (!exists) {
            beep();
            return;
        }
        try {
            QSoundEffect *sound = effect(file);
            // A source that failed to load gives the beep instead of silence.
            if (sound->status() == QSoundEffect::Error) {
                beep();
                return;
            }
            sound->play();
            emit played(file);
        } catch (...) {
            beep();
        }
    };
    // On the player's own thread the sound starts at once; from any other thread the start is
    // queued and play returns without waiting.
    if (QThread::currentThread() == thread())
        start();
    else
        QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
    return exists;
}
