// Usage: start_up PROGRAM YARDSTICK
// Starts the two in turn, and prints their median time to the first painted frame and their median
// resident memory. Needs an empty, black X display without a window manager.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// An odd count gives Median a true middle value: of 61 sorted samples it takes index 30, with 30
// on either side.
constexpr int rounds = 61;

struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;
};

[[noreturn]] void Fail(const char* reason) {
    std::fprintf(stderr, "start_up: %s\n", reason);
    std::exit(EXIT_FAILURE);
}

// Without a window manager, a new window lies in the screen's top-left corner.
bool CornerIsPainted(Display* display) {
    // Fetches a single pixel, 10 in and 10 down from the screen's corner, to keep each poll cheap.
    XImage* image =
        XGetImage(display, XDefaultRootWindow(display), 10, 10, 1, 1, AllPlanes, ZPixmap);
    // Any colour but pixel value 0 counts as the window, hence the need for a black screen.
    const bool painted = XGetPixel(image, 0, 0) != 0;
    XDestroyImage(image);
    return painted;
}

// Polls until the corner is painted or, with `painted` false, black again. Gives false if that
// takes more than 10 seconds.
bool AwaitCorner(Display* display, bool painted) {
    const auto deadline = Clock::now() + 10s;
    while (CornerIsPainted(display) != painted) {
        if (Clock::now() > deadline) {
            return false;
        }
        // The pause leaves the processor to the program under test, but also limits how finely its
        // start can be timed.
        std::this_thread::sleep_for(200us);
    }
    return true;
}

double ResidentMebibytes(pid_t process) {
    double totalPages = 0;
    double residentPages = 0;
    // The file counts in pages, with the total size first. That is read only to get to the
    // resident count behind it.
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> totalPages >> residentPages;
    // With pages of 4096 bytes, 2560 pages are 10 MiB.
    return residentPages * getpagesize() / (1024 * 1024);
}

void Measure(Display* display, char* program, Samples& samples) {
    const std::array<char*, 2> arguments{program, nullptr};
    pid_t process = 0;
    // Taken before the spawn, so that creating the process is part of the measured time.
    const auto start = Clock::now();
    if (posix_spawn(&process, program, nullptr, nullptr, arguments.data(), environ) != 0) {
        Fail("cannot start the program");
    }
    const bool appeared = AwaitCorner(display, true);
    samples.milliseconds.push_back(Milliseconds(Clock::now() - start).count());

    std::this_thread::sleep_for(200ms);  // memory counts once the program is at rest
    samples.mebibytes.push_back(ResidentMebibytes(process));

    // Memory has been read by now, as /proc loses the figures once the process ends. waitpid then
    // reaps it, so that no zombies pile up over the rounds.
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    // `appeared` is checked only after the process has ended, so that Fail does not leave it
    // running. Waiting for black keeps the next round from taking this window for its own.
    if (!appeared || !AwaitCorner(display, false)) {
        Fail("the window did not come and go");
    }
}

double Median(std::vector<double> values) {
    // Sorts its own copy, so the samples keep the order of the rounds.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PrintRow(const char* label, double program, double yardstick) {
    std::printf("%-18s %9.1f %9.1f %6.2f\n", label, program, yardstick, program / yardstick);
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (argc != 3 || !display) {
        Fail("needs a program, a yardstick and a display");
    }
    Samples program;
    Samples yardstick;
    // The two take turns, so that a slow drift in the machine's load touches both alike.
    for (int round = 0; round < rounds; ++round) {
        Measure(display, argv[1], program);
        Measure(display, argv[2], yardstick);
    }
    XCloseDisplay(display);

    std::printf("%-18s %9s %9s %6s\n", "median", "program", "yardstick", "ratio");
    PrintRow("first frame (ms)", Median(program.milliseconds), Median(yardstick.milliseconds));
    PrintRow("memory (MiB)", Median(program.mebibytes), Median(yardstick.mebibytes));
}
