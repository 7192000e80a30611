// pelno-standin: a local stand-in for the game, content and report servers, so that the game runs and is
// tested without the real ones.

#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <thread>

#include "core/AccountStore.h"
#include "core/GameServer.h"
#include "core/Options.h"
#include "core/Settings.h"
#include "core/World.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "pelno-standin: " << message << "\n";
    return 1;
}

// Wakes the stopping thread once the server has ended by itself, so that it can be joined.
constexpr int kWakeSignal = SIGUSR1;

// Stops the server on SIGINT or SIGTERM from a thread of its own, where stopping is safe.
std::thread stopOnSignal(standin::GameServer& server) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, kWakeSignal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return std::thread([signals, &server] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = standin::Options::parse(argc, argv, error);
    if (!options) return fail(error);
    if (options->help) {
        std::cout << standin::Options::usage();
        return 0;
    }
    auto settings = standin::Settings::load(options->settingsFile, error);
    if (!settings) return fail(error);
    standin::World world;
    if (!world.load(PELNO_PACKAGE_DIR, error)) return fail(error);
    standin::AccountStore accounts;
    if (!accounts.open(options->dataDir, error)) return fail(error);

    const int wanted = options->port.value_or(settings->port());
    standin::GameServer server(std::move(*settings), std::move(world), std::move(accounts), options->testHooks);
    std::thread stopper = stopOnSignal(server);
    const int port = server.bind(wanted);
    if (port < 0) {
        stopper.detach();
        return fail("cannot listen on 127.0.0.1:" + std::to_string(wanted));
    }
    std::cout << "listening 127.0.0.1:" << port << std::endl;
    const bool served = server.run();
    pthread_kill(stopper.native_handle(), kWakeSignal);
    stopper.join();
    return served ? 0 : fail("the server stopped with an error");
}
