#pragma once
// Personal data and credentials never reach an analytics line or a log as they are: the device
// uuid works as the account's password, and a cash-out names an Alipay account, a phone number
// and a person. These helpers mask them where the lines are written, so every caller is covered.
//
//   "uuid": "6f1c…"          -> "#3a9c41d2"   (a short hash: tells devices apart, reveals nothing)
//   "phoneNumber": "13800…"  -> "***5678"     (the last digits, as a support person would ask)
//   "name": "张三"            -> "(hidden)"
#include <string>
#include <string_view>

namespace platform {

enum class PersonalKind { None, Credential, Contact, Name };

// What the member `key` holds (by name, case-insensitively).
PersonalKind PersonalKindOf(std::string_view key);
// `value` as it may be written for a member of that kind.
std::string MaskPersonal(PersonalKind kind, std::string_view value);
// A short stable hash of a credential.
std::string HashedForLog(std::string_view secret);
// The value of the member `key`, masked when the key names personal data; a value that is a JSON
// text has the personal members inside it masked too.
std::string MaskedParam(std::string_view key, std::string_view value);
// A text that may be JSON (an answer, a request body): personal members masked, else unchanged.
std::string MaskPersonalInText(std::string_view text);

}  // namespace platform
