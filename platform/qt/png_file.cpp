// Bitmaps saved as PNG files: encoded in memory, then written whole through a temporary file,
// so a failed write never leaves a truncated picture in place of the previous one.
#include <ardeno/platform/file.h>
#include <ardeno/platform/file_replacement.h>
#include <ardeno/platform/gdi.h>

#include "platform/qt/gdi_data.h"

#include <QBuffer>
#include <QByteArray>

namespace ardeno {

bool SaveBitmapPng(CBitmap& bitmap, const char* path)
{
    detail::BitmapData* data = detail::BitmapOf(bitmap.GetSafeHandle());
    if (!data || !path || data->surface->image.isNull()) return false;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !data->surface->image.save(&buffer, "PNG")) return false;

    FileReplacement replacement(path);
    if (!replacement.IsReady()) return false;
    CFile file;
    if (!file.Open(replacement.TempPath(), CFile::modeCreate | CFile::modeWrite)) return false;
    try {
        file.Write(png.constData(), static_cast<UINT>(png.size()));
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        return false;
    }
    return replacement.Commit();
}

} // namespace ardeno
