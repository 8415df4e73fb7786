/*
 * Runs an HTTPS server on its own thread, with routes that echo requests, serve known bytes or
 * hold an answer back. The constructor registers the routes and binds the port before the thread
 * starts listening. The /slow handlers share _isReleased and _slowSeen with the test's thread
 * under _mutex, and Release wakes them through _released.
 */
#include "platform/support/TestHttpsServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/crypto/Base64.h"

namespace test {

// i * 7 alone would repeat every 256 bytes; adding i / 251 shifts the pattern, so a misplaced
// block shows. Byte 256 is (1792 + 1) & 0xFF = 1, while byte 0 is 0.
std::string TestHttpsServer::BytePattern(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TestHttpsServer::TestHttpsServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile)
    : _server(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
    if (!_server->is_valid())
        throw std::runtime_error("the test HTTPS server could not load its certificate");
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json headers = nlohmann::json::object();
        for (const auto& [name, value] : req.headers)
            headers[name] = value;
        // The body travels as base64 because JSON text must be UTF-8 and a body may hold arbitrary
        // bytes.
        nlohmann::json answer = {{"method", req.method},
                                 {"path", req.path},
                                 {"body64", platform::Base64::Encode(req.body)},
                                 {"headers", headers}};
        res.set_content(answer.dump(), "application/json");
    };
    _server->Get("/echo", echo);
    _server->Post("/echo", echo);
    _server->Get(R"(/songs/(.*))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.path, "text/plain; charset=utf-8");
    });
    _server->Get("/bytes", [](const httplib::Request& req, httplib::Response& res) {
        const auto n = static_cast<std::size_t>(std::stoul(req.get_param_value("n")));
        res.set_content(BytePattern(n), "audio/mpeg");
    });
    _server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(_mutex);
        // Counted before the wait, so a test can tell that a request is being held. The wait gives
        // up the mutex, which lets Release and SlowRequestsSeen in.
        ++_slowSeen;
        _released.wait(lock, [this] { return _isReleased; });
        res.set_content("late", "text/plain");
    });
    // Bound here and not on the thread, so _port is known once the constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the test HTTPS server could not bind");
    _thread = std::thread([this] { _server->listen_after_bind(); });
}

TestHttpsServer::~TestHttpsServer() {
    // A handler still held in /slow would keep the server thread from finishing, and the join
    // would hang.
    Release();
    _server->stop();
    _thread.join();
}

std::string TestHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

// The flag stays set, so later /slow requests answer at once. It changes under the mutex so that a
// handler about to wait cannot miss the wake-up.
void TestHttpsServer::Release() {
    {
        std::lock_guard lock(_mutex);
        _isReleased = true;
    }
    _released.notify_all();
}

int TestHttpsServer::SlowRequestsSeen() const {
    std::lock_guard lock(_mutex);
    return _slowSeen;
}

// Port 0 lets the system choose; the number is read back before the socket is closed.
int UnusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace test
