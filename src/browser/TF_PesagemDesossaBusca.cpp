// The deboning entry list: show, search and the choice of line.
#include "TF_PesagemDesossa.h"

#include "TBandedGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "U_ControleParadaProducao.h"
#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// Both helpers give 0 or an empty string for a closed or empty query, so a line or parameter row
// that is missing reads as "off".
int inteiro(const TQuery *q, const QString &campo)
{
    return q->Active() && !q->IsEmpty() ? q->FieldByName(campo).AsInteger() : 0;
}

QString texto(const TQuery *q, const QString &campo)
{
    return q->Active() && !q->IsEmpty() ? q->FieldByName(campo).AsString() : QString();
}

} // namespace

// 0 when no line is current; that 0 then reaches Q_Processo and the order filter.
double TF_PesagemDesossa::idLinha() const
{
    return Q_Linha->Active() && !Q_Linha->IsEmpty() ? Q_Linha->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat()
                                                    : 0;
}

QVariant TF_PesagemDesossa::empresaLinha() const
{
    return Q_Linha->Active() && !Q_Linha->IsEmpty() ? Q_Linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                    : QVariant();
}

// Order of the show: terminal name, line list, default line of the current company, process row,
// location mode, today's date and the first search; location mode must be known before Localizar
// checks it.
void TF_PesagemDesossa::FormShow()
{
    TCF_PesagemDesossa::FormShow();
    NomeTerminal = NomeEstacao().toUpper();

    Q_Linha->Close();
    Q_Linha->ParamByName(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))
        .setAsFloat(BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toDouble());
    Q_Linha->Open();
    DBLookupComboBox2->reload();
    // Adjusts for whatever line the reloaded list is on; AjustaProcessos runs again below once the
    // default line is chosen.
    Q_LinhaAfterScroll();

    Q_LinhaPadrao->Close();
    Q_LinhaPadrao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    Q_LinhaPadrao->Open();
    DBLookupComboBox2->setKeyValue(Q_LinhaPadrao->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).Value());

    AjustaProcessos();

    UsandoLocalProducao = UsaLocalProducao();
    LocalProducao = UsandoLocalProducao ? LocalProducaoUsuario() : 0;

    {
        // Blocking the date edit keeps dateChanged from starting a search before the explicit one
        // below.
        const QSignalBlocker blocker(QueltoDateTimeEdit1);
        QueltoDateTimeEdit1->setDate(QDate::currentDate());
    }
    // When the search fails (date or location) the rendimento setting, stop panel and toolbar are
    // left as they were.
    if (!Localizar())
        return;

    // Runs after the first search, so on show its SITUACAO_TABELA_PCP visibility overrides the one
    // Q_PesagemDesossaAfterOpen just set; later searches apply the line-type rule again.
    AplicaUtilizaRendimento();
    pnlParar->setVisible(inteiro(Q_Parametros, QStringLiteral("UTILIZA_CONTROLE_PARADAS")) == 1);
    OrganizaBarraFerramentas();
    // The stop control is started with the default line of Q_LinhaPadrao.
    if (!pnlParar->isHidden())
        F_ControleParadaProducao->gerenciarParada(
            EntradaProducao, Q_LinhaPadrao->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat());
}

void TF_PesagemDesossa::AplicaUtilizaRendimento()
{
    v_utiliza_rendimento = BuscaConfig(QStringLiteral("utiliza_rendimento"));
    m_rendimentoLido = true;
    // Only a non-null value equal to 1 counts: "1" turns it on, null or 0 leaves it off.
    const bool rendimento = !v_utiliza_rendimento.isNull() && v_utiliza_rendimento.toDouble() == 1;
    B_Encerra->setVisible(!rendimento);
    cxGrid1DBBandedTableView1->setColumnVisible(QStringLiteral("SITUACAO_TABELA_PCP"), rendimento);
    lblLegendaIniciada->setVisible(rendimento);
    setTextosLegenda();
}

// Hides every vertical line the bases left on the bar except this list's two separators, then
// moves the listed widgets to the front in the given order; hidden ones keep their slot, and any
// other widget follows them.
void TF_PesagemDesossa::OrganizaBarraFerramentas()
{
    QHBoxLayout *barra = ToolBarLayout();
    // Whatever else the bases put on the bar (their separators) goes.
    for (int i = barra->count() - 1; i >= 0; --i) {
        QWidget *w = barra->itemAt(i)->widget();
        if (auto *linha = qobject_cast<QFrame *>(w); linha && linha->frameShape() == QFrame::VLine
                                                    && linha != m_separadorIniciar && linha != m_separadorSair)
            linha->hide();
    }
    const QList<QWidget *> ordem{pnlIniciar, pnlParar, m_separadorIniciar, B_Sair, m_separadorSair,
                                 B_Localiza, b_imprime, B_Encerra, B_EncerrarOP, b_detalhe, b_grafico};
    for (QWidget *w : ordem)
        barra->removeWidget(w);
    int posicao = 0;
    for (QWidget *w : ordem)
        barra->insertWidget(posicao++, w);
}

