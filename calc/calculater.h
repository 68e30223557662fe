// CCalculater: turns the text of a cell formula into a number.
//
// The evaluator works on text. A formula passes four stages: named functions (EvalFunction),
// hexadecimal literals (EvalHex), parentheses (EvalBrace) and operators (EvalFlat). Every
// sub-result is written back into the text with "%f" before the rest is evaluated, so
// intermediate values are rounded to six decimals; (1/3)*3 is 0.999999.
//
// Evaluation never fails its caller: a fault writes a message to standard output and the faulty
// part yields 0. A working text holds at most 1023 characters; a longer text, or a substitution
// that would make one, yields 0 with the too-long message.
//
// Internal to the library; the grid reaches it through CGridCtrl::DoCompile.
#pragma once

#include "calc/calc_messages.h"

#include <ardeno/platform/cstring.h>

#include <string>
#include <string_view>
#include <vector>

class CGridCtrl;

class CCalculater {
public:
    // Longest working text; a text of more characters is refused.
    static constexpr std::size_t kMaxText = 1023;
    // Operands one flat expression can hold.
    static constexpr std::size_t kMaxOperands = 31;

    explicit CCalculater(CString expression);
    virtual ~CCalculater();

    // Evaluates the expression against `grid` (which resolves references; may be null) and
    // returns the value formatted "%f" with trailing zeros and a trailing point removed.
    CString Compute(CGridCtrl* grid);

    // Stages, in the order a formula passes them.
    double EvalFunction(const char* text);
    double EvalHex(const char* text);
    double EvalBrace(const char* text);
    double EvalFlat(const char* text);

    // Cuts the argument group of a function from the text behind its name: a parenthesised
    // group, or the text up to the next "+" or "*". FALSE (with a message) when the text opens
    // a parenthesis it never closes.
    bool GetArgument(const char* rest, std::string& group, std::string& remainder);
    // Cuts a list into pieces at "," (or the given stop characters); FALSE (with a message)
    // when a piece opens a parenthesis it never closes.
    bool SplitList(const std::string& text, std::vector<std::string>& pieces, std::string_view stops = ",");
    // Splits at the first "(" and its matching ")".
    bool SplitBrace(const std::string& text, std::string& before, std::string& inside, std::string& after);
    // TRUE when the open and close characters of `pair` balance in `text`.
    static bool CheckBrace(const char* text, const char* pair);
    // The token at `pos`: one operator character, or everything up to the next one. FALSE at
    // the end of the text. `next` is the position behind the token (the text's size at its end).
    static bool GetToken(std::string_view text, std::size_t pos, std::string& token, std::size_t& next);
    bool IsNumberToken(const char* token);
    double HexToDouble(const char* digits);
    // n! in double precision, multiplied in ascending order; 1 below 2.
    static double Factorial(int n);
    // Removes blanks, tabs, carriage returns and line feeds.
    static void RemoveSpace(std::string& text);
    // A copy with a to z upper-cased and blanks removed.
    static std::string Prepare(const char* text);
    // "3.000000" -> "3", "0.500000" -> "0.5", "-0.000000" -> "-0".
    static void TrimZero(CString& text);

    // "%f" of a value; a non-finite value gives "nan", "inf" or "-inf".
    static std::string FormatValue(double value);
    // Truncation toward zero to 32 bits; a value out of range (or NaN) gives -2147483648.
    static int TruncateToInt(double value);

private:
    void Report(ardeno::detail::CalcMessage message);
    // TRUE, with the too-long message, when a working text of `length` characters is refused.
    bool RefuseTooLong(std::size_t length);
    double CallFunction(int index, const std::string& inner);
    double EvalList(int index, const std::string& inner);
    double EvalSum(const std::string& inner);
    // Cuts one group starting at `from`; see GetArgument. Sets `unclosed` instead of reporting.
    static std::size_t CutGroup(const std::string& text, std::size_t from, std::string_view stops, bool& unclosed);

    // Counts the stages under way, so that nested cell evaluations can keep the stack bounded.
    void EnterStage();
    void LeaveStage();
    class DepthGuard {
    public:
        explicit DepthGuard(CCalculater& calculater) : calculater_(calculater) { calculater_.EnterStage(); }
        ~DepthGuard() { calculater_.LeaveStage(); }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        CCalculater& calculater_;
    };

    CGridCtrl* m_pGrid = nullptr;
    CString m_strExpression;
};
