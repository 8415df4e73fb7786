/*
 * Connects a component to its GameObject and, through that, to the Engine that runs its coroutines
 * and enabled changes. Until _gameObject is set, names stay local and stop calls do nothing, but
 * GetRectTransform and GetEngine dereference it unchecked and need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Guard.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

RectTransform& Component::GetRectTransform() const { return _gameObject->rectTransform; }

Engine& Component::GetEngine() const { return _gameObject->GetEngine(); }

// Once attached, the object's name is used and a _name set earlier is no longer read.
const std::string& Component::Name() const { return _gameObject != nullptr ? _gameObject->Name() : _name; }

void Component::SetName(std::string name) {
    if (_gameObject != nullptr) {
        _gameObject->SetName(std::move(name));
    } else {
        _name = std::move(name);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Task task) {
    // _enabled is not tested, so a switched-off behaviour on an active object can still start
    // coroutines.
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy() || IsDestroying()) {
        LogWarning("Coroutine couldn't be started: {} on \"{}\" is inactive or being destroyed",
                   detail::TypeName(typeid(*this)), Name());
        return {};
    }
    return GetEngine().Coroutines().Start(std::move(task), this);
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (_gameObject != nullptr) GetEngine().Coroutines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (_gameObject != nullptr) GetEngine().Coroutines().StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Set before the notification, so code run by it already sees the new state.
    _enabled = enabled;
    HierarchyVersion::Touch();
    if (_gameObject != nullptr) GetEngine().NotifyEnabledChanged(*this);
}

}  // namespace engine
