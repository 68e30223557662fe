// Evaluator messages with a host catalogue: a translated text is printed as it is, never
// used as a format, and the too-long message gets its number from the code.
#include <ardeno/gridctrl.h>

#include "calc_output.h"
#include "support/mo_file.h"

#include <gtest/gtest.h>

namespace {

using calc_test::CapturedOutput;

class CalcCatalogue : public ardeno::test::CatalogueFixture {};

TEST_F(CalcCatalogue, TranslationsWithConversionsPrintLiterally)
{
    const std::string sign = ardeno::CodePage::FromUtf8(calc_test::kSignError);
    const std::string notNumber = ardeno::CodePage::FromUtf8(calc_test::kNotNumber);
    // The too-long id carries the "%d" that the code fills in.
    const std::string tooLong = ardeno::CodePage::FromUtf8("String is too long...계산식이 너무 길어요...T T (%d이내..)");
    Install({{sign, "sign %s%n%x error"}, {notNumber, "not a number: %s"}, {tooLong, "longer than %d bytes, %s"}});

    CGridCtrl grid(3, 3, 0, 0);
    CString value;
    const std::string out = CapturedOutput([&] { value = grid.DoCompile("-A1+2"); });
    EXPECT_EQ(out, "\nnot a number: %s\nsign %s%n%x error");
    EXPECT_EQ(std::atof(value), 2.0);

    const std::string longOut = CapturedOutput([&] { grid.DoCompile(CString(std::string(1500, '1'))); });
    EXPECT_NE(longOut.find("longer than 1024 bytes, %s"), std::string::npos) << longOut;
}

} // namespace
