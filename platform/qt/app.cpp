// The Qt application object, the message pump, and the toolkit services behind the core hooks:
// the system clipboard and the real modal dialogs.
#include <ardeno/platform/clipboard.h>
#include <ardeno/platform/codepage.h>
#include <ardeno/platform/modal.h>
#include <ardeno/platform/wnd.h>

#include "platform/qt/wnd_peer.h"
#include "platform/qt/menu_exec.h"
#include "platform/qt/print_exec.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ardeno {
namespace {

// Keeps argv alive for the application object the library makes itself.
int g_argc = 1;
char g_arg0[] = "ardeno";
char* g_argv[] = {g_arg0, nullptr};
QApplication* g_ownApp = nullptr;
bool g_servicesInstalled = false;

void InstallClipboard()
{
    ClipboardBackend backend;
    backend.set = [](const CString& text) {
        if (QGuiApplication::instance()) QGuiApplication::clipboard()->setText(detail::ToQString(text));
    };
    backend.get = [](CString& text) {
        if (!QGuiApplication::instance()) return false;
        const QString value = QGuiApplication::clipboard()->text();
        if (value.isNull()) return false;
        text = detail::FromQString(value);
        return true;
    };
    backend.clear = [] {
        if (QGuiApplication::instance()) QGuiApplication::clipboard()->clear();
    };
    SetClipboardBackend(std::move(backend));
}

QMessageBox::StandardButtons ButtonsFor(UINT style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

int AnswerFor(int button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
    }
}

QMessageBox::Icon IconFor(UINT style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The file dialog filter of the platform: "Text (*.txt)|*.txt|All (*.*)|*.*||".
QString QtFilter(const CString& filter)
{
    const QStringList parts = detail::ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QWidget* ActiveWidget()
{
    return QApplication::activeWindow();
}

// The toolkit dialog behind the request's dialog window, if any.
QDialog* DialogOf(const ModalRequest& request)
{
    HWND peer = request.dialog ? detail::LivePeer(request.dialog->GetSafeHwnd()) : nullptr;
    return peer ? qobject_cast<QDialog*>(peer->widget) : nullptr;
}

int RunReal(ModalRequest& request)
{
    switch (request.kind) {
    case ModalKind::MessageBox: {
        QMessageBox box(IconFor(request.style), detail::ToQString(request.caption), detail::ToQString(request.text),
                        ButtonsFor(request.style), ActiveWidget());
        return AnswerFor(box.exec());
    }
    case ModalKind::Dialog: {
        QDialog* qdialog = DialogOf(request);
        return qdialog ? qdialog->exec() : IDCANCEL;
    }
    case ModalKind::FileOpen:
    case ModalKind::FileSave: {
        const QString caption = detail::ToQString(request.caption);
        // A filter in text is not a file name to start from.
        const bool filterInText = request.text.Find('|') >= 0;
        const QString initial = detail::ToQString(request.path.IsEmpty() && !filterInText ? request.text : request.path);
        const QString filter = QtFilter(filterInText ? request.text : CString());
        const QString chosen = request.kind == ModalKind::FileOpen
                                   ? QFileDialog::getOpenFileName(ActiveWidget(), caption, initial, filter)
                                   : QFileDialog::getSaveFileName(ActiveWidget(), caption, initial, filter);
        if (chosen.isEmpty()) return IDCANCEL;
        request.path = detail::FromQString(chosen);
        return IDOK;
    }
    case ModalKind::Folder: {
        // The folder browser brings its own window; a bare request gets Qt's chooser.
        if (QDialog* browser = DialogOf(request)) return browser->exec();
        const QString chosen = QFileDialog::getExistingDirectory(ActiveWidget(), detail::ToQString(request.caption),
                                                                 detail::ToQString(request.text));
        if (chosen.isEmpty()) return IDCANCEL;
        request.path = detail::FromQString(chosen);
        return IDOK;
    }
    case ModalKind::Color: {
        const QColor colour = QColorDialog::getColor(detail::ToQColor(request.color), ActiveWidget());
        if (!colour.isValid()) return IDCANCEL;
        request.color = detail::FromQColor(colour);
        return IDOK;
    }
    case ModalKind::Print: return detail::ExecPrintDialog(request);
    case ModalKind::Menu: return detail::ExecPopupMenu(request);
    }
    return UnansweredResult(request);
}

void InstallServices()
{
    if (g_servicesInstalled || !QGuiApplication::instance()) return;
    g_servicesInstalled = true;
    InstallClipboard();
    // Without a display nothing may block: the core layer answers unanswered requests then.
    if (!IsHeadless()) SetDefaultModalRunner(RunReal);
    qAddPostRoutine([] {
        SetClipboardBackend({});
        SetDefaultModalRunner({});
        g_servicesInstalled = false;
    });
}

} // namespace

bool IsHeadless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void EnsureApplication()
{
    if (!QCoreApplication::instance()) {
        // Without a display (a server, a build machine) windows live off screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        g_ownApp = new QApplication(g_argc, g_argv);
        // Windows close themselves through WM_CLOSE; the loop ends with the last one.
        g_ownApp->setQuitOnLastWindowClosed(true);
    }
    InstallServices();
}

void PumpMessages(int milliseconds)
{
    EnsureApplication();
    if (milliseconds <= 0) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents();
}

int RunMessageLoop()
{
    EnsureApplication();
    return QApplication::exec();
}

} // namespace ardeno

// Runs inside the constructor of every application object. A host's own gets the system
// clipboard from the start. One made after the library had to make its own is a second
// application object, which Qt cannot run (the windows made so far belong to the first, and the
// program crashes in the toolkit soon after): the program stops here, saying why.
static void ArdenoAtApplicationStartup()
{
    if (ardeno::g_ownApp && QCoreApplication::instance() != ardeno::g_ownApp)
        qFatal("ardeno: the program made its QApplication after the library had made one of its own, because "
               "a window, font or drawing context of the library was made first. Make the QApplication before "
               "using the library.");
    ardeno::InstallClipboard();
}
Q_COREAPP_STARTUP_FUNCTION(ArdenoAtApplicationStartup)