// Lines without production steps hide the process row and shrink Panel2 to 52, moving the date row
// up to y 28/32; lines with steps restore the 78-high panel and reload Q_Processo for the current
// line.
void TF_PesagemDesossa::AjustaProcessos()
{
    if (inteiro(Q_Linha, QStringLiteral("POSSUI_ETAPAS_PRODUCAO")) != 1) {
        lblProcessos->hide();
        cmbProcessos->hide();
        Panel2->setFixedHeight(52);
        Label2->move(Label2->x(), 32);
        QueltoDateTimeEdit1->move(QueltoDateTimeEdit1->x(), 28);
    } else {
        lblProcessos->show();
        cmbProcessos->show();
        lblProcessos->move(lblProcessos->x(), 32);
        cmbProcessos->move(cmbProcessos->x(), 28);
        Panel2->setFixedHeight(78);
        Label2->move(Label2->x(), 57);
        QueltoDateTimeEdit1->move(QueltoDateTimeEdit1->x(), 53);
        Q_Processo->Close();
        Q_Processo->ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(idLinha());
        Q_Processo->Open();
        cmbProcessos->reload();
        // The first process is selected, or no key when the line has none.
        Q_Processo->First();
        cmbProcessos->setKeyValue(Q_Processo->IsEmpty() ? QVariant()
                                                        : Q_Processo->FieldByName(QStringLiteral("ID_PROCESSO")).Value());
    }
    // The unit column appears only when GERA_MATERIA_PRIMA_PRODUTO is 1, and the situation filter
    // only for TIPO_PROCESSO "I".
    cxGrid1DBBandedTableView1->setColumnVisible(QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                                inteiro(Q_Linha, QStringLiteral("GERA_MATERIA_PRIMA_PRODUTO")) == 1);
    pnlFiltraSituacao->setVisible(texto(Q_Linha, QStringLiteral("TIPO_PROCESSO")) == QLatin1String("I"));
}

void TF_PesagemDesossa::Q_LinhaAfterScroll()
{
    AjustaProcessos();
    // With stop control on, it is also told the newly current line.
    if (!pnlParar->isHidden())
        F_ControleParadaProducao->atualizaLinhaProducao(idLinha());
}

bool TF_PesagemDesossa::UsaLocalProducao()
{
    // Any failure of the query, a missing row or a flag other than 1 all mean locations are not
    // used.
    try {
        TQuery q;
        q.SQL = PesagemDesossaSQL::producaoPorLocal();
        q.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresaLinha());
        q.Open();
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("producao_por_local")).AsInteger() == 1;
    } catch (...) {
        return false;
    }
}

int TF_PesagemDesossa::LocalProducaoUsuario()
{
    // -1, no row or an error, later blocks both the search and the station with
    // msgSemLocalProducao.
    try {
        TQuery q;
        q.SQL = PesagemDesossaSQL::localProducaoUsuario();
        q.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresaLinha());
        q.Open();
        return q.IsEmpty() ? -1 : q.FieldByName(QStringLiteral("id_local_producao")).AsInteger();
    } catch (...) {
        return -1;
    }
}

bool TF_PesagemDesossa::VerificaData()
{
    // When the check reports the chosen date as later than the server date, shows msgDataMaior,
    // gives focus back to the date and returns false.
    if (!dataOrdemPosteriorAoServidor(DataDesossa(), GetDataServidor()))
        return true;
    erro(msgDataMaior());
    QueltoDateTimeEdit1->setFocus();
    return false;
}

void TF_PesagemDesossa::QueltoDateTimeEdit1Exit()
{
    // The search checks the date itself right after finishing the edit.
    if (!m_limpandoControle)
        VerificaData();
}

void TF_PesagemDesossa::B_LocalizaClick()
{
    Localizar();
}

