/*
 * Turns the packed table into plain structs in three steps: inflate the zlib stream, parse the
 * result as a protobuf message, copy the message field by field. Decode does the first step and
 * hands over to Parse for the rest. A failed step ends in nullopt, so a caller gets a whole table
 * or none; badly encoded text in the constants is repaired instead of failing the load.
 */
#include "game/config/GameConfigCodec.h"

#include <limits>

#include <google/protobuf/stubs/logging.h>

#include "engine/core/Log.h"
#include "engine/render/text/Utf8.h"
#include "game/config/GameConfig.pb.h"
#include "game/config/ZlibInflate.h"

namespace {

// The library's own messages (it reports invalid UTF-8 in a text field, for one) go to our log,
// not straight to standard error.
void RouteProtobufLogOnce() {
    // The static's initializer runs on the first call only, so the handler is installed once
    // however many tables are parsed.
    static const bool routed = [] {
        google::protobuf::SetLogHandler(
            [](google::protobuf::LogLevel level, const char* file, int line, const std::string& message) {
                // Fatal messages rank above LOGLEVEL_ERROR and so are logged as errors too.
                if (level >= google::protobuf::LOGLEVEL_ERROR)
                    engine::LogError("protobuf ({}:{}): {}", file, line, message);
                else
                    engine::LogWarning("protobuf ({}:{}): {}", file, line, message);
            });
        return true;
    }();
    (void)routed;
}

// A text the game shows: invalid UTF-8 is replaced (U+FFFD) and named in the log, and the rest of
// the table is kept, rather than passing bytes on that no label can draw.
std::string ShownText(const char* field, const std::string& value) {
    std::string out;
    // Only a starting size: the text can grow, since U+FFFD takes three bytes even where it
    // replaces a single bad one.
    out.reserve(value.size());
    bool repaired = false;
    for (std::size_t pos = 0; pos < value.size();) {
        const std::size_t before = pos;
        const char32_t c = engine::utf8::Next(value, pos);
        // Next gives 0xFFFD for bad bytes, but also for a replacement character that really stands
        // in the text. The real one is exactly the bytes EF BF BD, so it is copied without
        // counting as a repair.
        if (c == 0xFFFD && !(pos - before == 3 && value.compare(before, 3, "\xEF\xBF\xBD") == 0))
            repaired = true;
        engine::utf8::Append(out, c);
    }
    if (repaired)
        engine::LogWarning("GameConfig: {} is not valid UTF-8; shown with replacement characters", field);
    return out;
}

GameConfigConstant FromMessage(const configpb::GameConfigConstant& m) {
    GameConfigConstant c;
    c.ITEM_UNKNOW_REDPACK = m.item_unknow_redpack();
    c.ITEM_REDPACK = m.item_redpack();
    c.ITEM_COIN = m.item_coin();
    c.ITEM_LIVE = m.item_live();
    c.ITEM_STAR = m.item_star();
    c.ITEM_BOOSTER_TYPE_HORIZONTAL_BOMB = m.item_booster_type_horizontal_bomb();
    c.ITEM_VERTICAL_BOMB = m.item_vertical_bomb();
    c.ITEM_DYNAMITE = m.item_dynamite();
    c.ITEM_COLOR_BOMB = m.item_color_bomb();
    c.COIN_COST_FULL_VIT = m.coin_cost_full_vit();
    c.COIN_COST_BUY_HINT = m.coin_cost_buy_hint();
    // The quoted name is what the log shows for a repaired text, so keep it in step with the
    // accessor beside it.
    c.LOTTERY_MAN_REPLACE = ShownText("LOTTERY_MAN_REPLACE", m.lottery_man_replace());
    c.LB_NO_MOVES_TITLE = ShownText("LB_NO_MOVES_TITLE", m.lb_no_moves_title());
    c.LB_NO_MOVES_DESC = ShownText("LB_NO_MOVES_DESC", m.lb_no_moves_desc());
    c.LB_NO_TIME_TITLE = ShownText("LB_NO_TIME_TITLE", m.lb_no_time_title());
    c.LB_NO_TIME_DESC = ShownText("LB_NO_TIME_DESC", m.lb_no_time_desc());
    c.LB_NO_LEVEL = ShownText("LB_NO_LEVEL", m.lb_no_level());
    c.LB_COMMONT_ALERT = ShownText("LB_COMMONT_ALERT", m.lb_commont_alert());
    c.LB_REGEN_LEVEL = ShownText("LB_REGEN_LEVEL", m.lb_regen_level());
    c.LB_SHARE_RED_NOTICE = ShownText("LB_SHARE_RED_NOTICE", m.lb_share_red_notice());
    c.LB_FREE = ShownText("LB_FREE", m.lb_free());
    c.LB_FULL = ShownText("LB_FULL", m.lb_full());
    return c;
}

std::vector<GameConfigReward> FromMessages(
    const google::protobuf::RepeatedPtrField<configpb::GameConfigReward>& list) {
    std::vector<GameConfigReward> out;
    out.reserve(list.size());
    // The braces fill the struct by position, here and in the lists below. Where neighbouring
    // members share a type, as in GameConfigRewardLucky, reordering them would still compile but
    // swap their values.
    for (const auto& m : list)
        out.push_back({m.type(), m.value()});
    return out;
}

// Lists keep the order of the message, which matters to their readers: a login reward's index is
// its day, and box star counts add up from the front. With starCnt 10 and 20, 9 stars give the
// first box and 10 the second.
GameConfigAll FromMessage(const configpb::GameConfigAll& m) {
    GameConfigAll all;
    // Reading an absent constants field would yield a default message of zeros and empty texts;
    // the test keeps "absent" apart from that.
    if (m.has_constants()) all.constants = FromMessage(m.constants());
    for (const auto& e : m.rewardluckys())
        all.rewardLuckys.push_back({e.uid(), e.rewardtypes(), e.value(), e.weight()});
    for (const auto& e : m.loginrewards())
        all.loginRewards.push_back({e.uid(), FromMessages(e.rewards())});
    for (const auto& e : m.rewardboxs()) {
        GameConfigRewardBox box;
        box.uId = e.uid();
        box.starCnt = e.starcnt();
        box.rewardCoin = e.rewardcoin();
        // Not range-checked: the enum has a fixed underlying type, so a stored 7 stays 7 and
        // equals neither LIST nor RANDOM.
        box.RewardType = static_cast<REWARDTYPE>(e.rewardtype());
        box.rewards = FromMessages(e.rewards());
        for (const auto& r : e.randomrewards())
            box.randomRewards.push_back({r.weight()});
        all.rewardBoxs.push_back(std::move(box));
    }
    for (const auto& e : m.freerewards())
        all.freeRewards.push_back({e.uid(), e.rewardtype(), e.value(), e.weight()});
    for (const auto& e : m.inits())
        all.inits.push_back({e.uid(), e.type(), e.value()});
    return all;
}

}  // namespace

