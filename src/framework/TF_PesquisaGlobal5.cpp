/*
 * Runs the lookup dialog. Open wraps the caller's SELECT as a derived table and appends two marker
 * lines, one for the search condition and one for the sort; Localiza and the title click find
 * those markers with LastIndexOfContaining and rewrite only the lines around them, so the caller's
 * statement is never touched again. Every reopen goes through abreQuery, which refreshes the grid
 * and hides ROWID columns even when opening fails. The dialog then runs modally, and the chosen
 * row's column is read before the query is closed.
 */
#include "TF_PesquisaGlobal5.h"

#include "TDBGrid.h"
#include "TF_Global_Form5.h"
#include "TitleSort.h"
#include "WaitCursor.h"
#include "session/TQuery.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

namespace {
const QString kParametro = QStringLiteral("VALOR_PESQUISA");
}

const QStringList &TF_PesquisaGlobal5::Operadores()
{
    // Order matters: Open picks the default operator by its position, and setTexts retranslates
    // the first three by position.
    static const QStringList names = {
        QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
        QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
        QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>"),
    };
    return names;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : ModuleForm(parent)
    , Query(new TQuery(kDataBase))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    KeyPreview = true;
    Query->Name = QStringLiteral("Query");
    resize(640, 420);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QHBoxLayout *barLayout = nullptr;
    Panel_ToolBar = makeToolBarPanel(this, nullptr, &ToolBar1, &barLayout, nullptr);
    layout->addWidget(Panel_ToolBar);
    B_OK = makeToolButton(ToolBar1, barLayout, QStringLiteral("B_OK"), -1);
    B_Cancela = makeToolButton(ToolBar1, barLayout, QStringLiteral("B_Cancela"), -1);
    B_Localiza = makeToolButton(ToolBar1, barLayout, QStringLiteral("B_Localiza"), -1);
    B_Tabela = makeToolButton(ToolBar1, barLayout, QStringLiteral("B_Tabela"), -1);
    B_Localiza->setEnabled(false);
    B_Tabela->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *searchLayout = new QHBoxLayout(Panel1);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The untranslated name goes in as item data; Localiza reads currentData, so retranslating the
    // shown text leaves the operator unchanged.
    for (const QString &op : Operadores())
        ComboBox2->addItem(op, op);
    // These three radio buttons pick how Localiza treats case: both sides upper-cased, both
    // lower-cased, or as typed.
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->setChecked(true);
    searchLayout->addWidget(Word_Search, 1);
    searchLayout->addWidget(ComboBox1);
    searchLayout->addWidget(ComboBox2);
    searchLayout->addWidget(RadioMaiuscula);
    searchLayout->addWidget(RadioMinuscula);
    searchLayout->addWidget(RadioIdentico);
    layout->addWidget(Panel1);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSet(Query);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = AddMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QKeySequence(Qt::Key_F3),
                             [this] { B_LocalizaClick(); });
    OK1 = AddMenuItem(PopupMenu1, QStringLiteral("OK1"), QKeySequence(Qt::Key_Return), [this] { B_OKClick(); });
    Cancela1 = AddMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QKeySequence(Qt::Key_Escape),
                           [this] { B_CancelaClick(); });
    setPopupMenu(PopupMenu1);
    setControlPopupMenu(DBGrid1, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = AddMenuItem(PopupMenu2, QStringLiteral("Localizar1"), QKeySequence(Qt::Key_Return),
                             [this] { Localizar1Click(); });
    setControlPopupMenu(Word_Search, PopupMenu2);

    connect(B_OK, &QToolButton::clicked, this, [this] { guarded([this] { B_OKClick(); }); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { guarded([this] { B_CancelaClick(); }); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(); }); });
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString &text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { guarded([this] { B_OKClick(); }); });
    connect(DBGrid1, &TDBGrid::TitleClick, this,
            [this](int column) { guarded([&] { DBGrid1TitleClick(column); }); });
    setTexts();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    // The grid is detached before the query it shows is deleted, so it keeps no pointer to a freed
    // query.
    DBGrid1->setDataSet(nullptr);
    delete Query;
    // Cleared only when the global names this instance, so deleting another instance leaves it
    // alone.
    if (F_PesquisaGlobal5 == this)
        F_PesquisaGlobal5 = nullptr;
}

