// Links open through the desktop's handler and never run a program.
#include <ardeno/platform/links.h>

#include "core/temp_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A table of addresses runs through IsOpenableLink and OpenLink, which must agree on each one,
// while a hook takes the place of the desktop's handler. The guard clears the hook on every way
// out of the test, since the hook refers to a local of the loop.
struct HookGuard {
    ~HookGuard() { ardeno::SetOpenLinkHook({}); }
};

TEST(OpenLink, OnlyWebAddressesAndPlainDocumentsPass)
{
    const std::string document = TempPath("link_document.txt");
    // The file has to exist to count as a document; the missing path in the table is refused.
    std::ofstream(document) << "text";
    const std::string program = TempPath("link_program.sh");
    std::ofstream(program) << "#!/bin/sh\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    const struct {
        std::string address;
        bool openable;
    } cases[] = {
        {"http://example.org/a?b=c", true}, {"HTTPS://example.org", true}, {"ftp://host/file", true},
        {"mailto:someone@example.org", true}, {document, true},           {program, false},
        {"javascript:alert(1)", false},     {"file:///etc/passwd", false}, {"", false},
        {TempPath("missing.txt"), false},   {"calc.exe", false},
    };
    HookGuard guard;
    for (const auto& c : cases) {
        // Starts empty for each address, so a refused one must leave it empty.
        CString seen;
        ardeno::SetOpenLinkHook([&](const CString& address) {
            seen = address;
            return true;
        });
        EXPECT_EQ(ardeno::IsOpenableLink(c.address.c_str()), c.openable) << c.address;
        EXPECT_EQ(ardeno::OpenLink(c.address.c_str()), c.openable) << c.address;
        // The hook sees exactly the address that was asked for, or nothing.
        EXPECT_STREQ(seen, c.openable ? c.address.c_str() : "") << c.address;
    }
}

} // namespace
