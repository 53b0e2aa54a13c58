// The weighing station: the register of a confirmation (transaction, the
// weighing number, each piece, both labels, commit or roll back).
//
// Weighing numbers are per order: the highest + 1. Two stations on one order
// would read the same highest number, so the order's row is locked first and
// the number is read under that lock; the second station waits for the
// first one's commit, at most a few seconds, then takes the next number.
#include "TF_PesagemDesossaDetalhe.h"

#include "RegistroStatements.h"
#include "dialogs/EAbort.h"
#include "dialogs/U_Mensagem.h"
#include "dialogs/U_MensagensPesagemDesossa.h"
#include "session/EDatabaseError.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/ModuleSettings.h"
#include "session/U_RotinasLibrary.h"
#include "station/rules/DivisaoPecas.h"
#include "station/rules/PesoOperacoes.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

constexpr int kEsperaNumeracaoPadrao = 10;   // seconds
const QString kPontoRegistro = QStringLiteral("ORVEX_REGISTRO");

// The lock of the order's numbers was not granted in time (the stand-in's
// lock_timeout, the plant server's WAIT n).
bool esperaEsgotada(const EDatabaseError &e)
{
    const QString texto = e.message() + e.serverText();
    return e.sqlState() == QLatin1String("55P03") || texto.contains(QLatin1String("ORA-30006"))
           || texto.contains(QLatin1String("ORA-00054"));
}

void executar(const TSQLLines &sql)
{
    withTemporaryQuery([&](TQuery &q) {
        q.SQL = sql;
        q.ExecSQL();
    });
}

} // namespace

int TF_PesagemDesossaDetalhe::esperaNumeracaoSegundos()
{
    bool ok = false;
    int segundos = qEnvironmentVariable("ORVEX_ESPERA_NUMERACAO_S").toInt(&ok);
    if (ok && segundos > 0)
        return segundos;
    const QString arquivo = ModuleSettings::configFile();
    if (QFileInfo::exists(arquivo)) {
        segundos = QSettings(arquivo, QSettings::IniFormat).value(QStringLiteral("Pesagem/EsperaNumeracaoS")).toInt(&ok);
        if (ok && segundos > 0)
            return segundos;
    }
    return kEsperaNumeracaoPadrao;
}

void TF_PesagemDesossaDetalhe::travarNumeracao()
{
    const QVariant ordem = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    const int segundos = esperaNumeracaoSegundos();
    const bool standIn = TDatabase().isPostgres();
    try {
        if (standIn)
            executar(RegistroSQL::definirEsperaTrava(segundos));
        withTemporaryQuery([&](TQuery &q) {
            q.SQL = RegistroSQL::travaOrdem(!standIn, segundos);
            q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setAsFloat(ordem.toDouble());
            q.Open();
        });
    } catch (const EDatabaseError &e) {
        if (!esperaEsgotada(e))
            throw;
        throw EDatabaseError(msgNumeracaoOcupada(ordem.toString(), segundos));
    }
}

PesoDecimal TF_PesagemDesossaDetalhe::pesoGravarDecimal() const
{
    // The scale's reading is kept exact; a weight typed or taken from the
    // weight box is read back from its value in thousandths.
    if (pesoGravarExato.toDouble() == Peso_Gravar)
        return pesoGravarExato;
    return pesoDoTexto(QString::number(Peso_Gravar, 'f', 3)).value_or(PesoDecimal());
}

