// The weighing station: trolley, hook-rack, balancim and container tares.
#include "TF_PesagemDesossaDetalhe.h"

#include "dialogs/U_Mensagem.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "session/TSQLLines.h"
#include "station/rules/PesoOperacoes.h"
#include "station/rules/TaraGancheira.h"
#include "station/rules/TaraRecipiente.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

namespace {

// A null widget counts as hidden; isHidden reflects only the widget's own hide, so a panel not
// hidden itself counts as visible even inside a hidden parent.
bool visivel(const QWidget *w)
{
    return w && !w->isHidden();
}

// A tare box's value as it shows it (1 or 3 decimals), exact.
PesoDecimal pesoDaCaixa(const QDoubleSpinBox *caixa)
{
    // The value is printed with the box's own decimals and parsed back, so a box holding 2.5 with
    // 1 decimal gives exactly 2.5 rather than the double's binary value; unparseable text gives a
    // zero PesoDecimal.
    return PesoDecimal::fromText(QString::number(caixa->value(), 'f', caixa->decimals())).value_or(PesoDecimal());
}

// A missing field, a null field or text pesoDoTexto cannot read all give a default PesoDecimal.
PesoDecimal pesoDoCampo(const TField *f)
{
    if (!f || f->IsNull())
        return {};
    return pesoDoTexto(f->AsString()).value_or(PesoDecimal());
}

// One row of a product by its code (a code that is no whole number finds none).
template <typename Fn>
void comProduto(const QString &codigo, const char *colunas, Fn &&fn)
{
    bool ok = false;
    // The code is trimmed and must parse as a whole number: " 123 " is looked up as 123, while
    // "12A" or an empty box returns before any query.
    const qlonglong numero = codigo.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    withTemporaryQuery([&](TQuery &q) {
        q.SQL = TSQLLines{QStringLiteral("SELECT ") + QString::fromLatin1(colunas),
                          QStringLiteral("  FROM ORVEX_VEN.PRODUTO"),
                          QStringLiteral(" WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO")};
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsInteger(numero);
        q.Open();
        // fn runs only when a row came back, reading the query as it stands after Open; with no
        // row the caller's variables keep their defaults.
        if (!q.IsEmpty())
            fn(q);
    });
}

// Scope of alterandoGancheira.
struct AlterandoGancheira {
    // Sets the flag for the life of the object and clears it in the destructor, also when an
    // exception leaves the scope; it always clears to false rather than restoring an earlier
    // value.
    explicit AlterandoGancheira(bool &flag) : m_flag(flag) { m_flag = true; }
    ~AlterandoGancheira() { m_flag = false; }
    bool &m_flag;
};

} // namespace

// The trolley, hook-rack and balancim tares are read from their boxes at the shown precision,
// while the container tare comes from taraRecipienteExata, which setTaraRecipiente keeps exact.
TaraTotal TF_PesagemDesossaDetalhe::taraAtual() const
{
    TaraTotal t;
    t.carretilha = pesoDaCaixa(NumEdit1);
    t.gancheira = pesoDaCaixa(edtTaraGancheira);
    t.recipiente = taraRecipienteExata;
    t.balancim = pesoDaCaixa(edtTaraBalancim);
    return t;
}

double TF_PesagemDesossaDetalhe::taraTotal() const
{
    return taraAtual().total().toDouble();
}

void TF_PesagemDesossaDetalhe::mostrarTara()
{
    Label19->setText(taraAtual().rotulo());
}

// Label19 and Label22 with "-" + T (no reading on the panel).
static void mostrarTaraSemLeitura(TF_PesagemDesossaDetalhe *e)
{
    e->mostrarTara();
    e->Label22->setText(e->Label19->text());
}

void TF_PesagemDesossaDetalhe::NumEdit1Exit()
{
    // A negative trolley tare beeps, shows the message with 20, returns focus to the box and sets
    // v_erro; the labels are left as they were.
    if (NumEdit1->value() < 0) {
        TocarSom(1);
        MostraMensagem(msgTaraCarretilhaNegativa(), 20);
        focar(NumEdit1);
        v_erro = true;
        return;
    }
    if (DBLookupComboBox1->isEnabled())
        focar(Edit3);
    mostrarTara();
    // The gross weight is read back from Label8's text; text that cannot be read counts as zero.
    const PesoDecimal bruto = pesoDoTexto(Label8->text()).value_or(PesoDecimal());
    Label22->setText(formataPeso(taraAtual().liquido(bruto)));
}

