// The document/view pieces of the framework that a print preview needs, kept small: the
// application object with its main window and document templates, a frame window with a menu
// bar and one view, the view with its printing callbacks and print preview, and the
// single-document template that makes a frame with its view. There are no documents: a
// template's document class is always null here.
#pragma once

#include <ardeno/platform/menu.h>
#include <ardeno/platform/print.h>
#include <ardeno/platform/wnd.h>

#include <memory>
#include <vector>

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CPreviewView;
class CView;
class CWinApp;
LPCTSTR AfxGetAppName();

// Commands of the standard menus (the edit commands are in <ardeno/gridinput.h>).
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// The application: its title, its main window and its document templates. A host may make one
// (usually a global); otherwise the library's own stands in, titled with the toolkit's
// application name.
class CWinApp : public CObject {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The application keeps the template from now on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    int GetDocTemplateCount() const { return static_cast<int>(m_templates.size()); }
    CWnd* GetMainWnd() const { return m_pMainWnd; }

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;

private:
    friend LPCTSTR AfxGetAppName();
    CString m_strAppName;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The application's title (its string resource AFX_IDS_APP_TITLE on the original platform).
LPCTSTR AfxGetAppName();

// What a template hands to the frame it makes: the class of the view to create in it.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// A view: a child window of a frame that draws its content and prints it page by page.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    CView();
    ~CView() override;

    CFrameWnd* GetParentFrame() const;
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Ends the preview: the preview pane goes and the view shows again.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);

    // Shows the print dialog for a print job (FALSE when cancelled); a preview needs none.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Prints every page through the print dialog.
    void OnFilePrint();
    // Replaces the view in its frame by the preview pane, which pages through OnPrint.
    void OnFilePrintPreview();
    // The preview pane while one shows; null otherwise.
    CPreviewView* GetPreview() const { return m_pPreview; }

    void OnPaint() override;
    void PostNcDestroy() override;

private:
    friend class CPreviewView;
    CPreviewView* m_pPreview = nullptr;
};

// The preview pane: a tool bar (print, pages, zoom, close) over the pages that the view's
// printing callbacks draw, each page drawn as it would be printed.
class CPreviewView : public CWnd {
public:
    CPreviewView(CView* pPrintView, std::unique_ptr<CPrintInfo> info);
    ~CPreviewView() override;

    CView* GetPrintView() const { return m_pPrintView; }
    CPrintInfo* GetPrintInfo() const { return m_pInfo.get(); }
    int GetPageCount() const;
    int GetCurrentPage() const;
    void SetCurrentPage(int nPage);
    // Closes the preview (later, from the event loop: a tool-bar button may be what asks).
    void Close();

    BOOL CreatePane(CWnd* pParent, const RECT& rect);
    void OnSize(UINT nType, int cx, int cy) override;
    void PostNcDestroy() override;

private:
    struct Widgets;
    CView* m_pPrintView;
    std::unique_ptr<CPrintInfo> m_pInfo;
    std::unique_ptr<Widgets> m_pWidgets;
};

// A top-level window with the menu of its resource id and one view filling the rest.
class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the window, its menu bar from menu resource nIDResource and, when the context names
    // one, its view.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr,
                           CCreateContext* pContext = nullptr);
    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* pView) { m_pActiveView = pView; }
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Places the view (or the preview pane) under the menu bar.
    void RecalcLayout();
    CMenu* GetMenu() { return &m_menu; }

    void OnSize(UINT nType, int cx, int cy) override;
    void OnClose() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    struct MenuBar;
    CView* m_pActiveView = nullptr;
    CMenu m_menu;
    std::unique_ptr<MenuBar> m_pMenuBar;
};

class CDocTemplate : public CObject {
public:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CDocTemplate() override = default;

    // A new frame with its view; null when the classes cannot make one.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    UINT GetResourceId() const { return m_nIDResource; }

protected:
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
};

class CSingleDocTemplate : public CDocTemplate {
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass)
        : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
    {
    }
};
