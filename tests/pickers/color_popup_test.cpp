// The colour pop-up and the colour button: choices and their ranks, "Other..." and
// "Cad Colors...", the capture rules, the placement, the report to the owner and the archive form
// of the twenty colours.
#include <ardeno/colorpickers.h>
#include <ardeno/platform/archive.h>
#include <ardeno/platform/file.h>

#include "pickers/cad_palette.h"
#include "pickers/recent_colors.h"
#include "picker_input.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using ardeno::detail::DefaultRecentColors;
using ardeno::detail::RecentColors;
using ardeno::detail::SharedRecentColors;

constexpr int kOther = 17096;
constexpr int kCadColors = 17097;
// Listed by palette entry. Entries 1 to 18 have the ids 5101 + k, but the first and last lie
// outside that run, so an id has to be looked up here and not calculated.
constexpr UINT kPopupIds[20] = {17094, 5102, 5103, 5104, 5105, 5106, 5107, 5108, 5109, 5110,
                                5111, 5112, 5113, 5114, 5115, 5116, 5117, 5118, 5119, 17095};

using Ranks = std::array<BYTE, 20>;

// A host window with a button the pop-up drops from; it records the colour messages it gets.
class Host : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The colour arrives in wParam. The message ends here with 0 and is not passed on to CWnd.
        if (message == WM_COLORBTN_CHANGE) {
            colours.push_back(static_cast<COLORREF>(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<COLORREF> colours;
};

class ColorPopup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The palette is shared by the whole program, so each test has to put the default colours
        // and ranks back before it counts on them.
        SharedRecentColors() = DefaultRecentColors();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320), nullptr, 0));
        ASSERT_TRUE(button.Create("colour", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 34), &host, 300));
    }
    void TearDown() override { ardeno::SetModalHook({}); }

    // Answers the pop-up with `popup`, the colour chooser with `chooser`, the CAD dialog with `cad`.
    void Answer(std::function<int(CWnd*)> popup, std::function<int(ardeno::ModalRequest&)> chooser = {},
                std::function<int(CWnd*)> cad = {})
    {
        // Copies the three handlers, because the hook is called after Answer has returned.
        // Requests are told apart by kind first and by dialog id second, and what is left must be
        // the pop-up. A handler that was not given answers IDCANCEL, which tests use to cancel the
        // chooser or the CAD dialog.
        ardeno::SetModalHook([=](ardeno::ModalRequest& request) {
            if (request.kind == ardeno::ModalKind::Color) return chooser ? chooser(request) : IDCANCEL;
            if (request.dialogId == 16997) return cad ? cad(request.dialog) : IDCANCEL;
            EXPECT_EQ(request.dialogId, 16994u);
            return popup(request.dialog);
        });
    }
    // Sets the starting colour, which is also what m_color must still hold after a cancel, and the
    // button whose rectangle places the pop-up. The same dialog object is used again by tests that
    // run it more than once.
    INT_PTR RunPopup(COLORREF colour = RGB(255, 0, 0))
    {
        popup.m_color = colour;
        popup.m_pButton = &button;
        return popup.DoModal();
    }

    Host host;
    CButton button;
    // Declared after the host, whose address it takes as its parent.
    CColorBtnDlg popup{&host};
};

TEST_F(ColorPopup, ChoicesMakeTheirEntryTheMostRecentAndMoveTheNewerOnesDown)
{
    for (const int k : {10, 0, 10, 5}) {
        Answer([k](CWnd* d) {
            pickerinput::ClickItem(*d, static_cast<int>(kPopupIds[k]));
            return IDCANCEL; // the click has ended the pop-up already
        });
        EXPECT_EQ(RunPopup(), IDOK);
        // Choosing changes the ranks but moves no colour, so entry k can be read after the pop-up
        // has closed.
        EXPECT_EQ(popup.m_color, SharedRecentColors().colours[static_cast<size_t>(k)]);
    }
    // Rank 1 is the most recent. A choice gives its entry rank 1 and adds 1 to the ranks that were
    // smaller. Entry 5 starts at 11, goes to 12 when entry 10 is taken from rank 20, stays there
    // while 0 and 10 change places, and becomes 1 at the end. That moves entry 10 to 2, entry 0 to
    // 3 and entry 1 from 4 to 5, while entry 11 stays at 19.
    const Ranks expected = {3, 5, 7, 9, 11, 1, 14, 16, 18, 20, 2, 19, 17, 15, 13, 12, 10, 8, 6, 4};
    EXPECT_EQ(SharedRecentColors().ranks, expected);
    EXPECT_EQ(popup.m_color, RGB(0, 0, 255));
}

