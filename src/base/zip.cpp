/*
 * Reads zip archives from a file or from memory and builds new ones in memory, on top of libzip. A
 * reader loads the list of entries once, then streams single entries under a lock and checks their
 * length against the announced size. A writer only collects names and bytes until Finish creates
 * the archive, closes it into a memory buffer and reads that back. libzip counts references to its
 * sources, so ownership is passed with care: each owner, archive or smart pointer, needs a
 * reference of its own. Failures that libzip reports become a ZipError.
 */
#include "base/zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "base/files.h"

namespace Base {
namespace {

struct ArchiveCloser {
    // Discarding frees the archive without writing anything, which is what an exception halfway
    // through building needs. Finish releases the pointer once closing has succeeded.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

constexpr std::string_view kInMemory = "The zip archive";

[[noreturn]] void Fail(std::string_view archive, std::string_view reason) {
    throw ZipError(fmt::format("{}: {}", archive, reason));
}

/// The archive takes a reference of its own to the source.
Archive Open(const Source& source, int flags, std::string_view name) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(source ? zip_open_from_source(source.get(), flags, &error) : nullptr);
    // Copied into a string because the text belongs to `error`, which is cleaned up next.
    const std::string reason = source ? zip_error_strerror(&error) : "Cannot be opened";
    zip_error_fini(&error);
    if (!archive) {
        Fail(name, reason);
    }
    // A successful open takes over the caller's reference, and this adds one to make up for the
    // `Source` that will still free its own. After a failed open nothing was taken, so this must
    // stay below the check.
    zip_source_keep(source.get());
    return archive;
}

void Check(zip_t* archive, std::int64_t status) {
    if (status < 0) {
        Fail(kInMemory, zip_strerror(archive));
    }
}

void AddEntry(zip_t* archive, const std::string& name, const std::string& bytes, const ZipOptions& options) {
    constexpr zip_uint16_t kFirstDay = 1 << 5 | 1;  // 1980-01-01, whatever the time zone.
    // The bytes are not copied: libzip reads them when the archive is closed, so they must stay
    // alive and unchanged until then.
    Source source(zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free);
    // Without the overwrite flag, a name that is already in the archive is an error, which is how
    // duplicates are found.
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(archive, index);
    zip_source_keep(source.get());
    // The library derives a password's check byte from the present time, which the entry must then carry too.
    if (options.password.empty()) {
        Check(archive, options.time ? zip_file_set_mtime(archive, index, *options.time, 0)
                                    : zip_file_set_dostime(archive, index, 0, kFirstDay, 0));
    }
    if (!name.ends_with('/')) {
        Check(archive, zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, options.level));
        if (!options.password.empty()) {
            Check(archive, zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, options.password.c_str()));
        }
    }
}

// Works only after the archive has been closed, since that is when its content reaches the source.
std::string ReadBack(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) < 0 || zip_source_open(source) < 0) {
        Fail(kInMemory, zip_error_strerror(zip_source_error(source)));
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

struct ZipReader::State {
    void Load(zip_source_t* opened) {
        // Takes ownership of `opened` at once, so it is freed on failure too. `name` must be set
        // before, as the error messages use it.
        archive = Open(Source(opened, zip_source_free), ZIP_RDONLY, name);
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
            zip_stat_t status;
            if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &status) < 0) {
                Fail(name, zip_strerror(archive.get()));
            }
            // Every index is added in order, so a position in `entries` is also the archive's own
            // index, and Stream relies on that.
            entries.push_back({status.name, status.size});
        }
    }

    std::string name;
    // Declared before `archive`, and so destroyed after it, because the archive reads straight
    // from this buffer.
    std::string bytes;
    Archive archive;
    std::vector<ZipEntry> entries;
    std::mutex mutex;
};

