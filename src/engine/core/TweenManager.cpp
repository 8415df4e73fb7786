/*
 * Steps tweens and sequences held in reusable slots. Update walks the running list and sends live
 * top-level entries through Step to GotoTime, which turns an absolute time into a loop and a
 * fraction, writes the value and fires callbacks. For a sequence GotoTime hands over to ApplyLoop,
 * which calls GotoTime on the children, so nesting works by recursion. A slot index with a
 * generation identifies a tween, so handles and list entries that outlive it resolve to null. A
 * kill arriving during a core's own step is only recorded, and Step carries it out once GotoTime
 * returns.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Guard.h"
#include "engine/core/detail/TweenCore.h"

namespace engine {

namespace {
constexpr double TIME_EPSILON = 1e-9;  // n frame steps of 1/n seconds must reach 1 second
// Bounds the callbacks fired when one step jumps over many short loops; passes beyond it are
// dropped, not postponed.
constexpr int MAX_LOOPS_PER_STEP = 1000;
}  // namespace

TweenManager::TweenManager(const Time& time) : _time(time) {}

// Defaulted here because destroying the slots needs the complete Core type, which the header only
// declares.
TweenManager::~TweenManager() = default;

// ---- slots ------------------------------------------------------------------------------------------

TweenManager::Core& TweenManager::AllocateCore() {
    if (!_freeCores.empty()) {
        // FreeCore has already reset this slot and raised its generation, so only the alive flag
        // is left to set.
        Core& core = *_cores[_freeCores.back()];
        _freeCores.pop_back();
        core.alive = true;
        return core;
    }
    auto core = std::make_unique<Core>();
    core->index = static_cast<uint32_t>(_cores.size());
    core->alive = true;
    _cores.push_back(std::move(core));
    return *_cores.back();
}

// Frees the core and, through its items, a sequence's children, without running callbacks.
// Clearing alive first makes a repeated call on the slot return at once.
void TweenManager::FreeCore(Core& core) {
    if (!core.alive) return;
    core.alive = false;
    for (Core::Item& item : core.items) {
        if (!item.isCallback) {
            if (Core* child = Resolve(item.childIndex, item.childGeneration)) FreeCore(*child);
        }
    }
    const uint32_t index = core.index;
    // A handle holding generation 1 stops resolving once the slot moves to 2. On wrap-around 0 is
    // skipped.
    uint32_t generation = core.generation + 1;
    if (generation == 0) generation = 1;
    // Reset by assignment keeps the vectors' capacity for the next tween in this slot.
    std::vector<Core::Item> items = std::move(core.items);
    items.clear();
    // This also destroys the track and the callbacks with their captures, and would put the
    // generation back to 1, hence the saved copies.
    core = Core{};
    core.items = std::move(items);
    core.index = index;
    core.generation = generation;
    _freeCores.push_back(index);
}

TweenManager::Core* TweenManager::Live(const Entry& entry) {
    return entry.core->alive && entry.core->generation == entry.generation ? entry.core : nullptr;
}

TweenManager::Core* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= _cores.size()) return nullptr;
    Core* core = _cores[index].get();
    return core->alive && core->generation == generation ? core : nullptr;
}

Tween TweenManager::Create(std::unique_ptr<detail::TweenTrack> track, float duration) {
    Core& core = AllocateCore();
    core.track = std::move(track);
    // A negative duration becomes 0, which GotoTime treats as complete as soon as the delay has
    // passed.
    core.duration = std::max(0.0f, duration);
    _running.push_back(Entry{&core, core.generation});
    return Tween(this, core.index, core.generation);
}

Sequence TweenManager::NewSequence() {
    Core& core = AllocateCore();
    core.isSequence = true;
    // Linear keeps the play head at plain time; with another ease ApplyLoop bends the whole
    // timeline.
    core.ease = Ease::Linear;
    _running.push_back(Entry{&core, core.generation});
    return Sequence(this, core.index, core.generation);
}

// ---- stepping ---------------------------------------------------------------------------------------

void TweenManager::Update() {
    _updating = true;
    const size_t count = _running.size();  // tweens made during the walk start next frame
    for (size_t i = 0; i < count; ++i) {
        // Entries are reached by index because a callback may create a tween and make _running
        // reallocate.
        Core* core = Live(_running[i]);
        if (core == nullptr || core->nested || !core->playing) continue;
        if (core->hasTargetRef && !core->targetRef.IsAlive()) {
            FreeCore(*core);  // quietly: its callbacks would touch the dead target
            continue;
        }
        Step(*core, core->unscaled ? _time.UnscaledDeltaTime() : _time.DeltaTime());
    }
    // Erasing waits until the walk is over, as it shifts indices. Tweens adopted by a sequence
    // leave the list here too, since the sequence steps them.
    std::erase_if(_running, [](const Entry& e) {
        const Core* core = Live(e);
        return core == nullptr || core->nested;
    });
    _updating = false;
}

void TweenManager::Step(Core& core, float delta) {
    // While busy is raised, a callback that kills its own tween only sets killPending; freeing the
    // core at that point would destroy the callback while it runs.
    ++core.busy;
    core.elapsed += delta;
    GotoTime(core, core.elapsed, true);
    --core.busy;
    // A pending kill goes before normal completion, so a tween killed on its last step is freed
    // even with autoKill off.
    if (core.killPending) {
        core.killPending = false;
        KillCore(core, core.killComplete);
    } else if (core.completed) {
        Finish(core);
    }
}

void TweenManager::Finish(Core& core) {
    // Without autoKill the core stays alive but stopped, so its handle still resolves and
    // RestartCore can play it again.
    if (!core.autoKill) {
        core.playing = false;
        return;
    }
    ++core.busy;
    if (core.onKill) RunCallback(core.onKill);
    --core.busy;
    FreeCore(core);
}

void TweenManager::RunCallback(const std::function<void()>& callback) {
    detail::Guarded("a tween callback", nullptr, callback);
}

// Puts the tween at position t (seconds since its start, delay included) and applies its value.
void TweenManager::GotoTime(Core& core, double t, bool fireCallbacks) {
    const double previous = core.lastTime;
    core.lastTime = t;
    if (t + TIME_EPSILON < core.delay) {
        // Before its start: only reached backwards inside a sequence; show the start value.
        if (core.started && previous + TIME_EPSILON >= core.delay) ApplyLoop(core, 0.0, true, 0.0, false);
        return;
    }
    // The start value is read when the delay has passed, not at creation, so a tween queued behind
    // another on the same property begins where that one ended. onStart runs after the capture.
    if (!core.started) {
        core.started = true;
        const double length = core.LoopLength();
        core.inverseLength = length > 0.0 ? 1.0 / length : 0.0;
        if (core.track) detail::Guarded("a tween getter", nullptr, [&] { core.track->Capture(core.relative); });
        if (fireCallbacks && core.onStart) RunCallback(core.onStart);
    }

    const double active = std::max(0.0, t - core.delay);
    const double length = core.LoopLength();
    int loopIndex = 0;
    double fraction = 0.0;  // of the current loop, 0..1
    bool complete = false;
    if (length <= 0.0) {
        complete = true;
        // A zero-length tween jumps to its last loop: loops 3 gives index 2, and -1 gives 0.
        loopIndex = std::max(core.loops, 1) - 1;
        fraction = 1.0;
    } else {
        // The cap keeps the cast to int below within range however long the tween has run.
        double q = std::min(active * core.inverseLength, 2e9);
        // One truncation (a floor, as q >= 0; cheaper than std::floor on baseline x86-64) serves
        // both: snapping to a loop boundary within rounding (n steps of 1/n seconds make one
        // second) and finding the loop.
        const int whole = static_cast<int>(q + TIME_EPSILON);
        // For example q = 2.9999999995 gives whole = 3, so q becomes 3 and the fraction is exactly
        // 0 instead of slightly negative.
        if (whole > q) q = whole;
        // With 3 loops, q = 3 is reported as the end of loop 2, not the start of loop 3, so the
        // end value stays applied.
        if (core.loops > 0 && q >= core.loops) {
            complete = true;
            loopIndex = core.loops - 1;
            fraction = 1.0;
        } else {
            loopIndex = whole;
            fraction = q - whole;
        }
    }
    // Odd Yoyo loops run backwards. With a length of 2 s and 2.5 s active, q is 1.25, so loop 1 is
    // at fraction 0.25 and local is 2 - 0.5 = 1.5.
    const bool forward = !(core.loopType == LoopType::Yoyo && loopIndex % 2 == 1);
    const double loopTime = fraction * length;
    const double local = forward ? loopTime : length - loopTime;

    if (core.isSequence) {
        // Loops passed over in this one step still play out, so their callbacks fire.
        if (core.sequenceLoop >= 0 && loopIndex > core.sequenceLoop) {
            // Going from loop 0 to loop 2 first plays loop 0 to its edge, then all of loop 1; loop
            // 2 is opened after this block.
            int passes = 0;
            for (int l = core.sequenceLoop; l < loopIndex && passes < MAX_LOOPS_PER_STEP; ++l, ++passes) {
                const bool loopForward = !(core.loopType == LoopType::Yoyo && l % 2 == 1);
                if (l != core.sequenceLoop) {
                    core.sequenceLoop = l;
                    // Starting at -1 lets callbacks at time 0 count as crossed. A later forward
                    // Yoyo loop starts at 0 instead, because the backward loop before it has
                    // already fired them; a backward loop starts at length for the same reason at
                    // the other end.
                    core.sequencePrevious = loopForward ? (l == 0 || core.loopType != LoopType::Yoyo ? -1.0 : 0.0) : length;
                }
                ApplyLoop(core, loopForward ? length : 0.0, loopForward, core.sequencePrevious, fireCallbacks);
            }
        }
        if (core.sequenceLoop != loopIndex) {
            core.sequenceLoop = loopIndex;
            core.sequencePrevious =
                forward ? (loopIndex == 0 || core.loopType != LoopType::Yoyo ? -1.0 : 0.0) : length;
        }
        ApplyLoop(core, local, forward, core.sequencePrevious, fireCallbacks);
    } else {
        // A backward Yoyo loop evaluates the ease at 1 - fraction, so it retraces the outgoing
        // curve.
        const float eased = length > 0.0 ? EvaluateEase(core.ease, static_cast<float>(forward ? fraction : 1.0 - fraction))
                                         : 1.0f;
        // The track adds this count to the eased value: start 10, change 5, loop 2 and eased 0.5
        // give 10 + 5 * 2.5 = 22.5.
        const int increments = core.loopType == LoopType::Incremental ? loopIndex : 0;
        if (core.track) detail::Guarded("a tween setter", nullptr, [&] { core.track->Apply(eased, increments); });
    }

    if (fireCallbacks && core.hasOnUpdate) RunCallback(core.onUpdate);
    const int nowCompleted = complete ? core.loops : loopIndex;
    if (nowCompleted > core.completedLoops && fireCallbacks && core.hasOnStepComplete) {
        for (int i = core.completedLoops; i < nowCompleted && i - core.completedLoops < MAX_LOOPS_PER_STEP; ++i) {
            RunCallback(core.onStepComplete);
        }
    }
    // The count may also fall when a sequence moves a child backwards, so its step callbacks can
    // fire again on the next pass.
    core.completedLoops = nowCompleted;
    // onComplete fires only on entering the completed state; moving back before the end clears the
    // flag.
    if (complete && !core.completed) {
        core.completed = true;
        if (fireCallbacks && core.hasOnComplete) RunCallback(core.onComplete);
    } else if (!complete) {
        core.completed = false;
    }
}

// Applies one loop's local time. Tweens: the eased value. Sequences: children and callbacks
// between the previous play head and the new one, in time order (reverse order backwards).
void TweenManager::ApplyLoop(Core& core, double loopTime, bool forward, double previousLoopTime, bool callbacks) {
    // A plain tween gets here only from the branch in GotoTime that rewinds to before the delay.
    if (!core.isSequence) {
        const double length = core.LoopLength();
        const float eased = length > 0.0 ? EvaluateEase(core.ease, static_cast<float>(loopTime / length)) : 0.0f;
        if (core.track) detail::Guarded("a tween setter", nullptr, [&] { core.track->Apply(eased, 0); });
        return;
    }
    (void)forward;
    const double length = core.LoopLength();
    double local = loopTime;
    if (length > 0.0 && core.ease != Ease::Linear) {
        local = EvaluateEase(core.ease, static_cast<float>(loopTime / length)) * length;
    }
    const double previous = previousLoopTime;
    // Direction comes from the eased play head, not from forward, so an ease that runs back for a
    // while is followed correctly.
    const bool ahead = local >= previous;
    auto visit = [&](Core::Item& item) {
        if (item.isCallback) {
            // The interval leaves out the old position and includes the new one: moving 0.4 to 0.5
            // fires a callback at 0.5, and the next step from 0.5 does not repeat it.
            const bool crossed = ahead ? (previous < item.time && item.time <= local)
                                       : (local <= item.time && item.time < previous);
            if (crossed && callbacks && item.callback) RunCallback(item.callback);
            return;
        }
        Core* child = Resolve(item.childIndex, item.childGeneration);
        if (child == nullptr) return;
        if (child->hasTargetRef && !child->targetRef.IsAlive()) return;
        const double c = local - item.time;
        // Span() is -1 for endless loops; one loop plus the delay is used in that case.
        const double span = child->Span() < 0.0 ? child->LoopLength() + child->delay : child->Span();
        double target;
        if (c < 0.0) {
            if (!child->started || child->lastTime <= 0.0) return;  // not reached, or already rewound
            target = 0.0;
        } else if (c >= span) {
            // Skipping a finished child keeps it from overwriting a later child that drives the
            // same property.
            if (child->lastTime >= span && child->completed) return;  // already at its end
            target = span;
        } else {
            target = c;
        }
        ++child->busy;
        GotoTime(*child, target, callbacks);
        --child->busy;
    };
    if (ahead) {
        for (size_t i = 0; i < core.items.size(); ++i) visit(core.items[i]);
    } else {
        // Last to first, so when two children drive one property, the earlier one's start value is
        // written last and remains.
        for (size_t i = core.items.size(); i-- > 0;) visit(core.items[i]);
    }
    core.sequencePrevious = local;
}

// ---- control ------------------------------------------------------------------------------------------

void TweenManager::KillCore(Core& core, bool complete) {
    // A nested tween belongs to its sequence and cannot be killed alone.
    if (!core.alive || core.nested) return;
    if (core.busy > 0) {
        core.killPending = true;
        // Once one request asks for completion, a later plain kill does not cancel it.
        core.killComplete = core.killComplete || complete;
        return;
    }
    ++core.busy;
    if (complete && !core.completed) {
        // An endless tween is taken to the end of its current loop: delay 0.5, loop length 2 and 3
        // completed loops give 0.5 + 2 * 4 = 8.5.
        const double end = core.loops < 0 ? core.delay + core.LoopLength() * (core.completedLoops + 1) : core.Span();
        GotoTime(core, end, true);
    }
    if (core.onKill) RunCallback(core.onKill);
    --core.busy;
    FreeCore(core);
}

void TweenManager::CompleteCore(Core& core) {
    if (!core.alive || core.nested) return;
    if (core.busy > 0) {
        core.killPending = true;
        core.killComplete = true;
        return;
    }
    ++core.busy;
    const double end = core.loops < 0 ? core.delay + core.LoopLength() * (core.completedLoops + 1) : core.Span();
    // Storing the end time matters when autoKill is off, as the core then lives on at this
    // position.
    core.elapsed = end;
    GotoTime(core, end, true);
    --core.busy;
    // Infinite loops never complete by time; Complete() still ends them.
    core.completed = true;
    Finish(core);
}

// Rewinds to the start value without callbacks, then clears the progress. started stays set, so
// the captured start value is kept and onStart does not fire again.
void TweenManager::RestartCore(Core& core) {
    if (!core.alive || core.nested) return;
    if (core.started) {
        ++core.busy;
        GotoTime(core, 0.0, false);
        --core.busy;
    }
    core.elapsed = 0.0;
    // These resets must follow GotoTime, which writes the same fields.
    core.lastTime = -1.0;
    core.completed = false;
    core.completedLoops = 0;
    core.sequenceLoop = -1;
    core.sequencePrevious = -1.0;
    core.playing = true;
}

bool TweenManager::AddToSequence(Core& sequence, Core& child, float at) {
    // The elapsed test also refuses a sequence that is still waiting in its delay, when started is
    // not yet set.
    if (!sequence.isSequence || sequence.started || sequence.elapsed > 0.0) {
        LogWarning("A tween can only be added to a sequence before the sequence starts");
        return false;
    }
    if (&sequence == &child || child.nested || child.started || child.elapsed > 0.0) {
        LogWarning("A tween can be added to one sequence only, before it starts");
        return false;
    }
    // An endless child has a Span() of -1, from which no timeline end can be computed.
    if (child.loops < 0) {
        LogWarning("An infinitely looping tween inside a sequence plays once");
        child.loops = 1;
    }
    // The child keeps its slot; this flag makes Update skip its running entry and then sweep it.
    child.nested = true;
    Core::Item item;
    item.time = std::max(0.0f, at);
    item.order = sequence.nextOrder++;
    item.childIndex = child.index;
    item.childGeneration = child.generation;
    // Inserting at the upper bound keeps items sorted: a callback at 1.0 goes before a tween at
    // 1.0 even if added later.
    auto position = std::upper_bound(sequence.items.begin(), sequence.items.end(), item, [](const auto& a, const auto& b) {
        if (a.time != b.time) return a.time < b.time;
        if (a.isCallback != b.isCallback) return a.isCallback;
        return a.order < b.order;
    });
    sequence.items.insert(position, std::move(item));
    // A child at 1.5 with delay 0.5 and two loops of 1 s has a span of 2.5, so the timeline
    // reaches at least 4.0.
    sequence.timelineEnd = std::max(sequence.timelineEnd, static_cast<double>(std::max(0.0f, at)) + child.Span());
    return true;
}

void TweenManager::AddCallbackToSequence(Core& sequence, std::function<void()> callback, float at) {
    if (!sequence.isSequence || sequence.started || sequence.elapsed > 0.0) {
        LogWarning("A callback can only be added to a sequence before the sequence starts");
        return;
    }
    Core::Item item;
    item.time = std::max(0.0f, at);
    item.isCallback = true;
    item.order = sequence.nextOrder++;
    item.callback = std::move(callback);
    // This ordering must match the one in AddToSequence, since both search the same sorted list.
    auto position = std::upper_bound(sequence.items.begin(), sequence.items.end(), item, [](const auto& a, const auto& b) {
        if (a.time != b.time) return a.time < b.time;
        if (a.isCallback != b.isCallback) return a.isCallback;
        return a.order < b.order;
    });
    sequence.items.insert(position, std::move(item));
    // A callback placed after the last tween lengthens the loop, so the play head reaches it.
    sequence.timelineEnd = std::max(sequence.timelineEnd, static_cast<double>(std::max(0.0f, at)));
}

float TweenManager::SequenceEnd(const Core& sequence) const { return static_cast<float>(sequence.timelineEnd); }

float TweenManager::LastAppendStart(const Core& sequence) const { return static_cast<float>(sequence.lastAppendStart); }

// The delay is not included: four loops of 0.5 s give 2, and endless loops give -1.
float TweenManager::FullDuration(const Core& core) const {
    return core.loops < 0 ? -1.0f : static_cast<float>(core.LoopLength() * core.loops);
}

float TweenManager::LoopDuration(const Core& core) const { return static_cast<float>(core.LoopLength()); }

// ---- queries and bulk kills ------------------------------------------------------------------------

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target have a null key, so a null argument would otherwise match them all.
    if (target == nullptr) return 0;
    int killed = 0;
    // By index: a kill callback may make new tweens (appended, not visited).
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Core* core = Live(_running[i]);
        // A tween already waiting to be killed is not counted a second time.
        if (core == nullptr || core->nested || core->targetKey != target || core->killPending) continue;
        KillCore(*core, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(const Object* target, bool complete) { return Kill(static_cast<const void*>(target), complete); }

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Core* core = Live(_running[i]);
        if (core == nullptr || core->nested || core->killPending) continue;
        KillCore(*core, complete);
        ++killed;
    }
    return killed;
}

// Paused or completed tweens do not count here, although ActiveCount includes them while they are
// alive.
bool TweenManager::IsTweening(const void* target) const {
    for (const Entry& e : _running) {
        const Core* core = Live(e);
        if (core != nullptr && !core->nested && core->targetKey == target && core->playing && !core->completed) {
            return true;
        }
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const Entry& e : _running) {
        const Core* core = Live(e);
        if (core != nullptr && !core->nested) ++count;
    }
    return count;
}

void TweenManager::Clear() {
    for (auto& core : _cores) {
        // Nested cores are skipped because FreeCore reaches them through their sequence.
        if (core->alive && !core->nested) FreeCore(*core);
    }
    _running.clear();
}

}  // namespace engine
