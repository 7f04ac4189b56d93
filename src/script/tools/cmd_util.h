#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Torvik::Lua {

/// Raw RSA on blocks of bytes: what the holder of the private exponent enciphers, every client can decipher. There is
/// no padding, so it keeps scripts from casual readers and proves nothing about who wrote them. Main thread only.
///
/// A block is read as a little-endian two's-complement number. A key that is unset or malformed throws `FormatError`.
class CmdUtil {
public:
    static constexpr std::string_view kNoKey = "NULL";

    // The key is the game's to set: each number as the Base64 text that `CreateRSAKeyXML` writes.
    static inline std::string publicModulus{kNoKey};
    static inline std::string publicExponent = "AQAB";
    /// Only the tool that enciphers sets these, never a client. Nothing here reads `privateKey`.
    static inline std::string privateKeyD{kNoKey};
    static inline std::string privateKey{kNoKey};
    /// The public half as XML.
    [[nodiscard]] static std::string publicKey();

    /// The scripts that are stored enciphered.
    static constexpr std::array<std::string_view, 2> EncryptLuaName{"BattleProxy", "MerchantsCommunicator"};

    /// Writes a new 1024-bit key pair to "publickey.xml" and "privatekey.xml" in the working folder. Only its owner can
    /// read the latter.
    static void CreateRSAKeyXML();

    /// Turns each 117 bytes into 128. Throws `std::invalid_argument` for input that `Decrypt` would not restore: a
    /// block loses a last byte that only repeats its sign, such as a NUL after ASCII.
    [[nodiscard]] static std::string Encrypt(std::string_view bytes);
    [[nodiscard]] static std::string Decrypt(std::string_view bytes);
};

}  // namespace Torvik::Lua
