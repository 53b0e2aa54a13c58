// The deboning entry list: the operations on the selected order.
#include "TF_PesagemDesossa.h"

#include "PesagemDesossaRegras.h"
#include "U_ControleParadaProducao.h"
#include "session/ModalSeam.h"
#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include "U_PesagemDesossaImpressao.h"

#include <QDateTime>
#include <QDialog>
#include <QFrame>
#include <QToolButton>

namespace {

// Returns an empty string when the query is closed or has no row, so comparisons against it fail
// instead of reading a missing record.
QString campo(const TQuery *q, const QString &nome)
{
    return q->Active() && !q->IsEmpty() ? q->FieldByName(nome).AsString() : QString();
}

} // namespace

// Builds the station first, then checks the focused order: a warning if its SITUACAO_TABELA_PCP is
// not kIniciada, an error when locations are in use and the user has none (-1), otherwise the
// station runs modally; in each case the list is searched again afterwards.
void TF_PesagemDesossa::b_detalheClick()
{
    {
        // The station is released before the list is searched again; an
        // error of the station itself leaves the list as it is.
        std::unique_ptr<QDialog> estacao(criaEstacao()());
        // The name is set here whatever factory produced the dialog.
        estacao->setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
        if (campo(Q_PesagemDesossa, QStringLiteral("SITUACAO_TABELA_PCP")) != PesagemDesossaSQL::kIniciada)
            aviso(msgOrdemNaoIniciada());
        else if (UsandoLocalProducao && LocalProducao == -1)
            erro(msgSemLocalProducao(UsuarioBanco()));
        else
            modalSeam().execDialog(estacao.get());
    }
    // Not in a scope guard: a database error of the search goes to the
    // error dialog like any other.
    Localizar();
}

void TF_PesagemDesossa::b_imprimeClick()
{
    // Owned by the unique_ptr and deleted after the modal run; Q_PesagemDesossaAfterScroll enables
    // this button only for orders whose SITUACAO is "A".
    std::unique_ptr<TF_PesagemDesossaImpressao> relatorio(new TF_PesagemDesossaImpressao(this));
    relatorio->setOrdemProducao(Q_PesagemDesossa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                                Q_PesagemDesossa->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).Value(),
                                DataDesossa());
    modalSeam().execDialog(relatorio.get());
}

void TF_PesagemDesossa::btnPararClick()
{
    // Does nothing while stop control is off, even when reached by the "&Parar" shortcut or
    // another caller instead of a visible click.
    if (pnlParar->isHidden() || btnParar->isHidden())
        return;
    // With no focused order the stop is recorded against PCP id 0.
    F_ControleParadaProducao->setIdTabelaPCP(
        Q_PesagemDesossa->Active() && !Q_PesagemDesossa->IsEmpty()
            ? Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat()
            : 0);
    F_ControleParadaProducao->ativaParadaProducao();
}

void TF_PesagemDesossa::B_EncerraClick()
{
    if (!Q_PesagemDesossa->Active() || Q_PesagemDesossa->IsEmpty())
        return;
    // The description is derived from the situation read before the login, so it matches the row
    // the user saw.
    const QString situacao = campo(Q_PesagemDesossa, QStringLiteral("SITUACAO"));
    const QString descricao = descricaoEncerramentoManual(situacao);
    // The release login comes before the "A" check, so an order already closed still asks for
    // credentials before the information message.
    if (!loginLiberacao()(this))
        return;
    if (situacao == QLatin1String("A")) {
        modalSeam().messageBox(this, QMessageBox::Information, tr(".:: Informação ::."), msgOrdemJaEncerrada(),
                               QMessageBox::Ok);
        return;
    }
    const double ordem = Q_PesagemDesossa->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsFloat();

    // The log row is written first, with ID_PESAGEM_DESOSSA and LIBERACAO both 0, and only then is
    // the order's SITUACAO set to "A".
    Q_GravaLogEncerramento->ParamByName(QStringLiteral("ID_PESAGEM_DESOSSA")).setAsFloat(0);
    Q_GravaLogEncerramento->ParamByName(QStringLiteral("DATA")).setAsDateTime(QDateTime::currentDateTime());
    Q_GravaLogEncerramento->ParamByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
    Q_GravaLogEncerramento->ParamByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
    Q_GravaLogEncerramento->ParamByName(QStringLiteral("LIBERACAO")).setAsInteger(0);
    Q_GravaLogEncerramento->ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setAsFloat(ordem);
    Q_GravaLogEncerramento->ExecSQL();
    Q_Encerramento->ParamByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("A"));
    Q_Encerramento->ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setAsFloat(ordem);
    Q_Encerramento->ExecSQL();
}

void TF_PesagemDesossa::B_EncerrarOPClick()
{
    if (!Q_PesagemDesossa->Active() || Q_PesagemDesossa->IsEmpty())
        return;
    const QString programa = campo(Q_PesagemDesossa, QStringLiteral("ID_TABELA_PCP"));
    // Confirmation first, then the database check of the situation, then the rule that only
    // started programmes can be finished.
    if (modalSeam().messageBox(this, QMessageBox::Question, tr(".:: Confirmação ::."), msgDesativarEntrada(programa),
                               QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!VerificaSituacaoOP())
        return;
    if (campo(Q_PesagemDesossa, QStringLiteral("SITUACAO_TABELA_PCP")) != PesagemDesossaSQL::kIniciada) {
        erro(msgOpNaoIniciada(programa));
        return;
    }
    FinalizaOP();
    Localizar();
}

// Reads the current SITUACAO_TABELA_PCP of the focused programme from the database; when a row
// exists and differs from the one in the grid it warns, searches again and returns false. No row
// at all counts as unchanged and returns true.
bool TF_PesagemDesossa::VerificaSituacaoOP()
{
    const QString programa = campo(Q_PesagemDesossa, QStringLiteral("ID_TABELA_PCP"));
    QString situacao;
    bool achou = false;
    {
        // Scoped so the query is closed before the warning and the new search run.
        TQuery q;
        q.SQL = PesagemDesossaSQL::situacaoTabelaPcp();
        q.ParamByName(QStringLiteral("ID_TABELA_PCP"))
            .setAsFloat(Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat());
        q.Open();
        achou = !q.IsEmpty();
        if (achou)
            situacao = q.FieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).AsString();
    }
    if (achou && situacao != campo(Q_PesagemDesossa, QStringLiteral("SITUACAO_TABELA_PCP"))) {
        aviso(msgSituacaoAlterada(programa));
        Localizar();
        return false;
    }
    return true;
}

void TF_PesagemDesossa::FinalizaOP()
{
    TQuery q;
    q.SQL = PesagemDesossaSQL::finalizaOP();
    q.ParamByName(QStringLiteral("p_id_tabela_pcp"))
        .setAsFloat(Q_PesagemDesossa->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat());
    // Every programme finished here is recorded with the same fixed reason text.
    q.ParamByName(QStringLiteral("p_motivo_parada")).setAsString(QStringLiteral("Produção Finalizada"));
    q.ExecSQL();
}
