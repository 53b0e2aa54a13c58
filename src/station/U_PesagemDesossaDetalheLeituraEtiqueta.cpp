// The weighing station: a code recognised by its first characters and read as
// a hook rack, a pallet or a single label; the checks of a single label before
// its reader, and the boxes of a hook rack read in one transaction.
#include "TF_PesagemDesossaDetalhe.h"

#include "LeituraStatements.h"
#include "dialogs/EAbort.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TRadioGroup.h"
#include "session/EDatabaseError.h"
#include "session/ModalSeam.h"
#include "session/U_RotinasLibrary.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <optional>

namespace {

// Line break placed inside refusal messages, for example before the instruction to finish quality
// control.
const QChar quebra = QLatin1Char('\n');

// An id as the plant writes it (no decimals); empty when null.
QString inteiro(const QVariant &v)
{
    // A null value gives an empty text, so an order with no table id shows nothing in the message.
    if (v.isNull())
        return QString();
    // A value that does not convert straight to an integer, such as the text "1234.0", falls back
    // to a double and is truncated, giving "1234".
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? QString::number(n) : QString::number(qint64(v.toDouble()));
}

QVariant campoDe(const TQuery &q, const QString &campo)
{
    // A closed or empty query gives an invalid QVariant, so callers reading it with toLongLong or
    // toInt get 0 and skip the check that depends on it.
    if (!q.Active() || q.IsEmpty())
        return {};
    return q.FieldByName(campo).Value();
}

// A product code typed or read, as a number; letters give none.
std::optional<qint64> codigoNumerico(const QString &texto)
{
    // Trimmed before conversion, so " 0105 " and "105" both give 105 and compare equal; "AB12"
    // gives no value, and two codes that both give no value also compare equal.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

void TF_PesagemDesossaDetalhe::lerEtiqueta()
{
    // 6: the label just confirmed is not weighed again on the same stable weight.
    const QString codigo = CodBarra;
    // The guard runs on every exit, including the early returns and an exception. It clears
    // Nova_Pesagem only when the read ended without error, the scale is stable and the code read
    // equals the last confirmed one.
    const auto mesmaEtiqueta = qScopeGuard([this, codigo] {
        if (!v_erro && objBalanca && objBalanca->PesoEstavel() && !codigo.isEmpty()
            && codigo == vUltimoCodigoBarraConfirmado)
            Nova_Pesagem = false;
    });

    // 1
    if (auto *lista = qobject_cast<TF_PesagemDesossaLeituraEtiqueta *>(F_PesagemDesossaLeituraEtiqueta.data());
        lista && lista->ModalResult() == TF_PesagemDesossaLeituraEtiqueta::mrCancel)
        delete lista;

    // 2
    if (ordemAtual(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).toInt() == 1) {
        // When the order has IGNORA_LEITURA_ETIQUETA = 1, every code is refused and forgotten, and
        // nothing is read. The message names the order's ID_TABELA_PCP.
        recusarLeitura(Veredicto::recusa(tr("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta "
                                            "Matéria-Prima!")
                                             .arg(inteiro(ordemAtual(QStringLiteral("ID_TABELA_PCP")))),
                                         14, true),
                       RegraRecusa{RegraRecusa::Esquecido, true, false, false, false});
        // Focus moves to the rack tare only when that field is enabled.
        if (edtTaraGancheira->isEnabled())
            focar(edtTaraGancheira);
        return;
    }

    // 3
    v_erro = false;
    lendo_pallet = false;
    QString bloqueio;
    // Without yield control, only a stored entry SITUACAO of "A" blocks the read. With yield
    // control, the server is asked each time.
    if (utiliza_rendimento != 1) {
        if (entrada(QStringLiteral("SITUACAO")).toString() == QLatin1String("A"))
            bloqueio = msgPesagemEncerrada();
    } else {
        // The programme's situation as the server has it now.
        const QVariant tabela = entrada(QStringLiteral("ID_TABELA_PCP"));
        // A null table id counts as not started and runs no query. Otherwise the programme must be
        // "Iniciada" and its history situation must begin with "A" or "E"; for example, "E..."
        // passes and "F..." blocks.
        const bool iniciada = !tabela.isNull() && withTemporaryQuery([&tabela](TQuery &q) {
            q.SQL = LeituraSQL::situacaoPrograma();
            q.ParamByName(QStringLiteral("id_tabela_pcp")).setValue(tabela);
            q.Open();
            return q.FieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).AsString() == QLatin1String("Iniciada")
                   && QStringList({QStringLiteral("A"), QStringLiteral("E")})
                          .contains(q.FieldByName(QStringLiteral("SITUACAO_HISTORICO")).AsString().left(1));
        });
        if (!iniciada)
            bloqueio = tr("A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! ").arg(inteiro(tabela));
    }
    // A block disables every control except the exit button and sets v_erro, so the weighing stays
    // closed until the user leaves.
    if (!bloqueio.isEmpty()) {
        aviso(bloqueio);
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        v_erro = true;
        return;
    }

    // 4
    id_lote_entrada = 0;
    // The ids and chronology limits are cleared on each read, so a refused or short read does not
    // carry the previous label's lot, address, carcass or slaughter record forward.
    id_endereco_almoxarifado = 0;
    id_carcaca_pesagem = 0;
    id_registro_abate = 0;
    minimoMesesCronologia = 0;
    maximoMesesCronologia = 0;
    vLendoPallet = false;
    Q_LoteEntrada.Close();
    // The first characters of the code decide the kind. A pallet records the current order before
    // any reader runs.
    const TipoCodigoBarras tipo = CodigoBarras::tipoDe(CodBarra);
    if (tipo == TipoCodigoBarras::Pallet) {
        vOrdemPallet = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
        vLendoPallet = true;
    }

    // 5
    const int forma = cxRadioGroup1->ItemIndex();
    // A code of the wrong form: told, forgotten, nothing read.
    auto recusarForma = [this](const QString &texto) {
        // Used when the entry form does not suit the code's kind. The code is forgotten and none
        // of the other refusal flags are set.
        recusarLeitura(Veredicto::recusa(texto, 20, true), RegraRecusa{RegraRecusa::Esquecido, false, false, false, false});
    };
    // A pallet fed for its weighing waits only until another code is read.
    vLendoPalletTendal = false;
    // Both pallet-feeding flags drop on every read, so a fed pallet lasts only until the next
    // code.
    vLendoPalletAgrupadoPorLote = false;
    // A rack is read only with the reader form, and a grouped pallet only with reader and scale. A
    // plain pallet is read in any form, and every other code goes to the single-label path.
    switch (tipo) {
    case TipoCodigoBarras::Gancheira:
        if (forma == feLeitor)
            lerGancheira();
        else
            recusarForma(tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! "));
        break;
    case TipoCodigoBarras::Pallet:
        lerPallet();
        break;
    case TipoCodigoBarras::PalletAgrupadoPorLote:
        if (forma == feLeitorBalanca)
            alimentarPalletAgrupadoPorLote();
        else
            recusarForma(tr("É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos "
                            "Agrupados por Lote! "));
        break;
    default:
        lerEtiquetaUnica();
        break;
    }
}

// The boolean sets the out flag and returns false only when localizarTabelaPcpTendal fails. With
// no product on the order, or a product without QUARTEIO_AUTOMATICO = 1, it returns true and
// leaves the flag false.
bool TF_PesagemDesossaDetalhe::aplicarQuarteioAutomatico(bool &automatico)
{
    automatico = false;
    const QVariant produto = ordemAtual(QStringLiteral("CODIGO_PRODUTO"));
    if (produto.isNull())
        return true;
    Q_VerificaQuarteioAutomatico.Close();
    Q_VerificaQuarteioAutomatico.ParamByName(QStringLiteral("codigo_produto")).setValue(produto);
    Q_VerificaQuarteioAutomatico.Open();
    automatico = !Q_VerificaQuarteioAutomatico.IsEmpty()
                 && Q_VerificaQuarteioAutomatico.FieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).AsInteger() == 1;
    if (!automatico)
        return true;
    // The order's product is put in the product box and processed through Edit3Exit before the
    // rack table is looked up.
    Edit3->setText(inteiro(produto));
    Edit3Exit();
    return localizarTabelaPcpTendal();
}

// With reclassification on and a product already typed, the typed product is kept. Otherwise the
// lot's product replaces it.
bool TF_PesagemDesossaDetalhe::colocarProdutoLote(const QString &codigoProduto)
{
    const bool reclassifica = parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;
    if (!(reclassifica && !Edit3->text().trimmed().isEmpty()))
        Edit3->setText(codigoProduto);
    // Cleared before Edit3Exit, so the result reflects only an error raised while that product is
    // processed.
    v_erro = false;
    Edit3Exit();
    return !v_erro;
}

void TF_PesagemDesossaDetalhe::lerEtiquetaUnica()
{
    // Refusal used by most single-label checks: the code is forgotten and no other flag is set.
    const RegraRecusa fimDaLeitura{RegraRecusa::Esquecido, false, false, false, false};
    const CodigoBarras cb(CodBarra);
    const int forma = cxRadioGroup1->ItemIndex();
    // Both reader forms count here; only these forms require the label to be in stock.
    const bool formaLeitor = forma == feLeitor || forma == feLeitorBalanca;
    const bool reclassifica = parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;

    // 1
    abrirLoteEntrada(cortarNumeroCaixa(CodBarra, false).numeroCaixa);
    // 2
    bool automatico = false;
    // Failure to find the rack table for an automatic quartering stops the read.
    if (!aplicarQuarteioAutomatico(automatico))
        Abort();
    // 3
    if (!loteEncontrado() && formaLeitor && !automatico) {
        // A label missing from stock is refused only in a reader form and without automatic
        // quartering; other reads go on with no lot.
        recusarLeitura(Veredicto::recusa(tr("Etiqueta não localizada no estoque!"), 27, true), fimDaLeitura);
        return;
    }
    // 4, 5
    for (const Veredicto &v : {verificarValidade(), verificarBloqueio()}) {
        // Both verdicts are computed before the loop starts, and the validity refusal is reported
        // first when both fail.
        if (!v.aceito) {
            recusarLeitura(v, fimDaLeitura);
            return;
        }
    }
    // Lot product and description are taken once here, because the later readers may move
    // Q_LoteEntrada.
    const bool achou = loteEncontrado();
    const QString produtoLote = achou ? Q_LoteEntrada.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() : QString();
    const QString descricaoLote = achou ? Q_LoteEntrada.FieldByName(QStringLiteral("DESC_PRODUTO")).AsString() : QString();
    if (achou) {
        // 6
        const qint64 devolucao = campoDe(Q_ParametrosVendas, QStringLiteral("ALMOXARIFADO_DEVOLUCAO")).toLongLong();
        const qint64 almoxarifado = Q_LoteEntrada.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).AsLargeInt();
        // Refused only when a return warehouse is set, the lot sits in it, and DEVOLUCAO = 1.
        if (devolucao != 0 && almoxarifado == devolucao
            && campoDe(Q_ParametrosVendas, QStringLiteral("DEVOLUCAO")).toInt() == 1) {
            recusarLeitura(Veredicto::recusa(tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: ")
                                                 + QLatin1Char('"')
                                                 + campoDe(Q_ParametrosVendas, QStringLiteral("DESCRICAO")).toString()
                                                 + QStringLiteral("\".") + quebra
                                                 + tr(" É Necessário Finalizar o Controle de Qualidade para Transferir esta "
                                                      "Etiqueta para o Almoxarifado de Produção!"),
                                             18, true),
                           fimDaLeitura);
            return;
        }
        // 7
        if (Q_LoteEntrada.FieldByName(QStringLiteral("DESMONTAR_AUTOMATICO")).AsInteger() == 1
            && !Q_LoteEntrada.FieldByName(QStringLiteral("ID_PALLET")).IsNull())
            desmontarPallet(Q_LoteEntrada.FieldByName(QStringLiteral("ID_PALLET")).AsFloat());
    }

