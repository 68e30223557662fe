#include "toolkit_messages.h"

#include <QtGlobal>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace gridtool {

namespace {

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::string message = text.toStdString();
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (IsToolkitChatter(context.category ? context.category : "", message)) return;
    std::fprintf(stderr, "gridtool: toolkit: %s\n", message.c_str());
    if (type == QtFatalMsg) std::abort();
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

} // namespace

bool IsToolkitChatter(const std::string& category, const std::string& message)
{
    // The platform plugins talk about the windowing session, which a tool drawing off screen has
    // no use for; the standard paths about a runtime folder the tool never uses.
    return StartsWith(category, "qt.qpa.") || StartsWith(message, "QStandardPaths: ") ||
           StartsWith(message, "This plugin does not support");
}

void FilterToolkitMessages() { qInstallMessageHandler(Handle); }

} // namespace gridtool
