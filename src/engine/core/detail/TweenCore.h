#pragma once
// The state behind a Tween or Sequence handle (TweenManager.cpp steps it). Internal.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TweenManager.h"

namespace engine {

struct TweenManager::Core {
    // Hot fields first: stepping a plain tween reads only the first cache line or two.
    uint32_t index = 0;
    uint32_t generation = 1;
    bool alive = false;
    bool isSequence = false;
    bool nested = false;  // owned by a sequence
    bool playing = true;
    bool started = false;    // start value read, OnStart fired
    bool completed = false;  // at its end (all loops)
    bool unscaled = false;
    bool hasTargetRef = false;
    Ease ease = DEFAULT_EASE;
    LoopType loopType = LoopType::Restart;
    bool hasOnUpdate = false;  // mirrors of the callbacks, so stepping need not touch them
    bool hasOnStepComplete = false;
    bool hasOnComplete = false;
    bool relative = false;
    bool autoKill = true;
    bool killPending = false;
    bool killComplete = false;
    int busy = 0;  // inside its own stepping: kills wait until it returns
    int loops = 1;  // -1 = forever
    int completedLoops = 0;
    float duration = 0.0f;  // one loop, seconds; sequences use timelineEnd
    float delay = 0.0f;
    double elapsed = 0.0;    // top level: time since creation, delay included
    double lastTime = -1.0;  // last position applied, delay included; -1 = never
    double inverseLength = 0.0;  // 1 / loop length, fixed when the tween starts
    std::unique_ptr<detail::TweenTrack> track;  // null for sequences

    const void* targetKey = nullptr;
    Ref<Object> targetRef;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Sequences.
    struct Item {
        double time = 0.0;
        bool isCallback = false;
        uint32_t order = 0;        // insertion order, breaks ties
        uint32_t childIndex = 0;   // a child core
        uint32_t childGeneration = 0;
        std::function<void()> callback;
    };
    std::vector<Item> items;  // sorted by (time, callbacks first, order)
    double timelineEnd = 0.0;
    double lastAppendStart = 0.0;
    uint32_t nextOrder = 0;
    int sequenceLoop = -1;         // loop the play head is in; -1 = none yet
    double sequencePrevious = -1.0;  // play head within that loop, callbacks fire past it

    double LoopLength() const { return isSequence ? timelineEnd : static_cast<double>(duration); }
    // Delay plus all loops; -1 for infinite loops.
    double Span() const { return loops < 0 ? -1.0 : static_cast<double>(delay) + LoopLength() * loops; }
};

}  // namespace engine