std::optional<GameConfigAll> GameConfigCodec::Parse(std::string_view message) {
    // The parser takes its size as an int, so a longer message is refused before the cast could
    // change its length.
    if (message.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    RouteProtobufLogOnce();
    configpb::GameConfigAll parsed;
    // The partial parse plus our own check keeps protobuf from printing to stderr itself.
    if (!parsed.ParsePartialFromArray(message.data(), static_cast<int>(message.size()))) {
        engine::LogError("GameConfig: the table is not a valid message");
        return std::nullopt;
    }
    // A partial parse succeeds even when required fields are missing, so this test has to come
    // before the message is copied.
    if (!parsed.IsInitialized()) {
        engine::LogError("GameConfig: the table lacks required fields: {}",
                         parsed.InitializationErrorString());
        return std::nullopt;
    }
    return FromMessage(parsed);
}

std::optional<GameConfigAll> GameConfigCodec::Decode(std::span<const std::uint8_t> packed) {
    std::optional<std::string> message = ZlibInflate::Inflate(packed);
    if (!message) {
        engine::LogError("GameConfig: the table is not a valid zlib stream");
        return std::nullopt;
    }
    // Parse only views the inflated text, which lives until this function returns; the tables it
    // gives back hold their own copies.
    return Parse(*message);
}
