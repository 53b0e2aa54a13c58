/*
 * Builds the base report form: a white bar of flat buttons above an empty client widget that
 * descendants fill. The constructor binds EventoVisualizaFilho and EventoImprimeFilho to the
 * virtual click methods, and both action buttons reach them only through guardedClick, which lets
 * one handler run at a time inside runGuarded. Preview creates a TF_Preview child and runs it
 * modally. ExportarPDF asks before overwriting a file and throws if TReport::PrintToPdf fails. An
 * application-wide event filter and keyPressEvent make Return or Enter move focus to the next
 * control in this window.
 */
#include "TF_Print_Form5.h"

#include "TF_Preview.h"
#include "TReport.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace {
// autoDefault is off so a focused tool button never becomes the dialog's default button and gets
// pressed by Enter; Enter moves focus instead.
QPushButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFlat(true);
    return b;
}
} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QCoreApplication::processEvents();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel_ToolBar = new QWidget(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette pal = Panel_ToolBar->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(pal);
    auto *bar = new QHBoxLayout(Panel_ToolBar);
    bar->setContentsMargins(4, 2, 4, 2);
    B_Visualiza = toolButton(Panel_ToolBar, "B_Visualiza");
    B_Imprime = toolButton(Panel_ToolBar, "B_Imprime");
    B_Exportar = toolButton(Panel_ToolBar, "B_Exportar");
    B_Envia = toolButton(Panel_ToolBar, "B_Envia");
    B_Sair = toolButton(Panel_ToolBar, "B_Sair");
    // The order added is the left-to-right order; the stretch after them keeps the buttons packed
    // to the left.
    for (QPushButton *b : {B_Visualiza, B_Imprime, B_Exportar, B_Envia, B_Sair})
        bar->addWidget(b);
    bar->addStretch();
    // These two start hidden, so by default only Visualiza, Imprime and Sair show.
    B_Exportar->hide();
    B_Envia->hide();
    layout->addWidget(Panel_ToolBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("pnlCliente"));
    layout->addWidget(m_client, 1);

    EventoVisualizaFilho = [this](QObject *sender) { B_VisualizaClick(sender); };
    EventoImprimeFilho = [this](QObject *sender) { B_ImprimeClick(sender); };
    BotaoClicado = false;
    connect(B_Visualiza, &QPushButton::clicked, this,
            [this] { guardedClick(B_Visualiza, EventoVisualizaFilho); });
    connect(B_Imprime, &QPushButton::clicked, this,
            [this] { guardedClick(B_Imprime, EventoImprimeFilho); });
    // Sair bypasses guardedClick, so BotaoClicado never blocks closing the form.
    connect(B_Sair, &QPushButton::clicked, this, &QDialog::close);

    // Keys reach the form before its controls.
    qApp->installEventFilter(this);
    retranslateUi();
}

TF_Print_Form5::~TF_Print_Form5()
{
    // The filter is removed first, so no key event reaches eventFilter while the form is being
    // torn down.
    qApp->removeEventFilter(this);
}

void TF_Print_Form5::guardedClick(QPushButton *button, const std::function<void(QObject *)> &handler)
{
    // Focus is cleared before the guard check, so the focused editor loses focus even on an
    // ignored click.
    if (QWidget *active = focusWidget())
        active->clearFocus();
    // A second click that arrives while a handler runs, for example from the event loop of a modal
    // preview, ends here.
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    // Clear resets BotaoClicado when this scope ends, also if an exception leaves runGuarded, so
    // the form never stays locked.
    struct Clear {
        bool &flag;
        ~Clear() { flag = false; }
    } clear{BotaoClicado};
    runGuarded([&] {
        // An empty function is skipped, so clearing EventoVisualizaFilho or EventoImprimeFilho
        // leaves a button that only takes and releases the guard.
        if (handler)
            handler(button);
    });
}

// Empty in the base form; an override that calls it first gets no extra work.
void TF_Print_Form5::B_VisualizaClick(QObject *)
{
}

void TF_Print_Form5::B_ImprimeClick(QObject *)
{
}

void TF_Print_Form5::Preview(QObject *, TReport *Report)
{
    // Execute blocks until the window closes, then the unique_ptr deletes the preview, which also
    // detaches it from this parent.
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(Report);
}

bool TF_Print_Form5::ExportarPDF(TReport *Report, const QString &fileName)
{
    if (QFile::exists(fileName)) {
        const auto answer = modalSeam().messageBox(
            this, QMessageBox::Question, windowTitle(),
            tr("O Arquivo informado já existe. ") + QLatin1Char('\r')
                + tr("Deseja sobrescrever o arquivo existente?"),
            QMessageBox::Yes | QMessageBox::No);
        // Declining or closing the question returns false without writing.
        if (answer != QMessageBox::Yes)
            return false;
    }
    // A failed write throws rather than returning false, so false from this method only ever means
    // the user declined to overwrite.
    if (!Report->PrintToPdf(fileName))
        throw std::runtime_error(tr("Não foi possível gravar o arquivo %1.").arg(fileName).toStdString());
    modalSeam().messageBox(this, QMessageBox::Information, windowTitle(),
                           tr("Relatório exportado com sucesso"), QMessageBox::Ok);
    return true;
}

void TF_Print_Form5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Sees key presses for every widget in the application. It acts only on Return or Enter in a
// control of this window other than the form itself, and leaves multi-line editors and item views
// alone because Enter has its own meaning there.
bool TF_Print_Form5::eventFilter(QObject *watched, QEvent *event)
{
    // isWidgetType is checked before the static_cast, since the filter also sees non-widget
    // objects.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && w->window() == this && w != this
            && !qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QTextEdit *>(w)
            && !qobject_cast<QAbstractItemView *>(w)) {
            focusNextChild();
            // Returning true consumes the key, so the control never receives it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Print_Form5::keyPressEvent(QKeyEvent *event)
{
    // Covers Enter reaching the form itself, which the filter skips, and keeps QDialog from
    // pressing a default button or accepting.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Called from the constructor and again on each LanguageChange; the '&' marks each button's Alt
// mnemonic.
void TF_Print_Form5::retranslateUi()
{
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Exportar->setText(tr("E&xportar"));
    B_Exportar->setToolTip(tr("Exportar"));
    B_Envia->setText(tr("&Envia"));
    B_Envia->setToolTip(tr("Enviar E-mail"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}
