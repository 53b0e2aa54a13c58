// The weighing station: reversal of the last weighing and of a weighing by
// its label, and the hand-over to the raw-material return.
#include "TF_PesagemDesossaDetalhe.h"

#include "EstornoStatements.h"
#include "TF_PesagemDesossaDetalheEstorno.h"
#include "TelaRetornoMateriaPrima.h"
#include "browser/TF_PesagemDesossa.h"
#include "devices/Rotinas.h"
#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "dialogs/EAbort.h"
#include "session/ModalSeam.h"
#include "session/SqlLiteral.h"
#include "session/U_RotinasLibrary.h"
#include "station/rules/EstornoEtiquetaBloco.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace {

// Rounds to the nearest integer, so an id read as 41.9999 becomes 42 instead of being cut to 41.
qint64 inteiro(double v)
{
    return qRound64(v);
}

// Runs `corpo`, then `depois`, also when `corpo` raises (its error goes on).
template <typename Corpo, typename Depois>
void comFinal(Corpo corpo, Depois depois)
{
    // depois runs exactly once: in the handler before the error is rethrown unchanged, or after
    // corpo returns normally.
    try {
        corpo();
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

} // namespace

void TF_PesagemDesossaDetalhe::definirConsultasEstorno()
{
    // A statement is filled only while empty, so one already set elsewhere is kept and repeated
    // calls cost nothing.
    if (Q_UltimoPeso.SQL.Text().trimmed().isEmpty())
        Q_UltimoPeso.SQL = EstornoSQL::ultimoPeso();
    if (Q_pesagemDesossaLotes.SQL.Text().trimmed().isEmpty())
        Q_pesagemDesossaLotes.SQL = EstornoSQL::pesagemDesossaLotes();
}

void TF_PesagemDesossaDetalhe::preencherEtiquetaLote(TEtiqueta &e, const TDataSet &l)
{
    // Copies the lot row's columns into the label record; the production date keeps only its date
    // part.
    auto campo = [&l](const char *nome) -> const TField & { return l.FieldByName(QLatin1String(nome)); };
    e.flagProdutoComposto = campo("PRODUTO_COMPOSTO").AsInteger();
    e.idLoteEntrada = campo("ID_LOTE_ENTRADA").AsFloat();
    e.especieMovimento = campo("ESPECIE_MOVIMENTO").AsString();
    e.numeroCaixa = campo("NUMERO_CAIXA").AsString();
    e.tipoMovimento = campo("TIPO_MOVIMENTO").AsString();
    e.peso = campo("PESO").AsFloat();
    e.idParametroLote = campo("ID_PARAMETRO_LOTE").AsFloat();
    e.quantidade = campo("QUANTIDADE").AsFloat();
    e.idLinhaProducao = campo("ID_LINHA_PRODUCAO").AsFloat();
    e.codigoAlmoxarifado = campo("CODIGO_ALMOXARIFADO").AsFloat();
    e.sequencialProduto = campo("SEQUENCIAL_PRODUTO").AsFloat();
    e.flagDesossa = campo("DESOSSA").AsInteger();
    e.codigoProduto = campo("CODIGO_PRODUTO").AsString();
    e.descricaoProduto = campo("DESCRICAO_PRODUTO").AsString();
    e.numeroLote = campo("NUMERO_LOTE").AsString();
    e.dataProducao = campo("DATA_PRODUCAO").AsDateTime().date();
    e.pesoBruto = campo("PESO_BRUTO").AsFloat();
    e.taraTotal = campo("TARA_TOTAL").AsFloat();
}

bool TF_PesagemDesossaDetalhe::abrirLoteEstorno(TQuery &q, double idLote)
{
    // The query is closed before its statement is replaced, and the result says whether the lot
    // row exists.
    q.Close();
    q.SQL = EstornoSQL::loteEstornoPorId();
    q.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(idLote);
    q.Open();
    return !q.IsEmpty();
}

void TF_PesagemDesossaDetalhe::estornarUltimaPesagem(const TQuery &lote)
{
    // The record is cleared first, so with an empty lot only the fields taken from Q_UltimoPeso
    // below are set.
    LimparEtiqueta(Etiqueta);
    if (!lote.IsEmpty())
        preencherEtiquetaLote(Etiqueta, lote);
    Etiqueta.tipoEstorno.Estono = TTipoEstorno::ULTIMA_PESAGEM;
    // These come from Q_UltimoPeso's current row, so that query must be open on the weighing being
    // reversed.
    Etiqueta.CodigoBarras = Q_UltimoPeso.FieldByName(QStringLiteral("ETIQUETA_RASTREABILIDADE")).AsString();
    Etiqueta.idQuarteio = Q_UltimoPeso.FieldByName(QStringLiteral("ID_QUARTEIO")).AsFloat();
    Etiqueta.idPesagemDesossa = Q_UltimoPeso.FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).AsFloat();
    // Marking the record confirmed is what lets executarEstorno proceed.
    Etiqueta.ConfimadoEstorno = true;
    estornarEtiquetas(Etiqueta);
}

