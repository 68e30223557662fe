// CBitmapButton: the faces are icons of the native push button; the pressed face is swapped in
// while the button is down.
#include <ardeno/platform/controls.h>

#include "platform/qt/gdi_data.h"
#include "platform/qt/wnd_peer.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

using namespace ardeno::detail;

namespace {

QPixmap PixmapOf(const CBitmap& bitmap)
{
    // A bitmap without data gives a null pixmap, which ApplyFaces takes as "no such face".
    const BitmapData* data = BitmapOf(bitmap.GetSafeHandle());
    return data ? QPixmap::fromImage(data->surface->image) : QPixmap();
}

bool LoadFace(CBitmap& face, UINT id)
{
    // The old face goes first, so an id of 0 leaves the face empty instead of keeping the previous
    // picture.
    face.DeleteObject();
    return id != 0 && face.LoadBitmap(id);
}

} // namespace

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled)
{
    LoadFace(m_bitmapSel, down);
    LoadFace(m_bitmapFocus, focus);
    LoadFace(m_bitmapDisabled, disabled);
    // Only the up face decides the return value; the other three are optional.
    const bool loaded = LoadFace(m_bitmap, up);
    ApplyFaces();
    return loaded ? TRUE : FALSE;
}

void CBitmapButton::ApplyFaces()
{
    HWND peer = LivePeer(m_hWnd);
    auto* button = peer ? qobject_cast<QPushButton*>(peer->inner.data()) : nullptr;
    // Without a native button yet there is nothing to dress. The bitmaps stay in the members and
    // OnCreate applies them, so LoadBitmaps may come before or after creation.
    if (!button) return;
    const QPixmap up = PixmapOf(m_bitmap);
    QIcon icon(up);
    if (const QPixmap f = PixmapOf(m_bitmapFocus); !f.isNull()) icon.addPixmap(f, QIcon::Active);
    if (const QPixmap d = PixmapOf(m_bitmapDisabled); !d.isNull()) icon.addPixmap(d, QIcon::Disabled);
    button->setText(QString());
    button->setFlat(true);
    button->setIcon(icon);
    button->setIconSize(up.size());
    // Drops the handlers of an earlier call; otherwise they would pile up and bring old faces back
    // on a press.
    QObject::disconnect(button, &QAbstractButton::pressed, button, nullptr);
    QObject::disconnect(button, &QAbstractButton::released, button, nullptr);
    const QPixmap down = PixmapOf(m_bitmapSel);
    if (down.isNull()) return;
    // The handlers hold their own copies of the pictures, so they do not depend on the CBitmap
    // members.
    QObject::connect(button, &QAbstractButton::pressed, button, [button, down] { button->setIcon(QIcon(down)); });
    QObject::connect(button, &QAbstractButton::released, button, [button, icon] { button->setIcon(icon); });
}

void CBitmapButton::SizeToContent()
{
    BITMAP info{};
    if (!m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&info)) return;
    SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CBitmapButton::PreCreateWindow(CREATESTRUCT& cs)
{
    // ApplyFaces works only on a QPushButton, so the requested button type is replaced while the
    // other style bits stay.
    cs.style = static_cast<LONG>((static_cast<DWORD>(cs.style) & ~BS_TYPEMASK) | BS_PUSHBUTTON);
    return CButton::PreCreateWindow(cs);
}

int CBitmapButton::OnCreate(LPCREATESTRUCT createStruct)
{
    const int result = CButton::OnCreate(createStruct);
    ApplyFaces();
    return result;
}
