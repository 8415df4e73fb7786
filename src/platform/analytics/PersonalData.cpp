/*
 * Masks personal values by member name before they are written to a log. MaskedParam classifies
 * the key: a personal key has its whole value masked by kind, and any other value goes to
 * MaskPersonalInText, which parses JSON and lets MaskMembers apply the same name lookup at each
 * level. No state is kept between calls.
 */
#include "platform/analytics/PersonalData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/crypto/Md5.h"
#include "platform/json/BoundedJson.h"

namespace platform {
namespace {

constexpr std::size_t SHOWN_DIGITS = 4;

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts matter: tolower is undefined for a negative char.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Edits the parsed tree in place and recurses once per nesting level, so the caller must bound the
// depth first.
template <class Json>
void MaskMembers(Json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const PersonalKind kind = PersonalKindOf(it.key());
            // A number is masked through its JSON text and becomes a string: payNumber 12345678
            // turns into "***5678".
            if (kind != PersonalKind::None && it->is_string())
                *it = MaskPersonal(kind, it->template get_ref<const std::string&>());
            else if (kind != PersonalKind::None && it->is_number())
                *it = MaskPersonal(kind, it->dump());
            else
                MaskMembers(*it);
        }
    } else if (value.is_array()) {
        for (auto& inner : value)
            MaskMembers(inner);
    }
}

}  // namespace

// Whole names are compared, not parts: "PHONE" is a Contact, "phoneModel" is None.
PersonalKind PersonalKindOf(std::string_view key) {
    static constexpr std::array<std::string_view, 7> CREDENTIALS{
        "uuid", "token", "deviceId", "idfa", "account", "advertisingId", "imei"};
    static constexpr std::array<std::string_view, 4> CONTACTS{"payNumber", "alipay", "phoneNumber", "phone"};
    static constexpr std::array<std::string_view, 3> NAMES{"name", "holderName", "realName"};
    for (std::string_view k : CREDENTIALS)
        if (SameLetters(k, key)) return PersonalKind::Credential;
    for (std::string_view k : CONTACTS)
        if (SameLetters(k, key)) return PersonalKind::Contact;
    for (std::string_view k : NAMES)
        if (SameLetters(k, key)) return PersonalKind::Name;
    return PersonalKind::None;
}

std::string HashedForLog(std::string_view secret) {
    if (secret.empty()) return {};
    // Eight of the 32 hex digits: equal secrets give equal marks, but two different secrets can
    // share one.
    return "#" + Md5::HexDigest(secret).substr(0, 8);
}

std::string MaskPersonal(PersonalKind kind, std::string_view value) {
    if (value.empty()) return {};  // an empty member says something useful and reveals nothing
    switch (kind) {
        case PersonalKind::None:
            return std::string(value);
        case PersonalKind::Credential:
            return HashedForLog(value);
        case PersonalKind::Contact: {
            // The last few characters, whole bytes of ASCII only (an account may be an e-mail).
            std::string tail;
            for (auto it = value.rbegin(); it != value.rend() && tail.size() < SHOWN_DIGITS; ++it) {
                // Stopping at the first non-ASCII byte from the end keeps a UTF-8 character from
                // being cut: "añ12" gives "***12".
                if (static_cast<unsigned char>(*it) >= 0x80) break;
                tail.insert(tail.begin(), *it);
            }
            return "***" + tail;
        }
        case PersonalKind::Name:
            return "(hidden)";
    }
    // Reached only by a value outside the enumerators, which is hidden too.
    return "(hidden)";
}

std::string MaskPersonalInText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || (text[first] != '{' && text[first] != '['))
        return std::string(text);
    // Checked before parsing because MaskMembers recurses; a text nested too deeply is replaced
    // whole.
    if (!JsonDepthWithin(text, MAX_JSON_DEPTH)) return "(unreadable)";
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::string(text);
    MaskMembers(parsed);
    // The text is written anew, so blanks between members are dropped while ordered_json keeps
    // their order.
    return parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string MaskedParam(std::string_view key, std::string_view value) {
    const PersonalKind kind = PersonalKindOf(key);
    if (kind != PersonalKind::None) return MaskPersonal(kind, value);
    return MaskPersonalInText(value);
}

}  // namespace platform
