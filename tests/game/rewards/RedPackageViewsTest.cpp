// The red-packet screens as a player meets them, headless, with their real templates: what each
// shows, where each button leads, what is sent and reported, and the flying packet's cases.
// Server answers are posted on the message bus as the server client would post them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/config/TGameData.h"
#include "game/launch/Message.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/launch/ViewOpener.h"
#include "game/rewards/RedBaseContext.h"
#include "game/rewards/RedPackageButton.h"
#include "game/rewards/RedPackageFlyContext.h"
#include "game/rewards/RedPackageHistoryContext.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyUserData.h"
#include "game/server/OPERATION.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/TipContext.h"
#include "game/ui/UIType.h"
#include "game/ui/support/ViewWorld.h"

namespace {

using UI::UIType;

// googletest builds a new fixture for each TEST_F, so every test starts with its own ViewWorld. A
// test that opens screens for several cases stays in one world and calls Reset() between them.
class RedPackageViewsTest : public ::testing::Test {
protected:
    RedPackageViewsTest() {
        // world_ is a member, so it is already constructed when this body runs and the tables load
        // into a live world.
        world_.Config().LoadTables();
        TGameData::SetHasFinishTutorial(true);
    }

    // Hands out a reference, so tests write fields straight into the player's data before opening
    // a screen and read back what the screen changed.
    MonkeyUserData& User() { return BlockManager::inst().UserData(); }
    // Catalogue names of the contexts on the stack, bottom first, tips left out.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        // Tips are recognised by address, not by name: a context refers to its catalogue entry, so
        // the comparison holds only for the very object UIType::TipView.
        for (const UI::ContextPtr& c : UI::ContextManager::Instance().Contexts())
            if (&c->ViewType != &UIType::TipView) names.push_back(c->ViewType.Name);
        return names;
    }
    // Searches from the bottom of the stack and returns the first tip's text. An empty string
    // means that no tip is up, or that its text is empty.
    std::string Tip() {
        for (const UI::ContextPtr& c : UI::ContextManager::Instance().Contexts())
            if (auto* tip = dynamic_cast<UI::TipContext*>(c.get())) return tip->content;
        return {};
    }
    // The returned pointer shares ownership, so the dialog stays readable even if it is popped
    // meanwhile. It is null when no dialog is up, so tests assert on it before reading where that
    // is in doubt.
    std::shared_ptr<UI::DialogContext> Dialog() {
        for (const UI::ContextPtr& c : UI::ContextManager::Instance().Contexts())
            if (auto dialog = std::dynamic_pointer_cast<UI::DialogContext>(c)) return dialog;
        return nullptr;
    }
    engine::GameObject* Find(const UIType& type, const std::string& path) {
        engine::GameObject* view = world_.View(type);
        return view ? view->Find(path) : nullptr;
    }
    std::string Label(const UIType& type, const std::string& path) {
        engine::GameObject* label = Find(type, path);
        return label ? label->GetComponent<engine::Text>()->text : "<none>";
    }
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper; the
    // calling test goes on. The two frames afterwards let the tap take effect before the caller
    // looks.
    void Tap(const UIType& type, const std::string& path) {
        ASSERT_TRUE(world_.Tap(Find(type, path))) << type.Name << "/" << path;
        world_.Frames(2);
    }
    // OpenViewByName returns an empty string on success and the reason otherwise, so a failed open
    // prints that reason. Half a second of game time then passes before the screen is examined.
    void Open(const std::string& type, const game::ViewValues& values = {}) {
        ASSERT_EQ(game::OpenViewByName(type, values), "");
        world_.RunSeconds(0.5);
    }
    // Clears the stack and gives the closing screens time to go. It sets no player data itself, so
    // each case must set the fields it depends on.
    void Reset() {
        UI::ContextManager::Instance().PopAll({});
        world_.RunSeconds(0.5);
    }
    // The parameters of the tracked events with this id, in order.
    std::vector<platform::AnalyticsParams> Events(const std::string& id) {
        // Events pile up for as long as the world lives, so a count covers the whole test so far.
        // The parameters are copied and stay valid while more events are tracked.
        std::vector<platform::AnalyticsParams> found;
        for (const auto& track : world_.Tracks())
            if (track.id == id) found.push_back(track.params);
        return found;
    }

    ViewWorld world_;
};

