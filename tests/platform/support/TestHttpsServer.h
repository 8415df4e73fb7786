#pragma once
// A local HTTPS server for the client tests, on a free port of 127.0.0.1, with the routes:
//   GET|POST /echo        answers JSON {method, path, body64 (base64), headers{name: value}}
//   GET      /songs/...   answers the decoded path as plain text
//   GET      /bytes?n=N   answers N bytes of a fixed binary pattern
//   GET      /slow        answers only once Release() is called (or the server stops)
//   anything else         404
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/support/TestCertificates.h"

namespace httplib {
class SSLServer;
}

namespace test {

class TestHttpsServer {
public:
    TestHttpsServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile);
    explicit TestHttpsServer(const TestCertificates& certificates)
        : TestHttpsServer(certificates.serverCert, certificates.serverKey) {}
    ~TestHttpsServer();

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;  // https://127.0.0.1:PORT + path
    void Release();                                  // lets /slow answer
    int SlowRequestsSeen() const;

    static std::string BytePattern(std::size_t n);

private:
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
    int _slowSeen = 0;
};

// A loopback port on which nothing listens (bound, then closed).
int UnusedLoopbackPort();

}  // namespace test
