#pragma once
// lyricanto-devserver: the reward API ("/api/app/fc/", reached by the game as origin +
// "//api/app/fc/"), the configuration document and the song store ("/songs/") on one HTTPS
// origin, with its state (accounts in SQLite, its CA and certificate) in one folder.
// Create() prepares everything, Bind() takes the port, Run() serves until Stop().
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devserver/AccountStore.h"
#include "devserver/BattleCatalogue.h"
#include "devserver/CashOutLedger.h"
#include "devserver/CommandLine.h"
#include "devserver/ConfigDocument.h"
#include "devserver/FaultHooks.h"
#include "devserver/RandomSource.h"
#include "devserver/ServerClock.h"
#include "devserver/SongStore.h"
#include "devserver/TlsCertificates.h"
#include "platform/Result.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class Database;
class RewardApi;
class TestAdmin;

class DevServer {
public:
    static platform::Result<std::unique_ptr<DevServer>> Create(const ServeOptions& options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Listens on the host and port of the options; with port 0 on a free one. Returns the port.
    platform::Result<int> Bind();
    void Run();   // serves until Stop(); call after Bind()
    void Stop();  // from any thread; ends slow answers at once

    std::string Origin() const;    // https://host:port
    std::string SongsUrl() const;  // Origin() + "/songs/"
    const TlsFiles& Tls() const { return _tls; }
    ServerClock& Clock() { return _clock; }
    FaultHooks& Faults() { return _faults; }

private:
    DevServer(const ServeOptions& options, TlsFiles tls, std::unique_ptr<Database> db, BattleCatalogue battle,
              WireCipher cipher);
    void Route(const httplib::Request& request, httplib::Response& response);
    void ServeSongs(const httplib::Request& request, httplib::Response& response);
    void ServeConfig(httplib::Response& response);
    bool AnswerFileFault(const char* target, httplib::Response& response, std::string& outcome);

    ServeOptions _options;
    TlsFiles _tls;
    std::unique_ptr<Database> _db;
    AccountStore _accounts;
    CashOutLedger _cashOuts;
    ServerClock _clock;
    RandomSource _random;
    BattleCatalogue _battle;
    FaultHooks _faults;
    WireCipher _cipher;
    std::unique_ptr<RewardApi> _api;
    SongStore _songs;
    ConfigDocument _config;
    std::unique_ptr<TestAdmin> _testAdmin;
    std::unique_ptr<httplib::SSLServer> _http;
    int _port = 0;
    std::atomic<bool> _stopRequested{false};
    std::atomic<bool> _running{false};
};

}  // namespace devserver
