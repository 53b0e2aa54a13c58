/*
 * Inline helpers for the station's layout code. They create widgets with an object name, give
 * frames a styled panel, and set palette colours and fonts. They also build right-aligned numeric
 * boxes without buttons and a validator for typed weights.
 */
#pragma once

// Small helpers that lay out the station's controls (design code only).

#include <QDoubleSpinBox>
#include <QFrame>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QWidget>

namespace TelaEstacao {

template <typename T>
inline T *novo(QWidget *parent, const char *name)
{
    // Works for any widget type that has a constructor taking a parent widget.
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QFrame *painel(QWidget *parent, const char *name)
{
    auto *f = novo<QFrame>(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

inline void cor(QWidget *w, QPalette::ColorRole papel, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(papel, c);
    w->setPalette(pal);
}

inline void fonte(QWidget *w, int pontos, bool negrito = true)
{
    QFont f = w->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    w->setFont(f);
}

inline QDoubleSpinBox *numero(QWidget *parent, const char *name, int decimais)
{
    auto *e = novo<QDoubleSpinBox>(parent, name);
    e->setDecimals(decimais);
    // Any value between -99999 and 99999, shown with the given number of decimals.
    e->setRange(-99999.0, 99999.0);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// A weight box takes digits, one point and a leading minus only.
inline QValidator *validadorPeso(QObject *parent)
{
    // Every part is optional, so "", "-" and "12." are acceptable while typing. "-12.345" is
    // accepted; "1.2345" and "1,5" are rejected.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}([.][0-9]{0,3})?")), parent);
}

} // namespace TelaEstacao
