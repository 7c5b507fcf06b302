// The program's connection to the desktop. One `Application` has to exist before any window.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

class QApplication;

namespace platform {

class Window;

class Application {
public:
    // If Qt cannot start, this ends the program with status 1: without a display after one line
    // that says so, otherwise after Qt's own reason.
    Application(std::string_view name, std::string_view version);
    ~Application();

    // Shows the window and handles events until it is closed. Returns the exit status.
    static int Run(Window& window);

private:
    // The command line that Qt gets and keeps referring to: the name alone.
    int argumentCount_ = 1;
    std::string name_;
    std::array<char*, 2> arguments_{name_.data(), nullptr};

    std::unique_ptr<QApplication> application_;
};

// From the user's regional settings.
std::string DecimalSeparator();

}  // namespace platform
