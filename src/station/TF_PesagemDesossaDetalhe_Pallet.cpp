// The weighing station: pallet labels read. A tendal pallet waits for its
// weighing, an ordinary pallet is recorded by the server inside the read.
// Boxes grouped by lot are read in ..._PalletRegistro.cpp.
#include "TF_PesagemDesossaDetalhe.h"

#include "LotesPallet.h"
#include "PalletStatements.h"
#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "dialogs/EAbort.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/U_RotinasLibrary.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The plant's ids are whole numbers of at most 15 digits; anything else read
// from a label is no pallet, programme or reception of the plant.
std::optional<qint64> idNumerico(const QString &texto, int minimo, int maximo)
{
    // Both bounds count characters, so with 1 and 15 an empty text fails and "000123" passes as
    // 123, its leading zeros dropped.
    if (texto.size() < minimo || texto.size() > maximo)
        return std::nullopt;
    // Only ASCII digits pass, so a sign, a space or another script's digit refuses the text.
    // Fifteen digits always fit a qint64, so toLongLong cannot overflow here.
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return texto.toLongLong();
}

// Long pallets keep memory low: the working set is trimmed after every box
// (a Windows call; nothing elsewhere).
void aparaConjuntoTrabalho()
{
#ifdef Q_OS_WIN
    // Passing SIZE_T(-1) as both the minimum and the maximum asks Windows to page out as much of
    // the process's working set as it can.
    SetProcessWorkingSetSize(GetCurrentProcess(), SIZE_T(-1), SIZE_T(-1));
#endif
}

// The progress bar and the screen follow a pallet's boxes at a person's
// pace. Moving the bar repaints it there and then, which costs more than the
// box itself: the bar moves and pending events run when kPassoMs have gone
// by since the last time, and at the last box.
class PassoTela
{
public:
    // At one box every 5 ms, the bar moves about once every eighth box.
    static constexpr qint64 kPassoMs = 40;
    bool vez(bool ultima)
    {
        // The first call returns true because the timer has not started yet. The last box always
        // returns true, so the bar ends on its final value.
        if (!ultima && m_desde.isValid() && m_desde.elapsed() < kPassoMs)
            return false;
        // The timer restarts only when a step is granted, so the interval counts from the last
        // repaint and not from the last box.
        m_desde.start();
        return true;
    }

private:
    QElapsedTimer m_desde;
};

} // namespace

// FieldDefs are cleared before they are added, so a second call does not duplicate the fields.
// BANDA exists only in the tendal table, and PESO_TOTAL_PALLET only in the grouped one.
void TF_PesagemDesossaDetalhe::definirConsultasPallet()
{
    Q_Pallet.SQL = PalletSQL::pallet();
    Q_ValidaPalletTendal.SQL = PalletSQL::validaPalletTendal();
    Q_PalletAgrupadoPorLote.SQL = PalletSQL::palletAgrupadoPorLote();
    Q_NovaLoteEntrada.SQL = PalletSQL::novaLoteEntrada();
    // Both tables share their fields; the grouped one also keeps its pallet's total.
    for (TClientDataSet *cds : {&cdsPalletTendal, &cdsPalletAgrupadoPorLote}) {
        cds->FieldDefs.clear();
        for (const char *nome : {"ID_REGISTRO_ABATE", "ID_ETIQUETA", "ID_ESPECIE", "ID_TIPIFICACAO", "ID_QUALIDADE"})
            cds->AddFieldDef(QLatin1String(nome), ftFloat);
        cds->AddFieldDef(QStringLiteral("CODBAR_ETIQUETA"), ftString, 50);
        if (cds == &cdsPalletTendal)
            cds->AddFieldDef(QStringLiteral("BANDA"), ftInteger);
        cds->AddFieldDef(QStringLiteral("TIPO_PECA"), ftInteger);
        cds->AddFieldDef(QStringLiteral("ID_CARCACA_PESAGEM"), ftFloat);
        cds->AddFieldDef(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), ftFloat);
        cds->AddFieldDef(QStringLiteral("CODIGO_PRODUTO"), ftString, 50);
        cds->AddFieldDef(QStringLiteral("TIPO_MOVIMENTO_ENTRADA"), ftFloat);
        cds->AddFieldDef(QStringLiteral("TIPO_MOVIMENTO_SAIDA"), ftFloat);
        cds->AddFieldDef(QStringLiteral("NUMERO_RASTREABILIDADE"), ftString, 100);
        cds->AddFieldDef(QStringLiteral("PESO_LOTE_ENTRADA"), ftFloat);
        cds->AddFieldDef(QStringLiteral("PESO_TOTAL"), ftFloat);
        cds->AddFieldDef(QStringLiteral("ID_PALLET"), ftFloat);
        if (cds == &cdsPalletAgrupadoPorLote)
            cds->AddFieldDef(QStringLiteral("PESO_TOTAL_PALLET"), ftFloat);
    }
}

