#pragma once

#include <QComboBox>
#include <QVariant>

class TDataSet;

// A combo box listing the records of a dataset (ListField shown, KeyField
// kept). Choosing an item, or setting the key, moves the dataset to that
// record and raises ListScrolled; a choice by the operator then raises
// CloseUp.
class TDBLookupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget *parent = nullptr);

    void setListSource(TDataSet *dataSet, const QString &keyField, const QString &listField);
    TDataSet *ListSource() const { return m_dataSet; }

    // Reads the records again (the dataset stays on its record).
    void reload();

    QVariant KeyValue() const;
    // A key not in the list leaves the box empty and the dataset where it is.
    void setKeyValue(const QVariant &key);

signals:
    void ListScrolled();
    void CloseUp();

private:
    void escolhido(int index);
    bool posiciona(int index);

    TDataSet *m_dataSet = nullptr;
    QString m_keyField;
    QString m_listField;
};
