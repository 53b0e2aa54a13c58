// Exit handlers of controls: run once per focus change, also when the
// handler itself puts a message in front of the operator.

#include "dialogs/U_Mensagem.h"
#include "framework/TFilter5.h"
#include "session/ModalSeam.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

class CodeScreen : public TFilter5
{
public:
    QLineEdit *codigo = new QLineEdit(this);
    QLineEdit *descricao = new QLineEdit(this);
    int saidas = 0;

    explicit CodeScreen(bool recusa)
    {
        ClientLayout()->addWidget(codigo);
        ClientLayout()->addWidget(descricao);
        setOnExit(codigo, [this, recusa] {
            ++saidas;
            if (recusa)
                MostraMensagem(QStringLiteral("Código inválido!"), 20);
        });
    }
};

} // namespace

TEST(ExitHandler, RunsOnceWhetherOrNotItShowsAMessage)
{
    for (const bool recusa : {false, true}) {
        SCOPED_TRACE(recusa);
        TRecordingModalSeam seam;
        CodeScreen tela(recusa);
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        tela.codigo->setFocus();

        QTest::keyClicks(tela.codigo, QStringLiteral("12"));
        QTest::keyClick(tela.codigo, Qt::Key_Return);
        EXPECT_EQ(tela.saidas, 1);
        EXPECT_EQ(seam.messages.size(), recusa ? 1 : 0);

        // The next exit is a new one.
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        tela.codigo->setFocus();
        tela.descricao->setFocus();
        EXPECT_EQ(tela.saidas, 2);
        tela.hide();
    }
}
