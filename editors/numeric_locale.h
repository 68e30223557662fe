// The user's numeric separators for the numeric editor: the decimal point and the thousands
// separator of the environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), read without changing
// the process's locale.
#pragma once

namespace ardeno::editors {

struct NumericSeparators {
    char decimal = '.';
    char thousands = ',';
};

// From the locale's two strings: a separator that is not exactly one byte keeps its default, and a
// thousands separator equal to the decimal point becomes the other of "." and ",", so the two
// never coincide.
NumericSeparators SeparatorsFrom(const char* decimal, const char* thousands);

// The environment's separators now.
NumericSeparators ReadUserNumericSeparators();

} // namespace ardeno::editors
