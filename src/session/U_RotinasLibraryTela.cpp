/*
 * Answers two screen questions: whether the current record of a dataset holds unsaved changes, and
 * how to switch a container's input controls on or off. DataSetModificado checks the fields in
 * order and stops at the first change. It compares binary fields by their bytes and null flags in
 * every state. Other fields count only in edit, by their text form, or in insert, by being filled.
 * HabilitaControles walks the widget tree depth first and does not go inside the input controls
 * themselves.
 */
#include "U_RotinasLibrary.h"

#include "TDataSet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <typeinfo>

namespace {

bool isBinary(const TField &field)
{
    return field.DataType() == ftOther
           && (field.Value().typeId() == QMetaType::QByteArray
               || field.OldValue().typeId() == QMetaType::QByteArray);
}

// A binary field is changed when its content differs from the record's
// content before the pending changes (set by a write, kept until applied).
bool binaryModified(const TField &field, TDataSetState state)
{
    // In insert there is no earlier content, so any non-null value counts as a change.
    if (state == dsInsert)
        return !field.IsNull();
    // An empty array and a null value both give an empty toByteArray, so the null flags are
    // compared as well to tell them apart.
    return field.Value().toByteArray() != field.OldValue().toByteArray()
           || field.Value().isNull() != field.OldValue().isNull();
}

// Controls whose inner widgets belong to them and are not visited.
bool isInputControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractItemView *>(w);
}

bool hasChildWidgets(const QWidget *w)
{
    for (const QObject *o : w->children())
        if (o->isWidgetType())
            return true;
    return false;
}

} // namespace

bool DataSetModificado(TDataSet *query)
{
    if (!query || !query->Active())
        return false;
    const TDataSetState state = query->State();
    if (state != dsInsert && query->IsEmpty())
        return false;
    for (int i = 0; i < query->FieldCount(); ++i) {
        const TField &field = query->Fields(i);
        if (isBinary(field)) {
            if (binaryModified(field, state))
                return true;
            continue;
        }
        if (state == dsEdit) {
            if (TValueConvert::toString(field.Value(), field.DataType())
                != TValueConvert::toString(field.OldValue(), field.DataType()))
                return true;
        } else if (state == dsInsert) {
            if (!field.IsNull())
                return true;
        }
    }
    return false;
}

void HabilitaControles(QWidget *container, bool habilitar)
{
    if (!container)
        return;
    const QObjectList children = container->children();
    for (QObject *object : children) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child)
            continue;
        // Plain containers such as frames or tab pages are entered. Input controls are not, so the
        // exact-QLineEdit inside a spin box is not made read-only on its own.
        if (!isInputControl(child) && hasChildWidgets(child))
            HabilitaControles(child, habilitar);

        // Only an object whose dynamic type is exactly QLineEdit turns read-only here, and its
        // text can still be selected. A subclass of QLineEdit fails the typeid test and is
        // disabled in the next branch instead.
        if (typeid(*child) == typeid(QLineEdit)) {
            static_cast<QLineEdit *>(child)->setReadOnly(!habilitar);
        } else if (qobject_cast<QLineEdit *>(child) || qobject_cast<QTextEdit *>(child)
                   || qobject_cast<QPlainTextEdit *>(child) || qobject_cast<QAbstractButton *>(child)
                   || qobject_cast<QDateTimeEdit *>(child) || qobject_cast<QComboBox *>(child)
                   || qobject_cast<QAbstractItemView *>(child)) {
            child->setEnabled(habilitar);
        }
    }
}
