/*
 * Accepts TLS connections on a loopback port and sends each request's head back as the response
 * body. The constructor loads the certificate, opens the listening socket and then starts a thread
 * in Serve, which handles connections one after another until the destructor sets _stopping. Serve
 * uses _context and _listenFd without a lock, so both are ready before the thread starts and are
 * released after it ends.
 */
#include "platform/support/RawTlsEchoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

RawTlsEchoServer::RawTlsEchoServer(const std::filesystem::path& certFile,
                                   const std::filesystem::path& keyFile) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate_chain_file(ctx, certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("raw TLS server: cannot load the certificate");
    _context = ctx;
    _listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listenFd, 4) != 0)
        throw std::runtime_error("raw TLS server: cannot listen");
    // The bind left sin_port at 0, so the system picked the port; it is read back here for Url.
    socklen_t size = sizeof address;
    ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

RawTlsEchoServer::~RawTlsEchoServer() {
    _stopping = true;
    _thread.join();
    ::close(_listenFd);
    SSL_CTX_free(static_cast<SSL_CTX*>(_context));
}

std::string RawTlsEchoServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

void RawTlsEchoServer::Serve() {
    while (!_stopping) {
        pollfd waiting{_listenFd, POLLIN, 0};
        // The 50 ms timeout brings an idle loop back to the _stopping check.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int fd = ::accept(_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(_context));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            std::string request;
            char buffer[4096];
            // The head may arrive in several pieces, so reading goes on until the blank line that
            // ends it.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(ssl, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // The + 2 keeps the CRLF of the last header line and drops the blank line: for a
            // request line of 14 characters and a header "A:", the search gives 18 and the head is
            // 20 bytes.
            const std::string head = request.substr(0, request.find("\r\n\r\n") + 2);
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                "Content-Length: " +
                std::to_string(head.size()) + "\r\n\r\n" + head;
            SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(fd);
    }
}

}  // namespace test
