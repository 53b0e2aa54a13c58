// The weighing station: its labels (destination and line layouts), the
// printer port button and the preview of the last labels.
//
// A label is generated whole (statement, rows, lines) before anything is
// sent, then leaves in one write: a layout that fails half-way sends nothing,
// so a weighing rolled back for it leaves no label behind.
#include "TF_PesagemDesossaDetalhe.h"

#include "ExigenciasApoio.h"
#include "ImpressaoStatements.h"
#include "browser/TF_PesagemDesossa.h"
#include "dialogs/EAbort.h"
#include "dialogs/U_Mensagem.h"
#include "labels/ArquivosPorta.h"
#include "labels/LinhasEtiqueta.h"
#include "labels/PortaImpressao.h"
#include "labels/VisualizacaoEtiqueta.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/U_RotinasLibrary.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include <stdexcept>

namespace {

// Size of the layout messages' font.
constexpr int kTamanhoMensagemLayout = 15;

// Port file key kept under the station's object name, as "<objectName>/PORTIMPRESSORA".
const QString kChavePortaEstacao = QStringLiteral("PORTIMPRESSORA");

QString textoLayout(const QVariant &id)
{
    return ExigenciasApoio::texto(id);
}

// Raises the error being handled again as a general error with its text
// (the weighing that printed is cancelled with it).
[[noreturn]] void relancarComTexto()
{
    // Must be called inside a catch block, since the bare throw rethrows the exception being
    // handled; EAbort passes through unchanged.
    try {
        throw;
    } catch (const EAbort &) {
        throw;
    } catch (...) {
        throw std::runtime_error(exceptionText(std::current_exception()).toUtf8().toStdString());
    }
}

} // namespace

void TF_PesagemDesossaDetalhe::criarBotoesImpressao()
{
    // The preview button goes right after B_CarregarGRF.
    const int depoisGrf = ToolBarLayout()->indexOf(B_CarregarGRF) + 1;
    btnVisualizarEtiqueta = AddToolButton(QStringLiteral("btnVisualizarEtiqueta"), depoisGrf);
    connect(btnVisualizarEtiqueta, &QToolButton::clicked, this,
            [this] { guarded([this] { btnVisualizarEtiquetaClick(); }); });
    // The layout search statement is set once; its parameter is bound in Q_BuscaLayoutBeforeOpen.
    Q_BuscaLayout.SQL = ImpressaoSQL::buscaLayout();
    setTextsImpressao();
}

void TF_PesagemDesossaDetalhe::setTextsImpressao()
{
    btnVisualizarEtiqueta->setText(tr("&Visualizar Etiqueta"));
    btnVisualizarEtiqueta->setToolTip(tr("Mostra as etiquetas da última confirmação"));
}

// ---------------------------------------------------------------- port

QString TF_PesagemDesossaDetalhe::portaImpressora() const
{
    // Empty when the printer form does not exist.
    return F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta() : QString();
}

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
    if (F_PesagemQuarteioImpressora)
        F_PesagemQuarteioImpressora->ShowModal();
}

void TF_PesagemDesossaDetalhe::restaurarPortaImpressora()
{
    if (!F_PesagemQuarteioImpressora)
        return;
    QComboBox *caixa = F_PesagemQuarteioImpressora->ComboBox1;
    // The saved port is read under the station's key, falling back to the combo's current text.
    caixa->setEditText(TF_PesagemQuarteioImpressora::lerPorta(
        ArquivosPorta::kPortaImpressora, objectName() + QLatin1Char('/') + kChavePortaEstacao, caixa->currentText()));
}

void TF_PesagemDesossaDetalhe::guardarPortaImpressora()
{
    if (!F_PesagemQuarteioImpressora)
        return;
    // Writes the combo's current text under the same key that restaurarPortaImpressora reads.
    TF_PesagemQuarteioImpressora::gravarPorta(ArquivosPorta::kPortaImpressora,
                                              objectName() + QLatin1Char('/') + kChavePortaEstacao,
                                              F_PesagemQuarteioImpressora->ComboBox1->currentText());
}

