/*
 * Checks the XML document in both directions: building a tree with AddElement and writing it with
 * GetXml, and reading text back with Parse, FindChild and FindNextChild. The writer escapes markup
 * characters and the reader leaves the escapes as they are, so a round trip keeps the tree but not
 * each value. Tables of short texts pin down how the tag scanner treats unclosed, surplus and cut
 * input. The tests at the end run in UTF-8 through the Utf8Mode fixture, because the code page
 * decides which bytes belong together and so whether a "<" starts a tag.
 */
#include "persistence/xml_document.h"
#include "utf8_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(XmlDocument, WritesTheFixedLayoutWithEscapes)
{
    CXmlDocument doc;
    // A null parent puts the element directly below the root. The blanks around the name are
    // trimmed before it is stored, as the GetName check shows.
    CXmlElement* item = doc.AddElement(nullptr, "  DataSet ");
    doc.AddElement(item, "Title", "a&b<c>d");
    doc.AddElement(item, "Key", "");
    CXmlElement* inner = doc.AddElement(item, "Group", nullptr, "id=\"7\"");
    doc.AddElement(inner, "Leaf", "v");

    EXPECT_EQ(item->GetName(), "DataSet");
    // The root was given no name, so its tags are "<>" and "</>". Each level adds one space of
    // indentation. An element with a value takes one line, while one with an empty value is spread
    // over an opening and a closing line like one with children. The ampersand is escaped with a
    // semicolon, "<" and ">" without one; readers of these files depend on these exact bytes.
    EXPECT_EQ(std::string(doc.GetXml()),
              "<?xml version=\"1.0\"?>\r\n"
              "<>\r\n"
              " <DataSet>\r\n"
              "  <Title>a&amp;b&ltc&gtd</Title>\r\n"
              "  <Key>\r\n"
              "  </Key>\r\n"
              "  <Group id=\"7\">\r\n"
              "   <Leaf>v</Leaf>\r\n"
              "  </Group>\r\n"
              " </DataSet>\r\n"
              "</>\r\n");
}

TEST(XmlDocument, ParsesWhatItWritesWithTheUnnamedRootAsRoot)
{
    CXmlDocument written;
    for (const char* title : {"A", "B"}) {
        CXmlElement* item = written.AddElement(nullptr, "DataSet");
        written.AddElement(item, "Title", title);
    }
    CXmlDocument doc;
    doc.Parse(written.GetXml());
    CXmlElement* root = doc.GetRootElement();
    EXPECT_EQ(root->GetName(), "");
    ASSERT_EQ(root->GetChildCount(), 2);
    EXPECT_EQ(root->GetChild(0)->GetName(), "DataSet");
    EXPECT_EQ(doc.FindChild(root->GetChild(0), "Title")->GetValue(), "A");
    EXPECT_EQ(doc.FindChild(root->GetChild(1), "Title")->GetValue(), "B");
    // Escapes are not reversed.
    CXmlDocument escaped;
    // The second Parse on the same document also drops the two DataSet elements read above.
    escaped.AddElement(nullptr, "V", "&<");
    doc.Parse(escaped.GetXml());
    EXPECT_EQ(doc.FindChild(doc.GetRootElement(), "V")->GetValue(), "&amp;&lt");
}