void TF_PesagemDesossaDetalhe::SpeedButton11Click()
{
    definirConsultasEstorno();
    // 1: the open weighing is closed first, whatever the answer.
    b_Liga->setChecked(false);
    setCaptionF1(captionEncerrar());
    // SpeedButton10Click runs with the F1 caption set to close, before the operator is asked
    // anything.
    SpeedButton10Click();
    // 2
    if (modalSeam().question(this, tr("Confirmação"), perguntaEstornarUltima()) != QMessageBox::Yes)
        return;
    // 3
    Q_UltimoPeso.Close();
    Q_UltimoPeso.ParamByName(QStringLiteral("id_ordem_producao")).setValue(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    // Without the browser or its production place the parameter is 0, and a negative place is
    // clamped to 0.
    const int local = F_PesagemDesossa && F_PesagemDesossa->UsandoLocalProducao ? F_PesagemDesossa->LocalProducao : 0;
    Q_UltimoPeso.ParamByName(QStringLiteral("id_local_producao")).setAsInteger(qMax(local, 0));
    Q_UltimoPeso.Open();
    Q_UltimoPeso.First();
    // No last weighing for the order ends the reversal silently.
    if (Q_UltimoPeso.IsEmpty())
        return;
    // 4: the weighing's box on a hook rack takes the whole rack with it.
    Q_VerificaEtqGancheira.Close();
    Q_VerificaEtqGancheira.ParamByName(QStringLiteral("numero_caixa"))
        .setAsString(Q_UltimoPeso.FieldByName(QStringLiteral("ETIQUETA_RASTREABILIDADE")).AsString());
    Q_VerificaEtqGancheira.Open();
    TQuery lote;
    if (!Q_VerificaEtqGancheira.IsEmpty()) {
        const QVariant idGancheira = Q_VerificaEtqGancheira.FieldByName(QStringLiteral("ID_GANCHEIRA")).Value();
        // The rack id is shown as a whole number, cut toward zero.
        const QString gancheira = QString::number(qint64(idGancheira.toDouble()));
        if (modalSeam().question(this, tr("Confirmação"), perguntaEstornarGancheira(gancheira)) != QMessageBox::Yes)
            return;
        Q_EtiquetasGancheira.Close();
        Q_EtiquetasGancheira.ParamByName(QStringLiteral("id_gancheira")).setValue(idGancheira);
        Q_EtiquetasGancheira.Open();
        QStringList caixas;
        // The boxes are gathered into a list before any reversal starts.
        for (Q_EtiquetasGancheira.First(); !Q_EtiquetasGancheira.Eof(); Q_EtiquetasGancheira.Next())
            caixas << Q_EtiquetasGancheira.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        lote.SQL = EstornoSQL::loteEstornoGancheira();
        for (const QString &caixa : std::as_const(caixas)) {
            lote.Close();
            lote.ParamByName(QStringLiteral("numero_caixa")).setAsString(caixa);
            lote.ParamByName(QStringLiteral("id_gancheira")).setValue(idGancheira);
            lote.Open();
            lote.First();
            // Each box found in a lot is reversed with its own lot row, while the barcode and ids
            // still come from Q_UltimoPeso's single row.
            if (!lote.IsEmpty())
                estornarUltimaPesagem(lote);
        }
    } else {
        // The weighed lot by its id: the weighing cancelled it.
        const double idLote = Q_UltimoPeso.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
        // An id of 0 leaves lote closed and without a statement, so estornarUltimaPesagem fills
        // only the Q_UltimoPeso fields.
        if (idLote != 0)
            abrirLoteEstorno(lote, idLote);
        estornarUltimaPesagem(lote);
    }
    // 5
    AtualizaNumeroCarcaca();
    // The carcass number is refreshed and shown as a whole number after the reversals.
    Edit1->setText(QString::number(qint64(numero_carcaca)));
}

void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
    // 1
    if (ComPortLeitor->Connected())
        fecharPorta(ComPortLeitor);
    // The last tag read is reset to "0" before the dialog opens.
    UltimaTag = QStringLiteral("0");
    // 4: the dialog goes and the reader comes back, also after an error.
    std::unique_ptr<TF_PesagemDesossaDetalheEstorno> dialogo;
    comFinal(
        [&] {
            // 2
            dialogo = std::make_unique<TF_PesagemDesossaDetalheEstorno>(this);
            // Once ShowModal returns, estornarEtiquetas acts on Etiqueta, reversing only if it is
            // confirmed and clearing it in every case.
            dialogo->ShowModal();
            // 3
            estornarEtiquetas(Etiqueta);
        },
        [&] {
            dialogo.reset();
            // The reader is reopened only for reader type S, whether or not it was connected
            // before.
            if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
                abrirLeitor();
        });
}

