#include <gtest/gtest.h>

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/TempAssets.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "game/config/support/ConfigWorld.h"
#include "game/config/support/WireBytes.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/support/LogCapture.h"
#include "game/ui/LangProxy.h"
#include "game/ui/LocalizationComponents.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/SetLocalizedText.h"

namespace {

using testing_media::TempAssets;

// A packed text table of one or more languages, as "Data/Lang" holds it.
std::string PackedTable(
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& languages,
    const std::string& trailer = "") {
    // The outer dict maps a language name to an inner dict of keys and strings. Entries are
    // written in the order given, which the getTexts test relies on. Texts are not escaped, so
    // they must not contain markup characters.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [name, texts] : languages) {
        xml += "<key>" + name + "</key>\n<dict>\n";
        for (const auto& [key, text] : texts)
            xml += "<key>" + key + "</key><string>" + text + "</string>\n";
        xml += "</dict>\n";
    }
    // The trailer is added before compression, so it turns up as extra bytes behind the plist once
    // the table is unpacked.
    xml += "</dict>\n</plist>\n" + trailer;
    const auto bytes = WireBytes::Compress(xml);
    return {bytes.begin(), bytes.end()};
}

// Init and the frames until it reports back.
bool InitLang(ConfigWorld& world) {
    // A true result means that Init called back, not that a table was loaded: the callback also
    // comes for a missing or damaged table. Tests that care look at IsInited or at a text.
    bool done = false;
    LangProxy::Instance()->Init([&done] { done = true; });
    return world.RunUntil([&done] { return done; });
}

UI::LocalizedText* MakeLabel(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Text is added first, because the localized label writes its result into the Text of the same
    // object, where LabelText reads it.
    object->AddComponent<engine::Text>();
    return object->AddComponent<UI::LocalizedText>();
}

const std::string& LabelText(UI::LocalizedText* label) {
    return label->GetComponent<engine::Text>()->text;
}

// Covers the time before and after the load. A lookup without a table returns its key, so the
// label first shows LB_NETWORK_ERROR; when the table arrives it changes without another call on
// the label.
TEST(LangProxy, BeforeTheTableArrivesALookupIsItsKeyAndALabelShowsItsTextOnArrival) {
    ConfigWorld world;
    LangProxy* lang = LangProxy::Instance();
    EXPECT_EQ(lang->CurrentLang(), "ENGLISH");
    EXPECT_EQ(lang->getText("LB_NETWORK_ERROR"), "LB_NETWORK_ERROR");
    EXPECT_TRUE(lang->getTexts("LB_LOADING_TIPS").empty());

    UI::LocalizedText* label = MakeLabel("NetworkError");
    label->SetTextID("LB_NETWORK_ERROR");
    EXPECT_EQ(LabelText(label), "LB_NETWORK_ERROR");
    int completions = 0;
    // Kept in a variable so the same listener can be removed at the end; it refers to the local
    // counter and must not stay registered after the test.
    MessageListener onCompleted([&](const std::any&) { ++completions; });
    Message::AddListener(MsgType::INIT_LANG_COMPLETED, onCompleted);

    ASSERT_TRUE(InitLang(world));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lang->CurrentLang(), "CHINESESIMPLIFIED");
    EXPECT_EQ(LabelText(label), "网络异常，请检查网络后重试");
    EXPECT_EQ(lang->getText("LB_NETWORK_ERROR"), "网络异常，请检查网络后重试");
    Message::RemoveListener(MsgType::INIT_LANG_COMPLETED, onCompleted);
}

