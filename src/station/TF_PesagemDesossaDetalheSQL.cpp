// The weighing station: its datasets and their statements.
#include "TF_PesagemDesossaDetalhe.h"

#include "PesagemDesossaDetalheStatements.h"

// Names every dataset of the station: those whose statement comes from PesagemDesossaDetalheSQL
// get their name and statement together, the rest get a name only, and then the grouped definers
// and the two client datasets follow.
void TF_PesagemDesossaDetalhe::criarConsultas()
{
    namespace SQL = PesagemDesossaDetalheSQL;
    // Name is set from a Latin-1 literal and the statement lines are assigned whole, replacing any
    // text the dataset already had.
    auto define = [](TQuery &q, const char *nome, const TSQLLines &sql) {
        q.Name = QString::fromLatin1(nome);
        q.SQL = sql;
    };
    // Each name string repeats the member's identifier; a renamed member keeps its old name unless
    // the literal changes too.
    define(Q_OrdemProducao, "Q_OrdemProducao", SQL::ordemProducao());
    define(Q_Principal, "Q_Principal", SQL::principal());
    // Q_Principal is the only dataset given cached updates here, set right after its statement.
    Q_Principal.CachedUpdates = true;
    define(Q_Total, "Q_Total", SQL::total());
    define(Q_NumeroPesagem, "Q_NumeroPesagem", SQL::numeroPesagem());
    define(Q_OrdemMateriaPrima, "Q_OrdemMateriaPrima", SQL::ordemMateriaPrima());
    define(Q_Parametros, "Q_Parametros", SQL::parametros());
    define(Q_ParametrosVendas, "Q_ParametrosVendas", SQL::parametrosVendas());
    define(Q_ParametroNumeroEtiqueta, "Q_ParametroNumeroEtiqueta", SQL::parametroNumeroEtiqueta());
    define(Q_ParametroConfigOrvex, "Q_ParametroConfigOrvex", SQL::parametroConfigOrvex());
    define(Q_Funcionario, "Q_Funcionario", SQL::funcionario());
    define(Q_Especie, "Q_Especie", SQL::especie());
    define(Q_SiglaTipificacao, "Q_SiglaTipificacao", SQL::siglaTipificacao());
    define(Q_QualidadeCarcaca, "Q_QualidadeCarcaca", SQL::qualidadeCarcaca());
    define(Q_Enderecamento, "Q_Enderecamento", SQL::enderecamento());
    // qryBalanca is the only one here whose name lacks the Q_ prefix; its statement lists the
    // scales.
    define(qryBalanca, "qryBalanca", SQL::balancas());
    define(Q_RecipienteIndustrial, "Q_RecipienteIndustrial", SQL::recipienteIndustrial());
    define(Q_VerificaDestino, "Q_VerificaDestino", SQL::verificaDestino());
    define(Q_EtiquetasMaterial, "Q_EtiquetasMaterial", SQL::etiquetasMaterial());
    define(Q_Grf, "Q_Grf", SQL::grf());
    define(Q_ParametoCodigoBarras, "Q_ParametoCodigoBarras", SQL::parametroCodigoBarras());
    define(Q_TabelaPcp, "Q_TabelaPcp", SQL::tabelaPcp());

    // Statements of these are written by the work that uses them.
    const std::initializer_list<std::pair<TQuery *, const char *>> outras{
        {&Q_Lote, "Q_Lote"}, {&Q_PesoBruto, "Q_PesoBruto"}, {&Q_Familia, "Q_Familia"}, {&Q_Tara, "Q_Tara"},
        {&Q_ParametroRendimento, "Q_ParametroRendimento"}, {&Q_RegistroQuarteio, "Q_RegistroQuarteio"},
        {&Q_VerificaQuarteioAutomatico, "Q_VerificaQuarteioAutomatico"}, {&Q_PrincipalGrava, "Q_PrincipalGrava"},
        {&Q_PesagemCapote, "Q_PesagemCapote"}, {&Q_GravaLog, "Q_GravaLog"},
        {&Q_AtualizaOrdemProducao, "Q_AtualizaOrdemProducao"}, {&Q_InsereLoteEntrada, "Q_InsereLoteEntrada"},
        {&Q_InsereLoteEntradaBackup, "Q_InsereLoteEntradaBackup"},
        {&Q_InsereItemRecepcaoBackup, "Q_InsereItemRecepcaoBackup"}, {&Q_NovaLoteEntrada, "Q_NovaLoteEntrada"},
        {&Q_PalletAgrupadoPorLote, "Q_PalletAgrupadoPorLote"}, {&Q_Pallet, "Q_Pallet"},
        {&Q_ValidaPalletTendal, "Q_ValidaPalletTendal"}, {&Q_LoteEntrada, "Q_LoteEntrada"},
        {&Q_RegistroAbate, "Q_RegistroAbate"}, {&Q_VerificaPH, "Q_VerificaPH"},
        {&Q_VerificaRegistroAbate, "Q_VerificaRegistroAbate"}, {&Q_VerificaComposicao, "Q_VerificaComposicao"},
        {&Q_VerificaDesclassificacao, "Q_VerificaDesclassificacao"}, {&Q_ClassificacaoChile, "Q_ClassificacaoChile"},
        {&Q_VerificaPesagem, "Q_VerificaPesagem"}, {&Q_pesagemDesossaLotes, "Q_pesagemDesossaLotes"},
        {&Q_HistoricoBloqueioLoteEntrada, "Q_HistoricoBloqueioLoteEntrada"},
        {&Q_EtiquetasGancheira, "Q_EtiquetasGancheira"}, {&Q_VerificaGancheira, "Q_VerificaGancheira"},
        {&Q_VerificaEtqGancheira, "Q_VerificaEtqGancheira"}, {&Q_BuscaProdutoQuarteio, "Q_BuscaProdutoQuarteio"},
        {&Q_BuscaProximaOP, "Q_BuscaProximaOP"}, {&Q_Quarteio, "Q_Quarteio"}, {&Q_SQL, "Q_SQL"},
        {&Q_Campos, "Q_Campos"}, {&Q_BuscaLayout, "Q_BuscaLayout"}, {&Q_UltimoPeso, "Q_UltimoPeso"},
    };
    // Only names are set; these statements stay empty here, which is what lets
    // definirConsultasEstorno see an empty Q_UltimoPeso or Q_pesagemDesossaLotes and fill it on
    // first use.
    for (const auto &[q, nome] : outras)
        q->Name = QString::fromLatin1(nome);
    // The grouped definers run in this fixed order, each after every dataset above already carries
    // its name.
    definirConsultasProduto();
    definirConsultasExigencias();
    definirConsultasLeitura();
    definirConsultasLeituraEstoque();
    definirConsultasConfirma();
    definirConsultasRegistro();
    definirConsultasPallet();
    // The two client datasets receive names only; nothing here gives them a statement.
    cdsPalletTendal.Name = QStringLiteral("cdsPalletTendal");
    cdsPalletAgrupadoPorLote.Name = QStringLiteral("cdsPalletAgrupadoPorLote");
}
