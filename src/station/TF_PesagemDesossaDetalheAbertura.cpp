// The weighing station: what it does when shown, in the order of the floor.
#include "TF_PesagemDesossaDetalhe.h"
#include "station/rules/FormaEntrada.h"

#include "LayoutsEmUso.h"
#include "PesagemDesossaDetalheStatements.h"
#include "browser/TF_PesagemDesossa.h"
#include "devices/Rotinas.h"
#include "devices/TComDataPacket.h"
#include "dialogs/TSoundPlayer.h"
#include "framework/TDBGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TDataSetTableModel.h"
#include "framework/TRadioGroup.h"
#include "framework/report/TDisplayFormat.h"
#include "session/U_RotinasLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace {

// Reads the text trimmed as a whole number first and falls back to truncating it as a double, so "
// 3 " gives 3, "2.7" gives 2, and a null or blank value gives 0.
int inteiro(const QVariant &v)
{
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (ok)
        return n;
    return int(v.toDouble());
}

// Turns a character code into a QChar; the callers only pass it codes that are not zero and use an
// empty string for zero.
QChar caractere(qint32 codigo)
{
    return QChar(codigo);
}

} // namespace

// The steps run in a fixed order. The peripheral parameters are loaded before aplicarPermissoes
// reads protocoloBalancaPrix. Q_Funcionario is opened before the permissions read it.
// abrirConsultasParametros runs before Q_Parametros gives the hook-rack limit. cxRadioGroup1Click
// runs only near the end, once the queries, tares and scale list are ready.
void TF_PesagemDesossaDetalhe::FormShow()
{
    // 1
    TCF_PesagemDesossaDetalhe::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Pallet and tare state is reset on every show, so nothing carries over from the last time the
    // form was open.
    vTaraCarretilha = 0;
    btnOp->hide();
    ValidandoPallet = false;
    vLendoPallet = false;
    // 2
    abrirOrdensProducao();
    // 3
    const bool controlaTerminal = inteiro(parametroLista(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"))) != 0;
    lblTerminal->setVisible(controlaTerminal);
    txtTerminal->setVisible(controlaTerminal);
    if (controlaTerminal)
        txtTerminal->setText(F_PesagemDesossa->AliasTerminal);
    // 4
    Label28->hide();
    Panel_Etiqueta->hide();
    Timer1->stop();
    codigoProdutoOld = 0;
    // 5
    versaoControleEstoque = inteiro(BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")));
    utiliza_rendimento = inteiro(BuscaConfig(QStringLiteral("nvl(utiliza_rendimento,0)")));
    vTaraBalancim = 0;
    v_apuracao_quantidade_expedida.clear();
    v_tipo_classificacao = QStringLiteral("CSO");
    // 6
    const QVariant empresa = linha(QStringLiteral("CODIGO_EMPRESA"));
    exigeMateriaPrimaOP = inteiro(BuscaValor(QStringLiteral("ORVEX_PCP.PARAMETROS"),
                                             QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP"),
                                             QStringLiteral("CODIGO_EMPRESA"), empresa));
    // Both a blank UTILIZA_CONTROLE_PRODUCAO and any exception thrown while reading it leave
    // utiliza_controle_producao at 0.
    try {
        const QVariant v = BuscaValor(QStringLiteral("ORVEX_PCP.PARAMETROS"), QStringLiteral("UTILIZA_CONTROLE_PRODUCAO"),
                                      QStringLiteral("CODIGO_EMPRESA"), empresa);
        utiliza_controle_producao = v.toString().trimmed().isEmpty() ? 0 : inteiro(v);
    } catch (...) {
        utiliza_controle_producao = 0;
    }
    // 7
    qryBalanca.Close();
    qryBalanca.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(F_PesagemDesossa->NomeTerminal);
    qryBalanca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    qryBalanca.Open();
    cmbBalanca->reload();
    qryBalanca.First();
    cmbBalanca->setKeyValue(qryBalanca.IsEmpty() ? QVariant() : qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value());
    exibirBalancas();
    // The peripheral parameters follow the first scale item, or item 0 when there is none. A start
    // or stop code of 0 leaves that packet delimiter as an empty string.
    parametroPeriferico = buscarParametrizacaoPeriferico(
        inteiro(empresa), F_PesagemDesossa->NomeTerminal,
        qryBalanca.IsEmpty() ? 0 : qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger());
    ComDataPacketBalanca->setStartString(parametroPeriferico.CaracterInicio == 0 ? QString() : QString(caractere(parametroPeriferico.CaracterInicio)));
    ComDataPacketBalanca->setStopString(parametroPeriferico.CaracterFim == 0 ? QString() : QString(caractere(parametroPeriferico.CaracterFim)));
    // The reader is opened here only when the terminal has a serial port (TerminalSemPortaSerial
    // is 0).
    if (parametroPeriferico.TerminalSemPortaSerial == 0)
        abrirLeitor();
    montarListaBalancas();
    // 8
    abrirConsultasParametros();
    // 9
    Q_Enderecamento.Close();
    // Storage addresses depend on the line's production warehouse, so the address query is
    // reopened before its lookup reloads.
    Q_Enderecamento.ParamByName(QStringLiteral("codigo_almoxarifado")).setValue(linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")));
    Q_Enderecamento.Open();
    DBLookupComboBox4->reload();
    Q_Funcionario.Close();
    Q_Funcionario.Open();
    // -1 matches no item index, so the first entry-form change is never taken as the old one.
    indexFormaEntradaAntigo = -1;
    // 10
    aplicarFormaEntradaInicial();
    // 11
    if (F_PesagemQuarteioImpressora)
        F_PesagemQuarteioImpressora->ComboBox1->setCurrentIndex(0);
    // 12, 13
    aplicarPermissoes();
    // 14
    const int pecas = Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).AsInteger();
    // A hook rack holds at least one piece, also when the limit is not set.
    SpinGancheira->setMaximum(qMax(1, pecas));
    // The address lookup is preselected with the line's own storage address.
    DBLookupComboBox4->setKeyValue(linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
    Usuario_conectado = UsuarioBanco();
    AtualizouOrdem = false;
    // Stays disabled until cxRadioGroup1Click enables it for the balance or manual form.
    SpeedButton10->setEnabled(false);
    // 15
    if (!pnlRecipienteIndustrial->isVisible())
        NumEdit1->setValue(3.3);
    // The tare edits are read into the per-product tares only after the hook-rack tare is zeroed
    // and before carregarTaraFixa runs.
    edtTaraGancheira->setValue(0);
    tara_carretilha_produto = NumEdit1->value();
    tara_gancheira_produto = edtTaraGancheira->value();
    carregarTaraFixa();
    Label8->setText(QStringLiteral("0.0"));
    mostrarTara();
    // The liquid label starts as a copy of Label19's text.
    Label22->setText(Label19->text());
    // Confirmation stays off until the form chosen later in cxRadioGroup1Click turns it on.
    B_Confirma->setEnabled(false);
    // 16
    arquivo_balanca = BuscaConfig(QStringLiteral("arquivo_balanca_desossa")).toString();
    AtualizaNumeroCarcaca();
    // Shown with no decimals, so a carcass number of 12 reads "12".
    Edit1->setText(QString::number(numero_carcaca, 'f', 0));
    SpeedButton4Click(false);
    // 17
    if (!Q_Especie.Prepared())
        Q_Especie.Prepare();
    // The species query is filtered by company, database user, and the entry's family and origin.
    Q_Especie.Close();
    Q_Especie.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_Especie.ParamByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    Q_Especie.ParamByName(QStringLiteral("FAMILIA")).setValue(entrada(QStringLiteral("ID_FAMILIA")));
    Q_Especie.ParamByName(QStringLiteral("ORIGEM")).setAsString(entrada(QStringLiteral("ORIGEM")).toString());
    Q_Especie.Open();
    // Each lookup query is opened only if it is not active yet. Its combo is reloaded and set to
    // the first row's key, or to null when the query is empty. Q_Especie is already open here, so
    // it is only reloaded.
    for (auto [q, combo, chave] : {std::tuple{&Q_Especie, DBLookupComboBox1, QStringLiteral("ID_ESPECIE_GADO")},
                                   std::tuple{&Q_SiglaTipificacao, DBLookupComboBox2, QStringLiteral("ID_TIPIFICACAO_GADO")},
                                   std::tuple{&Q_QualidadeCarcaca, DBLookupComboBox3, QStringLiteral("ID_QUALIDADE_CARCACA")}}) {
        if (!q->Active())
            q->Open();
        combo->reload();
        q->First();
        combo->setKeyValue(q->IsEmpty() ? QVariant() : q->FieldByName(chave).Value());
    }
    // 18
    PlayerOK.FileName = TSoundPlayer::arquivoSomOk();
    PlayerErro.FileName = TSoundPlayer::arquivoSomErro();
    PlayerOK.Enabled = QFile::exists(PlayerOK.FileName);
    PlayerErro.Enabled = QFile::exists(PlayerErro.FileName);
    // 19
    Q_Principal.Close();
    // The main grid is keyed on the current order. A negative production location is clamped to 0
    // by qMax, so -1 is sent as 0.
    Q_Principal.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_Principal.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).setAsFloat(qMax(0, F_PesagemDesossa->LocalProducao));
    Q_Principal.Open();
    // The after-open handler is called directly, after the open.
    Q_PrincipalAfterOpen();
    // 20
    for (TDBLookupComboBox *combo : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        combo->setEnabled(true);
    // The lot edit and its two buttons work only when utiliza_rendimento is exactly 1. Focus then
    // goes to the lot edit, or else to the product edit.
    const bool rendimento = utiliza_rendimento == 1;
    Edit4->setEnabled(rendimento);
    SpeedButton12->setEnabled(rendimento);
    SpeedButton13->setEnabled(rendimento);
    focar(rendimento ? Edit4 : Edit3);
    // 21
    if (inteiro(entrada(QStringLiteral("NUMERO_LOTE"))) != 0) {
        // When the entry already has a nonzero lot, its number, description and parameter id are
        // filled in.
        Edit4->setText(entrada(QStringLiteral("NUMERO_LOTE")).toString());
        Label16->setText(entrada(QStringLiteral("DESCRICAO_LOTE")).toString());
        id_parametro_lote = entrada(QStringLiteral("ID_PARAMETRO_LOTE")).toDouble();
    }
    // 22
    restaurarPortaImpressora();
    // 23
    habilitadoUE = verifica_habilitado_ue();
    // The grids are refreshed and the chosen entry form is applied. This turns on the controls
    // that match it.
    AtualizaGrids();
    SpeedButton4Click(false);
    cxRadioGroup1Click();
    // 24
    ajustarProdutoControleEstoque();
    // 25
    pnlMensagem->hide();
    // The traceability column's title changes for reprocess entries (OPERACAO "R").
    const int ultima = DBGrid1->dataModel()->columnOf(QStringLiteral("ETIQUETA_RASTREABILIDADE"));
    DBGrid1->dataModel()->setTitle(ultima, entrada(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")
                                               ? tituloEtiquetaReprocesso()
                                               : tituloEtiquetaRastreabilidade());
    // 26
    Q_OrdemProducao.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), entrada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    // After the entry's order is located, the order text and combo show that order. The grids are
    // refreshed again for it.
    txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
    cmbOrdemProducao->setKeyValue(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    nomeTerminal = NomeEstacao();
    AtualizaGrids();
    // 27
    const bool retorno = inteiro(linha(QStringLiteral("UTILIZA_RETORNO_MATERIA_PRIMA"))) == 1;
    // The raw-material return button is both shown and enabled only when the line's flag is
    // exactly 1.
    btnRetornarMateriaPrima->setVisible(retorno);
    btnRetornarMateriaPrima->setEnabled(retorno);
    pnlParar->setVisible(inteiro(parametroLista(QStringLiteral("UTILIZA_CONTROLE_PARADAS"))) == 1);
    // The species panel is hidden only for origin "I".
    pnlDadosEspecie->setVisible(entrada(QStringLiteral("ORIGEM")).toString() != QLatin1String("I"));
    // 28
    habilitaPaineisTara(Edit3->text().trimmed());
    // Runs again after the product and form are set, so that the recipient and tare panels match
    // them.
    carregarUltimoRecipiente();
    setTaraRecipiente();
    // 29
    montarClausulaGrf();
    // 30
    cbGancheiraClick();
}

// The three parameter queries are reopened with the line's company. The label-printing flag is
// true when the config row is missing or null, or when its value is nonzero. An empty table
// therefore gives true, and a value of 0 gives false.
void TF_PesagemDesossaDetalhe::abrirConsultasParametros()
{
    const QVariant empresa = linha(QStringLiteral("CODIGO_EMPRESA"));
    for (TQuery *q : {&Q_Parametros, &Q_ParametrosVendas, &Q_ParametroNumeroEtiqueta}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa);
        q->Open();
    }
    Q_ParametroConfigOrvex.Close();
    Q_ParametroConfigOrvex.Open();
    const QVariant imprimir = Q_ParametroConfigOrvex.IsEmpty()
                                  ? QVariant()
                                  : Q_ParametroConfigOrvex.FieldByName(QStringLiteral("imprimir_etq_quarteio")).Value();
    ProcessoEtiqueta = imprimir.isNull() || inteiro(imprimir) != 0;
}

void TF_PesagemDesossaDetalhe::aplicarFormaEntradaInicial()
{
    // Counts as slaughtered only when DATA_ABATE is not null and not blank. An item index below 0
    // is passed to the rule as the balance form.
    const QVariant abate = entrada(QStringLiteral("DATA_ABATE"));
    const bool comAbate = !abate.isNull() && !abate.toString().trimmed().isEmpty();
    const int atual = cxRadioGroup1->ItemIndex() < 0 ? feBalanca : cxRadioGroup1->ItemIndex();
    cxRadioGroup1->setItemIndex(
        ::FormaEntrada::formaInicial(linha(QStringLiteral("FORMA_ENTRADA_PADRAO")), comAbate, atual));
}

void TF_PesagemDesossaDetalhe::aplicarPermissoes()
{
    // Each permission field is read as null when no employee row is found, so the rules get null
    // rather than an error.
    auto permissao = [this](const char *campo) {
        return Q_Funcionario.IsEmpty() ? QVariant() : Q_Funcionario.FieldByName(QString::fromLatin1(campo)).Value();
    };
    const bool manual = ::FormaEntrada::manualPermitido(permissao("PERMITE_PESAGEM_DESOSSA_MANUAL"),
                                                      permissao("PESAGEM_DESOSSA_MANUAL"));
    cxRadioGroup1->Buttons(feManual)->setEnabled(manual);
    // The current form is passed through comPermissao with the manual flag, so the manual choice
    // is not left selected when it has just been disabled.
    cxRadioGroup1->setItemIndex(::FormaEntrada::comPermissao(cxRadioGroup1->ItemIndex(), manual));
    // Automatic weighing needs the field to equal 1 and a scale protocol other than the Prix one.
    // The box is shown and checked together, so without permission it is hidden and unchecked.
    const bool automatica = permissao("PERMITIR_PESAGEM_DESOSSA_AUT").toInt() == 1
                            && parametroPeriferico.protocoloBalancaPrix != 1;
    CheckBox1->setVisible(automatica);
    CheckBox1->setChecked(automatica);
}

// With stock version 2, the form choice is hidden and the lot is locked. The product stays
// editable only for reprocess, movement "S" or reclassification; in that case an automatic box
// that is shown gets re-enabled and unchecked. In other versions, only reclassification unlocks
// the product, and otherwise Edit3 is left as it was.
void TF_PesagemDesossaDetalhe::ajustarProdutoControleEstoque()
{
    const bool reclassifica = inteiro(parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1;
    auto produtoEditavel = [this](bool editavel) {
        Edit3->setReadOnly(!editavel);
        QPalette pal = Edit3->palette();
        pal.setColor(QPalette::Base, editavel ? QPalette().color(QPalette::Base) : palette().color(QPalette::Button));
        Edit3->setPalette(pal);
        SpeedButton1->setEnabled(editavel);
    };
    if (versaoControleEstoque == 2) {
        cxRadioGroup1->hide();
        lblFormaEntrada->hide();
        Edit4->setReadOnly(true);
        QPalette pal = Edit4->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::Button));
        Edit4->setPalette(pal);
        SpeedButton12->setEnabled(false);
        if (entrada(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
            && entrada(QStringLiteral("FORMA_MOVIMENTACAO")).toString() != QLatin1String("S") && !reclassifica) {
            produtoEditavel(false);
        } else {
            produtoEditavel(true);
            if (CheckBox1->isVisible()) {
                CheckBox1->setEnabled(true);
                CheckBox1->setChecked(false);
            }
        }
    } else if (reclassifica) {
        produtoEditavel(true);
    }
}

void TF_PesagemDesossaDetalhe::montarClausulaGrf()
{
    Q_VerificaDestino.Close();
    Q_VerificaDestino.ParamByName(QStringLiteral("id_ordem_producao")).setValue(entrada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_VerificaDestino.Open();
    // The layout comes from the destination check of the entry's order and is read before the
    // layouts in use are filled.
    FpLayout = Q_VerificaDestino.FieldByName(QStringLiteral("LAYOUT")).AsFloat();
    preencherLayoutsEmUso(*this, 33);
    // Q_Grf is reopened only after the layouts in use have been filled.
    Q_Grf.Close();
    Q_Grf.Open();
}
