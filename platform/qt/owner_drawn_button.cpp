// The native widget of a BS_OWNERDRAW button: Qt's button behaviour (press, release, Space,
// focus) with a face that the framework draws through WM_DRAWITEM on every paint.
#include <ardeno/platform/dc.h>
#include <ardeno/platform/dialog.h>
#include <ardeno/platform/syscolors.h>

#include "platform/qt/common_controls.h"
#include "platform/qt/gdi_data.h"
#include "platform/qt/wnd_peer.h"

#include <QAbstractButton>
#include <QImage>
#include <QPainter>

namespace ardeno::detail {
namespace {

// Paints a button by letting its parent window draw it: each paint makes an image filled with the
// button face colour, wraps it in a device context and sends the parent WM_DRAWITEM, then copies
// the image to the widget. Pressing, releasing and focus stay with QAbstractButton, whose state is
// reported to the drawer as ODS_ flags.
class OwnerDrawnButton : public QAbstractButton {
public:
    explicit OwnerDrawnButton(HWND peer) : m_peer(peer) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        HWND p = LivePeer(m_peer);
        CWnd* parent = p && p->wnd ? p->wnd->GetParent() : nullptr;
        // Whatever the drawer leaves alone shows the button face.
        QImage face(size(), QImage::Format_RGB32);
        face.fill(ToQColor(GetSysColor(COLOR_3DFACE)));
        if (parent && !face.isNull()) {
            CDC dc;
            AttachDevice(dc, &face, false);
            CFont* font = p->font ? CFont::FromHandle(p->font) : nullptr;
            CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_BUTTON;
            item.CtlID = p->id;
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = State(p);
            item.hwndItem = p;
            item.hDC = dc.GetSafeHdc();
            item.rcItem = RECT{0, 0, width(), height()};
            parent->SendMessage(WM_DRAWITEM, p->id, reinterpret_cast<LPARAM>(&item));
            // The button's font is taken out of the device context again before that context ends.
            if (oldFont) dc.SelectObject(oldFont);
        }
        // The widget's painter opens only after the handler has returned, so the drawing goes to
        // the image alone.
        QPainter painter(this);
        painter.drawImage(0, 0, face);
    }

private:
    UINT State(HWND p) const
    {
        UINT state = 0;
        if (isDown()) state |= ODS_SELECTED;
        if (!isEnabled()) state |= ODS_DISABLED;
        // Either Qt's focus or the framework's own record of it counts as focused.
        if (hasFocus() || LivePeer(FocusPeer()) == p) state |= ODS_FOCUS;
        return state;
    }

    HWND m_peer;
};

} // namespace

QAbstractButton* CreateOwnerDrawnButton(HWND peer)
{
    return new OwnerDrawnButton(peer);
}

} // namespace ardeno::detail
