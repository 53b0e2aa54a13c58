/*
 * Names the older lookup dialog and clears F_PesquisaGlobal only when that global points at the
 * instance being destroyed.
 */
#include "TF_PesquisaGlobal.h"

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    if (F_PesquisaGlobal == this)
        F_PesquisaGlobal = nullptr;
}
