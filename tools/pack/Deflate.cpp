/*
 * Compresses a whole buffer in one zlib call and throws when zlib reports failure.
 */
#include "Deflate.h"

#include <zlib.h>

#include <stdexcept>

namespace pack {

std::string Deflate::Compress(std::string_view data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    const int status =
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    if (status != Z_OK) throw std::runtime_error("zlib could not compress the table");
    // On return size holds the real length instead of the capacity, so the unused tail goes.
    out.resize(size);
    return out;
}

}  // namespace pack
