/*
 * Preview dialog for a TReport. It has a tool bar for exit, print, page navigation and zoom, a
 * QPrintPreviewWidget whose paint requests are answered by the report's PrintTo, and a status line
 * for the page. Pages are generated once per showing, at the first focus of the page box or at the
 * end of showEvent, whichever comes first. Executed records that this happened, and m_generating
 * blocks a second start during Generate. An event filter on the page box turns navigation keys
 * into page moves and scrolling. The context menu's shortcuts work anywhere in the window.
 */
#include "TF_Preview.h"

#include "TReport.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The buttons are flat, never default and take no focus. The page box therefore keeps the focus,
// and Enter does not click a button.
QPushButton *barButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

TF_Preview::TF_Preview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The dialog owns the printer and deletes it in the destructor.
    m_printer = new QPrinter(QPrinter::HighResolution);
    // With full page on, positions are measured from the paper corner instead of the printable
    // area.
    m_printer->setFullPage(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *toolBar = new QWidget(this);
    toolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    auto *bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(4, 2, 4, 2);
    B_Sair = barButton(toolBar, "B_Sair");
    B_Imprime = barButton(toolBar, "B_Imprime");
    B_PrimeiraPagina = barButton(toolBar, "B_PrimeiraPagina");
    B_PaginaAnterior = barButton(toolBar, "B_PaginaAnterior");
    B_ProximaPagina = barButton(toolBar, "B_ProximaPagina");
    B_UltimaPagina = barButton(toolBar, "B_UltimaPagina");
    B_PrimeiraPagina->setText(QStringLiteral("|<"));
    B_PaginaAnterior->setText(QStringLiteral("<"));
    B_ProximaPagina->setText(QStringLiteral(">"));
    B_UltimaPagina->setText(QStringLiteral(">|"));
    lblPaginacao = new QLabel(toolBar);
    lblPaginacao->setObjectName(QStringLiteral("lblPaginacao"));
    NumEdit1 = new QLineEdit(toolBar);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    // The validator accepts 1 to 999999. irParaPagina still clamps to the real page count.
    NumEdit1->setValidator(new QIntValidator(1, 999999, NumEdit1));
    NumEdit1->setMaximumWidth(60);
    lblZoom = new QLabel(toolBar);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    QueltoComboBox1 = new QComboBox(toolBar);
    QueltoComboBox1->setObjectName(QStringLiteral("QueltoComboBox1"));
    // Nine empty entries are created here and retranslateUi fills them. Their order (page width,
    // whole page, normal size, then 10% to 150%) is the index that zoomChanged reads.
    for (int i = 0; i < 9; ++i)
        QueltoComboBox1->addItem(QString());
    bar->addWidget(B_Sair);
    bar->addWidget(B_Imprime);
    bar->addSpacing(12);
    bar->addWidget(B_PrimeiraPagina);
    bar->addWidget(B_PaginaAnterior);
    bar->addWidget(lblPaginacao);
    bar->addWidget(NumEdit1);
    bar->addWidget(B_ProximaPagina);
    bar->addWidget(B_UltimaPagina);
    bar->addSpacing(12);
    bar->addWidget(lblZoom);
    bar->addWidget(QueltoComboBox1);
    bar->addStretch();
    layout->addWidget(toolBar);

    ppViewer1 = new QPrintPreviewWidget(m_printer, this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setViewMode(QPrintPreviewWidget::SinglePageView);
    layout->addWidget(ppViewer1, 1);
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    layout->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto action = [this](const char *name, const QKeySequence &key) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        // The actions are also added to the dialog itself, so with WindowShortcut their keys work
        // from any control without opening the menu.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        PopupMenu1->addAction(a);
        return a;
    };
    Imprime1 = action("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = action("Irparapgina1", QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = action("Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = action("Sair1", QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    // The preview widget asks for painting on each updatePreview. paintReport draws only after
    // generation.
    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, &TF_Preview::paintReport);
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, &TF_Preview::updateStatus);
    connect(B_PrimeiraPagina, &QPushButton::clicked, this, [this] { irParaPagina(1); });
    connect(B_PaginaAnterior, &QPushButton::clicked, this, [this] { irParaPagina(currentPage() - 1); });
    connect(B_ProximaPagina, &QPushButton::clicked, this, [this] { irParaPagina(currentPage() + 1); });
    connect(B_UltimaPagina, &QPushButton::clicked, this, [this] { irParaPagina(pageCount()); });
    connect(NumEdit1, &QLineEdit::editingFinished, this, &TF_Preview::irParaPaginaDigitada);
    connect(QueltoComboBox1, &QComboBox::activated, this, &TF_Preview::zoomChanged);
    connect(B_Imprime, &QPushButton::clicked, this, &TF_Preview::imprimir);
    connect(Imprime1, &QAction::triggered, this, &TF_Preview::imprimir);
    connect(Irparapgina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    connect(Zoom1, &QAction::triggered, this, [this] { QueltoComboBox1->setFocus(); });
    connect(Sair1, &QAction::triggered, this, &QDialog::close);
    connect(B_Sair, &QPushButton::clicked, this, &QDialog::close);
    // The filter handles page-box keys and starts generation on the page box's first focus.
    NumEdit1->installEventFilter(this);
    retranslateUi();
}

TF_Preview::~TF_Preview()
{
    // The preview widget holds the printer pointer, so it is deleted before the printer. Left as a
    // child, it would outlive the printer.
    delete ppViewer1;
    ppViewer1 = nullptr;
    delete m_printer;
}

void TF_Preview::setReport(TReport *Report)
{
    // Executed is reset so the next showing generates the new report. An empty document name
    // leaves the printer's earlier name in place.
    m_report = Report;
    Executed = false;
    if (m_report) {
        m_printer->setPageLayout(m_report->pageLayout());
        if (!m_report->DocumentName.isEmpty())
            m_printer->setDocName(m_report->DocumentName);
    }
}

void TF_Preview::Execute(TReport *Report)
{
    setReport(Report);
    setWindowState(windowState() | Qt::WindowMaximized);
    modalSeam().execDialog(this);
}

void TF_Preview::showEvent(QShowEvent *event)
{
    Executed = false;
    {
        // Signals are blocked while the combo shows the page-width entry. This only sets the
        // combo's selection.
        const QSignalBlocker block(QueltoComboBox1);
        QueltoComboBox1->setCurrentIndex(LarguraPagina);
    }
    QDialog::showEvent(event);
    NumEdit1->setFocus();
    // The page box takes the focus at show; without a window system that
    // gives focus, lay the pages out now.
    if (!Executed)
        runGuarded([this] { gerarPaginas(); });
}

void TF_Preview::gerarPaginas()
{
    if (Executed || !m_report)
        return;
    m_generating = true;
    // On failure Executed is still set, so the next focus of the page box does not retry
    // generation again and again. The exception then goes on to runGuarded.
    try {
        m_report->Generate();
    } catch (...) {
        m_generating = false;
        Executed = true;
        throw;
    }
    m_generating = false;
    Executed = true;
    // updatePreview triggers paintRequested, which draws now that Executed is true. The view then
    // moves to the first page.
    ppViewer1->updatePreview();
    ppViewer1->setCurrentPage(1);
    updateStatus();
}

void TF_Preview::paintReport(QPrinter *printer)
{
    // Paint requests that arrive before generation, such as the widget's first paint, draw
    // nothing.
    if (!m_report || !Executed || !m_report->Generated())
        return;
    m_report->PrintTo(*printer);
}

int TF_Preview::currentPage() const
{
    // Returns 0 when there are no pages, so the status and the page box stay empty.
    return ppViewer1->pageCount() ? ppViewer1->currentPage() : 0;
}

int TF_Preview::pageCount() const
{
    return ppViewer1->pageCount();
}

void TF_Preview::irParaPagina(int page)
{
    const int count = pageCount();
    if (count == 0)
        return;
    // Page 0 becomes 1, and page 12 of 10 becomes 10.
    page = std::clamp(page, 1, count);
    ppViewer1->setCurrentPage(page);
    // Top of the page at the top of the window.
    const QRectF r = pageRectInView(page);
    if (QGraphicsView *v = view(); v && r.isValid())
        v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + int(r.top()));
    updateStatus();
}

