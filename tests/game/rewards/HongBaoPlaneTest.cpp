// The local red-packet card: one binding of its button, one payment per SetData, coins at the
// touch, the money label counting, and the quiz song going on again.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"
#include "game/config/GameData.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/support/QuizWorld.h"
#include "game/rewards/HongBaoPlane.h"
#include "game/rewards/MoneySet.h"
#include "game/rewards/support/MoneyWidgetWorld.h"

namespace {

// Taps a red-packet card and follows the payment through it. SetData arms the plane with an
// amount, a tap on Claim adds that amount to GameData, announces MoneyChange and puts coins on the
// Coins layer, and a further tap does nothing until SetData is called again. The first fixture
// builds the card from the layouts here and taps it through UiAutomation; the second puts a bare
// plane into the quiz scene and calls Click directly to see the paused song resume.
constexpr const char* NOTE_LAYOUT = R"({
  "name": "Note",
  "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [60, 60]},
  "components": [{"component": "Image"}]
})";

// The card as a layout, its fields set the way the quiz scene sets them.
constexpr const char* CARD_LAYOUT = R"({
  "name": "Card",
  "rect": {"stretch": true},
  "children": [
    {"name": "Coins", "rect": {"stretch": true}},
    {"name": "Claim", "rect": {"anchoredPosition": [-200, 300], "sizeDelta": [240, 120]},
     "components": [{"component": "Image"}, {"component": "Button"}]},
    {"name": "Money", "rect": {"anchoredPosition": [0, 700], "sizeDelta": [300, 80]},
     "components": [{"component": "Text"}, {"component": "MoneySet"}]}
  ],
  "components": [{"component": "HongBaoPlane", "_button": "Claim", "cavas": "Coins"}]
})";

class HongBaoPlaneTest : public MoneyWidgetWorld {
protected:
    HongBaoPlaneTest() {
        engine::UiSystemOptions options;
        options.headless = true;
        auto made = engine::UiSystem::Create(Engine(), options);
        EXPECT_TRUE(made) << made.ErrorMessage();
        if (made) ui_ = std::move(made.Value());
        // The balance is set before the card is instantiated, so the money label starts at 0.50
        // and the sums in the tests count from there.
        GameData::Instance().SetMoney(0.5f);
        engine::GameObject* card = Instantiate(CARD_LAYOUT);
        card_ = card->GetComponent<HongBaoPlane>();
        // The note has just an Image and no flight of its own, so coins made from it stay on the
        // layer and can be counted.
        card_->HB_prf = ParseLayout(NOTE_LAYOUT, "Note.json");
        Frames(2);
    }
    ~HongBaoPlaneTest() override { ui_.reset(); }

    engine::GameObject* Part(const std::string& path) {
        return Engine().Scenes().FindByPath("Canvas/Card/" + path);
    }
    engine::Button& Claim() { return *Part("Claim")->GetComponent<engine::Button>(); }
    // A player's tap on the claim button; false when it did not reach it.
    bool TapClaim() {
        // The result tells whether the tap arrived at the button, not whether anything was paid,
        // so tests assert it even where no payment is expected.
        const bool reached = engine::UiAutomation(*ui_).Tap(*Part("Claim")).reachedTarget;
        Frames();
        return reached;
    }
    // An object marked for destruction can still be in the child list, so such coins are left out
    // of the count.
    int Coins() {
        int n = 0;
        for (const auto& child : Part("Coins")->Children())
            n += child->IsDestroying() ? 0 : 1;
        return n;
    }

    std::unique_ptr<engine::UiSystem> ui_;
    HongBaoPlane* card_ = nullptr;
};

