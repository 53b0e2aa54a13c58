#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Stands in the place of the deboning entry list until that screen exists.
class EntryListPlaceholder : public QDialog
{
    Q_OBJECT
public:
    explicit EntryListPlaceholder(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QLabel *m_text;
    QPushButton *m_close;
};