TF_PesagemDesossaDetalhe::ResultadoRegistro TF_PesagemDesossaDetalhe::registrar()
{
    const DivisaoPecas divisao(pesoGravarDecimal(), pecasConfirmacao);
    // A split leaving a piece of zero or less is written as a zero reading:
    // not at all.
    if (!divisao.gravavel()) {
        AtualizaNumeroCarcaca();
        return ResultadoRegistro::Recusado;
    }

    TDatabase banco;
    const bool leitura = lendo_gancheira || lendo_pallet;
    bool pontoSalvo = false;
    const QByteArray etiquetasAntes = ultimasEtiquetas;
    double idRegistro = idPesagemReservado;   // told after a lost connection
    ResultadoRegistro resultado = ResultadoRegistro::Gravado;
    try {
        // 1: a hook rack or pallet being read owns the transaction; this
        // weighing can still be taken back alone.
        if (!leitura && !banco.InTransaction())
            banco.StartTransaction();
        if (leitura && banco.InTransaction()) {
            executar({QStringLiteral("SAVEPOINT ") + kPontoRegistro});
            pontoSalvo = true;
        }
        // 2
        Nova_Pesagem = false;
        ajustarConfirma();
        B_Confirma->repaint();
        travarNumeracao();
        // 3
        const double sequencial = BuscaValor(QStringLiteral("ORVEX_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                             QStringLiteral("CODIGO_PRODUTO"), Edit3->text().trimmed())
                                      .toDouble();
        if (idPesagemReservado <= 0)
            idPesagemReservado = ProximoSequencial(QStringLiteral("ORVEX_PEC.SQ_PESAGEM_DESOSSA"));
        idRegistro = idPesagemReservado;
        // 4
        for (int i = 1; i <= divisao.pecas(); ++i) {
            if (!gravarPeca(i, divisao, sequencial)) {
                resultado = ResultadoRegistro::Recusado;
                break;
            }
            idPesagemReservado = i < divisao.pecas() ? ProximoSequencial(QStringLiteral("ORVEX_PEC.SQ_PESAGEM_DESOSSA"))
                                                     : 0;
        }
        // 5: the labels go out with the transaction still open, so a label
        // that fails takes the weighing back with it.
        if (resultado == ResultadoRegistro::Gravado) {
            Q_VerificaDestino.Close();
            Q_VerificaDestino.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
                .setAsFloat(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble());
            Q_VerificaDestino.Open();
            if (!Q_VerificaDestino.IsEmpty() && Q_VerificaDestino.FieldByName(QStringLiteral("IMPRIME_ETIQUETA")).AsInteger() == 1)
                imprimirEtiquetaDestino();
            if (linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).toInt() == 1)
                imprimirEtiquetaLinha();
        }
        // 7: the pieces written so far stay, also after a refusal; a commit
        // that fails is an error like any other.
        if (!leitura && banco.InTransaction())
            banco.Commit();
    } catch (...) {
        // 6
        const QString texto = exceptionText(std::current_exception());
        const bool queda = conexaoPerdida(std::current_exception());
        const QByteArray etiquetasImpressas = ultimasEtiquetas;
        idPesagemReservado = 0;
        ultimasEtiquetas = etiquetasAntes;
        if (pontoSalvo) {
            try {
                executar({QStringLiteral("ROLLBACK TO SAVEPOINT ") + kPontoRegistro});
            } catch (...) {
                // The reading rolls back as a whole below.
            }
            avisarLeituraFalhou();
        } else if (leitura) {
            avisarLeituraFalhou();
        } else if (banco.InTransaction()) {
            banco.Rollback();
        }
        if (queda) {
            resultado = informarQuedaConexao(texto, idRegistro);
            if (resultado == ResultadoRegistro::Gravado)
                ultimasEtiquetas = etiquetasImpressas;
        } else {
            modalSeam().messageBox(this, QMessageBox::Critical, tituloErroConfirmacao(),
                                   texto + QLatin1Char('\r') + msgProcessoCancelado(), QMessageBox::Ok);
            resultado = ResultadoRegistro::Excecao;
        }
    }
    if (resultado == ResultadoRegistro::Gravado) {
        // Only a committed weighing is confirmed to the operator.
        Label28->show();
        if (!pnlMensagem->isHidden())
            pnlMensagem->hide();
        Timer1->start();
    }
    encerrarRegistro();
    return resultado;
}

void TF_PesagemDesossaDetalhe::avisarLeituraFalhou()
{
    // The hook rack and the pallet roll back on their own flags.
    if (lendo_gancheira)
        erroEtqGancheira = true;
    if (lendo_pallet)
        v_erro = true;
}

void TF_PesagemDesossaDetalhe::encerrarRegistro()
{
    if (ChkPesagemManual->isChecked() && leitor_usb) {
        Edit6->setEnabled(true);
        focar(Edit6);
    }
    if (F_PesagemDesossaLeituraEtiqueta) {
        F_PesagemDesossaLeituraEtiqueta->hide();
        F_PesagemDesossaLeituraEtiqueta->deleteLater();
        F_PesagemDesossaLeituraEtiqueta = nullptr;
    }
    Edit6->clear();
    CodBarra.clear();
    LimpaDados();
    TestaNumeracaoPecas();
    // The scale is asked again only after its pause; the button waits, and
    // an answer arriving meanwhile is confirmed when it ends.
    if (usaProtocoloPedido())
        aguardarBalancaPedido(false);
}

// ---------------------------------------------------------------- refusals

void TF_PesagemDesossaDetalhe::recusarRegistro(const QString &texto, int tamanho)
{
    TocarSom(1);
    MostraMensagem(texto, tamanho);
    if (leitorTecladoManual())
        erroUSB = true;
    if (lendo_gancheira)
        erroEtqGancheira = true;
    v_erro = true;
}

void TF_PesagemDesossaDetalhe::recusarPecaPesagem(const QString &texto, int tamanho)
{
    if (leitorTecladoManual()) {
        erroUSB = true;
        Edit6->setEnabled(true);
        focar(Edit6);
    }
    if (lendo_gancheira)
        erroEtqGancheira = true;
    mensagemPesagem(texto, tamanho);
    v_erro = true;
}

// ---------------------------------------------------------------- texts

QString TF_PesagemDesossaDetalhe::tituloErroConfirmacao()
{
    return tr(".:: Erro ::.");
}

QString TF_PesagemDesossaDetalhe::msgProcessoCancelado()
{
    return tr("Problemas ao confirmar processo. Processo cancelado!");
}

QString TF_PesagemDesossaDetalhe::msgNumeracaoOcupada(const QString &ordem, int segundos)
{
    return tr("A Ordem de Produção %1 está sendo gravada por outra estação e não foi liberada em %2 segundos. "
              "Confirme a pesagem novamente.")
        .arg(ordem)
        .arg(segundos);
}

QString TF_PesagemDesossaDetalhe::msgTaraProdutoNegativa()
{
    return tr("Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens "
              "cadastradas, embalagem individual e coletiva!");
}

QString TF_PesagemDesossaDetalhe::msgLoteEspecieNaoPermitido(const QString &especie)
{
    return tr("Lote Informado não permitido para o usuário ou Espécie de Gado código ") + especie
           + tr(". Checar Cadastro de permissões do Lote e Espécies de Gado!!!");
}

QString TF_PesagemDesossaDetalhe::msgPecaForaFamiliaRendimento(const QString &codigo, const QString &descricao,
                                                               int tipoPeca)
{
    QString familia;
    if (tipoPeca == 1)
        familia = tr(" não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!");
    else if (tipoPeca == 2)
        familia = tr(" não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!");
    else if (tipoPeca == 3)
        familia = tr(" não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!");
    return tr("O produto ") + codigo + QStringLiteral(" - ") + descricao + familia;
}

QString TF_PesagemDesossaDetalhe::msgProdutoForaFamilia(const QString &familia)
{
    return tr("Produto não permitido porque não pertence à Família ") + familia + QStringLiteral("!");
}

QString TF_PesagemDesossaDetalhe::msgEtiquetaExpedida()
{
    return tr("Esta etiqueta ja foi expedida no sistema!!");
}

void TF_PesagemDesossaDetalhe::definirConsultasRegistro()
{
    Q_PrincipalGrava.SQL = RegistroSQL::principalGrava();
    Q_PesagemCapote.SQL = RegistroSQL::pesagemCapote();
    Q_RegistroQuarteio.SQL = RegistroSQL::registroQuarteio();
    Q_VerificaQuarteioAutomatico.SQL = RegistroSQL::verificaQuarteioAutomatico();
    Q_Tara.SQL = RegistroSQL::tara();
    Q_ParametroRendimento.SQL = RegistroSQL::parametroRendimento();
    Q_Familia.SQL = RegistroSQL::familia();
}