// Follows one packet through three screens, each step building on the one before. Cash is a whole
// number of hundredths: 88 reads as 0.88元 and 3000 as 30.00元.
TEST_F(RedPackageViewsTest, TheFirstPlainPacketOpensFreeAndItsAnswerLeadsToTheReceivedScreen) {
    TGameData::SetHasFreeRedPack(true);
    User().redrawCash = 3000;
    Open("RedPackageView1", {{"redType", "0"}});
    EXPECT_TRUE(User().hasUnopenReward) << "a plain packet waits while its screen is open";
    EXPECT_EQ(Label(UIType::RedPackageView1, "Panel/Hint"), "首个红包免费领取");
    world_.Screenshot("red-open");

    Tap(UIType::RedPackageView1, "Panel/OpenBtn");
    EXPECT_FALSE(TGameData::HasFreeRedPack()) << "the free packet is spent when asked for";
    // The send event is out before any answer has been posted. Comparing the whole list also
    // proves that it was reported exactly once.
    EXPECT_EQ(Events("RED_OPEN_SEND"),
              (std::vector<platform::AnalyticsParams>{{{"source", "ClickOpen_Free"}}}));
    // No answer has arrived yet. The button is dead while the question is open, so a second tap
    // cannot ask again.
    EXPECT_FALSE(
        Find(UIType::RedPackageView1, "Panel/OpenBtn")->GetComponent<engine::Button>()->IsInteractable());

    User().curRewardCash = 88;  // stored by the server client before the screen hears the answer
    // std::any gives its content back only as the exact type put in, so the payload must be built
    // as a BaseResponseInfo.
    Message::Send(OPERATION::QUERY_REWARD, std::any(BaseResponseInfo{0, 88, 88, 0, ""}));
    world_.RunSeconds(0.5);
    EXPECT_EQ(Events("RED_OPEN_FINISH"),
              (std::vector<platform::AnalyticsParams>{
                  {{"msg", "success"}, {"reward", "0.88"}, {"source", "ClickOpen_Free"}}}));
    // The received screen takes the place of the opening one; the two are not stacked.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"RedPackageView2"}));
    EXPECT_EQ(Label(UIType::RedPackageView2, "Panel/Note/Amount"), "0.88元");
    EXPECT_EQ(Label(UIType::RedPackageView2, "Panel/Hint"), "余额满30.00元可提现");
    EXPECT_FALSE(
        Find(UIType::RedPackageView2, "Panel/CloseBtn")->GetComponent<engine::Button>()->IsInteractable());

    Tap(UIType::RedPackageView2, "Panel/OkBtn");
    // The total was never set in this test, so it is expected to start at 0: 0 + 88 = 88.
    EXPECT_EQ(User().totalCash, 88) << "banked locally before the server answers";
    EXPECT_EQ(Events("RED_SAVE_SEND"),
              (std::vector<platform::AnalyticsParams>{{{"reward", "0.88"}, {"source", "SAVE_RED"}}}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"RedPackageView3"}));
    EXPECT_EQ(Label(UIType::RedPackageView3, "Panel/Already"), "0.88元已存入");
    EXPECT_TRUE(Find(UIType::RedPackageView3, "Panel/Already")->ActiveSelf());
}

TEST_F(RedPackageViewsTest, AFailedQueryClosesTheScreenAndReportsNoFinish) {
    TGameData::SetHasFreeRedPack(true);
    Open("RedPackageView1", {{"redType", "0"}});
    Tap(UIType::RedPackageView1, "Panel/OpenBtn");
    Message::Send(OPERATION::QUERY_REWARD);  // no payload: the request failed
    world_.RunSeconds(0.5);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Events("RED_OPEN_FINISH").empty());
    // The free packet was spent on the tap, and a failed request does not give it back.
    EXPECT_FALSE(TGameData::HasFreeRedPack());
    // Unlike the empty message above, this one carries a payload, so a screen still listening
    // could take it for a real answer and leave something on the stack.
    Message::Send(OPERATION::QUERY_REWARD, std::any(BaseResponseInfo{}));  // a late answer is not heard
    world_.RunSeconds(0.5);
    EXPECT_TRUE(Stack().empty());
}

