#pragma once
// Plays an AnimatorController on its object: one current state per layer, stepped once a frame at
// step 6 (after the tweens) in scaled time, or in unscaled time so that animations run while the
// time scale is 0. A state's clip drives properties of objects below this one (alpha, position,
// scale, z rotation); transitions follow the bool, trigger, float and int parameters.
//
//   animator->SetController(resources.Load<engine::AnimatorController>("Anim/Dialog"));
//   animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
//   animator->Play("OnEnter", animator->GetLayerIndex("Base Layer"), 0.0f);
//   float length = animator->GetStateLength("OnEnter");
//
// Transitions switch at once (no blending). A trigger stays set until a transition uses it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal = 0,        // scaled time
    UnscaledTime = 2,  // real time, ignores the time scale
};

struct AnimatorStateInfo {
    std::string_view name;        // empty when the layer has no state
    float length = 0.0f;          // seconds of one play of the state (clip length / state speed)
    float normalizedTime = 0.0f;  // 0 at the start, 1 at the end of the first play; grows past 1
    bool loop = false;
};

class Animator : public Behaviour {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1.0f;  // multiplies every state's speed

    ~Animator() override;

    const AnimatorControllerPtr& Controller() const { return _controller; }
    // Resets every layer to its default state and the parameters to their defaults.
    void SetController(AnimatorControllerPtr controller);

    // ---- parameters (unknown names are ignored; getters give the default) ----------------------
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // ---- states ----------------------------------------------------------------------------
    // Switches `layer` (-1 = the first layer that has the state) to `stateName` at
    // `normalizedTime` and applies the pose at once. Unknown states are ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, std::string_view stateName) const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
    int LayerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Length in seconds of a state by name, in any layer (0 when absent or without motion).
    float GetStateLength(std::string_view stateName) const;
    // Length in seconds of the controller's clip of that name (0 when absent).
    float GetClipLength(std::string_view clipName) const;
    // The controller's clips (empty without a controller).
    const std::vector<AnimationClipPtr>& Clips() const;

    // Advances by `deltaSeconds` (already scaled as the caller wants), fires the clip events
    // passed, takes at most one transition per layer, and applies the pose. The engine calls it
    // once a frame; tests may call it directly.
    void Advance(float deltaSeconds);
    // Applies the current pose without advancing.
    void Evaluate();

    // Called for every clip event passed while advancing.
    using EventHandler = std::function<void(const AnimationEvent&)>;
    void AddEventListener(EventHandler handler) { _eventHandlers.push_back(std::move(handler)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState {
        int state = -1;
        double time = 0.0;                      // seconds into the state's clip (state speed applied)
        std::vector<Ref<GameObject>> bindings;  // per curve of the current clip
        bool bound = false;
        bool atStart = true;  // no step taken since the state was entered
    };

    void ResetLayers();
    void EnterState(LayerState& layer, int state, double time);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool TryTransition(size_t layerIndex, LayerState& layer,
                       const std::vector<AnimatorTransition>& transitions, double normalized, bool anyState);
    void FireEvents(const AnimationClip& clip, double after, double upTo);
    void Apply(const AnimatorLayer& layerData, LayerState& layer);
    float& ParameterSlot(std::string_view name, bool& found);

    AnimatorControllerPtr _controller;
    std::vector<float> _parameters;  // by the controller's parameter index
    std::vector<LayerState> _layers;
    std::vector<EventHandler> _eventHandlers;
    uint64_t _hook = 0;
};

}  // namespace engine
