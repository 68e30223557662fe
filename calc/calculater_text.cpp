// Text helpers of the evaluator: preparation, value formatting, group cutting and trimming.
#include "calc/calculater.h"

#include <climits>
#include <cmath>
#include <cstdio>

// Compacts in place: out never gets ahead of the character being read, so only characters already
// visited are overwritten.
void CCalculater::RemoveSpace(std::string& text)
{
    std::size_t out = 0;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text[out++] = c;
    text.resize(out);
}

std::string CCalculater::FormatValue(double value)
{
    // Spelled out here because the C library may print these values in other ways, such as "-nan"
    // or "infinity".
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // The widest "%f" of a double is 317 characters.
    char buffer[400];
    // Six decimals also mean that a value such as 0.0000001 is written as "0.000000" and is lost
    // to the rest of the formula.
    const int n = std::snprintf(buffer, sizeof buffer, "%f", value);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

int CCalculater::TruncateToInt(double value)
{
    // Converting an out-of-range double to int is undefined, so the range is tested first. The
    // bounds are exclusive: -2147483648.9 still truncates to a value that fits. NaN fails both
    // comparisons.
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
    return INT_MIN;
}

// For 5 the product is 2*3*4*5 = 120. The finite test also ends the loop early for a huge n, where
// k would otherwise count towards the int limit.
double CCalculater::Factorial(int n)
{
    double product = 1;
    // Past 170! the product is infinite and stays so: stop there.
    for (int k = 2; k <= n && std::isfinite(product); ++k) product *= k;
    return product;
}

void CCalculater::TrimZero(CString& text)
{
    // Without a point the zeros are significant, so "100" stays as it is, as do "nan" and "inf".
    if (text.Find('.') < 0) return;
    std::string s = text.Str();
    for (std::size_t i = s.size(); i-- > 1;) {
        if (s[i] == '0') {
            s.erase(i, 1);
        } else {
            // Stopping at the point protects the integer part: "100.000000" loses six zeros and
            // the point, and keeps "100".
            if (s[i] == '.') s.erase(i, 1);
            break;
        }
    }
    text = CString(s.c_str());
}

// Returns the position just behind the group, or the text's size when the group runs to the end.
// Parentheses are looked for in the whole rest of the text, not only at its start.
std::size_t CCalculater::CutGroup(const std::string& text, std::size_t from, std::string_view stops, bool& unclosed)
{
    unclosed = false;
    if (from >= text.size()) return text.size();
    const std::size_t open = text.find('(', from);
    const std::size_t close = text.find(')', from);
    if (open != std::string::npos && close == std::string::npos) {
        unclosed = true;
        return text.size();
    }
    if (open != std::string::npos) {
        int depth = 0;
        for (std::size_t i = from; i < text.size(); ++i) {
            if (text[i] == '(') ++depth;
            else if (text[i] == ')') --depth;
            // A cut is possible only outside parentheses, so the comma in "(1,2)" does not end a
            // list piece.
            if (depth != 0) continue;
            // From the first ")" on, the group ends as soon as the depth is back to 0: "((1)+2)*3"
            // is cut behind "((1)+2)".
            if (i >= close) return i + 1;
            // A stop character before any parenthesis ends the group first: "A1,MAX(1,2)" with ","
            // yields "A1".
            if (i + 1 < text.size() && stops.find(text[i + 1]) != std::string_view::npos) return i + 1;
        }
        return text.size();
    }
    for (std::size_t i = from; i < text.size(); ++i)
        if (stops.find(text[i]) != std::string_view::npos) return i;
    return text.size();
}

// For "(4)*2" the group is "(4)", parentheses included, and the remainder "*2". EvalFunction
// strips the outer characters itself.
bool CCalculater::GetArgument(const char* rest, std::string& group, std::string& remainder)
{
    const std::string text(rest ? rest : "");
    bool unclosed = false;
    const std::size_t end = CutGroup(text, 0, "+*", unclosed);
    if (unclosed) {
        Report(ardeno::detail::CalcMessage::UnpairedBrace);
        // Both results are emptied, so the caller's rebuilt text ends right behind the value 0.
        group.clear();
        remainder.clear();
        return false;
    }
    group = text.substr(0, end);
    remainder = text.substr(end);
    return true;
}

// "1,,2" gives three pieces, the middle one empty, which EvalFunction counts as 0. A comma at the
// very end adds no piece, and an empty text gives none.
bool CCalculater::SplitList(const std::string& text, std::vector<std::string>& pieces, std::string_view stops)
{
    pieces.clear();
    // The character at which a piece ends is skipped.
    for (std::size_t pos = 0; pos < text.size();) {
        bool unclosed = false;
        const std::size_t end = CutGroup(text, pos, stops, unclosed);
        if (unclosed) {
            Report(ardeno::detail::CalcMessage::UnpairedBrace);
            return false;
        }
        pieces.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return true;
}

bool CCalculater::CheckBrace(const char* text, const char* pair)
{
    if (!text || !pair || !pair[0] || !pair[1]) return true;
    long depth = 0;
    for (const char* p = text; *p; ++p) {
        // Failing as soon as the depth turns negative rejects ")(", whose counts are equal. A null
        // text passes as balanced.
        if (*p == pair[0]) ++depth;
        else if (*p == pair[1] && --depth < 0) return false;
    }
    return depth == 0;
}

// Matches by depth, so "2*(3+(4))-1" gives "2*", "3+(4)" and "-1". On failure the three outputs
// are left untouched.
bool CCalculater::SplitBrace(const std::string& text, std::string& before, std::string& inside, std::string& after)
{
    const std::size_t open = text.find('(');
    const std::size_t firstClose = text.find(')');
    if (open == std::string::npos || (firstClose != std::string::npos && firstClose < open)) {
        Report(ardeno::detail::CalcMessage::SplitBrace);
        return false;
    }
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth == 0) {
            before = text.substr(0, open);
            inside = text.substr(open + 1, i - open - 1);
            after = text.substr(i + 1);
            return true;
        }
    }
    Report(ardeno::detail::CalcMessage::SplitBrace);
    return false;
}

// Signs are never joined to digits: "2*-3" yields "2", "*", "-" and "3". The token is cleared
// before the text is read, so text must not be a view into token.
bool CCalculater::GetToken(std::string_view text, std::size_t pos, std::string& token, std::size_t& next)
{
    static constexpr std::string_view kOperators = "+-*/()^";
    token.clear();
    if (pos >= text.size()) {
        next = text.size();
        return false;
    }
    if (kOperators.find(text[pos]) != std::string_view::npos) {
        token.assign(1, text[pos]);
        next = pos + 1;
        return true;
    }
    std::size_t end = text.find_first_of(kOperators, pos);
    if (end == std::string_view::npos) end = text.size();
    token.assign(text.substr(pos, end - pos));
    next = end;
    return true;
}

// The case change covers ASCII letters only and does not depend on the locale. A null text gives
// an empty one.
std::string CCalculater::Prepare(const char* text)
{
    std::string work(text ? text : "");
    for (char& c : work)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    RemoveSpace(work);
    return work;
}
