#pragma once

#include "TF_Global_Form5.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QToolButton;
class TDBGrid;
class TQuery;

// One control's state kept while a record form is read-only.
struct TSavedObject {
    QPointer<QObject> Control;
    QString ClassName;
    bool Flag = false;   // enabled (buttons, menu items) or read-only (grids)
};

// The record editing form: a record of MainTable (a query with cached
// updates) is added, changed, looked at or deleted here. Saving and
// deleting are all-or-nothing: the cached updates and OnCommit run in one
// transaction. A user whose update right is withheld by the server sees
// the record read-only.
class TF_DetailGrid5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    TQuery *MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Read-only mode at the next activation.
    bool SaveObjectsNow = false;
    QList<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return int(SavedObjects.size()); }
    // Focused when the form shows.
    QPointer<QWidget> FirstTabField;
    // Runs inside the save transaction, after the cached updates (true when
    // deleting); an error rolls everything back.
    std::function<void(bool)> OnCommit;

    // Each shows the form modally and returns its result.
    int NovoRegistro(TQuery *MTable);
    int AlteraRegistro(TQuery *MTable);
    int ConsultaRegistro(TQuery *MTable);
    // Asks IDS_0 when `Pergunta` (the answer goes to `Retorno`); deletes
    // only when `Retorno` is Yes. True when the record was deleted.
    bool ExcluiRegistro(TQuery *MTable, bool Pergunta, QMessageBox::StandardButton &Retorno);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    // The active control loses the focus (its exit handler runs and may
    // raise) and gets it back.
    void ExecutaOnExit();

    static QString IDS_0();
    static QString IDS_1();

protected:
    QToolButton *B_Novo = nullptr;
    QToolButton *B_Grava = nullptr;
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Grava1 = nullptr;
    QAction *Sair1 = nullptr;
    // The grids' menu; a screen binds it to its grids (BindGridMenu) and
    // gives the items their work.
    QMenu *PopupMenu2 = nullptr;
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *Exclui1 = nullptr;

    void BindGridMenu(TDBGrid *grid);
    // Sorts the grid's query by the clicked column.
    virtual void CliqueTitulo(TDBGrid *grid, int column);
    void LigaTitulos(TDBGrid *grid);

    // The rights of the database user (NO_Insert, NO_Update, NO_Delete).
    void LeDireitos();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click() { B_NovoClick(); }
    virtual void Grava1Click() { B_GravaClick(); }
    virtual void Sair1Click() { B_SairClick(); }
    virtual void Adiciona1Click() {}
    virtual void Modifica1Click() {}
    virtual void Exclui1Click() {}

    void FormShow() override;
    void FormActivate() override;
    void FormClose(TCloseAction &Action) override;
    void FormKeyPress(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void restoreSavedObjects();
    void enterReadOnly();
    void runTransaction(const std::function<void()> &work, const std::function<void()> &onError);
};
