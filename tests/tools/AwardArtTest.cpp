// The award art the build draws (tools/art) against the award table that names it: every
// background and music player of "Award.csv" must have its quiz picture or player template and
// its two list pictures, at the sizes the quiz and the award list lay them out at, loaded the way
// the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;

// The three columns of a table line that the checks need: fields 0, 2 and 4.
struct AwardRow {
    int id = 0;
    std::string kind;
    std::string picture;  // home_sprite_path
};

// The table as the award manager reads it: carriage returns dropped, header and empty lines skipped.
std::vector<AwardRow> ReadAwardTable(engine::Resources& resources) {
    // A table that cannot be read is recorded as a failure and gives no rows; the award counts at
    // the end of the test then fail as well.
    auto bytes = resources.ReadStreamingAsset("Award.csv");
    if (!bytes) {
        ADD_FAILURE() << bytes.ErrorMessage();
        return {};
    }
    std::string text(bytes.Value().begin(), bytes.Value().end());
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::vector<AwardRow> rows;
    std::istringstream lines(text);
    std::string line;
    // Reads the header line and leaves it unused.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        // Splits at every comma, with no quoting. A line that ends in a comma gives no last empty
        // cell, so a row whose fifth field is empty and last counts as short.
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        // Field 4 is the highest one read below, hence at least five; a short line fails the test
        // but the remaining lines are still read.
        if (fields.size() < 5) {
            ADD_FAILURE() << "short line: " << line;
            continue;
        }
        rows.push_back({std::stoi(fields[0]), fields[2], fields[4]});
    }
    return rows;
}

// The name the contract gives an award: "bga3" for a guessed one, "bgaw2" for wheel id -2.
std::string ExpectedPicture(const AwardRow& row) {
    // Wheel awards have ids below 1, and the minus sign is dropped from the name.
    return row.kind + (row.id >= 1 ? "a" + std::to_string(row.id) : "aw" + std::to_string(-row.id));
}

// Gives the name of a list picture from that of the main one: "bga3" with 'd' becomes "bgd3", and
// "bgaw2" with 'c' becomes "bgcw2". Every 'a' is replaced, which works because neither "bg" nor
// "bfq" contains one.
std::string WithLook(std::string name, char look) {
    std::replace(name.begin(), name.end(), 'a', look);
    return name;
}

void ExpectSprite(engine::Resources& resources, const std::string& path, Vector2 size) {
    auto sprite = resources.Find<engine::Sprite>(path);
    // A failed ASSERT leaves this helper but not the test, so one missing picture does not hide
    // the others.
    ASSERT_TRUE(sprite) << path << ": " << sprite.ErrorMessage();
    EXPECT_EQ(sprite.Value()->Size(), size) << path;
}

// What a clip can visibly change on a sprite. The comparison is exact, so the smallest change
// counts as movement.
struct Pose {
    Vector2 position, scale;
    float rotation = 0.0f;
    float alpha = 1.0f;
    bool operator==(const Pose&) const = default;
};

// Takes a snapshot of the root's children in order. A change to the root itself is not part of it,
// so a clip that moves nothing but the root counts as standing still.
std::vector<Pose> Poses(const engine::GameObject& root) {
    std::vector<Pose> poses;
    for (const auto& child : root.Children()) {
        const auto& rt = child->rectTransform;
        auto* group = child->GetComponent<engine::CanvasGroup>();
        // A child without a CanvasGroup counts as fully opaque.
        poses.push_back({rt.anchoredPosition, rt.localScale, rt.localRotationZ, group ? group->alpha : 1.0f});
    }
    return poses;
}

