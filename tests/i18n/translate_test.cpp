// Translate and Tr against real catalogues, bound the way a host binds them.
#include <ardeno/translate.h>

#include <ardeno/platform/codepage.h>

#include "support/mo_file.h"

#include <gtest/gtest.h>

#include <libintl.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// "괄호가 잘못되었습니다." in code page 949 and in UTF-8.
const std::string kParenCp949 = "\xB0\xFD\xC8\xA3\xB0\xA1 \xC0\xDF\xB8\xF8\xB5\xC7\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9.";
// The same text as the constant above in the other encoding: Tr takes its id in this form, while
// Translate is given the form of the active code page.
const std::string kParenUtf8 = "괄호가 잘못되었습니다.";
// "계산식이 없습니다 " (the trailing blank belongs to the id).
const std::string kNoFormulaCp949 = "\xB0\xE8\xBB\xEA\xBD\xC4\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9 ";
const std::string kNoFormulaUtf8 = "계산식이 없습니다 ";
// "잘못된 값".
const std::string kBadValueCp949 = "\xC0\xDF\xB8\xF8\xB5\xC8 \xB0\xAA";
const std::string kBadValueUtf8 = "잘못된 값";

constexpr UINT kCp949 = ardeno::kCodePageKorean;
constexpr UINT kUtf8 = ardeno::kCodePageUtf8;

// Unwraps the CString so that expectations compare and print plain bytes.
std::string Bytes(const CString& text) { return text.Str(); }

class Translation : public ardeno::test::CatalogueFixture {};

TEST_F(Translation, WithoutCatalogueTheIdIsTheText)
{
    struct Case {
        UINT codePage;
        const char* utf8Id;
        std::string expected;
    };
    // Translate gets the id already in the active code page and returns it as it is. Tr gets UTF-8
    // and has to convert: under code page 949 kParenUtf8 must come out as kParenCp949.
    const Case cases[] = {
        {kCp949, kParenUtf8.c_str(), kParenCp949},
        {kCp949, kNoFormulaUtf8.c_str(), kNoFormulaCp949},
        {kUtf8, kParenUtf8.c_str(), kParenUtf8},
        {kUtf8, kNoFormulaUtf8.c_str(), kNoFormulaUtf8},
    };
    for (const Case& c : cases) {
        // The code page is a global setting that both functions depend on, so it is set before
        // either is called.
        ardeno::SetAnsiCodePage(c.codePage);
        EXPECT_EQ(Bytes(Translate("ardeno", c.expected.c_str())), c.expected) << "code page " << c.codePage;
        EXPECT_EQ(Bytes(ardeno::Tr(c.utf8Id)), c.expected) << "code page " << c.codePage;
        EXPECT_EQ(Bytes(Translate("ardeno-never-bound", c.expected.c_str())), c.expected);
    }
}

TEST_F(Translation, CatalogueTextsComeBackInTheActiveCodePage)
{
    // The parenthesis text is entered under both encodings of its id, because the cases below ask
    // for it in both.
    Install({
        {kParenCp949, "Wrong parenthesis."},
        {kParenUtf8, "Wrong parenthesis."},
        {"E1", kBadValueUtf8},
        {kNoFormulaCp949, kNoFormulaCp949}, // identical to its id, and not UTF-8
        {"E2", "Value %s is out of range %d%%"},
        {"E3", "\xF0\x9F\x98\x80 ok"}, // a character code page 949 does not have
    });
    struct Case {
        UINT codePage;
        std::string id;
        std::string expected;
    };
    // Catalogue texts are UTF-8 and are converted on the way out: "E1" gives the bytes of
    // kBadValueCp949 under 949 and the stored text under UTF-8. The four bytes of the character in
    // "E3" become a single "?" under 949. An id without an entry comes back unchanged.
    const Case cases[] = {
        {kCp949, kParenCp949, "Wrong parenthesis."},
        {kUtf8, kParenUtf8, "Wrong parenthesis."},
        {kCp949, "E1", kBadValueCp949},
        {kUtf8, "E1", kBadValueUtf8},
        {kCp949, kNoFormulaCp949, kNoFormulaCp949},
        {kCp949, "E2", "Value %s is out of range %d%%"}, // data, never a format
        {kCp949, "E3", "? ok"},
        {kUtf8, "E3", "\xF0\x9F\x98\x80 ok"},
        {kCp949, "not in the catalogue", "not in the catalogue"},
        {kCp949, "", ""}, // not the catalogue header
    };
    for (const Case& c : cases) {
        ardeno::SetAnsiCodePage(c.codePage);
        EXPECT_EQ(Bytes(Translate("ardeno", c.id.c_str())), c.expected) << "code page " << c.codePage << " id " << c.id;
    }

    // Tr is asked with the same UTF-8 id under both code pages and has to find the translation
    // each time.
    ardeno::SetAnsiCodePage(kCp949);
    EXPECT_EQ(Bytes(ardeno::Tr(kParenUtf8.c_str())), "Wrong parenthesis.");
    EXPECT_EQ(Bytes(ardeno::Tr(kNoFormulaUtf8.c_str())), kNoFormulaCp949);
    ardeno::SetAnsiCodePage(kUtf8);
    EXPECT_EQ(Bytes(ardeno::Tr(kParenUtf8.c_str())), "Wrong parenthesis.");
}

TEST_F(Translation, NullArgumentsAreHarmless)
{
    Install({{"E1", "translated"}});
    EXPECT_EQ(Bytes(Translate("ardeno", nullptr)), "");
    // "E1" has a translation installed, yet without a domain the id itself comes back; a null id
    // gives an empty text.
    EXPECT_EQ(Bytes(Translate(nullptr, "E1")), "E1");
    EXPECT_EQ(Bytes(ardeno::Tr(nullptr)), "");
}

} // namespace
