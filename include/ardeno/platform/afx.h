// The framework layer without windows: types, strings and code pages, exceptions, run-time
// classes, containers, files and archives, modal requests and the clipboard.
#pragma once

#include <ardeno/platform/types.h>
#include <ardeno/platform/cstring.h>
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/exceptions.h>
#include <ardeno/platform/object.h>
#include <ardeno/platform/collections.h>
#include <ardeno/platform/file.h>
#include <ardeno/platform/archive.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/clipboard.h>
