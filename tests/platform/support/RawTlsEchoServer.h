#pragma once
// A one-connection-at-a-time TLS server that answers every request with the request's raw head
// (request line and header lines exactly as they arrived), so a test can see headers that HTTP
// server libraries drop or reorder, such as a header with an empty value.
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace test {

class RawTlsEchoServer {
public:
    RawTlsEchoServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile);
    ~RawTlsEchoServer();

    std::string Url(const std::string& path) const;

private:
    void Serve();

    void* _context = nullptr;  // SSL_CTX
    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace test
