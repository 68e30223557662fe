// Pictures, string resources and animation: the sources a host registers, the library's own
// pictures, image files, the image strip and the picture styles.
#include "tooltip_html/html_fixture.h"

#include "core/temp_path.h"

#include <ardeno/tooltip/tipresources.h>

#include <QBuffer>
#include <QImage>

#include <fstream>
#include <string>

namespace ardeno::test {
namespace {

// Feeds pictures, strings and an image strip to the HTML drawer and checks the size and pixels of
// what it lays out. Pictures are made in memory, as PNG bytes for a source or file, or as a Canvas
// bitmap registered for a handle, and a Drawn then measures and renders the markup. The measured
// size is one more than the content each way, so a 5 × 7 picture gives 6 × 8 and markup that shows
// nothing gives 1 × 1. Sources are set through free functions and outlive a drawer, so tests that
// register one must clear it again.
std::string PngBytes(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The length is passed along because PNG data contains zero bytes, which would end a plain C
    // string early.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// An empty function takes a source away again. Declared first in a test, the guard is destroyed
// last and also runs when an ASSERT leaves the test early, so no source leaks into the next test.
// A test that registers another library name must add it here.
struct SourceGuard {
    ~SourceGuard()
    {
        ardeno::SetPictureSource("tools", {});
        ardeno::SetPictureSource(nullptr, {});
        ardeno::SetStringSource(nullptr, {});
    }
};

// Draws the text at the top-left of a white canvas of its size.
struct Drawn {
    CPPHtmlDrawer drawer;
    CSize size;
    std::unique_ptr<Canvas> canvas;
    explicit Drawn(const std::string& html) { Draw(html); }
    // Measuring comes first, because the canvas and the rectangle to render into are made from the
    // size it returns.
    void Draw(const std::string& html)
    {
        size = MeasureHtml(drawer, html);
        Redraw();
    }
    // Renders again without measuring, on a fresh white canvas, so a change in the drawer's state
    // such as a hot link or a new animation frame shows without traces of the last drawing.
    void Redraw()
    {
        canvas = std::make_unique<Canvas>(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
        const CRect rect(0, 0, size.cx, size.cy);
        drawer.Render(&canvas->dc, &rect);
    }
};

TEST(HtmlPictures, LibraryNamesLoadOnlyFromRegisteredSources)
{
    SourceGuard guard;
    EXPECT_EQ(Drawn("<bmp srcdll=tools iddll=3>").size, CSize(1, 1)); // nothing registered: nothing shown
    // The source receives the number from iddll. Returning false means there is no such picture,
    // which ends in the same 1 × 1 as an unregistered library.
    ardeno::SetPictureSource("tools", [](UINT id, std::string& bytes) {
        if (id != 3) return false;
        bytes = PngBytes(5, 7, qRgb(255, 0, 0));
        return true;
    });
    Drawn shown("<bmp srcdll=tools iddll=3>");
    EXPECT_EQ(shown.size, CSize(6, 8));
    EXPECT_EQ(shown.canvas->At(2, 3), RGB(255, 0, 0));
    EXPECT_EQ(Drawn("<bmp srcdll=tools iddll=4>").size, CSize(1, 1));
    EXPECT_EQ(Drawn("<bmp srcdll=other iddll=3>").size, CSize(1, 1));
    // Sizes are pixels or percentages of the picture's own.
    EXPECT_EQ(Drawn("<bmp srcdll=tools iddll=3 width=200% height=10>").size, CSize(11, 11));
}

TEST(HtmlPictures, ApplicationResourcesFallBackToTheLibrarysOwn)
{
    // No source is set yet, so the first two numbers are answered by the library's own pictures.
    SourceGuard guard;
    EXPECT_EQ(Drawn("<bmp idres=17126>").size, CSize(133, 12)); // the library's bitmap 17126
    EXPECT_EQ(Drawn("<icon idres=139 width=16 height=16>").size, CSize(17, 17));
    // This source ignores the number and answers every request, so it takes precedence over the
    // library's 17126 and also serves 99999, both as 3 × 3.
    ardeno::SetPictureSource(nullptr, [](UINT, std::string& bytes) {
        bytes = PngBytes(3, 3, qRgb(0, 0, 255));
        return true;
    });
    EXPECT_EQ(Drawn("<bmp idres=17126>").size, CSize(4, 4));
    EXPECT_EQ(Drawn("<bmp idres=99999>").size, CSize(4, 4));
}

TEST(HtmlPictures, HandlesAreOnlyThoseRegisteredAndMasksLeaveTheBackground)
{
    Canvas picture(4, 2);
    picture.dc.FillSolidRect(0, 0, 2, 2, RGB(0, 0, 255));
    picture.dc.FillSolidRect(2, 0, 2, 2, RGB(0, 255, 0));
    const UINT handle = ardeno::RegisterTipBitmap(picture.bitmap.GetSafeHandle());
    ASSERT_NE(handle, 0u);
    // The tag is left open so that each case can add its own attributes and the closing bracket.
    const std::string tag = "<bmp handle=" + std::to_string(handle);
    Drawn plain(tag + ">");
    EXPECT_EQ(plain.size, CSize(5, 3));
    EXPECT_EQ(plain.canvas->At(3, 1), RGB(0, 255, 0));
    Drawn masked(tag + " mask=0x00ff00>");
    // The green half matches the mask, so the white canvas shows through, while the blue half is
    // still drawn.
    EXPECT_EQ(masked.canvas->At(3, 1), RGB(255, 255, 255));
    EXPECT_EQ(masked.canvas->At(0, 1), RGB(0, 0, 255));
    Drawn grey(tag + " style=g>");
    EXPECT_EQ(grey.canvas->At(0, 1), CPPDrawManager::GrayColor(RGB(0, 0, 255)));
    // With the default image shadow (4, 4) a shadowed picture takes its room.
    EXPECT_EQ(Drawn(tag + " style=s>").size, CSize(9, 7));
    // The bitmap itself still exists; only the registration is gone, and that alone makes the
    // number show nothing.
    ardeno::UnregisterTipHandle(handle);
    EXPECT_EQ(Drawn(tag + ">").size, CSize(1, 1));
}

TEST(HtmlPictures, HotStyleShowsWhileTheLinkIsHot)
{
    Canvas picture(4, 4);
    picture.dc.FillSolidRect(0, 0, 4, 4, RGB(200, 0, 0));
    const UINT handle = ardeno::RegisterTipBitmap(picture.bitmap.GetSafeHandle());
    Drawn link("<a href=x><bmp handle=" + std::to_string(handle) + " hotstyle=g></a>");
    EXPECT_EQ(link.canvas->At(1, 1), RGB(200, 0, 0));
    // The point lies inside the link's area, which the drawing in the constructor recorded. Moving
    // the cursor only changes the drawer's state, so the new style appears after the Redraw.
    link.drawer.OnSetCursor(POINT{1, 1});
    link.Redraw();
    EXPECT_EQ(link.canvas->At(1, 1), CPPDrawManager::GrayColor(RGB(200, 0, 0)));
    ardeno::UnregisterTipHandle(handle);
}

TEST(HtmlPictures, FilesAreReadAsImagesOnly)
{
    const std::string png = TempPath("tip_picture.png");
    {
        const std::string bytes = PngBytes(6, 2, qRgb(0, 128, 0));
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the drawer reads it.
        std::ofstream(png, std::ios::binary) << bytes;
    }
    const std::string text = TempPath("tip_picture.txt");
    std::ofstream(text) << "not a picture";
    EXPECT_EQ(Drawn("<bmp file=\"" + png + "\">").size, CSize(7, 3));
    EXPECT_EQ(Drawn("<bmp file=\"" + text + "\">").size, CSize(1, 1));
    EXPECT_EQ(Drawn("<bmp file=/nonexistent/picture.png>").size, CSize(1, 1));
    // A table background picture is tiled over the table.
    Drawn table("<table background=\"file:" + png + "\" cellspacing=0 cellpadding=0><tr><td width=20 height=5></td></tr></table>");
    // The tile is 6 × 2, so (15, 3) lies in the third tile across and the second down, and is
    // coloured only if the picture repeats both ways.
    EXPECT_EQ(table.canvas->At(15, 3), RGB(0, 128, 0));
}

TEST(HtmlStrings, StringResourcesAreLaidOutAsText)
{
    SourceGuard guard;
    EXPECT_EQ(Drawn("<string idres=5>").size, CSize(1, 1));
    ardeno::SetStringSource(nullptr, [](UINT id, CString& text) {
        // The text looks like markup on purpose. If it were parsed, the tags would vanish and the
        // size would differ from that of the escaped text measured below.
        text = id == 5 ? "<b>not a tag</b>" : "";
        return id == 5;
    });
    Drawn shown("<string idres=5>");
    CSize plain;
    {
        CPPHtmlDrawer drawer;
        plain = MeasureHtml(drawer, "&lt;b&gt;not a tag&lt;/b&gt;");
    }
    EXPECT_EQ(shown.size, plain);
}

TEST(HtmlAnimation, ImageStripPicturesAdvanceAtTheirSpeed)
{
    Canvas strip(24, 8);
    strip.dc.FillSolidRect(0, 0, 8, 8, RGB(255, 0, 0));
    strip.dc.FillSolidRect(8, 0, 8, 8, RGB(0, 255, 0));
    strip.dc.FillSolidRect(16, 0, 8, 8, RGB(0, 0, 255));
    // The empty text only provides a drawer: the strip has to be set before the markup that refers
    // to it is drawn.
    Drawn tip("");
    tip.drawer.SetImageList(static_cast<HBITMAP>(strip.bitmap.GetSafeHandle()), 8, 8, 3, RGB(255, 0, 255));
    // With speed=2 the first picture changes on every second tick; the other has no speed. Two
    // 8-pixel frames side by side give 17 × 9.
    tip.Draw("<ilst index=1 speed=2><ilst index=0>");
    EXPECT_EQ(tip.size, CSize(17, 9));
    EXPECT_EQ(tip.canvas->At(4, 4), RGB(0, 255, 0));
    EXPECT_EQ(tip.canvas->At(12, 4), RGB(255, 0, 0));
    // The result tells whether a frame changed, and so whether a redraw is needed.
    EXPECT_FALSE(tip.drawer.AdvanceAnimation());
    EXPECT_TRUE(tip.drawer.AdvanceAnimation()); // second tick: frame 1 of index 1 is index 2
    tip.Redraw();
    EXPECT_EQ(tip.canvas->At(4, 4), RGB(0, 0, 255));
    EXPECT_FALSE(tip.drawer.AdvanceAnimation());
    // The animation runs from its own index to the end of the strip, so after index 2 it returns
    // to index 1, green, and not to the red frame at 0.
    EXPECT_TRUE(tip.drawer.AdvanceAnimation()); // wraps to the first frame
    tip.Redraw();
    EXPECT_EQ(tip.canvas->At(4, 4), RGB(0, 255, 0));
    EXPECT_EQ(Drawn("<ilst index=5>").size, CSize(1, 1)); // no strip: nothing
}

} // namespace
} // namespace ardeno::test
