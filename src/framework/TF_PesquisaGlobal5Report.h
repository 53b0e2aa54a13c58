#pragma once

#include "TF_PesquisaGlobal5.h"

#include <QVariantList>

// The lookup dialog that lets the operator pick several rows (Ctrl and
// Shift with the mouse or the arrows). Open returns the value of the
// current row; Selecionados holds the values of every chosen row (empty
// after Cancel).
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField = QString());

    QVariantList Selecionados;

protected:
    QVariant Resultado(int resultField) override;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