// redType 1 is the box and 0 the plain packet. The free flag is set throughout, yet the box still
// asks for a video and leaves the flag alone.
TEST_F(RedPackageViewsTest, ABoxIsNeverFreeAndLeavesTheWaitingPacketAlone) {
    TGameData::SetHasFreeRedPack(true);
    auto* button = engine::GameObject::Create("RedBtn")->AddComponent<RedPackageButton>();
    SpriteManager::GetSingleton()->AttachRedPacketButton(button);
    Open("RedPackageView1", {{"redType", "1"}});
    EXPECT_FALSE(User().hasUnopenReward);
    EXPECT_EQ(Label(UIType::RedPackageView1, "Panel/Hint"), "观看视频即可领取红包");
    // The button starts animating, so a close that wrongly stopped it would show up as IsCanOpen()
    // turning false.
    button->SetAnim(true);
    Tap(UIType::RedPackageView1, "Panel/CloseBtn");
    EXPECT_TRUE(button->IsCanOpen()) << "closing a box's screen does not touch the button";
    EXPECT_TRUE(TGameData::HasFreeRedPack());

    Open("RedPackageView1", {{"redType", "0"}});
    // The starting value is now the opposite one: the button is stopped first, so only the closing
    // of the plain packet can have set it going again.
    button->SetAnim(false);
    Tap(UIType::RedPackageView1, "Panel/CloseBtn");
    EXPECT_TRUE(button->IsCanOpen()) << "a closed plain packet keeps waiting on the button";
}

TEST_F(RedPackageViewsTest, TheWithdrawButtonFollowsTheThresholdAndTheCashOutState) {
    struct Case {
        const char* name;
        std::int32_t totalCash, status;
        // Listed bottom first. Two entries mean that the wallet stays and a dialog lies over it.
        std::vector<std::string> after;  // the stack after withdraw
        bool grey, history;
    };
    // Status 1 leads to RedPackageView4 whatever the balance. For the others the balance decides:
    // 2999 < 3000 brings the dialog, while 3000 itself is enough for the form. Grey depends on the
    // balance alone, so with status 1 and a balance of 0 the button is grey and still leads on.
    // History shows for statuses 2 and 4 only.
    const Case cases[] = {
        {"one fen short", 2999, 0, {"RedPackageView3", "RedDialogView"}, true, false},
        {"at the threshold", 3000, 0, {"RedPackageView5"}, false, false},
        {"under review", 3000, 1, {"RedPackageView4"}, false, false},
        {"under review, balance already taken off", 0, 1, {"RedPackageView4"}, true, false},
        {"paid", 3000, 2, {"RedPackageView5"}, false, true},
        {"refused", 3000, 3, {"RedPackageView5"}, false, false},
        {"paid and full again", 3000, 4, {"RedPackageView5"}, false, true},
    };
    User().redrawCash = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset comes before the fields are set, so whatever closing the last case's screens does
        // to them is overwritten.
        Reset();
        User().totalCash = c.totalCash;
        User().status = c.status;
        Open("RedPackageView3");
        EXPECT_EQ(Label(UIType::RedPackageView3, "Panel/Hint"), "余额满30.00元可提现");
        EXPECT_EQ(Find(UIType::RedPackageView3, "Panel/HistoryBtn")->ActiveSelf(), c.history);
        const engine::Color shown =
            Find(UIType::RedPackageView3, "Panel/WithdrawBtn")->GetComponent<engine::Image>()->color;
        // Compared against the expected flag both ways, so a button that stayed grey above the
        // threshold fails as well.
        EXPECT_EQ(shown == engine::Color::FromHex("#B9B9B9").value(), c.grey);
        Tap(UIType::RedPackageView3, "Panel/WithdrawBtn");
        // Tap runs only two frames; the extra time lets the change of screens finish before the
        // stack is read.
        world_.RunSeconds(0.4);
        EXPECT_EQ(Stack(), c.after);
        if (c.after.size() == 2) {
            EXPECT_EQ(Dialog()->content, "红包余额达到30.00元方可提现");
        }
    }
    world_.Screenshot("red-threshold");
}

