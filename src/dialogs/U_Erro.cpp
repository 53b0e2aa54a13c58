/*
 * Shows every error that escapes the module's screens in one frameless window. The message shown
 * is translated by a server function, and the raw text is kept for the clipboard. InstalaF_Erro,
 * run at startup when no handler exists yet, sends each exception to Translate on the GUI thread.
 * Translate drops EAbort, routes errors mentioning "CTB_ONLINE" to the accounting inconsistency
 * report, and passes the rest to MostraErro. F_Erro is a single shared window, created on first
 * use.
 */
#include "U_Erro.h"

#include "DialogStyle.h"
#include "EAbort.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TField.h"
#include "session/TQuery.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

TF_Erro *F_Erro = nullptr;

namespace {

const int kFaixa = 96;   // width of the red band on the left

bool naThreadDaTela()
{
    // False when no application object exists yet.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void mostrarInconsistencias()
{
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> form(
        new TF_ProcessarContabilizacaoInconsistencia(QApplication::activeWindow()));
    // Close then Open re-runs the query so the report shows current rows; when it returns no rows,
    // no window appears.
    form->Q_Inconsistencia.Close();
    form->Q_Inconsistencia.Open();
    if (!form->Q_Inconsistencia.IsEmpty())
        form->ShowModal();
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent)
    : ModuleForm(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    KeyPreview = true;
    DialogStyle::pintarFundo(this, Qt::white);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 12, 12);
    layout->setSpacing(12);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(64, 64));
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The icon column is 96 − 28 = 68 px wide, so with the 16 px left margin it stays inside the
    // red band.
    Image1->setFixedWidth(kFaixa - 28);
    layout->addWidget(Image1);