TEST(XmlDocument, TagScannerRules)
{
    // One input text with the root and first child expected from it. An empty childPath skips the
    // checks on the first child, but the number of children is still compared.
    struct Case {
        const char* text;
        const char* rootName;
        const char* rootAttributes;
        const char* childPath; // name of the first child, "" when none expected
        const char* childValue;
        int childCount;
    };
    // Surplus closing tags do not climb above the root: after three "</Grid>" the Y is still added
    // to it, giving 2 children. A self-closed root takes the X that follows as its child. A value
    // is stored when a tag follows it, so "<Grid><X>1" yields an X with an empty value. Blanks and
    // line breaks are trimmed at the ends of a value and kept inside it, and a lone ">" in a text
    // is plain text.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><!-- note --><Grid a=\"1\"  b ><X>1</X></Grid>", "Grid", "a=\"1\"  b", "X", "1", 1},
        {"<Grid>\r\n  <X>\r\n  one two \r\n</X>\r\n</Grid>", "Grid", "", "X", "one two", 1},
        {"<Grid><X k=\"v\"/><Y>2</Y></Grid>", "Grid", "", "X", "", 2},
        {"<Grid><X>1</X></Grid></Grid></Grid><Y>2</Y>", "Grid", "", "X", "1", 2},
        {"<Grid><X>1", "Grid", "", "X", "", 1},
        {"<Grid><X>a > b</X></Grid>", "Grid", "", "X", "a > b", 1},
        {"<Grid><X>\xB0\xA1\xB3\xAA</X></Grid>", "Grid", "", "X", "\xB0\xA1\xB3\xAA", 1},
        // A lead byte takes the byte after it: this "<" starts no tag.
        {"<Grid><X>a\xB0<b</X></Grid>", "Grid", "", "X", "a\xB0<b", 1},
        {"<Grid/><X>1</X>", "Grid", "", "X", "1", 1},
        {"<><X>1</X></>", "", "", "X", "1", 1},
        {"plain text > without tags", "", "", "", "", 0},
        {"", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CXmlDocument doc;
        // Parse reports success for each row, the empty text and the one without tags included;
        // those leave a root with no name and no children.
        EXPECT_TRUE(doc.Parse(c.text));
        CXmlElement* root = doc.GetRootElement();
        EXPECT_EQ(root->GetName(), c.rootName);
        EXPECT_EQ(root->GetAttributes(), c.rootAttributes);
        EXPECT_EQ(root->GetChildCount(), c.childCount);
        if (*c.childPath) {
            ASSERT_GE(root->GetChildCount(), 1);
            EXPECT_EQ(root->GetChild(0)->GetName(), c.childPath);
            EXPECT_EQ(root->GetChild(0)->GetValue(), c.childValue);
        }
    }
}

TEST(XmlDocument, ChildAttributesLoseTheirLineBreaks)
{
    CXmlDocument doc;
    doc.Parse("<Grid><X a=\"1\"\r\n b=\"2\">v</X></Grid>");
    // The line break is removed and not replaced: the one blank between the attributes is the one
    // that stood before b.
    EXPECT_EQ(doc.GetRootElement()->GetChild(0)->GetAttributes(), "a=\"1\" b=\"2\"");
}

TEST(XmlDocument, FindsChildrenWithoutRegardToCaseInOrder)
{
    CXmlDocument doc;
    doc.Parse("<Grid><dataset>1</dataset><Other/><DATASET>2</DATASET><DataSet>3</DataSet></Grid>");
    CXmlElement* root = doc.GetRootElement();
    std::string seen;
    // The document remembers the name and the position of the search, since FindNextChild gets
    // just the parent. The loop meets 1, 2 and 3 in document order and passes over Other.
    for (CXmlElement* e = doc.FindChild(root, "DataSet"); e; e = doc.FindNextChild(root)) seen += e->GetValue().Str();
    EXPECT_EQ(seen, "123");
    // Asking again after the end still gives null instead of starting over.
    EXPECT_EQ(doc.FindNextChild(root), nullptr);
    EXPECT_EQ(doc.FindChild(root, "Missing"), nullptr);
    // A new search starts from the first child again.
    EXPECT_EQ(doc.FindChild(root, "dataSET")->GetValue(), "1");
}

TEST(XmlDocument, ParseReplacesTheContent)
{
    CXmlDocument doc;
    doc.Parse("<A x=\"1\">v<B/></A>");
    doc.Parse("<C><D/></C>");
    CXmlElement* root = doc.GetRootElement();
    EXPECT_EQ(root->GetName(), "C");
    EXPECT_EQ(root->GetAttributes(), "");
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0)->GetName(), "D");
}

