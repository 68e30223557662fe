/*
 * Looks up an evaluator message by id, translates it and writes it to standard output. Neither the
 * lookup nor the writing consults the enable flag kept here, so a caller that wants silence has to
 * test it first.
 */
#include "calc/calc_messages.h"

#include <ardeno/calcmessages.h>
#include <ardeno/translate.h>

#include <cstdio>

namespace ardeno::detail {

namespace {

// Indexed by CalcMessage.
const char* const kIds[kCalcMessageCount] = {
    TrNoop("계산식이 없습니다 "),
    TrNoop("String is too long...계산식이 너무 길어요...T T (%d이내..)"),
    TrNoop("String have long brace... 괄호가 잘못되어 있습니다."),
    TrNoop("괄호가 잘못되었습니다."),
    TrNoop("괄호의 짝이 맞지 않습니다."),
    TrNoop("계산식 오류......"),
    TrNoop("뭔가 잘못됐네요.........."),
    TrNoop("숫자가 너무 길어요.."),
    TrNoop("점이 1개 이상이군요.."),
    TrNoop("숫자도 아닌것이, 점도 아닌것이  .... 이거 뭐다냐??"),
    TrNoop("잘못된 16진 문자열입니다."),
    TrNoop("잘못된 16진 문자열입니다.숫자도 아니고 ABCDEF도 아니네요."),
    TrNoop("잘못된 16진수 문자열입니다.소수점이 1개 이상 있습니다."),
};

// The limit the too-long message names.
constexpr char kLengthLimit[] = "1024";

bool g_messagesEnabled = true;

} // namespace

CString CalcMessageText(CalcMessage message)
{
    // The enum value is the table index, so both must keep the same order.
    CString text = Tr(kIds[static_cast<int>(message)]);
    if (message == CalcMessage::TooLong) {
        const int at = text.Find("%d");
        // A translation without the placeholder is returned unchanged.
        if (at >= 0) {
            text.Delete(at, 2);
            // Inserting where the placeholder was cut turns "(%d" into "(1024".
            text.Insert(at, kLengthLimit);
        }
    }
    return text;
}

void WriteCalcMessage(const CString& text)
{
    std::printf("\n%s", static_cast<const char*>(text));
}

void FlushCalcMessages()
{
    // Written text may sit in the stdio buffer until this call.
    std::fflush(stdout);
}

} // namespace ardeno::detail

namespace ardeno {

void EnableCalcMessages(bool enable)
{
    detail::g_messagesEnabled = enable;
}

bool CalcMessagesEnabled()
{
    return detail::g_messagesEnabled;
}

} // namespace ardeno