void TF_Preview::irParaPaginaDigitada()
{
    bool ok = false;
    const int page = NumEdit1->text().toInt(&ok);
    if (ok)
        irParaPagina(page);
    else
        updateStatus();
}

void TF_Preview::updateStatus()
{
    const int page = currentPage();
    // The text is rewritten to the current page unless the box has focus and already shows that
    // number, which leaves the cursor where the operator put it.
    if (!NumEdit1->hasFocus() || NumEdit1->text().isEmpty() || NumEdit1->text().toInt() != page)
        NumEdit1->setText(page ? QString::number(page) : QString());
    // pageNoDesc builds the status text from the page and the page count.
    L_Status->setText(page ? TReport::pageNoDesc(page, pageCount()) : QString());
}

void TF_Preview::zoomChanged(int index)
{
    switch (index) {
    case LarguraPagina:
        ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);
        break;
    case PaginaInteira:
        ppViewer1->setZoomMode(QPrintPreviewWidget::FitInView);
        break;
    default: {
        // Entries are counted from TamanhoNormal: normal size is 1.0, then 10% to 150%.
        static const double factors[] = {1.0, 0.10, 0.25, 0.50, 0.75, 1.0, 1.5};
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(factors[index - TamanhoNormal]);
        break;
    }
    }
    // Focus goes back to the page box so the navigation keys work again.
    NumEdit1->setFocus();
}

void TF_Preview::imprimir()
{
    runGuarded([this] {
        if (m_report)
            m_report->Print(this);
    });
}

