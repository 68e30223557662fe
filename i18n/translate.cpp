#include <ardeno/translate.h>

#include "i18n/catalogue_binding.h"

#include <ardeno/platform/codepage.h>

#include <libintl.h>

#include <cstring>
#include <string>

namespace {

// The catalogue text for the id, or null when gettext handed back the id itself (no catalogue,
// no entry) or an entry equal to it, which must not be taken for UTF-8.
const char* Lookup(const char* domain, const char* msgid)
{
    const char* text = dgettext(domain, msgid);
    if (text == nullptr || text == msgid || std::strcmp(text, msgid) == 0) return nullptr;
    return text;
}

} // namespace

CString Translate(const char* domain, const char* msgid)
{
    if (msgid == nullptr || *msgid == '\0') return CString();
    if (domain == nullptr) return CString(msgid);
    if (std::strcmp(domain, ardeno::kTextDomain) == 0) ardeno::detail::BindLibraryCatalogueOnce();
    const char* text = Lookup(domain, msgid);
    // A catalogue keyed by the code page's bytes answers first; the shipped one is UTF-8 and is
    // keyed by the ids' UTF-8 form, which differs from the code page 949 bytes of a Korean id.
    if (text == nullptr && ardeno::GetAnsiCodePage() != ardeno::kCodePageUtf8) {
        const std::string utf8Id = ardeno::CodePage::ToUtf8(msgid);
        if (utf8Id != msgid) text = Lookup(domain, utf8Id.c_str());
    }
    if (text == nullptr) return CString(msgid);
    return CString(ardeno::CodePage::FromUtf8(text));
}

namespace ardeno {

CString Tr(const char* utf8Id)
{
    if (utf8Id == nullptr) return CString();
    const std::string id = CodePage::FromUtf8(utf8Id);
    return Translate(kTextDomain, id.c_str());
}

} // namespace ardeno
