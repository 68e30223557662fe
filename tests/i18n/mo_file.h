// Writes a GNU message catalogue (.mo) as a host would install it, without any tool.
#pragma once

#include <map>
#include <string>

namespace ardeno::test {

// Entries map message ids to translations (raw bytes). The header entry declaring UTF-8 texts is
// added. Returns false when the file cannot be written.
bool WriteMoFile(const std::string& path, const std::map<std::string, std::string>& entries);

} // namespace ardeno::test
