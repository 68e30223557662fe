// The demo speaks the language its environment asks for.
#pragma once

namespace griddemo {

// Takes the locale from the environment and makes the library's messages follow LANGUAGE, or
// else the language of LC_ALL, LC_MESSAGES or LANG, even when that locale is not installed
// (gettext reads no catalogue in the plain "C" locale it then falls back to).
void FollowEnvironmentLanguage();

} // namespace griddemo
