#pragma once
// The state of an asynchronous scene load, shared between the SceneManager (which writes
// progress and isDone) and the caller (which may hold back activation).
//
// progress runs 0 → 0.9 while the scene is built; it stays at 0.9 while allowSceneActivation is
// false; activation (the previous scene unloaded in single mode, the new one awake) sets it to
// 1.0 and isDone. Loads are processed at step 9 of a frame, in the order they were asked for; a
// held-back load also holds back those behind it.
#include <string>

namespace engine {

struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;

    static constexpr float HELD_BACK_PROGRESS = 0.9f;
};

}  // namespace engine
