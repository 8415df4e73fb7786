#pragma once
// A counter that moves whenever the object tree changes in a way that views cached from it must
// notice: an object made, freed, moved, (de)activated or marked for destruction, a component
// added, freed or switched on or off, a layer changed, a scene loaded or unloaded. Widgets and
// the resolved UI keep what they derived from the tree together with the value it had then, and
// derive it again only when the value has moved, so a steady frame searches nothing.
#include <cstdint>

namespace engine {

class HierarchyVersion {
public:
    static uint64_t Current() { return _value; }
    static void Touch() { ++_value; }

private:
    static inline uint64_t _value = 1;
};

}  // namespace engine
