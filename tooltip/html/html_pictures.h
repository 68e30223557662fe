// Pictures that tooltip text names: the library's own resources, the host's registered sources
// and handles, and image files.
#pragma once

#include <ardeno/tooltip/tipresources.h>

#include "tooltip/html/html_values.h"

#include <QImage>

#include <map>
#include <string>
#include <string_view>

namespace ardeno::detail {

// Image files and image bytes are read only when they are at most this large...
constexpr long long kMaxPictureBytes = 16 * 1024 * 1024;
// ...and their pictures at most this many pixels on a side.
constexpr int kMaxPictureFileSide = 4096;

// The picture of a "bmp" or "icon" tag from its first source of idres, file, iddll and handle;
// null when there is none or it cannot be read. Pictures are kept in `cache` by their source.
QImage LoadTagPicture(std::map<std::string, QImage>& cache, const NameValues& params, bool icon);

// An image from the bytes of an image file (null when they are not one or too large).
QImage DecodeImageBytes(std::string_view bytes);
// An image file (the path in the active code page), read as an image only.
QImage ReadImageFile(std::string_view path);

} // namespace ardeno::detail
