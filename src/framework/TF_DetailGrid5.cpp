/*
 * Runs a modal record form over a main query. NovoRegistro appends a record, AlteraRegistro edits
 * the current one, and ConsultaRegistro shows the form with save and new switched off. Before the
 * form is shown, LeDireitos reads the insert, update and delete rights. Without update right,
 * FormActivate disables the toolbar buttons, menu items and grids, apart from the leave button and
 * its menu item, and stores their earlier states in SavedObjects for restoreSavedObjects. Grava
 * and ExcluiRegistro run their work in a transaction; on an error they roll back, run an undo step
 * and rethrow. Closing asks whether changed data should be saved.
 */
#include "TF_DetailGrid5.h"

#include "TDBGrid.h"
#include "TitleSort.h"
#include "session/ModalSeam.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent)
    : TF_Global_Form5(parent)
{
    // With key preview on, FormKeyPress sees Enter before the focused control does.
    KeyPreview = true;
    // A no-op by default, so Grava and ExcluiRegistro can call OnCommit without checking it first.
    OnCommit = [](bool) {};

    B_Novo = AddToolButton(QStringLiteral("B_Novo"));
    B_Grava = AddToolButton(QStringLiteral("B_Grava"));
    AddToolSeparator();
    B_Sair = AddToolButton(QStringLiteral("B_Sair"));
    connect(B_Novo, &QToolButton::clicked, this, [this] { guarded([this] { B_NovoClick(); }); });
    connect(B_Grava, &QToolButton::clicked, this, [this] { guarded([this] { B_GravaClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Insert also appears in PopupMenu2. While a grid bound with BindGridMenu has the focus, its
    // menu wins, so Insert runs Adiciona1 there and Novo1 elsewhere.
    Novo1 = AddMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), [this] { Novo1Click(); });
    Grava1 = AddMenuItem(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S),
                         [this] { Grava1Click(); });
    Sair1 = AddMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = AddMenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert),
                            [this] { Adiciona1Click(); });
    // Return on a bound grid runs Modifica1.
    Modifica1 = AddMenuItem(PopupMenu2, QStringLiteral("Modifica1"), QKeySequence(Qt::Key_Return),
                            [this] { Modifica1Click(); });
    Exclui1 = AddMenuItem(PopupMenu2, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                          [this] { Exclui1Click(); });
    setTexts();
}

