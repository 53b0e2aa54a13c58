/*
 * Sends the files of the ticked GRF packages to the chosen port one at a time, and logs each
 * result both in the memo and in the list's STATUS column. The list is not its own: it is the
 * package dialog's Q_GrfItem, found through the global pointer or the parent, so ticks and
 * statuses written here are in that dataset too. For each ticked row, btnConfirmarClick calls
 * enviarArquivo. That method loads the file body through Q_ArqGRF, writes it with
 * PortaImpressao::escrever, and on success unticks the row and records the send through
 * registrarEnvio.
 */
#include "TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "EPortaImpressao.h"
#include "ImpressaoGrfStatements.h"
#include "PortaImpressao.h"
#include "TF_ImpressaoEtiquetaInternaGRF.h"

#include "dialogs/EAbort.h"
#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/U_RotinasLibrary.h"

#include <QEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <iterator>
#include <stdexcept>

namespace {

const QString kSelecionado = QStringLiteral("SELECIONADO");
const QString kStatus = QStringLiteral("STATUS");
const QString kNomeArquivo = QStringLiteral("NOME_ARQUIVO");
const QString kIdArquivo = QStringLiteral("ID_ARQUIVOS_GRF");
const QString kDescricaoPacote = QStringLiteral("DESCRICAO_PACOTE");

// A file the operator was already told about (a box), to be logged as failed.
class EEnvioRecusado : public std::runtime_error
{
public:
    explicit EEnvioRecusado(const QString &texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

// The shown package dialog takes precedence over the parent. The result is null when neither
// exists; the grid then gets no dataset, and Enviar only warns.
TQuery *listaDeArquivos(QWidget *parent)
{
    if (F_ImpressaoEtiquetaInternaGRF)
        return &F_ImpressaoEtiquetaInternaGRF->Q_GrfItem;
    if (auto *pacotes = qobject_cast<TF_ImpressaoEtiquetaInternaGRF *>(parent))
        return &pacotes->Q_GrfItem;
    return nullptr;
}

} // namespace

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget *parent)
    : TF_Single_Form5(parent)
    , m_itens(listaDeArquivos(parent))
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    Q_ArqGRF.Name = QStringLiteral("Q_ArqGRF");
    Q_ArqGRF.SQL = ImpressaoGrfSQL::arqGrf();

    btnConfirmar = AddToolButton(QStringLiteral("btnConfirmar"), 0);
    connect(btnConfirmar, &QToolButton::clicked, this, [this] { guarded([this] { btnConfirmarClick(); }); });

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setTitleClicks(false);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    ClientLayout()->addWidget(DBGrid1, 3);
    ClientLayout()->addWidget(Memo1, 1);

    if (m_itens) {
        DBGrid1->setDataSet(m_itens);
        DBGrid1->setCheckField(kSelecionado);
        // Tick, file, id, package, status.
        QHeaderView *titulos = DBGrid1->horizontalHeader();
        const QString ordem[] = {kSelecionado, kNomeArquivo, kIdArquivo, kDescricaoPacote, kStatus};
        // Each wanted column is moved in turn into its visual slot, so slots already filled to its
        // left are not disturbed. Columns the query lacks give -1 and are skipped.
        for (int visual = 0; visual < int(std::size(ordem)); ++visual) {
            const int coluna = DBGrid1->dataModel()->columnOf(ordem[visual]);
            if (coluna >= 0)
                titulos->moveSection(titulos->visualIndex(coluna), visual);
        }
    }
    resize(640, 420);
    setTexts();
}

