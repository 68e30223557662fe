// Modal requests reach the hook, then the default runner, and otherwise get the unanswered
// result with one line on standard error. The clipboard store and its backend hook.
#include <ardeno/platform/clipboard.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/modal.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The hook and the default runner stay installed until replaced, beyond the end of the test that
// set them. The lambdas below capture locals of the test body by reference, so each test has to
// end with both removed.
class ModalTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // An empty function uninstalls a handler. After this a request can no longer run a lambda
        // whose captured variables are gone.
        ardeno::SetModalHook({});
        ardeno::SetDefaultModalRunner({});
    }
};

TEST_F(ModalTest, HookSeesTheRequestAndAnswersIt)
{
    // The request that AfxMessageBox builds is out of reach once the call returns, so the hook
    // copies it here for the checks.
    ardeno::ModalRequest seen;
    ardeno::SetModalHook([&](ardeno::ModalRequest& r) {
        seen = r;
        return IDYES;
    });
    EXPECT_EQ(AfxMessageBox("Delete row?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(seen.kind, ardeno::ModalKind::MessageBox);
    EXPECT_EQ(seen.text, "Delete row?");
    EXPECT_EQ(seen.style, MB_YESNO | MB_ICONQUESTION);

    // Installing a hook replaces the one before. This one answers by writing into the request: it
    // arrives by reference, so the path and the colour reach the object the caller passed to
    // RunModal.
    ardeno::SetModalHook([](ardeno::ModalRequest& r) {
        r.path = "chosen.gri";
        r.color = RGB(1, 2, 3);
        return IDOK;
    });
    ardeno::ModalRequest open;
    open.kind = ardeno::ModalKind::FileOpen;
    open.style = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    EXPECT_EQ(ardeno::RunModal(open), IDOK);
    EXPECT_EQ(open.path, "chosen.gri");
    EXPECT_EQ(open.color, RGB(1, 2, 3));
}

// The unanswered result depends on the buttons. A Yes/No box has no Cancel and gives IDNO; the
// other kinds and styles here give IDCANCEL, even a box with only OK. The row with MB_ICONWARNING
// shows that icon bits do not disturb the choice.
TEST_F(ModalTest, WithoutHookOrRunnerNothingBlocks)
{
    struct Case {
        ardeno::ModalKind kind;
        UINT style;
        int answer;
    };
    const Case cases[] = {
        {ardeno::ModalKind::MessageBox, MB_OK, IDCANCEL},
        {ardeno::ModalKind::MessageBox, MB_YESNO | MB_ICONWARNING, IDNO},
        {ardeno::ModalKind::MessageBox, MB_YESNOCANCEL, IDCANCEL},
        {ardeno::ModalKind::FileSave, OFN_OVERWRITEPROMPT, IDCANCEL},
        {ardeno::ModalKind::Color, 0, IDCANCEL},
    };
    for (const Case& c : cases) {
        ardeno::ModalRequest request;
        request.kind = c.kind;
        request.style = c.style;
        // The line feed has to come out as a blank to keep the report on one line, and the
        // conversions have to come out unchanged. Used as a format string, this text would read
        // arguments that were not passed.
        request.text = "two\nlines %s %n";
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ardeno::RunModal(request), c.answer);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("two lines %s %n"), std::string::npos) << err; // printed as data
        // The first line feed is also the last character, so there is just one. For empty output
        // both sides would be npos; the check above, which needs the text, rules that out.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;                 // one line
        EXPECT_TRUE(request.path.IsEmpty());
    }
}

TEST_F(ModalTest, DefaultRunnerServesWhenNoHookIsSet)
{
    // The runner is the fallback behind the hook. Of the three boxes, the first and the third
    // reach it and the second is answered by the hook, which gives 2.
    int runnerCalls = 0;
    ardeno::SetDefaultModalRunner([&](ardeno::ModalRequest&) {
        ++runnerCalls;
        return IDRETRY;
    });
    EXPECT_EQ(AfxMessageBox("x", MB_RETRYCANCEL), IDRETRY);
    ardeno::SetModalHook([](ardeno::ModalRequest&) { return IDIGNORE; });
    EXPECT_EQ(AfxMessageBox("x"), IDIGNORE);
    ardeno::SetModalHook({});
    EXPECT_EQ(AfxMessageBox("x"), IDRETRY);
    EXPECT_EQ(runnerCalls, 2);
}

TEST_F(ModalTest, ReportErrorShowsTheExceptionMessage)
{
    ardeno::ModalRequest seen;
    ardeno::SetModalHook([&](ardeno::ModalRequest& r) {
        seen = r;
        // A hook may replace itself while it runs.
        ardeno::SetModalHook({});
        // The lambda is still running after it has been replaced, so the callable in use has to
        // stay alive until this return is done.
        return IDOK;
    });
    const CFileException error(CFileException::accessDenied, 13, "locked.gri");
    EXPECT_EQ(error.ReportError(), IDOK);
    EXPECT_EQ(seen.kind, ardeno::ModalKind::MessageBox);
    EXPECT_EQ(seen.text, error.GetMessageText());
    EXPECT_NE(seen.text.Find("locked.gri"), -1);
}

class ClipboardTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The backend goes first, so that the clearing after it reaches the in-process store and
        // not lambdas whose captured locals no longer exist.
        ardeno::SetClipboardBackend({});
        ardeno::ClearClipboard();
    }
};

TEST_F(ClipboardTest, InProcessStoreKeepsTextUntilCleared)
{
    // The preset value shows that a failed read leaves the caller's string as it was.
    CString text("kept");
    ardeno::ClearClipboard();
    EXPECT_FALSE(ardeno::GetClipboardText(text));
    EXPECT_EQ(text, "kept");
    // The tab, the line end and the two bytes above 0x7F must come back byte for byte, without
    // conversion.
    ardeno::SetClipboardText(CString("a\tb\r\n\xC7\xD1"));
    ASSERT_TRUE(ardeno::GetClipboardText(text));
    EXPECT_EQ(text, "a\tb\r\n\xC7\xD1");
    ardeno::SetClipboardText(CString(""));
    EXPECT_TRUE(ardeno::GetClipboardText(text)); // empty text is still text
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(ClipboardTest, InstalledBackendReplacesTheStoreUntilRemoved)
{
    CString system;
    bool cleared = false;
    ardeno::SetClipboardText(CString("local"));
    // The three callables are, in order, write, read and clear. The read returns whether there is
    // text; this one counts an empty string as none, unlike the in-process store.
    ardeno::SetClipboardBackend({[&](const CString& t) { system = t; },
                                 [&](CString& t) {
                                     t = system;
                                     return !system.IsEmpty();
                                 },
                                 [&] { cleared = true; }});
    ardeno::SetClipboardText(CString("to system"));
    EXPECT_EQ(system, "to system");
    CString text;
    ASSERT_TRUE(ardeno::GetClipboardText(text));
    EXPECT_EQ(text, "to system");
    ardeno::ClearClipboard();
    EXPECT_TRUE(cleared);

    // With the backend gone the store is in use again and still holds "local": neither the write
    // of "to system" nor the clearing touched it.
    ardeno::SetClipboardBackend({});
    ASSERT_TRUE(ardeno::GetClipboardText(text));
    EXPECT_EQ(text, "local");
}

} // namespace
