/*
 * Builds the game's settings from defaults or a JSON file and refuses any set that is not fully
 * usable. LoadFile() reads the text and passes it to FromJsonText(), which checks member names and
 * types, overwrites the defaults, normalises the two server addresses and ends in Validate().
 * LoadDefaults() goes through the same validation, so a caller of either gets valid settings or an
 * error text. The remaining methods derive values from the fields and rely on the ranges and
 * shapes that Validate() enforces.
 */
#include "platform/settings/Settings.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/http/PercentEncoding.h"
#include "platform/json/BoundedJson.h"
#include "platform/settings/DevServerPaths.h"

namespace platform {
namespace {

using nlohmann::json;

// True when OpenSSL can read one certificate from the file. Later certificates, expiry and trust
// are not looked at.
bool HoldsCertificate(const std::filesystem::path& file) {
    BIO* bio = BIO_new_file(file.c_str(), "r");
    if (!bio) return false;
    X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    const bool found = certificate != nullptr;
    X509_free(certificate);
    BIO_free(bio);
    // A failed PEM read leaves entries in OpenSSL's per-thread error queue, where a later OpenSSL
    // user could take them for its own.
    ERR_clear_error();
    return found;
}

// Decodes each sequence to its code point and checks the value as well as the byte pattern. The
// bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9, which is at least 0x80 and so properly two
// bytes long. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // text fails here before it is read.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (n & 0x3F);
        }
        static constexpr std::uint32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 decodes to 0, below the 0x80 that two bytes require),
        // values past the Unicode range and UTF-16 surrogates.
        if (cp < MIN_FOR_LENGTH[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool HasBlankOrControl(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as control characters. Non-ASCII text therefore passes.
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return true;
    return false;
}

// host[:port] of an origin or URL; host is a name, an IPv4 address or [IPv6].
bool IsValidAuthority(std::string_view authority) {
    // Refusing these characters keeps paths, queries and user names ("user@host") out of the
    // authority.
    if (authority.empty() || authority.find_first_of("/?#@\\") != std::string_view::npos) return false;
    std::string_view host = authority;
    std::string_view port;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        // A closing bracket at index 1 means "[]", an address with nothing in it.
        if (close == std::string_view::npos || close == 1) return false;
        host = authority.substr(0, close + 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
            if (port.empty()) return false;
        }
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        // The last colon splits off the port, so an unbracketed "::1" becomes host ":" and port
        // "1"; the colon left in the host makes the check below refuse it.
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) return false;
    }
    if (host.empty() || (host.find(':') != std::string_view::npos && host.front() != '[')) return false;
    if (!port.empty()) {
        // Five digits keep the value at 99999 or less, so the sum below cannot overflow before the
        // range check.
        if (port.size() > 5) return false;
        int value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return false;
    }
    return true;
}

constexpr std::string_view HTTPS = "https://";

std::string MemberError(std::string_view member, std::string_view problem) {
    return "settings member \"" + std::string(member) + "\" " + std::string(problem);
}

// Strips one trailing "/" from an origin; the API root is built as origin + "//api/...".
std::string NormaliseOrigin(std::string origin) {
    if (origin.size() > HTTPS.size() && origin.back() == '/') origin.pop_back();
    return origin;
}

std::string NormaliseBaseUrl(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

// Every way of loading settings ends here, so a rule added to Validate() applies to defaults and
// files alike.
Result<Settings> Checked(Settings settings) {
    if (std::string error = settings.Validate(); !error.empty()) return Error{error};
    return settings;
}

// Null when the member is absent. The pointer leads into `root` and must not outlive it.
const json* Member(const json& root, const char* name) {
    auto it = root.find(name);
    return it == root.end() ? nullptr : &*it;
}

}  // namespace

// These names match the words FromJsonText() accepts for "ads"; keep both in step when adding a
// mode.
const char* AdsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Instant:
            return "instant";
        case AdsMode::Overlay:
            return "overlay";
        case AdsMode::NoFill:
            return "nofill";
    }
    return "?";
}

Settings::Settings() : caFile(DevServerPaths::CaFile()) {}

// Defaults are validated too, and that reads the disk: this fails as long as the default CA file
// does not exist.
Result<Settings> Settings::LoadDefaults() {
    return Checked(Settings());
}

Result<Settings> Settings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{"cannot read the settings file " + file.string()};
    std::stringstream text;
    // An empty file leaves the text empty, which FromJsonText() reports as invalid JSON.
    text << in.rdbuf();
    // A relative caFile is resolved against the settings file's own folder. For a bare file name
    // that folder is empty, which leaves the working directory.
    auto loaded = FromJsonText(text.str(), file.parent_path());
    if (!loaded) return Error{file.string() + ": " + loaded.ErrorMessage()};
    return loaded;
}