void TF_PesagemDesossaDetalhe::liberarPortasRetorno()
{
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        fecharPorta(ComPortLeitor);
    // The packet is detached from its port before the scale connections are closed.
    ComDataPacketBalanca->setComPort(nullptr);
    fecharPorta(ssClientBalanca);
    if (ComPortBalanca)
        fecharPorta(ComPortBalanca);
}

void TF_PesagemDesossaDetalhe::reconectarPortasRetorno()
{
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        abrirLeitor();
    // The scale is reopened only when TerminalSemPortaSerial is 0.
    if (parametroPeriferico.TerminalSemPortaSerial == 0)
        abrirBalanca(parametroPeriferico);
}

void TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick()
{
    // A disabled button does nothing; otherwise the devices are released for the return screen and
    // reconnected afterwards, even if the screen raises an error.
    if (!btnRetornarMateriaPrima->isEnabled())
        return;
    liberarPortasRetorno();
    comFinal(
        [this] {
            // The factory's result builds the screen, which the unique_ptr deletes once the modal
            // run ends.
            std::unique_ptr<QDialog> tela(criaTelaRetornoMateriaPrima()(this));
            modalSeam().execDialog(tela.get());
        },
        [this] { reconectarPortasRetorno(); });
}

void TF_PesagemDesossaDetalhe::estornarEtiquetas(TEtiqueta &Etiqueta)
{
    // In every case the record is emptied afterwards.
    comFinal([&] { executarEstorno(Etiqueta); }, [&Etiqueta] { LimparEtiqueta(Etiqueta); });
}

