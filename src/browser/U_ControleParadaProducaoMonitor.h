#pragma once

// The operator's activity as the production stop control sees it: a key
// pressed, a left or right mouse button pressed, a menu item highlighted, or
// the station's activity message. Nothing else counts (timers, mouse moves,
// paints). When the event queue runs dry after that, the module is idle.

#include <QEvent>
#include <QObject>
#include <QTimer>

// The stations' activity message (window message 1025, the first user
// message). Post it to any object of the module to count as operator input.
inline constexpr QEvent::Type kMensagemAtividade = QEvent::Type(QEvent::User + 1);
void NotificaAtividade(QObject *receiver);

class TMonitorOcioso : public QObject
{
    Q_OBJECT
public:
    explicit TMonitorOcioso(QObject *parent = nullptr);
    ~TMonitorOcioso() override;

    // Watches every event of the application from now on.
    void instalar();
    void remover();
    bool instalado() const { return m_instalado; }

    // Reports idleness again once the pending events have run.
    void agendarOcioso();

    static bool ehAtividade(QObject *watched, QEvent *event);

signals:
    void atividade();
    void ocioso();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer m_filaVazia;
    bool m_instalado = false;
};
