// The hook-rack label list on screen (offscreen), with a stand-in for the
// station's label reading.
#include "EstacaoDeTeste.h"

#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "session/ModalSeam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using Seam = TRecordingModalSeam;
using Lista = TF_PesagemDesossaLeituraEtiqueta;

namespace {

const QString kIncompleta32 = QStringLiteral(
    "Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\nCancele a operação ou complete a leitura!");
const QString kConfirmar = QStringLiteral(
    "Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair desse tela!");

// Holds the station object and the list window built on it, and points the station's lista member
// back at the window so rows the station posts reach it. Members are built in declaration order,
// so estacao exists before lista takes its address.
struct Tela {
    EstacaoDeTeste estacao;
    Lista lista{&estacao};

    Tela() { estacao.lista = &lista; }
    // Hiding in the destructor takes the window off screen before the members are destroyed, lista
    // first and then estacao.
    ~Tela() { lista.hide(); }

    // Shows and activates the window, then waits until it is the active window so that key clicks
    // sent through focusWidget reach it. The wait is an EXPECT, so a failure is recorded and the
    // test still goes on.
    void mostra()
    {
        lista.show();
        lista.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&lista));
    }
    // The three counters in screen order: pieces on the rack, labels read and labels remaining.
    // For example, 3 pieces with 2 read gives {"003", "002", "001"}.
    QStringList contadores() const
    {
        return {lista.lblGancheira->text(), lista.lblLidas->text(), lista.lblRestantes->text()};
    }
    // Texts of the grid's visible columns, row by row.
    QList<QStringList> grade() const
    {
        QList<QStringList> linhas;
        // Only the columns the grid does not hide are kept, so each row compares against the
        // visible order and code columns.
        const TDataSetTableModel *m = lista.DBGrid1->dataModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList linha;
            for (int c = 0; c < m->columnCount(); ++c)
                if (!lista.DBGrid1->isColumnHidden(c))
                    linha << m->data(m->index(r, c)).toString();
            linhas << linha;
        }
        return linhas;
    }
    // Sends the key to the widget holding focus inside the window, or to the window itself when
    // none does. Shortcuts such as F12 and Esc are therefore tried from where the operator's
    // cursor would be.
    void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *alvo = lista.focusWidget() ? lista.focusWidget() : &lista;
        QTest::keyClick(alvo, Qt::Key(key), mods);
    }
};

// Collects the texts of the messages the seam recorded, in order, so a test can compare them as a
// list or join them into its failure output.
QStringList textos(const Seam &seam)
{
    QStringList t;
    for (const auto &m : seam.messages)
        t << m.text;
    return t;
}

} // namespace

