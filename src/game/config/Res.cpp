/*
 * Shares one live template copy per path and gathers the requests made while it loads.
 * GetObjectCopyAsync answers from _cacheDic, joins a waiting entry in _pendingCopies, or starts a
 * load that ends in CompleteCopy. That step builds the copy, caches it and answers everyone
 * waiting. Failures are not cached, so a later request tries again.
 */
#include "game/config/Res.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TextAsset.h"

engine::Resources* Res::GetResources() const {
    engine::Resources* resources = engine::Resources::Current();
    if (!resources) engine::LogError("[Res]no resources are set up");
    return resources;
}

std::string Res::DescribeNamed(const std::string& name, const char* type) {
    return name + " (" + type + ")";
}

engine::GameObject* Res::CachedCopy(const std::string& path) const {
    auto it = _cacheDic.find(path);
    return it == _cacheDic.end() ? nullptr : it->second.Get();
}

void Res::GetObjectCopyAsync(const std::string& path, LoadType type,
                             std::function<void(engine::GameObject*)> callback) {
    // A copy destroyed with its scene is no copy any more: make a new one rather than hand out
    // a dead object.
    if (engine::GameObject* cached = CachedCopy(path); cached && !cached->IsDestroying()) {
        // Runs before this call returns, unlike the callbacks that wait for a load.
        if (callback) callback(cached);
        return;
    }
    // Requests while the first load is on its way wait for that same copy.
    auto pending = _pendingCopies.find(path);
    if (pending != _pendingCopies.end()) {
        pending->second.callbacks.push_back(std::move(callback));
        return;
    }
    // The entry marks the load as under way and must exist before it starts, since CompleteCopy
    // finds the callbacks there.
    _pendingCopies[path].callbacks.push_back(std::move(callback));
    engine::Ref<Res> self(this);
    LoadAsync<engine::Template>(
        path, type,
        [self, path](engine::TemplatePtr layout) {
            if (Res* res = self.Get()) res->CompleteCopy(path, layout);
        },
        GROUP_COMMON);
}

engine::GameObject* Res::Instantiate(const engine::TemplatePtr& layout, engine::GameObject* parent) {
    engine::Resources* resources = GetResources();
    if (!layout || !resources) return nullptr;
    auto made = layout->Instantiate(parent, *resources);
    if (!made) {
        engine::LogError("[Res]{}", made.ErrorMessage());
        return nullptr;
    }
    return made.Value();
}

void Res::CompleteCopy(const std::string& path, const engine::TemplatePtr& layout) {
    engine::GameObject* copy = Instantiate(layout);
    if (copy) {
        _cacheDic[path] = copy;
        copy->SetActive(false);
    }
    // Taken out of the map before the callbacks run, so one that requests the same path again
    // cannot grow the list being walked; it gets the cached copy or, after a failure, starts a new
    // load.
    auto node = _pendingCopies.extract(path);
    if (node.empty()) return;
    for (auto& callback : node.mapped().callbacks) {
        if (callback) callback(copy);
    }
}
