#pragma once
// Reads the members of a request record. Absent members take the given default, as the game's
// own records do; a member that is present with the wrong type makes the record invalid, and the
// first such member is named in Problem().
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace devserver {

class RequestFields {
public:
    explicit RequestFields(const nlohmann::json& record) : _record(record) {}

    int64_t Int(const char* name, int64_t fallback = 0);
    std::string Text(const char* name, const std::string& fallback = {});

    bool Ok() const { return _problem.empty(); }
    const std::string& Problem() const { return _problem; }

private:
    const nlohmann::json& _record;
    std::string _problem;
};

}  // namespace devserver
