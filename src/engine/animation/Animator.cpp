/*
 * Plays an AnimatorController's state machine on a game object. While enabled, an engine hook
 * calls Advance with the frame's time; for each layer that moves the state's clock, fires the
 * events passed, writes the pose and then tries transitions. _layers and _parameters run parallel
 * to the controller's own lists, so SetController, which rebuilds both, has to come first; without
 * a controller, calls do nothing or answer with empty values. State changes go through EnterState,
 * which drops the target bindings so that Apply looks them up again.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

const std::vector<AnimationClipPtr> NO_CLIPS;

// Seconds one pass takes at the state's own speed: a 2 s clip at speed 2 takes 1 s. A missing clip
// or speed 0 gives 0, which avoids the division. The animator's own speed is not counted.
double StateLength(const AnimatorController& controller, const AnimatorState& state) {
    const AnimationClipPtr clip = controller.ClipOf(state);
    if (!clip) return 0.0;
    const double speed = std::fabs(state.speed);
    return speed > 0.0 ? clip->Length() / speed : 0.0;
}

}  // namespace

Animator::~Animator() {
    if (_hook != 0) {
        // The engine may already be gone when the animator is destroyed, so its absence is
        // accepted here.
        if (Engine* engine = Engine::CurrentOrNull()) engine->RemoveHook(_hook);
    }
}

void Animator::OnEnable() {
    // Zero means no hook. Without this check a second call would add another hook and the animator
    // would advance twice a frame.
    if (_hook != 0) return;
    Ref<Animator> self(this);
    Engine& engine = GetEngine();
    _hook = engine.AddAnimationHook([self, &engine] {
        Animator* animator = self.Get();
        if (!animator || !animator->IsActiveAndEnabled()) return;
        const Time& time = engine.GetTime();
        animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? time.UnscaledDeltaTime()
                                                                                   : time.DeltaTime());
    });
}

void Animator::OnDisable() {
    if (_hook != 0) GetEngine().RemoveHook(_hook);
    _hook = 0;
}

void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    // Values set under the old controller are dropped, since slots are found by index in the new
    // one's parameter list.
    _parameters.clear();
    if (_controller) {
        for (const auto& parameter : _controller->Parameters())
            _parameters.push_back(parameter.defaultValue);
    }
    ResetLayers();
}

// Puts each layer at time 0 of its default state without writing a pose; that waits for the next
// Advance or Evaluate.
void Animator::ResetLayers() {
    _layers.clear();
    if (!_controller) return;
    _layers.resize(_controller->Layers().size());
    for (size_t i = 0; i < _layers.size(); ++i) {
        EnterState(_layers[i], _controller->Layers()[i].DefaultStateIndex(), 0.0);
    }
}

// An unknown name, or no controller, yields a shared dummy slot, so setters can write without a
// check and the value has no effect. All parameter types share this float list: bools and triggers
// are stored as 1 or 0.
float& Animator::ParameterSlot(std::string_view name, bool& found) {
    static float ignored = 0.0f;
    const int index = _controller ? _controller->ParameterIndex(name) : -1;
    found = index >= 0;
    return found ? _parameters[static_cast<size_t>(index)] : ignored;
}

void Animator::SetBool(std::string_view name, bool value) {
    bool found = false;
    ParameterSlot(name, found) = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

void Animator::SetFloat(std::string_view name, float value) {
    bool found = false;
    ParameterSlot(name, found) = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = _controller ? _controller->ParameterIndex(name) : -1;
    return index >= 0 ? _parameters[static_cast<size_t>(index)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return _controller ? _controller->LayerIndex(layerName) : -1;
}

int Animator::LayerCount() const {
    return static_cast<int>(_layers.size());
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return false;
    return _controller->Layers()[static_cast<size_t>(layer)].FindState(stateName) != nullptr;
}

const std::vector<AnimationClipPtr>& Animator::Clips() const {
    return _controller ? _controller->Clips() : NO_CLIPS;
}

float Animator::GetStateLength(std::string_view stateName) const {
    if (!_controller) return 0.0f;
    for (const auto& layer : _controller->Layers()) {
        if (const AnimatorState* state = layer.FindState(stateName)) {
            return static_cast<float>(StateLength(*_controller, *state));
        }
    }
    return 0.0f;
}

float Animator::GetClipLength(std::string_view clipName) const {
    const AnimationClipPtr clip = _controller ? _controller->FindClip(clipName) : nullptr;
    return clip ? clip->Length() : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!_controller || layer < 0 || layer >= LayerCount()) return info;
    const LayerState& current = _layers[static_cast<size_t>(layer)];
    if (current.state < 0) return info;
    const AnimatorState& state =
        _controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(current.state)];
    const AnimationClipPtr clip = _controller->ClipOf(state);
    info.name = state.name;
    info.length = static_cast<float>(StateLength(*_controller, state));
    info.loop = clip && clip->Loop();
    const double clipLength = clip ? clip->Length() : 0.0;
    // Counts in clip time and is not wrapped: 5 s into a looping 2 s clip gives 2.5, halfway
    // through the third pass. Without a clip the state counts as finished, 1.
    info.normalizedTime = clipLength > 0.0 ? static_cast<float>(current.time / clipLength) : 1.0f;
    return info;
}

void Animator::EnterState(LayerState& layer, int state, double time) {
    layer.state = state;
    layer.time = time;
    // atStart lets the first step fire events at time 0. The bindings must go because they are
    // matched by index to the old clip's curves.
    layer.atStart = true;
    layer.bound = false;
    layer.bindings.clear();
}

// A negative layer picks the first layer that has the state; an unknown state or layer changes
// nothing. The state restarts even when it is already current, and its pose is written at once
// rather than at the next Advance.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!_controller) return;
    const auto& layers = _controller->Layers();
    if (layer < 0) {
        for (size_t i = 0; i < layers.size() && layer < 0; ++i) {
            if (layers[i].FindState(stateName)) layer = static_cast<int>(i);
        }
    }
    if (layer < 0 || layer >= LayerCount()) return;
    const AnimatorLayer& layerData = layers[static_cast<size_t>(layer)];
    const int state = layerData.StateIndex(stateName);
    if (state < 0) return;
    const AnimationClipPtr clip = _controller->ClipOf(layerData.states[static_cast<size_t>(state)]);
    // A share of the clip's length: 0.25 of a 2 s clip starts at 0.5 s. Negative values start at
    // 0.
    const double start = clip ? std::max(0.0f, normalizedTime) * clip->Length() : 0.0;
    LayerState& current = _layers[static_cast<size_t>(layer)];
    EnterState(current, state, start);
    Apply(layerData, current);
}

// Every condition must hold, so an empty list passes. An unknown parameter reads as 0, which
// satisfies IfNot. Equals and NotEqual compare floats exactly.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const float value = GetFloat(condition.parameter);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes the first transition in list order whose exit time and conditions are met, and tells the
// caller whether it entered a state, so that the new pose can be written.
bool Animator::TryTransition(size_t layerIndex, LayerState& layer,
                             const std::vector<AnimatorTransition>& transitions, double normalized,
                             bool anyState) {
    const AnimatorLayer& layerData = _controller->Layers()[layerIndex];
    for (const auto& transition : transitions) {
        // With neither conditions nor an exit time it would fire on every step.
        if (transition.conditions.empty() && !transition.exitTime) continue;
        if (transition.exitTime && normalized < *transition.exitTime) continue;
        if (!ConditionsHold(transition)) continue;
        const int destination = layerData.StateIndex(transition.destination);
        bool usesTrigger = false;
        for (const auto& condition : transition.conditions) {
            const int index = _controller->ParameterIndex(condition.parameter);
            if (index >= 0 && _controller->Parameters()[static_cast<size_t>(index)].type ==
                                  AnimatorParameterType::Trigger) {
                // Parameters are shared by the layers, so a trigger used by layer 0 already reads
                // as unset when layer 1 is tried later in the same step, unless it is set again in
                // between.
                usesTrigger = true;
                _parameters[static_cast<size_t>(index)] = 0.0f;  // a trigger is used up by the transition
            }
        }
        // An any-state transition into the current state would restart it every frame on a bool;
        // only a trigger restarts it.
        if (anyState && destination == layer.state && !usesTrigger) continue;
        EnterState(layer, destination, 0.0);
        return true;
    }
    return false;
}

void Animator::FireEvents(const AnimationClip& clip, double after, double upTo) {
    // Events fire once when the play position passes them: after < time <= upTo, in clip time
    // unrolled over the loops played so far.
    if (clip.Events().empty() || _eventHandlers.empty() || upTo <= after) return;
    const double length = clip.Length();
    const bool loops = clip.Loop() && length > 0.0;
    // A 2 s loop with an event at 0.5 s, moving from 1.9 to 2.6, covers passes 0 and 1: 0.5 is not
    // after 1.9, but 2 + 0.5 = 2.5 lies in the range and fires. The lower limit of 0 handles the
    // -1 that Advance passes on a first step.
    const int64_t firstCycle =
        loops ? std::max<int64_t>(0, static_cast<int64_t>(std::floor(after / length))) : 0;
    const int64_t lastCycle = loops ? static_cast<int64_t>(std::floor(upTo / length)) : 0;
    for (int64_t cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : clip.Events()) {
            const double at = static_cast<double>(cycle) * length + event.time;
            if (at > after && at <= upTo) {
                for (const auto& handler : _eventHandlers)
                    handler(event);
            }
        }
    }
}

void Animator::Advance(float deltaSeconds) {
    if (!_controller) return;
    const auto& layers = _controller->Layers();
    for (size_t i = 0; i < _layers.size(); ++i) {
        LayerState& layer = _layers[i];
        if (layer.state < 0) continue;
        const AnimatorState& state = layers[i].states[static_cast<size_t>(layer.state)];
        const AnimationClipPtr clip = _controller->ClipOf(state);
        // Events at the very start of a state fire on its first step.
        const double after = layer.atStart ? -1.0 : layer.time;
        layer.atStart = false;
        // The time keeps growing past the clip's length; Apply wraps or clamps its own copy, while
        // events and exit times need the unrolled value.
        layer.time += static_cast<double>(deltaSeconds) * speed * std::max(0.0f, state.speed);
        if (clip) FireEvents(*clip, after, layer.time);
        // The pose at the new time lands before any transition, so a state's last pose is seen.
        Apply(layers[i], layer);
        const double clipLength = clip ? clip->Length() : 0.0;
        // An exit time of 1.5 on a 2 s clip is met at 3 s. Without a clip the value is 1, so an
        // exit time up to 1 passes at once.
        const double normalized = clipLength > 0.0 ? layer.time / clipLength : 1.0;
        // Any-state transitions go first, and the || lets a layer make at most one transition per
        // step. The new state starts at 0; time past the exit point is not carried over.
        if (TryTransition(i, layer, layers[i].anyStateTransitions, normalized, true) ||
            TryTransition(i, layer, state.transitions, normalized, false)) {
            Apply(layers[i], layer);
        }
    }
}

// Writes the current pose without moving time, firing events or trying transitions.
void Animator::Evaluate() {
    if (!_controller) return;
    for (size_t i = 0; i < _layers.size(); ++i)
        Apply(_controller->Layers()[i], _layers[i]);
}

void Animator::Apply(const AnimatorLayer& layerData, LayerState& layer) {
    if (layer.state < 0) return;
    const AnimationClipPtr clip = _controller->ClipOf(layerData.states[static_cast<size_t>(layer.state)]);
    if (!clip) return;
    const auto& curves = clip->Curves();
    if (!layer.bound) {
        // Targets are looked up once per state entry, not every frame.
        layer.bindings.clear();
        for (const auto& curve : curves) {
            GameObject* target = curve.path.empty() ? &GetGameObject() : GetGameObject().Find(curve.path);
            if (target && curve.property == AnimatedProperty::Alpha && !target->GetComponent<CanvasGroup>()) {
                target->AddComponent<CanvasGroup>();
            }
            // A target that was not found is stored too, since bindings[c] has to belong to
            // curves[c]. It is not searched for again until a state is entered.
            layer.bindings.emplace_back(target);
        }
        layer.bound = true;
    }
    double time = layer.time;
    const double length = clip->Length();
    // At 5 s a looping 2 s clip shows its pose at 1 s, and one that does not loop stays at 2 s. A
    // loop at exactly 4 s shows time 0.
    if (clip->Loop() && length > 0.0) {
        time = std::fmod(time, length);
    } else if (time > length) {
        time = length;
    }
    for (size_t c = 0; c < curves.size(); ++c) {
        GameObject* target = layer.bindings[c].Get();
        if (!target) continue;
        const Keyframe value = curves[c].Evaluate(static_cast<float>(time));
        RectTransform& rect = target->rectTransform;
        switch (curves[c].property) {
            case AnimatedProperty::Alpha:
                if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = value.x;
                break;
            case AnimatedProperty::Position:
                rect.anchoredPosition = {value.x, value.y};
                break;
            case AnimatedProperty::Scale:
                rect.localScale = {value.x, value.y};
                break;
            case AnimatedProperty::RotationZ:
                rect.localRotationZ = value.x;
                break;
        }
    }
}

}  // namespace engine
