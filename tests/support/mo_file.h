// Writes a GNU message catalogue (.mo) as a host would install it, without any tool.
#pragma once

#include <ardeno/platform/codepage.h>

#include <gtest/gtest.h>

#include <libintl.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace ardeno::test {

// Entries map message ids to translations (raw bytes). The header entry declaring UTF-8 texts is
// added. Returns false when the file cannot be written.
bool WriteMoFile(const std::string& path, const std::map<std::string, std::string>& entries);

// Plays the host: binds the "ardeno" domain to a fresh directory, asks for UTF-8 output and
// selects a language gettext will look for. gettext ignores catalogues (and LANGUAGE) in the
// plain "C" locale but not in C.UTF-8, so LC_MESSAGES=C.UTF-8 with LANGUAGE=en makes it read
// <dir>/en/LC_MESSAGES/ardeno.mo. Each test gets its own directory because gettext keeps a
// catalogue file loaded (or known missing) for the life of the process.
class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* locale = std::setlocale(LC_MESSAGES, nullptr);
        savedLocale_ = locale ? locale : "C";
        if (const char* language = std::getenv("LANGUAGE")) savedLanguage_ = language;
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8") && !std::setlocale(LC_MESSAGES, "C.utf8")) {
            GTEST_SKIP() << "no C.UTF-8 locale on this machine";
        }
        setenv("LANGUAGE", "en", 1);

        static std::atomic<int> serial{0};
        const char* base = std::getenv("ARDENO_TEST_TMP");
        dir_ = std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().string()) /
               ("catalogue-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir_);
        ASSERT_NE(bindtextdomain("ardeno", dir_.c_str()), nullptr);
        ASSERT_NE(bind_textdomain_codeset("ardeno", "UTF-8"), nullptr);
    }

    void TearDown() override
    {
        ardeno::SetAnsiCodePage(ardeno::kCodePageKorean); // process-wide: later tests expect the default
        if (savedLanguage_) setenv("LANGUAGE", savedLanguage_->c_str(), 1);
        else unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, savedLocale_.c_str());
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    void Install(const std::map<std::string, std::string>& entries)
    {
        const std::filesystem::path messages = dir_ / "en" / "LC_MESSAGES";
        std::filesystem::create_directories(messages);
        ASSERT_TRUE(WriteMoFile((messages / "ardeno.mo").string(), entries));
    }

private:
    std::string savedLocale_;
    std::optional<std::string> savedLanguage_;
    std::filesystem::path dir_;
};

} // namespace ardeno::test
