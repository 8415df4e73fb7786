/*
 * On waking, passes its own game object to DontDestroyOnLoad.
 */
#include "game/launch/KeepAliveMarker.h"

#include "engine/core/Engine.h"

void KeepAliveMarker::Awake() {
    GetEngine().Scenes().DontDestroyOnLoad(&GetGameObject());
}