// Built but not shown. Checks names, captions and flags, the disabled manual box, the read-only
// grid, and the empty dataset with its twelve fields, which are all integers except the
// 40-character barcode.
TEST(LeituraEtiqueta, ControlsCaptionsAndTheEmptyBuffer)
{
    Tela t;
    Lista &l = t.lista;
    EXPECT_EQ(l.objectName(), QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Etiquetas Lidas"));
    // The window stays on top and has no close button; closing it by the window command is covered
    // by LeavingWithoutOkOrCancelMustBeConfirmed.
    EXPECT_TRUE(l.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(l.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(l.isModal());

    // Looks the name up first as a button and then as a label, so check boxes and tool buttons
    // both give their text. A name found as neither records a failure and yields an empty string.
    const auto caption = [&](const char *name) {
        const QString n = QString::fromLatin1(name);
        if (auto *b = l.findChild<QAbstractButton *>(n))
            return b->text();
        if (auto *lb = l.findChild<QLabel *>(n))
            return lb->text();
        ADD_FAILURE() << name;
        return QString();
    };
    EXPECT_EQ(caption("SpeedButton2"), QStringLiteral("&OK"));
    EXPECT_EQ(caption("SpeedButton1"), QStringLiteral("&Cancela"));
    EXPECT_EQ(caption("Label1"), QStringLiteral("Etiqueta Manual"));
    EXPECT_EQ(caption("cbCodBarManual"), QStringLiteral("F12 - Manual "));
    EXPECT_EQ(caption("Label2"), QStringLiteral("Gancheira"));
    EXPECT_EQ(caption("Label3"), QStringLiteral("Lidas"));
    EXPECT_EQ(caption("Label4"), QStringLiteral("Restantes"));
    EXPECT_EQ(l.findChild<QLabel *>(QStringLiteral("lblRestantes"))->palette().color(QPalette::WindowText),
              QColor(Qt::red));
    auto *edit = l.findChild<QLineEdit *>(QStringLiteral("edtCodBarManual"));
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->isEnabled());
    ASSERT_TRUE(l.findChild<TDBGrid *>(QStringLiteral("DBGrid1")));
    EXPECT_TRUE(l.DBGrid1->ReadOnly());

    // Before anything is read there are no pieces on the rack and no result.
    EXPECT_EQ(l.qtd_registros, 0);
    EXPECT_EQ(l.ModalResult(), Lista::mrNone);
    // ASSERT, because the field loop below reads the open dataset.
    ASSERT_TRUE(l.qEtq->Active());
    EXPECT_EQ(l.qEtq->RecordCount(), 0);
    EXPECT_EQ(l.qEtq->FieldNames(),
              QStringList({"ID_REGISTRO_ABATE", "ID_ETIQUETA", "ID_ESPECIE", "ID_TIPIFICACAO", "ID_QUALIDADE",
                           "CODBAR_ETIQUETA", "BANDA", "TIPO_PECA", "ID_CARCACA_PESAGEM", "ID_ENDERECO_ALMOXARIFADO",
                           "SEQUENCIAL_PRODUTO", "ID_ORDEM_PRODUCAO"}));
    for (int i = 0; i < l.qEtq->FieldCount(); ++i) {
        const TField &f = l.qEtq->Fields(i);
        if (f.FieldName() == QLatin1String("CODBAR_ETIQUETA")) {
            EXPECT_EQ(f.DataType(), ftString);
            EXPECT_EQ(f.Size(), 40);
        } else {
            EXPECT_EQ(f.DataType(), ftInteger) << f.FieldName().toStdString();
        }
    }
    // Counters are zero-padded to three digits, so 0 shows as "000".
    EXPECT_EQ(t.contadores(), QStringList({"000", "000", "000"}));

    // The grid shows the reading's order and the code, nothing else.
    t.estacao.acrescenta(QStringLiteral("R000000000001112"));
    const TDataSetTableModel *m = l.DBGrid1->dataModel();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!l.DBGrid1->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Ordem", "Código de Barras"}));
    EXPECT_EQ(t.grade(), QList<QStringList>({{"1", "R000000000001112"}}));
}

TEST(LeituraEtiqueta, RackOfThreeWithTwoReadIsNotConfirmedUntilTheThirdLabel)
{
    Seam seam;
    Tela t;
    // Setting qtd_registros alone does not redraw. AtualizaResumoEtiquetas puts 3 on the rack
    // counter and 3 - 0 = 3 as remaining.
    t.lista.qtd_registros = 3;
    t.lista.AtualizaResumoEtiquetas();
    t.mostra();
    EXPECT_EQ(t.contadores(), QStringList({"003", "000", "003"}));

    // Each posted row refreshes the list and the counters by itself.
    t.estacao.acrescenta(QStringLiteral("R000000000001112"));
    t.estacao.acrescenta(QStringLiteral("R000000000001122"));
    // With two rows posted, read is 2 and remaining is 3 - 2 = 1.
    EXPECT_EQ(t.contadores(), QStringList({"003", "002", "001"}));
    EXPECT_EQ(t.grade(), QList<QStringList>({{"1", "R000000000001112"}, {"2", "R000000000001122"}}));

    // OK with 2 of 3 read shows one message dialog at font size 20, keeps the window open and sets
    // no result.
    Seam::clickButton(&t.lista, QStringLiteral("SpeedButton2"));
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].kind, TModalShown::MessageDialog);
    EXPECT_EQ(seam.messages[0].text, kIncompleta32);
    EXPECT_EQ(seam.messages[0].fontSize, 20);
    EXPECT_TRUE(t.lista.isVisible());
    EXPECT_EQ(t.lista.ModalResult(), Lista::mrNone);

    // The station raises the rack to 4 pieces, then back to 3.
    t.lista.qtd_registros = 4;
    t.lista.AtualizaResumoEtiquetas();
    // Raising the rack to 4 with 2 read gives 4 - 2 = 2 remaining, so remaining is recomputed from
    // the new rack size.
    EXPECT_EQ(t.contadores(), QStringList({"004", "002", "002"}));
    t.lista.qtd_registros = 3;
    t.lista.AtualizaResumoEtiquetas();

    t.estacao.acrescenta(QStringLiteral("R000000000002112"));
    // The third label makes 3 read and 0 remaining.
    EXPECT_EQ(t.contadores(), QStringList({"003", "003", "000"}));
    Seam::clickButton(&t.lista, QStringLiteral("SpeedButton2"));
    EXPECT_EQ(seam.messages.size(), 1) << "a complete rack is confirmed without a message";
    EXPECT_FALSE(t.lista.isVisible());
    EXPECT_EQ(t.lista.result(), QDialog::Accepted);
    EXPECT_EQ(t.lista.ModalResult(), Lista::mrOk);
    EXPECT_EQ(t.lista.qEtq->RecordCount(), 3) << "the station reads the rows after the window closed";
}