void TF_PesagemDesossaDetalhe::edtTaraGancheiraExit()
{
    if (edtTaraGancheira->value() < 0) {
        TocarSom(1);
        MostraMensagem(msgTaraGancheiraNegativa(), 20);
        focar(edtTaraGancheira);
        v_erro = true;
        return;
    }
    // With the container panel shown, Label19 is left alone here; setTaraRecipiente refreshes it
    // in that mode.
    if (!visivel(pnlRecipienteIndustrial))
        mostrarTara();
    const PesoDecimal bruto = pesoDoTexto(Label8->text()).value_or(PesoDecimal());
    const PesoDecimal liquido = taraAtual().liquido(bruto);
    // Label22 gets the net with the 4, 3 formatting and Edit2 the default one, both from the same
    // exact value.
    Label22->setText(formataPeso(liquido, 4, 3));
    Edit2->setText(formataPeso(liquido));
}

void TF_PesagemDesossaDetalhe::cbGancheiraClick()
{
    // While an AlterandoGancheira guard is alive this returns at once, so a call that arrives
    // while the guard below is in scope does nothing.
    if (alterandoGancheira)
        return;
    const bool marcado = cbGancheira->isChecked();
    lblTaraGancho->setVisible(marcado);
    edtTaraGancheira->setVisible(marcado);
    // The trolley tare is rounded to 3 decimals as text and parsed, giving an exact value for
    // TaraGancheira::aoMarcar.
    const PesoDecimal taraCarretilha = PesoDecimal::fromText(QString::number(vTaraCarretilha, 'f', 3)).value_or(PesoDecimal());
    edtTaraGancheira->setValue(TaraGancheira::aoMarcar(marcado, taraCarretilha).toDouble());
    {
        AlterandoGancheira alterando(alterandoGancheira);
        // While the label-reading window exists the change is refused: the operator is told and
        // the box is flipped back, under the guard.
        if (F_PesagemDesossaLeituraEtiqueta) {
            MostraMensagem(msgLeituraGancheiraIniciada(), 25);
            cbGancheira->setChecked(!marcado);
        } else {
            SpinGancheira->setEnabled(marcado);
            if (!marcado)
                SpinGancheira->setValue(1);
        }
    }
    mostrarTaraSemLeitura(this);
}

void TF_PesagemDesossaDetalhe::chkBalancimClick()
{
    bool recusado = false;
    // Checking the balancim needs a product in Edit3 and a positive vTaraBalancim; either one
    // missing marks the click as refused.
    if (chkBalancim->isChecked()) {
        edtTaraBalancim->show();
        if (Edit3->text().trimmed().isEmpty()) {
            MostraMensagem(msgInformarProduto(), 18);
            recusado = true;
        } else if (vTaraBalancim <= 0) {
            MostraMensagem(msgSemTaraBalancim(), 18);
            recusado = true;
        } else {
            edtTaraBalancim->setValue(vTaraBalancim);
        }
    }
    if (!chkBalancim->isChecked() || recusado) {
        edtTaraBalancim->setValue(0);
        edtTaraBalancim->hide();
        if (recusado) {
            // Signals of the box are blocked so unticking it here does not run this handler again.
            const QSignalBlocker semEvento(chkBalancim);
            chkBalancim->setChecked(false);
        }
    }
    mostrarTaraSemLeitura(this);
}

void TF_PesagemDesossaDetalhe::SpeedButton4Click(bool doBotao)
{
    desligarEResetarF1();
    // A checked hook rack is simply unticked; otherwise it is ticked and a tare chosen below.
    if (cbGancheira->isChecked()) {
        cbGancheira->setChecked(false);
    } else {
        if (visivel(Panel3) && SpinGancheira->isEnabled())
            focar(SpinGancheira);
        lblTaraGancho->hide();
        cbGancheira->setChecked(true);
        std::optional<PesoDecimal> taraProduto;
        PesoDecimal taraBalancim;
        comProduto(Edit3->text(), "TARA_GANCHEIRA, TARA_BALANCIM", [&](TQuery &q) {
            taraProduto = pesoDoCampo(q.FindField(QStringLiteral("TARA_GANCHEIRA")));
            taraBalancim = pesoDoCampo(q.FindField(QStringLiteral("TARA_BALANCIM")));
        });
        // The parameter is read only when the product gave no positive tare, the tare is fixed and
        // the call came from the button; for example a product tare of 0 with tara_fixa set and
        // doBotao true reads TARA_GANCHEIRA from the parameters.
        const bool parametro = !(taraProduto && positivo(*taraProduto)) && tara_fixa && doBotao;
        const PesoDecimal taraParametro =
            parametro ? PesoDecimal::fromText(QString::number(buscarParametroTara(QStringLiteral("TARA_GANCHEIRA")), 'f', 3))
                            .value_or(PesoDecimal())
                      : PesoDecimal();
        const EscolhaTaraGancheira escolha = TaraGancheira::escolherF8(taraProduto, tara_fixa, doBotao, taraParametro);
        edtTaraGancheira->setValue(escolha.tara.toDouble());
        if (escolha.mensagem == MensagemTaraGancheira::FixadaPeloProduto)
            modalSeam().information(this, tr(".:: Informação ::."), msgTaraGancheiraProduto());
        else if (escolha.mensagem == MensagemTaraGancheira::FixadaPelosParametros)
            modalSeam().information(this, tr(".:: Informação ::."), msgTaraGancheiraFixada());
        // The balancim box takes the product's balancim tare, or zero when the product has none or
        // no row was found.
        edtTaraBalancim->setValue(taraBalancim.toDouble());
    }
    // The box's own rule would put the trolley tare over the tare chosen here.
    const double taraEscolhida = edtTaraGancheira->value();
    cbGancheiraClick();
    if (cbGancheira->isChecked())
        edtTaraGancheira->setValue(taraEscolhida);
    mostrarTaraSemLeitura(this);
    // Runs last so the net is computed from the final tare, and a negative box value is caught by
    // its check.
    edtTaraGancheiraExit();
}

