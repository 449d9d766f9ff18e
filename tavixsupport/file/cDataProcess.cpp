#include "tavixsupport/file/cDataProcess.h"

#define ZLIB_CONST
#include <unzip.h>
#include <zlib.h>

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "tavixsupport/file/cFileSupport.h"

namespace {

constexpr size_t kInflateBlock = 0x20000;
constexpr int kZlibOrGzipHeader = MAX_WBITS + 32;
constexpr size_t kMaxEntryName = 512;
constexpr size_t kCopyBlock = 8192;

std::string deflateAll(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    const int result = compress(reinterpret_cast<Bytef*>(out.data()), &size,
                                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    out.resize(result == Z_OK ? size : 0);
    return out;
}

std::string inflateAll(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    if (inflateInit2(&stream, kZlibOrGzipHeader) != Z_OK) return {};

    std::string out;
    std::string block(kInflateBlock, '\0');
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = kInflateBlock;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END || stream.avail_out == 0) out.append(block, 0, kInflateBlock - stream.avail_out);
        // A few bytes can stand for gigabytes: a stream that would outgrow the bound gives nothing.
        if (out.size() > cDataProcess::kMostUnpacked) {
            out.clear();
            break;
        }
    }
    inflateEnd(&stream);
    return out;
}

/// Copies no more than `most` bytes: an entry that holds more than it declares is damaged.
bool copyOpenEntry(unzFile archive, const std::string& path, size_t most) {
    const nsTavixsuport::FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    std::array<char, kCopyBlock> block;
    size_t copied = 0;
    int count = 0;
    while ((count = unzReadCurrentFile(archive, block.data(), block.size())) > 0) {
        copied += count;
        if (copied > most || std::fwrite(block.data(), count, 1, file.get()) != 1) return false;
    }
    return count == 0 && std::fflush(file.get()) == 0;
}

/// An archive unpacked at the writable root could otherwise replace the client's own files there.
bool touchesReserved(const std::string& path) {
    const std::string root = engine::FileSystem::instance().writableRoot();
    return !root.empty() && path.starts_with(root) &&
           engine::FileSystem::instance().touchesReserved(std::string_view(path).substr(root.size()));
}

/// What an archive has unpacked so far: the files it wrote and the folders it made, in that order.
using Unpacked = std::vector<std::string>;

/// Takes back what a failed archive unpacked, last first, so that nothing of it passes for present: a page's
/// index.html without the rest of its folder would show, and the folder would never be fetched again.
void removeUnpacked(const Unpacked& unpacked) {
    for (auto path = unpacked.rbegin(); path != unpacked.rend(); ++path) {
        std::error_code ignored;
        // A folder that has gained files from elsewhere meanwhile stays; remove does not take a full one.
        std::filesystem::remove(*path, ignored);
    }
}

/// `budget` is what the rest of the archive may still unpack; the entry's declared size comes off it.
bool extractEntry(unzFile archive, const std::string& destDir, size_t& budget, Unpacked& unpacked) {
    unz_file_info info{};
    std::string name(kMaxEntryName, '\0');
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.size_filename > kMaxEntryName) return false;
    name.resize(info.size_filename);
    const std::string path = destDir + name;
    if (engine::refusesControlCharacters(name, "The archive's entry")) return false;
    if (!engine::staysBelowRoot(name) || touchesReserved(path) || info.uncompressed_size > budget) return false;
    budget -= info.uncompressed_size;

    if (name.ends_with('/')) {
        std::error_code ignored;
        const bool isNew = !std::filesystem::exists(path, ignored);
        if (!nsTavixsuport::cFileSupport::GetInstance()->CreateDir(path)) return false;
        if (isNew) unpacked.push_back(path);
        return true;
    }
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    // A file that is cut or damaged would pass for present from now on, so it gets its name only once it is whole.
    const std::string temporary = path + cDataProcess::kUnpackingSuffix;
    const bool copied = copyOpenEntry(archive, temporary, info.uncompressed_size);
    const bool checksumMatches = unzCloseCurrentFile(archive) == UNZ_OK;
    if (copied && checksumMatches && std::rename(temporary.c_str(), path.c_str()) == 0) {
        unpacked.push_back(path);
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

}  // namespace

std::string cDataProcess::CompressData(std::string_view bytes, unsigned type) {
    if (type == kZlib && !bytes.empty()) return deflateAll(bytes);
    return std::string(type == kPlain ? bytes : "");
}

std::string cDataProcess::DecompressData(std::string_view bytes, unsigned type) {
    if (type == kZlib && !bytes.empty()) return inflateAll(bytes);
    return std::string(type == kPlain ? bytes : "");
}

std::string cDataProcess::EncryptData(std::string_view bytes, unsigned type) {
    return std::string(type == kPlain ? bytes : "");
}

std::string cDataProcess::DecryptData(std::string_view bytes, unsigned type) {
    return EncryptData(bytes, type);
}

bool cDataProcess::unPack(const std::string& zipPath, const std::string& destDir, int mode) {
    if (zipPath.empty() || destDir.empty() || mode != 0) return false;
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(zipPath.c_str()), unzClose);
    unz_global_info contents{};
    if (!archive || unzGetGlobalInfo(archive.get(), &contents) != UNZ_OK) return false;
    size_t budget = cDataProcess::kMostUnpacked;
    Unpacked unpacked;
    for (uLong entry = 0; entry < contents.number_entry; ++entry) {
        const bool extracted = (entry == 0 || unzGoToNextFile(archive.get()) == UNZ_OK) &&
                               extractEntry(archive.get(), destDir, budget, unpacked);
        if (!extracted) {
            removeUnpacked(unpacked);
            return false;
        }
    }
    return true;
}
