#pragma once

// Statements of the product and lot boxes of the station, in the plant
// server's SQL. No widget here: the station and its tests run the same text.
//
// The list of products allowed at the station is built from the
// configuration and the current order: ids read from the database enter its
// text as number literals (a missing one as NULL); what a person typed is
// never written into it.

#include <QString>
#include <QVariant>

class TSQLLines;

namespace ProdutoStatements {

// What decides which products the station takes.
struct Entrada {
    int versaoControleEstoque = 1;
    bool utilizaRendimento = false;     // yield control
    bool exigeMateriaPrimaOP = false;   // the product must be the order's raw material
    bool reclassifica = false;          // composed products of the order's components too
    bool permiteSubstituicao = false;   // the line takes substitutes of the technical sheet
    QVariant idTabelaPcp;               // programme of the current order
    QVariant sequencialProduto;         // product of the current order
    QVariant idFamilia;                 // family of the entry (null or 0: none)

    bool temFamilia() const;
};

enum class Configuracao {
    VersaoDois,      // the programme's orders
    Familia,         // the family's raw materials
    MateriaPrimaOP,  // the current order's product
    SemLista,        // nothing decides: no statement
};
Configuracao configuracao(const Entrada &e);

// "SELECT DISTINCT <list> FROM(<branches>) TMP": for the search dialog the
// list is code and description, otherwise the product columns the station
// reads. Empty for Configuracao::SemLista.
QString sqlBuscaProduto(const Entrada &e, bool FiltroPesquisa);
// Every product, with the same columns: the station's list when no
// configuration decides one.
QString todosProdutos(bool FiltroPesquisa);

// PESO_BRUTO of the product :PRODUTO.
TSQLLines pesoBruto();
// Lot parameters of :codigo_empresa allowed for :usuario (LIKE) and
// :id_especie_gado, equal to :id_parametro_lote unless that is 0, and, with
// yield control, tied to :id_familia; numero_lote first.
TSQLLines lote();
// The lot parameter of :CODIGO_EMPRESA numbered :NUMERO_LOTE tied to the
// family :ID_FAMILIA.
TSQLLines loteDaFamilia();
// The lot search: number, description, company, origin and operation of the
// lots of :CODIGO_EMPRESA allowed for :USUARIO (LIKE) and :ID_ESPECIE_GADO,
// and tied to :ID_FAMILIA when `comFamilia`.
QString pesquisaLote(bool comFamilia);
// A product by its code :CODIGO_PRODUTO; when `comFamilia`, only when its raw
// material belongs to the family :ID_FAMILIA.
TSQLLines produtoPorCodigo(bool comFamilia);
// ignora_pesagem_conferencia and ignora_leitura_etiqueta of the order of
// :ID_TABELA_PCP whose product has the code :CODIGO_PRODUTO.
TSQLLines formaEntradaOP();
// Count of the orders of :codigo_produto in active programmes of the line
// :id_linha_producao on :data; a company with production control counts
// only started programmes.
TSQLLines opAtivaProduto();

} // namespace ProdutoStatements
