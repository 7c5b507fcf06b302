/*
 * Opens the calculator's window and returns the event loop's exit status.
 */
#include "calculator/velmarin.h"
#include "platform/application.h"

int main() {
    const platform::Application application("tessarin", TESSARIN_VERSION);
    calculator::Velmarin window;
    return platform::Application::Run(window);
}
