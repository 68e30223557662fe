// The numeric locale of the environment through a locale object of its own (newlocale), so that
// the process keeps the "C" numeric locale that the grid's number formatting relies on.
#include "editors/numeric_locale.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace ardeno::editors {

NumericSeparators SeparatorsFrom(const char* decimal, const char* thousands)
{
    NumericSeparators separators;
    if (decimal && std::strlen(decimal) == 1) separators.decimal = decimal[0];
    if (thousands && std::strlen(thousands) == 1) separators.thousands = thousands[0];
    if (separators.thousands == separators.decimal) separators.thousands = separators.decimal == ',' ? '.' : ',';
    return separators;
}

NumericSeparators ReadUserNumericSeparators()
{
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return NumericSeparators{};
    const NumericSeparators read = SeparatorsFrom(nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale));
    freelocale(locale);
    return read;
}

} // namespace ardeno::editors
