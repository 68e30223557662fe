// Loading the pictures of "bmp" and "icon" tags. Library names in the text ("srcdll") only
// select a source the host registered; nothing is loaded from a file they name.
#include "tooltip/html/html_pictures.h"

#include <ardeno/platform/codepage.h>

#include "platform/qt/wnd_peer.h"
#include "tooltip/draw/area_pixels.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageReader>

namespace ardeno::detail {

namespace {

// Turns the parameters of a picture tag into an ARGB32 image, or a null QImage when nothing can be
// loaded. LoadTagPicture picks the source and looks in the caller's cache first; on a miss it goes
// to host sources, built-in resources, a file or a registered handle. Encoded bytes and files both
// end in ReadBounded, so they share the same size limits.
constexpr size_t kMaxCachedPictures = 64;
constexpr long long kMaxCachedPixels = 16 * 1024 * 1024;

QImage ReadBounded(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The size is read before the pixels are decoded, so an oversized picture is refused before
    // memory is spent on it. A format that can't report its size in advance is refused too.
    if (!size.isValid() || size.width() > kMaxPictureFileSide || size.height() > kMaxPictureFileSide) return QImage();
    QImage image;
    if (!reader.read(&image)) return QImage();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage LibraryResource(UINT id, bool icon)
{
    const QString kind = icon ? QStringLiteral("icons") : QStringLiteral("bitmaps");
    QImage image(QStringLiteral(":/ardeno/%1/%2.png").arg(kind).arg(id));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

QImage FromSource(const char* library, UINT id)
{
    std::string bytes;
    if (!LoadSourcePicture(library, id, bytes)) return QImage();
    return DecodeImageBytes(bytes);
}

QImage FromHandle(UINT handle, bool icon)
{
    // The number is looked up with FindTipIcon or FindTipBitmap and not cast to a handle, so a
    // number they don't find gives a null image.
    if (icon) {
        HICON h = FindTipIcon(handle);
        return h ? h->Get().pixmap().toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
    }
    HBITMAP h = FindTipBitmap(handle);
    return h ? BitmapImage(CBitmap::FromHandle(h)).convertToFormat(QImage::Format_ARGB32) : QImage();
}

} // namespace

QImage DecodeImageBytes(std::string_view bytes)
{
    if (bytes.empty() || static_cast<long long>(bytes.size()) > kMaxPictureBytes) return QImage();
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadBounded(reader);
}

QImage ReadImageFile(std::string_view path)
{
    if (path.empty()) return QImage();
    const QString name = QString::fromStdString(CodePage::ToUtf8(path));
    const QFileInfo info(name);
    // Checked before the file is read; a directory fails isFile.
    if (!info.isFile() || info.size() > kMaxPictureBytes) return QImage();
    QImageReader reader(name);
    return ReadBounded(reader);
}

QImage LoadTagPicture(std::map<std::string, QImage>& cache, const NameValues& params, bool icon)
{
    static const char* const sources[] = {"idres", "file", "iddll", "handle"};
    for (const char* source : sources) {
        // The first source present decides, even if its loading fails: with both "idres" and
        // "file" given, "file" is not tried.
        const std::string* value = FindValue(params, source);
        if (!value) continue;
        const std::string* library = FindValue(params, "srcdll");
        // The kind is part of the key because the same id can name an icon and a bitmap. Bitmap 5
        // from library "x" gets "bmp:iddll=5@x".
        std::string key = std::string(icon ? "icon:" : "bmp:") + source + "=" + *value;
        if (library && std::string_view(source) == "iddll") key += "@" + *library;
        if (const auto it = cache.find(key); it != cache.end()) return it->second;
        const UINT number = static_cast<UINT>(ReadUnsigned(*value));
        QImage image;
        if (std::string_view(source) == "idres") {
            image = FromSource(nullptr, number);
            if (image.isNull()) image = LibraryResource(number, icon);
        } else if (std::string_view(source) == "file") {
            image = ReadImageFile(*value);
        } else if (std::string_view(source) == "iddll") {
            if (library && !library->empty()) image = FromSource(library->c_str(), number);
        } else {
            image = FromHandle(number, icon);
        }
        // Kept while the cache stays small; a text naming many large pictures reloads them.
        long long pixels = static_cast<long long>(image.width()) * image.height();
        for (const auto& [name, kept] : cache) pixels += static_cast<long long>(kept.width()) * kept.height();
        // The sum includes the new picture, so a single one of 4096 x 4096 just fits an empty
        // cache. A failed load counts zero pixels and is kept as well, which saves trying it
        // again.
        if (cache.size() < kMaxCachedPictures && pixels <= kMaxCachedPixels) cache[key] = image;
        return image;
    }
    return QImage();
}

} // namespace ardeno::detail
