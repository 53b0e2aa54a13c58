// The entry list in the host's other languages.
#include "BrowserFixture.h"

#include "browser/TBandedGrid.h"
#include "browser/TF_PesagemDesossa.h"
#include "session/ModalSeam.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// Every caption, column title and hint of the screen's own controls, by
// control name.
QMap<QString, QString> textos(TF_PesagemDesossa *f)
{
    QMap<QString, QString> t;
    t[QStringLiteral("window")] = f->windowTitle();
    for (QLabel *l : {f->Label1, f->Label2, f->lblProcessos, f->lblTerminal, f->lblLegendaEncerrada,
                      f->lblLegendaIniciada, f->lblLegendaProgramada})
        t[l->objectName()] = l->text();
    for (QCheckBox *c : {f->chkProgramada, f->chkIniciado, f->chkEncerrada})
        t[c->objectName()] = c->text();
    for (QToolButton *b : {f->btnIniciar, f->btnParar, f->B_Encerra, f->B_EncerrarOP}) {
        t[b->objectName()] = b->text();
        t[b->objectName() + QStringLiteral(".hint")] = b->toolTip();
    }
    for (QWidget *w : {static_cast<QWidget *>(f->QueltoDateTimeEdit1), static_cast<QWidget *>(f->DBMemo1),
                       static_cast<QWidget *>(f->pnlFiltraSituacao)})
        t[w->objectName() + QStringLiteral(".hint")] = w->toolTip();
    // Columns without a caption are skipped; the others are keyed by field name, which is how the
    // test below finds "SITUACAO_OP".
    const TBandedGridModel *m = f->cxGrid1DBBandedTableView1->dataModel();
    for (const TBandedColumn &c : m->columns())
        if (!c.caption.isEmpty())
            t[c.fieldName] = c.caption;
    return t;
}

TEST(EntryListLanguage, EveryTextHasSpanishAndEnglish)
{
    BrowserFixture s;
    TRecordingModalSeam seam;
    // Locals are destroyed in reverse order, so the form goes first and language 1 is restored
    // after it, ready for the next test.
    auto volta = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    TF_PesagemDesossa f;
    const QMap<QString, QString> pt = textos(&f);
    // Words that read the same in the other language.
    const QStringList iguais{QStringLiteral("Terminal"), QStringLiteral("Programada"), QStringLiteral("Iniciada"),
                             QStringLiteral("I&niciar"), QStringLiteral("&Parar"), QStringLiteral("Finalizar"),
                             QStringLiteral("O. P."), QStringLiteral("Realizada"), QStringLiteral("Programado")};
    // In language 2 the words listed in iguais may match the first reading; in language 3 every
    // text must differ.
    for (int lingua : {2, 3}) {
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(lingua);
        // Events are processed before reading, so any change that the switch posts reaches the
        // widgets.
        QCoreApplication::processEvents();
        const QMap<QString, QString> outra = textos(&f);
        for (auto it = pt.cbegin(); it != pt.cend(); ++it) {
            EXPECT_FALSE(outra.value(it.key()).isEmpty()) << it.key().toStdString();
            if (!(lingua == 2 && iguais.contains(it.value())))
                EXPECT_NE(outra.value(it.key()), it.value()) << lingua << ' ' << it.key().toStdString();
        }
        // The static message must follow the active language too.
        EXPECT_NE(TF_PesagemDesossa::msgDataMaior(), QStringLiteral("Data ordem não pode ser maior que a atual !"));
    }
    // After the loop language 3 is still active, so these are its exact texts.
    EXPECT_EQ(textos(&f).value(QStringLiteral("window")), QStringLiteral("Production Entry"));
    EXPECT_EQ(textos(&f).value(QStringLiteral("SITUACAO_OP")), QStringLiteral("Status"));
}

} // namespace
