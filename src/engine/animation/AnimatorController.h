#pragma once
// An animation controller as data: parameters, and layers of named states, each playing one clip,
// joined by transitions on parameter conditions or at the end of a state. Loaded from a
// ".controller" JSON resource (AnimatorControllerLoader) or built in code; immutable once built
// and shared by every Animator that uses it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: non-zero = set
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;  // Greater, Less, Equals, NotEqual
};

struct AnimatorTransition {
    std::string destination;                    // state name on the same layer
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Normalised time of the source state from which the transition may fire (1 = its end).
    // Empty = fires as soon as the conditions hold. A transition with neither conditions nor an
    // exit time never fires.
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    std::string clip;  // clip name; empty = a state with no motion (length 0)
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;          // the first layer is conventionally "Base Layer"
    std::string defaultState;  // empty = the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's

    const AnimatorState* FindState(std::string_view stateName) const;
    int StateIndex(std::string_view stateName) const;  // -1 when absent
    int DefaultStateIndex() const;                     // -1 for a layer without states
};

class AnimatorController {
public:
    AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                       std::vector<AnimatorLayer> layers, std::vector<AnimationClipPtr> clips);

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    const std::vector<AnimationClipPtr>& Clips() const { return _clips; }

    int LayerIndex(std::string_view layerName) const;  // -1 when absent
    int ParameterIndex(std::string_view parameterName) const;
    AnimationClipPtr FindClip(std::string_view clipName) const;
    // The clip a state plays (empty for a state without motion or an unknown clip).
    AnimationClipPtr ClipOf(const AnimatorState& state) const;

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    std::vector<AnimationClipPtr> _clips;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
