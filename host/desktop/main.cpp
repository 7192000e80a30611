// The desktop program: reads the command line and runs the host around the game.
#include <iostream>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "GameEntry.h"
#include "HostOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    HostOptionsResult parsed = HostOptionsParser::parse(args);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << (parsed.exitCode ? "\n" : "");
        return parsed.exitCode;
    }
    DesktopHost host(std::move(*parsed.options), pelnoCreateApplication);
    return host.run();
}