// With a call per level, a tree this deep would exhaust the stack while being parsed, written or
// destroyed. Both documents are destroyed at the end of the test, which covers the third case.
TEST(XmlDocument, AMillionLevelsParseWriteAndDestroyWithoutRecursion)
{
    constexpr int kDepth = 1000000;
    std::string text;
    // Each "<a>" is 3 characters long and the extra 16 leave room for the text at the end.
    text.reserve(kDepth * 3 + 16);
    for (int i = 0; i < kDepth; ++i) text += "<a>";
    text += "deep";

    CXmlDocument doc;
    doc.Parse(CString(std::move(text)));
    const CXmlElement* e = doc.GetRootElement();
    int depth = 0;
    while (e->GetChildCount() == 1) {
        e = e->GetChild(0);
        ++depth;
    }
    // The outermost element is the root itself, so a million levels are a million less one steps
    // down.
    EXPECT_EQ(depth, kDepth - 1);

    // Indentation stops growing at kMaxIndent, so the text stays linear in the depth.
    const CString xml = doc.GetXml();
    // Per level there is an opening and a closing line, each indented by at most kMaxIndent, and
    // 16 covers both tags with their line breaks: 5 characters for "<a>" and 6 for "</a>".
    // Indentation growing with the depth would need about 10^12 blanks.
    EXPECT_LT(static_cast<size_t>(xml.GetLength()), static_cast<size_t>(kDepth) * (2 * CXmlDocument::kMaxIndent + 16));
    CXmlDocument again;
    again.Parse(xml);
    EXPECT_EQ(again.GetRootElement()->GetName(), "a");
}

using XmlDocumentInUtf8 = Utf8Mode;

TEST_F(XmlDocumentInUtf8, MultiByteCharactersStayTogetherAndCutOnesLoseNothing)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::string>> children; // name and value of each child of the root
    };
    // In "values next to markup" the text after the nested Y replaces the one before it, so X ends
    // up with the second syllable, and Y is missing from the list because it is a child of X. Text
    // at the very end with no tag after it is not stored as a value, and a tag without its ">"
    // creates no element.
    const Case cases[] = {
        {"Korean and four-byte values", "<Grid><X>가나 다</X><Y>😀é</Y></Grid>", {{"X", "가나 다"}, {"Y", "😀é"}}},
        {"values next to markup", "<Grid><X>한<Y/>글</X><Z>&amp;값&lt</Z></Grid>", {{"X", "글"}, {"Z", "&amp;값&lt"}}},
        // A cut character takes no markup byte with it: the tags after it are read.
        {"cut before a tag", "<Grid><X>a\xEA\xB0</X><Y>\xF0\x9F</Y><Z>2</Z></Grid>",
         {{"X", "a\xEA\xB0"}, {"Y", "\xF0\x9F"}, {"Z", "2"}}},
        {"lead byte before a tag", "<Grid><X>\xED</X><Z>2</Z></Grid>", {{"X", "\xED"}, {"Z", "2"}}},
        // In code page 949 this byte would take the "<" with it; in UTF-8 it is a byte of its own.
        {"code page 949 lead byte", "<Grid><X>a\xB0<b</X><Y>1</Y></Grid>", {{"X", "a\xB0"}, {"Y", "1"}}},
        {"cut at the end of the text", "<Grid><X>1</X><Y>\xF0\x9F\x98", {{"X", "1"}, {"Y", ""}}},
        {"lone lead byte at the end", "<Grid><X>1</X>\xEC", {{"X", "1"}}},
        {"cut inside the last tag", "<Grid><X>1</X><Y\xE2", {{"X", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXmlDocument doc;
        EXPECT_TRUE(doc.Parse(CString(c.text)));
        CXmlElement* root = doc.GetRootElement();
        EXPECT_EQ(root->GetName(), "Grid");
        std::vector<std::pair<std::string, std::string>> children;
        for (int i = 0; i < root->GetChildCount(); ++i)
            children.emplace_back(root->GetChild(i)->GetName().Str(), root->GetChild(i)->GetValue().Str());
        // Comparing the whole list checks number, order, names and values at once, so an element
        // lost after a cut character shows up too.
        EXPECT_EQ(children, c.children);
    }
}

TEST_F(XmlDocumentInUtf8, WrittenKoreanValuesParseBack)
{
    CXmlDocument written;
    CXmlElement* item = written.AddElement(nullptr, "DataSet");
    written.AddElement(item, "Title", "철근 & <직경>");
    // The first two bytes of a three-byte character. The "<" of the closing tag is written right
    // after them and must still be read as markup.
    written.AddElement(item, "Text", "\xED\x95");
    CXmlDocument doc;
    doc.Parse(written.GetXml());
    CXmlElement* parsed = doc.FindChild(doc.GetRootElement(), "DataSet");
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(doc.FindChild(parsed, "Title")->GetValue(), "철근 &amp; &lt직경&gt");
    EXPECT_EQ(doc.FindChild(parsed, "Text")->GetValue(), "\xED\x95");
}

} // namespace