// Rack of 2 with one posted row. F12 opens the manual box and the second code is typed; OK, with
// the box still holding that code, reads it through the station first. lidas lists only the typed
// code, so rows posted with acrescenta do not appear there.
TEST(LeituraEtiqueta, OkTakesALabelStillInTheManualBoxFirst)
{
    Seam seam;
    Tela t;
    t.lista.qtd_registros = 2;
    t.mostra();
    t.estacao.acrescenta(QStringLiteral("R000000000001112"));
    t.tecla(Qt::Key_F12);
    QTest::keyClicks(t.lista.edtCodBarManual, QStringLiteral("R000000000001122"));

    Seam::clickButton(&t.lista, QStringLiteral("SpeedButton2"));
    EXPECT_EQ(t.estacao.lidas, QStringList{"R000000000001122"});
    // No incomplete-rack message appears, because the typed label made 2 of 2 before the count was
    // checked.
    EXPECT_TRUE(seam.messages.isEmpty()) << textos(seam).join('|').toStdString();
    EXPECT_EQ(t.lista.ModalResult(), Lista::mrOk);
    EXPECT_FALSE(t.lista.isVisible());
}

TEST(LeituraEtiqueta, LeavingWithoutOkOrCancelMustBeConfirmed)
{
    Seam seam;
    Tela t;
    t.lista.qtd_registros = 2;
    t.mostra();
    t.estacao.acrescenta(QStringLiteral("R000000000001112"));

    // The window's close command (Alt+F4) before OK or Cancel.
    t.lista.close();
    // The close is refused: one confirmation message at font size 20, and the window stays
    // visible.
    ASSERT_EQ(textos(seam), QStringList{kConfirmar});
    EXPECT_EQ(seam.messages[0].fontSize, 20);
    EXPECT_TRUE(t.lista.isVisible());

    // Cancel closes with an incomplete rack, and asks nothing.
    Seam::clickButton(&t.lista, QStringLiteral("SpeedButton1"));
    // Still the single earlier message, since Cancel asks nothing.
    EXPECT_EQ(seam.messages.size(), 1);
    EXPECT_FALSE(t.lista.isVisible());
    EXPECT_EQ(t.lista.result(), QDialog::Rejected);
    EXPECT_EQ(t.lista.ModalResult(), Lista::mrCancel);

    // Once answered, the window may be shown and closed again.
    t.mostra();
    t.lista.close();
    EXPECT_EQ(seam.messages.size(), 1);
    EXPECT_FALSE(t.lista.isVisible());
}

// Esc on a rack of 3 with nothing read cancels without a message, giving the same result as the
// Cancel button.
TEST(LeituraEtiqueta, EscCancelsTheRack)
{
    Seam seam;
    Tela t;
    t.lista.qtd_registros = 3;
    t.mostra();
    t.tecla(Qt::Key_Escape);
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_EQ(t.lista.ModalResult(), Lista::mrCancel);
    EXPECT_FALSE(t.lista.isVisible());
}

