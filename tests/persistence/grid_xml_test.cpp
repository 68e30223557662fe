/*
 * Checks how a grid is written as XML and built from it. A grid is treated as pairs of rows,
 * titles above values, and each column after the first gives one DataSet item. Reading puts the
 * items side by side in one block of two rows, or wraps them into several blocks when MaxCol is
 * given. Cell types decide what the Text element means: plain text, a check state or the index of
 * a combo entry. Malformed input must still produce a small valid grid.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include "utf8_mode.h"

#include <string>

namespace {

// The root element is left open so that ThreeItems can add settings before closing it. The third
// item uses lower-case tags and must be read like the others.
const char kThreeItems[] = "<Grid>"
                                "<DataSet><Title>A</Title><Text>1</Text><Key>ka</Key><Type>CT_EDIT</Type></DataSet>"
                                "<DataSet><Title>B</Title><Text>2</Text><Key>kb</Key><Type>CT_EDIT</Type></DataSet>"
                                "<dataset><Title>C</Title><Text>3</Text><Key>kc</Key><Type>CT_EDIT</Type></dataset>"
                                "";

// The conversion to CString comes first because two character pointers cannot be added.
CString ThreeItems(const char* extra) { return CString(kThreeItems) + extra + "</Grid>"; }

TEST(GridXml, WritesEveryItemOfEveryRowPair)
{
    CGridCtrl grid(2, 3);
    grid.SetItemText(0, 1, "A");
    grid.SetItemText(0, 2, "B");
    grid.SetCellType(1, 1, CT_CHECKBOX);
    // A check box keeps its state in the cell's lParam, and that number becomes the Text element,
    // not the cell's text.
    grid.SetCellLParam(1, 1, 1);
    grid.SetItemText(1, 2, "x");
    grid.SetItemKey(1, 2, "k&<");

    CString xml;
    EXPECT_TRUE(grid.GetXmlData(xml));
    EXPECT_EQ(std::string(xml),
              "<?xml version=\"1.0\"?>\r\n"
              "<>\r\n"
              " <DataSet>\r\n"
              "  <Title>A</Title>\r\n"
              "  <Text>1</Text>\r\n"
              "  <Key>\r\n"
              "  </Key>\r\n"
              "  <Type>CT_CHECKBOX</Type>\r\n"
              " </DataSet>\r\n"
              " <DataSet>\r\n"
              "  <Title>B</Title>\r\n"
              "  <Text>x</Text>\r\n"
              "  <Key>k&amp;&lt</Key>\r\n"
              "  <Type>CT_EDIT</Type>\r\n"
              " </DataSet>\r\n"
              "</>\r\n");

    // A row without a value row below it gives empty values; a rotate combo gives its index.
    CGridCtrl odd(3, 2);
    odd.SetItemText(2, 1, "T");
    odd.SetCellType(1, 1, CT_ROTATECOMBO);
    odd.SetComboString(1, 1, "p!q!r");
    odd.SetItemText(1, 1, "q");
    odd.GetXmlData(xml);
    // The entries are separated by exclamation marks and counted from zero, so q has index 1.
    EXPECT_NE(std::string(xml).find("<Text>1</Text>"), std::string::npos);
    EXPECT_NE(std::string(xml).find(" <DataSet>\r\n  <Title>T</Title>\r\n  <Text>\r\n  </Text>\r\n"), std::string::npos);
}

TEST(GridXml, BuildsOneBlockWithoutMaxCol)
{
    // Size and fixed counts all differ from the expected ones, so each of them must be replaced by
    // the load.
    CGridCtrl grid(9, 9, 3, 3);
    grid.SetXmlData(ThreeItems(""));
    EXPECT_EQ(grid.GetRowCount(), 2);
    // One label column, holding Item and Value, plus one column for each of the three items.
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    const char* const expected[2][4] = {{"Item", "A", "B", "C"}, {"Value", "1", "2", "3"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.GetItemText(r, c), expected[r][c]) << r << "," << c;
    EXPECT_EQ(grid.GetItemKey(1, 3), "kc");
    EXPECT_EQ(grid.GetItemFormat(0, 0), 0x25u);
    // The titles lie in the fixed row here and are not marked read-only, unlike those in the
    // wrapped layout below.
    EXPECT_EQ(grid.GetItemState(0, 1) & GVS_READONLY, 0u);
}

TEST(GridXml, MaxColWrapsItemsIntoBlocksOfReadOnlyTitles)
{
    CGridCtrl grid;
    // MaxCol counts the label column, so 3 leaves two items for each block. Three items need two
    // blocks of two rows, which makes 4 rows, with C at the start of the second block.
    grid.SetXmlData(ThreeItems("<MaxCol>3</MaxCol><RowHeight>33</RowHeight>"));
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(0, 1), "A");
    EXPECT_EQ(grid.GetItemText(0, 2), "B");
    EXPECT_EQ(grid.GetItemText(2, 0), "Item");
    EXPECT_EQ(grid.GetItemText(3, 0), "Value");
    EXPECT_EQ(grid.GetItemText(2, 1), "C");
    EXPECT_EQ(grid.GetItemText(3, 1), "3");
    // The second block has room for one more item; its cell exists but stays empty.
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    for (int c = 1; c <= 2; ++c) {
        // There are no fixed rows in this layout, so the titles are ordinary cells marked by state
        // and fix type.
        EXPECT_NE(grid.GetItemState(0, c) & GVS_READONLY, 0u);
        EXPECT_EQ(grid.GetCellFixType(0, c), 1);
    }
    EXPECT_NE(grid.GetItemState(2, 1) & GVS_READONLY, 0u);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.GetRowHeight(r), 33);
}

TEST(GridXml, CheckBoxesAndRotateCombosTakeTheirText)
{
    CGridCtrl grid;
    grid.SetXmlData("<Grid>"
                    "<DataSet><Title>c</Title><Text>1</Text><Type>CT_CHECKBOX</Type></DataSet>"
                    "<DataSet><Title>r</Title><Text>2</Text><Type>CT_ROTATECOMBO</Type>"
                    "<ComboString>p!q!r</ComboString></DataSet>"
                    "<DataSet><Title>o</Title><Text>7</Text><Type>CT_ROTATECOMBO</Type>"
                    "<ComboString>p!q</ComboString></DataSet>"
                    "</Grid>");
    // Later checks read column 3, so the test stops here if an item was not built.
    ASSERT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetCellType(1, 1), static_cast<UINT>(CT_CHECKBOX));
    EXPECT_EQ(grid.GetCellLParam(1, 1), 1);
    // The 1 went into the lParam, and the cell itself shows no text.
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    // Text is an index from zero into p, q, r, so 2 selects r.
    EXPECT_EQ(grid.GetItemText(1, 2), "r");
    EXPECT_EQ(grid.GetItemComboString(1, 2), "p!q!r");
    EXPECT_EQ(grid.GetItemText(1, 3), ""); // index outside the entries: the text stays
}

TEST(GridXml, RoundTripKeepsEveryItem)
{
    // Two row pairs with three item columns give six items, of which the last two are empty.
    CGridCtrl grid(4, 4);
    const char* const titles[] = {"T1", "T2", "T3", "\xC7\xD7\xB8\xF1"};
    grid.SetItemText(0, 1, titles[0]);
    grid.SetItemText(0, 2, titles[1]);
    grid.SetItemText(0, 3, titles[2]);
    grid.SetItemText(1, 1, "v1");
    grid.SetItemText(1, 2, "\xB0\xAA");
    grid.SetCellType(1, 3, CT_CHECKBOX);
    grid.SetCellLParam(1, 3, 1);
    grid.SetItemKey(1, 1, "key1");
    grid.SetItemText(2, 1, titles[3]);
    grid.SetItemText(3, 1, "v4");

    CString xml;
    grid.GetXmlData(xml);
    CGridCtrl back;
    back.SetXmlData(xml);

    // Every item lands in one block, the first one included.
    ASSERT_EQ(back.GetColumnCount(), 1 + 6);
    const char* const expectedTitles[] = {"T1", "T2", "T3", "\xC7\xD7\xB8\xF1", "", ""};
    // The third value is empty because that item is a check box, whose state is compared through
    // its lParam below.
    const char* const expectedValues[] = {"v1", "\xB0\xAA", "", "v4", "", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(back.GetItemText(0, i + 1), expectedTitles[i]) << i;
        EXPECT_EQ(back.GetItemText(1, i + 1), expectedValues[i]) << i;
    }
    EXPECT_EQ(back.GetItemKey(1, 1), "key1");
    EXPECT_EQ(back.GetCellType(1, 3), static_cast<UINT>(CT_CHECKBOX));
    EXPECT_EQ(back.GetCellLParam(1, 3), 1);

    CString again;
    back.GetXmlData(again);
    CGridCtrl third;
    third.SetXmlData(again);
    EXPECT_EQ(third.GetColumnCount(), back.GetColumnCount());
}

TEST(GridXml, AnyTextBuildsAGrid)
{
    // Includes unclosed and nameless tags, and MaxCol values of -4 and 1, which leave no column
    // for items beside the labels. Two rows and one column are the least a load may build.
    const char* const texts[] = {"", "garbage", "<DataSet>", "</></></>", "<DataSet><Title>x", "<a><DataSet/></a>",
                                 "<MaxCol>-4</MaxCol>", "<r><MaxCol>1</MaxCol><DataSet/><DataSet/></r>"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        CGridCtrl grid;
        grid.SetXmlData(text);
        EXPECT_GE(grid.GetRowCount(), 2);
        EXPECT_GE(grid.GetColumnCount(), 1);
    }
}

using GridXmlInUtf8 = Utf8Mode;

TEST_F(GridXmlInUtf8, KoreanItemsRoundTrip)
{
    CGridCtrl grid(2, 3);
    // These literals must reach the grid as UTF-8 bytes, so the source has to be read and compiled
    // as UTF-8.
    grid.SetItemText(0, 1, "제목");
    grid.SetItemText(0, 2, "철근 직경 😀");
    grid.SetItemText(1, 1, "값");
    grid.SetItemKey(1, 1, "열쇠");
    grid.SetCellType(1, 2, CT_ROTATECOMBO);
    grid.SetComboString(1, 2, "가!나!다");
    grid.SetItemText(1, 2, "다");

    CString xml;
    grid.GetXmlData(xml);
    EXPECT_NE(std::string(xml).find("<Title>철근 직경 😀</Title>"), std::string::npos);
    // The third entry is selected, so the index 2 is written instead of its Korean text.
    EXPECT_NE(std::string(xml).find("<Text>2</Text>"), std::string::npos);
    CGridCtrl back;
    back.SetXmlData(xml);
    ASSERT_EQ(back.GetColumnCount(), 3);
    EXPECT_EQ(back.GetItemText(0, 1), "제목");
    EXPECT_EQ(back.GetItemText(0, 2), "철근 직경 😀");
    EXPECT_EQ(back.GetItemText(1, 1), "값");
    EXPECT_EQ(back.GetItemKey(1, 1), "열쇠");
    EXPECT_EQ(back.GetCellType(1, 2), static_cast<UINT>(CT_ROTATECOMBO));
}

} // namespace
