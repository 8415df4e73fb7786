#pragma once
// Deployment settings, read from the JSON file given with --settings. Every member is optional in
// the file; absent members keep the built-in defaults, which point at the local dev server
// (https://127.0.0.1:8443, its CA in DevServerPaths::CaFile()) with placeholder cipher values.
// A wrong value stops the start with a message naming the member.
//
// cipherKey and cipherIv are secrets, like the account token: they never go into a log or an
// error text. Use DescribeForLog() to show settings.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace platform {

enum class AdsMode { Instant, Overlay, NoFill };                   // "instant", "overlay", "nofill"
enum class NetworkReachableMode { Reachable, Unreachable, Auto };  // true, false, "auto"

struct Settings {
    static constexpr const char* DEFAULT_ORIGIN = "https://127.0.0.1:8443";
    static constexpr const char* DEFAULT_SONG_STORE = "https://127.0.0.1:8443/songs/";
    // Placeholders of the sizes the reward server's cipher expects; the dev server uses the same.
    static constexpr const char* DEFAULT_CIPHER_KEY = "dev-cipher-key";   // 14 bytes
    static constexpr const char* DEFAULT_CIPHER_IV = "dev-cipher-iv-16";  // 16 bytes
    static constexpr std::size_t CIPHER_IV_SIZE = 16;

    std::string rewardServerOrigin = DEFAULT_ORIGIN;    // https://host[:port], no trailing "/"
    std::string songStoreBaseUrl = DEFAULT_SONG_STORE;  // https URL ending in "/"
    std::string cipherKey = DEFAULT_CIPHER_KEY;         // secret; any non-empty UTF-8 text
    std::string cipherIv = DEFAULT_CIPHER_IV;           // secret; exactly 16 bytes of UTF-8
    std::filesystem::path caFile;                       // PEM bundle; default DevServerPaths::CaFile()
    std::string appVersion = "1.0.0";                   // digits and dots
    std::string packageId = "com.corvex.lyricanto";
    std::string supportEmail = "support@lyricanto.test";
    std::string feedbackEmail = "feedback@lyricanto.test";
    // The store page; "{0}" stands for the package id.
    std::string storePageUrl = "https://127.0.0.1:8443/store/apps/details?id={0}";
    AdsMode ads = AdsMode::Instant;
    NetworkReachableMode networkReachable = NetworkReachableMode::Auto;
    // Song clips play at this integrated loudness (EBU R128); effects keep their own levels.
    double clipLoudnessLufs = -16.0;  // from -40 to -6
    // The clips kept in the data folder together stay within this size; 0 keeps none.
    double clipCacheMegabytes = 64.0;  // from 0 to 100000; 1 MB = 1 048 576 bytes

    static constexpr double MIN_CLIP_LOUDNESS_LUFS = -40.0;
    static constexpr double MAX_CLIP_LOUDNESS_LUFS = -6.0;
    static constexpr double MAX_CLIP_CACHE_MEGABYTES = 100000.0;

    Settings();

    // The built-in defaults, checked (the dev server's CA file must exist).
    static Result<Settings> LoadDefaults();
    // A settings file; a relative caFile is taken from the file's folder.
    static Result<Settings> LoadFile(const std::filesystem::path& file);
    // JSON text; a relative caFile is taken from baseFolder.
    static Result<Settings> FromJsonText(std::string_view text, const std::filesystem::path& baseFolder);

    // Empty when every member is valid; else a message naming the first bad member.
    std::string Validate() const;

    // storePageUrl with the (percent-encoded) application id in place of "{0}".
    std::string StorePageUrlFor(std::string_view applicationId) const;
    static std::string FormatStorePageUrl(std::string_view pattern, std::string_view applicationId);
    std::uint64_t ClipCacheBytes() const;
    // One line for the log, with the secrets left out.
    std::string DescribeForLog() const;
};

const char* AdsModeName(AdsMode mode);

}  // namespace platform