// Six cases over the manual flag, input form and reader type. Only manual true with form L or A
// and reader L lock the manual entry on.
TEST(LeituraEtiqueta, ManualEntryIsLockedOnOnlyForAKeyboardReaderOnAReaderForm)
{
    struct Caso {
        bool manual;
        const char *forma;
        const char *tipo;
        bool travada;
    };
    const Caso casos[] = {
        {true, "L", "L", true},  {true, "A", "L", true},  {false, "L", "L", false},
        {true, "B", "L", false}, {true, "M", "L", false}, {true, "L", "S", false},
    };
    // A fresh Tela is built for each case, so no tick, focus or text carries from one case to the
    // next.
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.manual << " " << c.forma << " " << c.tipo);
        Tela t;
        t.estacao.manual = c.manual;
        t.estacao.forma = QString::fromLatin1(c.forma);
        t.estacao.tipoLeitor = QString::fromLatin1(c.tipo);
        t.mostra();
        QCheckBox *box = t.lista.cbCodBarManual;
        QLineEdit *edit = t.lista.edtCodBarManual;
        // Locked means ticked and not clickable, with the edit enabled. Unlocked leaves the box
        // clickable and unticked, with the edit disabled.
        EXPECT_EQ(box->isChecked(), c.travada);
        EXPECT_EQ(box->isEnabled(), !c.travada);
        EXPECT_EQ(edit->isEnabled(), c.travada);
        // When locked, the edit holds focus at once and F12 leaves the tick on.
        if (c.travada) {
            EXPECT_EQ(t.lista.focusWidget(), edit);
            t.tecla(Qt::Key_F12);
            EXPECT_TRUE(box->isChecked()) << "F12 cannot switch a keyboard reader's entry off";
            EXPECT_TRUE(edit->isEnabled());
        }
    }
}

