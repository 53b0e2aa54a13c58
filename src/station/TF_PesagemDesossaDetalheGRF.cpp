// The weighing station: loading the printer graphics (GRF packages) that
// the order's label layouts use.
#include "TF_PesagemDesossaDetalhe.h"

#include "LayoutsEmUso.h"

#include "labels/ImpressaoGrfStatements.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "session/U_RotinasLibrary.h"

// Resets the IN list under the given key, then adds the station's FpLayout, each material's export
// layout for the current order, and the line's entry label layout.
void preencherLayoutsEmUso(TF_PesagemDesossaDetalhe &estacao, int chave)
{
    LimpaClausulaIn(chave);
    InsereClausulaIn(chave, estacao.FpLayout);
    TQuery &materiais = estacao.Q_EtiquetasMaterial;
    materiais.Close();
    materiais.ParamByName(QStringLiteral("id_ordem_producao")).setValue(estacao.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    materiais.Open();
    for (materiais.First(); !materiais.Eof(); materiais.Next())
        InsereClausulaIn(chave, materiais.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsFloat());
    InsereClausulaIn(chave, TF_PesagemDesossaDetalhe::linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA")).toInt());
}

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
    // The layout list is filled before the GRF dialog opens, under the key its statements read.
    preencherLayoutsEmUso(*this, ImpressaoGrfSQL::kChaveLayouts);
    TF_ImpressaoEtiquetaInternaGRF::Mostrar(this);
}
