#pragma once
// The HTTP client as the layers above see it. Everything happens on the main thread: Send() starts
// a transfer and returns at once; Poll(), called once per frame at the frame's first step, moves
// transfers along and runs the callbacks of those that ended. Each callback runs exactly once,
// inside Poll(), unless the request was cancelled first.
#include <cstdint>
#include <functional>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace platform {

using HttpRequestId = std::uint64_t;  // 0 is never a valid id
using HttpCallback = std::function<void(HttpResponse&&)>;

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual HttpRequestId Send(HttpRequest request, HttpCallback onDone) = 0;
    // The callback of a cancelled request never runs. Returns false when the id is unknown or
    // its callback has already run. Safe to call from inside another request's callback.
    virtual bool Cancel(HttpRequestId id) = 0;
    virtual void Poll() = 0;
    virtual std::size_t PendingCount() const = 0;
};

}  // namespace platform
