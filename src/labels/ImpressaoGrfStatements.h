#pragma once

#include "session/TSQLLines.h"

// Statements of the printer graphic upload (packages, their files and the
// log of what was sent). Layouts and packages come through the key list
// ORVEX.CLAUSULA_IN: key 99 the layouts in use, key 1 the chosen packages.
namespace ImpressaoGrfSQL {

inline constexpr int kChaveLayouts = 99;
inline constexpr int kChavePacotes = 1;

TSQLLines grf();             // every package, SELECIONADO 0
TSQLLines layout();          // layouts of key 99
TSQLLines expGrf();          // packages the layouts of key 99 need
TSQLLines grfItem();         // files of the packages of key 1, SELECIONADO 1, STATUS blank
TSQLLines arqGrf();          // :ID_ARQUIVOS_GRF
// :id_arquivos_grf, :descricao_pacote, :nome_arquivo, :estacao_trabalho,
// :porta_impressao; commits.
TSQLLines registraEnvio();

} // namespace ImpressaoGrfSQL
