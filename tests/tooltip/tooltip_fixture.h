// A host for tooltip tests: a top-level window with one child control as the tool window,
// relaying its input to the tooltip as hosts do from their message filter, and a tooltip whose
// paints and display notifications are recorded.
#pragma once

#include <ardeno/pptooltip.h>
#include <ardeno/tooltip/pphtmldrawer.h>

#include "support/qt_input.h"

#include <QCursor>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class RecordingTip : public CPPToolTip {
public:
    void OnPaint() override
    {
        painted.push_back(m_nCurrentTransparency);
        CPPToolTip::OnPaint();
    }
    using CPPToolTip::Pop;
    const CPoint& Anchor() const { return m_ptAnchor; }
    DWORD ShownDirection() const { return m_dwShownDirection; }
    const PPTOOLTIP_INFO& Displayed() const { return m_tiDisplayed.info; }
    CString CutDebugValue(const char* value) { return GetMaxDebugString(value); }
    CString DebugText(CPoint pt) { return GetDebugInfoTool(pt); }
    const std::vector<PPHTML_HOTAREA>& HotAreas() const { return m_pDrawer->GetHotAreas(); }
    CRect Body() const { return m_rcTooltip; }
    std::vector<int> painted;
};

class TipHost : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (tip) tip->RelayEvent(pMsg);
        return FALSE;
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override
    {
        const auto* nm = reinterpret_cast<const NM_PPTOOLTIP_DISPLAY*>(lParam);
        if (nm->hdr.code != PPTOOLTIP_NOTIFY_DISPLAY) return FALSE;
        ++displays;
        if (onDisplay) onDisplay(*nm->ti);
        return TRUE;
    }
    CPPToolTip* tip = nullptr;
    int displays = 0;
    std::function<void(PPTOOLTIP_INFO&)> onDisplay;
};

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "tips", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
        ASSERT_TRUE(control.Create(nullptr, "control", WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 120), &host, 5));
        ASSERT_TRUE(tip.Create(&host, TRUE));
        host.tip = &tip;
        tip.SetDelayTime(TTDT_INITIAL, 30);
        tip.SetDelayTime(TTDT_AUTOPOP, 5000);
        ardeno::PumpMessages(20);
    }

    // A user's pointer move onto the control (client coordinates). On a display the real pointer
    // moves there first (the display reports that move too, at the same point).
    void MoveTo(CPoint client)
    {
        if (!ardeno::IsHeadless()) {
            CPoint screen = client;
            control.ClientToScreen(&screen);
            QCursor::setPos(screen.x, screen.y);
            PumpUntil([&] { return CPoint(QCursor::pos().x(), QCursor::pos().y()) == screen; }, 200);
        }
        testinput::Mouse(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, client);
    }
    // Pumps until the condition holds or the time is up.
    bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 1000)
    {
        for (int waited = 0; waited < milliseconds; waited += 5) {
            if (condition()) return true;
            ardeno::PumpMessages(5);
        }
        return condition();
    }
    bool Shown() { return tip.GetTooltipState() == PPTOOLTIP_STATE_SHOWN && tip.IsWindowVisible(); }

    TipHost host;
    CWnd control;
    RecordingTip tip;
};
