// Reading printed PDF files back: their pages' text (pdftotext) and pictures (pdftoppm), and
// where a point of the page mapping lands in such a picture.
#pragma once

#include <ardeno/gridctrl.h>

#include "view/print_state.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace printtest {

inline std::string ScratchPath(const std::string& name)
{
    const char* dir = std::getenv("ARDENO_TEST_TMP");
    const std::filesystem::path base =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "ardeno_print_tests";
    std::filesystem::create_directories(base);
    return (base / name).string();
}

// The tool's standard output; empty when it did not run.
inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, in order (pdftotext ends each page with a form feed).
inline QStringList PageTexts(const std::string& pdf)
{
    QStringList pages = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

constexpr int kDpi = 150;

// One page rendered without smoothing, so that hairlines are whole pixels.
inline QImage RenderPage(const std::string& pdf, int page)
{
    const std::string prefix = pdf + ".page";
    Run("pdftoppm", {"-r", QString::number(kDpi), "-aa", "no", "-aaVector", "no", "-png", "-singlefile", "-f",
                     QString::number(page), "-l", QString::number(page), QString::fromStdString(pdf),
                     QString::fromStdString(prefix)});
    return QImage(QString::fromStdString(prefix + ".png"));
}

// A grid whose printing state the tests read, counting its printing callbacks.
class PrintGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    const ardeno::detail::PrintState& State() const { return *m_pPrint; }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        ++begins;
        CGridCtrl::OnBeginPrinting(pDC, pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        ++pages;
        CGridCtrl::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        ++ends;
        CGridCtrl::OnEndPrinting(pDC, pInfo);
    }
    int begins = 0;
    int pages = 0;
    int ends = 0;
};

// Where a point of the page's logical space (x from the grid's left edge, y from the page's
// top) lands in a page rendered at kDpi, for a PDF printer at `deviceDpi` with 10 mm margins.
inline QPoint PagePixel(const ardeno::detail::PrintState& s, int deviceDpi, double x, double y)
{
    const double margin = 10.0 / 25.4 * kDpi;
    const double dx = (x + 4 * s.charSize.cx) * s.paperSize.cx / s.pageSize.cx;
    const double dy = y * s.paperSize.cy / s.pageSize.cy;
    return QPoint(static_cast<int>(margin + dx * kDpi / deviceDpi), static_cast<int>(margin + dy * kDpi / deviceDpi));
}

// True when some pixel within `reach` pixels of the point, along the given direction, is dark.
inline bool InkNear(const QImage& image, QPoint p, bool vertical, int reach = 3)
{
    for (int d = -reach; d <= reach; ++d) {
        const QPoint q = vertical ? QPoint(p.x(), p.y() + d) : QPoint(p.x() + d, p.y());
        if (image.valid(q) && qGray(image.pixel(q)) < 100) return true;
    }
    return false;
}

} // namespace printtest