TEST_F(ColorPopup, OtherWithANewColourReplacesTheLeastRecentlyUsedEntry)
{
    Answer([](CWnd* d) {
        pickerinput::ClickItem(*d, kOther);
        return IDCANCEL;
    },
           [](ardeno::ModalRequest& request) {
               // The chooser opens on the pop-up's current colour and fully expanded.
               EXPECT_EQ(request.color, RGB(255, 0, 0));
               EXPECT_NE(request.style & CC_FULLOPEN, 0u);
               request.color = RGB(1, 2, 3);
               return IDOK;
           });
    EXPECT_EQ(RunPopup(), IDOK);
    EXPECT_EQ(popup.m_color, RGB(1, 2, 3));
    const RecentColors& palette = SharedRecentColors();
    EXPECT_EQ(palette.colours[10], RGB(1, 2, 3)); // entry 10 had rank 20
    EXPECT_EQ(palette.ranks[10], 1);
    // The entries that were ahead of the replaced one each move down by one: entry 0 from 1 to 2
    // and entry 11 from 18 to 19.
    EXPECT_EQ(palette.ranks[0], 2);
    EXPECT_EQ(palette.ranks[11], 19);
}

TEST_F(ColorPopup, OtherWithAColourOfTheSetOnlyReordersTheRanks)
{
    Answer([](CWnd* d) {
        pickerinput::ClickItem(*d, kOther);
        return IDCANCEL;
    },
           [](ardeno::ModalRequest& request) {
               request.color = RGB(0, 255, 255); // entries 4 and 11: the first is taken
               return IDOK;
           });
    EXPECT_EQ(RunPopup(), IDOK);
    RecentColors expected = DefaultRecentColors();
    // The chosen colour is already in the set, so no entry may be overwritten.
    EXPECT_EQ(SharedRecentColors().colours, expected.colours);
    expected.Use(4);
    EXPECT_EQ(SharedRecentColors().ranks, expected.ranks);
    // The expected ranks above come from Use itself, so this line checks the result against a
    // plain number as well.
    EXPECT_EQ(SharedRecentColors().ranks[4], 1);
}

TEST_F(ColorPopup, OtherCancelledKeepsThePopupOpenWithTheMouseHeld)
{
    bool heldAgain = false;
    // No chooser handler is given, so "Other..." is answered with IDCANCEL.
    Answer([&](CWnd* d) {
        pickerinput::ClickItem(*d, kOther);
        // The pop-up must hold the mouse again after the chooser has closed, or a click outside
        // would no longer reach it and cancel it. The result is kept in a variable and checked
        // once the pop-up has ended.
        heldAgain = CWnd::GetCapture() == d && d->GetSafeHwnd() != nullptr;
        pickerinput::ClickItem(*d, static_cast<int>(kPopupIds[2]));
        return IDCANCEL;
    });
    EXPECT_EQ(RunPopup(), IDOK);
    EXPECT_TRUE(heldAgain);
    EXPECT_EQ(popup.m_color, RGB(255, 255, 0));
    // The mouse must be free again once the pop-up is gone, or later clicks would still go to it.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ColorPopup, CadColorsDecidesThePopupsAnswer)
{
    Answer([](CWnd* d) {
        pickerinput::ClickItem(*d, kCadColors);
        return IDCANCEL;
    },
           {},
           [](CWnd* cad) {
               // The greys start at 17108 for index 250, so 3 further on is 253.
               pickerinput::ClickItem(*cad, 17108 + 3); // grey 253
               return IDOK;
           });
    EXPECT_EQ(RunPopup(), IDOK);
    EXPECT_EQ(popup.m_color, ardeno::CadIndexToColor(253));
    // A colour from the CAD dialog is handed back without entering the palette or changing a rank.
    EXPECT_EQ(SharedRecentColors().ranks, DefaultRecentColors().ranks);

    Answer([](CWnd* d) {
        pickerinput::ClickItem(*d, kCadColors);
        // Without a CAD handler that dialog is cancelled, and this cancels the pop-up too. The
        // IDOK returned here comes too late, so the result is IDCANCEL and the starting colour
        // stays.
        return IDOK;
    });
    EXPECT_EQ(RunPopup(RGB(0, 0, 255)), IDCANCEL);
    EXPECT_EQ(popup.m_color, RGB(0, 0, 255));
}

TEST_F(ColorPopup, HoldsTheMouseAClickOutsideCancelsAndAHeldClickReachesTheButtonUnderIt)
{
    Answer([](CWnd* d) {
        EXPECT_EQ(CWnd::GetCapture(), d);
        // What the window holding the pointer gets: the press and release in its own coordinates.
        CRect entry;
        d->GetDlgItem(static_cast<int>(kPopupIds[6]))->GetWindowRect(&entry);
        d->ScreenToClient(&entry);
        const CPoint inside = entry.CenterPoint();
        // While the pop-up holds the mouse, presses go to it and not to the entry button, so it
        // has to find the button under the point and pass the click on. Entry 6 is magenta, which
        // the result below confirms.
        d->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(inside.x), static_cast<WORD>(inside.y)));
        d->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(inside.x), static_cast<WORD>(inside.y)));
        return IDCANCEL;
    });
    EXPECT_EQ(RunPopup(), IDOK);
    EXPECT_EQ(popup.m_color, RGB(255, 0, 255));

    Answer([](CWnd* d) {
        CRect client;
        d->GetClientRect(&client);
        // Five pixels past the right edge of the client area. The press alone cancels and frees
        // the mouse; no release is needed.
        d->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(client.right + 5), 3));
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        return IDOK; // too late: the outside click has cancelled
    });
    EXPECT_EQ(RunPopup(RGB(1, 1, 1)), IDCANCEL);
    EXPECT_EQ(popup.m_color, RGB(1, 1, 1));
}

