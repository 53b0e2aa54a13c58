#pragma once

#include "ModuleForm.h"

#include <QVariant>

#include <memory>

class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class TDBGrid;
class TQuery;

enum pgStyle { pgSingle, pgWordSearch };

// The lookup dialog: shows the rows of any SELECT, lets the operator narrow
// them by a word on a chosen column and sort them by a column title, and
// gives back one column of the chosen row. The word always reaches the
// server as a bound parameter.
class TF_PesquisaGlobal5 : public ModuleForm
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // `ResultField`, `DefaultField` and `DefaultOperator` count from 1. The
    // value of column `ResultField` of the chosen row, or null on Cancel. A
    // statement the server refuses raises before the dialog shows.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField = QString());

    // The search condition after the column: LIKE or the operator, with the
    // parameter :VALOR_PESQUISA, whose value goes to `valorParametro`.
    // `operador` is one of the operator names of ComboBox2 in Portuguese.
    static QString Predicado(const QString &operador, const QString &valor, QString &valorParametro);
    // Operator names as offered, in order.
    static const QStringList &Operadores();

    TQuery *Query = nullptr;

protected:
    QFrame *Panel_ToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QToolButton *B_Localiza = nullptr;
    QToolButton *B_Tabela = nullptr;
    QFrame *Panel1 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;
    TDBGrid *DBGrid1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void B_LocalizaClick();
    virtual void Localizar1Click();
    virtual void DBGrid1TitleClick(int column);
    // The word search (see Predicado).
    void Localiza();
    // The value of column `resultField` (1-based) of the chosen row.
    virtual QVariant Resultado(int resultField);

    void FormShow() override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void abreQuery();

    pgStyle m_style = pgWordSearch;
};

// The dialogs of the module, made when the module loads and freed when the
// host lets it go.
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