TEST_F(RedPackageViewsTest, TheWalletsExitResumesPlayAndForgetsTheBankedPacket) {
    std::vector<MsgSubType> posts;
    MessageListener onState([&](const std::any& v) { posts.push_back(std::any_cast<MsgSubType>(v)); });
    // Added before the wallet opens, because the pause is posted on opening and must be caught
    // too.
    Message::AddListener(MsgType::GAME_PLAY_STATE, onState);
    User().curRewardCash = 50;
    User().redrawCash = 100;
    Open("RedPackageView3");
    Tap(UIType::RedPackageView3, "Panel/ContinueBtn");
    // The listener captures posts by reference, so it has to leave the bus before that vector goes
    // out of scope. The same onState object is used to add and remove it.
    Message::RemoveListener(MsgType::GAME_PLAY_STATE, onState);
    EXPECT_EQ(posts, (std::vector<MsgSubType>{MsgSubType::GAME_PAUSE, MsgSubType::GAME_RESUME}));
    EXPECT_EQ(User().curRewardCash, 0);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(RedPackageViewsTest, TheFormChecksNameThenAccountAndConfirmsOnlyTheFirstBinding) {
    const std::string zfb = "Panel/ZfbRow/Zfb", phone = "Panel/ContactRow/Contact",
                      name = "Panel/NameRow/Name";
    // Looks the field up anew on each call, because the form is closed and opened again during the
    // test and an older pointer might not belong to the form now shown.
    auto field = [&](const std::string& path) {
        return Find(UIType::RedPackageView5, path)->GetComponent<engine::InputField>();
    };
    User().redrawCash = 3000;
    User().totalCash = 3000;
    Open("RedPackageView5");
    // The form drops the decimals: 3000 reads as 30元 here but as 30.00元 in the wallet.
    EXPECT_EQ(Label(UIType::RedPackageView5, "Panel/Hint"), "恭喜提现30元");
    for (const std::string& path : {zfb, phone, name})
        EXPECT_FALSE(field(path)->readOnly);

    // All fields are empty, yet only the name is asked for. Each later tap adds one field, so each
    // check is met alone and in order.
    Tap(UIType::RedPackageView5, "Panel/ContinueBtn");
    EXPECT_EQ(Tip(), "请输入姓名");
    world_.Automation().Type(*field(name), "张三");
    Tap(UIType::RedPackageView5, "Panel/ContinueBtn");
    EXPECT_EQ(Tip(), "请输入支付宝账号");
    world_.Automation().Type(*field(zfb), "13800000000");
    // The phone number is still empty: name and account are enough to reach the question.
    Tap(UIType::RedPackageView5, "Panel/ContinueBtn");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->content, "一台手机只可绑定一个支付宝账号，绑定之后不可更改，请确认是否正确。");
    world_.Screenshot("red-form-confirm");
    // This question uses DialogView, whereas the wallet's threshold notice appears on the stack as
    // RedDialogView.
    Tap(UIType::DialogView, "Panel/BtnOk");
    world_.RunSeconds(0.5);
    EXPECT_EQ(Tip(), "提现成功,正在审核中");
    EXPECT_EQ(User().alipay, "13800000000");
    EXPECT_EQ(User().name, "张三");
    EXPECT_EQ(User().phoneNumber, "");
    EXPECT_EQ(Events("RED_REDRAW_SEND"),
              (std::vector<platform::AnalyticsParams>{{{"source", "ClickRedraw"}}}));
    // The success tip is still up, but Stack() leaves tips out, so empty here means that both the
    // form and the question are gone.
    EXPECT_TRUE(Stack().empty());

    // Bound: the account and name come back read-only, the phone stays editable, no question.
    Open("RedPackageView5");
    EXPECT_TRUE(field(zfb)->readOnly);
    EXPECT_TRUE(field(name)->readOnly);
    EXPECT_FALSE(field(phone)->readOnly);
    EXPECT_EQ(field(zfb)->GetText(), "13800000000");
    Tap(UIType::RedPackageView5, "Panel/ContinueBtn");
    EXPECT_EQ(Dialog(), nullptr);
    // The first cash-out's event is still counted, so this one makes two.
    EXPECT_EQ(Events("RED_REDRAW_SEND").size(), 2u);

    // An account bound without a name: the name binding is confirmed.
    User().name.clear();
    // The account is still bound and only the name was cleared, so the question is about the name
    // alone.
    Open("RedPackageView5");
    world_.Automation().Type(*field(name), "李四");
    Tap(UIType::RedPackageView5, "Panel/ContinueBtn");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->content, "提现账号姓名绑定后不可更改，请确认是否正确。");
}

