/*
 * Turns text that a run left behind into values a test can compare. ClipRequests parses the server
 * log and LastServedClip filters its result; DumpedObjects flattens a dump into the map that the
 * label, alpha, sprite and clip lookups search. Absent data comes back as a marker value instead
 * of an exception, so the test's own comparison reports it.
 */
#include "e2e/support/QuizObservation.h"

#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace quiz_observation {

std::vector<ClipRequest> ClipRequests(const std::string& log) {
    // "2026-03-02T10:00:01.234 SONGS account=- 200 青瓦听雨.mp3", with "(slow 6000 ms) " before the
    // status when a fault held the answer back.
    std::vector<ClipRequest> requests;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string time, kind, account, word;
        if (!(words >> time >> kind >> account) || kind != "SONGS") continue;
        // Skips a bracketed note word by word: for "(slow 6000 ms) 200" the inner loop stops at
        // "ms)", and the outer one then reads "200", which stays in word as the status.
        while (words >> word && word.front() == '(') {
            while (word.back() != ')' && words >> word) {
            }
        }
        std::string file;
        // Takes the rest of the line, not one word, so a title containing spaces stays whole.
        std::getline(words, file);
        if (!file.empty() && file.front() == ' ') file.erase(0, 1);
        if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".mp3") != 0) continue;
        requests.push_back({file.substr(0, file.size() - 4), std::atoi(word.c_str())});
    }
    return requests;
}

std::string LastServedClip(const std::string& log) {
    std::string last;
    for (const ClipRequest& r : ClipRequests(log)) {
        // Failed requests are passed over, so a 404 after a 200 leaves the earlier title in place.
        if (r.status == 200) last = r.title;
    }
    return last;
}

std::map<std::string, nlohmann::json> DumpedObjects(const std::filesystem::path& dump) {
    std::map<std::string, nlohmann::json> objects;
    std::ifstream in(dump);
    const auto parsed = nlohmann::json::parse(in, nullptr, false);
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
        // Each entry keeps its whole subtree as well; if two objects share a path, the one visited
        // later wins.
        objects[o.value("path", "")] = o;
        for (const auto& child : o.value("children", nlohmann::json::array()))
            walk(child);
    };
    if (parsed.is_object()) {
        for (const auto& scene : parsed["scenes"])
            for (const auto& o : scene["objects"])
                walk(o);
    }
    return objects;
}

std::string LabelOf(const std::map<std::string, nlohmann::json>& objects, const std::string& path) {
    auto found = objects.find(path);
    return found == objects.end() ? "(missing " + path + ")" : found->second.value("text", "(no text)");
}

// Returns -1 both for a missing object and for one without an alpha, so the two cases look alike
// here, unlike in LabelOf.
float AlphaOf(const std::map<std::string, nlohmann::json>& objects, const std::string& path) {
    auto found = objects.find(path);
    return found == objects.end() ? -1.0f : found->second.value("alpha", -1.0f);
}

std::vector<std::string> AnswerLabels(const std::map<std::string, nlohmann::json>& objects) {
    std::vector<std::string> labels;
    // The result has four entries whatever the dump holds; a missing answer leaves its "(missing
    // ...)" text at its own index.
    for (int i = 0; i < 4; ++i)
        labels.push_back(LabelOf(objects, "QuizCanvas/QuizPage/Answer" + std::to_string(i) + "/Label"));
    return labels;
}

std::vector<std::string> PlayingClips(const std::map<std::string, nlohmann::json>& objects) {
    std::vector<std::string> clips;
    // Clips come in path order, not in the order they started, and a clip playing on two sources
    // is listed twice.
    for (const auto& [path, object] : objects) {
        for (const auto& source : object.value("audio", nlohmann::json::array()))
            if (source.value("playing", false)) clips.push_back(source.value("clip", ""));
    }
    return clips;
}

// Also gives -1 for unreadable JSON or a value stored as a non-integer, so a stored -1 cannot be
// told from absence.
int StoredInt(const std::string& savedData, const std::string& key) {
    const auto parsed = nlohmann::json::parse(savedData, nullptr, false);
    if (!parsed.is_object()) return -1;
    for (const auto& entry : parsed["preferences"]) {
        if (entry.value("key", "") == key && entry["value"].is_number_integer())
            return entry["value"].get<int>();
    }
    return -1;
}

// Whole numbers are accepted too, so 2 reads as 2.0. NaN equals nothing, so a near-comparison with
// an absent value fails.
float StoredFloat(const std::string& savedData, const std::string& key) {
    const auto parsed = nlohmann::json::parse(savedData, nullptr, false);
    if (parsed.is_object()) {
        for (const auto& entry : parsed["preferences"]) {
            if (entry.value("key", "") == key && entry["value"].is_number())
                return entry["value"].get<float>();
        }
    }
    return std::numeric_limits<float>::quiet_NaN();
}

std::string SpriteOf(const std::map<std::string, nlohmann::json>& objects, const std::string& path) {
    const auto found = objects.find(path);
    return found == objects.end() ? "(missing " + path + ")" : found->second.value("sprite", "");
}

}  // namespace quiz_observation
