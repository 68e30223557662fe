// The evaluator on its own: values, rounding of sub-results, and the messages it writes.
#include "calc/calculater.h"

#include "calc_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace calc_test;

// Evaluates expression texts without a grid and compares the results as printed strings, so
// rounding and the removal of trailing zeros are checked along with the arithmetic. Compute builds
// a fresh calculater for each text, and CapturedOutput around it separates the messages written
// from the value returned. The fault tests share one table of UTF-8 message ids, run first in the
// default code page and then in UTF-8. The last tests probe the operand and length limits and call
// the helpers directly.
std::string Compute(const std::string& expression)
{
    CCalculater calculater(CString(expression.c_str()));
    return calculater.Compute(nullptr).Str();
}

struct ValueCase {
    const char* expression;
    const char* expected;
};

TEST(Calculater, ComputesValuesWithRoundedSubResults)
{
    // Sub-results are rounded to six decimals before they are used again: in (1/3)*3 the bracket
    // becomes 0.333333, which gives 0.999999. Powers group from the left, so 2^3^2 is 8^2 = 64,
    // and a leading minus belongs to its number, so -2^2 is 4. Blanks vanish before numbers are
    // read, which makes "1 2 + 3" 12+3. FACT(3.9) drops the fraction and yields 3! = 6.
    const ValueCase cases[] = {
        {"1+2", "3"},
        {"1/3", "0.333333"},
        {"(1/3)*3", "0.999999"},
        {"2+3*4^2", "50"},
        {"2^3^2", "64"},
        {"10-2-3", "5"},
        {"-2^2", "4"},
        {"2*-3", "-6"},
        {"2--3", "5"},
        {"8/0", "0"},
        {"8/0+1", "1"},
        {"1 2 + 3", "15"},
        {"\t(1 +\r\n2)*3", "9"},
        {"abs(-2.5)", "2.5"},
        {"ABS(-1)+ABS(-2)", "3"},
        {"ABS(SQRT(4))", "2"},
        {"2*SIN(0)+1", "1"},
        {"ABS-3", "0"},
        {"SIN(0.0000001)*1000000", "0"},
        {"COS(0)+TAN(0)", "1"},
        {"FACT(5)", "120"},
        {"FACT(3.9)", "6"},
        {"FACT(-3)", "1"},
        {"FACT(171)", "inf"},
        {"0-FACT(171)", "-inf"},
        {"FACT(2147483647)", "inf"},
        {"INT(-2.7)", "-2"},
        {"INT(1E10)", "-2147483648"},
        {"MOD(7,3)", "1"},
        {"MOD(-7,3)", "-1"},
        {"CEILING(7,5)", "10"},
        {"CEILING(-7,5)", "-5"},
        {"CEILING(7,5,1)", "0"},
        {"MOD(7,3,1)", "0"},
        {"MAX(1,5,3)", "5"},
        {"MIN(4,2,8)", "2"},
        {"AVER(1,2,3)", "2"},
        {"AVER((1+2)*3,4)", "3.333333"},
        {"MAX(1,2)-1", "1"},
        {"0x1F", "31"},
        {"0x1.8", "1.5"},
        {"1+0X10", "17"},
        {"10X5", "15"},
        {"-0.0000001", "-0"},
        {"12.34", "12.34"},
        {"", "0"},
    };
    for (const ValueCase& c : cases) {
        std::string value;
        // The captured text is dropped on purpose: this table checks values only, whatever
        // messages come with them.
        CapturedOutput([&] { value = Compute(c.expression); });
        EXPECT_EQ(value, c.expected) << c.expression;
    }
    // Leading zeros beyond the range of a double add nothing.
    EXPECT_EQ(Compute("0X" + std::string(300, '0') + "1"), "1");
}

