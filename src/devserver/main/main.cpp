// lyricanto-devserver: see DevServer.h and CommandLine.h.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <thread>

#include "devserver/ApproveCommand.h"
#include "devserver/CommandLine.h"
#include "devserver/DevServer.h"
#include "devserver/RequestLog.h"
#include "platform/LogToStandardError.h"

namespace {

// Starts the server, announces it on standard output and blocks until it stops. Returns 1 when
// creating or binding fails and 0 once Run() has ended, whether by a signal or by itself.
int Serve(const devserver::ServeOptions& options) {
    // Signals are taken by one thread with sigwait, so stopping never runs in a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    // Threads inherit the mask of the thread that starts them, so it must be set before any are
    // started. A thread with SIGTERM unblocked could receive it and end the process by the default
    // action, bypassing sigwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    auto server = devserver::DevServer::Create(options);
    if (!server) {
        std::cerr << "lyricanto-devserver: " << server.ErrorMessage() << "\n";
        return 1;
    }
    // Binding comes before the ready line, so a failure here exits with 1 and without announcing
    // an origin.
    auto port = (*server)->Bind();
    if (!port) {
        std::cerr << "lyricanto-devserver: " << port.ErrorMessage() << "\n";
        return 1;
    }
    devserver::DevServer& running = **server;
    std::atomic<bool> signalled{false};
    // The thread holds references to locals of this function, so it must be joined before they go
    // out of scope.
    std::thread stopper([&running, &signalled, signals] {
        int received = 0;
        sigwait(&signals, &received);
        // Set before Stop(), so that when Run() returns because of it, the check after Run() sees
        // true and sends no second signal.
        signalled = true;
        devserver::RequestLog::Note("stopping (signal " + std::to_string(received) + ")");
        running.Stop();
    });

    const auto& tls = running.Tls();
    if (tls.madeCa) devserver::RequestLog::Note("made a new certificate authority: " + tls.caFile.string());
    devserver::RequestLog::Note("state " + options.stateDir.string() + ", songs " +
                                options.songsDir.string() + ", configuration " + options.configFile.string() +
                                (options.encryptConfig ? " (encrypted)" : " (plain)") +
                                (options.testHooks ? ", test hooks on" : ""));
    std::printf("ready origin=%s songs=%s ca=%s\n", running.Origin().c_str(), running.SongsUrl().c_str(),
                tls.caFile.c_str());
    // Standard output to a pipe is fully buffered; without the flush a parent process waiting for
    // the ready line would not see it while Run() blocks.
    std::fflush(stdout);

    running.Run();
    // Run() also ends when listening fails; wake the signal thread so it can be joined.
    if (!signalled) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}

}  // namespace

// Exit codes: 2 for a bad command line, 1 for a server that could not start, and the command's own
// result for Approve.
int main(int argc, char** argv) {
    platform::LogToStandardError();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto line = devserver::CommandLine::Parse(arguments);
    if (!line) {
        std::cerr << "lyricanto-devserver: " << line.ErrorMessage() << "\n"
                  << devserver::CommandLine::Usage();
        return 2;
    }
    switch (line->mode) {
        case devserver::CommandLine::Mode::Help:
            std::cout << devserver::CommandLine::Usage();
            return 0;
        case devserver::CommandLine::Mode::Version:
            std::cout << "lyricanto-devserver " << LYRICANTO_VERSION << '\n';
            return 0;
        case devserver::CommandLine::Mode::Approve:
            return devserver::ApproveCommand::Run(line->approve, std::cout, std::cerr);
        case devserver::CommandLine::Mode::Serve:
            break;
    }
    return Serve(line->serve);
}
