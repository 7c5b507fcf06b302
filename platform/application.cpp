#include "platform/application.h"

#include <QApplication>
#include <QLocale>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

#include "platform/widgets.h"
#include "platform/window.h"

namespace platform {
namespace {

bool HasWayland() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// On Wayland, Qt draws a title bar of its own, with a maximise button that misplaces the window or
// ends the program. Through XWayland the window gets the title bar that it asks for.
void PreferX() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", HasWayland() ? "xcb;wayland" : "xcb");
    }
}

// DISPLAY may name a server that is gone, which only the warning of Qt's X plug-in reveals.
bool HasDisplay(const QString& startUpMessages) {
    const bool hasX = !qEnvironmentVariableIsEmpty("DISPLAY") &&
                      !startUpMessages.contains("could not connect to display");
    return hasX || HasWayland();
}

// While it looks for a display, Qt warns of every kind that it tries in vain. The warnings are held
// back, as they matter only if the start fails. Then Qt would abort, and advise reinstalling even
// if all it lacks is a display.
void HandleStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static QString heldBack;
    const QString line = qFormatLogMessage(type, context, text) + '\n';
    if (type == QtDebugMsg) {  // asked for, as with QT_DEBUG_PLUGINS
        std::fputs(qPrintable(line), stderr);
        return;
    }
    heldBack += line;
    if (type == QtFatalMsg) {
        std::fputs(HasDisplay(heldBack) ? qPrintable(heldBack)
                                        : "Die Anzeige (Display) kann nicht geöffnet werden.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

Application::Application(std::string_view name, std::string_view version) : name_(name) {
    PreferX();
    const QtMessageHandler usualHandler = qInstallMessageHandler(HandleStartUpMessage);
    application_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
    qInstallMessageHandler(usualHandler);

    QApplication::setApplicationVersion(ToQt(version));
    QApplication::setStyle("windows");  // the built-in style that draws sunken boxes
    // Qt's context menu would advertise Ctrl+V even where a KeyPress handler drops it.
    QApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    // Qt would start a thread for each core to draw a picture, which takes longer than drawing it.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

Application::~Application() = default;

int Application::Run(Window& window) {
    window.Show();
    return QApplication::exec();
}

std::string DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

}  // namespace platform
