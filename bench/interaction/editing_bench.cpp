// In-place editing on a 1,000,000 x 20 grid scrolled to the bottom: open the text editor on the
// focus cell, type ten characters as key events, end with Enter and let the editor close - beside
// a bare QLineEdit created, shown, typed into and deleted the same way in the same run. The
// toolkit's painting is left out of both: paint requests are flushed outside the timed part.
#include <ardeno/gridctrl.h>

#include "platform/qt/wnd_peer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kRows = 1'000'000;
constexpr int kCols = 20;
const char kTyped[] = "abcdefghij";

void SendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void TypeTen(QWidget* target)
{
    for (const char* c = kTyped; *c; ++c) SendKey(target, Qt::Key_A + (*c - 'a'), QString(QChar(*c)));
}

// The posted WM_CLOSE and the deferred deletions, without the paint requests.
void RunPostedMessages()
{
    QCoreApplication::sendPostedEvents(nullptr, ardeno::detail::PostedMessageEventType());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct BigGrid {
    CWnd host;
    CGridCtrl grid{kRows, kCols, 1, 1};
    BigGrid()
    {
        host.CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 600), nullptr, 0);
        grid.Create(CRect(0, 0, 880, 580), &host, 1);
        grid.SetFocusCell(kRows - 1, 3);
        grid.EnsureVisible(kRows - 1, 3);
        ardeno::PumpMessages();
    }
};

// Made in main after the application object and destroyed before it.
BigGrid* g_grid = nullptr;

BigGrid& Grid()
{
    return *g_grid;
}

void BM_GridEditTenCharactersAndEnter(benchmark::State& state)
{
    BigGrid& big = Grid();
    CGridCtrl& grid = big.grid;
    int row = kRows - 1;
    for (auto _ : state) {
        grid.OnEditCell(row, 3, VK_LBUTTON, 0);
        CWnd* editor = CWnd::GetFocus();
        HWND peer = editor ? editor->GetSafeHwnd() : nullptr;
        if (!peer || !peer->inner) {
            state.SkipWithError("no editor opened");
            break;
        }
        QWidget* line = peer->inner;
        TypeTen(line);
        SendKey(line, Qt::Key_Return, QStringLiteral("\r"));
        RunPostedMessages();
        state.PauseTiming();
        QCoreApplication::processEvents(); // the paints, untimed
        row = row == kRows - 1 ? kRows - 2 : kRows - 1;
        grid.SetFocusCell(row, 3);
        state.ResumeTiming();
    }
    if (grid.GetItemText(kRows - 1, 3) != kTyped) state.SkipWithError("the typed text was not stored");
}
BENCHMARK(BM_GridEditTenCharactersAndEnter)->Unit(benchmark::kMicrosecond);

// A line edit over a cell of the grid's window, shown with the focus.
QLineEdit* ShownLineEdit()
{
    auto* line = new QLineEdit(QStringLiteral("cell text"), Grid().grid.GetSafeHwnd()->widget);
    line->setGeometry(100, 400, 80, 20);
    line->show();
    line->setFocus();
    return line;
}

void BM_BareLineEditCreateAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        delete ShownLineEdit();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareLineEditCreateAndShow)->Unit(benchmark::kMicrosecond);

void BM_BareLineEditTenCharactersAndEnter(benchmark::State& state)
{
    for (auto _ : state) {
        QLineEdit* line = ShownLineEdit();
        line->selectAll();
        TypeTen(line);
        SendKey(line, Qt::Key_Return, QStringLiteral("\r"));
        benchmark::DoNotOptimize(line->text());
        line->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareLineEditTenCharactersAndEnter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ardeno::EnsureApplication();
    benchmark::Initialize(&argc, argv);
    auto big = std::make_unique<BigGrid>();
    g_grid = big.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_grid = nullptr;
    big.reset();
    return 0;
}
