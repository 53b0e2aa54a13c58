/*
 * Names the second lookup dialog and clears F_PesquisaGlobal2 only when that global points at the
 * instance being destroyed.
 */
#include "TF_PesquisaGlobal2.h"

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2()
{
    if (F_PesquisaGlobal2 == this)
        F_PesquisaGlobal2 = nullptr;
}
