// CWnd: a framework window. Without a native peer (GetSafeHwnd() == nullptr) the object works
// as a model: every call that would paint, scroll or notify does nothing.
#pragma once

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/types.h>

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL IsWindow() const { return m_hWnd != nullptr; }
    virtual BOOL DestroyWindow();

    CWnd* GetParent() const { return m_pParent; }
    CWnd* GetOwner() const { return m_pOwner ? m_pOwner : m_pParent; }
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    int GetDlgCtrlID() const { return m_nID; }

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;

protected:
    CWnd* m_pParent = nullptr;
    CWnd* m_pOwner = nullptr;
    int m_nID = 0;
};

constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_COMMAND = 0x0111;
