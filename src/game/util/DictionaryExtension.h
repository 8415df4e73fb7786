#pragma once
// Lookups on maps that never fail: a missing map (a null pointer), a missing key or an empty map
// give the value type's empty value or the default given. Work on std::map, std::unordered_map
// and any map with find / emplace / insert_or_assign.
#include <utility>

template <class Map, class Key>
typename Map::mapped_type TryGet(const Map* map, const Key& key) {
    if (!map) return typename Map::mapped_type{};
    auto it = map->find(key);
    return it == map->end() ? typename Map::mapped_type{} : it->second;
}

template <class Map, class Key>
typename Map::mapped_type TryGet(const Map& map, const Key& key) {
    return TryGet(&map, key);
}

template <class Map, class Key, class Default>
typename Map::mapped_type TryGet(const Map* map, const Key& key, Default&& defaultValue) {
    if (!map) return std::forward<Default>(defaultValue);
    auto it = map->find(key);
    return it == map->end() ? typename Map::mapped_type(std::forward<Default>(defaultValue)) : it->second;
}

template <class Map, class Key, class Default>
typename Map::mapped_type TryGet(const Map& map, const Key& key, Default&& defaultValue) {
    return TryGet(&map, key, std::forward<Default>(defaultValue));
}

// Sets the value, adding the key when absent.
template <class Map, class Key, class Value>
void TrySet(Map& map, Key&& key, Value&& value) {
    map.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
}

// Adds only when the key is absent; true when it was added.
template <class Map, class Key, class Value>
bool TryAdd(Map& map, Key&& key, Value&& value) {
    return map.emplace(std::forward<Key>(key), std::forward<Value>(value)).second;
}

// The value, or a new default-constructed value added under the key.
template <class Map, class Key>
typename Map::mapped_type& TryGetInstance(Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, typename Map::mapped_type{}).first;
    return it->second;
}

// Sets the value and returns the map, for chained calls.
template <class Map, class Key, class Value>
Map& AddOrReplace(Map& map, Key&& key, Value&& value) {
    map.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
    return map;
}
