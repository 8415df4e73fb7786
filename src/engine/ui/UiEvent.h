#pragma once
// A list of handlers a widget calls (a button's onClick, a slider's onValueChanged). Listeners are
// removed by the id AddListener gave. Invoke works on a snapshot, so a handler may add or remove
// listeners, and an exception from one handler is logged without stopping the others.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

namespace detail {
// Logs an exception that escaped a UI event handler.
void ReportUiHandlerException(const char* what);
}  // namespace detail

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId AddListener(Handler handler) {
        const ListenerId id = ++_nextId;
        _listeners.push_back({id, std::move(handler)});
        return id;
    }
    bool RemoveListener(ListenerId id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if (it->id == id) {
                _listeners.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        if (_listeners.empty()) return;
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            try {
                entry.handler(args...);
            } catch (const std::exception& e) {
                detail::ReportUiHandlerException(e.what());
            } catch (...) {
                detail::ReportUiHandlerException("unknown exception");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Handler handler;
    };
    std::vector<Entry> _listeners;
    ListenerId _nextId = 0;
};

}  // namespace engine