Result<Settings> Settings::FromJsonText(std::string_view text, const std::filesystem::path& baseFolder) {
    json root = ParseBoundedJson(text);
    if (root.is_discarded()) return Error{"the settings are not valid JSON"};
    if (!root.is_object()) return Error{"the settings must be one JSON object"};

    // A new member must be added to one of these lists as well as read below, or the loop refuses
    // it as unknown.
    static constexpr const char* STRING_MEMBERS[] = {
        "rewardServerOrigin", "songStoreBaseUrl", "cipherKey",     "cipherIv",     "caFile", "appVersion",
        "packageId",          "supportEmail",     "feedbackEmail", "storePageUrl", "ads"};
    static constexpr const char* NUMBER_MEMBERS[] = {"clipLoudnessLufs", "clipCacheMegabytes"};
    // Checking names and types up front lets the get<>() calls below run without throwing.
    // networkReachable takes two types, so it is checked where it is read.
    for (const auto& [name, value] : root.items()) {
        bool text = false;
        bool number = false;
        for (const char* member : STRING_MEMBERS)
            text = text || name == member;
        for (const char* member : NUMBER_MEMBERS)
            number = number || name == member;
        if (!text && !number && name != "networkReachable")
            return Error{MemberError(name, "is not a known setting")};
        if (text && !value.is_string()) return Error{MemberError(name, "must be a text")};
        if (number && !value.is_number()) return Error{MemberError(name, "must be a number")};
    }

    Settings s;
    // An absent member leaves the field at its default.
    auto text_of = [&](const char* name, std::string& field) {
        if (const json* v = Member(root, name)) field = v->get<std::string>();
    };
    text_of("rewardServerOrigin", s.rewardServerOrigin);
    text_of("songStoreBaseUrl", s.songStoreBaseUrl);
    text_of("cipherKey", s.cipherKey);
    text_of("cipherIv", s.cipherIv);
    text_of("appVersion", s.appVersion);
    text_of("packageId", s.packageId);
    text_of("supportEmail", s.supportEmail);
    text_of("feedbackEmail", s.feedbackEmail);
    text_of("storePageUrl", s.storePageUrl);
    if (const json* v = Member(root, "clipLoudnessLufs")) s.clipLoudnessLufs = v->get<double>();
    if (const json* v = Member(root, "clipCacheMegabytes")) s.clipCacheMegabytes = v->get<double>();
    if (const json* v = Member(root, "caFile")) {
        std::filesystem::path ca = v->get<std::string>();
        // With base "/etc/app", "ca.pem" becomes "/etc/app/ca.pem". An empty path stays empty, so
        // Validate() sees it as missing rather than as the folder itself.
        s.caFile = ca.is_relative() && !ca.empty() ? baseFolder / ca : ca;
    }
    if (const json* v = Member(root, "ads")) {
        const auto mode = v->get<std::string>();
        if (mode == "instant")
            s.ads = AdsMode::Instant;
        else if (mode == "overlay")
            s.ads = AdsMode::Overlay;
        else if (mode == "nofill")
            s.ads = AdsMode::NoFill;
        else
            return Error{MemberError("ads", "must be \"instant\", \"overlay\" or \"nofill\"")};
    }
    if (const json* v = Member(root, "networkReachable")) {
        if (v->is_boolean())
            s.networkReachable =
                v->get<bool>() ? NetworkReachableMode::Reachable : NetworkReachableMode::Unreachable;
        else if (v->is_string() && v->get<std::string>() == "auto")
            s.networkReachable = NetworkReachableMode::Auto;
        else
            return Error{MemberError("networkReachable", "must be true, false or \"auto\"")};
    }
    // Normalise before validating: Validate() allows no slash after the origin and demands one at
    // the end of the base URL.
    s.rewardServerOrigin = NormaliseOrigin(std::move(s.rewardServerOrigin));
    s.songStoreBaseUrl = NormaliseBaseUrl(std::move(s.songStoreBaseUrl));
    return Checked(std::move(s));
}

