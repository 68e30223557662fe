// Capturing what the evaluator writes to standard output, in either code page.
#pragma once

#include <ardeno/platform/codepage.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc_test {

// Runs `body` and returns what it wrote to standard output.
template <typename Body>
std::string CapturedOutput(Body body)
{
    testing::internal::CaptureStdout();
    body();
    return testing::internal::GetCapturedStdout();
}

// The output the given messages (UTF-8 ids) make in the active code page.
inline std::string Lines(const std::vector<std::string>& utf8Ids)
{
    std::string out;
    for (const std::string& id : utf8Ids) out += "\n" + ardeno::CodePage::FromUtf8(id);
    return out;
}

// Switches the process to UTF-8 for one scope and back to code page 949.
class Utf8Scope {
public:
    Utf8Scope() { ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8); }
    ~Utf8Scope() { ardeno::SetAnsiCodePage(ardeno::kCodePageKorean); }
    Utf8Scope(const Utf8Scope&) = delete;
    Utf8Scope& operator=(const Utf8Scope&) = delete;
};

inline const std::string kNotNumber = "숫자도 아닌것이, 점도 아닌것이  .... 이거 뭐다냐??";
inline const std::string kSignError = "계산식 오류......";
inline const std::string kNoResult = "뭔가 잘못됐네요..........";
inline const std::string kBadBrace = "String have long brace... 괄호가 잘못되어 있습니다.";
inline const std::string kUnpaired = "괄호의 짝이 맞지 않습니다.";
inline const std::string kBadHex = "잘못된 16진 문자열입니다.";
inline const std::string kBadHexFraction = "잘못된 16진 문자열입니다.숫자도 아니고 ABCDEF도 아니네요.";
inline const std::string kHexPoints = "잘못된 16진수 문자열입니다.소수점이 1개 이상 있습니다.";
inline const std::string kSecondPoint = "점이 1개 이상이군요..";
inline const std::string kTooLong = "String is too long...계산식이 너무 길어요...T T (1024이내..)";

} // namespace calc_test