TEST_F(HongBaoPlaneTest, SetDataBindsTheButtonOnceAndATapPaysTheCardOnce) {
    // The binding is measured as a difference, so listeners the button already has do not matter.
    const size_t before = Claim().onClick.ListenerCount();
    card_->SetData(2);
    card_->SetData(2);
    card_->SetData(2);
    // With three listeners one tap would run the claim three times.
    EXPECT_EQ(Claim().onClick.ListenerCount(), before + 1);

    ASSERT_TRUE(TapClaim());
    EXPECT_EQ(Announced("MoneyChange"), 1);
    // 0.5 + 2 = 2.5, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(preferences_.GetFloat("money"), 2.5f);
    EXPECT_EQ(Coins(), 2);
    // The label counts for 0.4 s, so after 0.45 s it has reached its final value.
    RunSeconds(0.45);
    EXPECT_EQ(LabelOf(Part("Money")->GetComponent<MoneySet>()), "2.50");

    // A second tap on the same card pays nothing more.
    ASSERT_TRUE(TapClaim());
    EXPECT_EQ(Announced("MoneyChange"), 1);
    EXPECT_EQ(GameData::Instance().Money(), 2.5f);
    EXPECT_EQ(Coins(), 2);

    // The next card through the same plane pays again, still through one binding.
    card_->SetData(3);
    EXPECT_EQ(Claim().onClick.ListenerCount(), before + 1);
    ASSERT_TRUE(TapClaim());
    EXPECT_EQ(GameData::Instance().Money(), 5.5f);
    // The two coins of the first card are still there and three more have joined them, while the
    // balance went from 2.5 to 5.5.
    EXPECT_EQ(Coins(), 5);
}

TEST_F(HongBaoPlaneTest, TheCoinsAppearWhereThePlayerTouched) {
    card_->SetData(3);
    ASSERT_TRUE(TapClaim());
    Frames();
    float buttonX = 0, buttonY = 0;
    ASSERT_TRUE(engine::ScreenCenterOf(*Part("Claim"), buttonX, buttonY));
    // Without this check an empty layer would pass, because the loop below would compare nothing.
    ASSERT_EQ(Coins(), 3);
    for (const auto& coin : Part("Coins")->Children()) {
        float x = 0, y = 0;
        ASSERT_TRUE(engine::ScreenCenterOf(*coin, x, y));
        EXPECT_NEAR(x, buttonX, 1.0f);
        EXPECT_NEAR(y, buttonY, 1.0f);
    }
}

TEST_F(HongBaoPlaneTest, ATapBeforeAnyCardOrAfterThePlaneIsGoneDoesNothing) {
    ASSERT_TRUE(TapClaim());
    EXPECT_EQ(Announced("MoneyChange"), 0);
    EXPECT_EQ(GameData::Instance().Money(), 0.5f);

    card_->SetData(4);
    // This destroys the component and leaves its object, so Claim can still be tapped. The plane
    // has to take its listener off the button, or the tap would call into a destroyed component.
    engine::Destroy(card_);
    Frames();
    // The layout gives the button no onClick entries, so zero is the exact count once the plane's
    // binding is gone.
    EXPECT_EQ(Claim().onClick.ListenerCount(), 0u);
    ASSERT_TRUE(TapClaim());
    EXPECT_EQ(GameData::Instance().Money(), 0.5f);
}

// ---- in the quiz scene ------------------------------------------------------------------------

class HongBaoPlaneInQuizTest : public QuizWorld {};

TEST_F(HongBaoPlaneInQuizTest, ClaimingACardLetsThePausedSongGoOn) {
    ServeCatalogue();
    ASSERT_TRUE(StartQuiz());
    engine::AudioSource& song = *Quiz().audioSource;
    ASSERT_TRUE(song.IsPlaying());
    Quiz().PauseMusic(true);
    RunSeconds(0.6);
    // The song must really have stopped first, otherwise the check after the claim would prove
    // nothing.
    ASSERT_FALSE(song.IsPlaying());

    engine::GameObject* card = engine::GameObject::Create("Card", Find("QuizCanvas"));
    // No button, coin layout or layer is set here, so SetData and Click must manage without them.
    auto* plane = card->AddComponent<HongBaoPlane>();
    plane->SetData(1);
    plane->Click();
    EXPECT_TRUE(song.IsPlaying());
    EXPECT_EQ(Data().Money(), 1.0f);
}

}  // namespace
