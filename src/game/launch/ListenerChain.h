#pragma once
// An ordered list of listeners that a post reads once when it starts. A post takes a snapshot
// (a shared reference to the current list, no copy); a change made while a snapshot is held
// copies the list first, otherwise it edits in place. So posting never allocates, listeners
// added or removed during a post take effect from the next one, and nested posts are safe.
#include <memory>
#include <vector>

#include "game/util/Action.h"

template <class... Args>
class ListenerChain {
public:
    using Listener = Action<Args...>;
    using List = std::vector<Listener>;

    // No duplicate check: a listener added twice is called twice.
    void Add(Listener listener) { Writable().push_back(std::move(listener)); }

    // Removes the last occurrence; false when the listener is not there.
    bool RemoveLast(const Listener& listener) {
        if (!_list) return false;
        for (std::size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i] == listener) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    bool Empty() const { return !_list || _list->empty(); }
    int Count() const { return _list ? static_cast<int>(_list->size()) : 0; }
    void Clear() { _list.reset(); }

    // The list as it is now; unaffected by later changes to the chain.
    std::shared_ptr<const List> Snapshot() const { return _list; }

private:
    List& Writable() {
        if (!_list) {
            _list = std::make_shared<List>();
        } else if (_list.use_count() > 1) {
            _list = std::make_shared<List>(*_list);
        }
        return *_list;
    }

    std::shared_ptr<List> _list;
};