    // The lot is of another product than the one in the product box.
    auto outroProduto = [&] { return achou && codigoNumerico(Edit3->text()) != codigoNumerico(produtoLote); };
    // After telling the user, weighing is turned off and the read stops, so no later step runs for
    // a label of another product.
    auto recusarProduto = [&] {
        recusarLeitura(Veredicto::recusa(tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto ")
                                             + produtoLote + QStringLiteral(" - ") + descricaoLote,
                                         18, true),
                       RegraRecusa{RegraRecusa::Esquecido, true, false, false, false});
        Pesando = false;
        Abort();
    };
    // Only traceability codes go through the band, size and quartering lookups below.
    const bool rastreabilidade = cb.tipo() == TipoCodigoBarras::Rastreabilidade;

    // 8
    if (versaoControleEstoque == 1) {
        // Under stock-control version 1, a wrong product is refused unless reclassification is on.
        // The reader is then chosen by code kind and band, and nothing after this block runs.
        if (outroProduto() && !reclassifica)
            recusarProduto();
        // A side that is not 1/2 (nor A/B) is no carcass label: the stock reader says so.
        if (rastreabilidade && cb.bandaValida())
            lerEtiquetaRastreabilidade();
        else
            lerEtiquetaEstoque();
        return;
    }

    // 9
    if (achou) {
        // The lot's product must load cleanly before its lot id is kept.
        if (!colocarProdutoLote(produtoLote))
            return;
        id_lote_entrada = Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    }
    if (rastreabilidade) {
        // A traceability code of the wrong length is refused before any lookup.
        if (!cb.tamanhoRastreabilidade()) {
            recusarLeitura(Veredicto::recusa(tr("Etiqueta Inválida!"), 16, true), fimDaLeitura);
            return;
        }
        Q_BuscaProdutoQuarteio.Close();
        // Parts the code does not yield are sent as null parameters.
        const auto registro = cb.idRegistroAbate();
        const auto peca = cb.tipoPeca();
        Q_BuscaProdutoQuarteio.ParamByName(QStringLiteral("id_registro_abate"))
            .setValue(registro ? QVariant(double(*registro)) : QVariant());
        Q_BuscaProdutoQuarteio.ParamByName(QStringLiteral("banda")).setAsInteger(cb.banda());
        Q_BuscaProdutoQuarteio.ParamByName(QStringLiteral("tipo_peca")).setValue(peca ? QVariant(*peca) : QVariant());
        Q_BuscaProdutoQuarteio.ParamByName(QStringLiteral("numero_caixa")).setAsString(CodBarra);
        Q_BuscaProdutoQuarteio.ParamByName(QStringLiteral("codigo_empresa")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
        Q_BuscaProdutoQuarteio.Open();
        // A quartering record of another product switches the product box to it and shows the code
        // in Edit6.
        if (!Q_BuscaProdutoQuarteio.IsEmpty()) {
            const QString produto = Q_BuscaProdutoQuarteio.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
            if (codigoNumerico(Edit3->text()) != codigoNumerico(produto)) {
                if (!colocarProdutoLote(produto))
                    return;
                Edit6->setText(CodBarra);
            }
        }
        // For traceability codes this overwrites the lot id found earlier: it becomes 0 when no
        // quartering record exists.
        id_lote_entrada = Q_BuscaProdutoQuarteio.IsEmpty()
                              ? 0
                              : Q_BuscaProdutoQuarteio.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    }
    // Reader alone always uses the stock reader, and so does operation "R". With reader and scale,
    // a traceability code whose band character is not "0" uses the traceability reader; any other
    // form uses it too.
    if (forma == feLeitor) {
        lerEtiquetaEstoque();
    } else if (entrada(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")) {
        if (forma == feLeitorBalanca) {
            if (rastreabilidade && cb.caracterBanda() != QLatin1String("0"))
                lerEtiquetaRastreabilidade();
            else
                lerEtiquetaEstoque();
        } else {
            lerEtiquetaRastreabilidade();
        }
    } else {
        lerEtiquetaEstoque();
    }
    // Checked again after reading, so that a product changed while reading is still caught;
    // automatic quartering is exempt.
    if (outroProduto() && !reclassifica && !automatico)
        recusarProduto();
}

void TF_PesagemDesossaDetalhe::lerGancheira()
{
    const RegraRecusa regra{RegraRecusa::Esquecido, true, false, false, false};
    // 1: an id that is not a number is no rack of the plant.
    bool numerico = false;
    // A rack id that is not a number, such as "12A", is refused without querying.
    const qint64 id = CodigoBarras(CodBarra).idGancheira().toLongLong(&numerico);
    Q_VerificaGancheira.Close();
    if (numerico) {
        Q_VerificaGancheira.ParamByName(QStringLiteral("id_gancheira")).setAsFloat(double(id));
        Q_VerificaGancheira.Open();
    }
    if (!numerico || Q_VerificaGancheira.IsEmpty()) {
        recusarLeitura(Veredicto::recusa(tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20, true), regra);
        return;
    }
    // A rack with a disassembly date is refused, naming that date and the user.
    if (!Q_VerificaGancheira.FieldByName(QStringLiteral("DATA_DESMONTAGEM")).IsNull()) {
        recusarLeitura(Veredicto::recusa(tr("Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! ")
                                             .arg(Q_VerificaGancheira.FieldByName(QStringLiteral("DATA_DESMONTAGEM")).AsString(),
                                                  Q_VerificaGancheira.FieldByName(QStringLiteral("USUARIO_DESMONTAGEM")).AsString()),
                                         18, true),
                       regra);
        return;
    }

    // 2
    Q_EtiquetasGancheira.Close();
    Q_EtiquetasGancheira.ParamByName(QStringLiteral("id_gancheira")).setAsFloat(double(id));
    Q_EtiquetasGancheira.Open();
    QStringList caixas;
    // Every box number is gathered first, so the reads below walk a fixed list.
    for (Q_EtiquetasGancheira.First(); !Q_EtiquetasGancheira.Eof(); Q_EtiquetasGancheira.Next())
        caixas << Q_EtiquetasGancheira.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
    TDatabase banco;
    // A transaction is started only if none is open; the boxes of the rack are then committed or
    // rolled back together.
    if (!banco.InTransaction())
        banco.StartTransaction();
    // Kept set while the boxes are read; erroEtqGancheira is cleared so that only a mark from this
    // rack stops it.
    lendo_gancheira = true;
    erroEtqGancheira = false;

    // 3
    try {
        for (const QString &caixa : std::as_const(caixas)) {
            // Each box is read as if its code had just been scanned, with v_erro cleared for it.
            CodBarra = caixa;
            Edit6->setText(caixa);
            v_erro = false;
            try {
                lerEtiquetaEstoque();
            } catch (const EAbort &) {
                // The box was refused and told; the rack goes on unless it was marked.
            }
            // A box that marks the rack error stops the loop, and step 4 rolls back the whole
            // rack.
            if (erroEtqGancheira)
                break;
        }
    } catch (const std::exception &e) {
        // A standard exception rolls back and is shown to the user; the code then reaches step 4.
        banco.Rollback();
        modalSeam().messageBox(this, QMessageBox::Critical, tr(".:: Erro ::."),
                               QString::fromUtf8(e.what()) + quebra
                                   + tr("Problemas ao confirmar processo. Processo cancelado!"),
                               QMessageBox::Ok);
    } catch (...) {
        // Any other exception rolls back, clears the rack flag and propagates.
        banco.Rollback();
        lendo_gancheira = false;
        throw;
    }

    // 4
    if (erroEtqGancheira) {
        // On a marked error, every box of the rack is undone, the grids are refreshed and the lot
        // data is cleared.
        banco.Rollback();
        lendo_gancheira = false;
        AtualizaGrids();
        limparDadosLote();
    } else {
        // All boxes read without a mark are committed together.
        banco.Commit();
        lendo_gancheira = false;
    }
}