    auto *right = new QVBoxLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // CustomContextMenu replaces the edit's standard context menu with a request signal, leaving
    // the menu to setControlPopupMenu.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont memoFont = Memo1->font();
    memoFont.setPixelSize(14);
    memoFont.setBold(true);
    Memo1->setFont(memoFont);
    DialogStyle::pintarFundo(Memo1, Qt::white);
    DialogStyle::pintarTexto(Memo1, QColor(0, 0, 128));
    right->addWidget(Memo1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SpeedButton1 = DialogStyle::botao(this, QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setMinimumSize(90, 30);
    buttons->addWidget(SpeedButton1);
    right->addLayout(buttons);
    layout->addLayout(right, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    CopiarInformacoesTecnicas1 = AddMenuItem(PopupMenu1, QStringLiteral("CopiarInformacoesTecnicas1"),
                                             QKeySequence(), [this] { CopiarInformacoesTecnicasClick(); });
    // The Return shortcut on Fechar closes the window as accepted, like OK.
    Fechar1 = AddMenuItem(PopupMenu1, QStringLiteral("Fechar1"), QKeySequence(Qt::Key_Return),
                          [this] { done(QDialog::Accepted); });
    setControlPopupMenu(Memo1, PopupMenu1);

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { guarded([this] { done(QDialog::Accepted); }); });
    setTexts();
}

void TF_Erro::setTexts()
{
    setWindowTitle(tr(".:: Erro ::."));
    SpeedButton1->setText(tr("&OK"));
    CopiarInformacoesTecnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    ModuleForm::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

void TF_Erro::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The band's gradient runs from dark red at x = 0 to pale pink at x = 96.
    QLinearGradient band(0, 0, kFaixa, 0);
    band.setColorAt(0, QColor(150, 0, 0));
    band.setColorAt(1, QColor(255, 235, 235));
    p.fillRect(QRect(0, 0, kFaixa, height()), band);
    p.setPen(QColor(191, 0, 0));
    // The rectangle is shrunk by one pixel so the 1 px border is drawn inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TF_Erro::FormKeyDown(QKeyEvent *event)
{
    // Esc closes the window as accepted, the same as OK; other keys are left unaccepted.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        done(QDialog::Accepted);
    }
}

QString TF_Erro::informacoesTecnicas(const QString &mensagemExibida, const QString &mensagemTecnica)
{
    // Clipboard layout: a header line, the shown text, a blank line, then a second header and the
    // raw text.
    return QStringLiteral("****** Mensagem Exibida ******\n") + mensagemExibida + QStringLiteral("\n\n")
           + QStringLiteral("****** Mensagem Técnica ******\n") + mensagemTecnica + QStringLiteral("\n");
}

void TF_Erro::CopiarInformacoesTecnicasClick()
{
    QApplication::clipboard()->setText(informacoesTecnicas(Memo1->toPlainText(), sMensagemTecnica));
}

std::function<void()> &TF_Erro::MostraInconsistenciasContabeis()
{
    // A static slot whose default is mostrarInconsistencias. It can be replaced or emptied, and an
    // empty function skips the report.
    static std::function<void()> mostra = mostrarInconsistencias;
    return mostra;
}

void TF_Erro::ContabilizacaoOnline()
{
    {
        // Steps run in a fixed order: record the inconsistencies, show the report, then clear
        // them. The clearing runs even when the report throws; the report's exception is held and
        // rethrown afterwards.
        TQuery q;
        q.SQL.Add(QStringLiteral("BEGIN") + QStringLiteral("  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;")
                  + QStringLiteral("END;"));
        q.ExecSQL();
    }
    std::exception_ptr falha;
    try {
        if (MostraInconsistenciasContabeis())
            MostraInconsistenciasContabeis()();
    } catch (...) {
        falha = std::current_exception();
    }
    {
        TQuery q;
        q.SQL.Add(QStringLiteral("BEGIN") + QStringLiteral("  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;")
                  + QStringLiteral("  DELETE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
        q.ExecSQL();
    }
    if (falha)
        std::rethrow_exception(falha);
}

void TF_Erro::Translate(std::exception_ptr E)
{
    try {
        // Only EAbort returns silently; every other exception, and a null pointer, goes on to be
        // shown.
        if (E)
            std::rethrow_exception(E);
    } catch (const EAbort &) {
        return;
    } catch (...) {
    }
    // The server gets, and the technical text keeps, the whole report.
    const QString mensagem = exceptionRawText(E);
    // A match anywhere in the raw text takes the accounting path instead of the plain error
    // window.
    if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        try {
            ContabilizacaoOnline();
        } catch (...) {
            // A failing accounting path is still an error to show.
            MostraErro(exceptionRawText(std::current_exception()));
        }
        return;
    }
    MostraErro(mensagem);
}

void TF_Erro::MostraErro(const QString &mensagem)
{
    // An error raised while this window is up gets a window of its own.
    if (isVisible()) {
        // A second window made on the stack and shown modally, with the same parent; it is
        // destroyed when it closes.
        TF_Erro outro(parentWidget());
        outro.MostraErro(mensagem);
        return;
    }
    // The raw text is stored before translation, so the clipboard keeps it even when the server
    // call fails.
    sMensagemTecnica = mensagem;
    QString exibida;
    try {
        TQuery q;
        q.SQL.Add(QStringLiteral("select orvex.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        // The raw text is bound to ":1" and passed to the server's message function.
        q.ParamByName(QStringLiteral("1")).setAsString(mensagem);
        q.Open();
        exibida = q.FieldByName(QStringLiteral("mensagem")).AsString();
    } catch (...) {
        // Without the server's words the raw text is shown; the error is
        // never lost.
        exibida = mensagem;
        sMensagemTecnica += QStringLiteral("\n") + exceptionRawText(std::current_exception());
    }
    // Server texts may use "\r" or "\r\n", which are turned into "\n" before display.
    Memo1->setPlainText(DialogStyle::quebrasDeLinha(exibida));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ShowModal();
}

TModalShown TF_Erro::shownFace() const
{
    // The face reports the memo's text and font and only the OK button.
    return DialogStyle::face(TModalShown::ErrorDialog, this, Memo1->toPlainText(), Memo1->font(),
                             {SpeedButton1});
}

void CriaF_Erro()
{
    // Later calls keep the existing window.
    if (!F_Erro)
        F_Erro = new TF_Erro;
}

void LiberaF_Erro()
{
    // Deleting null is a no-op, so calling this twice is harmless.
    delete F_Erro;
    F_Erro = nullptr;
}

void InstalaF_Erro()
{
    setApplicationExceptionHandler([](std::exception_ptr error) {
        auto mostrar = [error] {
            CriaF_Erro();
            F_Erro->Translate(error);
        };
        // On the GUI thread the window is shown directly. From another thread,
        // BlockingQueuedConnection makes the throwing thread wait until the window is closed. The
        // thread check above keeps the GUI thread from blocking on itself.
        if (naThreadDaTela())
            mostrar();
        else
            QMetaObject::invokeMethod(qApp, mostrar, Qt::BlockingQueuedConnection);
    });
}

namespace {

// Errors of the module's windows reach F_Erro from the moment the module
// is loaded.
void instalarNoCarregamento()
{
    // A handler installed earlier is left in place.
    if (!hasApplicationExceptionHandler())
        InstalaF_Erro();
}

} // namespace

// Registers instalarNoCarregamento to run during QCoreApplication construction.
Q_COREAPP_STARTUP_FUNCTION(instalarNoCarregamento)
