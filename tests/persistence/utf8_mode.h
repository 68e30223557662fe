// Runs a test with the process in UTF-8 and puts code page 949 back afterwards, whatever the
// test's outcome, so the other tests of the program keep their code page.
#pragma once

#include <ardeno/platform/codepage.h>

#include <gtest/gtest.h>

class Utf8Mode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ardeno::SetAnsiCodePage(ardeno::kCodePageUtf8);
        ASSERT_EQ(ardeno::GetAnsiCodePage(), ardeno::kCodePageUtf8);
    }
    void TearDown() override { ardeno::SetAnsiCodePage(ardeno::kCodePageKorean); }
};
