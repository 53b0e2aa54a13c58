#pragma once

// The return weighing's dialogs on a database of their own: the module
// attached to a host session of OPERADOR1 at ESTACAO-DEMO (StationFixture
// without the station), the return screen played by ContextoDemo on order
// 1002 of the demo plant, and returns the test writes itself. Every dialog
// goes to the recording seam.

#include "support/StationFixture.h"

#include "retorno/ContextoRetorno.h"
#include "session/TQuery.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QDialog;

// The return screen's side of the dialogs, over the demo plant.
class ContextoDemo : public ContextoRetorno
{
public:
    ContextoDemo();

    QVariant ordem = 1002;
    QVariant empresa = 1;
    TParametrizacaoPeriferico parametros;   // ESTACAO-DEMO's, company 1
    bool Estorno = false;
    bool Pesando = false;
    int atualizacoes = 0;                   // calls of Atualiza_Grids
    bool estornoAoAtualizar = false;        // the flags as Atualiza_Grids found them
    bool pesandoAoAtualizar = true;
    TQuery Q_ParametoCodigoBarras;

    QVariant ordemProducaoRetorno() const override { return ordem; }
    QVariant empresaLinha() const override { return empresa; }
    const TParametrizacaoPeriferico &perifericos() const override { return parametros; }
    bool estorno() const override { return Estorno; }
    void definirEstorno(bool valor) override { Estorno = valor; }
    bool pesando() const override { return Pesando; }
    void definirPesando(bool valor) override { Pesando = valor; }
    void LocalizaParametros(double campo_chave, const QString &coluna_relacionada) override;
    TQuery &parametrosCodigoBarras() override { return Q_ParametoCodigoBarras; }
    void Atualiza_Grids() override
    {
        ++atualizacoes;
        estornoAoAtualizar = Estorno;
        pesandoAoAtualizar = Pesando;
    }
};

class RetornoDialogos : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A return of `ordem` whose new lot `lote` carries box `caixa`
    // (4.250 kg, 2 pieces, product 1003), read from box 00000101.
    void novoRetorno(int id, int lote, const QString &caixa, int expedido = 0, int cancelado = 0, int ordem = 1002);
    int retornos(int id);
    int lotes(int lote);
    QVariant valor(const QString &sql) { return s->db.value(sql); }

    // Shows `dialogo` modally with `acoes` played on it; its result.
    int mostrar(QDialog &dialogo, std::function<void(QDialog *)> acoes);
    // A key pressed on the dialog's focused control.
    static void tecla(QDialog *d, int key);
    // Texts of the messages shown so far, line breaks as the server's.
    QStringList mensagens() const;
    bool houveErro() const;

    std::unique_ptr<StationFixture> s;
    std::unique_ptr<ContextoDemo> retorno;
};