QGraphicsView *TF_Preview::view() const
{
    // This is the preview widget's internal view, found by type. Callers check for null.
    return ppViewer1->findChild<QGraphicsView *>();
}

// The rectangle of a page in the view's viewport coordinates.
QRectF TF_Preview::pageRectInView(int page) const
{
    QGraphicsView *v = view();
    if (!v || !v->scene())
        return {};
    QList<QGraphicsItem *> pages;
    // Pages are taken as the scene's top-level items. Sorting them by their top edge makes index
    // page-1 the given page.
    for (QGraphicsItem *item : v->scene()->items())
        if (!item->parentItem())
            pages << item;
    std::sort(pages.begin(), pages.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
    });
    if (page < 1 || page > pages.size())
        return {};
    return v->mapFromScene(pages.at(page - 1)->sceneBoundingRect()).boundingRect();
}

void TF_Preview::scrollSteps(Qt::Orientation orientation, int steps)
{
    if (QGraphicsView *v = view()) {
        QScrollBar *bar = orientation == Qt::Vertical ? v->verticalScrollBar() : v->horizontalScrollBar();
        // One step is the bar's single step. PageUp and PageDown use 10 steps when they do not
        // jump to another page.
        bar->setValue(bar->value() + steps * bar->singleStep());
    }
    updateStatus();
}

bool TF_Preview::teclaPaginacao(QKeyEvent *key)
{
    QGraphicsView *v = view();
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    const int page = currentPage();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        irParaPaginaDigitada();
        return true;
    case Qt::Key_PageUp: {
        const QRectF r = pageRectInView(page);
        // When the top of the current page is already visible, PageUp shows the bottom of the
        // previous page at the bottom of the viewport. Otherwise it scrolls up 10 steps.
        if (v && r.isValid() && r.top() >= 0 && page > 1) {
            // already at the top: the bottom of the previous page
            ppViewer1->setCurrentPage(page - 1);
            const QRectF prev = pageRectInView(page - 1);
            QScrollBar *bar = v->verticalScrollBar();
            bar->setValue(bar->value() + int(prev.bottom()) - v->viewport()->height());
            updateStatus();
        } else {
            scrollSteps(Qt::Vertical, -10);
        }
        return true;
    }
    case Qt::Key_PageDown: {
        const QRectF r = pageRectInView(page);
        // When the bottom of the current page is visible and a next page exists, PageDown jumps to
        // that page's top. On the last page it always scrolls.
        if (v && r.isValid() && r.bottom() <= v->viewport()->height() && page < pageCount()) {
            irParaPagina(page + 1);
        } else {
            scrollSteps(Qt::Vertical, 10);
        }
        return true;
    }
    case Qt::Key_Home:
        // Ctrl+Home goes to the first page. Home alone puts the top of the current page back at
        // the window top.
        if (ctrl)
            irParaPagina(1);
        else
            irParaPagina(page);
        return true;
    case Qt::Key_End:
        // Ctrl+End goes to the last page. End alone brings the bottom of the current page to the
        // bottom of the viewport.
        if (ctrl) {
            irParaPagina(pageCount());
        } else if (v) {
            const QRectF r = pageRectInView(page);
            QScrollBar *bar = v->verticalScrollBar();
            bar->setValue(bar->value() + int(r.bottom()) - v->viewport()->height());
            updateStatus();
        }
        return true;
    case Qt::Key_Up:
        scrollSteps(Qt::Vertical, -1);
        return true;
    case Qt::Key_Down:
        scrollSteps(Qt::Vertical, 1);
        return true;
    case Qt::Key_Left:
        scrollSteps(Qt::Horizontal, -1);
        return true;
    case Qt::Key_Right:
        scrollSteps(Qt::Horizontal, 1);
        return true;
    default:
        // Other keys return false and reach the line edit unchanged, so digits can be typed.
        return false;
    }
}

bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1) {
        // The first focus of the page box while the dialog is visible starts generation.
        // m_generating stops focus changes during Generate from starting it again.
        if (event->type() == QEvent::FocusIn && !Executed && !m_generating && isVisible())
            runGuarded([this] { gerarPaginas(); });
        if (event->type() == QEvent::KeyPress && teclaPaginacao(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Preview::changeEvent(QEvent *event)
{
    // Texts are translated again before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Preview::retranslateUi()
{
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_PrimeiraPagina->setToolTip(tr("Primeira página"));
    B_PaginaAnterior->setToolTip(tr("Página anterior"));
    B_ProximaPagina->setToolTip(tr("Próxima página"));
    B_UltimaPagina->setToolTip(tr("Última página"));
    lblPaginacao->setText(tr("Paginação"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    lblZoom->setText(tr("Zoom"));
    // The percentage entries are not translated. Only the first three depend on the language.
    const QStringList zoom = {tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                              QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                              QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")};
    for (int i = 0; i < zoom.size(); ++i)
        QueltoComboBox1->setItemText(i, zoom.at(i));
    Imprime1->setText(tr("Imprime"));
    Irparapgina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
}
