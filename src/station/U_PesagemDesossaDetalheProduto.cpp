// The weighing station: the product box, its search, the order's settings
// for the input form and the product's active orders. The lot box is in
// U_PesagemDesossaDetalheLote.cpp.
#include "TF_PesagemDesossaDetalhe.h"

#include "ProdutoStatements.h"
#include "browser/TF_PesagemDesossa.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TRadioGroup.h"
#include "station/rules/EntradaProduto.h"
#include "station/rules/PesoOperacoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// Tests only the widget's own hidden flag, so a widget inside a hidden parent still counts as
// shown; a null pointer counts as not shown.
bool visivel(const QWidget *w)
{
    return w && !w->isHidden();
}

// A null field, or text pesoDoTexto cannot read, gives a default-constructed PesoDecimal instead
// of an error.
PesoDecimal pesoDoCampo(const TField &f)
{
    return f.IsNull() ? PesoDecimal() : pesoDoTexto(f.AsString()).value_or(PesoDecimal());
}

// F3 in the product and lot boxes, and the product box taking the focus. An
// application filter made after the station's own sees a key before the
// station's keyboard map (filters run newest first): F3 in these boxes
// opens their search instead of moving to the species.
class FiltroCaixasProduto : public QObject
{
public:
    // Parented to the station, so the filter is deleted with it and the destructor takes it off
    // the application. The boxes are held as QPointer, so a deleted box reads as null and matches
    // no target.
    explicit FiltroCaixasProduto(TF_PesagemDesossaDetalhe *estacao)
        : QObject(estacao)
        , m_estacao(estacao)
        , m_produto(estacao->Edit3)
        , m_lote(estacao->Edit4)
    {
        qApp->installEventFilter(this);
    }
    ~FiltroCaixasProduto() override { qApp->removeEventFilter(this); }

    // A FocusIn on the product box runs Edit3Enter unless it came from window activation or a
    // closing popup, and the event still goes on. For keys the box's handler decides: an accepted
    // key stops here, any other goes on with its original flag.
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        // Every event of the application passes here: the cheap test first.
        if ((alvo != m_produto && alvo != m_lote) || !m_estacao->isVisible())
            return false;
        TF_PesagemDesossaDetalhe *e = m_estacao;
        if (evento->type() == QEvent::FocusIn && alvo == m_produto) {
            const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                ModuleForm::guarded([e] { e->Edit3Enter(); });
            return false;
        }
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // Key events reach filters already accepted; clearing the flag lets the handler's accept()
        // be told apart from that default.
        const bool aceito = tecla->isAccepted();
        tecla->setAccepted(false);
        const bool produto = alvo == m_produto;
        ModuleForm::guarded([e, produto, tecla] { produto ? e->Edit3KeyDown(tecla) : e->Edit4KeyDown(tecla); });
        if (tecla->isAccepted())
            return true;
        tecla->setAccepted(aceito);
        return false;
    }

private:
    // Plain pointer: the filter is the station's child, so it never outlives the station.
    TF_PesagemDesossaDetalhe *m_estacao;
    QPointer<QLineEdit> m_produto;
    QPointer<QLineEdit> m_lote;
};

} // namespace

void TF_PesagemDesossaDetalhe::definirConsultasProduto()
{
    Q_Lote.SQL = ProdutoStatements::lote();
    Q_PesoBruto.SQL = ProdutoStatements::pesoBruto();
}

void TF_PesagemDesossaDetalhe::ligarEventosProduto()
{
    // The station owns the filter as its child; each call installs one more filter on the
    // application.
    new FiltroCaixasProduto(this);
    connect(DBLookupComboBox1, &TDBLookupComboBox::CloseUp, this, [this] { guarded([this] { DBLookupComboBox1CloseUp(); }); });
}

QString TF_PesagemDesossaDetalhe::sqlBuscaProduto(bool FiltroPesquisa)
{
    // Each flag is true only for the exact value 1, read from the station's settings, the
    // parameter list, the line, the current order or the entry.
    ProdutoStatements::Entrada e;
    e.versaoControleEstoque = versaoControleEstoque;
    e.utilizaRendimento = utiliza_rendimento == 1;
    e.exigeMateriaPrimaOP = exigeMateriaPrimaOP == 1;
    e.reclassifica = parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;
    e.permiteSubstituicao = linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD")).toInt() == 1;
    e.idTabelaPcp = ordemAtual(QStringLiteral("ID_TABELA_PCP"));
    e.sequencialProduto = ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO"));
    e.idFamilia = entrada(QStringLiteral("ID_FAMILIA"));
    const QString sql = ProdutoStatements::sqlBuscaProduto(e, FiltroPesquisa);
    // Nothing limits the products: any product of the plant is taken.
    return sql.isEmpty() ? ProdutoStatements::todosProdutos(FiltroPesquisa) : sql;
}

