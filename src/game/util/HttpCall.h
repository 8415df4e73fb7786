#pragma once
// One HTTP request awaited by a coroutine:
//
//   HttpCall call(platform::HttpRequest::Get(url, 10000));
//   platform::HttpResponse answer = co_await call;
//
// The request goes out at construction through platform::Services::Current().http. The client
// runs its callback when it polls (step 1 of a frame); the coroutine resumes at step 4 of that
// frame. A call destroyed before its answer (the coroutine's object was destroyed) cancels the
// request, so no callback outlives it. Without an HTTP client the answer is an immediate failure.
#include "engine/core/Completion.h"
#include "platform/http/HttpClient.h"

class HttpCall {
public:
    explicit HttpCall(platform::HttpRequest request);
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool IsDone() const { return _done.IsCompleted(); }
    auto operator co_await() const { return _done.operator co_await(); }

    // The error text of a call made while no HTTP client is in force.
    static constexpr const char* NO_CLIENT_ERROR = "no HTTP client";

private:
    engine::Completion<platform::HttpResponse> _done;
    platform::IHttpClient* _client = nullptr;
    platform::HttpRequestId _id = 0;
};
