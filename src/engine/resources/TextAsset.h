#pragma once
// A resource read as raw bytes: configuration tables, CSV tables, packed data. Text() views the
// same bytes as text (no decoding: UTF-8 files stay UTF-8).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes)
        : _name(std::move(name)), _bytes(std::move(bytes)) {}

    const std::string& Name() const { return _name; }  // the file name without extension
    const std::vector<uint8_t>& Bytes() const { return _bytes; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(_bytes.data()), _bytes.size()}; }

private:
    std::string _name;
    std::vector<uint8_t> _bytes;
};

using TextAssetPtr = std::shared_ptr<const TextAsset>;

}  // namespace engine
