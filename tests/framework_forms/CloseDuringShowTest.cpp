// A window closed while its show handler still runs, shown modally: the
// display ends as soon as it is up instead of waiting on a hidden window.
// The show handler closes it itself, or it opens another window and the
// host closes every window of the module while that one waits (a timed run
// of the host with the stop panel shown at start).

#include "framework/ModuleForm.h"
#include "framework/TF_Single_Form5.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

class ClosingScreen : public TF_Single_Form5
{
public:
    std::function<void(ClosingScreen *)> onShow;
    int shows = 0;
    int closeQueries = 0;

protected:
    void FormShow() override
    {
        if (++shows == 1 && onShow)
            onShow(this);
    }
    void FormCloseQuery(bool &CanClose) override
    {
        ++closeQueries;
        TF_Single_Form5::FormCloseQuery(CanClose);
    }
};

struct Case {
    const char *name;
    std::function<void(ClosingScreen *)> onShow;
};

TEST(CloseDuringShow, ModalDisplayEndsOnceUp)
{
    const Case cases[] = {
        {"the show handler closes it", [](ClosingScreen *s) { s->close(); }},
        {"the host closes every window while one opened from here waits",
         [](ClosingScreen *s) {
             ClosingScreen inner;
             inner.setObjectName(QStringLiteral("inner"));
             QTimer::singleShot(0, s, [] {
                 for (QWidget *w : QApplication::topLevelWidgets())
                     if (w->isVisible())
                         w->close();
             });
             inner.exec();
             EXPECT_FALSE(inner.isVisible());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClosingScreen screen;
        screen.setObjectName(QStringLiteral("outer"));
        screen.onShow = c.onShow;
        // Without the fix the display would wait for ever: after 10 s the
        // window is shown and hidden again, which ends it.
        bool timedOut = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &screen, [&] {
            timedOut = true;
            screen.show();
            screen.hide();
        });
        watchdog.start(10000);
        QElapsedTimer elapsed;
        elapsed.start();
        screen.exec();
        watchdog.stop();
        EXPECT_FALSE(timedOut);
        EXPECT_LT(elapsed.elapsed(), 5000);
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(screen.shows, 1);
        EXPECT_EQ(screen.closeQueries, 1);
        EXPECT_EQ(screen.result(), int(QDialog::Rejected));
    }
}

} // namespace
