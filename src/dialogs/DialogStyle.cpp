/*
 * Builds the fonts, palette colours and buttons shared by the floor's message dialogs, and reads
 * back what such a dialog shows. The helpers only set properties on widgets or fonts they are
 * handed and keep no state. face relies on pontos to report the message font in points, whether
 * that font was sized in pixels or in points. quebrasDeLinha turns line breaks into "\n" before
 * text reaches a label or memo.
 */
#include "DialogStyle.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>
#include <cmath>

namespace DialogStyle {

QFont fonteNegrito(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QFont fonteNegritoPontos(int pontos)
{
    QFont font;
    // A size of zero or below falls back to 8 points, so the font always gets a usable size.
    font.setPointSize(pontos > 0 ? pontos : 8);
    font.setBold(true);
    return font;
}

int pontos(const QFont &font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    // Pixels are converted at 96 per inch, so 21 px gives 21 × 72 / 96 = 15.75, rounded to 16
    // points.
    if (font.pixelSize() > 0)
        return int(std::lround(font.pixelSize() * 72.0 / 96.0));
    // 0 means the font has neither a point size nor a pixel size set.
    return 0;
}

void pintarTexto(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    // Text and ButtonText are set as well as WindowText, so labels, edits and buttons under this
    // widget all take the colour.
    widget->setPalette(pal);
}

void pintarFundo(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    widget->setPalette(pal);
    // Without autoFillBackground a child widget does not paint its Window colour, and the parent
    // shows through.
    widget->setAutoFillBackground(true);
}

QPushButton *botao(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    // With autoDefault off, a button that has focus is not made the default for Return.
    button->setAutoDefault(false);
    button->setMinimumSize(110, 40);
    QFont font = button->font();
    font.setPixelSize(15);
    font.setBold(true);
    button->setFont(font);
    return button;
}

TModalShown face(TModalShown::Kind kind, const QWidget *dialog, const QString &text, const QFont &font,
                 const QList<QAbstractButton *> &buttons)
{
    TModalShown shown;
    shown.kind = kind;
    shown.caption = dialog->windowTitle();
    shown.text = text;
    shown.fontSize = pontos(font);
    for (QAbstractButton *button : buttons) {
        // isVisibleTo counts buttons that would show with the dialog even while the dialog itself
        // is hidden; null entries are skipped.
        if (button && button->isVisibleTo(dialog)) {
            shown.visibleButtons << button->objectName();
            shown.buttonTexts << button->text();
        }
    }
    return shown;
}

QString quebrasDeLinha(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The "\r\n" pairs must be replaced first: replacing each lone '\r' first would turn every
    // "\r\n" into two breaks.
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

} // namespace DialogStyle