// The guard also runs on the early return below, so a refused tendal pallet leaves no lot open
// either.
void TF_PesagemDesossaDetalhe::lerPallet()
{
    // The pallet's boxes are read again when it is recorded: none of them
    // stays as the lot read for a weighing that follows.
    const auto semLote = qScopeGuard([this] {
        Q_LoteEntrada.Close();
        id_lote_entrada = 0;
    });
    // 1: the code is kept; the checks on the way may forget CodBarra.
    codigoPallet = CodBarra;
    ValidandoPallet = true;
    // The scope guard inside alimentarPalletTendal has already set palletTendalRecusado when this
    // call returns, so the next lines see this read's verdict. It returns true only when every box
    // of a tendal pallet was loaded.
    vLendoPalletTendal = alimentarPalletTendal();
    vLendoPallet = false;
    // A fed or refused tendal pallet is no longer being validated.
    if (vLendoPalletTendal || palletTendalRecusado)
        ValidandoPallet = false;
    // A refused tendal read ends here with vLendoPallet false. An unfed but unrefused read goes
    // on, for example when the form of entry is not reader plus scale or the box counts differ,
    // and ValidandoPallet stays true for the ordinary read.
    if (!vLendoPalletTendal && palletTendalRecusado)
        return;
    // A fed tendal pallet also counts as a pallet read, but its recording waits for the scale in
    // registrarPalletTendal instead of happening here.
    vLendoPallet = true;
    // 2
    if (!vLendoPalletTendal)
        lerPalletComum();
}

std::optional<qint64> TF_PesagemDesossaDetalhe::idPalletLido() const
{
    // Returns no id when the label's pallet part, once trimmed, is not 1 to 15 digits.
    return idNumerico(CodigoBarras(codigoPallet).idPallet().trimmed(), 1, 15);
}

void TF_PesagemDesossaDetalhe::abrirPallet(std::optional<qint64> id)
{
    Q_Pallet.Close();
    // A missing id still opens the query, with -1. Both callers test the id themselves before
    // trusting what the query returns.
    Q_Pallet.ParamByName(QStringLiteral("ID_PALLET")).setAsFloat(id ? double(*id) : -1);
    Q_Pallet.ParamByName(QStringLiteral("ID_FAMILIA")).setValue(entrada(QStringLiteral("ID_FAMILIA")));
    Q_Pallet.Open();
    Q_Pallet.First();
}