bool TF_PesagemDesossa::Localizar()
{
    {
        // The flag stays set while the base clears the controls, so the date exit handler does not
        // check the date mid-search; the scope guard clears it even if the base throws.
        m_limpandoControle = true;
        auto fim = qScopeGuard([this] { m_limpandoControle = false; });
        TCF_PesagemDesossa::B_LocalizaClick();
    }
    if (!VerificaData())
        return false;

    // The orders are closed and Iniciar disabled before the location check, so a failed search
    // leaves an empty grid and no way to start.
    Q_PesagemDesossa->Close();
    cxGrid1DBBandedTableView1->refresh();
    btnIniciar->setEnabled(false);

    if (UsandoLocalProducao && LocalProducao == -1) {
        erro(msgSemLocalProducao(UsuarioBanco()));
        return false;
    }

    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaLinha());
    Q_Parametros->Open();
    // Company parameters are reread for the line's company on every search; a non-zero terminal
    // control shows the terminal block.
    const int controlaTerminal = inteiro(Q_Parametros, QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"));
    lblTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setVisible(controlaTerminal != 0);

    FiltroOrdensDesossa filtro;
    filtro.idLinhaProducao = idLinha();
    filtro.dataDesossa = DataDesossa();
    filtro.idLocalProducao = LocalProducao;
    filtro.terminal = NomeTerminal;
    filtro.controlaProducaoTerminal = controlaTerminal;
    // 0 when the process row is hidden or Q_Processo has no row.
    filtro.idProcesso = !cmbProcessos->isHidden() && Q_Processo->Active() && !Q_Processo->IsEmpty()
                            ? Q_Processo->FieldByName(QStringLiteral("ID_PROCESSO")).AsFloat()
                            : 0;
    // Situation boxes filter the orders only while their panel is visible.
    filtro.filtraSituacao = !pnlFiltraSituacao->isHidden();
    filtro.programada = chkProgramada->isChecked();
    filtro.ativa = chkIniciado->isChecked();
    filtro.desativada = chkEncerrada->isChecked();
    PesagemDesossaSQL::bindOrdens(*Q_PesagemDesossa, filtro);
    Q_PesagemDesossa->Open();
    Q_PesagemDesossaAfterOpen();
    // Iniciar is enabled only when the search returned at least one order.
    btnIniciar->setEnabled(!Q_PesagemDesossa->IsEmpty());

    // Workstation settings are read by company and uppercase terminal name; with no row or a null
    // NUMERO_DECIMAIS the decimals fall back to 2, while a stored 3 gives 3.
    parametro_balanca = false;
    Q_Parametro_Balanca->Close();
    Q_Parametro_Balanca->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaLinha());
    Q_Parametro_Balanca->ParamByName(QStringLiteral("ESTACAO")).setAsString(NomeTerminal);
    Q_Parametro_Balanca->Open();
    Q_Parametro_BalancaAfterOpen();
    if (!Q_Parametro_Balanca->IsEmpty()) {
        parametro_balanca = true;
        const TField &decimais = Q_Parametro_Balanca->FieldByName(QStringLiteral("NUMERO_DECIMAIS"));
        numero_decimais = decimais.IsNull() ? 2 : decimais.AsFloat();
    } else {
        numero_decimais = 2;
    }

    // The programmed-quantity column follows EXIBIR_QNTD_PROG_ENT_PROD of the current line.
    cxGrid1DBBandedTableView1->setColumnVisible(QStringLiteral("QUANTIDADE"),
                                                inteiro(Q_Linha, QStringLiteral("EXIBIR_QNTD_PROG_ENT_PROD")) == 1);
    return true;
}

void TF_PesagemDesossa::Q_PesagemDesossaAfterOpen()
{
    TBandedGridView *v = cxGrid1DBBandedTableView1;
    const QString formato = QStringLiteral("##,###,##0");
    v->setDisplayFormat(QStringLiteral("QUANTIDADE"), formato);
    v->setDisplayFormat(QStringLiteral("PESADAS"), formato);
    const QString tipo = texto(Q_Linha, QStringLiteral("TIPO_PROCESSO"));
    // Type "D" shows slaughter date and plate; type "I" groups by DESC_QUEBRA, hides the PCP id
    // and description, swaps SITUACAO_TABELA_PCP for SITUACAO_OP and shows Finalizar; any other
    // type gets neither set of changes.
    v->setColumnVisible(QStringLiteral("DATA_ABATE"), tipo == QLatin1String("D"));
    v->setColumnVisible(QStringLiteral("PLACA"), tipo == QLatin1String("D"));
    const bool industrializacao = tipo == QLatin1String("I");
    v->setGroupField(industrializacao ? QStringLiteral("DESC_QUEBRA") : QString());
    v->setColumnVisible(QStringLiteral("ID_TABELA_PCP"), !industrializacao);
    v->setColumnVisible(QStringLiteral("DESCRICAO_TABELA_PCP"), !industrializacao);
    v->setColumnVisible(QStringLiteral("SITUACAO_OP"), industrializacao);
    v->setColumnVisible(QStringLiteral("SITUACAO_TABELA_PCP"), !industrializacao);
    B_EncerrarOP->setVisible(industrializacao);
    v->refresh();
}

void TF_PesagemDesossa::Q_PesagemDesossaAfterScroll()
{
    // With no focused order the situation reads empty, so printing is disabled and the memo
    // cleared.
    b_imprime->setEnabled(texto(Q_PesagemDesossa, QStringLiteral("SITUACAO")) == QLatin1String("A"));
    DBMemo1->setPlainText(texto(Q_PesagemDesossa, QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")));
}

void TF_PesagemDesossa::Q_Parametro_BalancaAfterOpen()
{
    AliasTerminal = texto(Q_Parametro_Balanca, QStringLiteral("NOME_ALIAS"));
    // The alias is always stored but written to the label only while it is shown; Localizar sets
    // that visibility before opening these settings.
    if (!txtTerminal->isHidden())
        txtTerminal->setText(AliasTerminal);
}