void TF_PesagemDesossaDetalhe::Edit3Enter()
{
    // Skipped by the filter when the focus returns through window activation or a popup.
    b_Liga->setChecked(false);
}

void TF_PesagemDesossaDetalhe::Edit3KeyDown(QKeyEvent *event)
{
    // Other keys, Ctrl+F3 and F3 while the search button is disabled stay unaccepted, so the
    // filter passes them on to the station's keyboard map.
    if (event->key() != Qt::Key_F3 || event->modifiers().testFlag(Qt::ControlModifier) || !SpeedButton1->isEnabled())
        return;
    // Accepting before the click tells the filter to swallow the key.
    event->accept();
    SpeedButton1->click();
}

void TF_PesagemDesossaDetalhe::Edit3Exit()
{
    // The focus moves made here (the weighing opened, the label box) do not
    // run it again.
    if (saindoDoProduto)
        return;
    saindoDoProduto = true;
    // The guard clears the flag on every return below, the early ones after a refusal included.
    auto fim = qScopeGuard([this] { saindoDoProduto = false; });

    const QString texto = Edit3->text().trimmed();
    // No value when numeroDaCaixa does not read the text as a number. An empty box or code 0 skips
    // straight to the tare copy and grid refresh at the end.
    const std::optional<qlonglong> codigo = EntradaProduto::numeroDaCaixa(texto);
    // 1
    if (!texto.isEmpty() && !(codigo && *codigo == 0)) {
        // 2
        vTaraBalancim = 0;
        v_erro = false;
        // 3: a text that is no number is no product.
        const QString loteEntrada = entrada(QStringLiteral("NUMERO_LOTE")).toString().trimmed();
        // The entry's lot is copied only when the code differs from the last one copied, so
        // leaving the box again with the same product keeps the lot box as it is; codigoProdutoOld
        // holds the code as a double.
        if (codigo && double(*codigo) != codigoProdutoOld && !loteEntrada.isEmpty()) {
            codigoProdutoOld = double(*codigo);
            Edit4->setText(loteEntrada);
            Label16->setText(entrada(QStringLiteral("DESCRICAO_LOTE")).toString());
        }
        // 4
        habilitaPaineisTara(texto);
        carregarUltimoRecipiente();
        setTaraRecipiente();
        // 5
        if (versaoControleEstoque == 2 && codigo) {
            const QVariant programa = ordemAtual(QStringLiteral("ID_TABELA_PCP"));
            if (Q_OrdemProducao.Active()
                && Q_OrdemProducao.Locate(QStringLiteral("ID_TABELA_PCP;CODIGO_PRODUTO"), {programa, *codigo})) {
                const QVariant ordem = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
                cmbOrdemProducao->setKeyValue(ordem);
                if (F_PesagemDesossa && F_PesagemDesossa->Q_PesagemDesossa->Active())
                    F_PesagemDesossa->Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
            }
        }
        // 6
        TQuery produtos;
        // The list sqlBuscaProduto builds with FiltroPesquisa false; the code must be found in it,
        // not just exist.
        produtos.SQL.Add(sqlBuscaProduto(false));
        produtos.Open();
        const QString programa = ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString();
        // Shared refusal: message shown, Edit6 cleared and enabled, barcode and screen data reset,
        // v_erro set. The product box is cleared only when it is read-only.
        auto recusar = [this](const QString &mensagem) {
            MostraMensagem(mensagem, 20);
            Edit6->clear();
            Edit6->setEnabled(true);
            CodBarra.clear();
            LimpaDados();
            if (Edit3->isReadOnly())
                Edit3->clear();
            v_erro = true;
        };
        if (!produtos.IsEmpty()) {
            // 7
            if (!codigo || !produtos.Locate(QStringLiteral("CODIGO_PRODUTO"), *codigo)) {
                recusar(EntradaProduto::produtoForaDaOP(texto, programa));
                ValidandoPallet = false;
                Nova_Pesagem = true;
                return;
            }
            // 8
            produtoEncontrado(produtos, *codigo);
        } else {
            // 9
            SpeedButton10->setEnabled(false);
            // An empty list refuses under version 2 unless erroUSB is set; under version 1 it
            // reports the family and refocuses the box with its text kept; any other case goes on
            // with "-" as description.
            if (versaoControleEstoque == 2 && !erroUSB) {
                recusar(EntradaProduto::semProdutoNaOP(programa));
                return;
            }
            if (versaoControleEstoque == 1) {
                MostraMensagem(EntradaProduto::produtoForaDaFamilia(entrada(QStringLiteral("DESC_FAMILIA")).toString()), 20);
                focar(Edit3);
                v_erro = true;
                return;
            }
            Label13->setText(QStringLiteral("-"));
        }
        // 10
        const bool porLote = vFormaMovimentacao == QLatin1String("L");
        btnOp->setVisible(porLote);
        CheckBox2->move(porLote ? 281 : 265, CheckBox2->y());
        // 11
        focar(Edit6);
    }
    // 13
    tara_carretilha_produto = NumEdit1->value();
    tara_gancheira_produto = edtTaraGancheira->value();
    AtualizaGrids();
}

