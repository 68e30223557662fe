#include <ardeno/translate.h>

#include <ardeno/platform/codepage.h>

#include <libintl.h>

#include <cstring>
#include <string>

CString Translate(const char* domain, const char* msgid)
{
    if (msgid == nullptr || *msgid == '\0') return CString();
    if (domain == nullptr) return CString(msgid);
    const char* text = dgettext(domain, msgid);
    // gettext hands back the id itself when it has no translation; an entry equal to its id
    // means the same and must not be taken for UTF-8.
    if (text == nullptr || text == msgid || std::strcmp(text, msgid) == 0) return CString(msgid);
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
