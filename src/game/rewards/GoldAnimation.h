#pragma once
// A flying coin (or note): when it starts it jumps to where the player last touched, looks up the
// object named EndGameobjectName and flies to it along a Catmull-Rom curve through a random
// middle point (up to 150 units off the start), in 0.7 to 1.2 seconds with an in-out quadratic
// ease, then removes itself. When the target is not found the coin stays where it is.
//
// The coin must sit directly under the object it flies in (the quiz's coin layer), anchored at a
// single point.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

class GoldAnimation : public engine::Behaviour {
public:
    static constexpr int OFFSET_RANGE = 150;  // middle point: start + whole numbers in [−150, 150)
    static constexpr float MIN_SECONDS = 0.7f;
    static constexpr float MAX_SECONDS = 1.2f;
    static constexpr int PATH_RESOLUTION = 10;  // samples per curve segment for the length table

    std::string EndGameobjectName;  // layout value

    // The point at fraction t (0…1) of the curve's length through the three points.
    static engine::Vector2 PathPoint(const std::array<engine::Vector2, 3>& points, float t);
    // The first object of that name in the loaded scenes (depth first, roots in order).
    static engine::GameObject* FindByName(std::string_view name);

    bool IsFlying() const { return _flight.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween _flight;
};
