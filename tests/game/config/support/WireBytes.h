#pragma once
// Hand-made Protocol Buffers wire bytes, for table files the builder cannot make (unknown tags,
// a missing required field) and to pin the encodings the decoder must accept.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

class WireBytes {
public:
    enum WireType : std::uint32_t { VARINT = 0, FIXED64 = 1, LENGTH_DELIMITED = 2, FIXED32 = 5 };

    WireBytes& Varint(std::uint64_t value) {
        do {
            std::uint8_t byte = value & 0x7F;
            value >>= 7;
            if (value) byte |= 0x80;
            _bytes.push_back(static_cast<char>(byte));
        } while (value);
        return *this;
    }
    WireBytes& Tag(std::uint32_t field, WireType type) { return Varint((field << 3) | type); }
    // An int32 field: negative values are sign-extended to 64 bits (ten bytes).
    WireBytes& Int32(std::uint32_t field, std::int32_t value) {
        return Tag(field, VARINT).Varint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    }
    WireBytes& Float(std::uint32_t field, float value) {
        Tag(field, FIXED32);
        char raw[4];
        std::memcpy(raw, &value, 4);  // little-endian on the machines we build for
        _bytes.append(raw, 4);
        return *this;
    }
    WireBytes& Fixed64(std::uint32_t field, std::uint64_t value) {
        Tag(field, FIXED64);
        char raw[8];
        std::memcpy(raw, &value, 8);
        _bytes.append(raw, 8);
        return *this;
    }
    WireBytes& Bytes(std::uint32_t field, const std::string& content) {
        Tag(field, LENGTH_DELIMITED).Varint(content.size());
        _bytes += content;
        return *this;
    }
    WireBytes& Message(std::uint32_t field, const WireBytes& message) { return Bytes(field, message.Str()); }

    const std::string& Str() const { return _bytes; }

    // The bytes as a zlib stream, as the table file holds them.
    std::vector<std::uint8_t> Zlib() const { return Compress(_bytes); }
    static std::vector<std::uint8_t> Compress(const std::string& data) {
        uLongf size = compressBound(static_cast<uLong>(data.size()));
        std::vector<std::uint8_t> out(size);
        compress2(out.data(), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), 9);
        out.resize(size);
        return out;
    }

private:
    std::string _bytes;
};
