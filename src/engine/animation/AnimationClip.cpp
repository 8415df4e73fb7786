/*
 * Turns key frames into values and keeps them in the order this needs. The constructor sorts each
 * curve's keys and the clip's events by time, and Evaluate relies on that order to find the two
 * keys around a time and blend between them. The two name functions translate between properties
 * and words in opposite directions, so their lists must stay in step.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name) {
    if (name == "alpha") return AnimatedProperty::Alpha;
    if (name == "position") return AnimatedProperty::Position;
    if (name == "scale") return AnimatedProperty::Scale;
    if (name == "rotation") return AnimatedProperty::RotationZ;
    return std::nullopt;
}

std::string_view AnimatedPropertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Alpha:
            return "alpha";
        case AnimatedProperty::Position:
            return "position";
        case AnimatedProperty::Scale:
            return "scale";
        case AnimatedProperty::RotationZ:
            return "rotation";
    }
    return "";
}

int AnimatedPropertyDimensions(AnimatedProperty property) {
    return property == AnimatedProperty::Position || property == AnimatedProperty::Scale ? 2 : 1;
}

Keyframe AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // First key after `time`; curves have a handful of keys, a linear scan beats a search.
    size_t next = 1;
    // Stops before the end because time is below the last key's time here. Using <= steps past
    // keys that share a time, so the last of them starts the blend.
    while (keys[next].time <= time)
        ++next;
    const Keyframe& a = keys[next - 1];
    const Keyframe& b = keys[next];
    const float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    switch (a.interpolation) {
        case KeyInterpolation::Constant:
            t = 0.0f;
            break;
        case KeyInterpolation::Smooth:
            // Keys x = 0 at 0 s and x = 10 at 2 s give t = 0.25 at 0.5 s: Linear yields 2.5,
            // Smooth turns t into 0.0625 * 2.5 = 0.15625 and yields 1.5625, Constant yields 0.
            t = t * t * (3.0f - 2.0f * t);
            break;
        case KeyInterpolation::Linear:
            break;
    }
    Keyframe out = a;
    out.time = time;
    out.x = a.x + (b.x - a.x) * t;
    out.y = a.y + (b.y - a.y) * t;
    return out;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationCurve> curves,
                             std::vector<AnimationEvent> events)
    : _name(std::move(name)),
      _length(length > 0.0f ? length : 0.0f),
      _loop(loop),
      _curves(std::move(curves)),
      _events(std::move(events)) {
    // A stable sort keeps keys or events with equal times in the order they were given.
    for (auto& curve : _curves) {
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace engine
