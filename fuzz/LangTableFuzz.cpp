// The text table: packed (zlib) as shipped, and as the property-list text inside.
#include "FuzzTarget.h"
#include "game/ui/LangTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LangTable::FromPacked({data, size});
    LangTable::FromText(FuzzText(data, size));
    return 0;
}
