/*
 * Keeps one listener chain per key in a single map and calls that chain synchronously on a post.
 * Adding makes the chain on demand and removing drops it once empty, so Post and Count treat a key
 * that is not in the map as having no listeners.
 */
#include "game/launch/Message.h"

#include <exception>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/launch/ListenerChain.h"

namespace {

using Chain = ListenerChain<const std::any&>;

struct KeyHash {
    std::size_t operator()(const Message::Key& key) const {
        auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.enumType));
        auto b = static_cast<std::uint64_t>(key.value);
        // Multiplying spreads small neighbouring values over the high bits before the address is
        // mixed in; value 0 hashes to the address alone. Overflow wraps, as the arithmetic is
        // unsigned.
        return static_cast<std::size_t>(a ^ (b * 0x9E3779B97F4A7C15ull));
    }
};

using ChainMap = std::unordered_map<Message::Key, Chain, KeyHash>;

// Made on first use and never destroyed, so that posts during static destruction still work.
ChainMap& Chains() {
    static auto* chains = new ChainMap();
    return *chains;
}

}  // namespace

void Message::Add(Key key, MessageListener listener) {
    Chains()[key].Add(std::move(listener));
}

void Message::Remove(Key key, const MessageListener& listener) {
    auto& chains = Chains();
    auto it = chains.find(key);
    if (it == chains.end()) return;
    it->second.RemoveLast(listener);
    if (it->second.Empty()) chains.erase(it);
}

void Message::Post(Key key, const std::any& param) {
    auto& chains = Chains();
    auto it = chains.find(key);
    if (it == chains.end()) return;
    // The loop walks a snapshot because a listener may add or remove under this key, and removing
    // its last listener erases the chain itself from the map.
    const auto snapshot = it->second.Snapshot();
    for (const MessageListener& listener : *snapshot) {
        try {
            listener(param);
        } catch (const std::exception& e) {
            engine::LogError("Message.Send: a listener failed; the rest of this post is skipped: {}",
                             e.what());
            return;
        } catch (...) {
            engine::LogError("Message.Send: a listener failed; the rest of this post is skipped");
            return;
        }
    }
}

int Message::Count(Key key) {
    auto& chains = Chains();
    auto it = chains.find(key);
    return it == chains.end() ? 0 : it->second.Count();
}

void Message::RemoveAllListeners() {
    Chains().clear();
}
