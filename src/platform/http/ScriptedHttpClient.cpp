/*
 * Plays back scripted answers on a clock that counts Poll() calls. Send() picks the answer at once
 * and queues it in `_inFlight` with the poll it is due at; Poll() advances the clock, moves due
 * entries to `_delivering` and runs their callbacks. A held entry has no due time that counts
 * until Respond() gives it one.
 */
#include "platform/http/ScriptedHttpClient.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace platform {

void ScriptedHttpClient::AddAnswer(HttpMethod method, std::string urlPattern, HttpResponse response,
                                   int delayFrames) {
    _scripts.push_back({method, std::move(urlPattern), std::move(response), delayFrames, false});
}

void ScriptedHttpClient::AddRepeatingAnswer(HttpMethod method, std::string urlPattern, HttpResponse response,
                                            int delayFrames) {
    _scripts.push_back({method, std::move(urlPattern), std::move(response), delayFrames, true});
}

// A final "*" makes the rest a prefix, so "*" alone matches any URL; a star elsewhere is an
// ordinary character.
bool ScriptedHttpClient::Matches(const Script& script, const HttpRequest& request) {
    if (script.method != request.method) return false;
    if (!script.urlPattern.empty() && script.urlPattern.back() == '*')
        return request.url.starts_with(
            std::string_view(script.urlPattern).substr(0, script.urlPattern.size() - 1));
    return script.urlPattern == request.url;
}

// A text set by the script is kept. A response left at status 0 with no error becomes a failure
// reading "HTTP 0".
HttpResponse ScriptedHttpClient::Complete(HttpResponse response) {
    if (response.error.empty() && !IsSuccessStatus(response.status))
        response.error = HttpStatusError(response.status);
    return response;
}

HttpRequestId ScriptedHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    const HttpRequestId id = ++_lastId;
    // Sent after 5 polls, a request is due at poll 6, or at 8 with a delay of 2. Poll() counts
    // itself before running callbacks, so a request sent from one waits for the next poll.
    InFlight flight{id, std::move(onDone), false, {}, _polls + 1};
    auto script =
        std::find_if(_scripts.begin(), _scripts.end(), [&](const Script& s) { return Matches(s, request); });
    if (script != _scripts.end()) {
        // Copied, not moved, because a repeating script must answer again.
        flight.response = Complete(script->response);
        if (flight.response.body.size() > request.maxBodyBytes) {
            // What the real client does with an answer over the request's limit.
            flight.response.body.clear();
            flight.response.error = HttpTooLargeError(request.maxBodyBytes);
        }
        flight.duePoll += script->delayFrames;
        // Erase only after the response and delay have been read. The next matching request then
        // falls to the next script in order.
        if (!script->repeating) _scripts.erase(script);
    } else if (_holdUnmatched) {
        flight.held = true;
    } else {
        flight.response.error =
            std::string("no scripted answer for ") + HttpMethodName(request.method) + " " + request.url;
    }
    // The request moves away here, so the limit check and the error text above have to come first.
    _requests.push_back({id, std::move(request), _polls, false});
    _inFlight.push_back(std::move(flight));
    return id;
}

bool ScriptedHttpClient::Respond(HttpRequestId id, HttpResponse response, int delayFrames) {
    for (auto& flight : _inFlight) {
        if (flight.id != id || !flight.held) continue;
        // Clearing the flag makes a second Respond() for the same id return false.
        flight.held = false;
        flight.response = Complete(std::move(response));
        flight.duePoll = _polls + 1 + delayFrames;
        return true;
    }
    return false;
}

std::vector<HttpRequestId> ScriptedHttpClient::HeldRequests() const {
    std::vector<HttpRequestId> held;
    for (const auto& flight : _inFlight)
        if (flight.held) held.push_back(flight.id);
    return held;
}

// The pointer is good only until `_requests` changes; it is null once ClearRequests() has dropped
// the record.
ScriptedHttpClient::RecordedRequest* ScriptedHttpClient::FindRecord(HttpRequestId id) {
    for (auto& r : _requests)
        if (r.id == id) return &r;
    return nullptr;
}

bool ScriptedHttpClient::Cancel(HttpRequestId id) {
    auto it =
        std::find_if(_inFlight.begin(), _inFlight.end(), [id](const InFlight& f) { return f.id == id; });
    // Erasing is fine even from a callback, as Poll() has finished walking `_inFlight` by then;
    // `_delivering` is still being walked, so entries there are only marked.
    if (it != _inFlight.end()) {
        _inFlight.erase(it);
    } else {
        auto d = std::find_if(_delivering.begin(), _delivering.end(),
                              [id](const InFlight& f) { return f.id == id && !f.cancelled; });
        if (d == _delivering.end()) return false;
        d->cancelled = true;
    }
    if (auto* record = FindRecord(id)) record->cancelled = true;
    return true;
}

std::size_t ScriptedHttpClient::PendingCount() const {
    std::size_t pending = _inFlight.size();
    for (const auto& f : _delivering)
        if (!f.cancelled) ++pending;
    return pending;
}

void ScriptedHttpClient::Poll() {
    // A nested call returns before the counter moves, so it does not shift any due time.
    if (_polling) return;
    _polling = true;
    ++_polls;
    // Take the due answers out first: callbacks may send or cancel requests.
    for (auto it = _inFlight.begin(); it != _inFlight.end();) {
        // Answers due in the same poll are delivered in the order their requests were sent,
        // whatever their delays were.
        if (!it->held && it->duePoll <= _polls) {
            _delivering.push_back(std::move(*it));
            it = _inFlight.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t i = 0; i < _delivering.size(); ++i) {
        if (_delivering[i].cancelled) continue;
        _delivering[i].cancelled = true;  // delivered: a later Cancel() reports false
        HttpCallback onDone = std::move(_delivering[i].onDone);
        HttpResponse response = std::move(_delivering[i].response);
        try {
            onDone(std::move(response));
        } catch (const std::exception& e) {
            spdlog::error("http callback threw: {}", e.what());
        } catch (...) {
            spdlog::error("http callback threw");
        }
    }
    _delivering.clear();
    _polling = false;
}

}  // namespace platform
