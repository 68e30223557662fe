// The hint for a refused value.
#include "manager/limit_message.h"

#include <ardeno/platform/codepage.h>
#include <ardeno/translate.h>

namespace ardeno::detail {

CString FillNumberMarks(const CString& text, std::initializer_list<double> numbers)
{
    const std::string& in = text.Str();
    auto next = numbers.begin();
    CString out;
    for (size_t i = 0; i < in.size();) {
        if (in[i] == '%' && i + 1 < in.size()) {
            if (in[i + 1] == '%') {
                out += '%';
                i += 2;
                continue;
            }
            // "%g ~ %g" with 1 and 5 gives "1 ~ 5"; once the numbers are used up, a further mark
            // is copied like other text.
            if (in[i + 1] == 'g' && next != numbers.end()) {
                out.AppendFormat("%g", *next++);
                i += 2;
                continue;
            }
        }
        // Steps by whole characters so that the scan never resumes in the middle of a double-byte
        // one.
        const size_t length = CodePage::CharLength(in.data() + i, in.size() - i);
        out.Append(in.data() + i, static_cast<int>(length));
        i += length;
    }
    return out;
}

CString LimitHint(bool hasMin, double minLimit, bool hasMax, double maxLimit)
{
    if (hasMin && hasMax) return FillNumberMarks(Tr("%g ~ %g사이의 값을 입력하세요."), {minLimit, maxLimit});
    if (hasMax) return FillNumberMarks(Tr("%g이하의 값을 입력하세요"), {maxLimit});
    // Also reached when neither flag is set, so a caller needs at least one limit.
    return FillNumberMarks(Tr("%g이상의 값을 입력하세요"), {minLimit});
}

} // namespace ardeno::detail
