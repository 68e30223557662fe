// Message translation: every user-visible text of the library passes through here.
//
// A message id is the Korean text in the active ANSI code page; it is both the key in the
// GNU gettext catalogue of the text domain and the text shown when no translation exists.
// Catalogue texts are UTF-8 and come back converted to the active code page.
//
// The library ships an English catalogue (share/locale/en/LC_MESSAGES/ardeno.mo beside its
// installed lib folder) and binds the domain to it on the first lookup, unless the host has
// bound the domain already; gettext then picks the language from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG (none in the plain "C" locale). A host that ships its own catalogue
// binds it, before or after the first message, and should ask for UTF-8:
//     bindtextdomain("ardeno", dir); bind_textdomain_codeset("ardeno", "UTF-8");
// An id is looked up by its bytes in the active code page and, in code page 949, then by its
// UTF-8 form, so one UTF-8 catalogue serves both code pages.
//
// A translated text is data: show it with "%s", never use it as a format.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>

/// Looks msgid up in the domain's catalogue. When the catalogue gives the id back byte for byte
/// (no catalogue, no entry, or an entry equal to its id) the id is returned unchanged; otherwise
/// the UTF-8 translation is converted to the active code page, and a conversion that produces
/// nothing yields an empty text. A null or empty id yields an empty text (gettext would answer
/// an empty id with the catalogue header). Keeps no state; callable from any thread.
ARDENO_API CString Translate(const char* domain, const char* msgid);

namespace ardeno {

inline constexpr char kTextDomain[] = "ardeno";

/// The library's own messages: the id is written in the source as a UTF-8 literal, converted to
/// the active code page and looked up in the "ardeno" domain.
///     AfxMessageBox(ardeno::Tr("괄호가 잘못되었습니다."));
ARDENO_API CString Tr(const char* utf8Id);

/// Marks a message id that is looked up later, through a variable (a table of ids, an argument
/// passed on to Tr): the message extraction finds every id by this mark or by a call of Tr.
constexpr const char* TrNoop(const char* utf8Id) { return utf8Id; }

} // namespace ardeno
