/*
 * Gives each object a process-wide id and a slot in the shared object table, through which Ref<T>
 * handles find it; the destructor gives the slot up, so those handles turn empty. Destroy frees
 * nothing itself: it picks the engine that owns the object and passes the request on.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"

namespace engine {

namespace {
int64_t nextInstanceId = 1;
}

Object::Object(std::string name) : _name(std::move(name)), _instanceId(nextInstanceId++) {
    _slotIndex = detail::objectTable.Add(this);
    _slotGeneration = detail::objectTable.slots[_slotIndex].generation;
}

Object::~Object() {
    detail::objectTable.Remove(_slotIndex);
    HierarchyVersion::Touch();
}

void Destroy(Object* obj, float delaySeconds) {
    if (obj == nullptr) return;
    // The object's own engine, so that objects of a second engine in a test are handled there.
    Engine* engine = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        engine = &go->GetEngine();
    } else if (auto* component = dynamic_cast<Component*>(obj); component && component->IsAttached()) {
        engine = &component->GetEngine();
    } else {
        // An unattached component has no engine to ask, so the current one takes it; without a
        // current engine the call does nothing.
        engine = Engine::CurrentOrNull();
    }
    if (engine != nullptr) engine->Destroy(obj, delaySeconds);
}

}  // namespace engine
