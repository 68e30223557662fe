// HTML tooltip benchmark: a tooltip of N words of mixed styles followed by a 10 × 10 table,
// measured and drawn by the tooltip's own renderer into a memory context 400 pixels wide; beside
// it QTextDocument parsing, laying out and drawing the same markup at the same width, in the
// same run. The sizes 250 to 4,000 words show how the time grows with the length.
//
//     bench_html [RUNS]        default 30 runs per case
//
// Each case runs once to warm up, then RUNS times; the median and the best time are shown.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/gdi.h>
#include <ardeno/platform/wnd.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 400;
using Clock = std::chrono::steady_clock;

// Words of varying length with bold, italic and coloured runs and a break every 60 words, then
// the table.
std::string Tooltip(int words)
{
    static const char* const vocabulary[] = {"bar",    "spacing", "cover",  "concrete", "stirrup", "diameter",
                                             "length", "anchor",  "weight", "grade",    "mark",    "schedule"};
    std::string html = "<h2>Bar schedule</h2><br>";
    for (int i = 0; i < words; ++i) {
        const char* word = vocabulary[i % 12];
        if (i % 17 == 0) html += std::string("<b>") + word + "</b>";
        else if (i % 23 == 0) html += std::string("<i>") + word + "</i>";
        else if (i % 29 == 0) html += std::string("<font color=red>") + word + "</font>";
        else html += word;
        html += (i % 60 == 59) ? "<br>" : " ";
    }
    html += "<table border=1 cellpadding=2>";
    for (int r = 0; r < 10; ++r) {
        html += "<tr>";
        for (int c = 0; c < 10; ++c) html += "<td>R" + std::to_string(r) + "C" + std::to_string(c) + "</td>";
        html += "</tr>";
    }
    html += "</table>";
    return html;
}

struct Timing {
    double medianMs = 0;
    double bestMs = 0;
};

Timing Measure(int runs, const std::function<void()>& once)
{
    once();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        once();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return Timing{times[times.size() / 2], times.front()};
}

// The renderer: measure, then draw into a white bitmap as tall as the text.
Timing Drawer(const std::string& html, int runs, CSize* size)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kWidth + 2, 20000);
    CBitmap* old = dc.SelectObject(&bitmap);
    const Timing t = Measure(runs, [&] {
        CPPHtmlDrawer drawer;
        drawer.SetMaxWidth(kWidth);
        SIZE s{};
        drawer.Measure(&dc, html.c_str(), &s);
        const CRect rect(0, 0, s.cx, s.cy);
        dc.FillSolidRect(&rect, RGB(255, 255, 255));
        drawer.Render(&dc, &rect);
        *size = CSize(s.cx, s.cy);
    });
    dc.SelectObject(old);
    return t;
}

// The toolkit's rich text: parse, lay out at the width, draw into an image as tall as the text.
Timing TextDocument(const std::string& html, int runs, CSize* size)
{
    QImage image(kWidth + 2, 20000, QImage::Format_RGB32);
    return Measure(runs, [&] {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setHtml(QString::fromUtf8(html.c_str()));
        doc.setTextWidth(kWidth);
        const QSizeF s = doc.documentLayout()->documentSize();
        QPainter painter(&image);
        painter.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
        doc.drawContents(&painter, QRectF(QPointF(0, 0), s));
        *size = CSize(static_cast<int>(s.width()), static_cast<int>(s.height()));
    });
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ardeno::EnsureApplication();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    std::printf("HTML tooltip: N words and a 10 x 10 table, %d pixels wide, measured and drawn (%d runs)\n\n", kWidth,
                runs);
    std::printf("%7s  %-15s %10s %10s %12s %12s\n", "words", "renderer", "median ms", "best ms", "us per word",
                "size");
    for (const int words : {250, 500, 1000, 2000, 4000}) {
        const std::string html = Tooltip(words);
        CSize ours, theirs;
        const Timing a = Drawer(html, runs, &ours);
        const Timing b = TextDocument(html, runs, &theirs);
        std::printf("%7d  %-15s %10.2f %10.2f %12.2f %5d x %-5d\n", words, "CPPHtmlDrawer", a.medianMs, a.bestMs,
                    1000.0 * a.medianMs / words, ours.cx, ours.cy);
        std::printf("%7s  %-15s %10.2f %10.2f %12.2f %5d x %-5d\n", "", "QTextDocument", b.medianMs, b.bestMs,
                    1000.0 * b.medianMs / words, theirs.cx, theirs.cy);
        std::printf("%7s  ratio %.2f\n\n", "", a.medianMs / b.medianMs);
    }
    return 0;
}