TEST(LangProxy, TheShippedTableHoldsEveryKeyTheGameLooksUp) {
    ConfigWorld world;
    ASSERT_TRUE(InitLang(world));
    LangProxy* lang = LangProxy::Instance();
    // A key without a text comes back unchanged, so a result that differs from the key proves
    // there is an entry. A new key that the game looks up belongs in this list.
    std::vector<std::string> keys = {"LB_NETWORK_ERROR",
                                     "LB_COIN_NOT_ENOUGH",
                                     "LB_TODAY_LUCKY_COUNT_OF_LESS",
                                     "LB_BATTLE_NOTIFY",
                                     "LB_BATTLE_SUCCESS_CNT",
                                     "LB_FIRST_RED_GET_HINT",
                                     "LB_RED_GET_HINT",
                                     LangProxy::DIALOG_EXITAFFIRM_TITLE,
                                     LangProxy::DIALOG_EXITAFFIRM_CONTEXT,
                                     LangProxy::DIALOG_EXITAFFIRM_BTN_OK,
                                     LangProxy::DIALOG_EXITAFFIRM_BTN_CENTER,
                                     LangProxy::LB_COMPLETED_NOTICE_TITLE,
                                     LangProxy::LB_COMPLETED_NOTICE_CONTEXT,
                                     LangProxy::LB_GAME_OVER_TIP,
                                     LangProxy::LB_GAME_TIP,
                                     LangProxy::SPEEDLEVELUP,
                                     LangProxy::SPEEDLEVELUP2,
                                     LangProxy::SPEEDLEVELUP3,
                                     LangProxy::VIT_FULL};
    for (int i = 1; i <= 10; ++i)
        keys.push_back("LB_GUIDE_" + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        keys.push_back("DAY_" + std::to_string(i));
    for (const std::string& key : keys)
        EXPECT_NE(lang->getText(key), key) << key << " has no text";

    EXPECT_GE(lang->getTexts("LB_LOADING_TIPS").size(), 3u);
    // The network tip is shown with the server's error after it, so it stays as it is.
    EXPECT_EQ(lang->getText(LangProxy::LANG_NETWORK_ERROR), "网络异常");
    // Names are given without the percent signs: the pair name, 小明 fills %name% in the table's
    // text.
    EXPECT_EQ(lang->getText("LB_BATTLE_NOTIFY", {{"name", "小明"}, {"value", "1.50元"}}),
              "小明抢走了你1.50元，快去抢回来吧！");
    EXPECT_EQ(lang->getText("LB_BATTLE_SUCCESS_CNT", {{"cnt1", "3"}}), "已成功抢夺3次");
}

// Runs LangProxy on a table written by the test. assets is declared before world, so the world is
// destroyed first, while its asset folder still exists.
class LangTableTest : public ::testing::Test {
protected:
    void Start(const std::string& packed) {
        // The file has to be in place before the world is built and Init runs.
        assets.Resource("Data/Lang.bytes", packed);
        ConfigWorld::Options options;
        options.assetsRoot = assets.Root();
        // Leaves out the built resources, so the shipped table cannot stand in for the test's own.
        options.withBuiltResources = false;
        world = std::make_unique<ConfigWorld>(options);
        ASSERT_TRUE(InitLang(*world));
    }
    TempAssets assets;
    std::unique_ptr<ConfigWorld> world;
};

TEST_F(LangTableTest, TemplatesAndPlaceholderValues) {
    Start(PackedTable({{"CHINESESIMPLIFIED", {{"LB_FREE", "免费"}, {"LB_PAIR", "%a% 与 %b%"}}}}));
    LangProxy* lang = LangProxy::Instance();
    // A key without an entry works as a template.
    EXPECT_EQ(lang->getText("日期：%date%", {{"date", "2021-05-20"}}), "日期：2021-05-20");
    // When a name is given twice the later value wins: B8, not A7.
    EXPECT_EQ(lang->getText("订单号：%id%", {{"id", "A7"}, {"id", "B8"}}), "订单号：B8");
    // Each placeholder is replaced once by a value that looks like a placeholder itself. Going
    // over the result again would find %x% every time and never finish.
    EXPECT_EQ(lang->getText("%x%%x%", {{"x", "%x%"}}), "%x%%x%") << "a value is not replaced again";
    EXPECT_EQ(lang->getText(""), "");
    // The pair form looks each value up: a key gives its text, anything else stays.
    const std::array<LangParam, 2> params{LangParam{"a", "LB_FREE"}, LangParam{"b", "05/20/2021"}};
    EXPECT_EQ(lang->getText("LB_PAIR", params), "免费 与 05/20/2021");
}

TEST_F(LangTableTest, GetTextsCollectsEveryMatchingKeyTrimmedInTableOrder) {
    Start(PackedTable({{"CHINESESIMPLIFIED",
                        {{"LB_LOADING_TIPS_2", "  第二条 "},
                         {"OTHER", "x"},
                         {"LB_LOADING_TIPS_1", "\n第一条\t"},
                         {"LB_LOADING_TIPS_10", "第十条"}}}}));
    // The order 2, 1, 10 is that of the table: sorting by number would give 1, 2, 10 and sorting
    // by key 1, 10, 2. Spaces, tabs and line breaks around a text are trimmed, and OTHER does not
    // match.
    EXPECT_EQ(LangProxy::Instance()->getTexts("LB_LOADING_TIPS"),
              (std::vector<std::string>{"第二条", "第一条", "第十条"}));
}

TEST_F(LangTableTest, ALanguageNamedByAPartOfTheDefaultIsUsedAndBecomesCurrent) {
    // The default is CHINESESIMPLIFIED, which contains CHINESE. ENGLISH stands first in the table,
    // so simply taking the first language would fail here.
    Start(PackedTable({{"ENGLISH", {{"K", "english"}}}, {"CHINESE", {{"K", "中文"}}}}));
    LangProxy* lang = LangProxy::Instance();
    EXPECT_EQ(lang->CurrentLang(), "CHINESE");
    EXPECT_EQ(lang->getText("K"), "中文");
}

TEST_F(LangTableTest, WithNeitherTheCurrentNorTheDefaultLanguageEveryKeyStandsForItself) {
    Start(PackedTable({{"ENGLISH", {{"K", "english"}}}}));
    // English is not used as a substitute although it is the one language in the table: the lookup
    // gives K, not english.
    EXPECT_EQ(LangProxy::Instance()->getText("K"), "K");
    EXPECT_TRUE(LangProxy::Instance()->getTexts("K").empty());
}

TEST_F(LangTableTest, EverythingAfterTheLastPlistTagIsCutOff) {
    // The length is passed because the literal begins with zero bytes, at which a plain C string
    // would end. The stray <dict> and the \xff byte would upset an XML parser if the tail were not
    // cut off.
    Start(PackedTable({{"CHINESESIMPLIFIED", {{"K", "好"}}}},
                      std::string("\0\0 trailing bytes <dict> \xff", 26)));
    EXPECT_TRUE(LangProxy::Instance()->IsInited());
    EXPECT_EQ(LangProxy::Instance()->getText("K"), "好");
}

TEST_F(LangTableTest, ChangingTheLanguageStoresItAndRefreshesLabelsUntilTheNextInit) {
    Start(PackedTable({{"CHINESESIMPLIFIED", {{"K", "中文"}}}, {"ENGLISH", {{"K", "english"}}}}));
    UI::LocalizedText* label = MakeLabel("Label");
    label->SetTextID("K");
    EXPECT_EQ(LabelText(label), "中文");

    // Labels follow at once, with no frame run in between, and the choice is saved under lang.
    LangProxy::Instance()->ChangeLanguage("ENGLISH");
    EXPECT_EQ(LabelText(label), "english");
    EXPECT_EQ(world->SaveFile().GetString("lang", ""), "ENGLISH");

    // A new Init goes back to the default language even though the save still holds ENGLISH.
    ASSERT_TRUE(InitLang(*world));
    EXPECT_EQ(LangProxy::Instance()->CurrentLang(), "CHINESESIMPLIFIED");
    label->Refresh();
    EXPECT_EQ(LabelText(label), "中文");
}

// First runs Init with no table at all, then loads a good one and replaces it with damaged ones.
// Init reports back in each case, and a failed load leaves the earlier texts in force.
TEST_F(LangTableTest, AMissingOrDamagedTableKeepsWhatWasThere) {
    LogCapture log;
    {
        ConfigWorld::Options options;
        options.assetsRoot = assets.Root();
        options.withBuiltResources = false;
        ConfigWorld empty(options);
        ASSERT_TRUE(InitLang(empty));
        // HasInit says that an Init has run, IsInited that a table was taken over; here the two
        // differ.
        EXPECT_TRUE(LangProxy::Instance()->HasInit());
        EXPECT_FALSE(LangProxy::Instance()->IsInited());
        EXPECT_EQ(LangProxy::Instance()->getText("K"), "K");
        EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Lang Asset is null!"), log.lines.end());
    }
    Start(PackedTable({{"CHINESESIMPLIFIED", {{"K", "好"}}}}));
    // The three forms of damage are four bytes that are no complete packed table, a packed table
    // cut after ten bytes, and data that unpacks properly into a plist that breaks off after a
    // key.
    for (const std::string& damaged :
         {std::string("\x78\x9c\x01\x02", 4), PackedTable({}, "").substr(0, 10), [] {
              const auto b = WireBytes::Compress("<plist><dict><key>A</key>");
              return std::string(b.begin(), b.end());
          }()}) {
        assets.Resource("Data/Lang.bytes", damaged);
        // Makes the resources notice the replaced file before Init reads it again.
        world->Resources().Refresh();
        ASSERT_TRUE(InitLang(*world));
        EXPECT_EQ(LangProxy::Instance()->getText("K"), "好");
    }
}

TEST_F(LangTableTest, NulCharactersAndMalformedUtf8AreReadWithoutAborting) {
    // Both aborted the game at start inside the property-list library.
    Start(PackedTable({{"CHINESESIMPLIFIED",
                        {{"OVERLONG", "a\xC0\x80z"},
                         {"LITERAL", std::string("b\0y", 3)},
                         {"SURROGATE", "\xED\xA0\x80"},
                         {"GOOD", "好"}}}}));
    LangProxy* lang = LangProxy::Instance();
    EXPECT_EQ(lang->getText("OVERLONG"), "a\uFFFD\uFFFDz");
    EXPECT_EQ(lang->getText("SURROGATE"), "\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(lang->getText("GOOD"), "好");
    EXPECT_EQ(lang->getText("LITERAL").find('\0'), std::string::npos);
    EXPECT_TRUE(lang->getText("LITERAL").starts_with("b"));
}

TEST_F(LangTableTest, LabelPlaceholdersAndKeySwitches) {
    Start(PackedTable({{"CHINESESIMPLIFIED", {{"CNT", "第%n%次"}, {"NAME", "%who%来了"}}}}));
    UI::LocalizedText* label = MakeLabel("Label");
    label->SetTextID("CNT");
    // The list holds names and values in turn. With an odd length all of it is dropped, even the
    // complete pair n, 3, so the placeholder stays visible.
    label->Refresh(std::vector<std::string>{"n", "3", "odd"});  // odd length: ignored
    EXPECT_EQ(LabelText(label), "第%n%次");
    label->Refresh(std::vector<std::string>{"n", "3"});
    EXPECT_EQ(LabelText(label), "第3次");
    label->SetTextID("");
    EXPECT_EQ(label->TextID(), "CNT") << "an empty key is ignored";
    // Changes the key and fills its placeholders in one call.
    label->RefreshTextID("NAME", {"who", "小红"});
    EXPECT_EQ(label->TextID(), "NAME");
    EXPECT_EQ(LabelText(label), "小红来了");
}

TEST_F(LangTableTest, LayoutsCreateLocalizedLabelsAndSwitchTheirKeys) {
    Start(PackedTable({{"CHINESESIMPLIFIED", {{"TITLE", "标题"}, {"OTHER", "另一个"}}}}));
    // The layout's component names are resolved through this registry, so both registrations must
    // come before Parse.
    engine::ComponentRegistry registry;
    engine::RegisterBuiltinComponents(registry);
    UI::RegisterLocalizationComponents(registry);
    auto layout = engine::Template::Parse(R"({"name": "Panel", "children": [
        {"name": "Title", "components": [{"component": "Text"}, {"component": "LocalizedText", "TextID": "TITLE"}]},
        {"name": "Switch", "components": [{"component": "SetLocalizedText", "text": "Title"}]}]})",
                                          "Test/Panel.json", registry);
    ASSERT_TRUE(layout) << layout.ErrorMessage();
    auto panel = layout.Value()->Instantiate(nullptr, world->Resources());
    ASSERT_TRUE(panel) << panel.ErrorMessage();
    engine::GameObject* title = panel.Value()->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "标题");
    // The switch names its target by object, here Title, and the new key shows in that object's
    // Text straight away.
    panel.Value()->Find("Switch")->GetComponent<UI::SetLocalizedText>()->SetupTextID("OTHER");
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "另一个");
}

}  // namespace
