// The quiz scene's layout on screens of other shapes: the quiz page's buttons stay with its
// column on a wide window, and the afternoon bonus's labels keep clear of its bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "game/quiz/support/QuizWorld.h"

namespace {

// Screen pixels (y down) of an upright object.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    // The comparisons are strict, so boxes that only share an edge do not meet: a label whose top
    // is 100 clears a bar whose bottom is 100.
    bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

class QuizLayoutTest : public QuizWorld {
protected:
    Box BoxOf(const std::string& path) {
        engine::GameObject* object = Find(path);
        engine::ObjectGeometry g;
        if (!object || !engine::ComputeGeometry(*object, g)) {
            // A missing object fails the test here, since the zero box returned next could still
            // pass a check for no overlap.
            ADD_FAILURE() << "no geometry for " << path;
            return {};
        }
        const engine::Vector2 a = g.toScreen.Apply({g.rect.x, g.rect.y});
        const engine::Vector2 b = g.toScreen.Apply({g.rect.x + g.rect.width, g.rect.y + g.rect.height});
        // Sorting the corners keeps the box valid if the transform flips an axis: (10, 300) and
        // (110, 200) give left 10, top 200, right 110, bottom 300. Two corners are enough only
        // while the object is upright.
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
    }
};

TEST_F(QuizLayoutTest, TheSideButtonsStayWithTheQuizColumnOnPortraitAndWideWindows) {
    const struct {
        int width, height;
    } sizes[] = {{1080, 1920}, {480, 854}, {1280, 720}, {1920, 1080}};
    float referenceFraction = 0;
    for (const auto& size : sizes) {
        // The size is set before the scene loads, and two frames run before anything is measured.
        engine::Screen::SetSize(size.width, size.height);
        LoadQuizScene();
        Frames(2);
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        const Box column = BoxOf("QuizCanvas/QuizPage/Stage");
        const Box red = BoxOf("QuizCanvas/QuizPage/RedBtn");
        EXPECT_GE(red.left, column.left) << at;
        EXPECT_LE(red.right, column.right) << at;
        // Where the reference screen has it within the column, on every screen.
        const float fraction = (red.left + red.right - 2 * column.left) / (2 * (column.right - column.left));
        // The fraction is the button's centre across the column: a column from 100 to 500 and a
        // button from 420 to 480 give 700 / 800 = 0.875. Zero means no reference yet, so the first
        // size, 1080x1920, supplies it.
        if (referenceFraction == 0) referenceFraction = fraction;
        EXPECT_NEAR(fraction, referenceFraction, 0.01f) << at;
    }
}

TEST_F(QuizLayoutTest, TheAfternoonWindowsLabelsKeepClearOfTheBar) {
    for (int width : {540, 1080}) {
        // Multiplying first keeps the integer division exact: 540 gives 960 and 1080 gives 1920.
        engine::Screen::SetSize(width, width * 16 / 9);
        LoadQuizScene();
        Frames(2);
        const std::string afternoon = "QuizCanvas/TaskPage/Scroll/Viewport/Content/Daily/Afternoon/";
        const Box bar = BoxOf(afternoon + "Slider");
        for (int w = 0; w < 3; ++w) {
            const std::string window = afternoon + "Windows/Window" + std::to_string(w) + "/";
            EXPECT_FALSE(BoxOf(window + "Time").Meets(bar)) << width << " window " << w;
            EXPECT_FALSE(BoxOf(window + "State").Meets(bar)) << width << " window " << w;
        }
    }
}

}  // namespace