TEST(LeituraEtiqueta, F12SwitchesManualEntryOnAndOff)
{
    Tela t;
    t.mostra();
    QLineEdit *edit = t.lista.edtCodBarManual;
    t.tecla(Qt::Key_F12);
    EXPECT_TRUE(t.lista.cbCodBarManual->isChecked());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // Text typed in lower case comes out in upper case.
    QTest::keyClicks(edit, QStringLiteral("r00ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("R00AB")) << "the box takes upper case";
    edit->setText(QString());

    // A second F12 unticks the box and disables the edit.
    t.tecla(Qt::Key_F12);
    EXPECT_FALSE(t.lista.cbCodBarManual->isChecked());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(edit->text().isEmpty());

    t.tecla(Qt::Key_F12);
    QTest::keyClicks(edit, QStringLiteral("R0001"));
    // Unticking empties the box without reading what it held.
    t.lista.cbCodBarManual->click();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(t.estacao.lidas.isEmpty());
}

TEST(LeituraEtiqueta, ManualLabelsGoThroughTheStationsReading)
{
    Seam seam;
    Tela t;
    t.estacao.manual = true;
    t.estacao.tipoLeitor = QStringLiteral("L");
    // A code listed in recusadas is refused by the station; further down, typing it yields the
    // already-read message.
    t.estacao.recusadas << QStringLiteral("R000000000001112");
    t.lista.qtd_registros = 3;
    t.mostra();
    QLineEdit *edit = t.lista.edtCodBarManual;
    // With a keyboard reader and manual on, focus starts in the edit, as in the table test.
    ASSERT_EQ(t.lista.focusWidget(), edit);

    // A keyboard reader types the code and Enter: the label is read, the box
    // is emptied and waits for the next one.
    QTest::keyClicks(edit, QStringLiteral("  r000000000001122 "));
    QTest::keyClick(edit, Qt::Key_Return);
    // The surrounding spaces are dropped and the code is upper-cased before it reaches the
    // station: "  r000000000001122 " arrives as "R000000000001122".
    EXPECT_EQ(t.estacao.lidas, QStringList{"R000000000001122"});
    // 3 pieces, 1 read, 2 remaining.
    EXPECT_EQ(t.contadores(), QStringList({"003", "001", "002"}));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(t.lista.focusWidget(), edit);

    // Refused by the station: its message, no row, the code stays for correction.
    QTest::keyClicks(edit, QStringLiteral("R000000000001112"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(textos(seam), QStringList{"Etiqueta já Lida!"});
    // Still one row, because the refused code adds none.
    EXPECT_EQ(t.lista.qEtq->RecordCount(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("R000000000001112"));

    // Corrected, then a blank box: nothing goes to the station.
    edit->setFocus();
    edit->setText(QStringLiteral("R000000000002112"));
    // ClearActiveControl reads the focused box as Enter does, so the corrected code becomes the
    // second row and the counters read 3, 2, 1.
    t.lista.ClearActiveControl();
    EXPECT_EQ(t.contadores(), QStringList({"003", "002", "001"}));
    edit->setFocus();
    edit->setText(QStringLiteral("   "));
    t.lista.ClearActiveControl();
    // The spaces-only text trims to nothing and is not passed on. lidas keeps its three entries:
    // the first code, the refused one and the corrected one.
    EXPECT_EQ(t.estacao.lidas.size(), 3);
    EXPECT_EQ(t.grade(), QList<QStringList>({{"1", "R000000000001122"}, {"2", "R000000000002112"}}));
}

// Manual entry is switched on by F12 without a keyboard reader. After Enter the row is added and
// the box emptied, but focus leaves the edit.
TEST(LeituraEtiqueta, WithoutAKeyboardReaderTheFocusStaysWhereTheOperatorMovedIt)
{
    Tela t;
    t.lista.qtd_registros = 3;
    t.mostra();
    t.tecla(Qt::Key_F12);
    QLineEdit *edit = t.lista.edtCodBarManual;
    QTest::keyClicks(edit, QStringLiteral("R000000000001122"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(t.lista.qEtq->RecordCount(), 1);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_NE(t.lista.focusWidget(), edit);
}

TEST(LeituraEtiqueta, TextsInSpanishAndEnglish)
{
    struct Idioma {
        const char *arquivo, *titulo, *pecas, *lidas, *restantes, *ordem, *incompleta, *confirmar;
    };
    const Idioma idiomas[] = {
        {":/i18n/station_hookrack_es.qm", "Etiquetas Leídas", "Gancho", "Leídas", "Restantes", "Orden",
         "Se leyeron 2 etiquetas. ¡Pero se informaron 3 piezas en el gancho!\r¡Cancele la operación o complete la "
         "lectura!",
         "¡Debe confirmar con el botón \"OK\" o cancelar el proceso con el botón \"Cancela\" para salir de esta "
         "pantalla!"},
        {":/i18n/station_hookrack_en.qm", "Labels Read", "Hook Rack", "Read", "Remaining", "Order",
         "2 labels were read. But 3 pieces were entered for the hook rack!\rCancel the operation or complete the "
         "reading!",
         "You must confirm with the \"OK\" button or cancel the process with the \"Cancel\" button to leave this "
         "screen!"},
    };
    // aberta is built before any translator is installed, to show that an existing window
    // retranslates on LanguageChange; t is built after installation.
    Tela aberta;
    for (const Idioma &i : idiomas) {
        SCOPED_TRACE(i.arquivo);
        QTranslator tradutor;
        ASSERT_TRUE(tradutor.load(QString::fromLatin1(i.arquivo)));
        QApplication::installTranslator(&tradutor);
        // Posted LanguageChange events are delivered now, so existing widgets retranslate before
        // the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        Tela t;
        for (const Lista *l : {&t.lista, &aberta.lista}) {
            EXPECT_EQ(l->windowTitle(), QString::fromUtf8(i.titulo));
            EXPECT_EQ(l->Label2->text(), QString::fromUtf8(i.pecas));
            EXPECT_EQ(l->Label3->text(), QString::fromUtf8(i.lidas));
            EXPECT_EQ(l->Label4->text(), QString::fromUtf8(i.restantes));
            // Model column 1 holds the order header, the first visible column.
            EXPECT_EQ(l->DBGrid1->dataModel()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8(i.ordem));
        }
        // The translated texts separate their two sentences with a carriage return.
        EXPECT_EQ(Lista::textoLeituraIncompleta(2, 3), QString::fromUtf8(i.incompleta));
        EXPECT_EQ(Lista::textoConfirmarOuCancelar(), QString::fromUtf8(i.confirmar));

        // The translator is removed and events are delivered again, so the next language and the
        // final checks start from the untranslated texts.
        QApplication::removeTranslator(&tradutor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // With no translator left, the window built first is back in Portuguese, and the message uses
    // a carriage return where kIncompleta32 has a newline.
    EXPECT_EQ(aberta.lista.windowTitle(), QStringLiteral("Etiquetas Lidas"));
    EXPECT_EQ(Lista::textoLeituraIncompleta(2, 3), QString(kIncompleta32).replace('\n', '\r'));
}