TF_ImpressaoEtiquetaInternaGRF_Enviar::~TF_ImpressaoEtiquetaInternaGRF_Enviar()
{
    // The grid drops the borrowed list before this dialog goes, since the list belongs to the
    // package dialog.
    DBGrid1->setDataSet(nullptr);
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick()
{
    Memo1->clear();
    // Locate checks that at least one row holds SELECIONADO = 1 before anything is sent. It also
    // moves the cursor, which First then resets.
    if (!m_itens || !m_itens->Active() || !m_itens->Locate(kSelecionado, 1)) {
        modalSeam().warning(this, tr(".:: Advertência ::."), tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    TQuery &itens = *m_itens;
    const QString estacao = NomeEstacao();
    // A failed file does not stop the loop: the remaining ticked files are still tried, and each
    // failure is counted once.
    int falhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (itens.FieldByName(kSelecionado).AsInteger() != 1)
            continue;
        if (!enviarArquivo(itens, estacao))
            ++falhas;
    }
    itens.First();
    DBGrid1->refresh();
    if (falhas > 0)
        modalSeam().warning(this, tr(".:: Advertência ::."),
                            tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        modalSeam().information(this, tr(".:: Informação ::."), tr("Procedimento de Envio concluído!"));
}

bool TF_ImpressaoEtiquetaInternaGRF_Enviar::enviarArquivo(TQuery &itens, const QString &estacao)
{
    const QString nome = itens.FieldByName(kNomeArquivo).AsString();
    // The guard closes Q_ArqGRF on every exit, including a rethrown EAbort, so no file body stays
    // open between files.
    const auto fecharArquivo = qScopeGuard([this] { Q_ArqGRF.Close(); });
    try {
        // GENERIC is refused before anything is read. The box is shown here, and EEnvioRecusado
        // carries the same text only to the failure log.
        if (sPorta == QLatin1String("GENERIC")) {
            const QString texto = tr("Porta inválida! (%1)").arg(sPorta);
            modalSeam().error(this, tr(".:: Erro ::."), texto);
            throw EEnvioRecusado(texto);
        }
        Q_ArqGRF.Close();
        Q_ArqGRF.ParamByName(kIdArquivo).setAsFloat(itens.FieldByName(kIdArquivo).AsFloat());
        Q_ArqGRF.Open();
        // The field is read as text and encoded as UTF-8, and the same encoding name is passed to
        // escrever.
        const QByteArray dados = Q_ArqGRF.FieldByName(QStringLiteral("ARQUIVO")).AsString().toUtf8();
        PortaImpressao::escrever(sPorta, dados, QStringLiteral("UTF-8"));

        Memo1->appendPlainText(tr("SUCESSO: Arquivo %1 OK!").arg(nome));
        // Success unticks the row, so pressing Enviar again does not resend it. The send is
        // recorded only after the row is posted.
        itens.Edit();
        itens.FieldByName(kSelecionado).setValue(0);
        itens.FieldByName(kStatus).setAsString(tr("Enviado com sucesso!"));
        itens.Post();
        registrarEnvio(itens, estacao);
        return true;
    } catch (const EAbort &) {
        throw;
    } catch (const EEnvioRecusado &e) {
        marcarFalha(itens, tr("FALHA: %1. Arquivo %2").arg(e.texto(), nome));
    } catch (const EPortaImpressao &e) {
        // A file or device that would not open is reported as access
        // denied; a queue or a network printer tells its own cause.
        if (e.etapa() == EPortaImpressao::Etapa::Abertura && e.arquivoOuDispositivo())
            marcarFalha(itens, tr("FALHA: Acesso Negado. Arquivo %1").arg(nome));
        else
            marcarFalha(itens, tr("FALHA: %1. Arquivo %2").arg(e.causa(), nome));
    } catch (...) {
        // Any other exception, including database errors from Q_ArqGRF, is logged through
        // exceptionText and counted as a failure.
        marcarFalha(itens, tr("FALHA: %1. Arquivo %2").arg(exceptionText(std::current_exception()), nome));
    }
    return false;
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::registrarEnvio(TQuery &itens, const QString &estacao)
{
    // A local query is made for each sent file. Its parameters come from the current row of the
    // list, and it is executed once.
    TQuery registro;
    registro.Name = QStringLiteral("Q_RegistraEnvioGRF");
    registro.SQL = ImpressaoGrfSQL::registraEnvio();
    registro.ParamByName(QStringLiteral("id_arquivos_grf")).setAsFloat(itens.FieldByName(kIdArquivo).AsFloat());
    registro.ParamByName(QStringLiteral("descricao_pacote")).setAsString(itens.FieldByName(kDescricaoPacote).AsString());
    registro.ParamByName(QStringLiteral("nome_arquivo")).setAsString(itens.FieldByName(kNomeArquivo).AsString());
    registro.ParamByName(QStringLiteral("estacao_trabalho")).setAsString(estacao);
    registro.ParamByName(QStringLiteral("porta_impressao")).setAsString(sPorta);
    registro.ExecSQL();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::marcarFalha(TQuery &itens, const QString &linhaLog)
{
    Memo1->appendPlainText(linhaLog);
    // A failure raised between Edit and Post leaves the row already in edit state, so only a
    // browsing row is put into Edit. On these paths SELECIONADO keeps its tick, so the file can be
    // retried.
    if (itens.State() == dsBrowse)
        itens.Edit();
    itens.FieldByName(kStatus).setAsString(tr("Falhou"));
    itens.Post();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::setTexts()
{
    setWindowTitle(tr("Selecionar Arquivos"));
    btnConfirmar->setText(tr("&Enviar"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    TDataSetTableModel *modelo = DBGrid1->dataModel();
    const std::pair<QString, QString> titulos[] = {{kSelecionado, QString()},
                                                   {kNomeArquivo, tr("Arquivo GRF")},
                                                   {kIdArquivo, tr("ID")},
                                                   {kDescricaoPacote, tr("Pacote")},
                                                   {kStatus, tr("Status")}};
    // The tick column gets an empty title, leaving only the check box.
    for (const auto &[campo, titulo] : titulos)
        modelo->setTitle(modelo->columnOf(campo), titulo);
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
