#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include "session/ModalSeam.h"

class QAbstractButton;
class QPushButton;
class QWidget;

// Looks shared by the message dialogs of the floor: large bold red text and
// big flat buttons readable from a step away.
namespace DialogStyle {

inline QColor vermelhoEscuro() { return QColor(191, 0, 0); }
inline QColor vermelho() { return QColor(255, 0, 0); }

// A bold font `pixels` high.
QFont fonteNegrito(int pixels);
// The same font at `pontos` points (a size set by the caller).
QFont fonteNegritoPontos(int pontos);
// Size in points of a font however it was given.
int pontos(const QFont &font);

void pintarTexto(QWidget *widget, const QColor &color);
void pintarFundo(QWidget *widget, const QColor &color);
QPushButton *botao(QWidget *parent, const QString &name);

// What a message dialog shows: its caption, text, the size of the
// message's font and the buttons left visible (in the order given).
TModalShown face(TModalShown::Kind kind, const QWidget *dialog, const QString &text, const QFont &font,
                 const QList<QAbstractButton *> &buttons);

// Line breaks of the server's texts ("\r", "\r\n") as the toolkit's.
QString quebrasDeLinha(const QString &text);

} // namespace DialogStyle
