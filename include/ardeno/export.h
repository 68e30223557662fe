#pragma once

// The library is built with its symbols hidden; ARDENO_API marks the classes and functions a host
// may use, so the shared library exports those alone. A class is marked whole (its type info and
// virtual table go with it), never member by member.
#define ARDENO_API __attribute__((visibility("default")))
