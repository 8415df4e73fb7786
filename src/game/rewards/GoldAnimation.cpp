/*
 * Flies a coin from the pointer position to a named object. Start works in the parent's pivot
 * space: it converts both ends, picks a middle point and starts a tween. On each tick the tween
 * passes its eased progress to PathPoint, which maps it to an even distance along the curve, and
 * the result is shifted back into anchored coordinates. If a step of Start fails, no tween is made
 * and the coin is not removed.
 */
#include "game/rewards/GoldAnimation.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiGeometry.h"

namespace {

using engine::Vector2;

// Uniform Catmull-Rom between p1 and p2 with neighbours p0 and p3.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float u) {
    // The weights give exactly p1 at u = 0 and p2 at u = 1, so neighbouring segments meet without
    // a jump.
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

// The curve as a parameter s in 0…2 (segment index plus fraction); the ends are extended by
// mirroring, so the coin leaves the start and reaches the target head on.
Vector2 Evaluate(const std::array<Vector2, 3>& p, float s) {
    // With the mirrored neighbour, the direction at the start works out as p[1] - p[0], and at the
    // far end as p[2] - p[1].
    const Vector2 before = p[0] * 2.0f - p[1];
    const Vector2 after = p[2] * 2.0f - p[1];
    // For example, s = 1.5 is halfway along the second segment. Values outside the range are held
    // at the curve's ends.
    if (s < 1.0f) return CatmullRom(before, p[0], p[1], p[2], s < 0.0f ? 0.0f : s);
    return CatmullRom(p[0], p[1], p[2], after, s > 2.0f ? 1.0f : s - 1.0f);
}

engine::GameObject* FindBelow(engine::GameObject& object, std::string_view name) {
    // A match that is being destroyed is passed over, but its children are still searched.
    if (object.Name() == name && !object.IsDestroying()) return &object;
    for (const auto& child : object.Children()) {
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// A screen point (y up) in the parent's rectangle space, relative to its pivot.
bool ToParentSpace(const engine::GameObject& parent, Vector2 screenPoint, Vector2& local) {
    return engine::ScreenPointToLocalPointInRectangle(parent, screenPoint, local);
}

}  // namespace

Vector2 GoldAnimation::PathPoint(const std::array<Vector2, 3>& points, float t) {
    constexpr int SAMPLES = 2 * PATH_RESOLUTION;
    // Entry i holds the curve length from the start to sample i, summed over straight chords.
    // Entry 0 stays zero, hence one entry more than there are steps.
    std::array<float, SAMPLES + 1> lengths{};
    Vector2 previous = points[0];
    for (int i = 1; i <= SAMPLES; ++i) {
        const Vector2 here = Evaluate(points, 2.0f * static_cast<float>(i) / SAMPLES);
        lengths[static_cast<size_t>(i)] = lengths[static_cast<size_t>(i - 1)] + (here - previous).Length();
        previous = here;
    }
    const float total = lengths[SAMPLES];
    // A zero total means that all samples coincide, so there is no length to divide up.
    if (t <= 0.0f || total <= 0.0f) return points[0];
    if (t >= 1.0f) return points[2];
    // Even speed along the curve: find the sample span holding the wanted length.
    const float wanted = t * total;
    // For example, with a total of 200 and t = 0.25 the wanted length is 50. If entries 4 and 5
    // hold 40 and 60, the loop stops at i = 5, the fraction is 0.5, and the curve is evaluated at
    // 2 * 4.5 / 20 = 0.45.
    int i = 1;
    while (i < SAMPLES && lengths[static_cast<size_t>(i)] < wanted)
        ++i;
    const float spanStart = lengths[static_cast<size_t>(i - 1)];
    const float span = lengths[static_cast<size_t>(i)] - spanStart;
    const float fraction = span > 0.0f ? (wanted - spanStart) / span : 0.0f;
    return Evaluate(points, 2.0f * (static_cast<float>(i - 1) + fraction) / SAMPLES);
}

engine::GameObject* GoldAnimation::FindByName(std::string_view name) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine || name.empty()) return nullptr;
    engine::SceneManager& scenes = engine->Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (const auto& root : scenes.GetSceneAt(i)->RootGameObjects()) {
            if (engine::GameObject* found = FindBelow(*root, name)) return found;
        }
    }
    // The persistent scene is searched last, so an object of the same name in a loaded scene wins.
    for (const auto& root : scenes.PersistentScene().RootGameObjects()) {
        if (engine::GameObject* found = FindBelow(*root, name)) return found;
    }
    return nullptr;
}

void GoldAnimation::Start() {
    engine::GameObject& self = GetGameObject();
    engine::GameObject* parent = self.Parent();
    if (!parent) return;
    engine::ObjectGeometry parentGeometry;
    if (!engine::ComputeGeometry(*parent, parentGeometry)) return;

    // anchoredPosition counts from the anchor point; the path is worked out from the parent's
    // pivot, so keep the difference.
    engine::RectTransform& rt = self.rectTransform;
    const engine::RectTransform& parentRt = parent->rectTransform;
    const Vector2 parentSize{parentGeometry.rect.width, parentGeometry.rect.height};
    // For example, in a parent 1000 wide with pivot 0.5 and the coin anchored at 0, this is -500
    // across, so a point 100 right of the pivot gets the anchored position 600.
    const Vector2 anchorFromPivot = Vector2::Scale(rt.anchorMin - parentRt.pivot, parentSize);

    Vector2 start;
    if (!ToParentSpace(*parent, engine::Input::MousePosition(), start)) return;
    // Set before the target lookup, so a coin without a target still appears at the pointer.
    rt.anchoredPosition = start - anchorFromPivot;

    engine::GameObject* target = FindByName(EndGameobjectName);
    float x = 0.0f;
    float y = 0.0f;
    Vector2 end;
    if (!target || !engine::ScreenCenterOf(*target, x, y) ||
        !ToParentSpace(*parent, engine::DisplayToScreenPoint(x, y), end)) {
        return;
    }
    const Vector2 middle =
        start + Vector2(static_cast<float>(engine::Random::Range(-OFFSET_RANGE, OFFSET_RANGE)),
                        static_cast<float>(engine::Random::Range(-OFFSET_RANGE, OFFSET_RANGE)));
    const float seconds = engine::Random::Range(MIN_SECONDS, MAX_SECONDS);
    const std::array<Vector2, 3> points{start, middle, end};

    // The callbacks hold a checked reference and a shared progress value instead of locals of
    // Start, because they run after Start has returned.
    engine::Ref<engine::GameObject> coin(&self);
    auto progress = std::make_shared<float>(0.0f);
    _flight = GetEngine()
                  .Tweens()
                  .To([progress] { return *progress; },
                      [progress, coin, points, anchorFromPivot](float t) {
                          *progress = t;
                          if (coin)
                              coin->rectTransform.anchoredPosition = PathPoint(points, t) - anchorFromPivot;
                      },
                      1.0f, seconds)
                  .SetEase(engine::Ease::InOutQuad)
                  .SetTarget(&self)
                  .OnComplete([coin] {
                      if (coin) engine::Destroy(coin.Get());
                  });
}

void GoldAnimation::OnDestroy() {
    _flight.Kill();
}
