#pragma once
// The process-wide message bus. A key is an enumeration value together with its enumeration
// type, so MsgType::ITEM_CHANGE and OPERATION value 20 never meet. A post carries one optional
// payload (an empty std::any means none) and calls the key's listeners at once, in the order they
// were added:
//
//   Message::AddListener(MsgType::ON_GET_RED, {this, &GlobalGameManager::OnGetRed});
//   Message::Send(MsgType::ON_GET_RED, std::any(2.5f));
//   Message::RemoveListener(MsgType::ON_GET_RED, {this, &GlobalGameManager::OnGetRed});
//
// A post reads its listener chain once when it starts: listeners added or removed meanwhile take
// effect from the next post. A listener that throws ends that post (the rest are not called);
// the failure is logged and does not reach the sender. Posts may nest. Main thread only.
#include <any>
#include <cstdint>
#include <type_traits>

#include "game/util/Action.h"
#include "game/util/TypeConcepts.h"

using MessageListener = Action<const std::any&>;

class Message {
public:
    template <Enumeration E>
    static void AddListener(E type, MessageListener listener) {
        Add(KeyOf(type), std::move(listener));
    }

    // Removes the last occurrence of the listener; a key left without listeners is dropped.
    template <Enumeration E>
    static void RemoveListener(E type, const MessageListener& listener) {
        Remove(KeyOf(type), listener);
    }

    template <Enumeration E>
    static void Send(E type, const std::any& param = {}) {
        Post(KeyOf(type), param);
    }

    // How many listeners the key has (0 when it has no chain).
    template <Enumeration E>
    static int ListenerCount(E type) {
        return Count(KeyOf(type));
    }

    // Forgets every listener: for a fresh start of the game inside one process (tests).
    static void RemoveAllListeners();

    struct Key {
        const void* enumType;  // one distinct address per enumeration type
        std::int64_t value;
        bool operator==(const Key&) const = default;
    };

private:
    template <class E>
    static inline const char ENUM_TYPE_TAG = 0;

    template <class E>
    static Key KeyOf(E type) {
        return Key{&ENUM_TYPE_TAG<E>, static_cast<std::int64_t>(type)};
    }

    static void Add(Key key, MessageListener listener);
    static void Remove(Key key, const MessageListener& listener);
    static void Post(Key key, const std::any& param);
    static int Count(Key key);
};
