#pragma once
// What an operation answers inside the envelope: code 200 with its data, or another code with a
// message the game shows as a tip.
#include <cstdint>
#include <string>

namespace devserver {

// Codes of refused requests.
inline constexpr int32_t CODE_OK = 200;
inline constexpr int32_t CODE_BAD_REQUEST = 400;   // undecodable or malformed record
inline constexpr int32_t CODE_UNAUTHORIZED = 401;  // missing or unknown token
inline constexpr int32_t CODE_FORBIDDEN = 403;     // not allowed for this account (yet)
inline constexpr int32_t CODE_NOT_FOUND = 404;     // no such entry
inline constexpr int32_t CODE_CONFLICT = 409;      // already done
inline constexpr int32_t CODE_LIMIT = 429;         // a daily limit is used up
inline constexpr int32_t CODE_SERVER_ERROR = 500;

struct OperationResult {
    int32_t code = CODE_OK;
    std::string msg = "success";
    std::string dataJson = "null";  // the envelope's "data", as JSON text

    static OperationResult Ok(std::string dataJson) { return {CODE_OK, "success", std::move(dataJson)}; }
    static OperationResult Refused(int32_t code, std::string msg) { return {code, std::move(msg), "null"}; }
};

}  // namespace devserver
