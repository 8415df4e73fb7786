#pragma once
// An animation clip as data: a length, key-framed curves on properties of objects below the
// animated one, and named events at points of the clip. Clips are immutable once loaded and are
// shared by every animator that plays their controller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a curve drives on its target object.
enum class AnimatedProperty {
    Alpha,      // the target's CanvasGroup alpha (one value)
    Position,   // RectTransform anchored position (x, y)
    Scale,      // RectTransform local scale (x, y)
    RotationZ,  // RectTransform z rotation in degrees (one value; may pass 360)
};

// The names layout files use: "alpha", "position", "scale", "rotation".
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name);
std::string_view AnimatedPropertyName(AnimatedProperty property);
int AnimatedPropertyDimensions(AnimatedProperty property);

enum class KeyInterpolation {
    Linear,
    Constant,  // holds the key's value until the next key
    Smooth,    // eases in and out between keys (zero tangents)
};

struct Keyframe {
    float time = 0.0f;  // seconds from the clip's start
    float x = 0.0f;
    float y = 0.0f;                                             // second dimension (position and scale only)
    KeyInterpolation interpolation = KeyInterpolation::Linear;  // towards the next key
};

struct AnimationCurve {
    std::string path;  // target object relative to the animator's object; "" = that object
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys;  // sorted by time, at least one

    // The value at `time` seconds; before the first key the first value, after the last the last.
    Keyframe Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string function;
    std::string stringParameter;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationCurve> curves,
                  std::vector<AnimationEvent> events);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }  // seconds
    bool Loop() const { return _loop; }
    const std::vector<AnimationCurve>& Curves() const { return _curves; }
    const std::vector<AnimationEvent>& Events() const { return _events; }  // sorted by time

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<AnimationCurve> _curves;
    std::vector<AnimationEvent> _events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
