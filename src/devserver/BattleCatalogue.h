#pragma once
// The world battle's cast, fixed in advance in a data file (data/devserver/battle.json): the
// opponent groups handed out in turn, with each opponent's name, balance, the amount robbing them
// wins and whether it succeeds; and the players who rob the account now and then, with what they
// take and how fighting back against them ends.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace devserver {

struct Opponent {
    std::string name;
    int32_t total = 0;   // fen
    int32_t credit = 0;  // fen won when the attempt succeeds
    int32_t result = 0;  // 1 = the attempt succeeds
};

struct Robber {
    std::string name;
    int32_t credit = 0;      // fen taken from the account
    int32_t backResult = 0;  // 1 = fighting back succeeds
    int32_t backCredit = 0;  // fen won back on success
};

struct BattleCatalogue {
    int32_t dayCount = 5;               // attempts per day
    int32_t videoCount = 3;             // extra attempts per day bought with a video
    int32_t robberyChancePercent = 30;  // chance that a heartbeat reports a robbery
    int32_t maxRobberiesPerDay = 3;
    std::vector<std::vector<Opponent>> groups;
    std::vector<Robber> robbers;

    static platform::Result<BattleCatalogue> Load(const std::filesystem::path& file);
    static platform::Result<BattleCatalogue> FromJsonText(const std::string& text);
};

}  // namespace devserver