// INT(1E10) yields -2147483648, and dividing that by -1 overflows an int, so MOD has to answer 0
// without doing the division. MOD(7,0.5) counts as a zero divisor. In AVER a trailing empty item
// is not counted, (1+2)/2 = 1.5, but one in the middle counts as 0, (1+0+2)/3 = 1.
TEST(Calculater, OpenQuestionsHaveSafeAnswers)
{
    // Empty lists, a missing or zero step or divisor, the one overflowing remainder, SUM without
    // a grid, and non-finite values, which print as C writes them.
    const ValueCase cases[] = {
        {"AVER()", "0"},        {"MAX()", "0"},           {"MIN()", "0"},         {"CEILING()", "0"},
        {"CEILING(7)", "0"},    {"CEILING(7,0)", "0"},    {"MOD(7)", "0"},        {"MOD(7,0)", "0"},
        {"MOD(7,0.5)", "0"},    {"MOD(INT(1E10),0-1)", "0"}, {"SUM(A1:B2)", "0"}, {"SQRT(0-1)", "nan"},
        {"AVER(1,2,)", "1.5"},  {"AVER(1,,2)", "1"},
    };
    for (const ValueCase& c : cases) {
        std::string value;
        CapturedOutput([&] { value = Compute(c.expression); });
        EXPECT_EQ(value, c.expected) << c.expression;
    }
}

// The messages are listed in the order they must appear, because the whole output is compared.
struct MessageCase {
    std::string expression;
    const char* expected;
    std::vector<std::string> messages;
};

std::vector<MessageCase> MessageCases()
{
    // A fault does not end the evaluation: in "-A1+2" the signed reference counts 0 and the sum is
    // still 2. A second decimal point keeps what came before it, 1.2, while a faulty hex number
    // counts 0 as a whole, so "0X1G+1" is 1.
    return {
        {"1+", "0", {kNoResult}},
        {"(1+2", "0", {kBadBrace}},
        {"(1+2))", "0", {kBadBrace}},
        {"-A1+2", "2", {kNotNumber, kSignError}},
        {"2*-", "0", {kSignError}},
        {"1.2.3", "1.2", {kSecondPoint}},
        {"0X.8", "0", {kBadHex}},
        {"0X1G+1", "1", {kBadHex}},
        {"0X1.G", "0", {kBadHexFraction}},
        {"0X1.2.3", "0", {kHexPoints}},
        // A call that never closes its parenthesis counts 0 and takes the rest with it.
        {"1+ABS(2", "1", {kUnpaired}},
        {"1+COS(2", "1", {kUnpaired}},
        {"AVER(1,(2", "0", {kUnpaired}},
        {"SUM(A1:(B2", "0", {kUnpaired}},
    };
}

TEST(Calculater, WritesEachFaultAsOneLine)
{
    for (const MessageCase& c : MessageCases()) {
        std::string value;
        const std::string out = CapturedOutput([&] { value = Compute(c.expression); });
        EXPECT_EQ(value, c.expected) << c.expression;
        EXPECT_EQ(out, Lines(c.messages)) << c.expression;
    }
}

TEST(Calculater, WritesTheSameMessagesInUtf8Mode)
{
    Utf8Scope utf8;
    for (const MessageCase& c : MessageCases()) {
        std::string value;
        const std::string out = CapturedOutput([&] { value = Compute(c.expression); });
        EXPECT_EQ(value, c.expected) << c.expression;
        std::string expected;
        // The ids are already UTF-8 and are joined unconverted, so the expected text does not
        // depend on the code page conversion being tested.
        for (const std::string& id : c.messages) expected += "\n" + id;
        EXPECT_EQ(out, expected) << c.expression;
    }
}

TEST(Calculater, RefusesMoreOperandsThanItsStoreHolds)
{
    std::string fits = "1";
    // The 30 rounds add 15 "+1" and 15 "*1", giving 31 operands. The products change nothing, so
    // the value is 1 + 15 = 16.
    for (int i = 1; i < 31; ++i) fits += (i % 2) ? "+1" : "*1";
    std::string value;
    EXPECT_EQ(CapturedOutput([&] { value = Compute(fits); }), "");
    EXPECT_EQ(value, "16");

    // One operand more, the 32nd, and the whole expression yields 0 with a single message.
    EXPECT_EQ(CapturedOutput([&] { value = Compute(fits + "+1"); }), Lines({kNoResult}));
    EXPECT_EQ(value, "0");
}

