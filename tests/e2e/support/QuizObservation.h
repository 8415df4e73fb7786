#pragma once
// What an outside observer of a quiz run can read: the clips the dev server's song store served
// (from its request log), the object tree and labels a script dumped, and the stored data that
// "--print-saved-data" prints.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quiz_observation {

struct ClipRequest {
    std::string title;
    int status = 0;
};
// The song-clip requests in a part of the server's log, in order.
std::vector<ClipRequest> ClipRequests(const std::string& log);
// The title of the last clip served with success; empty when none.
std::string LastServedClip(const std::string& log);

// The objects of a dump by path.
std::map<std::string, nlohmann::json> DumpedObjects(const std::filesystem::path& dump);
std::string LabelOf(const std::map<std::string, nlohmann::json>& objects, const std::string& path);
float AlphaOf(const std::map<std::string, nlohmann::json>& objects, const std::string& path);
std::vector<std::string> AnswerLabels(const std::map<std::string, nlohmann::json>& objects);
// The names of the clips that audio sources of a dump were playing.
std::vector<std::string> PlayingClips(const std::map<std::string, nlohmann::json>& objects);

// An int preference of the stored data (-1 when absent).
int StoredInt(const std::string& savedData, const std::string& key);
// A float preference of the stored data (NaN when absent).
float StoredFloat(const std::string& savedData, const std::string& key);
// The resource path of the sprite an image of a dump shows: empty when it shows none,
// "(missing PATH)" when the dump has no such object.
std::string SpriteOf(const std::map<std::string, nlohmann::json>& objects, const std::string& path);

}  // namespace quiz_observation
