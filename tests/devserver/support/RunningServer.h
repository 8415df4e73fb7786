#pragma once
// A dev server running in-process on a free loopback port with a throw-away state folder, and a
// small client that speaks to it as the game does: real HTTPS verified against the server's own
// CA, the API's URL form, headers and cipher.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "devserver/CommandLine.h"
#include "devserver/DevServer.h"
#include "devserver/WireCipher.h"

namespace devtest {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The answer to one API call as the game's client would read it.
struct Envelope {
    int httpStatus = 0;
    std::string body;  // raw
    bool decoded = false;
    int code = 0;
    std::string msg;
    bool hasData = false;
    nlohmann::json data;
};

// Options for a test server: port 0, a fixed seed, test hooks on, the repository's data files.
devserver::ServeOptions TestOptions(const std::filesystem::path& stateDir);

class RunningServer {
public:
    explicit RunningServer(devserver::ServeOptions options);
    ~RunningServer();

    devserver::DevServer& Server() { return *_server; }
    const devserver::ServeOptions& Options() const { return _options; }
    int Port() const { return _port; }

    std::unique_ptr<httplib::SSLClient> Client() const;  // verifies the server against its CA

    // POST to "//api/app/fc/" + path + "?" + milliseconds, with the game's four headers; the
    // token header is sent whenever a token is given.
    Envelope Call(std::string_view path, const nlohmann::json& record,
                  const std::optional<std::string>& token = {});
    Envelope Decode(const httplib::Result& result) const;
    // A new account for a fresh device identity; returns its token.
    std::string Login(const std::string& uuid);
    httplib::Result Get(const std::string& target);
    // The test hooks: POST or DELETE "/__test/" + what.
    httplib::Result Hook(const std::string& method, const std::string& what, const std::string& body = {});

    const devserver::WireCipher& Cipher() const { return *_cipher; }

private:
    devserver::ServeOptions _options;
    std::unique_ptr<devserver::DevServer> _server;
    std::optional<devserver::WireCipher> _cipher;
    std::thread _thread;
    int _port = 0;
};

}  // namespace devtest
