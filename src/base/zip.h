#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// An archive is damaged, missing or locked by another password. The message names it.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipEntry {
    /// UTF-8, as the archive has it: join it to a folder with `JoinContained` only.
    std::string name;
    /// As announced. Reading checks it.
    std::uint64_t size = 0;

    [[nodiscard]] bool IsFolder() const noexcept { return name.ends_with('/'); }
};

/// An open archive. Any thread may read; reads take turns. Every failure is a `ZipError`.
class ZipReader {
public:
    /// The archive begins `offset` bytes into the file, which stays open.
    [[nodiscard]] static ZipReader FromFile(const std::string& path, std::uint64_t offset = 0);
    [[nodiscard]] static ZipReader FromBytes(std::string bytes);

    /// In the archive's order.
    [[nodiscard]] const std::vector<ZipEntry>& Entries() const noexcept;
    [[nodiscard]] std::optional<std::size_t> Find(std::string_view name) const;

    [[nodiscard]] std::string Read(std::size_t index, const std::string& password = {}) const;
    /// Hands the entry to `sink` piece by piece. Damage may only show after the last piece.
    void Stream(std::size_t index, const std::function<void(std::string_view)>& sink,
                const std::string& password = {}) const;

private:
    struct State;
    explicit ZipReader(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

struct ZipOptions {
    /// From 1 (fastest) to 9 (smallest).
    int level = 6;
    /// Unless empty, files are protected by the format's standard encryption, and carry the present time.
    std::string password;
    /// When the entries were last changed. Without it and a password, the same entries always give the same bytes.
    std::optional<std::time_t> time;
};

/// Builds an archive in memory.
class ZipWriter {
public:
    explicit ZipWriter(ZipOptions options = {}) : m_options(std::move(options)) {}

    /// A name that ends in "/" is a folder, and has no bytes.
    void Add(std::string name, std::string bytes = {});
    /// The archive, with its entries in the order they were added. Throws `ZipError` if two have one name.
    [[nodiscard]] std::string Finish() const;

private:
    ZipOptions m_options;
    std::vector<std::pair<std::string, std::string>> m_entries;
};

}  // namespace Base
