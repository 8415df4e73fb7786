/*
 * Splits an answer's envelope into message, code and payload, turning malformed input into an
 * Error. The payload stays JSON text, so its reader can decode it by operation.
 */
#include "game/server/HttpPackage.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/server/JsonFields.h"

platform::Result<HttpPackage> HttpPackage::Parse(std::string_view json) {
    // The false argument makes bad JSON a discarded value instead of an exception.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) return platform::Error{"not JSON"};
    if (!j.is_object()) return platform::Error{"envelope is not a JSON object"};
    HttpPackage package;
    try {
        json_fields::Read(j, "msg", package.msg);
        json_fields::Read(j, "code", package.code);
    } catch (const std::invalid_argument& e) {
        return platform::Error{std::string("envelope ") + e.what()};
    }
    // The replace handler keeps dump from throwing on invalid UTF-8 outside the try.
    if (const nlohmann::json* data = json_fields::Find(j, "data"))
        package.data = data->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return package;
}
