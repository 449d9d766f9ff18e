#pragma once

#include <string>
#include <string_view>

/// Byte transforms: zlib streams and zip archives. An unknown type gives no bytes.
class cDataProcess {
public:
    static constexpr unsigned kPlain = 0;
    static constexpr unsigned kZlib = 1;

    static std::string CompressData(std::string_view bytes, unsigned type);
    /// Takes a zlib or a gzip header. A damaged stream gives only the whole 128 KiB blocks before the damage.
    static std::string DecompressData(std::string_view bytes, unsigned type);
    /// No cipher exists yet: kPlain copies.
    static std::string EncryptData(std::string_view bytes, unsigned type);
    static std::string DecryptData(std::string_view bytes, unsigned type);

    /// Extracts an archive under `destDir`, which ends in "/". The archive must list folders before their files.
    /// An entry that would land outside `destDir` fails the extraction. 0 is the only mode.
    static bool unPack(const std::string& zipPath, const std::string& destDir, int mode = 0);
};
