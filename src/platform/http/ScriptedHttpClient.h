#pragma once
// The test transport: the same interface as the real client, with answers scripted by the test,
// delays counted in polls (one poll per frame) and a record of every request. Nothing touches
// the network.
//
//   ScriptedHttpClient http;
//   http.AddAnswer(HttpMethod::Get, "https://songs.test/musicname.csv", HttpResponse{200, "a,b"});
//   http.AddRepeatingAnswer(HttpMethod::Post, "https://api.test//api/app/fc/user/start*", reply, 2);
#include <cstdint>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform {

class ScriptedHttpClient final : public IHttpClient {
public:
    struct RecordedRequest {
        HttpRequestId id = 0;
        HttpRequest request;
        std::int64_t poll = 0;  // Polls completed before it was sent
        bool cancelled = false;
    };

    // urlPattern: the exact URL, or a prefix when it ends with "*". A request takes the first
    // matching answer in the order they were added. delayFrames: polls to wait beyond the next
    // one (0 = delivered by the next Poll()). An answer whose error is empty and whose status is
    // not 2xx gets the error text the real client would give.
    void AddAnswer(HttpMethod method, std::string urlPattern, HttpResponse response, int delayFrames = 0);
    // Like AddAnswer, but answers every matching request instead of only the next one.
    void AddRepeatingAnswer(HttpMethod method, std::string urlPattern, HttpResponse response,
                            int delayFrames = 0);
    // Requests that match no answer fail at the next poll with an error text, unless held:
    // then they wait for Respond().
    void SetHoldUnmatched(bool hold) { _holdUnmatched = hold; }
    // Answers a held request. False if the id is not held.
    bool Respond(HttpRequestId id, HttpResponse response, int delayFrames = 0);
    std::vector<HttpRequestId> HeldRequests() const;

    const std::vector<RecordedRequest>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }
    std::int64_t PollCount() const { return _polls; }

    HttpRequestId Send(HttpRequest request, HttpCallback onDone) override;
    bool Cancel(HttpRequestId id) override;
    void Poll() override;
    std::size_t PendingCount() const override;

private:
    struct Script {
        HttpMethod method;
        std::string urlPattern;
        HttpResponse response;
        int delayFrames;
        bool repeating;
    };
    struct InFlight {
        HttpRequestId id;
        HttpCallback onDone;
        bool held;
        HttpResponse response;
        std::int64_t duePoll;
        bool cancelled = false;
    };

    static bool Matches(const Script& script, const HttpRequest& request);
    static HttpResponse Complete(HttpResponse response);
    RecordedRequest* FindRecord(HttpRequestId id);

    std::vector<Script> _scripts;
    std::vector<InFlight> _inFlight;    // in the order they were sent
    std::vector<InFlight> _delivering;  // taken out by the current Poll()
    std::vector<RecordedRequest> _requests;
    HttpRequestId _lastId = 0;
    std::int64_t _polls = 0;
    bool _holdUnmatched = false;
    bool _polling = false;
};

}  // namespace platform