void TF_PesagemDesossaDetalhe::selecionarOrdemPallet(const QVariant &idTabelaPcp)
{
    // The station's orders are those of the entry's date and of this
    // terminal; the one of the lot's product (in the programme read) is chosen.
    if (!loteEncontrado() || !Q_OrdemProducao.Active())
        return;
    const QVariant produto = Q_LoteEntrada.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    QVariant ordem;
    for (Q_OrdemProducao.First(); !Q_OrdemProducao.Eof(); Q_OrdemProducao.Next()) {
        // Products and programmes are compared as doubles, taken from the lot's field and from
        // each order's field.
        if (Q_OrdemProducao.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat() != produto.toDouble())
            continue;
        // An invalid idTabelaPcp matches any programme. The tendal path passes QVariant(), so only
        // the product decides there. The grouped "OP" path passes the label's programme.
        if (idTabelaPcp.isValid()
            && Q_OrdemProducao.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat() != idTabelaPcp.toDouble())
            continue;
        ordem = Q_OrdemProducao.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).Value();
        // The first matching order in the query's order wins.
        break;
    }
    // While a pallet is being validated the combo is left alone. The loop has moved
    // Q_OrdemProducao's cursor, so it is put back on the combo's order.
    if (ordem.isValid() && !ValidandoPallet)
        selecionarOrdem(ordem);
    else if (cmbOrdemProducao->KeyValue().isValid())
        Q_OrdemProducao.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), cmbOrdemProducao->KeyValue());
}

void TF_PesagemDesossaDetalhe::selecionarOrdem(const QVariant &ordem)
{
    Q_OrdemProducao.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
    cmbOrdemProducao->setKeyValue(ordem);
    // The text shows the ID_TABELA_PCP that ordemAtual returns once the cursor is on the chosen
    // order.
    txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
}

// Only boxes whose code starts with 'R' are checked; any other code passes. For an 'R' box the
// result is the destination check for its label's normalized banda.
bool TF_PesagemDesossaDetalhe::verificarCaixaPallet(const QString &caixa)
{
    if (!caixa.startsWith(QLatin1Char('R')))
        return true;
    abrirLoteEntrada(caixa);
    // Both ids are zeroed before the check, so it does not start with the values of an earlier
    // box.
    id_registro_abate = 0;
    id_carcaca_pesagem = 0;
    return validarExigenciasDestino(CodigoBarras(caixa).bandaNormalizada());
}

