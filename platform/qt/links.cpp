// Links open through the desktop's URL handler: opening is the job, running a program is not.
#include <ardeno/platform/links.h>

#include "platform/qt/wnd_peer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace ardeno {
namespace {

OpenLinkHook& Hook()
{
    static OpenLinkHook hook;
    return hook;
}

bool HasWebScheme(const QString& address)
{
    static const char* const schemes[] = {"http://", "https://", "ftp://", "mailto:"};
    for (const char* scheme : schemes)
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return true;
    return false;
}

// A plain document: it exists, is a regular file, and nobody may execute it.
bool IsPlainDocument(const QString& address)
{
    const QFileInfo info(address);
    return info.isFile() && !info.isExecutable();
}

} // namespace

void SetOpenLinkHook(OpenLinkHook hook) { Hook() = std::move(hook); }

bool IsOpenableLink(const CString& address)
{
    const QString text = detail::ToQString(address);
    return !text.isEmpty() && (HasWebScheme(text) || IsPlainDocument(text));
}

bool OpenLink(const CString& address)
{
    if (!IsOpenableLink(address)) {
        std::fprintf(stderr, "ardeno: refused to open a link that is neither a web address nor a document: %s\n",
                     static_cast<const char*>(address));
        return false;
    }
    if (Hook()) return Hook()(address);
    const QString text = detail::ToQString(address);
    const QUrl url = HasWebScheme(text) ? QUrl(text, QUrl::StrictMode) : QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace ardeno
