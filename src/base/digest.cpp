/*
 * Computes MD5 through OpenSSL and writes bytes as hexadecimal or Base64 text. One context lives
 * as long as its `Md5`: the constructor prepares it, `Add` feeds it and `Finish` leaves it ready
 * for the next digest. A failed digest call or file read throws, while malformed Base64 yields an
 * empty optional.
 */
#include "base/digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>

#include "base/files.h"
#include "base/text.h"

namespace Base {
namespace {

void Check(int status) {
    if (status != 1) {
        throw std::runtime_error("MD5 is not available");
    }
}

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

Md5::Md5() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Check(EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr));
}

void Md5::Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()));
}

std::string Md5::Finish() {
    std::string digest(16, '\0');
    Check(EVP_DigestFinal_ex(m_context.get(), Raw(digest), nullptr));
    // A null type keeps the algorithm chosen in the constructor.
    Check(EVP_DigestInit_ex(m_context.get(), nullptr, nullptr));
    return digest;
}

std::string Md5Hex(std::string_view bytes) {
    Md5 md5;
    md5.Add(bytes);
    return ToHex(md5.Finish());
}

std::string Md5HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string piece(1 << 16, '\0');
    Md5 md5;
    // The last short read fails but still delivers bytes, so the count decides: 70000 bytes arrive
    // as 65536, 4464 and 0.
    while (file.read(piece.data(), std::ssize(piece)).gcount() > 0) {
        md5.Add({piece.data(), static_cast<std::size_t>(file.gcount())});
    }
    // A file that did not open never reached its end, and so throws. An empty one did, and passes.
    if (!file.eof() || file.bad()) {
        throw FileError(fmt::format("Cannot read \"{}\"", path));
    }
    return ToHex(md5.Finish());
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // The closing null that OpenSSL adds lands on the string's own terminator.
    EVP_EncodeBlock(Raw(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed = Join(Split(text, kWhiteSpace), "");
    const std::string_view digits = TrimEnd(packed, "=");
    const std::size_t padding = packed.size() - digits.size();
    if (packed.size() % 4 != 0 || padding > 2 || Contains(digits, "=")) {
        return std::nullopt;
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Raw(bytes), Raw(packed), static_cast<int>(packed.size())) != std::ssize(bytes)) {
        return std::nullopt;
    }
    // The decoder counts padding as zero bytes: "TQ==" gives 3, of which 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Base
