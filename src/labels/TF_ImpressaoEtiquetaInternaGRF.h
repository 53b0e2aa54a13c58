#pragma once

#include "framework/TF_Single_Form5.h"
#include "session/TQuery.h"

#include <QPointer>

#include <functional>

class QTabWidget;
class QToolButton;
class TDBGrid;

// The printer graphic packages ("Selecionar Pacotes GRF"): every package,
// those that the label layouts in use need (key 99 of the key list) already
// ticked, and the sending of the files of the ticked packages to the
// graphic upload's port. Ticks and statuses live only in this dialog: the
// lists are never written back to the server.
class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF() override;

    // Creates the dialog owned by `owner`, makes it the current package
    // dialog while it is shown modally, then frees it.
    static void Mostrar(QWidget *owner);

    TQuery Q_Grf;        // packages, SELECIONADO
    TQuery Q_Layout;     // layouts of key 99
    TQuery Q_ExpGRF;     // packages those layouts need
    TQuery Q_GrfItem;    // files of the chosen packages (key 1), SELECIONADO, STATUS

    QToolButton *btnConfirmar = nullptr;
    QToolButton *btnPorta = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *tabPacotes = nullptr;
    QWidget *tabLayoutsUtilizados = nullptr;
    TDBGrid *DBGrid1 = nullptr;          // packages
    TDBGrid *DBGrid2 = nullptr;          // layouts
    QToolButton *b_SelecionarTodos = nullptr;
    QToolButton *b_DesmarcarTodos = nullptr;
    QToolButton *b_InverterSelecao = nullptr;

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnPortaClick();
    void btnConfirmarClick();

protected:
    void FormShow() override;
    void B_SairClick() override;
    void changeEvent(QEvent *event) override;

private:
    void criarTela();
    void setTexts();
    void titulosDasGrades();
    // Writes SELECIONADO of every package: `novo` gets the current value.
    void marcarPacotes(const std::function<int(int)> &novo);
};

// The package dialog being shown (null when none): the send dialog works on
// its file list.
extern QPointer<TF_ImpressaoEtiquetaInternaGRF> F_ImpressaoEtiquetaInternaGRF;
