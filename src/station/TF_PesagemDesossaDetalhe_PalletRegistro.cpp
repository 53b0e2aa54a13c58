// The weighing station: a weighed tendal pallet shared among its boxes; the
// boxes grouped by lot read, and the weight taken from them; each recording
// in one transaction.
#include "TF_PesagemDesossaDetalhe.h"

#include "LotesPallet.h"
#include "PalletStatements.h"
#include "dialogs/EAbort.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TRadioGroup.h"
#include "framework/report/TDisplayFormat.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/U_RotinasLibrary.h"
#include "station/rules/ConsumoPalletAgrupado.h"
#include "station/rules/DivisaoPecas.h"
#include "station/rules/LimitesPeso.h"
#include "station/rules/PesoOperacoes.h"
#include "station/rules/RateioPalletTendal.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The tables keep the server's weights (thousandths) in floating point:
// read back to the thousandth they are exact again.
PesoDecimal pesoDaTabela(const TField &f)
{
    // Rounding to three places restores the thousandths; for example 12.3449999 becomes "12.345".
    // Text that cannot be read gives the default PesoDecimal.
    return pesoDoTexto(QString::number(f.AsFloat(), 'f', 3)).value_or(PesoDecimal());
}

PesoDecimal pesoDoCampo(const TField &f)
{
    // A null field gives the default PesoDecimal instead of parsing empty text.
    return f.IsNull() ? PesoDecimal() : pesoDoTexto(f.AsString()).value_or(PesoDecimal());
}

// A weight of the limit messages: "##,##0.00", halves away from zero.
QString pesoLimite(const PesoDecimal &p)
{
    // Rounded to two places before formatting, so 12.345 is shown as 12.35.
    return FormatFloat(QStringLiteral("##,##0.00"), arredondaPeso(p, 2, Arredondamento::MeioParaCima).toDouble(),
                       QLatin1Char('.'), QLatin1Char(','));
}

// A whole number of exactly `digitos` digits read from a label; none otherwise.
std::optional<qint64> numeroDoRotulo(const QString &texto, int digitos)
{
    // The length must match exactly; "00001234" with 8 digits gives 1234.
    if (texto.size() != digitos)
        return std::nullopt;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return texto.toLongLong();
}

} // namespace

// When the double matches the exact weight kept from the scale, that exact value is returned;
// otherwise, for example, a typed 10.5 is read as "10.500".
PesoDecimal TF_PesagemDesossaDetalhe::pesoPalletExato(double peso) const
{
    // The scale's reading stays exact; a typed weight is read to the thousandth.
    if (pesoGravarExato.toDouble() == peso)
        return pesoGravarExato;
    return pesoDoTexto(QString::number(peso, 'f', 3)).value_or(PesoDecimal());
}