// Returns the message for the first problem found, in the order of the checks, or an empty string
// when all pass. It opens the CA file, so the result can change with the disk.
std::string Settings::Validate() const {
    {
        std::string_view origin = rewardServerOrigin;
        // The prefix test must come first, as substr() throws when the text is shorter than the
        // prefix.
        if (!origin.starts_with(HTTPS) || HasBlankOrControl(origin) ||
            !IsValidAuthority(origin.substr(HTTPS.size())))
            return MemberError("rewardServerOrigin", "must be an https origin such as https://host:port");
    }
    {
        std::string_view url = songStoreBaseUrl;
        // back() is reached only once the prefix test has shown that the URL is not empty.
        const bool shaped = url.starts_with(HTTPS) && !HasBlankOrControl(url) &&
                            url.find_first_of("?#") == std::string_view::npos && url.back() == '/';
        const auto rest = shaped ? url.substr(HTTPS.size()) : std::string_view{};
        if (!shaped || !IsValidAuthority(rest.substr(0, rest.find('/'))))
            return MemberError("songStoreBaseUrl", "must be an https URL ending in \"/\"");
    }
    if (cipherKey.empty() || !IsValidUtf8(cipherKey))
        return MemberError("cipherKey", "must be a non-empty UTF-8 text");
    // The size counts bytes, not characters: an accented letter takes two of them.
    if (cipherIv.size() != CIPHER_IV_SIZE || !IsValidUtf8(cipherIv))
        return MemberError("cipherIv", "must be 16 bytes of UTF-8");
    {
        std::error_code ec;
        // The error_code overload turns a missing or unreachable path into false instead of an
        // exception, and opening the file shows that it can be read.
        if (caFile.empty() || !std::filesystem::is_regular_file(caFile, ec) || !std::ifstream(caFile))
            return MemberError("caFile", "names no readable file: " + caFile.string() +
                                             " (the dev server writes its CA to " +
                                             DevServerPaths::CaFile().string() + " when it first starts)");
        // A file without a certificate would be accepted here and fail every request later.
        if (!HoldsCertificate(caFile))
            return MemberError("caFile", "holds no PEM certificate: " + caFile.string());
    }
    {
        bool ok = !appVersion.empty() && appVersion.front() != '.' && appVersion.back() != '.';
        for (std::size_t i = 0; ok && i < appVersion.size(); ++i) {
            const char c = appVersion[i];
            // Refuses an empty part as in "1..2". Index i - 1 is valid because the first character
            // is already known not to be a dot.
            ok = (c >= '0' && c <= '9') || (c == '.' && appVersion[i - 1] != '.');
        }
        if (!ok) return MemberError("appVersion", "must be digits separated by dots, such as 1.2.3");
    }
    {
        bool ok = !packageId.empty();
        for (char c : packageId)
            ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_');
        if (!ok) return MemberError("packageId", "must be an application id such as com.example.app");
    }
    for (const auto& [name, mail] :
         {std::pair<const char*, const std::string*>{"supportEmail", &supportEmail},
          {"feedbackEmail", &feedbackEmail}}) {
        // Exactly one "@" with text on both sides is enough, so "a@b" passes.
        const auto at = mail->find('@');
        if (at == 0 || at == std::string::npos || at + 1 == mail->size() ||
            mail->find('@', at + 1) != std::string::npos || HasBlankOrControl(*mail) || !IsValidUtf8(*mail))
            return MemberError(name, "must be an e-mail address");
    }
    {
        std::string_view url = storePageUrl;
        if (!(url.starts_with(HTTPS) || url.starts_with("market://")) ||
            url.find("{0}") == std::string_view::npos || HasBlankOrControl(url))
            return MemberError("storePageUrl", "must be an https:// or market:// address containing {0}");
    }
    // Written this way round so that NaN fails too.
    if (!(clipLoudnessLufs >= MIN_CLIP_LOUDNESS_LUFS && clipLoudnessLufs <= MAX_CLIP_LOUDNESS_LUFS))
        return MemberError("clipLoudnessLufs", "must be a loudness from -40 to -6 (LUFS)");
    // The upper bound also keeps the byte count in ClipCacheBytes() far inside 64 bits.
    if (!(clipCacheMegabytes >= 0.0 && clipCacheMegabytes <= MAX_CLIP_CACHE_MEGABYTES))
        return MemberError("clipCacheMegabytes", "must be a size from 0 to 100000 (megabytes)");
    return {};
}

// Rounds to whole bytes, so 1.5 gives 1572864. The conversion relies on Validate() having excluded
// negative values and NaN.
std::uint64_t Settings::ClipCacheBytes() const {
    return static_cast<std::uint64_t>(std::llround(clipCacheMegabytes * 1024.0 * 1024.0));
}

std::string Settings::StorePageUrlFor(std::string_view applicationId) const {
    return FormatStorePageUrl(storePageUrl, applicationId);
}

std::string Settings::FormatStorePageUrl(std::string_view pattern, std::string_view applicationId) {
    const std::string id = PercentEncodePathSegment(applicationId);
    std::string url;
    // Replaces each {0}: "a={0}&b={0}" with "com.x" gives "a=com.x&b=com.x". Cutting the handled
    // part off the front means inserted text is never searched again.
    for (auto at = pattern.find("{0}"); at != std::string_view::npos; at = pattern.find("{0}")) {
        url.append(pattern.substr(0, at));
        url.append(id);
        pattern.remove_prefix(at + 3);
    }
    url.append(pattern);
    return url;
}

// Leaves out the cipher key and IV so they do not reach the logs; the two mail addresses and the
// store page pattern are not listed either. Keep secrets out when adding a field.
std::string Settings::DescribeForLog() const {
    const char* reachable = networkReachable == NetworkReachableMode::Auto        ? "auto"
                            : networkReachable == NetworkReachableMode::Reachable ? "true"
                                                                                  : "false";
    return "rewardServerOrigin=" + rewardServerOrigin + " songStoreBaseUrl=" + songStoreBaseUrl +
           " caFile=" + caFile.string() + " appVersion=" + appVersion + " packageId=" + packageId +
           " ads=" + AdsModeName(ads) + " networkReachable=" + reachable +
           fmt::format(" clipLoudnessLufs={} clipCacheMegabytes={}", clipLoudnessLufs, clipCacheMegabytes) +
           " (cipher key and IV not shown)";
}

}  // namespace platform
