// The manager inside a real window: building takes the focus, exchanging repaints and resets
// the scroll bars, a refused value still rebuilds.
#include <ardeno/gridctrlmng.h>

#include "support/notify_host.h"

#include <gtest/gtest.h>

namespace {

TEST(ManagerWindow, ExchangeWithAWindow)
{
    NotifyHost host;
    ASSERT_TRUE(host.CreateHost(400, 300));
    CGridCtrlMng mng;
    ASSERT_TRUE(mng.Create(CRect(0, 0, 300, 200), &host, 9, WS_CHILD | WS_VISIBLE));

    const CStringArray none;
    double values[40] = {};
    for (long i = 0; i < 40; ++i) {
        values[i] = static_cast<double>(i);
        mng.AddCell(1 + i, 1, &values[i], DT_RIGHT, 0, "", 0, none, nullptr, 1, 0);
        mng.SetLastCellMaxLimit(100);
    }
    mng.SetCellSize(20, 60);
    EXPECT_EQ(mng.UpdateData(0), 1);
    ardeno::PumpMessages(0);
    EXPECT_EQ(mng.GetRowCount(), 41);
    EXPECT_EQ(mng.GetItemText(40, 1), CString("39.0"));

    mng.SetItemText(5, 1, "55.5");
    mng.SetItemText(6, 1, "555");
    EXPECT_EQ(mng.UpdateData(1), 1);
    ardeno::PumpMessages(0);
    EXPECT_DOUBLE_EQ(values[4], 55.5);
    EXPECT_DOUBLE_EQ(values[5], 5);
    EXPECT_EQ(mng.GetItemText(6, 1), CString("5.0"));
}

} // namespace
