#include "platform/application.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

#include "platform/widgets.h"
#include "platform/window.h"

namespace platform {
namespace {

// While it looks for a display, Qt warns of every kind that it tries in vain. If it finds none,
// it advises reinstalling the program and aborts.
void ExitIfNoDisplay(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*message*/) {
    if (type == QtFatalMsg) {
        std::fputs("Die Anzeige (Display) kann nicht geöffnet werden.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

// In a login that has no runtime folder, Qt makes a temporary one at start-up just to look into
// it, and leaves it behind. A folder that is in use is not empty, and stays.
void RemoveStandInRuntimeFolder() {
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().rmdir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    }
}

}  // namespace

Application::Application(std::string_view name, std::string_view version) : name_(name) {
    const QtMessageHandler usualHandler = qInstallMessageHandler(ExitIfNoDisplay);
    application_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
    RemoveStandInRuntimeFolder();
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
