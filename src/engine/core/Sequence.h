#pragma once
// A sequence: a timeline of tweens, intervals and callbacks, itself a tween (delay, loops, ease,
// callbacks). Tweens put into a sequence belong to it: they are no longer stepped or killed on
// their own, and a sequence must be filled before it starts (at the next step).
//
//   Sequence s = tweens.NewSequence();
//   s.Append(fadeIn).AppendInterval(0.5f).Append(move).Insert(0.2f, pulse).AppendCallback(done);
//
// Append places at the current end of the timeline; Join at the start of the last appended or
// joined tween; Insert at a given time (the end grows if needed). A tween's own delay counts as
// part of its span. Callbacks fire whenever the play head passes their time (both directions in
// a yoyo), in the order they were added. Children play in time order (reverse order backwards) so
// chained tweens of one value hand over cleanly.
#include <functional>

#include "engine/core/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace engine
