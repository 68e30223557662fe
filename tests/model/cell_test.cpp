/*
 * Checks the storage of a single cell apart from any grid: its defaults, its text buffer and its
 * archive format. A cell keeps rarely used fields in an extension block that exists only once
 * MutableExtra is called, while the getters answer with defaults when it is absent. The archive
 * tests write through a CArchive onto a CMemFile, then rewind the file and read it back, or build
 * and inspect the bytes by hand, so a change to the order or width of the fields in Serialize
 * fails here before it makes stored data unreadable.
 */
#include <ardeno/gridctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(GridCell, NewCellHasDocumentedDefaults)
{
    CGridCell cell;
    EXPECT_EQ(cell.GetFormat(), 0x24u);
    EXPECT_EQ(cell.GetImage(), -1);
    EXPECT_EQ(cell.GetBkColour(), 0xFF000000u);
    EXPECT_EQ(cell.GetFgColour(), 0xFF000000u);
    EXPECT_EQ(cell.GetDecimalPoint(), -1);
    EXPECT_EQ(cell.GetRadioRange(), CCellRange(-1, -1, -1, -1));
    EXPECT_EQ(cell.GetCheckedBitmapId(), -1);
    EXPECT_EQ(cell.GetUncheckedBitmapId(), -1);
    EXPECT_EQ(cell.GetType(), 0u);
    EXPECT_EQ(cell.GetState(), 0u);
    EXPECT_EQ(cell.GetDisplayText(), nullptr);
    EXPECT_EQ(cell.GetExtra(), nullptr) << "a plain cell must not carry the extension block";
}

TEST(GridCell, PlainCellIsCompact)
{
    // A grid holds one such object per position, so each byte added here is multiplied by rows
    // times columns.
    EXPECT_LE(sizeof(CGridCell), 48u);
}

// The empty names are real entries with codes 20 to 23, so a search by name can match them.
TEST(GridCell, TypeNameTableHas24EntriesLastFourEmpty)
{
    EXPECT_EQ(sizeof CGridCtrl::GridItemTypeString / sizeof CGridCtrl::GridItemTypeString[0], 24u);
    EXPECT_STREQ(CGridCtrl::GridItemTypeString[0], "CT_EDIT");
    EXPECT_STREQ(CGridCtrl::GridItemTypeString[11], "CT_SCADULE");
    EXPECT_STREQ(CGridCtrl::GridItemTypeString[19], "CT_DIRECTORY");
    for (int i = 20; i < 24; ++i) EXPECT_STREQ(CGridCtrl::GridItemTypeString[i], "");
}

TEST(GridCell, TextStorageAcrossTheInlineLimit)
{
    CGridCell cell;
    // Lengths 15 and 16 lie on either side of the inline limit. The last text contains a zero byte
    // and needs its explicit length of 10; the view must return all 10 bytes, while strlen stops
    // after 3.
    for (const std::string& text : {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'),
                                   std::string(1000, 'z'), std::string("nul\0inside", 10)}) {
        cell.SetText(text);
        EXPECT_EQ(std::string(cell.GetTextView()), text);
        EXPECT_EQ(std::strlen(cell.GetTextCStr()), std::strlen(text.c_str())) << "text must stay terminated";
    }
    // Assigning a view of the cell's own text must not read freed memory.
    cell.SetText(std::string(40, 'q'));
    // The source lies inside the buffer being replaced, so the 20 characters must be copied out
    // before the old storage is released.
    cell.SetText(cell.GetTextView().substr(5, 20));
    EXPECT_EQ(std::string(cell.GetTextView()), std::string(20, 'q'));
}