void TF_PesagemDesossaDetalhe::SpeedButton2Click(bool doBotao)
{
    desligarEResetarF1();
    // The container combo takes focus when its panel shows; otherwise a fixed tare from the button
    // only informs the operator, and any other case focuses the trolley box.
    if (visivel(pnlRecipienteIndustrial))
        focar(cmbRecipienteIndustrial);
    else if (tara_fixa && doBotao)
        modalSeam().information(this, tr(".:: Informação ::."), msgTaraCarretilhaFixada());
    else
        focar(NumEdit1);
}

void TF_PesagemDesossaDetalhe::carregarTaraFixa()
{
    // In container mode the product tares are zeroed and tara_fixa keeps its previous value.
    if (visivel(pnlRecipienteIndustrial)) {
        tara_carretilha_produto = 0;
        tara_gancheira_produto = 0;
        return;
    }
    bool temLinha = false;
    int fixa = 0;
    withTemporaryQuery([&](TQuery &q) {
        q.SQL = TSQLLines{QStringLiteral("SELECT TARA_FIXA_DESOSSA, TARA_CARRETILHA, TARA_GANCHEIRA"),
                          QStringLiteral("  FROM ORVEX_PCP.PARAMETROS"),
                          QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
        q.Open();
        // No parameters row leaves both boxes as they were and, below, makes tara_fixa false and
        // the boxes editable.
        if (q.IsEmpty())
            return;
        temLinha = true;
        fixa = q.FieldByName(QStringLiteral("TARA_FIXA_DESOSSA")).AsInteger();
        if (fixa == 1) {
            NumEdit1->setValue(q.FieldByName(QStringLiteral("TARA_CARRETILHA")).AsFloat());
            edtTaraGancheira->setValue(q.FieldByName(QStringLiteral("TARA_GANCHEIRA")).AsFloat());
        }
    });
    // The boxes are locked only when the row exists and TARA_FIXA_DESOSSA is 1.
    tara_fixa = temLinha && fixa == 1;
    NumEdit1->setEnabled(!tara_fixa);
    edtTaraGancheira->setEnabled(!tara_fixa);
    tara_carretilha_produto = NumEdit1->value();
    tara_gancheira_produto = edtTaraGancheira->value();
}

double TF_PesagemDesossaDetalhe::buscarParametroTara(const QString &coluna)
{
    // Only the tare columns of the company's parameters.
    static const QStringList colunas{QStringLiteral("TARA_CARRETILHA"), QStringLiteral("TARA_GANCHEIRA")};
    const QString nome = coluna.trimmed().toUpper();
    // Only the two listed names reach the query, since the name is written into the statement
    // text; " tara_gancheira " is accepted after trim and upper-case, anything else returns 0
    // without a query.
    if (!colunas.contains(nome))
        return 0;
    double valor = 0;
    try {
        withTemporaryQuery([&](TQuery &q) {
            q.SQL = TSQLLines{QStringLiteral("SELECT ") + nome, QStringLiteral("  FROM ORVEX_PCP.PARAMETROS"),
                              QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
            q.Open();
            if (!q.IsEmpty())
                valor = q.Fields(0).AsFloat();
        });
    } catch (const std::exception &) {
        // Any std::exception from the query gives 0; other exception types still propagate.
        valor = 0;
    }
    return valor;
}

void TF_PesagemDesossaDetalhe::habilitaPaineisTara(const QString &vCodigoProduto)
{
    QVariant utiliza;
    PesoDecimal taraVara;
    comProduto(vCodigoProduto, "UTILIZA_RECIPIENTE_INDUSTRIAL, TARA_VARA", [&](TQuery &q) {
        utiliza = q.FieldByName(QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")).Value();
        taraVara = pesoDoCampo(q.FindField(QStringLiteral("TARA_VARA")));
    });
    // TaraRecipiente::usaRecipiente decides from the product's flag and whether the reader mode is
    // selected; a code with no product row passes a null flag.
    if (!TaraRecipiente::usaRecipiente(utiliza, cxRadioGroup1->ItemIndex() == feLeitor)) {
        pnlRecipienteIndustrial->hide();
        pnlTaraGancheira->show();
        vtaraVara = 0;
        taraVaraExata = PesoDecimal();
        return;
    }
    pnlTaraGancheira->hide();
    pnlRecipienteIndustrial->show();
    // Closing and reopening refreshes the container list before the combo reloads and is set to
    // the first container.
    Q_RecipienteIndustrial.Close();
    Q_RecipienteIndustrial.Open();
    cmbRecipienteIndustrial->reload();
    if (!Q_RecipienteIndustrial.IsEmpty())
        cmbRecipienteIndustrial->setKeyValue(Q_RecipienteIndustrial.FieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).Value());
    // Both forms of the rod tare are stored before setTaraRecipiente, which reads taraVaraExata.
    taraVaraExata = taraVara;
    vtaraVara = taraVara.toDouble();
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::setTaraRecipiente()
{
    // The container counts only when its dataset is open and its panel shows; with no rows the
    // container weight stays zero.
    const bool emUso = Q_RecipienteIndustrial.Active() && visivel(pnlRecipienteIndustrial);
    PesoDecimal pesoRecipiente;
    if (emUso && !Q_RecipienteIndustrial.IsEmpty())
        pesoRecipiente = pesoDoCampo(Q_RecipienteIndustrial.FindField(QStringLiteral("PESO")));
    const TaraRecipiente t = TaraRecipiente::calcular(emUso, edtVaras->value(), taraVaraExata, pesoRecipiente);
    if (t.zeraCarretilhaEGancheira) {
        NumEdit1->setValue(0);
        edtTaraGancheira->setValue(0);
    }
    if (!emUso)
        edtVaras->setValue(0);
    taraRecipienteExata = t.totalRecipiente;
    vTaraTotalRecipiente = t.totalRecipiente.toDouble();
    vTaraTotalVara = t.totalVara.toDouble();
    lblTaraCarrinho->setText(formataPeso(t.pesoRecipiente));
    lblTaraVara->setText(formataPeso(t.totalVara));
    lblTaraTotalRecipiente->setText(formataPeso(t.totalRecipiente));
    // The whole tare (the container's, and the balancim's when it has one).
    mostrarTara();
}

void TF_PesagemDesossaDetalhe::carregarUltimoRecipiente()
{
    // Works only in container mode; a product code that is not a whole number skips the query and
    // falls through to the first container.
    if (!visivel(pnlRecipienteIndustrial))
        return;
    bool ok = false;
    const qlonglong codigo = Edit3->text().trimmed().toLongLong(&ok);
    QVariant recipiente;
    QVariant varas;
    if (ok) {
        withTemporaryQuery([&](TQuery &q) {
            // Looks for this product's weighings on the current line since the start of today,
            // newest id first, and reads only the first row.
            q.SQL = TSQLLines{
                QStringLiteral("SELECT P.ID_RECIPIENTE_INDUSTRIAL, P.QTDE_VARA"),
                QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
                QStringLiteral("  JOIN ORVEX_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = P.ID_ORDEM_PRODUCAO"),
                QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP"),
                QStringLiteral("  JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
                QStringLiteral(" WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
                QStringLiteral("   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
                QStringLiteral("   AND P.DATA_MOVIMENTO >= TRUNC(SYSDATE)"),
                QStringLiteral(" ORDER BY P.ID_PESAGEM_DESOSSA DESC")};
            q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(linha(QStringLiteral("ID_LINHA_PRODUCAO")));
            q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsInteger(codigo);
            q.Open();
            if (!q.IsEmpty()) {
                recipiente = q.FieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).Value();
                varas = q.FieldByName(QStringLiteral("QTDE_VARA")).Value();
            }
        });
    }
    // A found container also restores its rod count; otherwise the first container is selected and
    // the rod count is left as it was.
    if (!recipiente.isNull()) {
        edtVaras->setValue(varas.toInt());
        cmbRecipienteIndustrial->setKeyValue(recipiente);
    } else if (Q_RecipienteIndustrial.Active() && !Q_RecipienteIndustrial.IsEmpty()) {
        cmbRecipienteIndustrial->setKeyValue(Q_RecipienteIndustrial.FieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).Value());
    }
}

void TF_PesagemDesossaDetalhe::cmbRecipienteIndustrialCloseUp()
{
    // Closing the combo and leaving the rod box both recompute the container tare.
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::edtVarasExit()
{
    setTaraRecipiente();
}
