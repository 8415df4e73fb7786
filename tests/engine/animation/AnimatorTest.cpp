/*
 * Tests the animator by stepping an engine in fixed frames of 0.1 s and reading back the state,
 * the animated properties and the events fired. One JSON controller supplies the states, and its
 * clip lengths are chosen so that a whole number of frames lands on each end. The fixture parses
 * it, attaches it to a root object with a "Panel" child and collects events as text. A second,
 * parameterised suite feeds broken controllers to the parser and compares the complete error
 * message.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using namespace engine;

// A dialog's controller: Idle, OnEnter (0.5 s, then back to Idle), a looping Pulse, and a
// trigger-driven Pressed reachable from any state.
constexpr const char* DIALOG = R"({
  "name": "Dialog",
  "parameters": [ {"name": "isPlay", "type": "bool"}, {"name": "Pressed", "type": "trigger"} ],
  "clips": [
    { "name": "OnEnter", "length": 0.5,
      "curves": [ {"path": "Panel", "property": "scale",
                   "keys": [ {"time": 0, "value": [0.5, 0.5]}, {"time": 0.5, "value": [1, 1]} ]},
                  {"path": "", "property": "alpha",
                   "keys": [ {"time": 0, "value": 0}, {"time": 0.25, "value": 1} ]} ],
      "events": [ {"time": 0.5, "function": "Entered"} ] },
    { "name": "Pulse", "length": 1.0, "loop": true,
      "curves": [ {"path": "Panel", "property": "rotation",
                   "keys": [ {"time": 0, "value": 0}, {"time": 1, "value": 360} ]} ],
      "events": [ {"time": 0.5, "function": "Beat", "parameter": "half"} ] },
    { "name": "Pressed", "length": 0.2,
      "curves": [ {"path": "Panel", "property": "position",
                   "keys": [ {"time": 0, "value": [0, 0]}, {"time": 0.2, "value": [0, -20], "interpolation": "constant"} ]} ] }
  ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
                "states": [ {"name": "Idle"},
                            {"name": "OnEnter", "transitions": [ {"to": "Idle", "exitTime": 1} ]},
                            {"name": "Pulse", "speed": 2,
                             "transitions": [ {"to": "Idle", "conditions": [ {"parameter": "isPlay", "mode": "ifNot"} ]} ]},
                            {"name": "Pressed", "transitions": [ {"to": "Idle", "exitTime": 1} ]} ],
                "anyState": [ {"to": "Pressed", "conditions": [ {"parameter": "Pressed"} ]},
                              {"to": "Pulse", "conditions": [ {"parameter": "isPlay"} ]} ] } ]
})";

// EXPECT is used because gtest's ASSERT macros need a function returning void. A parse failure is
// therefore recorded as a test failure and a null controller is returned.
AnimatorControllerPtr Dialog() {
    auto parsed = ParseAnimatorController(DIALOG, "Anim/Dialog.controller");
    EXPECT_TRUE(parsed) << parsed.ErrorMessage();
    return parsed ? parsed.Value() : nullptr;
}

// Builds a fresh engine, object tree and animator for each test, so parameters, poses and recorded
// events do not carry over from one test to the next.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : engine(std::make_unique<ManualClock>(0.1)) {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().LoadScene("Main");
        root = GameObject::Create("Dialog");
        panel = root->CreateChild("Panel");
        animator = root->AddComponent<Animator>();
        animator->SetController(Dialog());
        // Events are stored as "function:parameter". An event without a parameter keeps the colon,
        // which is why OnEnter's end event is expected as "Entered:".
        animator->AddEventListener(
            [this](const AnimationEvent& e) { events.push_back(e.function + ":" + e.stringParameter); });
    }
    std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo(0).name); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }

    Engine engine;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

// The OnEnter and Pulse states name no clip in the JSON, yet they have the length of the clip with
// the same name. Unknown names give a length of 0 or an index of -1 instead of an error.
TEST_F(AnimatorTest, StateLengthsByNameFollowTheClipAndTheStateSpeed) {
    EXPECT_FLOAT_EQ(animator->GetStateLength("OnEnter"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetStateLength("Pulse"), 0.5f);   // a 1 s clip at speed 2
    EXPECT_FLOAT_EQ(animator->GetStateLength("Idle"), 0.0f);    // no motion
    EXPECT_FLOAT_EQ(animator->GetStateLength("OnExit"), 0.0f);  // no such state
    EXPECT_FLOAT_EQ(animator->GetClipLength("Pulse"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("OnExit"), 0.0f);
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
    EXPECT_EQ(animator->GetLayerIndex("Top"), -1);
    EXPECT_TRUE(animator->HasState(0, "OnEnter"));
    EXPECT_FALSE(animator->HasState(0, "OnExit"));
    // The controller has a single layer, so layer 1 is out of range and must give false even for a
    // state that exists in layer 0.
    EXPECT_FALSE(animator->HasState(1, "OnEnter"));
    // Four states but three clips: Idle has no clip of its own.
    ASSERT_EQ(animator->Clips().size(), 3u);
    EXPECT_EQ(animator->Clips()[0]->Name(), "OnEnter");
}

// No frame is run here, so the pose must have been written by Play itself.
TEST_F(AnimatorTest, PlayAppliesTheFirstPoseAtOnce) {
    animator->Play("OnEnter", 0, 0.0f);
    EXPECT_EQ(State(), "OnEnter");
    EXPECT_FLOAT_EQ(panel->rectTransform.localScale.x, 0.5f);
    // The fixture adds no CanvasGroup, yet the alpha curve, whose empty path means the root, needs
    // one to write to.
    ASSERT_NE(root->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.0f);
    // The last argument is a fraction of the state, not seconds: 0.5 of the 0.5 s clip is 0.25 s.
    // The scale is then halfway from 0.5 to 1, at 0.75, and the alpha has just reached its last
    // key.
    animator->Play("OnEnter", 0, 0.5f);
    EXPECT_FLOAT_EQ(panel->rectTransform.localScale.x, 0.75f);
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha, 1.0f);
}

TEST_F(AnimatorTest, UnscaledTimeReachesTheEndOfAStateWhileTheTimeScaleIsZero) {
    engine.GetTime().SetTimeScale(0.0f);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->Play("OnEnter", 0, 0.0f);
    Frames(3);
    EXPECT_EQ(State(), "OnEnter");
    // Three frames are 0.3 s of the 0.5 s clip, a fraction of 0.6, which gives a scale of 0.5 +
    // 0.6 * 0.5 = 0.8.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5);
    EXPECT_NEAR(panel->rectTransform.localScale.x, 0.8f, 1e-5);
    Frames(2);  // 0.5 s: the end of the state, its end event and its exit transition
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(events, std::vector<std::string>{"Entered:"});
    // Idle has no motion, so the panel keeps the last pose of OnEnter.
    EXPECT_FLOAT_EQ(panel->rectTransform.localScale.x, 1.0f);
}

// The counterpart of the unscaled test: updateMode is left at its default, and 20 frames, four
// times the clip's length, must not move the state at all.
TEST_F(AnimatorTest, ScaledTimeHoldsTheStateWhileTheTimeScaleIsZero) {
    engine.GetTime().SetTimeScale(0.0f);
    animator->Play("OnEnter", 0, 0.0f);
    Frames(20);
    EXPECT_EQ(State(), "OnEnter");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ABoolHoldsALoopingStateAndATriggerIsUsedOnce) {
    animator->SetBool("isPlay", true);
    // This frame only takes the transition; time inside Pulse is counted from the next frame on.
    Frames(1);
    EXPECT_EQ(State(), "Pulse");
    Frames(4);  // 0.4 s at speed 2: 0.8 s into the clip
    EXPECT_EQ(State(), "Pulse");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);
    // Eight frames at speed 2 are 1.6 s of clip time, which passes the event at 0.5 s and again at
    // 1.5 s. The second loop is then at 0.6, hence 216 degrees of rotation.
    Frames(4);  // 1.6 s: the half-way event again, in the second loop
    EXPECT_EQ(events, (std::vector<std::string>{"Beat:half", "Beat:half"}));
    EXPECT_NEAR(panel->rectTransform.localRotationZ, 0.6f * 360.0f, 1e-3);

    // isPlay is still true here, so the conditions for Pressed and for Pulse both hold; Pressed
    // comes first in the anyState list.
    animator->SetTrigger("Pressed");
    Frames(1);
    EXPECT_EQ(State(), "Pressed");
    EXPECT_FALSE(animator->GetBool("Pressed"));                      // used up by the transition
    EXPECT_FLOAT_EQ(panel->rectTransform.anchoredPosition.y, 0.0f);  // constant key holds
    // Cleared before the next frames, since the transition from any state to Pulse would otherwise
    // still have its condition met when Pressed ends.
    animator->SetBool("isPlay", false);
    Frames(2);  // 0.2 s: Pressed has ended
    EXPECT_EQ(State(), "Idle");
    // The final key at 0.2 s must be applied although the state is left in that same frame, and
    // Idle does not undo it.
    EXPECT_FLOAT_EQ(panel->rectTransform.anchoredPosition.y, -20.0f);
}

TEST_F(AnimatorTest, DisabledAnimatorsDoNotAdvance) {
    animator->Play("OnEnter", 0, 0.0f);
    animator->SetEnabled(false);
    // Ten frames are 1 s, twice the length of OnEnter, so an animator that still advanced would be
    // in Idle by now.
    Frames(10);
    EXPECT_EQ(State(), "OnEnter");
    animator->SetEnabled(true);
    // Five frames cover the whole 0.5 s clip, enough to finish from its start and take the exit
    // transition.
    Frames(5);
    EXPECT_EQ(State(), "Idle");
}

struct BadController {
    const char* json;
    const char* message;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadController. Failures are then listed by expected message instead of raw bytes.
void PrintTo(const BadController& c, std::ostream* out) {
    *out << c.message;
}

class AnimatorControllerErrors : public ::testing::TestWithParam<BadController> {};

// The message is compared in full, so a change to its wording or to the path of the element has to
// be made in the cases too.
TEST_P(AnimatorControllerErrors, NameTheFileAndTheElement) {
    auto parsed = ParseAnimatorController(GetParam().json, "Anim/Bad.controller");
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.ErrorMessage(), GetParam().message);
}

// The cases cover broken JSON, references to a state, parameter or clip that is not defined, an
// unknown property, and values of the wrong shape or type. Indices in the messages count from 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerErrors,
    ::testing::Values(
        BadController{"{", "Anim/Bad.controller: not valid JSON"},
        BadController{
            R"({"layers": [{"name": "Base Layer", "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
            "Anim/Bad.controller: layers[0].states[0].transitions[0]: no state 'B'"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A"}],
                          "anyState": [{"to": "A", "conditions": [{"parameter": "go"}]}]}]})",
                      "Anim/Bad.controller: layers[0].anyState[0]: no parameter 'go'"},
        BadController{
            R"({"clips": [{"name": "C", "length": 1, "curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]}]})",
            "Anim/Bad.controller: clips[0].curves[0].property: unknown property 'colour'"},
        BadController{
            R"({"clips": [{"name": "C", "length": 1, "curves": [{"property": "scale", "keys": [{"time": 0, "value": 1}]}]}]})",
            "Anim/Bad.controller: clips[0].curves[0].keys[0].value: expected [x, y]"},
        BadController{R"({"clips": [{"name": "C", "length": "long"}]})",
                      "Anim/Bad.controller: clips[0].length: expected a number"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "Missing"}]}]})",
                      "Anim/Bad.controller: layers[0].states[0].clip: no clip 'Missing'"}));

}  // namespace
