#include "game/util/HttpCall.h"

#include <utility>

#include "platform/Services.h"

HttpCall::HttpCall(platform::HttpRequest request) {
    _client = platform::Services::Current().http;
    if (!_client) {
        platform::HttpResponse failed;
        failed.error = NO_CLIENT_ERROR;
        _done.Complete(std::move(failed));
        return;
    }
    engine::Completion<platform::HttpResponse> done = _done;
    _id = _client->Send(std::move(request),
                        [done](platform::HttpResponse&& response) { done.Complete(std::move(response)); });
}

HttpCall::~HttpCall() {
    // Only the client still in force can know the id; one that was replaced (a test's scope
    // ended) has dropped its transfers already.
    if (!_done.IsCompleted() && _id != 0 && platform::Services::Current().http == _client)
        _client->Cancel(_id);
}
