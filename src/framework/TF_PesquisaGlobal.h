#pragma once

#include "TF_PesquisaGlobal5.h"

// The older lookup dialog of the ERP, kept for the screens that still name
// it; it works as TF_PesquisaGlobal5.
class TF_PesquisaGlobal : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal() override;
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
