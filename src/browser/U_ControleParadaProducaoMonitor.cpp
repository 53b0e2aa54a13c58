/*
 * Uses an application-wide event filter to spot operator input: a key press, a left or right
 * button press, a mouse move over an open menu, or the posted activity message. Each such event
 * emits atividade and restarts a zero-interval single-shot timer, and its timeout is re-emitted as
 * ocioso once the events already queued have run. Nothing is reported until instalar is called;
 * remover, which the destructor also runs, removes the filter and stops the timer.
 */
#include "U_ControleParadaProducaoMonitor.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

void NotificaAtividade(QObject *receiver)
{
    // A null receiver is ignored. The event is posted rather than sent, so the filter sees it on a
    // later pass of the event loop.
    if (receiver)
        QCoreApplication::postEvent(receiver, new QEvent(kMensagemAtividade));
}

TMonitorOcioso::TMonitorOcioso(QObject *parent) : QObject(parent)
{
    // A zero timer runs once everything waiting in the queue has run.
    m_filaVazia.setSingleShot(true);
    m_filaVazia.setInterval(0);
    connect(&m_filaVazia, &QTimer::timeout, this, &TMonitorOcioso::ocioso);
}

TMonitorOcioso::~TMonitorOcioso()
{
    remover();
}

void TMonitorOcioso::instalar()
{
    if (!m_instalado && qApp) {
        qApp->installEventFilter(this);
        m_instalado = true;
    }
    // This runs even when the filter is already installed, so calling instalar again restarts the
    // wait for idleness.
    agendarOcioso();
}

void TMonitorOcioso::remover()
{
    if (m_instalado && qApp)
        qApp->removeEventFilter(this);
    m_instalado = false;
    m_filaVazia.stop();
}

void TMonitorOcioso::agendarOcioso()
{
    // Before instalar or after remover nothing starts the timer, so ocioso cannot fire.
    if (m_instalado)
        m_filaVazia.start();
}

bool TMonitorOcioso::ehAtividade(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return true;
    case QEvent::MouseButtonPress: {
        const auto button = static_cast<QMouseEvent *>(event)->button();
        return button == Qt::LeftButton || button == Qt::RightButton;
    }
    case QEvent::MouseMove:
        // Moving over an open menu changes its highlighted item.
        return qobject_cast<QMenu *>(watched) != nullptr;
    default:
        return event->type() == kMensagemAtividade;
    }
}

bool TMonitorOcioso::eventFilter(QObject *watched, QEvent *event)
{
    if (ehAtividade(watched, event)) {
        emit atividade();
        agendarOcioso();
    }
    return false;   // nothing is consumed
}