TEST_F(ColorPopup, DropsFromTheButtonsBottomLeftCorner)
{
    CRect placed;
    Answer([&](CWnd* d) {
        d->GetWindowRect(&placed);
        return IDCANCEL;
    });
    RunPopup();
    CRect below;
    button.GetWindowRect(&below);
    EXPECT_EQ(placed.TopLeft(), CPoint(below.left, below.bottom));
}

TEST(PopupPlacement, KeepsThePopupOnTheScreen)
{
    // In the second row 524 + 135 is 659 and would pass 600, so the pop-up goes above the button:
    // 500 - 135 is 365. In the third, 760 + 75 would pass 800, so it starts at 800 - 75, which is
    // 725. In the fifth, 465 + 135 is exactly 600 and still counts as fitting.
    const CRect screen(0, 0, 800, 600);
    const CSize size(75, 135);
    const struct {
        CRect button;
        CPoint topLeft;
    } cases[] = {
        {{100, 100, 200, 124}, {100, 124}}, // below
        {{100, 500, 200, 524}, {100, 365}}, // above: the bottom would pass the screen
        {{760, 100, 790, 124}, {725, 124}}, // moved left to end at the right edge
        {{760, 500, 790, 524}, {725, 365}}, // both
        {{100, 465, 200, 465}, {100, 465}}, // exactly fits below
        {{-30, 100, 0, 124}, {0, 124}},     // a button left of the screen: starts on it
    };
    for (const auto& c : cases)
        EXPECT_EQ(CColorBtnDlg::Placement(c.button, size, screen).TopLeft(), c.topLeft) << c.button.left << "," << c.button.top;
    // Taller than the room above and below: it starts at the top of the screen.
    EXPECT_EQ(CColorBtnDlg::Placement({100, 50, 200, 70}, CSize(75, 700), screen).top, 0);
}

// ---- The colour button -----------------------------------------------------------------------

