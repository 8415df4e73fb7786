#pragma once
// What is wrong with a source file: the file, the field (a path such as "inits[2].type", empty
// when the file as a whole is at fault) and what is wrong with it.
#include <optional>
#include <string>
#include <variant>

namespace pack {

struct PackError {
    std::string file;
    std::string field;
    std::string problem;

    std::string Message() const {
        std::string text = file + ": ";
        if (!field.empty()) text += field + ": ";
        return text + problem;
    }
};

// The packed bytes, or why there are none.
template <class T>
using PackResult = std::variant<T, PackError>;

}  // namespace pack