void TF_PesagemDesossaDetalhe::produtoEncontrado(TQuery &produto, qlonglong codigo)
{
    // 8.1
    Label13->setText(produto.FieldByName(QStringLiteral("descricao")).AsString());
    vFormaMovimentacao = produto.FieldByName(QStringLiteral("forma_movimentacao")).AsString();
    // 8.2: the weight limits.
    Q_PesoBruto.Close();
    Q_PesoBruto.ParamByName(QStringLiteral("PRODUTO")).setAsInteger(codigo);
    Q_PesoBruto.Open();
    const PesoDecimal pesoMedio = Q_PesoBruto.IsEmpty() ? PesoDecimal() : pesoDoCampo(Q_PesoBruto.FieldByName(QStringLiteral("PESO_BRUTO")));
    const PesoDecimal limite = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                   ? pesoDoCampo(Q_Parametros.FieldByName(QStringLiteral("LIMITE_PESO_MINIMO")))
                                   : PesoDecimal();
    const PesoDecimal minimo = EntradaProduto::percentual(pesoMedio, limite);
    PesoMedioProduto = pesoMedio.toDouble();
    PesoMinimo = minimo.toDouble();
    PesoMinimoBalanca = minimo.toDouble();
    // 8.3: the product's tares, or the company's fixed ones.
    if (!visivel(pnlRecipienteIndustrial)) {
        auto taraDoProduto = [&](QDoubleSpinBox *caixa, const QString &coluna) {
            const PesoDecimal tara = pesoDoCampo(produto.FieldByName(coluna));
            if (positivo(tara))
                caixa->setValue(tara.toDouble());
            else if (tara_fixa)
                caixa->setValue(buscarParametroTara(coluna));
        };
        if (visivel(NumEdit1))
            taraDoProduto(NumEdit1, QStringLiteral("TARA_CARRETILHA"));
        // Read even when NumEdit1 is hidden, so it then keeps the box's earlier value.
        vTaraCarretilha = NumEdit1->value();
        vTaraBalancim = pesoDoCampo(produto.FieldByName(QStringLiteral("tara_balancim"))).toDouble();
        chkBalancimClick();
        if (visivel(edtTaraGancheira))
            taraDoProduto(edtTaraGancheira, QStringLiteral("TARA_GANCHEIRA"));
    }
    // 8.4
    mostrarTara();
    // Gross text Label8 cannot read counts as a default weight; Edit2 takes the same formatted
    // net.
    const PesoDecimal bruto = pesoDoTexto(Label8->text()).value_or(PesoDecimal());
    Label22->setText(formataPeso(taraAtual().liquido(bruto)));
    Edit2->setText(Label22->text());
    // 8.5: the scale and manual forms open the weighing.
    const int forma = cxRadioGroup1->ItemIndex();
    const bool abreComF1 = forma == feBalanca || forma == feManual;
    // The weighing button also needs a lot parameter id above 0; for scale and manual forms the
    // weighing opens at once unless F1Encerrar() returns true.
    SpeedButton10->setEnabled(id_parametro_lote > 0 && abreComF1);
    if (abreComF1 && !F1Encerrar())
        SpeedButton10Click();
    // 8.6
    if (versaoControleEstoque == 2)
        configurarFormaEntradaOP();
}

