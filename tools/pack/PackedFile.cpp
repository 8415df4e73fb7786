/*
 * Reads a whole file into memory and writes one by way of a temporary neighbour. Both work on raw
 * bytes, without newline translation. Failures come back as return values.
 */
#include "PackedFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace pack {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The temporary sits in the same directory, so the rename does not cross file systems.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error, such as a full disk, shows in the
        // test below.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        // The message is built first because remove overwrites ec.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace pack