ZipReader ZipReader::FromFile(const std::string& path, std::uint64_t offset) {
    if (!FileExists(path)) {
        Fail(path, "No such file");
    }
    // The library would take no bytes at all for an empty archive.
    if (std::error_code ignored; std::filesystem::file_size(path, ignored) <= offset) {
        Fail(path, "Not a zip archive");
    }
    const auto state = std::make_shared<State>();
    state->name = path;
    state->Load(zip_source_file_create(path.c_str(), offset, 0, nullptr));
    return ZipReader(state);
}

ZipReader ZipReader::FromBytes(std::string bytes) {
    if (bytes.empty()) {
        Fail(kInMemory, "Not a zip archive");
    }
    const auto state = std::make_shared<State>();
    state->name = kInMemory;
    // Moved to its final place before its address is taken; the characters of a short string may
    // live inside the string object itself.
    state->bytes = std::move(bytes);
    state->Load(zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, nullptr));
    return ZipReader(state);
}

const std::vector<ZipEntry>& ZipReader::Entries() const noexcept {
    return m_state->entries;
}

std::optional<std::size_t> ZipReader::Find(std::string_view name) const {
    // A linear search for the exact name; with duplicates the first one wins.
    const auto found = std::ranges::find(Entries(), name, &ZipEntry::name);
    return found == Entries().end() ? std::nullopt : std::optional<std::size_t>(found - Entries().begin());
}

std::string ZipReader::Read(std::size_t index, const std::string& password) const {
    constexpr std::uint64_t kLargestTrustedSize = 64 << 20;
    std::string bytes;
    // The announced size comes from the archive, so no more than 64 MiB is reserved on its word.
    // Larger entries grow as their data really arrives.
    bytes.reserve(std::min(Entries().at(index).size, kLargestTrustedSize));
    const auto append = [&](std::string_view piece) { bytes += piece; };
    Stream(index, append, password);
    return bytes;
}

void ZipReader::Stream(std::size_t index, const std::function<void(std::string_view)>& sink,
                       const std::string& password) const {
    const ZipEntry& entry = Entries().at(index);
    const std::string place = fmt::format("{}: {}", m_state->name, entry.name);
    // Held while `sink` runs, so the sink must not read from the same reader, or it would wait for
    // itself. The file is declared later and thus closes before the lock is released.
    const std::scoped_lock lock(m_state->mutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index_encrypted(m_state->archive.get(), index, 0, password.empty() ? nullptr : password.c_str()),
        zip_fclose);
    if (!file) {
        Fail(place, zip_strerror(m_state->archive.get()));
    }
    char piece[1 << 15];
    std::uint64_t total = 0;
    // Zero ends the loop, and a negative count enters it to be reported.
    while (const zip_int64_t count = zip_fread(file.get(), piece, sizeof piece)) {
        if (count < 0) {
            Fail(place, zip_file_strerror(file.get()));
        }
        total += count;
        // Tested before the piece is handed on, so the sink does not get more than the announced
        // size. For 40000 announced bytes, pieces of 32768 and 7232 pass, and one byte more fails.
        if (total > entry.size) {
            Fail(place, "Longer than announced");
        }
        sink({piece, static_cast<std::size_t>(count)});
    }
    if (total < entry.size) {
        Fail(place, "Shorter than announced");
    }
}

void ZipWriter::Add(std::string name, std::string bytes) {
    m_entries.emplace_back(std::move(name), std::move(bytes));
}

std::string ZipWriter::Finish() const {
    if (m_entries.empty()) {
        // The library writes nothing for an empty archive, which is just the record that ends one.
        return "PK\5\6" + std::string(18, '\0');
    }
    const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive = Open(output, ZIP_TRUNCATE, kInMemory);
    // Bound by reference because AddEntry keeps pointers to the bytes until zip_close; copies
    // would be gone by then.
    for (const auto& [name, bytes] : m_entries) {
        AddEntry(archive.get(), name, bytes, m_options);
    }
    Check(archive.get(), zip_close(archive.get()));
    // A successful close has already freed the archive, so the deleter must not run. After a
    // failed close it still exists, which lets Check read its error and the deleter discard it.
    std::ignore = archive.release();
    return ReadBack(output.get());
}

}  // namespace Base
