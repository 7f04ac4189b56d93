#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Testing {

/// Changes each record of an archive's central directory, which is what readers trust: `change` gets the archive and
/// the place where the record begins.
inline std::string EachRecord(std::string archive, const std::function<void(std::string&, std::size_t)>& change) {
    const auto word = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= std::uint32_t{static_cast<unsigned char>(archive[at + i])} << 8 * i;
        }
        return value;
    };
    const std::size_t end = archive.size() - 22;
    std::size_t record = word(end + 16, 4);
    for (std::uint32_t entry = 0; entry < word(end + 10, 2); ++entry) {
        change(archive, record);
        record += 46 + word(record + 28, 2) + word(record + 30, 2) + word(record + 32, 2);
    }
    return archive;
}

inline void PutWord(std::string& archive, std::size_t at, std::uint32_t value, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) {
        archive[at + i] = static_cast<char>(value >> 8 * i);
    }
}

/// Sets the size that every entry announces.
inline std::string Announcing(std::string archive, std::uint32_t size) {
    return EachRecord(std::move(archive),
                      [size](std::string& bytes, std::size_t record) { PutWord(bytes, record + 24, size); });
}

/// Makes every entry a symbolic link, made on a system that has them, whose target is its content.
inline std::string AsLinks(std::string archive) {
    constexpr std::uint32_t kUnixSystem = 3 << 8;
    constexpr std::uint32_t kLinkMode = 0120777;
    return EachRecord(std::move(archive), [](std::string& bytes, std::size_t record) {
        PutWord(bytes, record + 4, kUnixSystem | 20, 2);
        PutWord(bytes, record + 38, kLinkMode << 16);
    });
}

}  // namespace Testing