// Writes a cell with every archived field set, then reads it into a cell that has a key.
TEST(GridCell, ArchiveRoundTripKeepsFieldsAndLeavesKey)
{
    CGridCell out;
    out.SetState(GVS_MARKED | 0x100);
    out.SetFormat(0x25);
    out.MutableExtra().lineType = 3;
    out.SetText("텍스트 text");
    out.MutableExtra().memo = "memo";
    out.MutableExtra().comboString = "A!B";
    out.MutableExtra().image = 4;
    out.MutableExtra().bkColour = 0x112233;
    out.MutableExtra().fgColour = 0x445566;
    out.MutableExtra().wParam = 7;
    out.MutableExtra().lParam = -9;
    out.SetType(CT_COMBO);
    out.MutableExtra().useComma = 1;
    out.MutableExtra().decimalPoint = 2;
    out.MutableExtra().editMask = "##-##";
    out.MutableExtra().fixType = 1;
    LOGFONT font{};
    font.lfHeight = -15;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfCharSet = 129;
    std::strcpy(font.lfFaceName, "Arial");
    out.SetFont(font);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        out.Serialize(ar);
        // Closing flushes the archive's buffer into the file; what is still buffered would be
        // absent when the file is read.
        ar.Close();
    }
    // Storing left the position at the end, where a load would find no data.
    file.SeekToBegin();
    CGridCell in;
    // The key is not part of the archive, so loading must leave the one already in the cell.
    in.MutableExtra().key = "keep me";
    {
        CArchive ar(&file, CArchive::load);
        in.Serialize(ar);
    }
    EXPECT_EQ(in.GetState(), out.GetState());
    EXPECT_EQ(in.GetFormat(), 0x25u);
    EXPECT_EQ(in.GetLineType(), 3u);
    EXPECT_EQ(in.GetText(), out.GetText());
    EXPECT_EQ(in.GetMemo(), "memo");
    EXPECT_EQ(in.GetComboString(), "A!B");
    EXPECT_EQ(in.GetImage(), 4);
    EXPECT_EQ(in.GetBkColour(), 0x112233u);
    EXPECT_EQ(in.GetFgColour(), 0x445566u);
    EXPECT_EQ(in.GetWParam(), 7u);
    EXPECT_EQ(in.GetLParam(), -9);
    EXPECT_EQ(in.GetType(), static_cast<UINT>(CT_COMBO));
    EXPECT_EQ(in.GetUseComma(), 1);
    EXPECT_EQ(in.GetDecimalPoint(), 2);
    EXPECT_EQ(in.GetEditMask(), "##-##");
    EXPECT_EQ(in.GetFixType(), 1);
    EXPECT_EQ(in.GetFont().lfHeight, -15);
    EXPECT_EQ(in.GetFont().lfWeight, FW_BOLD);
    EXPECT_EQ(in.GetFont().lfItalic, 1);
    EXPECT_STREQ(in.GetFont().lfFaceName, "Arial");
    EXPECT_EQ(in.GetKey(), "keep me");
}

TEST(GridCell, ArchiveFieldOrderAndWidths)
{
    CGridCell cell;
    cell.SetText("ab");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        cell.Serialize(ar);
        ar.Close();
    }
    // The length is read first, since Detach takes the buffer away from the file. The buffer then
    // belongs to the test, which frees it.
    const ULONGLONG length = file.GetLength();
    BYTE* bytes = file.Detach();
    // state, format, lineType (12 bytes), then the text with a one-byte prefix.
    ASSERT_GE(length, 15u);
    // Offset 4 is the low byte of the format, which follows the four bytes of the state.
    EXPECT_EQ(bytes[4], 0x24);
    EXPECT_EQ(bytes[12], 2);
    EXPECT_EQ(bytes[13], 'a');
    EXPECT_EQ(bytes[14], 'b');
    // 3 strings (1+2, 1, 1) + 13 ints + 5 font ints + 8 bytes + mask (1) + face (1 + length).
    const size_t face = std::strlen(cell.GetFont().lfFaceName);
    // The fields before the face name's characters add up to 83 bytes.
    EXPECT_EQ(length, 3u * 4 + 3 + 1 + 1 + 8u * 4 + 1 + 4 + 5u * 4 + 8 + 1 + face);
    free(bytes);
}

TEST(GridCell, LongFaceNameIsCutTo31Bytes)
{
    CMemFile file;
    {
        CGridCell cell;
        CArchive ar(&file, CArchive::store);
        cell.Serialize(ar);
        ar.Close();
    }
    // Rewrite the stored face name by appending a new archive whose face is 40 bytes long.
    CMemFile longFace;
    {
        CArchive ar(&longFace, CArchive::store);
        // This must follow the order in which Serialize reads: three numbers, three strings, eight
        // numbers ending with the decimals (-1), the mask, the fix type, five font numbers, eight
        // font bytes and the face name.
        ar << LONG(0) << LONG(0x24) << LONG(0) << CString("") << CString("") << CString("");
        for (int i = 0; i < 7; ++i) ar << LONG(0);
        ar << LONG(-1) << CString("") << LONG(0);
        for (int i = 0; i < 5; ++i) ar << LONG(0);
        for (int i = 0; i < 8; ++i) ar << BYTE(0);
        ar << CString(std::string(40, 'F'));
        ar.Close();
    }
    longFace.SeekToBegin();
    CGridCell cell;
    CArchive ar(&longFace, CArchive::load);
    cell.Serialize(ar);
    // lfFaceName holds 32 characters including the terminator, so 31 of the 40 remain.
    EXPECT_EQ(std::string(cell.GetFont().lfFaceName), std::string(31, 'F'));
}

TEST(GridCell, ArchiveEndingEarlyKeepsWhatWasRead)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The data stops after the text, so reading the next string throws. Serialize fills the
        // cell as it goes, so a caller who catches the exception holds a cell with the first four
        // fields replaced.
        ar << LONG(GVS_MARKED) << LONG(0x21) << LONG(0) << CString("partial");
        ar.Close();
    }
    file.SeekToBegin();
    CGridCell cell;
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(cell.Serialize(ar), CArchiveException);
    EXPECT_EQ(cell.GetState(), static_cast<UINT>(GVS_MARKED));
    EXPECT_EQ(cell.GetFormat(), 0x21u);
    EXPECT_EQ(cell.GetText(), "partial");
}

} // namespace
