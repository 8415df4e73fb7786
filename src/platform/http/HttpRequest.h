#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order. An empty value is sent as a present, empty header.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;   // raw bytes, POST only
    int timeoutMs = 0;  // whole transfer; 0 = no limit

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

}  // namespace platform
