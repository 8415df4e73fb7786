// The save file and the preference records stored in it and in the preference store.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "game/ads/ADDefine.h"
#include "game/config/PrefsInfo.h"
#include "game/config/PrefsRecordCodec.h"
#include "game/server/MonkeyUserData.h"
#include "platform/storage/SaveFileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("lyricanto-fuzz-save-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto store = platform::SaveFileStore::OpenReadOnly(file);
    (void)store->ManualySave();
    (void)PrefsRecordCodec<PrefsInfo>::Read(*store, "user_GamePrefs");
    const std::string_view text = FuzzText(data, size);
    (void)PrefsRecordCodec<PrefsInfo>::FromText("fuzz", text);
    (void)MonkeyUserData::FromJsonText(std::string(text));
    (void)ADDefine::FromJson(text);  // the ad units kept from the last remote configuration
    std::filesystem::remove(file);
    return 0;
}