// A player: a centred 460 x 460 root whose Animator loops a clip that moves its own sprites.
void ExpectPlayer(engine::Resources& resources, const std::string& path) {
    auto made = resources.Find<engine::Template>(path);
    ASSERT_TRUE(made) << path << ": " << made.ErrorMessage();
    auto instance = made.Value()->Instantiate(nullptr, resources);
    ASSERT_TRUE(instance) << path << ": " << instance.ErrorMessage();
    engine::GameObject& root = *instance.Value();
    const auto& rt = root.rectTransform;
    EXPECT_EQ(rt.sizeDelta, Vector2(460, 460)) << path;
    EXPECT_EQ(rt.anchorMin, Vector2(0.5f, 0.5f)) << path;
    EXPECT_EQ(rt.anchorMax, Vector2(0.5f, 0.5f)) << path;
    EXPECT_EQ(rt.pivot, Vector2(0.5f, 0.5f)) << path;

    // Each child must show a sprite whose own size equals the rect it is laid out in, so the art
    // appears pixel for pixel.
    for (const auto& child : root.Children()) {
        auto* image = child->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite) << path << ": " << child->Name() << " shows no sprite";
        EXPECT_EQ(image->sprite->Size(), child->rectTransform.sizeDelta)
            << path << ": " << child->Name() << " is drawn scaled";
    }

    auto* animator = root.GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->Controller()) << path << ": no animator controller";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop) << path;
    ASSERT_FALSE(animator->Clips().empty()) << path;
    for (const auto& clip : animator->Clips()) {
        for (const auto& curve : clip->Curves()) {
            // An empty curve path means the root itself; other paths are looked up from the root,
            // and a renamed child would leave its curve without a target.
            engine::GameObject* target = curve.path.empty() ? &root : root.Find(curve.path);
            ASSERT_NE(target, nullptr) << path << ": the clip animates a missing '" << curve.path << "'";
            // The check ties fading to a CanvasGroup, the same component from which Poses reads
            // alpha.
            if (curve.property == engine::AnimatedProperty::Alpha) {
                EXPECT_NE(target->GetComponent<engine::CanvasGroup>(), nullptr)
                    << path << ": '" << curve.path << "' fades without a CanvasGroup";
            }
        }
    }
    // Applies the animation once before the first snapshot, so that the comparison below is
    // between two animated poses and not between the template's layout and the clip.
    animator->Evaluate();
    const auto atStart = Poses(root);
    animator->Advance(0.37f);
    EXPECT_NE(Poses(root), atStart) << path << " stands still";
    engine::Destroy(&root);
}

// Walks the whole table and checks each row by its kind; rows of other kinds are passed over. The
// helpers mostly record failures and go on, so one run lists all that is wrong with the art.
TEST(AwardArt, EveryAwardOfTheTableHasItsPicturesAndPlayerAtTheirSizes) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    // An empty scene, loaded and run for one frame before the first player is instantiated without
    // a parent.
    engine.Scenes().Register("Art", [](engine::Scene&) {});
    ASSERT_TRUE(engine.Scenes().LoadScene("Art"));
    engine.RunFrame();
    engine::Resources resources(fs::path(LYRICANTO_SOURCE_DIR) / "assets");
    // The drawn art comes from the build folder and not from the source assets, so the build must
    // have made it before this test runs.
    resources.Locator().AddResourcesDir(fs::path(LYRICANTO_BINARY_DIR) / "built-assets" / "Resources");

    const auto rows = ReadAwardTable(resources);
    int backgrounds = 0;
    int players = 0;
    for (const AwardRow& row : rows) {
        // Adds the row to each failure message below, since the helpers report just the path.
        SCOPED_TRACE(row.kind + " " + std::to_string(row.id) + " " + row.picture);
        if (row.kind == "bg") {
            ++backgrounds;
            // Compares the table with the naming rule; the lookups below still use the table's own
            // name, as a wrong name does not stop the test.
            EXPECT_EQ(row.picture, ExpectedPicture(row));
            ExpectSprite(resources, "bg/" + row.picture, {1080, 1920});
            ExpectSprite(resources, "bg/" + WithLook(row.picture, 'd'), {260, 360});
            ExpectSprite(resources, "bg/" + WithLook(row.picture, 'c'), {260, 360});
        } else if (row.kind == "bfq") {
            ++players;
            EXPECT_EQ(row.picture, ExpectedPicture(row));
            // The template folder is "Bfq" and the picture folder "bfq"; the case matters wherever
            // file names are case-sensitive.
            ExpectPlayer(resources, "Bfq/" + row.picture);
            ExpectSprite(resources, "bfq/" + WithLook(row.picture, 'd'), {260, 260});
            ExpectSprite(resources, "bfq/" + WithLook(row.picture, 'c'), {260, 260});
        }
    }
    // The loop would pass on an empty or cut-off table, so the counts are pinned. Adding an award
    // of either kind means changing its number here.
    EXPECT_EQ(backgrounds, 14);
    EXPECT_EQ(players, 14);
    // These signs have fixed names that are not in the table, so they are listed by hand.
    for (const char* sign : {"Quiz/Sprites/totip_hb", "Quiz/Sprites/totip_bg", "Quiz/Sprites/totip_bfq"}) {
        ExpectSprite(resources, sign, {80, 80});
    }
    engine.RunFrame();  // the instantiated players go
}

}  // namespace
