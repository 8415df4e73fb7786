#pragma once
// Opens any view of the catalogue by its member name, with the plain data of its context given
// as NAME=VALUE pairs, as the game itself would push it: so that every screen can be reached,
// tested and photographed, also those the game's own flow never opens.
//
//   OpenViewByName("RedPackageView1", {{"redType", "0"}});
//   OpenViewByName("RedPackageDialog", {{"content", "红包余额达到100.00元方可提现"}});
//   OpenViewByName("RedPackageHistoryView", {{"redrawM", "A1"}, {"bonusT", "1766620800000"}});
#include <string>
#include <utility>
#include <vector>

namespace game {

using ViewValues = std::vector<std::pair<std::string, std::string>>;

// Empty when the view's context was pushed; otherwise why not (unknown entry, an entry without a
// context in this build, an unknown name or a value that does not read).
std::string OpenViewByName(const std::string& type, const ViewValues& values);

}  // namespace game