void TF_PesquisaGlobal5::abreQuery()
{
    // The guard runs whether opening succeeds or throws, so the grid never keeps showing rows of a
    // closed query; FieldNames is read only from an active query.
    auto showRows = qScopeGuard([this] {
        DBGrid1->refresh();
        const QStringList names = Query->Active() ? Query->FieldNames() : QStringList();
        // ROWID columns stay in the query but are hidden from the grid.
        for (const QString &name : names)
            if (name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
                DBGrid1->hideField(name);
    });
    Query->Close();
    Query->Open();
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    Query->Close();
    Query->SQL.Clear();
    // The statement becomes: SELECT * FROM (, the caller's lines, ) X, the WHERE marker, the ORDER
    // BY marker, and an ORDER BY line only when OrderField is not blank.
    Query->SQL.Add(QStringLiteral("SELECT * FROM ("));
    Query->SQL.Add(SQL);
    // Both servers take a named derived table; PostgreSQL needs the name.
    Query->SQL.Add(QStringLiteral(") X"));
    // The markers must stay in this order: Localiza deletes from the WHERE marker up to the ORDER
    // BY marker, and the title click deletes from the ORDER BY marker to the end.
    Query->SQL.Add(kClausulaWhere);
    Query->SQL.Add(kClausulaOrderBy);
    if (!OrderField.trimmed().isEmpty())
        Query->SQL.Add(QStringLiteral("ORDER BY ") + quotedField(OrderField));
    abreQuery();

    m_style = Style;
    if (Style == pgWordSearch) {
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        ComboBox1->addItems(Query->FieldNames());
        // DefaultField counts from 1 and is clamped to the list: 0 gives the first field, and 9
        // with five fields gives the fifth.
        ComboBox1->setCurrentIndex(qBound(0, DefaultField - 1, ComboBox1->count() - 1));
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ComboBox1->itemText(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
                ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(qBound(0, DefaultOperator - 1, ComboBox2->count() - 1));
        // Tag 1 marks word-search mode for B_LocalizaClick and FormShow.
        Tag = 1;
    } else {
        B_Localiza->hide();
        Panel1->hide();
        Pesquisar1->setEnabled(false);
        Tag = 0;
    }

    // Declared after the query opens and destroyed after the return value is built, so Resultado
    // reads the chosen row before the query closes, on OK, on Cancel and on an exception alike.
    auto closeQuery = qScopeGuard([this] {
        Query->Close();
        DBGrid1->refresh();
    });
    // Any result other than Accepted, including closing the window, gives a null value.
    if (ShowModal() != QDialog::Accepted)
        return QVariant();
    return Resultado(ResultField);
}

QVariant TF_PesquisaGlobal5::Resultado(int resultField)
{
    // Null when the query is closed or empty, or resultField is outside 1..FieldCount; with three
    // fields, 3 reads Fields(2) and 4 gives null.
    if (!Query->Active() || Query->IsEmpty() || resultField < 1 || resultField > Query->FieldCount())
        return QVariant();
    return Query->Fields(resultField - 1).Value();
}

QString TF_PesquisaGlobal5::Predicado(const QString &operador, const QString &valor, QString &valorParametro)
{
    // Example: Contendo with "  abc " gives valorParametro "%abc%" and returns "LIKE
    // :VALOR_PESQUISA"; ">=" with "10" gives "10" and ">= :VALOR_PESQUISA".
    const QString v = valor.trimmed();
    const QString parametro = QLatin1Char(':') + kParametro;
    if (operador == QLatin1String("Contendo")) {
        valorParametro = QLatin1Char('%') + v + QLatin1Char('%');
        return QStringLiteral("LIKE ") + parametro;
    }
    if (operador == QLatin1String("Iniciado")) {
        valorParametro = v + QLatin1Char('%');
        return QStringLiteral("LIKE ") + parametro;
    }
    if (operador == QLatin1String("Finalizado")) {
        valorParametro = QLatin1Char('%') + v;
        return QStringLiteral("LIKE ") + parametro;
    }
    valorParametro = v;
    return operador + QLatin1Char(' ') + parametro;
}

void TF_PesquisaGlobal5::Localiza()
{
    WaitCursor wait;
    TSQLLines &sql = Query->SQL;
    const int where = sql.LastIndexOfContaining(kClausulaWhere);
    const int order = sql.LastIndexOfContaining(kClausulaOrderBy);
    // Without the WHERE marker, as in SQL not built by Open, nothing is searched.
    if (where < 0)
        return;
    // Removes the WHERE marker and every line up to the ORDER BY marker, which holds the previous
    // condition; the marker and the new condition go back at the same place below.
    if (order > where) {
        for (int i = order - 1; i >= where; --i)
            sql.Delete(i);
    }

    const QString campo = ComboBox1->currentText();
    const TField *field = Query->FindField(campo);
    // A column the query does not have is treated as text.
    const bool texto = !field || field->DataType() == ftString;
    const QString operador = ComboBox2->currentData().toString();
    const bool like = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
                      || operador == QLatin1String("Finalizado");
    // Numbers and dates are compared by their text, as the plant's server
    // does by itself with UPPER, LOWER and LIKE.
    const QString coluna = texto ? quotedField(campo) : QStringLiteral("TO_CHAR(%1)").arg(quotedField(campo));
    QString expressao;
    QString palavra = Word_Search->text();
    // Upper and Lower change both the column and the word, so the match ignores case; in the
    // identical mode LIKE still uses the TO_CHAR text, while a comparison operator uses the raw
    // column.
    if (RadioMaiuscula->isChecked()) {
        expressao = QStringLiteral("Upper(%1)").arg(coluna);
        palavra = palavra.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expressao = QStringLiteral("Lower(%1)").arg(coluna);
        palavra = palavra.toLower();
    } else {
        expressao = like ? coluna : quotedField(campo);
    }
    QString valor;
    const QString predicado = Predicado(operador, palavra, valor);
    // The marker goes back first and the condition right after it, so the next search finds and
    // removes this condition the same way.
    sql.Insert(where, kClausulaWhere);
    sql.Insert(where + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + predicado);
    // The word is bound as the parameter's value, not spliced into the SQL text.
    Query->ParamByName(kParametro).setAsString(valor);
    abreQuery();

    // A single match closes the dialog at once as if OK were pressed; with several the first row
    // becomes current; with none the grid is left empty.
    if (Query->RecordCount() == 1) {
        done(QDialog::Accepted);
    } else if (Query->RecordCount() > 1) {
        Query->First();
        DBGrid1->refresh();
    }
}

void TF_PesquisaGlobal5::B_OKClick()
{
    done(QDialog::Accepted);
}

void TF_PesquisaGlobal5::B_CancelaClick()
{
    done(QDialog::Rejected);
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    // Only in word-search mode; in the single style the search panel is hidden.
    if (Tag == 1)
        Localiza();
}

void TF_PesquisaGlobal5::Localizar1Click()
{
    B_LocalizaClick();
    // Localiza may already have closed the dialog on a single match; then the focus is left alone.
    if (isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column)
{
    const QString field = DBGrid1->fieldName(column);
    // A column with no field name cannot be sorted and is ignored.
    if (field.isEmpty())
        return;
    WaitCursor wait;
    TSQLLines &sql = Query->SQL;
    const int order = sql.LastIndexOfContaining(kClausulaOrderBy);
    // Everything from the ORDER BY marker to the end is dropped, including an ORDER BY that Open
    // added from OrderField, and replaced by the marker and the clicked column.
    if (order >= 0) {
        while (sql.Count() > order)
            sql.Delete(sql.Count() - 1);
    }
    sql.Add(kClausulaOrderBy);
    sql.Add(QStringLiteral("ORDER BY ") + quotedField(field));
    abreQuery();
}

void TF_PesquisaGlobal5::FormShow()
{
    // The search box gets the focus with its text selected, so typing replaces the last word.
    if (Tag == 1) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::setTexts()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // Only the three named operators are translated, by position; the symbols stay, and the item
    // data Localiza reads is never touched.
    const QStringList shown = {tr("Iniciado"), tr("Finalizado"), tr("Contendo")};
    for (int i = 0; i < shown.size() && i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, shown.at(i));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

void TF_PesquisaGlobal5::changeEvent(QEvent *event)
{
    ModuleForm::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