void TF_PesagemDesossaDetalhe::SpeedButton1Click()
{
    // 1, 2
    const QVariant escolhido = F_PesquisaGlobal5->Open(sqlBuscaProduto(true), 1, 2, 3, pgWordSearch);
    if (!escolhido.isNull())
        Edit3->setText(EntradaProduto::textoDoNumero(escolhido));
    const QString texto = Edit3->text().trimmed();
    const std::optional<qlonglong> codigo = EntradaProduto::numeroDaCaixa(texto);
    if (texto.isEmpty() || (codigo && *codigo == 0))
        return;
    // 3
    QString descricao;
    if (codigo) {
        // The family filter applies only with yield in use and a non-zero family; text that is no
        // number or a code not found leaves the description empty.
        const bool comFamilia = utiliza_rendimento == 1 && entrada(QStringLiteral("ID_FAMILIA")).toDouble() != 0;
        withTemporaryQuery([&](TQuery &q) {
            q.SQL = ProdutoStatements::produtoPorCodigo(comFamilia);
            q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsInteger(*codigo);
            if (comFamilia)
                q.ParamByName(QStringLiteral("ID_FAMILIA")).setValue(entrada(QStringLiteral("ID_FAMILIA")));
            q.Open();
            if (!q.IsEmpty())
                descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        });
    }
    Label13->setText(descricao);
    // 4
    Edit3Exit();
}

void TF_PesagemDesossaDetalhe::configurarFormaEntradaOP()
{
    // Both stay 0 when the box holds no number or the query returns no row.
    int ignoraPesagem = 0;
    int ignoraLeitura = 0;
    const std::optional<qlonglong> codigo = EntradaProduto::numeroDaCaixa(Edit3->text());
    if (codigo) {
        withTemporaryQuery([&](TQuery &q) {
            q.SQL = ProdutoStatements::formaEntradaOP();
            q.ParamByName(QStringLiteral("ID_TABELA_PCP")).setValue(entrada(QStringLiteral("ID_TABELA_PCP")));
            q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsInteger(*codigo);
            q.Open();
            if (!q.IsEmpty()) {
                ignoraPesagem = q.FieldByName(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA")).AsInteger();
                ignoraLeitura = q.FieldByName(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).AsInteger();
            }
        });
    }
    // The automatic checkbox changes in the first two cases only when shown and the order protocol
    // is off; the third enables it whenever shown.
    const bool automaticaLivre = visivel(CheckBox1) && !usaProtocoloPedido();
    // Reading ignored or movement "S": scale form, automatic ticked and editable. Weighing
    // ignored: reader form, automatic ticked and locked. Otherwise reader plus scale with the
    // waiting message, tick left as it was.
    if (ignoraLeitura == 1 || vFormaMovimentacao == QLatin1String("S")) {
        B_ConfLeitor->hide();
        cxRadioGroup1->setItemIndex(feBalanca);
        lblMensagem->clear();
        if (automaticaLivre) {
            CheckBox1->setEnabled(true);
            CheckBox1->setChecked(true);
        }
    } else if (ignoraPesagem == 1) {
        B_ConfLeitor->show();
        cxRadioGroup1->setItemIndex(feLeitor);
        lblMensagem->clear();
        if (automaticaLivre) {
            CheckBox1->setChecked(true);
            CheckBox1->setEnabled(false);
        }
    } else {
        B_ConfLeitor->show();
        cxRadioGroup1->setItemIndex(feLeitorBalanca);
        lblMensagem->setText(EntradaProduto::aguardandoPesagem());
        if (visivel(CheckBox1))
            CheckBox1->setEnabled(true);
    }
}

// True only when the box holds a number and the active-order count for it on the line and entry
// date is above 0.
bool TF_PesagemDesossaDetalhe::existeOPAtivaProduto()
{
    const std::optional<qlonglong> codigo = EntradaProduto::numeroDaCaixa(Edit3->text());
    if (!codigo)
        return false;
    return withTemporaryQuery([&](TQuery &q) {
        q.SQL = ProdutoStatements::opAtivaProduto();
        q.ParamByName(QStringLiteral("codigo_produto")).setAsInteger(*codigo);
        q.ParamByName(QStringLiteral("id_linha_producao")).setValue(linha(QStringLiteral("ID_LINHA_PRODUCAO")));
        q.ParamByName(QStringLiteral("data")).setValue(entrada(QStringLiteral("DATA")));
        q.Open();
        return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
    });
}
