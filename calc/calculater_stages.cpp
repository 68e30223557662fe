// The evaluator's later stages: hexadecimal literals, parentheses and the operator stage.
#include "calc/calculater.h"

#include <ardeno/gridctrl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

using ardeno::detail::CalcMessage;

namespace {


// Only upper-case digits match, so callers must pass text through Prepare first. -1 marks
// everything else, including the "X" that HexToDouble tests for afterwards.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Replaces each "0X" literal with its decimal text and hands the result to the parenthesis stage:
// "0x1F+1" becomes "31.000000+1".
double CCalculater::EvalHex(const char* text)
{
    if (!text || !*text) return 0;
    if (RefuseTooLong(std::strlen(text))) return 0;
    std::string work = Prepare(text);
    // Each pass consumes the "X" of one literal and adds none, so the loop ends.
    for (std::size_t at; (at = work.find("0X")) != std::string::npos;) {
        std::string digits;
        std::size_t next = 0;
        // The digits run to the next operator. If the text ends right behind "0X", digits stays
        // empty, HexToDouble gives 0 and next is the text's size, so substr(next) is still valid.
        GetToken(work, at + 2, digits, next);
        std::string rebuilt = work.substr(0, at) + FormatValue(HexToDouble(digits.c_str())) + work.substr(next);
        if (RefuseTooLong(rebuilt.size())) return 0;
        work = std::move(rebuilt);
    }
    return EvalBrace(work.c_str());
}

// Sums the digits by powers of 16, first leftwards from the point, then rightwards. "1F.8" gives
// 15 + 1*16 + 8/16 = 31.5. A second point or a foreign character reports and makes the whole
// literal 0.
double CCalculater::HexToDouble(const char* digits)
{
    if (!digits || !*digits) return 0;
    const std::string work = Prepare(digits);
    const std::size_t point = work.find('.');
    if (point != std::string::npos && work.find('.', point + 1) != std::string::npos) {
        Report(CalcMessage::HexPoints);
        return 0;
    }
    // The integer part is read from the right. "0X" ends it early: the digits read so far count.
    const std::size_t integerEnd = point == std::string::npos ? work.size() : point;
    // At least one character must stand before the point, so ".8" is refused, while "8." passes
    // because the fraction loop then has nothing to read.
    if (point == 0) {
        Report(CalcMessage::BadHex);
        return 0;
    }
    double value = 0;
    int power = 0;
    for (std::size_t i = integerEnd; i-- > 0; ++power) {
        const int digit = HexDigit(work[i]);
        if (digit < 0) {
            // For the digits "10X2" the loop reads 2, meets an X behind a 0 and stops with 2.
            if (work[i] == 'X' && i > 0 && work[i - 1] == '0') break;
            Report(CalcMessage::BadHex);
            return 0;
        }
        // A zero adds nothing; skipping it keeps a long run of leading zeros from giving 0 * inf.
        if (digit) value += digit * std::pow(16.0, power);
    }
    if (point == std::string::npos) return value;
    int weight = -1;
    for (std::size_t i = point + 1; i < work.size(); ++i, --weight) {
        const int digit = HexDigit(work[i]);
        if (digit < 0) {
            Report(CalcMessage::BadHexFraction);
            return 0;
        }
        if (digit) value += digit * std::pow(16.0, weight);
    }
    return value;
}

// Reduces the leftmost outer group by recursion until no parenthesis is left: "2*(3+4)" becomes
// "2*7.000000", then EvalFlat gives 14. A negative result may leave two signs together, as in
// "2--3.000000", which works because EvalFlat accepts a sign where an operand starts.
double CCalculater::EvalBrace(const char* text)
{
    if (!text) return 0;
    if (RefuseTooLong(std::strlen(text))) return 0;
    // An empty group "()" therefore counts 0 without a message, while text of blanks alone gets
    // past this test and is reported by EvalFlat.
    if (!*text) return 0;
    // Checked before any splitting: in balanced text SplitBrace finds a partner for the first "(",
    // and since FormatValue writes no parentheses, the text stays balanced after each
    // substitution.
    if (!CheckBrace(text, "()")) {
        Report(CalcMessage::BadBrace);
        return 0;
    }
    // Each nested group holds one more level until its call returns. CalcCellValue compares this
    // count with its budget before it evaluates another formula cell.
    DepthGuard depth(*this);
    std::string work(text);
    RemoveSpace(work);
    while (work.find('(') != std::string::npos) {
        std::string before;
        std::string inside;
        std::string after;
        if (!SplitBrace(work, before, inside, after)) return 0;
        std::string rebuilt = before + FormatValue(EvalBrace(inside.c_str())) + after;
        if (RefuseTooLong(rebuilt.size())) return 0;
        work = std::move(rebuilt);
    }
    return EvalFlat(work.c_str());
}

// Reads operands and operators into two parallel arrays, then folds them in three passes, by
// falling precedence. For "2+3*4" the second pass stores 12 in the last operand and clears "*",
// and the third adds 2 to reach 14.
double CCalculater::EvalFlat(const char* text)
{
    if (!text || !*text) {
        Report(CalcMessage::NoFormula);
        return 0;
    }
    const std::string_view s(text);
    if (RefuseTooLong(s.size())) return 0;
    DepthGuard depth(*this);

    // Operator k stands between operand k and the next live operand; "=" ends the expression.
    double operand[kMaxOperands] = {};
    char op[kMaxOperands] = {};
    std::size_t used = 0;
    std::size_t pos = 0;
    std::string token;
    std::string signedToken;
    for (;;) {
        std::size_t next = 0;
        if (!GetToken(s, pos, token, next)) break;
        if (used == kMaxOperands) {
            // More operands than the store holds: the expression is refused.
            Report(CalcMessage::NoResult);
            return 0;
        }
        const std::size_t k = used++;
        if (IsNumberToken(token.c_str())) {
            operand[k] = std::atof(token.c_str());
        } else if (token == "+" || token == "-") {
            // GetToken returns a sign as a token of its own, so the number is fetched by a second
            // read. Anything but a plain number behind the sign reports and leaves the operand 0;
            // both tokens are consumed either way.
            std::size_t after = next;
            if (GetToken(s, next, signedToken, after) && IsNumberToken(signedToken.c_str())) {
                operand[k] = std::atof(signedToken.c_str());
                if (token == "-") operand[k] = -operand[k];
            } else {
                Report(CalcMessage::SignError);
            }
            next = after;
        } else {
            // Without a grid there are no cells to name: only the token's leading number counts.
            operand[k] = m_pGrid ? m_pGrid->GetValueOfString(CString(token.c_str())) : std::atof(token.c_str());
        }
        if (next >= s.size()) {
            op[k] = '=';
            break;
        }
        op[k] = s[next];
        pos = next + 1;
    }

    // A cleared operator marks an operand that is already folded into a later one, so it is
    // skipped. The result is used when nothing live follows.
    auto nextLive = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < used; ++j)
            if (op[j]) return j;
        return used;
    };
    // The result moves into the right-hand operand, which makes every pass work from left to
    // right: "2^3^2" is 8^2 = 64, not 2^9.
    auto apply = [&](std::size_t i, double value) {
        const std::size_t j = nextLive(i);
        if (j == used) return;
        operand[j] = value;
        operand[i] = 0;
        op[i] = 0;
    };
    for (std::size_t i = 0; i < used; ++i) {
        const std::size_t j = nextLive(i);
        if (op[i] == '^' && j < used) apply(i, std::pow(operand[i], operand[j]));
    }
    for (std::size_t i = 0; i < used; ++i) {
        const std::size_t j = nextLive(i);
        if (j == used) continue;
        if (op[i] == '*') apply(i, operand[i] * operand[j]);
        else if (op[i] == '/') apply(i, operand[j] != 0 ? operand[i] / operand[j] : 0);
    }
    for (std::size_t i = 0; i < used; ++i) {
        if (op[i] == '=') return operand[i];
        const std::size_t j = nextLive(i);
        if (j == used) continue;
        if (op[i] == '+') apply(i, operand[i] + operand[j]);
        else if (op[i] == '-') apply(i, operand[i] - operand[j]);
    }
    // Reached when no "=" was stored, as for "2+", where the text ends behind an operator.
    Report(CalcMessage::NoResult);
    return 0;
}

// Accepts digits with at most one point and a leading sign that has something behind it. An empty
// token and a lone "." also pass, and atof reads both as 0. A comma or a misplaced sign is
// rejected without a message.
bool CCalculater::IsNumberToken(const char* token)
{
    const std::size_t length = token ? std::strlen(token) : 0;
    if (length > 1024) {
        Report(CalcMessage::NumberTooLong);
        return false;
    }
    int points = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = token[i];
        if (c >= '0' && c <= '9') continue;
        if (c == '.') {
            if (++points > 1) {
                Report(CalcMessage::SecondPoint);
                return false;
            }
            continue;
        }
        if (c == '+' || c == '-') {
            if (i == 0 && length > 1) continue;
            return false;
        }
        if (c == ',') return false;
        Report(CalcMessage::NotNumber);
        return false;
    }
    return true;
}
