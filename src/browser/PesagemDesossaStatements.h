#pragma once

// Statements of the deboning entry list, in the plant server's SQL, and the
// binding of the order list. No widget here: the list screen, its tests and
// the benchmark of the list all run the same text.

#include <QDate>
#include <QString>

class TQuery;
class TSQLLines;

// What the order list is asked for.
struct FiltroOrdensDesossa {
    double idLinhaProducao = 0;
    QDate dataDesossa;
    // The user's production location: 0 when the company does not work
    // with locations (every weighing counts).
    double idLocalProducao = 0;
    QString terminal;
    // 1: only orders assigned to `terminal`.
    int controlaProducaoTerminal = 0;
    // 0: every process.
    double idProcesso = 0;
    // With the situation filter on, only the ticked situations are listed.
    bool filtraSituacao = false;
    bool programada = true;
    bool ativa = true;
    bool desativada = true;
};

namespace PesagemDesossaSQL {

// Situations of a programme as the list shows them.
inline const QString kProgramada = QStringLiteral("Programada");
inline const QString kIniciada = QStringLiteral("Iniciada");
inline const QString kAtiva = QStringLiteral("Ativa");
inline const QString kDesativada = QStringLiteral("Desativada");
// Never a situation: stands for an unticked box of the situation filter.
inline const QString kSituacaoExcluida = QStringLiteral("X");

// Production lines the user may work on (:VERSAO_CONTROLE_ESTOQUE).
TSQLLines linhas();
// Default line of a company (:CODIGO_EMPRESA).
TSQLLines linhaPadrao();
// Processes of a line, in their order (:ID_LINHA_PRODUCAO).
TSQLLines processos();
// Production parameters of a company (:CODIGO_EMPRESA).
TSQLLines parametros();
// Scale settings of a workstation (:CODIGO_EMPRESA, :ESTACAO).
TSQLLines parametroBalanca();
// The order list (parameters: see bindOrdens).
TSQLLines ordens();
// Log row of a manual close.
TSQLLines gravaLogEncerramento();
// Situation of one order (:SITUACAO, :ID_ORDEM_PRODUCAO).
TSQLLines encerramento();
// Situation of one programme as the list derives it (:ID_TABELA_PCP).
TSQLLines situacaoTabelaPcp();
// Ends the production entry of a programme (:p_id_tabela_pcp,
// :p_motivo_parada) and commits.
TSQLLines finalizaOP();
// Does the company work with production locations (:codigo_empresa).
TSQLLines producaoPorLocal();
// The user's production location in a company (:codigo_empresa).
TSQLLines localProducaoUsuario();

// Binds every parameter of the order list.
void bindOrdens(TQuery &query, const FiltroOrdensDesossa &filtro);

} // namespace PesagemDesossaSQL
