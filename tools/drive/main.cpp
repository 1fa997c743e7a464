// Reads one command a line and answers each with one line of JSON. See docs/driver.md.

#include <iostream>

#include "app/command_line.h"
#include "drive/command.h"

namespace game {
namespace {

// Runs while the command line is parsed, so the error it throws is reported like any other bad
// option.
DateTime ParseInstant(const std::string& text) {
    const std::optional<DateTime> instant = DateTime::ParseUtc(text);
    if (!instant) throw CLI::ValidationError("--now", "expected a time such as 2026-03-10T15:00:00Z");
    return *instant;
}

platform::ScreenSize ParseSize(const std::string& text) {
    constexpr int kLeast = 16;
    constexpr int kMost = 8192;
    platform::ScreenSize size;
    char times = 0;
    std::istringstream stream(text);
    stream >> size.width >> times >> size.height;
    // For 540x960 the stream gives 540, 'x' and 960 and has then met the end of the text. In
    // 540x960px the last number stops at the p, the end is not met, and the size is refused. Sides
    // of exactly 16 and 8192 are accepted.
    if (stream.fail() || !stream.eof() || times != 'x' || std::min(size.width, size.height) < kLeast ||
        std::max(size.width, size.height) > kMost) {
        throw CLI::ValidationError("--size", "expected a size such as 540x960");
    }
    return size;
}

void Serve(const DriverOptions& options) {
    Driver driver(options);
    // HasQuit is asked before the next line is read. The other way round, a `quit` would still
    // wait for one more line of input.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // Blank lines and lines that begin with # get no answer, so a caller must not wait for
        // one. std::endl flushes, which lets a caller on a pipe read each answer before it sends
        // the next command.
        if (!Arguments(line).IsEmpty() && line[0] != '#')
            std::cout << Execute(driver, line).Dump() << std::endl;
    }
    // Reached too when the input ends without a `quit`.
    driver.Quit();
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    using namespace game;
    // The present time is set before parsing, so that --now can replace it.
    DriverOptions options{.now = Clock::UtcNow()};
    CLI::App app("Runs Quarter Turn with no display, by commands on standard input.", "quarterturn-drive");
    app.add_option("--data-dir", options.dataFolder, "Where progress is saved")->required();
    app.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseInstant(text); },
        "Where the clock starts");
    app.add_option("--seed", options.seed, "Of the random numbers")->capture_default_str();
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "Of the window, in pixels")
        ->default_str("540x960");
    app.add_option("--album", options.albumFolder, "Keep a picture of every screen met in this folder");
    AddCommonOptions(app);
    app.footer("Commands:\n" + CommandUsage());
    // Returns from main on a bad option and on --help, before any driver is made.
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options);
    } catch (const std::exception& fault) {
        LogError("{}", fault.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
