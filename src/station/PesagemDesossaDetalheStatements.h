#pragma once

// Statements of the weighing station, in the plant server's SQL. No widget
// here: the station, its tests and its benchmarks run the same text.

#include <QString>

class TSQLLines;

namespace PesagemDesossaDetalheSQL {

// --- orders, weighings, totals ---------------------------------------------
// Started orders of the line and day (:ID_LINHA_PRODUCAO, :DATA_DESOSSA,
// :TERMINAL, :CONTROLA_PRODUCAO_TERMINAL, :ID_PROCESSO).
TSQLLines ordemProducao();
// Weighings of an order (:ID_ORDEM_PRODUCAO, :ID_LOCAL_PRODUCAO; 0 = any
// location), newest first.
TSQLLines principal();
// Registered and planned totals of the order, the product and the day
// (:ID_TABELA_PCP, :CODIGO_PRODUTO, :CODIGO_PRODUTO_PRINCIPAL, :TIPO_LINHA,
// :DATA_PRODUCAO), one row.
TSQLLines total();
// Highest weighing number of an order (:ID_ORDEM_PRODUCAO).
TSQLLines numeroPesagem();
// Started orders of the line and day whose product is a raw material
// (:ID_LINHA_PRODUCAO, :DATA_DESOSSA, :SEQUENCIAL_PRODUTO).
TSQLLines ordemMateriaPrima();
// Grouped-lot labels of a product not yet weighed; `codigoProduto` is the
// product code written by SqlLiteral.
QString lotesAgrupados(const QString &codigoProduto);

// --- parameters and lookups ---------------------------------------------------
TSQLLines parametros();              // :codigo_empresa
TSQLLines parametrosVendas();        // :codigo_empresa
TSQLLines parametroNumeroEtiqueta(); // :codigo_empresa
TSQLLines parametroConfigOrvex();
TSQLLines funcionario();             // the connected user
TSQLLines especie();                 // :CODIGO_EMPRESA, :USUARIO, :FAMILIA, :ORIGEM
TSQLLines siglaTipificacao();
TSQLLines qualidadeCarcaca();
TSQLLines enderecamento();           // :codigo_almoxarifado
TSQLLines balancas();                // :NOME_ESTACAO, :CODIGO_EMPRESA
TSQLLines recipienteIndustrial();
TSQLLines verificaDestino();         // :id_ordem_producao
TSQLLines etiquetasMaterial();       // :id_ordem_producao
TSQLLines grf();                     // layouts of key 33
TSQLLines parametroCodigoBarras();   // :campo_chave, :coluna_relacionada
TSQLLines tabelaPcp();               // :id_tabela_pcp
TSQLLines habilitadoUE();            // :codigo_empresa

} // namespace PesagemDesossaDetalheSQL
