// The weighing station: the order worked on, F1, the weighing number, the
// weighings of the order and its totals.
#include "TF_PesagemDesossaDetalhe.h"

#include "PesagemDesossaDetalheStatements.h"
#include "browser/TF_PesagemDesossa.h"
#include "browser/U_ControleParadaProducao.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TDataSetTableModel.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TRadioGroup.h"
#include "framework/report/TDisplayFormat.h"
#include "session/ModalSeam.h"
#include "session/SqlLiteral.h"
#include "session/U_RotinasLibrary.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QString kFormatoQtde = QStringLiteral("0000");
const QString kFormatoPeso = QStringLiteral("##,###,##0.00");

} // namespace

// Binds the grid to Q_Principal and each lookup combo to its query, naming first the key field the
// combo stores and then the field it displays.
void TF_PesagemDesossaDetalhe::definirColunas()
{
    DBGrid1->setDataSet(&Q_Principal);
    cmbOrdemProducao->setListSource(&Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"), QStringLiteral("DESCRICAO_OP"));
    cmbBalanca->setListSource(&qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), QStringLiteral("DESCRICAO_BALANCA"));
    DBLookupComboBox1->setListSource(&Q_Especie, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    DBLookupComboBox2->setListSource(&Q_SiglaTipificacao, QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("SIGLA"));
    DBLookupComboBox3->setListSource(&Q_QualidadeCarcaca, QStringLiteral("ID_QUALIDADE_CARCACA"), QStringLiteral("DESCRICAO"));
    DBLookupComboBox4->setListSource(&Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("BUSCA"));
    cmbRecipienteIndustrial->setListSource(&Q_RecipienteIndustrial, QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"),
                                           QStringLiteral("DESCRICAO"));
}

// Reopens the order list for the current line, boning date, terminal and per-terminal control
// parameter, then reloads the combo so it shows the new rows instead of the old ones.
void TF_PesagemDesossaDetalhe::abrirOrdensProducao()
{
    // The process filter is used only when the line has production stages and the browser's
    // process query has a current row. In every other case the parameter stays 0.
    const bool etapas = linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
    QVariant processo = 0;
    if (etapas && F_PesagemDesossa->Q_Processo->Active() && !F_PesagemDesossa->Q_Processo->IsEmpty())
        processo = F_PesagemDesossa->Q_Processo->FieldByName(QStringLiteral("ID_PROCESSO")).Value();
    Q_OrdemProducao.Close();
    Q_OrdemProducao.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_OrdemProducao.ParamByName(QStringLiteral("DATA_DESOSSA")).setAsDate(F_PesagemDesossa->DataDesossa());
    Q_OrdemProducao.ParamByName(QStringLiteral("TERMINAL")).setAsString(F_PesagemDesossa->NomeTerminal);
    Q_OrdemProducao.ParamByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"))
        .setAsInteger(parametroLista(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).toInt());
    // The process id travels as a float. When no process applies it is 0.0.
    Q_OrdemProducao.ParamByName(QStringLiteral("ID_PROCESSO")).setAsFloat(processo.toDouble());
    Q_OrdemProducao.Open();
    cmbOrdemProducao->reload();
}

// The next weighing number is the highest NUMERO stored for the current order plus one. For
// example, a stored 41 gives 42.
void TF_PesagemDesossaDetalhe::AtualizaNumeroCarcaca()
{
    Q_NumeroPesagem.Close();
    Q_NumeroPesagem.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_NumeroPesagem.Open();
    numero_carcaca = Q_NumeroPesagem.FieldByName(QStringLiteral("NUMERO")).AsFloat() + 1;
}

// Refreshes everything that depends on the current order, in four steps. First the totals query,
// then the stoppage control, then which total panels are shown, and last the weighings grid. The
// totals must open before the panel step because origin "I" reads its unit from Q_Total.
void TF_PesagemDesossaDetalhe::AtualizaGrids()
{
    // 1
    if (!Q_Total.Prepared())
        Q_Total.Prepare();
    Q_Total.Close();
    const QString produtoOrdem = ordemAtual(QStringLiteral("CODIGO_PRODUTO")).toString();
    const QString produto = Edit3->text().trimmed().isEmpty() ? produtoOrdem : Edit3->text().trimmed();
    Q_Total.ParamByName(QStringLiteral("ID_TABELA_PCP")).setValue(ordemAtual(QStringLiteral("ID_TABELA_PCP")));
    Q_Total.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(produto.toDouble());
    Q_Total.ParamByName(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL")).setAsFloat(produtoOrdem.toDouble());
    Q_Total.ParamByName(QStringLiteral("TIPO_LINHA")).setAsString(entrada(QStringLiteral("ORIGEM")).toString());
    Q_Total.ParamByName(QStringLiteral("DATA_PRODUCAO")).setAsDate(F_PesagemDesossa->DataDesossa());
    Q_Total.Open();
    Q_TotalAfterOpen();
    // 2
    if (F_PesagemDesossa->F_ControleParadaProducao)
        F_PesagemDesossa->F_ControleParadaProducao->setIdTabelaPCP(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toDouble());
    // 3
    const QString origem = entrada(QStringLiteral("ORIGEM")).toString();
    // Every panel is first shown and set back to KG. The origin branches below only hide panels or
    // change units, so without this reset a unit from an earlier "I" order would remain.
    for (TPainelTotal *p : {&pnlTotalProduto, &pnlTotalOP, &pnlTotalDIA}) {
        p->painel->show();
        p->lblUnidadeRegistrado->setText(QStringLiteral("KG"));
        p->lblUnidadeRestante->setText(QStringLiteral("KG"));
    }
    pnlTotalProduto.txtQtdeRegistrada->show();
    pnlTotalProduto.txtQtdeRestante->show();
    // Origin "I" keeps only the product panel, without its counts, and shows the unit from
    // Q_Total. Origin "P" keeps all three panels. Any other origin keeps the product and OP
    // panels.
    if (origem == QLatin1String("I")) {
        pnlTotalOP.painel->hide();
        pnlTotalDIA.painel->hide();
        pnlTotalProduto.txtQtdeRegistrada->hide();
        pnlTotalProduto.txtQtdeRestante->hide();
        const QString unidade = Q_Total.FieldByName(QStringLiteral("UNIDADE_REGISTRADA_PRODUTO")).AsString();
        pnlTotalProduto.lblUnidadeRegistrado->setText(unidade);
        pnlTotalProduto.lblUnidadeRestante->setText(unidade);
    } else if (origem != QLatin1String("P")) {
        pnlTotalDIA.painel->hide();
    }
    // 4
    Q_Principal.Close();
    Q_Principal.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    // A negative production location is sent as 0.
    Q_Principal.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).setAsFloat(qMax(0, F_PesagemDesossa->LocalProducao));
    Q_Principal.Open();
    Q_PrincipalAfterOpen();
    txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
}

// Fills each panel's four fields from the Q_Total column named by prefix plus panel suffix. For
// example, pnlTotalOP's remaining weight comes from PESO_RESTANTE_OP. Counts use four padded
// digits, so 7 shows as 0007. Weights use two decimals, with '.' and ',' passed as the separators.
void TF_PesagemDesossaDetalhe::Q_TotalAfterOpen()
{
    auto texto = [this](const QString &campo, const QString &formato) {
        return FormatFloat(formato, Q_Total.FieldByName(campo).AsFloat(), QLatin1Char('.'), QLatin1Char(','));
    };
    const QList<std::pair<TPainelTotal *, QString>> paineis{
        {&pnlTotalProduto, QStringLiteral("PRODUTO")}, {&pnlTotalOP, QStringLiteral("OP")}, {&pnlTotalDIA, QStringLiteral("DIA")}};
    for (const auto &[p, s] : paineis) {
        p->txtQtdeRegistrada->setText(texto(QStringLiteral("QTDE_REGISTRADA_") + s, kFormatoQtde));
        p->txtPesoRegistrado->setText(texto(QStringLiteral("PESO_REGISTRADO_") + s, kFormatoPeso));
        p->txtQtdeRestante->setText(texto(QStringLiteral("QTDE_RESTANTE_") + s, kFormatoQtde));
        p->txtPesoRestante->setText(texto(QStringLiteral("PESO_RESTANTE_") + s, kFormatoPeso));
    }
}

// Titles and formats are set by column position. The query's columns must therefore come in this
// order: eight fixed titles, a ninth whose title depends on the operation, and the rest hidden.
void TF_PesagemDesossaDetalhe::Q_PrincipalAfterOpen()
{
    TDataSetTableModel *modelo = DBGrid1->dataModel();
    DBGrid1->refresh();
    // Grid weights show three decimals, while the totals panels show two.
    modelo->setDisplayFormat(modelo->columnOf(QStringLiteral("PESO")), QStringLiteral("##,###,##0.000"));
    modelo->setDisplayFormat(modelo->columnOf(QStringLiteral("NUMERO")), QStringLiteral("0000"));
    const QStringList titulos{tr("Produto"), tr("Espécie"), tr("Número"), tr("Peso"), tr("Tipificação"),
                              tr("Qualidade"), tr("Lote"), tr("Entrada")};
    for (int i = 0; i < titulos.size(); ++i)
        modelo->setTitle(i, titulos.at(i));
    modelo->setTitle(8, entrada(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")
                            ? tituloEtiquetaReprocesso()
                            : tituloEtiquetaRastreabilidade());
    // Every column from index 9 onward is hidden, however many the query returns.
    for (int i = 9; i < modelo->columnCount(); ++i)
        DBGrid1->setColumnHidden(i, true);
    // Called here so the delete button matches the freshly opened data, even when no scroll event
    // follows.
    Q_PrincipalAfterScroll();
}

void TF_PesagemDesossaDetalhe::Q_PrincipalAfterScroll()
{
    // SpeedButton11 is enabled only while the weighings query is open and has at least one row.
    SpeedButton11->setEnabled(Q_Principal.Active() && !Q_Principal.IsEmpty());
}

void TF_PesagemDesossaDetalhe::cmbOrdemProducaoClick()
{
    // 1: the grids follow the order chosen, whether or not the entry list
    // has it among its rows.
    const QVariant ordem = cmbOrdemProducao->KeyValue();
    if (F_PesagemDesossa->Q_PesagemDesossa->Active())
        F_PesagemDesossa->Q_PesagemDesossa->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
    AtualizaGrids();
    // 2
    AtualizaNumeroCarcaca();
    Edit1->setText(QString::number(numero_carcaca, 'f', 0));
    // 3
    if (versaoControleEstoque == 2) {
        if (entrada(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
            && entrada(QStringLiteral("FORMA_MOVIMENTACAO")).toString() != QLatin1String("S")
            && parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 1) {
            Edit3->clear();
            Edit3->setReadOnly(true);
            QPalette pal = Edit3->palette();
            pal.setColor(QPalette::Base, palette().color(QPalette::Button));
            Edit3->setPalette(pal);
            SpeedButton1->setEnabled(false);
            Panel_Etiqueta->show();
        } else {
            Edit3->setReadOnly(false);
            Edit3->setPalette(QPalette());
            SpeedButton1->setEnabled(true);
            if (CheckBox1->isVisible())
                CheckBox1->setChecked(false);
        }
    } else {
        Edit3->clear();
    }
    // 4
    const QString forma = entrada(QStringLiteral("FORMA_MOVIMENTACAO")).toString();
    // An empty movement form leaves the previous vFormaMovimentacao in place.
    if (!forma.isEmpty())
        vFormaMovimentacao = forma;
}

// Works only when LOCALIZA_MATERIA_PRIMA_DESOSSA is 1. It looks up the orders of this line and
// date that use the lot's sequential product, which is null when no lot row exists. One match
// selects that order and product. Several matches list them and reset the reading.
void TF_PesagemDesossaDetalhe::localizarOPMateriaPrima()
{
    if (parametroLista(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA")).toInt() != 1)
        return;
    Q_OrdemMateriaPrima.Close();
    Q_OrdemMateriaPrima.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_OrdemMateriaPrima.ParamByName(QStringLiteral("DATA_DESOSSA")).setAsDate(F_PesagemDesossa->DataDesossa());
    Q_OrdemMateriaPrima.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .setValue(Q_LoteEntrada.Active() && !Q_LoteEntrada.IsEmpty()
                      ? Q_LoteEntrada.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()
                      : QVariant());
    Q_OrdemMateriaPrima.Open();
    // A count of zero also enters this branch. An empty result or a null order id then returns
    // without changing anything.
    if (Q_OrdemMateriaPrima.RecordCount() <= 1) {
        if (Q_OrdemMateriaPrima.IsEmpty()
            || Q_OrdemMateriaPrima.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).IsNull())
            return;
        const QVariant ordem = Q_OrdemMateriaPrima.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).Value();
        // While a pallet is being validated, the selected order is left as it is and only the
        // product is filled.
        if (!ValidandoPallet) {
            Q_OrdemProducao.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
            cmbOrdemProducao->setKeyValue(ordem);
            txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
        }
        const bool reclassifica = parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 0;
        // The order's product replaces Edit3 unless reclassification is nonzero and Edit3 already
        // holds a code.
        if (!(reclassifica && !Edit3->text().isEmpty()))
            Edit3->setText(Q_OrdemMateriaPrima.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        // Runs the product entry as if the user had left the field.
        Edit3Exit();
        return;
    }
    // With erroUSB set, several matches return quietly, without the list or the reset.
    if (erroUSB)
        return;
    QStringList ordens;
    // Collects every order description. The loop leaves the cursor at Eof.
    for (Q_OrdemMateriaPrima.First(); !Q_OrdemMateriaPrima.Eof(); Q_OrdemMateriaPrima.Next())
        ordens << Q_OrdemMateriaPrima.FieldByName(QStringLiteral("DESCRICAO_OP")).AsString();
    MostraMensagem(msgMaisDeUmaOP() + ordens.join(QStringLiteral(",\r")), 20);
    Edit6->clear();
    CodBarra.clear();
    Edit6->setEnabled(true);
    LimpaDados();
    if (Edit3->isReadOnly())
        Edit3->clear();
    // Marks the reading as failed for the code that called this.
    v_erro = true;
}

void TF_PesagemDesossaDetalhe::btnOpClick()
{
    // Does nothing while the button is hidden, so calls that bypass the button are ignored then.
    if (btnOp->isHidden())
        return;
    const QString texto = Edit3->text().trimmed();
    if (texto.isEmpty()) {
        modalSeam().messageBox(this, QMessageBox::Warning, tr(".:: Advertência ::."), msgSemProduto(), QMessageBox::Ok);
        return;
    }
    // Product codes are whole numbers; anything else finds nothing.
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    // Text such as "12a" or "-5" returns without a message. Only a non-negative whole number
    // reaches the query text through SqlLiteral.
    if (!numero || codigo < 0)
        return;
    focar(Edit6);
    const QVariant etiqueta = F_PesquisaGlobal5->Open(PesagemDesossaDetalheSQL::lotesAgrupados(SqlLiteral(codigo)),
                                                      4, 4, 3, pgWordSearch);
    if (etiqueta.isNull() || etiqueta.toString().isEmpty())
        return;
    // The chosen label is handled as if typed into Edit6. A cancelled or empty choice leaves Edit6
    // unchanged with the focus on it.
    Edit6->setText(etiqueta.toString());
    Edit6Exit();
}

void TF_PesagemDesossaDetalhe::SpeedButton10Click()
{
    if (!SpeedButton10->isEnabled())
        return;
    // 1
    if (verifica_forma_entrada && utiliza_controle_producao.toInt() != 1
        && entrada(QStringLiteral("SITUACAO")).toString() == QLatin1String("A")) {
        aviso(msgPesagemEncerrada());
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        return;
    }
    const int forma = cxRadioGroup1->ItemIndex();
    // 2
    if (!F1Encerrar() && (forma == feBalanca || forma == feLeitorBalanca)) {
        b_Liga->setChecked(true);
        setCaptionF1(captionEncerrar());
        Pesando = true;
        return;
    }
    // 3
    b_Liga->setChecked(false);
    setCaptionF1(captionAbrir());
    Pesando = false;
    const bool permiteManual = !Q_Funcionario.IsEmpty()
                               && Q_Funcionario.FieldByName(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL")).AsInteger() == 1;
    cbGancheira->setEnabled(forma == feBalanca || forma == feLeitorBalanca || (forma == feManual && permiteManual));
    SpinGancheira->setEnabled(cbGancheira->isEnabled() && cbGancheira->isChecked());
    // Manual entry opens the weight field and Confirm, and disables F1 until the weight is
    // confirmed.
    if (forma == feManual || ChkPesagemManual->isChecked()) {
        Edit2->setReadOnly(false);
        B_Confirma->setEnabled(true);
        SpeedButton10->setEnabled(false);
        focar(Edit2);
        cbGancheira->setChecked(false);
    }
}
