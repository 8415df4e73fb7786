// An entry of the clip cache as a damaged or edited disk may leave it: read back, listed, dropped.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "platform/storage/ClipCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lyricanto-fuzz-clips-" + std::to_string(::getpid()));
    static const std::string title = "fuzz";
    std::filesystem::create_directories(folder);
    platform::ClipCache cache(folder, 1u << 20);
    {
        std::ofstream out(cache.EntryPath(title), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)cache.Entries();
    (void)cache.SizeBytes();
    (void)cache.Read(title);
    std::filesystem::remove_all(folder);
    return 0;
}