void TF_PesagemDesossaDetalhe::processarEventosPallet()
{
    aparaConjuntoTrabalho();
    // The screen is painted and its timers run; the operator's keys and what
    // the scale and the reader send wait until the pallet is done (the
    // packets are taken off their ports, the socket's signals held), so
    // nothing starts a confirmation or a read in the middle of it.
    processandoPallet = true;
    // QPointer lets a port that is destroyed while events run stay detached instead of being
    // reattached through a dangling pointer.
    QList<std::pair<TComDataPacket *, QPointer<TComPort>>> pacotes;
    // A null packet, or one with no port, is skipped and is not restored later.
    for (TComDataPacket *p : {ComDataPacketBalanca, DataPacketLeitor}) {
        if (p && p->ComPort()) {
            pacotes.append({p, p->ComPort()});
            p->setComPort(nullptr);
        }
    }
    // The blocker is declared before the guard, so on exit the ports come back and
    // processandoPallet clears first, and only then do the socket's signals flow again.
    const QSignalBlocker socket(ssClientBalanca);
    const auto fim = qScopeGuard([&] {
        for (const auto &[p, porta] : std::as_const(pacotes)) {
            if (porta)
                p->setComPort(porta);
        }
        processandoPallet = false;
    });
    // Keys, mouse input and socket reads stay queued; paint events and timers are processed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

bool TF_PesagemDesossaDetalhe::alimentarPalletTendal()
{
    const int forma = cxRadioGroup1->ItemIndex();
    const std::optional<qint64> id = idPalletLido();
    bool recusou = false;
    // The guard runs on every return. A count mismatch or another form of entry therefore leaves
    // palletTendalRecusado false and hides the message panel.
    const auto mensagem = qScopeGuard([&] {
        // 5
        pnlMensagem->setVisible(forma == feLeitorBalanca && !recusou);
        palletTendalRecusado = recusou;
    });

    // 1
    abrirPallet(id);
    // The first box's product and lot fill the screen whatever the form of entry is.
    if (!Q_Pallet.IsEmpty()) {
        const QString primeira = Q_Pallet.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        Edit3->setText(Q_Pallet.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        abrirLoteEntrada(primeira);
        // Characters 1 to 13 of the first box must be exactly 13 digits. For example,
        // "R0000000012345…" gives slaughter record 12345, and the order is chosen only when that
        // record exists.
        const auto registro = idNumerico(primeira.mid(1, 13), 13, 13);
        if (loteEncontrado() && registro
            && !BuscaValor(QStringLiteral("ORVEX_PEC.REGISTRO_ABATE"), QStringLiteral("ID_REGISTRO_ABATE"),
                           QStringLiteral("ID_REGISTRO_ABATE"), QString::number(*registro))
                    .isNull())
            selecionarOrdemPallet(QVariant());
    }
    Edit3Exit();

    // 2
    if (forma != feLeitorBalanca)
        return false;
    // The table is emptied before any later return, so boxes of an earlier pallet never stay
    // waiting.
    cdsPalletTendal.EmptyDataSet();
    if (!id || !Q_Pallet.Active() || Q_Pallet.IsEmpty()) {
        recusou = true;
        recusarLeitura(Veredicto::recusa(msgPalletNaoEncontrado(), 20, true),
                       RegraRecusa{RegraRecusa::Esquecido, true, false, false, false});
        return false;
    }
    Q_ValidaPalletTendal.Close();
    Q_ValidaPalletTendal.ParamByName(QStringLiteral("id_pallet")).setAsFloat(double(*id));
    Q_ValidaPalletTendal.Open();
    // When the validation count differs from the pallet's rows, the pallet is not treated as
    // tendal. The method returns false with no refusal, and lerPallet goes on to the ordinary
    // read.
    if (Q_ValidaPalletTendal.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() != Q_Pallet.RecordCount())
        return false;

    // 3
    for (Q_Pallet.First(); !Q_Pallet.Eof(); Q_Pallet.Next()) {
        const QString caixa = Q_Pallet.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        CodBarra = caixa;
        v_erro = false;
        // v_erro is cleared before the check and read after it, because a check can flag an error
        // without returning false.
        if (!verificarCaixaPallet(caixa) || v_erro) {
            erroUSB = true;
            v_erro = true;
            Pesando = false;
            B_Confirma->setEnabled(false);
            recusou = true;
            break;
        }
        cdsPalletTendal.Append();
        cdsPalletTendal.FieldByName(QStringLiteral("CODIGO_PRODUTO"))
            .setAsString(Q_Pallet.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        cdsPalletTendal.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).setAsString(caixa);
        cdsPalletTendal.FieldByName(QStringLiteral("PESO_LOTE_ENTRADA"))
            .setAsFloat(Q_Pallet.FieldByName(QStringLiteral("PESO")).AsFloat());
        cdsPalletTendal.FieldByName(QStringLiteral("PESO_TOTAL"))
            .setAsFloat(Q_Pallet.FieldByName(QStringLiteral("PESO_TOTAL")).AsFloat());
        // ID_ETIQUETA holds the box's lot entry id; registrarPalletTendal reads it back as
        // id_lote_entrada.
        cdsPalletTendal.FieldByName(QStringLiteral("ID_ETIQUETA"))
            .setAsFloat(Q_Pallet.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat());
        cdsPalletTendal.FieldByName(QStringLiteral("ID_PALLET"))
            .setAsFloat(Q_Pallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat());
        cdsPalletTendal.Post();
        processarEventosPallet();
    }

    // 4
    if (recusou) {
        // A refusal empties the table, so part of a pallet never waits for a weight.
        cdsPalletTendal.EmptyDataSet();
        return false;
    }
    // The station now waits for the scale; its weight is shared among these rows later.
    Pesando = true;
    return true;
}

void TF_PesagemDesossaDetalhe::lerPalletComum()
{
    const int forma = cxRadioGroup1->ItemIndex();
    const RegraRecusa esquecer{RegraRecusa::Esquecido, true, false, false, false};
    // 1
    if (!(forma == feLeitor || versaoControleEstoque != 1)) {
        recusarLeitura(Veredicto::recusa(msgFormaEntradaPallet(), 20, true),
                       RegraRecusa{RegraRecusa::Esquecido, false, false, false, false});
        ValidandoPallet = false;
        return;
    }
    // 2
    const std::optional<qint64> id = idPalletLido();
    abrirPallet(id);
    if (!id || Q_Pallet.IsEmpty()) {
        // The message shows the label's raw pallet text even when it was not a valid number.
        recusarLeitura(Veredicto::recusa(msgPalletNaoLocalizado(CodigoBarras(codigoPallet).idPallet().trimmed()), 16, true),
                       esquecer);
        ValidandoPallet = false;
        return;
    }

    // 3: every box checked before anything is written.
    const auto progresso = qScopeGuard([this] { pnlProgresso->hide(); });
    lblProgresso->setText(msgAguardeValidacoes());
    // For 200 boxes, the bar reads 11 after 10 boxes; at the last box qMin(201, 200) keeps it at
    // 200.
    pbProgresso->setRange(1, Q_Pallet.RecordCount());
    pbProgresso->setValue(1);
    pnlProgresso->show();
    pnlProgresso->raise();
    QStringList foraDaFamilia;
    QString produtoAnterior;
    v_erro = false;
    // After each box the bar stands at 1 + the boxes done (never past its end).
    const auto avancarBarra = [this, total = Q_Pallet.RecordCount()](PassoTela &passo, int lidas) {
        if (passo.vez(lidas >= total)) {
            pbProgresso->setValue(qMin(1 + lidas, pbProgresso->maximum()));
            processarEventosPallet();
        } else {
            aparaConjuntoTrabalho();
        }
    };
    PassoTela validacao;
    int lidas = 0;
    for (Q_Pallet.First(); !Q_Pallet.Eof(); Q_Pallet.Next()) {
        const QString produto = Q_Pallet.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        // Edit3Exit runs once for each run of the same product, so its cost depends on the query
        // returning a product's boxes together.
        if (produto != produtoAnterior) {
            Edit3->setText(produto);
            Edit3Exit();
            produtoAnterior = produto;
        }
        // This test does not depend on the box, so it refuses at the first box, after that box's
        // product has been shown.
        if (forma != feLeitor && versaoControleEstoque == 2) {
            recusarLeitura(Veredicto::recusa(msgIgnorarPesagemPallet(), 20, true), esquecer);
            ValidandoPallet = false;
            return;
        }
        if (Q_Pallet.FieldByName(QStringLiteral("EXISTE_PRODUTO_RENDIMENTO")).AsInteger() == 0
            && !foraDaFamilia.contains(produto))
            foraDaFamilia << produto;
        // A failed box does not stop the loop. Every box is still checked, so every out-of-family
        // product is collected and the bar finishes.
        if (!verificarCaixaPallet(Q_Pallet.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString()))
            v_erro = true;
        avancarBarra(validacao, ++lidas);
    }

    // 4
    if (!foraDaFamilia.isEmpty()) {
        // Products outside the family stop the read before any transaction starts, and nothing is
        // written.
        TocarSom(1);
        MostraMensagem(msgProdutosForaFamilia(foraDaFamilia.join(QStringLiteral(", ")),
                                              entrada(QStringLiteral("DESC_FAMILIA")).toString()),
                       27);
        v_erro = true;
        Edit6->clear();
        CodBarra.clear();
        // The order kept in vOrdemPallet is restored, and the combo's click handler runs as if the
        // operator had chosen it.
        if (vOrdemPallet.isValid() && !vOrdemPallet.isNull()) {
            selecionarOrdem(vOrdemPallet);
            cmbOrdemProducaoClick();
        }
        ValidandoPallet = false;
        return;
    }

    // 5
    ValidandoPallet = false;
    TDatabase banco;
    // A transaction that is already open is joined rather than nested; the commit or rollback
    // below ends it either way.
    if (!banco.InTransaction())
        banco.StartTransaction();
    lendo_pallet = true;
    const auto desfazer = [&] {
        if (banco.InTransaction())
            banco.Rollback();
        AtualizaGrids();
        limparDadosLote();
    };
    // A failed box check from the first pass ends here; the transaction is rolled back without
    // anything recorded.
    if (v_erro) {
        desfazer();
        lendo_pallet = false;
        return;
    }

    // The boxes' lots and what their checks ask, read once for the pallet.
    const auto semLotes = qScopeGuard([this] { lotesPallet.reset(); });
    try {
        // 6
        pbProgresso->setValue(1);
        PassoTela gravacao;
        lidas = 0;
        // The lots cache lives only for this recording; the guard above resets it on every exit,
        // the exception path included.
        lotesPallet = std::make_shared<LotesPallet>(double(*id), linha(QStringLiteral("CODIGO_EMPRESA")));
        for (Q_Pallet.First(); !Q_Pallet.Eof(); Q_Pallet.Next()) {
            const QString caixa = Q_Pallet.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
            CodBarra = caixa;
            Edit6->setText(caixa);
            id_lote_entrada = Q_Pallet.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
            // Each box is checked again while it is recorded, and the first failure stops the
            // loop.
            if (!verificarCaixaPallet(caixa)) {
                v_erro = true;
                break;
            }
            // An EAbort only marks the box as failed, so it ends in the rollback below instead of
            // the critical message box in the outer catch.
            try {
                lerEtiquetaEstoque();
            } catch (const EAbort &) {
                v_erro = true;
            }
            if (v_erro)
                break;
            CodBarra.clear();
            Edit6->clear();
            avancarBarra(gravacao, ++lidas);
        }
        // 7
        if (!v_erro) {
            // One statement records the pallet's entries with the current order's table, the four
            // combos' keys, the terminal name and the tare.
            withTemporaryQuery([&](TQuery &q) {
                q.SQL = PalletSQL::incluirRegistrosPallet();
                q.ParamByName(QStringLiteral("p_id_pallet")).setAsFloat(double(*id));
                q.ParamByName(QStringLiteral("p_id_tabela_pcp")).setAsFloat(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toDouble());
                q.ParamByName(QStringLiteral("p_id_tipificacao_gado")).setAsFloat(DBLookupComboBox2->KeyValue().toDouble());
                q.ParamByName(QStringLiteral("p_id_especie_gado")).setAsFloat(DBLookupComboBox1->KeyValue().toDouble());
                q.ParamByName(QStringLiteral("p_id_qualidade_carcaca")).setAsFloat(DBLookupComboBox3->KeyValue().toDouble());
                q.ParamByName(QStringLiteral("p_id_endereco")).setAsFloat(DBLookupComboBox4->KeyValue().toDouble());
                q.ParamByName(QStringLiteral("p_nome_terminal")).setAsString(NomeEstacao());
                q.ParamByName(QStringLiteral("p_tara")).setAsFloat(NumEdit1->value());
                q.ExecSQL();
            });
        }
        // 8
        pnlProgresso->hide();
        AtualizaGrids();
        // The pallet is dismantled only when every box was recorded, and before the commit, so
        // both are kept or undone together.
        if (!v_erro)
            desmontarPallet(double(*id));
        // The entry field stays disabled when TipoLeitor is "S".
        Edit6->setEnabled(parametroPeriferico.TipoLeitor != QLatin1String("S"));
        focar(Edit6);
    } catch (...) {
        // 9: an error rolls the whole pallet back.
        const QString texto = exceptionText(std::current_exception());
        if (banco.InTransaction())
            banco.Rollback();
        lendo_pallet = false;
        pnlProgresso->hide();
        modalSeam().messageBox(this, QMessageBox::Critical, tituloErroConfirmacao(),
                               texto + QLatin1Char('\r') + msgProcessoCancelado(), QMessageBox::Ok);
        return;
    }
    // 9
    if (!v_erro) {
        // Errors reached without an exception are undone by desfazer, which rolls back, refreshes
        // the grids and clears the lot.
        banco.Commit();
    } else {
        desfazer();
    }
    lendo_pallet = false;
}
