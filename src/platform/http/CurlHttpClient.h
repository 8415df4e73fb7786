#pragma once
// The real HTTP client: libcurl's multi interface, driven by Poll() on the main thread, no worker
// threads of our own. One multi handle for the life of the client, so keep-alive connections are
// reused, and the parsed CA store is cached across transfers (loading a CA file costs a poll
// tens of milliseconds otherwise). TLS peer and host verification are always on.
#include <memory>
#include <string>

#include "platform/http/HttpClient.h"

namespace platform {

class CurlHttpClient final : public IHttpClient {
public:
    // caFile: the PEM bundle of trusted CAs; empty = the system bundle.
    explicit CurlHttpClient(std::string caFile);
    ~CurlHttpClient() override;  // pending transfers are dropped, their callbacks never run
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Send(HttpRequest request, HttpCallback onDone) override;
    bool Cancel(HttpRequestId id) override;
    void Poll() override;
    std::size_t PendingCount() const override;

    // Sleeps up to timeoutMs until a transfer has something to do. For tools and tests that
    // run without a frame loop; the game never blocks on the network.
    void WaitForActivity(int timeoutMs);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
