/*
 * Runs HTTP transfers on one curl multi handle without blocking. Send() builds a Transfer, hands
 * its easy handle to the multi handle and keeps it in `running`; Poll() lets curl work, moves
 * ended transfers to `finishing`, turns each into an HttpResponse and runs its callback. Curl
 * holds raw pointers into a Transfer, so each one lives on the heap and keeps its address while
 * its owner moves between the two containers. Cancel() erases a running transfer but only marks a
 * finishing one, because Poll() may be walking that list.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <cctype>
#include <exception>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// The function-local static runs curl_global_init() on the first call only, however many clients
// are built; the constructor calls this before it makes its multi handle.
void InitCurlOnce() {
    static const bool initialised = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)initialised;
}

// How long a parsed CA store is kept for new transfers; the CA file does not change during a run.
constexpr long CA_CACHE_SECONDS = 24 * 60 * 60;

// Holds one request from Send() until its callback has returned. It owns the easy handle and the
// header list, and the easy handle must have left the multi handle before the destructor runs.
struct Transfer {
    HttpRequestId id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string requestBody;  // must outlive the transfer: curl reads it in place
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCallback onDone;
    std::string responseBody;
    std::string statusReason;  // of the last status line, e.g. "Not Found"
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLcode result = CURLE_OK;
    std::size_t maxBodyBytes = 0;
    // Tells our own cut-off from other write failures, since curl reports both as
    // CURLE_WRITE_ERROR.
    bool tooLarge = false;
    // Also set just before the callback runs, so it really means "nothing left to deliver";
    // Cancel() and PendingCount() rely on that.
    bool cancelled = false;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list, which curl does
        // not copy.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // An answer of exactly the limit passes: with a limit of 10 and 8 bytes held, 2 more fit and 3
    // are refused. Counting here also covers answers that declare no length.
    if (t->responseBody.size() + bytes > t->maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // curl aborts the transfer
    }
    t->responseBody.append(data, bytes);
    return bytes;
}

// Keeps the reason phrase of the status line ("HTTP/1.1 404 Not Found"); HTTP/2 has none.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        std::string_view reason;
        // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 frame the code, so the reason starts
        // at 13. Without a second space the reason is empty, and assigning it still clears the
        // phrase of an earlier status line, such as an interim one.
        if (auto code = line.find(' '); code != std::string_view::npos) {
            if (auto space = line.find(' ', code + 1); space != std::string_view::npos)
                reason = line.substr(space + 1);
        }
        static_cast<Transfer*>(user)->statusReason.assign(reason);
    }
    // Any other count would make curl abort the transfer.
    return size * count;
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.headers) {
        if (key.size() != name.size()) continue;
        bool same = true;
        // Header names compare without regard to case. The casts matter because std::tolower() is
        // undefined for negative char values.
        for (std::size_t i = 0; i < key.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(key[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return true;
    }
    return false;
}

// Codes not listed count as NoConnection: failed name lookups, refused connections and TLS errors,
// but also the CURLE_FAILED_INIT that Send() sets itself.
HttpFailure FailureOf(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_WEIRD_SERVER_REPLY:
            return HttpFailure::BadAnswer;
        default:
            return HttpFailure::NoConnection;
    }
}

// Moves the body out of the transfer, so it can serve each transfer only once. A curl failure wins
// over the HTTP status; a 404 is a completed transfer to curl, so the status check catches it and
// the body is kept.
HttpResponse MakeResponse(Transfer& t) {
    HttpResponse response;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(t.responseBody);
    if (t.tooLarge || t.result == CURLE_FILESIZE_EXCEEDED) {
        response.body.clear();
        response.error = HttpTooLargeError(t.maxBodyBytes);
    } else if (t.result != CURLE_OK) {
        response.error = curl_easy_strerror(t.result);
        response.failure = FailureOf(t.result);
        if (t.errorBuffer[0] != '\0') {
            response.error += ": ";
            response.error += t.errorBuffer;
        }
    } else if (!IsSuccessStatus(response.status)) {
        response.error = HttpStatusError(response.status, t.statusReason);
        response.failure = HttpFailure::ServerError;
    }
    return response;
}

}  // namespace

struct CurlHttpClient::Impl {
    std::string caFile;
    CURLM* multi = nullptr;
    HttpRequestId lastId = 0;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> running;
    // Transfers that ended in the current Poll() and whose callbacks have not run yet.
    std::vector<std::unique_ptr<Transfer>> finishing;
    bool polling = false;

    void Configure(Transfer& t, const HttpRequest& request) {
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
        // Poll() gets from a finished easy handle back to its Transfer through this pointer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &ReadHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
        // A declared length above the limit fails before any of the body is read.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
#if LIBCURL_VERSION_NUM >= 0x075700
        curl_easy_setopt(e, CURLOPT_CA_CACHE_TIMEOUT, CA_CACHE_SECONDS);
#endif

        for (const auto& [name, value] : request.headers) {
            // "Name:" alone would tell curl to drop the header; "Name;" sends it empty.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // No "Expect: 100-continue" round trip before a POST body.
        t.headers = curl_slist_append(t.headers, "Expect:");
        if (request.method == HttpMethod::Post) {
            // A raw body carries no form content type unless the caller names one.
            if (!HasHeader(request, "Content-Type"))
                t.headers = curl_slist_append(t.headers, "Content-Type:");
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // With the size given, a body holding zero bytes is sent whole; otherwise curl would
            // measure it as a C string.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.requestBody.data());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        // Set after the last append, because the first append turns t.headers from null into the
        // head of the list.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    }
};

CurlHttpClient::CurlHttpClient(std::string caFile) : _impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    _impl->caFile = std::move(caFile);
    _impl->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Each easy handle must leave the multi handle before its Transfer is destroyed, and the multi
    // handle itself is cleaned up last.
    for (auto& [id, transfer] : _impl->running)
        curl_multi_remove_handle(_impl->multi, transfer->easy);
    _impl->running.clear();
    _impl->finishing.clear();
    curl_multi_cleanup(_impl->multi);
}

HttpRequestId CurlHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    auto t = std::make_unique<Transfer>();
    t->id = ++_impl->lastId;
    t->method = request.method;
    t->url = std::move(request.url);
    t->requestBody = std::move(request.body);
    t->maxBodyBytes = request.maxBodyBytes;
    t->onDone = std::move(onDone);
    t->easy = curl_easy_init();
    // The URL and body have already moved into the transfer, so Configure() reads those from `t`
    // and only the rest from `request`.
    _impl->Configure(*t, request);
    spdlog::debug("http {} {}", HttpMethodName(t->method), t->url);

    const HttpRequestId id = t->id;
    if (curl_multi_add_handle(_impl->multi, t->easy) != CURLM_OK) {
        // Report through the callback like any other failure, at the next Poll().
        t->result = CURLE_FAILED_INIT;
        _impl->finishing.push_back(std::move(t));
        return id;
    }
    _impl->running.emplace(id, std::move(t));
    return id;
}

bool CurlHttpClient::Cancel(HttpRequestId id) {
    if (auto it = _impl->running.find(id); it != _impl->running.end()) {
        // Detach before erasing: the erase destroys the Transfer and its easy handle with it.
        curl_multi_remove_handle(_impl->multi, it->second->easy);
        _impl->running.erase(it);
        return true;
    }
    for (auto& t : _impl->finishing) {
        if (t && t->id == id && !t->cancelled) {
            t->cancelled = true;
            return true;
        }
    }
    return false;
}

void CurlHttpClient::Poll() {
    if (_impl->polling) return;  // a callback called Poll(); the outer call finishes the work
    _impl->polling = true;

    int stillRunning = 0;
    curl_multi_perform(_impl->multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(_impl->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* done = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
        // Copy the result before removing the handle, since the message is no longer valid once
        // its handle has left the multi handle.
        done->result = msg->data.result;
        curl_multi_remove_handle(_impl->multi, msg->easy_handle);
        auto it = _impl->running.find(done->id);
        _impl->finishing.push_back(std::move(it->second));
        _impl->running.erase(it);
    }

    // Callbacks may send or cancel requests; only entries present now are delivered in this poll.
    const std::size_t count = _impl->finishing.size();
    // Indexes rather than iterators, because a callback's Send() appends to `finishing` when curl
    // refuses the handle, and that may reallocate the vector. `t` stays valid, as only the owning
    // pointer moves.
    for (std::size_t i = 0; i < count; ++i) {
        Transfer& t = *_impl->finishing[i];
        if (t.cancelled) continue;
        t.cancelled = true;  // delivered: a later Cancel() reports false
        HttpResponse response = MakeResponse(t);
        if (response.Succeeded())
            spdlog::debug("http {} {} -> {} ({} bytes)", HttpMethodName(t.method), t.url, response.status,
                          response.body.size());
        else
            spdlog::debug("http {} {} failed: {}", HttpMethodName(t.method), t.url, response.error);
        // An escaping exception would skip the remaining callbacks and leave `polling` true,
        // turning every later Poll() into a no-op.
        try {
            t.onDone(std::move(response));
        } catch (const std::exception& e) {
            spdlog::error("http callback for {} threw: {}", t.url, e.what());
        } catch (...) {
            spdlog::error("http callback for {} threw", t.url);
        }
    }
    _impl->finishing.erase(_impl->finishing.begin(),
                           _impl->finishing.begin() + static_cast<std::ptrdiff_t>(count));
    _impl->polling = false;
}

std::size_t CurlHttpClient::PendingCount() const {
    std::size_t pending = _impl->running.size();
    // The entry whose callback is running now is already marked, so it does not count itself.
    for (const auto& t : _impl->finishing)
        if (!t->cancelled) ++pending;
    return pending;
}

void CurlHttpClient::WaitForActivity(int timeoutMs) {
    // This only waits; Poll() must follow to move data and run callbacks. With no transfer
    // running, curl_multi_poll() still sleeps for the whole time.
    curl_multi_poll(_impl->multi, nullptr, 0, timeoutMs, nullptr);
}

}  // namespace platform
