#include "script/tools/cmd_util.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"

namespace Torvik::Lua {
namespace {

constexpr std::size_t kPlainBlock = 117;
constexpr std::size_t kCipherBlock = 128;
constexpr int kModulusBits = 1024;
constexpr int kPrimeBits = kModulusBits / 2;
constexpr BN_ULONG kUsualExponent = 65537;

template <class Outcome>
Outcome Check(Outcome outcome) {
    if (!outcome) {
        throw std::runtime_error("a big-number operation failed");
    }
    return outcome;
}

/// A big integer that converts to the library's own pointer. It starts as 0.
class Number {
public:
    Number() : m_number(Check(BN_new()), &BN_clear_free) {}
    operator BIGNUM*() const noexcept { return m_number.get(); }

private:
    std::unique_ptr<BIGNUM, void (*)(BIGNUM*)> m_number;
};

BN_CTX* Scratch() {
    static const std::unique_ptr<BN_CTX, void (*)(BN_CTX*)> scratch(Check(BN_CTX_new()), &BN_CTX_free);
    return scratch.get();
}

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

Number KeyNumber(const std::string& base64, std::string_view name) {
    // The placeholder happens to be valid Base64.
    if (base64 == CmdUtil::kNoKey) {
        throw Base::FormatError(fmt::format("CmdUtil.{} has not been set", name));
    }
    std::string bytes = Base::FromBase64(base64).value_or("");
    Number number;
    Check(BN_bin2bn(Raw(bytes), static_cast<int>(bytes.size()), number));
    if (BN_is_zero(number)) {
        throw Base::FormatError(fmt::format("CmdUtil.{} is not a positive number in Base64", name));
    }
    return number;
}

bool HasSignBit(char byte) {
    return (byte & 0x80) != 0;
}

/// The byte that a little-endian number can be extended with.
char SignExtension(char topByte) {
    return HasSignBit(topByte) ? '\xFF' : '\0';
}

void Negate(std::string& littleEndian) {
    bool carry = true;
    for (char& byte : littleEndian) {
        byte = static_cast<char>(~byte + carry);
        carry = carry && byte == 0;
    }
}

/// The block's magnitude to that power, with the block's sign if the exponent is odd, in as few bytes as hold it.
std::string Power(std::string block, const Number& exponent, const Number& modulus) {
    const bool negative = HasSignBit(block.back());
    if (negative) {
        Negate(block);
    }
    Number magnitude;
    Number power;
    Check(BN_lebin2bn(Raw(block), static_cast<int>(block.size()), magnitude));
    Check(BN_mod_exp(power, magnitude, exponent, modulus, Scratch()));

    std::string result(BN_num_bytes(power) + 1, '\0');
    BN_bn2lebinpad(power, Raw(result), static_cast<int>(result.size()));
    if (negative && BN_is_odd(exponent)) {
        Negate(result);
    }
    while (result.size() > 1 && result.back() == SignExtension(result[result.size() - 2])) {
        result.pop_back();
    }
    return result;
}

Number OneLess(const Number& number) {
    Number less;
    Check(BN_sub(less, number, BN_value_one()));
    return less;
}

bool SuitsExponent(const Number& prime) {
    return BN_mod_word(prime, kUsualExponent) != 1;
}

/// A prime that brings the modulus just above 2^1023. An enciphered block of 2^1023 or more needs a 129th byte for its
/// sign, which the format has no room for; with such a modulus, one block in 2^64 does.
Number SecondPrime(const Number& first) {
    constexpr int kSlackBits = kPrimeBits - 66;
    Number least;
    Check(BN_set_bit(least, kModulusBits - 1));
    Check(BN_div(least, nullptr, least, first, Scratch()));
    Number prime;
    do {
        Check(BN_priv_rand(prime, kSlackBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY));
        Check(BN_add(prime, prime, least));
    } while (!SuitsExponent(prime) || BN_check_prime(prime, Scratch(), nullptr) != 1);
    return prime;
}

Number FirstPrime() {
    Number prime;
    do {
        Check(BN_generate_prime_ex(prime, kPrimeBits, 0, nullptr, nullptr, nullptr));
    } while (!SuitsExponent(prime));
    return prime;
}

Number Product(const Number& left, const Number& right) {
    Number product;
    Check(BN_mul(product, left, right, Scratch()));
    return product;
}

Number Inverse(const Number& number, const Number& modulus) {
    Number inverse;
    Check(BN_mod_inverse(inverse, number, modulus, Scratch()));
    return inverse;
}

std::string Element(std::string_view name, std::string_view content) {
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

std::string Element(std::string_view name, const Number& number, int bits) {
    std::string bytes(bits / 8, '\0');
    BN_bn2binpad(number, Raw(bytes), static_cast<int>(bytes.size()));
    return Element(name, Base::ToBase64(bytes));
}

void SaveToFile(const std::string& path, const std::string& keyElements) {
    Base::WriteBytes(path, Element("RSAKeyValue", keyElements) + "\n");
}

/// A new file, since anyone may hold the old one open.
void CreateOwnersFile(const std::string& path) {
    Base::RemoveFile(path);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        throw Base::FileError(fmt::format("cannot create \"{}\": {}", path, std::generic_category().message(errno)));
    }
    ::close(file);
}

}  // namespace

std::string CmdUtil::publicKey() {
    return Element("RSAKeyValue", Element("Modulus", publicModulus) + Element("Exponent", publicExponent));
}

void CmdUtil::CreateRSAKeyXML() {
    const Number p = FirstPrime();
    const Number q = SecondPrime(p);
    Number e;
    Check(BN_set_word(e, kUsualExponent));

    const std::string publicHalf = Element("Modulus", Product(p, q), kModulusBits) + Element("Exponent", e, 24);
    std::string bothHalves = publicHalf;
    bothHalves += Element("P", p, kPrimeBits);
    bothHalves += Element("Q", q, kPrimeBits);
    bothHalves += Element("DP", Inverse(e, OneLess(p)), kPrimeBits);
    bothHalves += Element("DQ", Inverse(e, OneLess(q)), kPrimeBits);
    bothHalves += Element("InverseQ", Inverse(q, p), kPrimeBits);
    bothHalves += Element("D", Inverse(e, Product(OneLess(p), OneLess(q))), kModulusBits);

    SaveToFile("publickey.xml", publicHalf);
    CreateOwnersFile("privatekey.xml");
    SaveToFile("privatekey.xml", bothHalves);
}

std::string CmdUtil::Encrypt(std::string_view bytes) {
    const Number exponent = KeyNumber(privateKeyD, "privateKeyD");
    const Number modulus = KeyNumber(publicModulus, "publicModulus");
    std::string output;
    for (std::size_t start = 0; start < bytes.size(); start += kPlainBlock) {
        const std::string plain(bytes.substr(start, kPlainBlock));
        std::string block = Power(plain, exponent, modulus);
        block.resize(kCipherBlock, SignExtension(block.back()));
        if (Decrypt(block) != plain) {
            throw std::invalid_argument(fmt::format("the block at byte {} would not be deciphered as it is", start));
        }
        output += block;
    }
    return output;
}

std::string CmdUtil::Decrypt(std::string_view bytes) {
    const Number exponent = KeyNumber(publicExponent, "publicExponent");
    const Number modulus = KeyNumber(publicModulus, "publicModulus");
    std::string output;
    for (std::size_t start = 0; start < bytes.size(); start += kCipherBlock) {
        output += Power(std::string(bytes.substr(start, kCipherBlock)), exponent, modulus);
    }
    return output;
}

}  // namespace Torvik::Lua
