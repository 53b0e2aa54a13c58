#pragma once

#include "TF_PesquisaGlobal5.h"

// The second lookup dialog of the ERP, kept for the screens that still name
// it; it works as TF_PesquisaGlobal5.
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal2() override;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