bool TF_PesagemDesossaDetalhe::pesoPalletNosLimites(const PesoDecimal &parte)
{
    // The boxes of one product share its gross weight.
    const QString produto = Edit3->text().trimmed();
    // The gross-weight query is reopened only when the product, the open state or its parameter
    // changes. Consecutive boxes of one product therefore reuse it. With no lotesPallet the first
    // test is always true and the query reopens on every call.
    if (!lotesPallet || lotesPallet->produtoPesoBruto != produto || !Q_PesoBruto.Active()
        || Q_PesoBruto.ParamByName(QStringLiteral("PRODUTO")).Value().toLongLong() != produto.toLongLong()) {
        Q_PesoBruto.Close();
        Q_PesoBruto.ParamByName(QStringLiteral("PRODUTO")).setAsInteger(produto.toLongLong());
        Q_PesoBruto.Open();
        if (lotesPallet)
            lotesPallet->produtoPesoBruto = produto;
    }
    const PesoDecimal medio = Q_PesoBruto.IsEmpty() ? PesoDecimal() : pesoDoCampo(Q_PesoBruto.FieldByName(QStringLiteral("PESO_BRUTO")));
    // With no parameter row, the minimum and maximum are default weights, and LimitesPeso decides
    // with those.
    const bool parametros = Q_Parametros.Active() && !Q_Parametros.IsEmpty();
    const LimitesPeso limites(
        medio, parametros ? pesoDoCampo(Q_Parametros.FieldByName(QStringLiteral("LIMITE_PESO_MINIMO"))) : PesoDecimal(),
        parametros ? pesoDoCampo(Q_Parametros.FieldByName(QStringLiteral("LIMITE_PESO_MAXIMO"))) : PesoDecimal());
    const PosicaoLimite posicao = limites.posicao(parte);
    PermiteGravar = posicao == PosicaoLimite::Dentro;
    if (PermiteGravar)
        return true;
    // The piece weight and the log text are set before the message so that they describe the
    // refused share.
    pesoPeca = parte;
    Mensagem = textoLogPeso();
    v_erro = true;
    if (leitorTecladoManual())
        erroUSB = true;
    mensagemPesagem(posicao == PosicaoLimite::Abaixo ? msgPesoAbaixo(pesoLimite(parte), pesoLimite(limites.minimo()))
                                                     : msgPesoAcima(pesoLimite(parte), pesoLimite(limites.maximo())),
                    16);
    // After the message, recording depends only on Cancelou, and v_erro stays true either way.
    PermiteGravar = !Cancelou;
    return PermiteGravar;
}

