// The quiz scene's own panel stack and its tip toast.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/quiz/MenuManager.h"
#include "game/support/EngineFixture.h"

namespace {

// Builds a menu with three panels and a tip, all at alpha 0, and loads it at once. The scene's
// builder fills menu_ and panels_ with raw pointers into that scene, so they hold only as long as
// it stays loaded, and a second load would append three more panels.
class MenuManagerTest : public EngineFixture {
protected:
    MenuManagerTest() {
        RegisterScene("Quiz", [this](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::Create("Menu");
            menu_ = root->AddComponent<MenuManager>();
            for (auto* name : {"A", "B", "C"}) {
                auto* group = engine::GameObject::Create(name, root)->AddComponent<engine::CanvasGroup>();
                group->alpha = 0.0f;
                panels_.push_back(group);
            }
            engine::GameObject* tip = engine::GameObject::Create("Tip", root);
            menu_->tipsCanvasGroup = tip->AddComponent<engine::CanvasGroup>();
            menu_->tipsCanvasGroup->alpha = 0.0f;
            menu_->tipsText = engine::GameObject::Create("Text", tip)->AddComponent<engine::Text>();
        });
        LoadScene("Quiz");
    }
    void RunSeconds(double seconds) {
        // Rounds to the nearest frame at 60 a second, so 0.25 s is 15 frames and a product just
        // below a whole number does not lose one.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            Engine().RunFrame();
    }
    float Alpha(int i) { return panels_[static_cast<size_t>(i)]->alpha; }

    MenuManager* menu_ = nullptr;
    std::vector<engine::CanvasGroup*> panels_;
};

TEST_F(MenuManagerTest, APanelShownComesInAndTheReturnSendsItOut) {
    menu_->ShowInterfaceOnClick(panels_[0]);
    // Checked before a frame has run: raycast blocking switches at once, and only the alpha takes
    // time.
    EXPECT_TRUE(panels_[0]->blocksRaycasts);
    RunSeconds(0.25);
    EXPECT_EQ(Alpha(0), 1.0f);
    menu_->ShowInterfaceOnClick(panels_[1]);
    RunSeconds(0.25);
    menu_->ReturnButtonOnclick();
    EXPECT_FALSE(panels_[1]->interactable);
    RunSeconds(0.25);
    EXPECT_EQ(Alpha(1), 0.0f);
    EXPECT_EQ(Alpha(0), 1.0f);  // the panel below stays
    // Two panels were shown and one was returned, so one is left on the stack.
    EXPECT_EQ(menu_->inIndex, 1);
    menu_->ReturnButtonOnclick();
    menu_->ReturnButtonOnclick();  // nothing left: no change
    RunSeconds(0.25);
    EXPECT_EQ(Alpha(0), 0.0f);
    EXPECT_EQ(menu_->inIndex, 0);
    EXPECT_EQ(menu_->outIndex, 0);
}

TEST_F(MenuManagerTest, APanelSentOutComesBackWhenThePanelBroughtInAfterItCloses) {
    menu_->ShowInterfaceOnClick(panels_[0]);
    RunSeconds(0.25);
    // Sending A out before bringing B in ties the two together, so the single return below both
    // closes B and brings A back.
    menu_->InterfaceOutOnClick(panels_[0]);
    menu_->InterfaceInOnClick(panels_[1]);
    RunSeconds(0.25);
    EXPECT_EQ(Alpha(0), 0.0f);
    EXPECT_EQ(Alpha(1), 1.0f);
    menu_->ReturnButtonOnclick();
    RunSeconds(0.25);
    EXPECT_EQ(Alpha(1), 0.0f);
    EXPECT_EQ(Alpha(0), 1.0f);
}

TEST_F(MenuManagerTest, TheTipFadesInHoldsAndFadesOutAndANewTipStartsAfresh) {
    menu_->ShowTips("音乐未加载");
    EXPECT_EQ(menu_->tipsText->GetText(), "音乐未加载");
    RunSeconds(0.35);
    EXPECT_EQ(menu_->tipsCanvasGroup->alpha, 1.0f);
    RunSeconds(0.6);  // 0.95 s: still held
    EXPECT_EQ(menu_->tipsCanvasGroup->alpha, 1.0f);
    // The new tip comes 0.95 s into the first and must get a full hold of its own. It is still
    // opaque 0.6 s later and gone 1.6 s after it was shown.
    menu_->ShowTips("再来");
    RunSeconds(0.6);  // the first tip's fade-out would have begun by now
    EXPECT_EQ(menu_->tipsCanvasGroup->alpha, 1.0f);
    RunSeconds(1.0);
    EXPECT_EQ(menu_->tipsCanvasGroup->alpha, 0.0f);
    EXPECT_EQ(menu_->tipsText->GetText(), "再来");
}

}  // namespace
