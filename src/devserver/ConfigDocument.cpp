#include "devserver/ConfigDocument.h"

#include <nlohmann/json.hpp>

#include "devserver/FileText.h"
#include "platform/json/BoundedJson.h"

namespace devserver {
ConfigDocument::Answer ConfigDocument::Serve() const {
    Answer answer;
    auto text = ReadFileText(_file);
    if (!text) {
        answer.status = 500;
        answer.body = "configuration document unreadable";
        answer.contentType = "text/plain; charset=utf-8";
        return answer;
    }
    if (_cipher) {
        answer.body = _cipher->Encrypt(*text);
        answer.contentType = "text/plain; charset=utf-8";
    } else {
        answer.body = std::move(*text);
        answer.contentType = "application/json; charset=utf-8";
    }
    return answer;
}

std::string ConfigDocument::Check(const std::filesystem::path& file) {
    auto text = ReadFileText(file);
    if (!text) return "cannot read " + file.string();
    if (!platform::ParseBoundedJson(*text).is_object()) return file.string() + " is not a JSON object";
    return {};
}

}  // namespace devserver