TEST_F(RedPackageViewsTest, TheFlyingPacket) {
    struct Case {
        const char* name;
        bool button;
        double seconds;    // after the push
        bool onStack;      // the flying packet is still on the stack
        bool unopenAfter;  // hasUnopenReward
        bool buttonAnimates;
    };
    // The two button cases lie on either side of the landing: at 0.9 seconds the packet is in the
    // air and nothing has changed, at 1.8 it has left the stack and set both the flag and the
    // button.
    const Case cases[] = {
        {"no button: gone at once, nothing waits", false, 0.1, false, false, false},
        {"with a button: still flying", true, 0.9, true, false, false},
        {"with a button: landed, the packet waits there", true, 1.8, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The landing case sets this flag, so it is put back before every case and a true value
        // can only come from the current flight.
        User().hasUnopenReward = false;
        RedPackageButton* button = nullptr;
        if (c.button) {
            button = engine::GameObject::Create("RedBtn")->AddComponent<RedPackageButton>();
            SpriteManager::GetSingleton()->AttachRedPacketButton(button);
        } else {
            // Tells the manager that there is no button to fly to, whatever was attached before.
            SpriteManager::GetSingleton()->OnRedPacketDestroyUi();
        }
        std::vector<MsgSubType> posts;
        MessageListener onState([&](const std::any& v) { posts.push_back(std::any_cast<MsgSubType>(v)); });
        Message::AddListener(MsgType::GAME_PLAY_STATE, onState);
        RedPackageFlyContext::Push();
        // The second push comes while the first packet is still up and must add nothing.
        RedPackageFlyContext::Push();
        EXPECT_EQ(UI::ContextManager::Instance().GetCount(), 1) << "never two flying packets";
        world_.RunSeconds(c.seconds);
        // Removed before posts and onState go out of scope at the end of this pass, and before the
        // next Reset() closes anything.
        Message::RemoveListener(MsgType::GAME_PLAY_STATE, onState);
        EXPECT_EQ(!Stack().empty(), c.onStack);
        EXPECT_EQ(User().hasUnopenReward, c.unopenAfter);
        if (button) {
            EXPECT_EQ(button->IsCanOpen(), c.buttonAnimates);
        }
        EXPECT_TRUE(posts.empty()) << "the flying packet neither pauses nor resumes play";
        // The test made this button outside any screen, so clearing the stack is not relied on to
        // remove it.
        if (button) engine::Destroy(&button->GetGameObject());
    }
}

TEST_F(RedPackageViewsTest, HistoryRowsFollowTheRecordsWithTheCashOutAmount) {
    User().redrawCash = 3000;
    // The values are an ordered list in which names may repeat. Each redrawM starts a record and
    // the bonusT after it belongs to that record, so this gives two.
    Open("RedPackageHistoryView",
         {{"redrawM", "A-2"}, {"bonusT", "1772448300000"}, {"redrawM", "A-1"}, {"bonusT", "0"}});
    world_.RunSeconds(0.5);
    // Each row object is named after its order number, which is how the paths below find it.
    const std::string content = "Panel/List/Content/";
    EXPECT_EQ(Label(UIType::RedPackageHistoryView, content + "A-2/Card/Order"), "订单号：A-2");
    // bonusT is Unix time in milliseconds, shown in UTC: 1772448300000 falls on 2 March 2026 at
    // 10:45:00, and 0 on the first second of 1970.
    EXPECT_EQ(Label(UIType::RedPackageHistoryView, content + "A-2/Card/Date"), "日期：2026/03/02 10:45:00");
    EXPECT_EQ(Label(UIType::RedPackageHistoryView, content + "A-1/Card/Date"), "日期：1970/01/01 00:00:00");
    // The records carry no amount; both rows show the threshold, 3000 as 30元.
    for (const char* row : {"A-2", "A-1"})
        EXPECT_EQ(Label(UIType::RedPackageHistoryView, content + row + "/Card/Value"), "30元");
    engine::GameObject* list = Find(UIType::RedPackageHistoryView, "Panel/List/Content");
    // An assertion rather than an expectation, because the lines below index into the children.
    ASSERT_EQ(list->Children().size(), 2u);
    EXPECT_EQ(list->Children()[0]->Name(), "A-2") << "in the order received";
    // The content is exactly as tall as its rows together, with no gaps: two rows give twice one
    // row's height.
    EXPECT_FLOAT_EQ(list->rectTransform.sizeDelta.y, 2 * list->Children()[0]->rectTransform.sizeDelta.y);

    // Entered again with one record: the old rows are gone.
    Reset();
    Open("RedPackageHistoryView", {{"redrawM", "B-1"}});
    world_.Frames(2);
    // Rows being destroyed may still be listed as children, so only the others count. list was
    // found before Reset(), so this relies on the same view object being entered again.
    size_t live = 0;
    for (const auto& row : list->Children())
        live += row->IsDestroying() ? 0 : 1;
    EXPECT_EQ(live, 1u);
}

TEST_F(RedPackageViewsTest, OpenViewPushesEachEntryWithItsData) {
    struct Case {
        const char* type;
        game::ViewValues values;
        // A reference, not a copy, because the check below compares the addresses of catalogue
        // entries.
        const UIType& shown;
    };
    const Case cases[] = {
        {"RedPackageView1", {{"redType", "2"}}, UIType::RedPackageView1},
        {"RedPackageView4", {}, UIType::RedPackageView4},
        {"RedPackageDialog", {{"title", "提示"}, {"content", "内容"}}, UIType::RedPackageDialog},
        {"SettingView", {}, UIType::SettingView},
        {"BattleMainView", {{"page", "1"}}, UIType::BattleMainView},
        {"BattleHistoryView", {}, UIType::BattleHistoryView},
        {"BattleGameView", {{"name", "阿强"}, {"credit", "150"}, {"result", "1"}}, UIType::BattleGameView},
        {"RewardView", {{"itemType", "9"}, {"addValue", "0.58"}}, UIType::RewardView},
        {"RewardView", {{"item", "0:2000"}, {"item", "1:5"}}, UIType::RewardView},
        {"LoginRewardView", {{"day", "1:1:20000"}, {"day", "2:1:20000"}}, UIType::LoginRewardView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset();
        // Called directly instead of through Open(), so no frame runs before the stack is read:
        // the context must be there as soon as the call returns.
        ASSERT_EQ(game::OpenViewByName(c.type, c.values), "");
        ASSERT_FALSE(UI::ContextManager::Instance().Contexts().empty());
        EXPECT_EQ(&UI::ContextManager::Instance().Contexts().back()->ViewType, &c.shown);
    }
    Reset();
    ASSERT_EQ(game::OpenViewByName("RedPackageView1", {{"redType", "2"}}), "");
    // A plain pointer into the stack, good only while the context stays there, so it is read
    // before the next Reset().
    const auto* open =
        dynamic_cast<const RedPackageContext1*>(UI::ContextManager::Instance().Contexts().back().get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->redType, 2);
    Reset();
    ASSERT_EQ(game::OpenViewByName("RedPackageDialog", {{"content", "内容"}, {"hasCloseBtn", "false"}}), "");
    EXPECT_EQ(Dialog()->content, "内容");
    EXPECT_FALSE(Dialog()->hasCloseBtn);
}

TEST_F(RedPackageViewsTest, OpenViewSaysWhyItCannot) {
    // Each entry pairs a call with its full error text. A name may be missing from the catalogue
    // or from that one view: redType suits RedPackageView1 but not RedPackageView3. Compound
    // values need all their parts, so item 9 fails where 0:2000 works, and day 2:1 lacks the third
    // of STATUS:TYPE:CREDIT.
    const std::pair<std::pair<const char*, game::ViewValues>, const char*> cases[] = {
        {{"NoSuchView", {}}, "no view NoSuchView in the catalogue"},
        {{"LotteryView", {{"index", "3"}}}, "no field index"},
        {{"RedPackageView1", {{"redType", "plain"}}}, "bad value for redType: plain"},
        {{"RedPackageView1", {{"colour", "red"}}}, "no field colour"},
        {{"RedPackageView3", {{"redType", "0"}}}, "no field redType"},
        {{"RedPackageHistoryView", {{"bonusT", "1"}}}, "bonusT before its redrawM"},
        {{"RedPackageDialog", {{"hasCloseBtn", "maybe"}}}, "bad value for hasCloseBtn: maybe"},
        {{"RewardView", {{"item", "9"}}}, "bad value for item: 9"},
        {{"LoginRewardView", {{"day", "2:1"}}}, "bad value for day: 2:1"},
        {{"LoginRewardView", {}}, "no check-in list yet (give day=STATUS:TYPE:CREDIT)"},
    };
    for (const auto& [call, error] : cases)
        EXPECT_EQ(game::OpenViewByName(call.first, call.second), error);
    // Checked once after all the calls, with no Reset() between them, so a context left behind by
    // any failed call would show here.
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
