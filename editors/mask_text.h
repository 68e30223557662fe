// Pure text operations of the masked and numeric in-place editors, usable without a window
// (CGridCtrl::SetEditMask brings a cell text into a mask's form with them).
//
// Masks are walked byte by byte: "#" stands for one digit, "?" for one letter, every other byte is
// a literal. That is safe for multi-byte literals in the mask: neither "#" (0x23) nor "?" (0x3F)
// can be a trail byte in code page 949 or in UTF-8, so a double-byte literal is copied through
// intact. Text poured into a mask is taken byte by byte as well: a double-byte character fills two
// editable positions, and a literal between them splits it. The display is always exactly as long
// as the mask in bytes, which the editor's caret arithmetic relies on.
#pragma once

#include <ardeno/platform/cstring.h>

namespace ardeno {

inline constexpr char kMaskDigit = '#';
inline constexpr char kMaskLetter = '?';
inline constexpr char kMaskPrompt = '_';

inline bool IsMaskEditable(char maskChar) { return maskChar == kMaskDigit || maskChar == kMaskLetter; }

// The mask with every editable position shown as the prompt and every literal unchanged.
CString EmptyMaskDisplay(const CString& mask, char prompt = kMaskPrompt);

// Pours text into the mask: each editable position takes the next byte of the text (the prompt
// once the text is exhausted), each literal is emitted without consuming text. Bytes are taken
// as they come, not checked against "#" or "?"; text beyond the last editable position is dropped.
CString ApplyEditMask(const CString& mask, const CString& text, char prompt = kMaskPrompt);

// Largest decimal count the numeric display honours; larger counts are clamped so a bad cell
// setting cannot demand an unbounded text.
inline constexpr int kMaxDisplayDecimals = 64;

// The numeric editor's display of a value: rounded to 15 significant digits, then the integer
// part, and when decimals > 0 the decimal separator and the next `decimals` digits, cut rather
// than rounded. With grouping the thousands separator goes between every three digits of the
// integer part. The sign of the value is kept, so a negative zero shows as "-0…": a "-" typed
// before any digit survives the re-display. A value that is not finite shows as zero.
// Independent of the C locale: the separators are exactly the ones given.
CString FormatFloatDisplay(double value, int decimals, bool grouping, char decimalSep = '.',
                           char thousandsSep = ',');

// Reads a numeric display back: removes every thousands separator, takes decimalSep as the
// decimal point, then reads the leading decimal number as atof does (leading blanks and one sign
// allowed, the rest ignored, nothing readable gives 0), independent of the C locale. A number
// beyond the range of double, "inf" or "nan" also gives 0: the editor only holds finite values.
double ParseFloatDisplay(const CString& text, char thousandsSep = ',', char decimalSep = '.');

} // namespace ardeno