void TF_PesagemDesossaDetalhe::executarEstorno(const TEtiqueta &Etiqueta)
{
    // Nothing happens unless the record was confirmed.
    if (!Etiqueta.ConfimadoEstorno)
        return;
    definirConsultasEstorno();
    const qint64 idLote = inteiro(Etiqueta.idLoteEntrada);
    // A barcode starting with R after trimming counts as a traceability label.
    const bool rastreabilidade = Etiqueta.CodigoBarras.trimmed().startsWith(QLatin1Char('R'));
    const bool composto = Etiqueta.flagProdutoComposto == 1;

    DadosEstornoBloco dados;
    dados.codigoBarras = Etiqueta.CodigoBarras;
    dados.produtoComposto = composto;
    dados.idLoteEntrada = idLote;
    // Ids kept as doubles are rounded to integers for the SQL block.
    dados.idPesagemDesossa = inteiro(Etiqueta.idPesagemDesossa);
    // 2: every weighing of the lot goes, and with it its movements.
    if (idLote != 0) {
        Q_pesagemDesossaLotes.Close();
        Q_pesagemDesossaLotes.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(Etiqueta.idLoteEntrada);
        Q_pesagemDesossaLotes.Open();
        // Ids of all weighings of the lot are collected so the block can include them.
        for (Q_pesagemDesossaLotes.First(); !Q_pesagemDesossaLotes.Eof(); Q_pesagemDesossaLotes.Next())
            dados.pesagensLote << inteiro(Q_pesagemDesossaLotes.FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).AsFloat());
    }
    // 1: the composed lot's entry only offsets a composition exit still standing.
    if (composto && !rastreabilidade && idLote != 0) {
        // The pending check runs only for a composed product read without a traceability label and
        // with a lot id.
        dados.saidaComposicaoPendente = withTemporaryQuery([&](TQuery &q) {
            q.SQL = EstornoSQL::saidaComposicaoPendente();
            q.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(Etiqueta.idLoteEntrada);
            q.Open();
            return q.FieldByName(QStringLiteral("PENDENTE")).AsInteger() == 1;
        });
    }
    // 5: the product quartered automatically goes into the product box.
    Q_VerificaQuarteioAutomatico.Close();
    // A product code that is not a number is sent as 0.
    Q_VerificaQuarteioAutomatico.ParamByName(QStringLiteral("codigo_produto")).setAsFloat(Etiqueta.codigoProduto.toDouble());
    Q_VerificaQuarteioAutomatico.Open();
    const bool automatico = !Q_VerificaQuarteioAutomatico.IsEmpty()
                            && Q_VerificaQuarteioAutomatico.FieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).AsInteger() == 1;
    if (automatico) {
        Edit3->setText(Etiqueta.codigoProduto);
        // Edit3Exit runs on the reversed product; an EAbort from it is swallowed, but any other
        // error leaves through comFinal, which still clears the record.
        try {
            Edit3Exit();
        } catch (const EAbort &) {
            // The product box told the operator; the reversal goes on.
        }
    }
    // Example: stock-control version 1, an automatically quartered product and a boned lot
    // (flagDesossa 1) reverse the quartering; with version 0 it never does.
    dados.estornarQuarteio = versaoControleEstoque == 1 && automatico
                             && (rastreabilidade || composto || Etiqueta.flagDesossa == 1);

    const EstornoEtiquetaBloco bloco(dados);
    withTemporaryQuery([&](TQuery &q) {
        q.Name = QStringLiteral("Q_EstornoEtiqueta");
        // The ids in the block are written into the SQL text as literals through SqlLiteral.
        q.SQL.Add(bloco.sql([](qint64 id) { return SqlLiteral(QVariant::fromValue(id)); }));
        // Parameters are set only when the built statement has them, so the same list serves every
        // shape of the block.
        auto valor = [&q](const QString &nome) -> TParam * { return q.FindParam(nome); };
        auto numero = [&](const char *nome, double v) {
            if (TParam *p = valor(QLatin1String(nome)))
                p->setAsFloat(v);
        };
        auto texto = [&](const char *nome, const QString &v) {
            if (TParam *p = valor(QLatin1String(nome)))
                p->setAsString(v);
        };
        numero("id_lote_entrada_composicao", Etiqueta.idLoteEntrada);
        numero("id_lote_entrada", Etiqueta.idLoteEntrada);
        numero("id_pesagem_desossa", Etiqueta.idPesagemDesossa);
        texto("especie_movimento_composicao", Etiqueta.especieMovimento);
        numero("peso_composicao", Etiqueta.peso);
        numero("sequencial_produto", Etiqueta.sequencialProduto);
        bool tipoNumerico = false;
        const double tipo = Etiqueta.tipoMovimento.trimmed().toDouble(&tipoNumerico);
        // A numeric movement type such as "3" is sent as 3; anything else, including empty text,
        // is sent as null.
        if (TParam *p = valor(QStringLiteral("tipo_movimento_composicao"))) {
            p->setAsFloat(0);
            if (tipoNumerico)
                p->setAsFloat(tipo);
            else
                p->Clear();
        }
        texto("numero_caixa_composicao", Etiqueta.numeroCaixa);
        numero("id_parametro_lote_composicao", Etiqueta.idParametroLote);
        numero("quantidade_composicao", Etiqueta.quantidade);
        numero("id_linha_producao_composicao", Etiqueta.idLinhaProducao);
        numero("codigo_almoxarifado_composicao", Etiqueta.codigoAlmoxarifado);
        // The reversal date is the server's, not the terminal's.
        if (TParam *p = valor(QStringLiteral("data_estorno")))
            p->setAsDateTime(GetDataServidor());
        texto("usuario_estorno", UsuarioBanco());
        numero("id_quarteio", Etiqueta.idQuarteio);
        // ID_REGISTRO_ABATE is set only when the block found one.
        if (bloco.idRegistroAbate())
            numero("ID_REGISTRO_ABATE", double(*bloco.idRegistroAbate()));
        numero("BANDA", bloco.banda());
        q.ExecSQL();
    });
    // Grids are refreshed only after the statement ran without error.
    AtualizaGrids();
}

QString TF_PesagemDesossaDetalhe::perguntaEstornarUltima()
{
    return tr("Deseja estornar a ultima pesagem?");
}

QString TF_PesagemDesossaDetalhe::perguntaEstornarGancheira(const QString &idGancheira)
{
    // %1 takes the rack id, and the question follows after a carriage return.
    return tr("Esta etiqueta está na gancheira %1. Serão estornadas todas as etiquetas desta gancheira.")
               .arg(idGancheira)
           + QLatin1Char('\r') + tr("Deseja continuar?");
}
