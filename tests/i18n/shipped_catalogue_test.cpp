// The English catalogue built with the library: found beside the library file, bound on the
// first message, and used under an English locale in both code pages.
#include <ardeno/translate.h>

#include <ardeno/platform/codepage.h>

#include "i18n/catalogue_binding.h"

#include <gtest/gtest.h>

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The domain still has gettext's default folder: no test of this process has played the host.
bool DomainUnbound()
{
    return std::strcmp(bindtextdomain("ardeno", nullptr), bindtextdomain("ardeno-never-bound", nullptr)) == 0;
}

TEST(ShippedCatalogue, EnglishUnderAnEnglishLocaleInBothCodePages)
{
    // Catalogues of one process are bound once; the i18n_shipped entry runs this test alone.
    if (!DomainUnbound()) GTEST_SKIP() << "another test bound the domain first";
    ASSERT_FALSE(ardeno::detail::LibraryCatalogueFolder().empty()) << "no locale/en/LC_MESSAGES/ardeno.mo beside the library";
    // gettext reads no catalogue in the plain "C" locale, and notices a new LANGUAGE only when
    // the locale changes (setting the same one again is no change).
    const auto speak = [](const char* language) {
        setenv("LANGUAGE", language, 1);
        std::setlocale(LC_MESSAGES, "C");
        return std::setlocale(LC_MESSAGES, "C.UTF-8") != nullptr || std::setlocale(LC_MESSAGES, "C.utf8") != nullptr;
    };
    ASSERT_TRUE(speak("en")) << "no C.UTF-8 locale";

    struct Case {
        const char* language;
        UINT codePage;
        const char* utf8Id;
        std::string expected;
    };
    const std::string parenUtf8 = "괄호가 잘못되었습니다.";
    const std::string parenCp949 = "\xB0\xFD\xC8\xA3\xB0\xA1 \xC0\xDF\xB8\xF8\xB5\xC7\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9.";
    const Case cases[] = {
        {"en", ardeno::kCodePageKorean, "괄호가 잘못되었습니다.", "A closing parenthesis comes before its opening one."},
        {"en", ardeno::kCodePageUtf8, "괄호가 잘못되었습니다.", "A closing parenthesis comes before its opening one."},
        {"en_GB:en", ardeno::kCodePageKorean, "추가줄", "New row"},
        {"en", ardeno::kCodePageUtf8, "%g ~ %g사이의 값을 입력하세요.", "Enter a value between %g and %g."},
        // A language without a catalogue shows the Korean id in the active code page.
        {"de", ardeno::kCodePageKorean, "괄호가 잘못되었습니다.", parenCp949},
        {"de", ardeno::kCodePageUtf8, "괄호가 잘못되었습니다.", parenUtf8},
    };
    for (const Case& c : cases) {
        speak(c.language);
        ardeno::SetAnsiCodePage(c.codePage);
        EXPECT_EQ(ardeno::Tr(c.utf8Id).Str(), c.expected) << c.language << " code page " << c.codePage;
    }
    // Through Translate with the code page 949 bytes, as a host written for that code page asks.
    speak("en");
    ardeno::SetAnsiCodePage(ardeno::kCodePageKorean);
    EXPECT_EQ(Translate("ardeno", parenCp949.c_str()).Str(), "A closing parenthesis comes before its opening one.");
    EXPECT_EQ(Translate("ardeno", "Unable to load grid data").Str(), "Unable to load the grid.");
    unsetenv("LANGUAGE");
    std::setlocale(LC_MESSAGES, "C");
}

} // namespace
