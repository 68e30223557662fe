// The application object: the library runs in the host's QApplication, and a QApplication made
// after the library had to make its own stops the program with the reason instead of crashing.
// Each case runs in a fresh process (the death-test child), since a process has one application.
#include <ardeno/gridctrl.h>
#include <ardeno/qt.h>

#include <QApplication>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int g_argc = 1;
char g_name[] = "host";
char* g_argv[] = {g_name, nullptr};

// A host as Qt programs are written: its QApplication first, then windows, then its loop.
void RunHost()
{
    QApplication app(g_argc, g_argv);
    QMainWindow main;
    ardeno::CWidgetWnd host(&main);
    CGridCtrl grid(5, 5, 1, 1);
    const bool created = grid.Create(CRect(0, 0, 200, 100), &host, 1);
    main.setCentralWidget(ardeno::WidgetOf(&grid));
    main.show();
    // The host's loop delivers the framework's posted messages and timers.
    struct Quitter : CWnd {
        void OnTimer(UINT_PTR) override { QCoreApplication::quit(); }
    } quitter;
    quitter.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    quitter.SetTimer(1, 10, nullptr);
    app.exec();
    std::exit(created && QCoreApplication::instance() == &app && grid.GetSafeHwnd() ? 0 : 1);
}

// A window made before the program's QApplication: the library had to make its own.
void MakeApplicationAfterAWindow()
{
    CWnd early;
    early.CreateEx(0, nullptr, "early", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0);
    QApplication app(g_argc, g_argv);
}

class Application : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Application, TheHostsApplicationAndLoopAreUsed)
{
    EXPECT_EXIT(RunHost(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Application, AnApplicationMadeAfterTheLibrarysOwnIsRefusedWithTheReason)
{
    EXPECT_DEATH(MakeApplicationAfterAWindow(), "made its QApplication after the library had made one of its own");
}

} // namespace
