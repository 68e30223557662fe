// The registered picture and string sources and the handle table of tooltip text.
#include <ardeno/tooltip/tipresources.h>

#include <map>
#include <string>

namespace ardeno {

namespace {

// One counter numbers both kinds of handle, so a number stands for a bitmap or an icon but not
// both. It starts at 1 because 0 is the answer for a null handle.
struct Sources {
    std::map<std::string, PictureSource> pictures;
    std::map<std::string, StringSource> strings;
    std::map<UINT, HBITMAP> bitmaps;
    std::map<UINT, HICON> icons;
    UINT next = 1;
};

// The static is built on the first call, so a source can be installed even while other static
// objects are still being set up.
Sources& Registry()
{
    static Sources sources;
    return sources;
}

// A null library and an empty name give the same key and so share one entry.
std::string Key(LPCTSTR library)
{
    return library ? std::string(library) : std::string();
}

template <class Map, class Value>
void Install(Map& map, LPCTSTR library, Value value)
{
    // An empty source removes the entry, which is why the Load functions can call whatever they
    // find without testing it.
    if (value) map[Key(library)] = std::move(value);
    else map.erase(Key(library));
}

} // namespace

void SetPictureSource(LPCTSTR library, PictureSource source)
{
    Install(Registry().pictures, library, std::move(source));
}

void SetStringSource(LPCTSTR library, StringSource source)
{
    Install(Registry().strings, library, std::move(source));
}

bool LoadSourcePicture(LPCTSTR library, UINT id, std::string& imageBytes)
{
    const auto& pictures = Registry().pictures;
    const auto it = pictures.find(Key(library));
    // False means either that no source is installed for the library or that the source itself
    // returned false.
    return it != pictures.end() && it->second(id, imageBytes);
}

bool LoadSourceString(LPCTSTR library, UINT id, CString& text)
{
    const auto& strings = Registry().strings;
    const auto it = strings.find(Key(library));
    return it != strings.end() && it->second(id, text);
}

UINT RegisterTipBitmap(HBITMAP bitmap)
{
    if (!bitmap) return 0;
    Sources& r = Registry();
    r.bitmaps[r.next] = bitmap;
    // The number returned is the one just used as the key: a first bitmap gets 1, an icon
    // registered next gets 2.
    return r.next++;
}

UINT RegisterTipIcon(HICON icon)
{
    if (!icon) return 0;
    Sources& r = Registry();
    r.icons[r.next] = icon;
    return r.next++;
}

void UnregisterTipHandle(UINT handle)
{
    // The number is in at most one map, and erasing an absent key does nothing. Only the entry
    // goes; the bitmap or icon itself is not destroyed here.
    Registry().bitmaps.erase(handle);
    Registry().icons.erase(handle);
}

HBITMAP FindTipBitmap(UINT handle)
{
    const auto& m = Registry().bitmaps;
    const auto it = m.find(handle);
    return it == m.end() ? nullptr : it->second;
}

HICON FindTipIcon(UINT handle)
{
    const auto& m = Registry().icons;
    const auto it = m.find(handle);
    return it == m.end() ? nullptr : it->second;
}

} // namespace ardeno
