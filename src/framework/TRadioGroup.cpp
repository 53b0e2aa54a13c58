/*
 * Keeps a group box of radio buttons laid out in a grid and tracks the chosen index itself. An
 * operator click can then raise Editing while the old choice is still shown, and Click after the
 * new one is set. m_definindo marks changes made by code, and the idClicked handler ignores those.
 * Buttons are created only when the item list grows past the existing ones.
 */
#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
{
    m_layout->setContentsMargins(6, 2, 6, 2);
    m_group->setExclusive(true);
    // The handler skips clicks while m_definindo is set, so setChecked calls made by the code
    // never reach escolhido.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_definindo)
            escolhido(id);
    });
}

void TRadioGroup::setItems(const QStringList &items)
{
    for (int i = 0; i < items.size(); ++i) {
        // Each button gets its list index as its button id, so the id from idClicked is the item
        // index.
        if (i >= m_buttons.size()) {
            auto *b = new QRadioButton(this);
            // For example, a group named "rg" names its third button "rg_Item2".
            b->setObjectName(objectName() + QStringLiteral("_Item%1").arg(i));
            m_group->addButton(b, i);
            m_buttons << b;
        }
        m_buttons[i]->setText(items.at(i));
    }
    relayout();
}

void TRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    relayout();
}

void TRadioGroup::relayout()
{
    // The grid cell comes from the index. With 3 columns, item 4 goes to row 1, column 1. Adding a
    // widget that is already in the layout moves it.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_layout->addWidget(m_buttons[i], i / m_columns, i % m_columns);
}

void TRadioGroup::escolhido(int index)
{
    if (index == m_itemIndex)
        return;
    const int anterior = m_itemIndex;
    // The old choice is still current while Editing runs.
    m_definindo = true;
    // The exclusive group has already checked the clicked button. Checking the old one again makes
    // the display match ItemIndex while Editing runs.
    if (anterior >= 0 && anterior < m_buttons.size())
        m_buttons[anterior]->setChecked(true);
    m_definindo = false;
    emit Editing();
    setItemIndex(index);
    emit Click();
}

void TRadioGroup::setItemIndex(int index)
{
    m_definindo = true;
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons[index]->setChecked(true);
    } else {
        // An exclusive group keeps one button checked, so exclusivity is turned off to clear them
        // all. Any out-of-range index, such as 7 with 3 items, is stored as -1.
        m_group->setExclusive(false);
        for (QRadioButton *b : std::as_const(m_buttons))
            b->setChecked(false);
        m_group->setExclusive(true);
        index = -1;
    }
    m_definindo = false;
    m_itemIndex = index;
}
