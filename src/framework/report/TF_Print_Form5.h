#pragma once

// Base of the report forms: "&Visualiza" shows the report on screen,
// "&Imprime" prints it, one click at a time. Descendants override
// B_VisualizaClick and B_ImprimeClick (calling the base first) or set
// EventoVisualizaFilho / EventoImprimeFilho; the base runs them behind a
// guard, so a second click while a report is being built or printed is
// ignored, and errors reach the module's error dialog.

#include <QDialog>
#include <QPushButton>
#include <functional>

class QWidget;
class TReport;

class TF_Print_Form5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *parent = nullptr);
    ~TF_Print_Form5() override;

    QWidget *Panel_ToolBar = nullptr;
    QPushButton *B_Visualiza = nullptr;
    QPushButton *B_Imprime = nullptr;
    QPushButton *B_Exportar = nullptr;
    QPushButton *B_Envia = nullptr;
    QPushButton *B_Sair = nullptr;

    // The descendant's click handlers, run by the guard.
    std::function<void(QObject *)> EventoVisualizaFilho;
    std::function<void(QObject *)> EventoImprimeFilho;
    // A report is running.
    bool BotaoClicado = false;

    // Shows the report in a preview window owned by this form, modally.
    void Preview(QObject *Sender, TReport *Report);

    // Writes the report to a PDF file, asking before overwriting an existing
    // file; true when written.
    bool ExportarPDF(TReport *Report, const QString &fileName);

protected:
    virtual void B_VisualizaClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);

    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    virtual void retranslateUi();

    // The layout below the tool bar, for the descendant's options.
    QWidget *clientArea() const { return m_client; }

private:
    void guardedClick(QPushButton *button, const std::function<void(QObject *)> &handler);
    QWidget *m_client = nullptr;
};
