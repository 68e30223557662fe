// CCmdUI: the state of one command's menu item or toolbar button. Command-state handlers
// (OnUpdateEditCopy, …) receive one and say whether the command is available; the menu or
// toolbar that asked reads the answer back.
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/types.h>

class ARDENO_API CCmdUI {
public:
    explicit CCmdUI(UINT nID = 0) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE)
    {
        m_bEnabled = bOn ? TRUE : FALSE;
        m_bEnableChanged = TRUE;
    }
    virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
    virtual void SetText(LPCTSTR text) { m_strText = text; }

    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL IsEnableChanged() const { return m_bEnableChanged; }
    int GetCheck() const { return m_nCheck; }
    const CString& GetText() const { return m_strText; }

    UINT m_nID;

private:
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
    CString m_strText;
};
