// The hint shown at a cell whose value lies outside its limits.
#pragma once

#include <ardeno/platform/cstring.h>

#include <initializer_list>

namespace ardeno::detail {

// Puts the numbers, each formatted "%g", in place of the "%g" marks of a translated text, in
// order; "%%" gives "%". The text itself is never used as a printf format, so a translation
// with other or more marks cannot read arguments that are not there: unmatched marks stay.
CString FillNumberMarks(const CString& text, std::initializer_list<double> numbers);

// The translated hint for the limits: both, only the upper, or only the lower one.
CString LimitHint(bool hasMin, double minLimit, bool hasMax, double maxLimit);

} // namespace ardeno::detail