// ---------------------------------------------------------------- labels

void TF_PesagemDesossaDetalhe::recusarLayout(const QString &mensagem)
{
    // Shows the message and sets v_erro; erroUSB is set only with the manual keyboard reader.
    MostraMensagem(mensagem, kTamanhoMensagemLayout);
    v_erro = true;
    if (leitorTecladoManual())
        erroUSB = true;
}

void TF_PesagemDesossaDetalhe::imprimirEtiquetaDestino()
{
    // The destination layout comes from Q_VerificaDestino's current row: null means not set up,
    // and ATIVO 0 means inactive.
    const QVariant layout = Q_VerificaDestino.FieldByName(QStringLiteral("LAYOUT")).Value();
    if (layout.isNull()) {
        recusarLayout(msgLayoutDestinoAusente());
        return;
    }
    if (Q_VerificaDestino.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) {
        recusarLayout(msgLayoutInativo(textoLayout(layout)));
        return;
    }
    // The lot and day come from the slaughter record of the last
    // traceability label read.
    if (!Q_RegistroAbate.Active())
        throw std::runtime_error(msgSemEtiquetaRastreabilidade().toUtf8().toStdString());
    // An empty slaughter record still prints, with an empty lot and day; only a closed query stops
    // the print.
    const bool semRegistro = Q_RegistroAbate.IsEmpty();
    const QString lote = semRegistro ? QString() : Q_RegistroAbate.FieldByName(QStringLiteral("LOTE_ETIQUETA")).AsString();
    const QString dia = semRegistro ? QString() : Q_RegistroAbate.FieldByName(QStringLiteral("DIA")).AsString();
    // The production date is the browser's boning day, or a null date when there is no browser
    // form.
    const QDate producao = F_PesagemDesossa ? F_PesagemDesossa->DataDesossa() : QDate();
    const QVariant abate = entrada(QStringLiteral("DATA_ABATE"));
    // The values are captured by copy, because the lambda runs later inside imprimirLayout.
    imprimirLayout(
        layout,
        [=](TQuery &q) {
            q.ParamByName(QStringLiteral("LOTE")).setAsString(lote);
            q.ParamByName(QStringLiteral("DATA_PRODUCAO")).setAsDate(producao);
            TParam &dataAbate = q.ParamByName(QStringLiteral("DATA_ABATE"));
            // A missing slaughter date is sent as a cleared date parameter, that is, NULL.
            if (abate.isNull()) {
                dataAbate.setDataType(ftDate);
                dataAbate.Clear();
            } else {
                dataAbate.setAsDate(abate.toDate());
            }
            q.ParamByName(QStringLiteral("DIA")).setAsString(dia);
        },
        true);
}

void TF_PesagemDesossaDetalhe::imprimirEtiquetaLinha()
{
    const QVariant layout = linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"));
    if (layout.isNull()) {
        // Failing here also resets the join flag, so the next label does not append to the
        // previous ones.
        etiquetaDestinoNaConfirmacao = false;
        recusarLayout(msgLayoutLinhaAusente());
        return;
    }
    // A layout the line names but that is not there reads as inactive.
    if (linha(QStringLiteral("ETIQUETA_ATIVA")).toInt() == 0) {
        etiquetaDestinoNaConfirmacao = false;
        recusarLayout(msgLayoutInativo(linha(QStringLiteral("DESCRICAO_ETIQUETA")).toString()));
        return;
    }
    // The order id is bound as a float.
    const double ordem = ExigenciasApoio::ordemDaEstacao(*this).toDouble();
    imprimirLayout(
        layout, [ordem](TQuery &q) { q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setAsFloat(ordem); }, false);
}