TEST(Calculater, RefusesTextsPastTheLimit)
{
    // 1023 characters are evaluated, 1024 are refused with the limit filled in; the limit holds
    // for the text itself, before blanks are removed, and for every substitution.
    const std::string longest = "1+" + std::string(1020, '0') + "1";
    ASSERT_EQ(longest.size(), 1023u);
    std::string value;
    EXPECT_EQ(CapturedOutput([&] { value = Compute(longest); }), "");
    EXPECT_EQ(value, "2");

    // The 2000 blanks would shrink to a single digit, yet the raw length decides. The 5000 open
    // brackets report the length and not the bad braces, so the length check comes first. The last
    // two texts are short, but 10^300 has 301 digits, and four such results written back into the
    // text pass 1024 characters.
    const std::string tooLong[] = {longest + "0", std::string(2000, ' ') + "1", std::string(5000, '('),
                                   "ABS(10^300)+ABS(10^300)+ABS(10^300)+ABS(10^300)",
                                   "(10^300)+(10^300)+(10^300)+(10^300)"};
    for (const std::string& text : tooLong) {
        EXPECT_EQ(CapturedOutput([&] { value = Compute(text); }), Lines({kTooLong})) << text.substr(0, 40);
        EXPECT_EQ(value, "0");
    }
}

TEST(Calculater, Helpers)
{
    struct TrimCase {
        const char* text;
        const char* trimmed;
    };
    // Zeros go only after a decimal point, so "100" stays. The point goes with them when digits
    // stand before it, but ".000" keeps its point and does not become empty.
    for (const TrimCase& c : {TrimCase{"3.000000", "3"}, TrimCase{"0.500000", "0.5"}, TrimCase{"12.340000", "12.34"},
                              TrimCase{"-0.000000", "-0"}, TrimCase{"100", "100"}, TrimCase{".000", "."},
                              TrimCase{"nan", "nan"}}) {
        CString text(c.text);
        CCalculater::TrimZero(text);
        EXPECT_EQ(text.Str(), c.trimmed) << c.text;
    }
    // The fraction is cut before the range counts, so 2147483647.9 still fits. Values beyond the
    // range and NaN all give the smallest int.
    EXPECT_EQ(CCalculater::TruncateToInt(2147483647.9), 2147483647);
    EXPECT_EQ(CCalculater::TruncateToInt(2147483648.0), -2147483647 - 1);
    EXPECT_EQ(CCalculater::TruncateToInt(-2147483648.9), -2147483647 - 1);
    EXPECT_EQ(CCalculater::TruncateToInt(std::nan("")), -2147483647 - 1);
    EXPECT_TRUE(CCalculater::CheckBrace("(a(b)c)", "()"));
    // The counts match here, so only the order of the brackets can make this false.
    EXPECT_FALSE(CCalculater::CheckBrace(")(", "()"));

    CCalculater calculater("");
    std::string out = CapturedOutput([&] {
        // An empty token passes as a number, while a lone sign does not.
        EXPECT_TRUE(calculater.IsNumberToken(""));
        EXPECT_TRUE(calculater.IsNumberToken("-1.5"));
        EXPECT_FALSE(calculater.IsNumberToken("-"));
        EXPECT_FALSE(calculater.IsNumberToken("1-2"));
        EXPECT_FALSE(calculater.IsNumberToken("1,5"));
        // The 0x prefix is optional and may follow another zero: 1*16 + 15 = 31 either way.
        EXPECT_EQ(calculater.HexToDouble("00x1f"), 31);
        EXPECT_EQ(calculater.HexToDouble("1f"), 31);
    });
    EXPECT_EQ(out, "");
    out = CapturedOutput([&] { EXPECT_FALSE(calculater.IsNumberToken(std::string(1025, '1').c_str())); });
    EXPECT_EQ(out, Lines({"숫자가 너무 길어요.."}));
    out = CapturedOutput([&] { EXPECT_EQ(calculater.EvalFlat(""), 0); });
    EXPECT_EQ(out, Lines({"계산식이 없습니다 "}));
    std::string before, inside, after;
    out = CapturedOutput([&] { EXPECT_FALSE(calculater.SplitBrace(")(", before, inside, after)); });
    EXPECT_EQ(out, Lines({"괄호가 잘못되었습니다."}));
}

} // namespace