QString TF_DetailGrid5::IDS_0()
{
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid5::IDS_1()
{
    return tr("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid5::BindGridMenu(TDBGrid *grid)
{
    // A right click on the grid shows PopupMenu2, and its shortcuts take precedence while the grid
    // has the focus.
    setControlPopupMenu(grid, PopupMenu2);
}

void TF_DetailGrid5::CliqueTitulo(TDBGrid *grid, int column)
{
    cliqueTitulo(grid, column);
}

void TF_DetailGrid5::LigaTitulos(TDBGrid *grid)
{
    connect(grid, &TDBGrid::TitleClick, this, [this, grid](int column) {
        guarded([&] { CliqueTitulo(grid, column); });
    });
}

void TF_DetailGrid5::LeDireitos()
{
    // Uses the main table's database when there is one, otherwise kDataBase.
    const QString alias = MainTable ? MainTable->DatabaseName() : kDataBase;
    // Each right flag is true only when its column is 1; any other value leaves that action
    // allowed.
    withTemporaryQuery([this](TQuery &q) {
        q.SQL.Add(QStringLiteral("SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT, "
                                 "NVL(orvex.pkg_orvex.get_NO_UPDATE,0) NO_UPDATE, "
                                 "NVL(orvex.pkg_orvex.get_NO_DELETE,0) NO_DELETE from DUAL"));
        q.Open();
        NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
        NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
        NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    }, alias);
}

void TF_DetailGrid5::restoreSavedObjects()
{
    // The show handler is attached again. Entries whose object no longer exists are skipped, and
    // the list is emptied afterwards.
    ShowHandlerAttached = true;
    for (const TSavedObject &saved : std::as_const(SavedObjects)) {
        if (!saved.Control)
            continue;
        // The grid is tested first because a grid is also a widget, and for a grid the saved flag
        // is ReadOnly, not enabled.
        if (auto *grid = qobject_cast<TDBGrid *>(saved.Control.data()))
            grid->setReadOnly(saved.Flag);
        else if (auto *action = qobject_cast<QAction *>(saved.Control.data()))
            action->setEnabled(saved.Flag);
        else if (auto *widget = qobject_cast<QWidget *>(saved.Control.data()))
            widget->setEnabled(saved.Flag);
    }
    SavedObjects.clear();
}

void TF_DetailGrid5::enterReadOnly()
{
    ShowHandlerAttached = false;
    // An object already in the list keeps its first saved state. Without this, a second call would
    // save the disabled state and restore it as disabled.
    auto alreadySaved = [this](QObject *o) {
        for (const TSavedObject &s : std::as_const(SavedObjects))
            if (s.Control == o)
                return true;
        return false;
    };
    auto save = [&](QObject *o, bool flag) {
        if (!alreadySaved(o))
            SavedObjects.append({o, QString::fromLatin1(o->metaObject()->className()), flag});
    };
    const QList<QToolButton *> buttons = findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        // The leave button and Sair1 stay enabled so the user can still close the form.
        if (button == B_Sair)
            continue;
        save(button, button->isEnabled());
        button->setEnabled(false);
    }
    const QList<QMenu *> menus = findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (action == Sair1 || action->isSeparator())
                continue;
            save(action, action->isEnabled());
            action->setEnabled(false);
        }
    }
    const QList<TDBGrid *> grids = findChildren<TDBGrid *>();
    for (TDBGrid *grid : grids) {
        save(grid, grid->ReadOnly());
        grid->setReadOnly(true);
    }
    // Cleared so that later activations do not run this again.
    SaveObjectsNow = false;
}

int TF_DetailGrid5::NovoRegistro(TQuery *MTable)
{
    MainTable = MTable;
    LeDireitos();
    restoreSavedObjects();
    // A new record never uses read-only mode; any states saved earlier are restored first.
    SaveObjectsNow = false;
    Novo();
    const int result = ShowModal();
    // An edit or insert still open when the dialog returns is cancelled, so the query is not left
    // in that state.
    if (MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert))
        MainTable->Cancel();
    return result;
}

int TF_DetailGrid5::AlteraRegistro(TQuery *MTable)
{
    MainTable = MTable;
    LeDireitos();
    ShowHandlerAttached = true;
    // Read-only mode is only for users without update right, and it is applied by FormActivate.
    SaveObjectsNow = NO_Update;
    Altera();
    const int result = ShowModal();
    if (MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert))
        MainTable->Cancel();
    return result;
}

int TF_DetailGrid5::ConsultaRegistro(TQuery *MTable)
{
    MainTable = MTable;
    // The earlier states are saved and put back on both paths; on an error they are restored
    // before the rethrow.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    int result = QDialog::Rejected;
    try {
        result = ShowModal();
    } catch (...) {
        B_Grava->setEnabled(grava);
        B_Novo->setEnabled(novo);
        Grava1->setEnabled(grava1);
        Novo1->setEnabled(novo1);
        throw;
    }
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
    return result;
}

void TF_DetailGrid5::Novo()
{
    if (MainTable)
        MainTable->Append();
}

void TF_DetailGrid5::Altera()
{
    if (MainTable)
        MainTable->Edit();
}

