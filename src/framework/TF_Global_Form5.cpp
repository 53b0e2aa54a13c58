/*
 * Builds the fixed-border frame that the module's screens derive from: a white tool-bar panel
 * across the top with a sunken line under it, and a margined client layout that takes the rest of
 * the height. makeToolBarPanel and makeToolButton are free functions, so the lookup dialog can
 * build the same tool bar without deriving from this class. Buttons and separators are always
 * inserted before the trailing stretch of the tool-bar layout. An empty window title becomes a
 * translated placeholder that is swapped again on each language change.
 */
#include "TF_Global_Form5.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

// Each out-parameter may be null and is then left unset; the lookup dialog asks only for the tool
// bar and its layout.
QFrame *makeToolBarPanel(QWidget *owner, QWidget **panelTop, QWidget **toolBar,
                         QHBoxLayout **toolBarLayout, QFrame **bevel)
{
    auto *panel = new QFrame(owner);
    panel->setObjectName(QStringLiteral("Panel_ToolBar"));
    panel->setFixedHeight(37);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    auto *top = new QWidget(panel);
    top->setObjectName(QStringLiteral("Panel_TopToolBar"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(2, 1, 2, 1);

    auto *bar = new QWidget(top);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(1);
    // Added before any button, so the stretch is always the last item; makeToolButton and
    // AddToolSeparator depend on that.
    barLayout->addStretch(1);
    topLayout->addWidget(bar);

    auto *line = new QFrame(panel);
    line->setObjectName(QStringLiteral("Bevel_Panel"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    panelLayout->addWidget(top, 1);
    panelLayout->addWidget(line);

    if (panelTop)
        *panelTop = top;
    if (toolBar)
        *toolBar = bar;
    if (toolBarLayout)
        *toolBarLayout = barLayout;
    if (bevel)
        *bevel = line;
    return panel;
}

QToolButton *makeToolButton(QWidget *toolBar, QHBoxLayout *layout, const QString &name, int index)
{
    auto *button = new QToolButton(toolBar);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);   // speed buttons never take the focus
    // The stretch at the end keeps the buttons to the left.
    const int last = layout->count() - 1;
    // An index outside 0..last falls to last, just before the stretch: with two buttons and the
    // stretch, count is 3 and last is 2, so index -1 or 7 puts the new button third, and index 1
    // puts it between the two.
    layout->insertWidget(index < 0 || index > last ? last : index, button);
    return button;
}

TF_Global_Form5::TF_Global_Form5(QWidget *parent)
    : ModuleForm(parent)
{
    // Fixed size and no size grip here; TF_Single_Form5 turns both back on.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel_ToolBar = makeToolBarPanel(this, &Panel_TopToolBar, &ToolBar1, &m_toolBarLayout, &Bevel_Panel);
    layout->addWidget(Panel_ToolBar);
    m_clientLayout = new QVBoxLayout;
    m_clientLayout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(m_clientLayout, 1);
    setTexts();
}

QToolButton *TF_Global_Form5::AddToolButton(const QString &name, int index)
{
    return makeToolButton(ToolBar1, m_toolBarLayout, name, index);
}

void TF_Global_Form5::AddToolSeparator(int index)
{
    auto *line = new QFrame(ToolBar1);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    const int last = m_toolBarLayout->count() - 1;
    // Same clamping as makeToolButton, so a separator never lands after the stretch.
    m_toolBarLayout->insertWidget(index < 0 || index > last ? last : index, line);
}

void TF_Global_Form5::setTexts()
{
    // A screen's own title stays; only the placeholder follows the language.
    if (windowTitle().isEmpty() || windowTitle() == m_placeholderTitle) {
        // The translated text is kept so the test above still matches it after the next language
        // change.
        m_placeholderTitle = tr("<Inserir um Título>");
        setWindowTitle(m_placeholderTitle);
    }
}

void TF_Global_Form5::changeEvent(QEvent *event)
{
    ModuleForm::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
