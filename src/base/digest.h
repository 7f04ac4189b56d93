#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Base {

/// The MD5 of bytes that arrive in pieces.
class Md5 {
public:
    Md5();

    void Add(std::string_view bytes);
    /// The 16 bytes of the digest of all that was added. The object then starts over.
    [[nodiscard]] std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

/// 32 lower-case hexadecimal digits.
[[nodiscard]] std::string Md5Hex(std::string_view bytes);
/// Reads the file piece by piece. Throws `FileError`.
[[nodiscard]] std::string Md5HexOfFile(const std::string& path);

/// In lower case.
[[nodiscard]] std::string ToHex(std::string_view bytes);

/// Padded, on one line.
[[nodiscard]] std::string ToBase64(std::string_view bytes);
/// Skips white space; nothing if the rest is not padded Base64.
[[nodiscard]] std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Base
