/*
 * Fills a combo box with one item per record of a list dataset, showing the list field as text and
 * keeping the key field as the item's data. Choosing an item or setting a key locates the record
 * by its key field and emits ListScrolled only when Locate finds it. A choice made by the operator
 * then also emits CloseUp.
 */
#include "TDBLookupComboBox.h"

#include "framework/ModuleForm.h"
#include "session/TDataSet.h"

#include <QSignalBlocker>

TDBLookupComboBox::TDBLookupComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // activated fires only on a choice made by the user, not when the index is set in code.
        ModuleForm::guarded([&] { escolhido(index); });
    });
}

void TDBLookupComboBox::setListSource(TDataSet *dataSet, const QString &keyField, const QString &listField)
{
    m_dataSet = dataSet;
    m_keyField = keyField;
    m_listField = listField;
    reload();
}

void TDBLookupComboBox::reload()
{
    // Signals stay blocked while the list is cleared and filled again; the earlier key is then
    // selected once more if it is still in the list.
    const QSignalBlocker blocker(this);
    const QVariant chave = KeyValue();
    clear();
    if (!m_dataSet || !m_dataSet->Active())
        return;
    const int atual = m_dataSet->RecNo();
    for (m_dataSet->First(); !m_dataSet->Eof(); m_dataSet->Next())
        addItem(m_dataSet->FieldByName(m_listField).AsString(), m_dataSet->FieldByName(m_keyField).Value());
    // The loop leaves the dataset at Eof, so it goes back to the record it was on when that number
    // was above 0.
    if (atual > 0)
        m_dataSet->setRecNo(atual);
    setCurrentIndex(chave.isNull() ? -1 : findData(chave));
}

QVariant TDBLookupComboBox::KeyValue() const
{
    return currentIndex() < 0 ? QVariant() : currentData();
}

void TDBLookupComboBox::setKeyValue(const QVariant &key)
{
    int index = -1;
    if (!key.isNull()) {
        for (int i = 0; i < count(); ++i) {
            const QVariant v = itemData(i);
            // Keys are compared as numbers, so a key of 5 matches item data of 5.0.
            if (!v.isNull() && v.toDouble() == key.toDouble()) {
                index = i;
                break;
            }
        }
    }
    {
        // Blocking keeps the index change from emitting signals; ListScrolled below comes only
        // when the record was located.
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
    if (posiciona(index))
        emit ListScrolled();
}

bool TDBLookupComboBox::posiciona(int index)
{
    if (index < 0 || !m_dataSet || !m_dataSet->Active())
        return false;
    return m_dataSet->Locate(m_keyField, itemData(index));
}

void TDBLookupComboBox::escolhido(int index)
{
    if (posiciona(index))
        emit ListScrolled();
    emit CloseUp();
}