void TF_PesagemDesossaDetalhe::imprimirLayout(const QVariant &idLayout,
                                              const orvex::labels::GeradorLayoutEtiqueta::Parametros &vincular,
                                              bool destino)
{
    // Only a line label coming right after a destination label joins it. A destination label sets
    // ultimasEtiquetas and the flag; the following line label appends to it and clears the flag; a
    // line label on its own replaces the content.
    const bool juntar = !destino && etiquetaDestinoNaConfirmacao;
    // The flag is cleared before generating, so a failure leaves it false.
    etiquetaDestinoNaConfirmacao = false;
    QByteArray etiqueta;
    try {
        orvex::labels::GeradorLayoutEtiqueta gerador(Q_SQL, Q_Campos, TempSQL);
        etiqueta = gerador.gerar(idLayout, vincular);
        // A page drawn for TSPRN reads the text back in the labels' code page.
        PortaImpressao::escrever(portaImpressora(), etiqueta, orvex::labels::LinhasEtiqueta::paginaCodigo());
    } catch (...) {
        // On any failure the preview update below is skipped, so the preview keeps the last labels
        // that went out.
        relancarComTexto();
    }
    // What went out, for the preview: the destination label starts a
    // confirmation's labels, the line label follows it.
    if (juntar)
        ultimasEtiquetas += etiqueta;
    else
        ultimasEtiquetas = etiqueta;
    // Only a destination label leaves the flag set for the next label.
    etiquetaDestinoNaConfirmacao = destino;
}

void TF_PesagemDesossaDetalhe::Q_BuscaLayoutBeforeOpen()
{
    // Binds the current order before the layout search opens.
    Q_BuscaLayout.ParamByName(QStringLiteral("ID_PROD")).setValue(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

// ---------------------------------------------------------------- preview

int TF_PesagemDesossaDetalhe::pontosPorMmImpressora()
{
    // The resolution code is looked up by company and terminal, using this station's name when
    // nomeTerminal is empty.
    const QString resolucao = withTemporaryQuery([this](TQuery &q) {
        q.SQL = ImpressaoSQL::resolucaoImpressora();
        q.ParamByName(QStringLiteral("codigo_empresa")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
        q.ParamByName(QStringLiteral("estacao")).setAsString(nomeTerminal.isEmpty() ? NomeEstacao() : nomeTerminal);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("RESOLUCAO_IMPRESSORA_ZEBRA")).AsString().trimmed();
    });
    // 203, 300 and 600 dpi printers.
    if (resolucao == QLatin1String("2"))
        return 12;
    if (resolucao == QLatin1String("3"))
        return 24;
    return 8;
}

void TF_PesagemDesossaDetalhe::btnVisualizarEtiquetaClick()
{
    // With nothing printed since the station opened, only an information box is shown.
    if (ultimasEtiquetas.isEmpty()) {
        modalSeam().information(this, tituloVisualizarEtiqueta(), msgNenhumaEtiquetaImpressa());
        return;
    }
    orvex::labels::mostrarVisualizacaoEtiqueta(this, ultimasEtiquetas, pontosPorMmImpressora());
}

// ---------------------------------------------------------------- texts

QString TF_PesagemDesossaDetalhe::msgLayoutDestinoAusente()
{
    return tr("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!");
}

QString TF_PesagemDesossaDetalhe::msgLayoutLinhaAusente()
{
    return tr("É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!");
}

QString TF_PesagemDesossaDetalhe::msgLayoutInativo(const QString &layout)
{
    // The layout name sits between two separately translated pieces.
    return tr("O Layout (") + layout + tr(") encontra-se inativo! Por favor, verifique! ");
}

QString TF_PesagemDesossaDetalhe::msgSemEtiquetaRastreabilidade()
{
    return tr("A etiqueta de destino não pode ser impressa: nenhuma etiqueta de rastreabilidade foi lida "
              "nesta estação (o lote e o dia do abate vêm dela).");
}

QString TF_PesagemDesossaDetalhe::msgNenhumaEtiquetaImpressa()
{
    return tr("Nenhuma etiqueta foi impressa nesta estação desde que foi aberta.");
}

QString TF_PesagemDesossaDetalhe::tituloVisualizarEtiqueta()
{
    return tr("Visualizar Etiqueta");
}