bool TF_PesagemDesossaDetalhe::gravarPesoPallet(const PesoDecimal &peso)
{
    const QString produto = Edit3->text().trimmed();
    double sequencial = 0;
    // Product sequences are cached in lotesPallet for the pallet. Without the cache, each call
    // looks the product up, and a missing product gives 0.
    if (lotesPallet && lotesPallet->sequencialPorProduto.contains(produto)) {
        sequencial = lotesPallet->sequencialPorProduto.value(produto);
    } else {
        sequencial = BuscaValor(QStringLiteral("ORVEX_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                QStringLiteral("CODIGO_PRODUTO"), produto)
                         .toDouble();
        if (lotesPallet)
            lotesPallet->sequencialPorProduto.insert(produto, sequencial);
    }
    // The weighing id is reserved just before the piece is recorded and cleared right after, so a
    // later weighing never reuses it.
    idPesagemReservado = ProximoSequencial(QStringLiteral("ORVEX_PEC.SQ_PESAGEM_DESOSSA"));
    pesoPeca = peso;
    const bool gravou = gravarPeca(1, DivisaoPecas(peso, 1), sequencial);
    idPesagemReservado = 0;
    return gravou;
}

// With gravar false, the rollback happens only when a transaction is open, but the grids and the
// lot are always reset.
void TF_PesagemDesossaDetalhe::encerrarRegistroPallet(TDatabase &banco, bool gravar)
{
    // 4: the whole pallet or nothing of it.
    if (gravar) {
        banco.Commit();
    } else {
        if (banco.InTransaction())
            banco.Rollback();
        AtualizaGrids();
        limparDadosLote();
    }
}

// Runs after every recording, successful or not. It empties the boxes, clears the label and sets
// Pesando so the station waits for the next weighing.
void TF_PesagemDesossaDetalhe::fimRegistroPallet(TClientDataSet &caixas)
{
    vLendoPalletTendal = false;
    vLendoPalletAgrupadoPorLote = false;
    caixas.EmptyDataSet();
    Edit6->clear();
    CodBarra.clear();
    limparDadosLote();
    TestaNumeracaoPecas();
    Pesando = true;
}

// std::current_exception makes this valid only inside a catch block.
void TF_PesagemDesossaDetalhe::falhaRegistroPallet(TDatabase &banco)
{
    const QString texto = exceptionText(std::current_exception());
    if (banco.InTransaction())
        banco.Rollback();
    modalSeam().messageBox(this, QMessageBox::Critical, tituloErroConfirmacao(),
                           texto + QLatin1Char('\r') + msgProcessoCancelado(), QMessageBox::Ok);
}

void TF_PesagemDesossaDetalhe::registrarPalletTendal(const QString &etiqueta, double peso)
{
    Q_UNUSED(etiqueta);
    TClientDataSet &caixas = cdsPalletTendal;
    // 1
    TDatabase banco;
    if (!banco.InTransaction())
        banco.StartTransaction();
    // Pesando stays false while the pallet is recorded; fimRegistroPallet sets it again.
    Pesando = false;
    bool recusou = false;
    const auto semLotes = qScopeGuard([this] { lotesPallet.reset(); });
    try {
        // The boxes' lots and what their checks ask, read once for the pallet.
        caixas.First();
        // An empty table leaves lotesPallet null; the box loop then never runs, so esquecer is
        // never called on it.
        if (!caixas.Eof())
            lotesPallet = std::make_shared<LotesPallet>(caixas.FieldByName(QStringLiteral("ID_PALLET")).AsFloat(),
                                                        linha(QStringLiteral("CODIGO_EMPRESA")));
        // The weights are in table order, so share i of the split belongs to row i in the loop
        // below.
        QList<PesoDecimal> pesos;
        for (caixas.First(); !caixas.Eof(); caixas.Next())
            pesos << pesoDaTabela(caixas.FieldByName(QStringLiteral("PESO_LOTE_ENTRADA")));
        const RateioPalletTendal rateio(pesos, pesoPalletExato(peso));
        if (!rateio.valido()) {
            // Boxes of no weight cannot share the pallet's weight.
            TocarSom(1);
            MostraMensagem(msgPalletSemPeso(), 20);
            v_erro = true;
            recusou = true;
        } else {
            travarNumeracao();
        }
        // 2
        int i = 0;
        double pallet = 0;
        // A split that is not valid skips the loop, and the first refused box ends it.
        for (caixas.First(); !recusou && !caixas.Eof(); caixas.Next(), ++i) {
            const QString caixa = caixas.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).AsString();
            CodBarra = caixa;
            Edit6->setText(caixa);
            Edit3->setText(caixas.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
            id_lote_entrada = caixas.FieldByName(QStringLiteral("ID_ETIQUETA")).AsFloat();
            pallet = caixas.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
            // v_erro is cleared for each box; the left-to-right test below reads it before
            // pesoPalletNosLimites can set it.
            v_erro = false;
            try {
                validarEtiqueta();
            } catch (const EAbort &) {
                v_erro = true;
            }
            // Short-circuit order matters: the limits are not consulted when validation fails, and
            // the share is recorded only when the limits allow it.
            recusou = v_erro || !pesoPalletNosLimites(rateio.partes().at(i)) || !gravarPesoPallet(rateio.partes().at(i));
            // What the weighing changed of the box is read from the server again.
            lotesPallet->esquecer(caixa);
            lotesPallet->esquecerLote(qint64(id_lote_entrada));
            if (!recusou)
                processarEventosPallet();
        }
        // 3
        if (!recusou)
            desmontarPallet(pallet);
    } catch (...) {
        // An exception rolls back and reports inside the catch; encerrarRegistroPallet is skipped,
        // but the boxes are still cleared.
        falhaRegistroPallet(banco);
        fimRegistroPallet(caixas);
        return;
    }
    encerrarRegistroPallet(banco, !recusou);
    fimRegistroPallet(caixas);
}

void TF_PesagemDesossaDetalhe::registrarPalletAgrupadoPorLote(const QString &etiqueta, double peso)
{
    Q_UNUSED(etiqueta);
    TClientDataSet &caixas = cdsPalletAgrupadoPorLote;
    const PesoDecimal pesoTomado = pesoPalletExato(peso);
    QList<ConsumoPalletAgrupado::Caixa> lista;
    PesoDecimal total;
    for (caixas.First(); !caixas.Eof(); caixas.Next()) {
        lista << ConsumoPalletAgrupado::Caixa{
            qint64(caixas.FieldByName(QStringLiteral("ID_ETIQUETA")).AsFloat()),
            pesoDaTabela(caixas.FieldByName(QStringLiteral("PESO_LOTE_ENTRADA"))),
            qint64(caixas.FieldByName(QStringLiteral("ID_PALLET")).AsFloat()),
            pesoDaTabela(caixas.FieldByName(QStringLiteral("PESO_TOTAL_PALLET")))};
        // total ends as the last row's PESO_TOTAL.
        total = pesoDaTabela(caixas.FieldByName(QStringLiteral("PESO_TOTAL")));
    }
    const ConsumoPalletAgrupado consumo(lista, total, pesoTomado);
    // 1, 2: told, nothing written, the boxes still wait for a weight.
    if (consumo.resultado() == ConsumoPalletAgrupado::Resultado::PesoNaoPositivo
        || consumo.resultado() == ConsumoPalletAgrupado::Resultado::PesoAcimaDoTotal) {
        const bool zero = consumo.resultado() == ConsumoPalletAgrupado::Resultado::PesoNaoPositivo;
        TocarSom(1);
        // A weight that is not positive uses message code 20 and moves the focus to the product. A
        // weight above the total uses code 16.
        MostraMensagem(zero ? msgPesoMaiorQueZero() : msgPesoEtiquetaMenor(), zero ? 20 : 16);
        v_erro = true;
        Pesando = false;
        B_Confirma->setEnabled(false);
        if (zero)
            focar(Edit3);
        // No transaction has started and fimRegistroPallet is not called, so the table and the
        // reading flags stay as they were.
        return;
    }

    // 3
    TDatabase banco;
    if (!banco.InTransaction())
        banco.StartTransaction();
    // "OP" labels use the lot sequence and dismantle exhausted pallets; any other type uses the
    // reception-item sequence.
    const bool op = vTipoEtqAgrupadaPorLote == QLatin1String("OP");
    bool recusou = false;
    v_erro = false;
    try {
        // caixaInteira is a row index counted from First; 2 lands on the third box.
        if (consumo.resultado() == ConsumoPalletAgrupado::Resultado::CaixaInteira) {
            // 4
            caixas.First();
            for (int i = 0; i < consumo.caixaInteira(); ++i)
                caixas.Next();
            CodBarra = caixas.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).AsString();
            id_lote_entrada = caixas.FieldByName(QStringLiteral("ID_ETIQUETA")).AsFloat();
            Edit6->setText(CodBarra);
        } else {
            // 5
            if (op) {
                for (qint64 pallet : consumo.palletsEsgotados())
                    desmontarPallet(double(pallet));
            }
            const double novo = ProximoSequencial(op ? QStringLiteral("ORVEX_PCP.SQ_LOTE_ENTRADA")
                                                     : QStringLiteral("ORVEX_VEN.SQ_ITEM_RECEPCAO_PRODUTO"));
            withTemporaryQuery([&](TQuery &q) {
                // On Postgres the lots go as one string parameter; otherwise the IN clause is
                // built into the statement's text.
                if (banco.isPostgres()) {
                    q.SQL = op ? PalletSQL::agruparLotesPallet() : PalletSQL::agruparItensRecepcao();
                    q.ParamByName(QStringLiteral("P_LOTES")).setAsString(consumo.listaLotes());
                } else {
                    q.SQL = PalletSQL::comClausulaIn(op ? PalletSQL::blocoLotes() : PalletSQL::blocoItensRecepcao(),
                                                     consumo.lotes());
                }
                q.ParamByName(QStringLiteral("ID_NOVO")).setAsFloat(novo);
                q.ParamByName(QStringLiteral("NOVO_PESO")).setAsFloat(pesoTomado.toDouble());
                q.ExecSQL();
            });
            Q_NovaLoteEntrada.Close();
            Q_NovaLoteEntrada.ParamByName(QStringLiteral("TIPO")).setAsString(vTipoEtqAgrupadaPorLote);
            Q_NovaLoteEntrada.ParamByName(QStringLiteral("ID_NOVO")).setAsFloat(novo);
            Q_NovaLoteEntrada.Open();
            // The new entry is looked up by type and new id; when it is not found the read is
            // refused and rolled back.
            if (Q_NovaLoteEntrada.IsEmpty()) {
                TocarSom(1);
                MostraMensagem(msgFalhaNovaPesagem(), 20);
                Pesando = false;
                B_Confirma->setEnabled(false);
                v_erro = true;
                recusou = true;
            } else {
                CodBarra = Q_NovaLoteEntrada.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
                id_lote_entrada = Q_NovaLoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
                Edit6->setText(CodBarra);
            }
        }
        // 6: the weight taken is recorded whatever the limits say.
        if (!recusou && id_lote_entrada != 0) {
            try {
                validarEtiqueta();
            } catch (const EAbort &) {
                v_erro = true;
            }
            recusou = v_erro;
            PermiteGravar = true;
            // Without a new weighing or manual weighing, the box is only validated, and the
            // regrouping is committed without a piece being recorded.
            if (!recusou && (Nova_Pesagem || ChkPesagemManual->isChecked())) {
                travarNumeracao();
                recusou = !gravarPesoPallet(pesoTomado);
            }
        }
    } catch (...) {
        falhaRegistroPallet(banco);
        fimRegistroPallet(caixas);
        return;
    }
    // 7
    encerrarRegistroPallet(banco, !recusou);
    fimRegistroPallet(caixas);
}

bool TF_PesagemDesossaDetalhe::alimentarPalletAgrupadoPorLote()
{
    // 1: "OP"/"RP", 9 digits of programme or reception, 8 of product.
    const QString tipo = CodBarra.left(2);
    // For "OP" + "000001234" + "00005678" (19 characters), the key is 1234 and the product is
    // 5678.
    const auto chave = numeroDoRotulo(CodBarra.mid(2, 9), 9);
    const auto produto = numeroDoRotulo(CodBarra.mid(11, 8), 8);
    const bool legivel = chave && produto && CodBarra.size() == 19;
    // The query is closed even for an unreadable label, so comCaixas is false then.
    Q_PalletAgrupadoPorLote.Close();
    if (legivel) {
        Q_PalletAgrupadoPorLote.ParamByName(QStringLiteral("TIPO")).setAsString(tipo);
        Q_PalletAgrupadoPorLote.ParamByName(QStringLiteral("ID_CHAVE")).setAsFloat(double(*chave));
        Q_PalletAgrupadoPorLote.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(double(*produto));
        Q_PalletAgrupadoPorLote.ParamByName(QStringLiteral("ID_RASTREIO_ORIGEM"))
            .setAsFloat(ordemAtual(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).toDouble());
        Q_PalletAgrupadoPorLote.Open();
        Q_PalletAgrupadoPorLote.First();
    }
    const bool comCaixas = legivel && !Q_PalletAgrupadoPorLote.IsEmpty();
    if (comCaixas) {
        Edit3->setText(Q_PalletAgrupadoPorLote.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        abrirLoteEntrada(Q_PalletAgrupadoPorLote.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString());
        // For "OP" the key is used as the programme, so the order must match both product and
        // programme.
        if (tipo == QLatin1String("OP"))
            selecionarOrdemPallet(double(*chave));
    }
    Edit3Exit();

    // 2
    edtTaraGancheira->setValue(0);
    NumEdit1->setValue(0);
    if (NumEdit1->isVisible() || edtTaraGancheira->isVisible())
        mostrarTara();

    // 3
    const bool rotulo = tipo == QLatin1String("OP") || tipo == QLatin1String("RP");
    // Other labels, or another form of entry, return false with no refusal, and
    // vTipoEtqAgrupadaPorLote and the table are left unchanged.
    if (!rotulo || cxRadioGroup1->ItemIndex() != feLeitorBalanca)
        return false;
    vTipoEtqAgrupadaPorLote = tipo;
    cdsPalletAgrupadoPorLote.EmptyDataSet();

    // 4
    const RegraRecusa regra{RegraRecusa::Esquecido, true, false, false, false};
    if (!comCaixas) {
        recusarLeitura(Veredicto::recusa(msgPalletNaoEncontrado(), 20, true), regra);
        return false;
    }
    // Only the first row's PESO_TOTAL is tested; zero or less means the labels are exhausted.
    if (Q_PalletAgrupadoPorLote.FieldByName(QStringLiteral("PESO_TOTAL")).AsFloat() <= 0) {
        recusarLeitura(Veredicto::recusa(msgEtiquetasEsgotadasOP(), 20, true), regra);
        return false;
    }

    // 5
    for (Q_PalletAgrupadoPorLote.First(); !Q_PalletAgrupadoPorLote.Eof(); Q_PalletAgrupadoPorLote.Next()) {
        auto campo = [this](const char *nome) { return Q_PalletAgrupadoPorLote.FieldByName(QLatin1String(nome)).AsFloat(); };
        cdsPalletAgrupadoPorLote.Append();
        cdsPalletAgrupadoPorLote.FieldByName(QStringLiteral("CODIGO_PRODUTO"))
            .setAsString(Q_PalletAgrupadoPorLote.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        cdsPalletAgrupadoPorLote.FieldByName(QStringLiteral("CODBAR_ETIQUETA"))
            .setAsString(Q_PalletAgrupadoPorLote.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString());
        cdsPalletAgrupadoPorLote.FieldByName(QStringLiteral("PESO_LOTE_ENTRADA")).setAsFloat(campo("PESO"));
        cdsPalletAgrupadoPorLote.FieldByName(QStringLiteral("PESO_TOTAL")).setAsFloat(campo("PESO_TOTAL"));
        cdsPalletAgrupadoPorLote.FieldByName(QStringLiteral("PESO_TOTAL_PALLET")).setAsFloat(campo("PESO_TOTAL_PALLET"));
        cdsPalletAgrupadoPorLote.FieldByName(QStringLiteral("ID_ETIQUETA")).setAsFloat(campo("ID_LOTE_ENTRADA"));
        cdsPalletAgrupadoPorLote.FieldByName(QStringLiteral("ID_PALLET")).setAsFloat(campo("ID_PALLET"));
        cdsPalletAgrupadoPorLote.Post();
    }
    // The boxes now wait for the scale; registrarPalletAgrupadoPorLote takes their weight.
    Pesando = true;
    vLendoPalletAgrupadoPorLote = true;
    return true;
}

// ---------------------------------------------------------------- texts

QString TF_PesagemDesossaDetalhe::msgPalletNaoEncontrado()
{
    return tr("Pallet não Encontrado!");
}

QString TF_PesagemDesossaDetalhe::msgPalletNaoLocalizado(const QString &pallet)
{
    // The pallet text sits between two translated pieces, so translators see them separately.
    return tr("Não foi encontrado o Pallet ") + pallet + tr(", verifique se o mesmo foi desmontado!");
}

QString TF_PesagemDesossaDetalhe::msgFormaEntradaPallet()
{
    return tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! ");
}

QString TF_PesagemDesossaDetalhe::msgIgnorarPesagemPallet()
{
    return tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! ");
}

QString TF_PesagemDesossaDetalhe::msgProdutosForaFamilia(const QString &produtos, const QString &familia)
{
    return tr("O(s) Produto(s) ") + produtos + tr(" não pertence à Família ") + familia;
}

QString TF_PesagemDesossaDetalhe::msgEtiquetasEsgotadasOP()
{
    return tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!");
}

QString TF_PesagemDesossaDetalhe::msgPesoMaiorQueZero()
{
    return tr("O Peso deve ser maior que zero!");
}

QString TF_PesagemDesossaDetalhe::msgPesoEtiquetaMenor()
{
    return tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!");
}

QString TF_PesagemDesossaDetalhe::msgFalhaNovaPesagem()
{
    return tr("Falha na geração da nova pesagem!");
}

QString TF_PesagemDesossaDetalhe::msgAguardeValidacoes()
{
    return tr("Aguarde executando validações");
}

QString TF_PesagemDesossaDetalhe::msgPalletSemPeso()
{
    return tr("As etiquetas do Pallet não possuem peso! Não é possível ratear o peso da pesagem.");
}
