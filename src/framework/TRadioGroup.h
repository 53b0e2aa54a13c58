#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

// A framed group of radio items in columns (the input form of the station).
// ItemIndex is the chosen item (-1 none). When the operator picks another
// item, Editing runs first (the old index is still current), then Click.
// Setting ItemIndex from code raises neither. An item can be disabled on
// its own.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    int Count() const { return int(m_buttons.size()); }
    QRadioButton *Buttons(int index) const { return m_buttons.value(index); }
    void setColumns(int columns);

    int ItemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);

signals:
    void Editing();
    void Click();

private:
    void relayout();
    void escolhido(int index);

    QButtonGroup *m_group = nullptr;
    QGridLayout *m_layout = nullptr;
    QList<QRadioButton *> m_buttons;
    int m_columns = 1;
    int m_itemIndex = -1;
    bool m_definindo = false;
};
