// The library's own message catalogue, found beside the library file the first time a message is
// looked up, unless the host has bound the "ardeno" domain itself.
#pragma once

#include <string>

namespace ardeno::detail {

// Binds the "ardeno" domain to the catalogue folder shipped with the library and asks for UTF-8
// texts, once per process. A binding the host made before leaves the folder alone; a host that
// binds later wins, as gettext keeps the last binding. Thread-safe.
void BindLibraryCatalogueOnce();

// The locale folder holding the library's catalogues: the installed one relative to the library
// file, else the build tree's "locale" beside it; empty when neither holds the English catalogue.
std::string LibraryCatalogueFolder();

} // namespace ardeno::detail
