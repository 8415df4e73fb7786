#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

// The most an answer of each kind may hold: a generous multiple of what a normal one holds (a
// 30-second clip is about 0.5 MB, a song list or a server answer a few kB). A bigger answer is
// cut off and the request fails, so no download can take all the memory.
struct HttpBodyLimit {
    static constexpr std::size_t SONG_LIST = 2u << 20;
    static constexpr std::size_t CLIP = 8u << 20;
    static constexpr std::size_t CONFIGURATION = 1u << 20;
    static constexpr std::size_t REWARD_SERVER = 1u << 20;
    static constexpr std::size_t DEFAULT = 8u << 20;  // a request that names no kind
};

// Connecting (TCP and TLS handshake) to a server that accepts and then never answers should
// fail in seconds, not after the whole-request time-out.
constexpr int HTTP_CONNECT_TIMEOUT_MS = 5000;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order. An empty value is sent as a present, empty header.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;   // raw bytes, POST only
    int timeoutMs = 0;  // whole transfer; 0 = no limit
    int connectTimeoutMs = HTTP_CONNECT_TIMEOUT_MS;
    std::size_t maxBodyBytes = HttpBodyLimit::DEFAULT;  // a longer answer fails the request

    HttpRequest& WithBodyLimit(std::size_t bytes) {
        maxBodyBytes = bytes;
        return *this;
    }

    static HttpRequest Get(std::string url, int timeoutMs = 0) {
        HttpRequest r;
        r.url = std::move(url);
        r.timeoutMs = timeoutMs;
        return r;
    }
    static HttpRequest Post(std::string url, std::string body, int timeoutMs = 0) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = std::move(url);
        r.body = std::move(body);
        r.timeoutMs = timeoutMs;
        return r;
    }
};

const char* HttpMethodName(HttpMethod method);
// The error text of an answer cut off at its size limit.
std::string HttpTooLargeError(std::size_t limit);

}  // namespace platform
