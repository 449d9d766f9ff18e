#include "common/codec/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

// Encoding is OpenSSL's. Decoding is not, because its decoder refuses the stray characters that ours must tolerate.
namespace nsCommon {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kBytesPerLine = 57;
constexpr size_t kCharactersPerLine = 76;
constexpr size_t kGroupSize = 4;

bool inAlphabet(char c) {
    return kAlphabet.find(c) != std::string_view::npos;
}

/// Up to four characters without padding give one byte fewer than their number.
void decodeGroup(std::string_view group, std::vector<uint8_t>& out) {
    size_t bits = 0;
    for (size_t i = 0; i < group.size(); ++i) {
        bits = bits << 6 | (inAlphabet(group[i]) ? kAlphabet.find(group[i]) : 0);
        if (i > 0) out.push_back(static_cast<uint8_t>(bits >> (6 - 2 * i)));
    }
}

}  // namespace

void Base64::encode(std::string_view bytes, std::string& out, bool lineBreaks) {
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        const std::string_view piece = bytes.substr(at, kBytesPerLine);
        uint8_t line[kCharactersPerLine + 1];
        const int length =
            EVP_EncodeBlock(line, reinterpret_cast<const uint8_t*>(piece.data()), static_cast<int>(piece.size()));
        if (lineBreaks && at > 0) text += '\n';
        text.append(line, line + length);
    }
    out = std::move(text);
}

void Base64::encode(const void* bytes, size_t length, std::string& out, bool lineBreaks) {
    encode(std::string_view(static_cast<const char*>(bytes), length), out, lineBreaks);
}

void Base64::encode(std::FILE* file, std::string& out, bool lineBreaks) {
    std::string bytes;
    for (int byte = 0; file && (byte = std::fgetc(file)) != EOF;) bytes += static_cast<char>(byte);
    encode(bytes, out, lineBreaks);
}

void Base64::decode(std::string_view text, std::string& out) {
    std::vector<uint8_t> bytes;
    decode(text, bytes);
    out.assign(bytes.begin(), bytes.end());
}

void Base64::decode(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    for (size_t at = 0; (at = text.find_first_not_of("\r\n", at)) != std::string_view::npos; at += kGroupSize) {
        const std::string_view group = text.substr(at, kGroupSize);
        decodeGroup(group.substr(0, group.find('=', 2)), out);
    }
}

size_t Base64::decode_length(std::string_view text) {
    if (text.empty() || text.size() % kGroupSize != 0) return 0;
    return text.size() / kGroupSize * 3 - static_cast<size_t>(std::count(text.end() - 2, text.end(), '='));
}

int _base64Decode(std::string_view text, std::vector<uint8_t>& out) {
    std::string characters(text.substr(0, text.find('=')));
    std::erase_if(characters, [](char c) { return !inAlphabet(c); });
    Base64::decode(characters, out);
    return characters.size() % kGroupSize == 1 ? 1 : 0;
}

size_t base64Decode(std::string_view text, std::vector<uint8_t>& out) {
    if (_base64Decode(text, out) != 0) out.clear();
    return out.size();
}

}  // namespace nsCommon
