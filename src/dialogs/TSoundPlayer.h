#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

// The two sounds of the floor: "ok" after a weighing, "erro" on a refusal.
// A file that is not there (or cannot be played) gives the system beep
// instead; a sound never raises.
class TSoundPlayer : public QObject
{
    Q_OBJECT
public:
    static TSoundPlayer &instance();

    // Paths from the settings: $ORVEX_SOM_OK / $ORVEX_SOM_ERRO, else the keys
    // Som/Ok and Som/Erro of the configuration file, else the plant's
    // standard places.
    static QString arquivoSomOk();
    static QString arquivoSomErro();
    static QString arquivoSomOkPadrao() { return QStringLiteral("c:\\work\\ok.wav"); }
    static QString arquivoSomErroPadrao() { return QStringLiteral("c:\\work\\Erro.wav"); }

    // Plays the file, or beeps when it does not exist. True when the file
    // was started. Safe from any thread (the sound starts on the GUI thread).
    bool play(const QString &file);
    bool tocarOk() { return play(arquivoSomOk()); }
    bool tocarErro() { return play(arquivoSomErro()); }

signals:
    void played(const QString &file);
    void beeped();

private:
    explicit TSoundPlayer(QObject *parent = nullptr);
    void beep();
    QSoundEffect *effect(const QString &file);

    QHash<QString, QSoundEffect *> m_effects;
};
