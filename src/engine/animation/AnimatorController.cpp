/*
 * Resolves names in an animation controller by linear scans that take the first exact match, so a
 * later entry with a duplicate name can't be reached by name. A miss comes back as -1 from the
 * index lookups and as null from the others.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    const int index = StateIndex(stateName);
    // The pointer refers into `states`, so changing that vector can invalidate it.
    return index < 0 ? nullptr : &states[static_cast<size_t>(index)];
}

int AnimatorLayer::StateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorLayer::DefaultStateIndex() const {
    if (states.empty()) return -1;
    // A default name that matches no state falls back to state 0, as an empty one does; -1 is left
    // to mean a layer without states.
    const int index = defaultState.empty() ? 0 : StateIndex(defaultState);
    return index < 0 ? 0 : index;
}

AnimatorController::AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorLayer> layers, std::vector<AnimationClipPtr> clips)
    : _name(std::move(name)),
      _parameters(std::move(parameters)),
      _layers(std::move(layers)),
      _clips(std::move(clips)) {}

int AnimatorController::LayerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

AnimationClipPtr AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& clip : _clips) {
        if (clip->Name() == clipName) return clip;
    }
    return nullptr;
}

AnimationClipPtr AnimatorController::ClipOf(const AnimatorState& state) const {
    return state.clip.empty() ? nullptr : FindClip(state.clip);
}

}  // namespace engine
