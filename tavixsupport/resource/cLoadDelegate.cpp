#include "tavixsupport/resource/cLoadDelegate.h"

#include "common/codec/Crc32.h"

namespace nsTavixsuport {

uint32_t strResInfo::key() const {
    if (type == eResType::File) return nsCommon::StringCrc32(name);
    if (type == eResType::TableRow) return nsCommon::StringCrc32(std::to_string(tableId) + "_" + name);
    return 0;
}

}  // namespace nsTavixsuport
