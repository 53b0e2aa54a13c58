#pragma once

// The report on screen ("Visualização"): page buttons, the page box, the
// zoom list and printing. The pages are laid out once, when the window
// first shows.

#include <QDialog>

class QAction;
class QComboBox;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class TReport;

class TF_Preview : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    QPrintPreviewWidget *ppViewer1 = nullptr;
    QLabel *L_Status = nullptr;
    QPushButton *B_Sair = nullptr;
    QPushButton *B_Imprime = nullptr;
    QPushButton *B_PrimeiraPagina = nullptr;
    QPushButton *B_PaginaAnterior = nullptr;
    QPushButton *B_ProximaPagina = nullptr;
    QPushButton *B_UltimaPagina = nullptr;
    QLabel *lblPaginacao = nullptr;
    QLineEdit *NumEdit1 = nullptr;
    QLabel *lblZoom = nullptr;
    QComboBox *QueltoComboBox1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Irparapgina1 = nullptr;
    QAction *Zoom1 = nullptr;
    QAction *Sair1 = nullptr;

    // The report's pages are in the viewer.
    bool Executed = false;

    // Attaches the report and shows the window modally.
    void Execute(TReport *Report);
    // Attaches the report without showing (the window lays it out when it
    // shows).
    void setReport(TReport *Report);
    TReport *report() const { return m_report; }

    int currentPage() const;
    int pageCount() const;
    // Goes to a page; numbers beyond the last go to the last.
    void irParaPagina(int page);

    // Items of the zoom list.
    enum ZoomItem { LarguraPagina, PaginaInteira, TamanhoNormal, Z10, Z25, Z50, Z75, Z100, Z150 };

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void gerarPaginas();
    void paintReport(QPrinter *printer);
    void updateStatus();
    void zoomChanged(int index);
    void imprimir();
    void irParaPaginaDigitada();
    bool teclaPaginacao(QKeyEvent *key);
    void scrollSteps(Qt::Orientation orientation, int steps);
    QGraphicsView *view() const;
    QRectF pageRectInView(int page) const;

    TReport *m_report = nullptr;
    QPrinter *m_printer = nullptr;
    bool m_generating = false;
};
