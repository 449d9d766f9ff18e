#pragma once

#include <string>
#include <string_view>

/// Byte transforms: zlib streams and zip archives. An unknown type gives no bytes.
class cDataProcess {
public:
    static constexpr unsigned kPlain = 0;
    static constexpr unsigned kZlib = 1;
    /// The most that one stream or one archive may unpack to: far beyond any reply, table or page that the servers
    /// send, and still little enough for a phone to hold.
    static constexpr size_t kMostUnpacked = size_t{64} << 20;
    /// Ends the name of an entry while it is being unpacked.
    static constexpr char kUnpackingSuffix[] = ".unpacking";

    static std::string CompressData(std::string_view bytes, unsigned type);
    /// Takes a zlib or a gzip header. A damaged stream gives only the whole 128 KiB blocks before the damage, and one
    /// that would inflate to more than kMostUnpacked gives nothing.
    static std::string DecompressData(std::string_view bytes, unsigned type);
    /// No cipher exists yet: kPlain copies.
    static std::string EncryptData(std::string_view bytes, unsigned type);
    static std::string DecryptData(std::string_view bytes, unsigned type);

    /// Extracts an archive under `destDir`, which ends in "/". The archive must list folders before their files.
    /// An entry that would land outside `destDir` or on a reserved name of the writable root, or that holds more than
    /// it declares, fails the extraction, and so does an archive that declares more than kMostUnpacked in all. A failed
    /// extraction takes back the files and folders that it had unpacked. 0 is the only mode.
    static bool unPack(const std::string& zipPath, const std::string& destDir, int mode = 0);
};
