// The evaluator's messages: ids, their texts, and where they go.
//
// A message is written to standard output as a line feed followed by the translated text,
// always through a fixed "%s" format: a translation is data and never a format.
#pragma once

#include <ardeno/platform/cstring.h>

namespace ardeno::detail {

enum class CalcMessage : int {
    NoFormula,
    TooLong,
    BadBrace,
    SplitBrace,
    UnpairedBrace,
    SignError,
    NoResult,
    NumberTooLong,
    SecondPoint,
    NotNumber,
    BadHex,
    BadHexFraction,
    HexPoints,
};
inline constexpr int kCalcMessageCount = 13;

// The message as it is shown: translated, with the too-long message's "%d" filled in.
CString CalcMessageText(CalcMessage message);

// Writes one shown text the way every evaluator message is written; FlushCalcMessages ends a
// batch of them.
void WriteCalcMessage(const CString& text);
void FlushCalcMessages();

} // namespace ardeno::detail