void TF_DetailGrid5::runTransaction(const std::function<void()> &work, const std::function<void()> &onError)
{
    // A transaction is started only when none is open, and committed only if one is still open
    // after the work.
    TDatabase database = MainTable->Database();
    if (!database.InTransaction())
        database.StartTransaction();
    try {
        work();
        if (database.InTransaction())
            database.Commit();
    } catch (...) {
        // Errors from the rollback and from onError are swallowed so that the error rethrown is
        // the one from the work.
        try {
            if (database.InTransaction())
                database.Rollback();
        } catch (...) {
        }
        try {
            onError();
        } catch (...) {
        }
        throw;
    }
    // Cached updates are committed only after the work and the commit succeeded.
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::Grava()
{
    if (!MainTable)
        return;
    runTransaction(
        [this] {
            MainTable->Post();
            MainTable->ApplyUpdates();
            OnCommit(false);
        },
        [this] {
            // The user's values come back for correction.
            if (MainTable->Active() && MainTable->State() == dsBrowse && !MainTable->IsEmpty())
                MainTable->Edit();
        });
}

bool TF_DetailGrid5::ExcluiRegistro(TQuery *MTable, bool Pergunta, QMessageBox::StandardButton &Retorno)
{
    // When Pergunta is false, the Retorno given by the caller decides. Any answer other than Yes
    // returns false without touching MTable.
    if (Pergunta)
        Retorno = modalSeam().messageBox(this, QMessageBox::Question, tr("Confirmação"), IDS_0(),
                                         QMessageBox::Yes | QMessageBox::No);
    if (Retorno != QMessageBox::Yes)
        return false;
    MainTable = MTable;
    runTransaction(
        [this] {
            MainTable->Delete();
            MainTable->ApplyUpdates();
            OnCommit(true);
        },
        [this] { Cancela(); });
    return true;
}

void TF_DetailGrid5::Cancela()
{
    if (MainTable)
        MainTable->CancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    // Held in a QPointer so that a control deleted during its exit handler is not given the focus
    // back.
    QPointer<QWidget> control = ActiveControl();
    auto refocus = [&] {
        if (control && CanFocus(control))
            control->setFocus(Qt::OtherFocusReason);
    };
    try {
        // Removing the focus runs the exit handler; the focus returns to the control whether the
        // handler succeeded or failed, and a failure is rethrown.
        ClearActiveControl();
    } catch (...) {
        refocus();
        throw;
    }
    refocus();
}

void TF_DetailGrid5::B_NovoClick()
{
    // The exit handler runs first so that the control's value is in the record before Grava posts
    // it; then a new record is appended.
    ExecutaOnExit();
    Grava();
    Novo();
    if (ShowHandlerAttached)
        FormShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    // close goes through FormCloseQuery and FormClose.
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

void TF_DetailGrid5::FormShow()
{
    // Only a first field that is enabled, visible and focusable gets the focus.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::FormActivate()
{
    if (SaveObjectsNow)
        enterReadOnly();
}

void TF_DetailGrid5::FormClose(TCloseAction &Action)
{
    // Users without update right are never asked to save.
    if (!MainTable || NO_Update)
        return;
    if (MainTable->State() == dsEdit || MainTable->State() == dsInsert)
        ExecutaOnExit();
    // The form asks when cached updates are pending or DataSetModificado reports changes;
    // otherwise it closes without a question.
    const bool pendentes = MainTable->CachedUpdates && MainTable->UpdatesPending();
    if (!pendentes && !DataSetModificado(MainTable))
        return;
    switch (modalSeam().messageBox(this, QMessageBox::Question, tr("Confirmação"), IDS_1(),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        Grava();
        break;
    case QMessageBox::No:
        Cancela();
        break;
    default:
        // Cancel, or dismissing the box, sets caNone, which keeps the form open.
        Action = caNone;
        break;
    }
}

void TF_DetailGrid5::FormKeyPress(QKeyEvent *event)
{
    // The true argument lets a memo keep Enter for itself.
    if (EnterNavega(KeyControl(), event, true))
        event->accept();
}

void TF_DetailGrid5::setTexts()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid5::changeEvent(QEvent *event)
{
    TF_Global_Form5::changeEvent(event);
    // The button and menu texts are translated again when the language changes.
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