TEST_F(ColorPopup, TheButtonOpensThePopupReportsToItsOwnerAndGoes)
{
    // Must be installed before the button is created, because the constructor already runs the
    // pop-up and reports the colour.
    Answer([](CWnd* d) {
        pickerinput::ClickItem(*d, static_cast<int>(kPopupIds[3]));
        return IDCANCEL;
    });
    CRect cell(50, 50, 150, 70);
    auto* colorButton = new CColorBtn(&host, cell, 0, 8, 2, 1, "", 1, RGB(40, 120, 220));
    // The handle is kept because the button deletes itself while messages are pumped. After that
    // the pointer must not be used, but the handle can still be asked whether its window exists.
    HWND window = colorButton->GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(host.colours, std::vector<COLORREF>({RGB(0, 255, 0)}));
    EXPECT_EQ(colorButton->GetColor(), RGB(0, 255, 0));
    // Its face: the colour inset in a raised button.
    const QImage face = pickerinput::TargetOf(*colorButton)->grab().toImage();
    // The cell is 100 by 20 pixels: the middle shows the chosen colour, the top left corner the
    // light edge and the last pixel, (99, 19), the dark one.
    EXPECT_EQ(face.pixelColor(50, 10), QColor(0, 255, 0));
    EXPECT_EQ(face.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(face.pixelColor(99, 19), QColor(0, 0, 0));
    ardeno::PumpMessages();
    EXPECT_FALSE(::IsWindow(window)); // closed and deleted itself

    Answer([](CWnd*) { return IDCANCEL; });
    auto* cancelled = new CColorBtn(&host, cell, 0, 8, 2, 1, "", 1, RGB(40, 120, 220));
    window = cancelled->GetSafeHwnd();
    // The owner gets a message after a cancel too, carrying the starting colour, so it cannot tell
    // a cancel from a choice of the same colour by the message alone.
    EXPECT_EQ(host.colours.back(), RGB(40, 120, 220)); // reported unchanged
    ardeno::PumpMessages();
    EXPECT_FALSE(::IsWindow(window));
}

// ---- The archive form ------------------------------------------------------------------------

std::vector<BYTE> Stored()
{
    CMemFile file;
    {
        // The inner block ends the archive before the length is read; Close writes out what the
        // archive still buffers.
        CArchive ar(&file, CArchive::store);
        // A temporary button without a window is enough, because what is stored is the shared
        // palette and not anything of the button's own.
        CColorBtn().Serialize(ar);
        ar.Close();
    }
    // Read before Detach, which hands the buffer over and leaves the file empty. From then on the
    // buffer belongs to this function, which releases it with free.
    const auto length = static_cast<size_t>(file.GetLength());
    BYTE* bytes = file.Detach();
    std::vector<BYTE> out(bytes, bytes + length);
    std::free(bytes);
    return out;
}

// Takes a copy because the file works directly on the buffer it is given, which must be writable
// and outlive both the file and the archive. The loaded palette replaces the shared one.
void Load(std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CColorBtn().Serialize(ar);
}

TEST(ColorArchive, TwentyColourValuesThenTwentyRanks)
{
    SharedRecentColors() = DefaultRecentColors();
    const std::vector<BYTE> bytes = Stored();
    // Twenty colours of 4 bytes and twenty ranks of 1 byte.
    ASSERT_EQ(bytes.size(), 100u);
    // White, red and yellow, each as red, green, blue and a zero byte, which is a COLORREF with
    // its lowest byte first.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 12),
              std::vector<BYTE>({0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}));
    // Entry 7 starts at byte 7 * 4, which is 28, and holds RGB(255, 63, 0).
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 28, bytes.begin() + 32), std::vector<BYTE>({0xFF, 0x3F, 0x00, 0x00}));
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 80, bytes.end()),
              std::vector<BYTE>({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2}));

    // A user's palette comes back as it was stored.
    SharedRecentColors().Adopt(RGB(9, 8, 7));
    const std::vector<BYTE> changed = Stored();
    // Back to the defaults in between, so the checks below can pass only if Load brings the
    // changed palette back.
    SharedRecentColors() = DefaultRecentColors();
    Load(changed);
    EXPECT_EQ(SharedRecentColors().colours[10], RGB(9, 8, 7));
    EXPECT_EQ(SharedRecentColors().ranks[10], 1);
    EXPECT_EQ(Stored(), changed);
}

TEST(ColorArchive, ABadRecordRaisesAndKeepsThePalette)
{
    SharedRecentColors() = DefaultRecentColors();
    // Moves the palette away from its defaults, so a failed load that fell back to them would be
    // noticed, not just one that took over the bad record.
    SharedRecentColors().Use(7);
    const std::vector<BYTE> good = Stored();
    std::vector<BYTE> other = good;
    other[0] = 0x12; // a different first colour, so that a partial load would show

    // The ranks must be the numbers 1 to 20, each once. Bytes 80 and 81 are the ranks of entries 0
    // and 1, and making them equal breaks that.
    std::vector<BYTE> duplicateRank = other;
    duplicateRank[81] = duplicateRank[80];
    // Byte 99 is the last rank, and 0 lies below the smallest one allowed.
    std::vector<BYTE> rankZero = other;
    rankZero[99] = 0;
    // Byte 3 is the top byte of the first colour, which is 0 in an RGB value.
    std::vector<BYTE> notAColour = other;
    notAColour[3] = 0xFF;
    // The short records stop one rank before the end, after ten colours, and before the first
    // byte. The first of them shows that the colours may not be taken over until the last rank has
    // been read.
    const struct {
        std::vector<BYTE> bytes;
        int cause;
    } cases[] = {
        {std::vector<BYTE>(other.begin(), other.begin() + 99), CArchiveException::endOfFile},
        {std::vector<BYTE>(other.begin(), other.begin() + 40), CArchiveException::endOfFile},
        {{}, CArchiveException::endOfFile},
        {duplicateRank, CArchiveException::badIndex},
        {rankZero, CArchiveException::badIndex},
        {notAColour, CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        try {
            Load(c.bytes);
            // Reached only if the load raised nothing.
            ADD_FAILURE() << "loaded " << c.bytes.size() << " bytes";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.bytes.size();
        }
        // Storing again and comparing all 100 bytes shows that neither a colour nor a rank has
        // changed, and the next row starts from the same palette.
        EXPECT_EQ(Stored(), good);
    }
}

} // namespace
