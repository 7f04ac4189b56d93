#include "engine/host/preferences.h"

#include <map>
#include <mutex>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/host/host.h"

namespace Engine {
namespace {

// A stored value is one of these letters and then its text.
constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kText = 't';

/// The file is a journal of lines "key=value", both URL-encoded, in which the last line for a key holds and an empty
/// value removes it. Rewriting it leaves one line for each key.
class Journal {
public:
    explicit Journal(std::string path) : m_path(std::move(path)) {
        if (!TryLoad()) {
            Base::LogError("{}; the preferences give their defaults until it can be read", m_unreadable);
        }
    }

    [[nodiscard]] const std::string& Path() const { return m_path; }

    /// Empty for an unknown key, and for every key while the file cannot be read.
    [[nodiscard]] std::string Get(const std::string& key) {
        if (!m_unreadable.empty()) {
            TryLoad();
        }
        const auto found = m_values.find(key);
        return found == m_values.end() ? "" : found->second;
    }

    void Set(const std::string& key, const std::string& value) {
        constexpr std::size_t kSpareLines = 1000;
        CheckReadable();
        if (Get(key) == value) {
            return;
        }
        Apply(key, value);
        if (!m_appendable || m_lines > m_values.size() + kSpareLines) {
            Rewrite();
            return;
        }
        m_appendable = false;
        Base::AppendBytes(m_path, Line(key, value));
        m_appendable = true;
    }

    /// Also over a file that cannot be read: the caller asked for every value to go.
    void Clear() {
        m_values.clear();
        m_unreadable.clear();
        Rewrite();
    }

    void Rewrite() {
        CheckReadable();
        std::string text;
        for (const auto& [key, value] : m_values) {
            text += Line(key, value);
        }
        m_appendable = false;
        Base::WriteAtomically(m_path, text);
        m_appendable = true;
        m_lines = m_values.size();
    }

private:
    /// False, with the reason kept, if the file is there but cannot be read.
    bool TryLoad() {
        try {
            m_values.clear();
            m_lines = 0;
            m_appendable = true;
            if (Base::FileExists(m_path)) {
                Replay(Base::ReadBytes(m_path));
            }
            m_unreadable.clear();
        } catch (const Base::FileError& failure) {
            m_unreadable = failure.what();
        }
        return m_unreadable.empty();
    }

    /// A file that could not be read holds values that a write would lose, so none is written until it can be.
    void CheckReadable() {
        if (!m_unreadable.empty() && !TryLoad()) {
            throw Base::FileError(fmt::format("{}, so it is not written", m_unreadable));
        }
    }

    static std::string Line(std::string_view key, std::string_view value) {
        return Base::UrlEncode(key) + '=' + Base::UrlEncode(value) + '\n';
    }

    void Replay(std::string_view text) {
        std::vector<std::string> lines = Base::Split(text, "\n");
        // What follows the last line feed is a change that was cut short.
        m_appendable = lines.back().empty();
        lines.pop_back();
        for (const std::string& line : lines) {
            if (const std::vector<std::string> halves = Base::Split(line, "="); halves.size() == 2) {
                Apply(Base::UrlDecode(halves[0]), Base::UrlDecode(halves[1]));
            }
        }
    }

    void Apply(const std::string& key, const std::string& value) {
        ++m_lines;
        if (value.empty()) {
            m_values.erase(key);
        } else {
            m_values[key] = value;
        }
    }

    std::string m_path;
    std::map<std::string, std::string> m_values;
    std::size_t m_lines = 0;
    /// The file lacks no change and ends with a whole line.
    bool m_appendable = true;
    /// Why the file could not be read; empty once it has been.
    std::string m_unreadable;
};

/// The current host's journal, for as long as nobody else may have it.
class LockedJournal {
public:
    LockedJournal() : m_lock(Shared().mutex) {
        std::string path = Base::JoinPath(CurrentHost().Folders().persistent, "preferences");
        if (!Shared().journal || Shared().journal->Path() != path) {
            Shared().journal.emplace(std::move(path));
        }
    }

    Journal* operator->() const { return &*Shared().journal; }

private:
    struct State {
        std::mutex mutex;
        std::optional<Journal> journal;
    };

    static State& Shared() {
        static auto& state = *new State;
        return state;
    }

    std::scoped_lock<std::mutex> m_lock;
};

std::optional<std::string> Fetch(const std::string& key, char kind) {
    const std::string value = LockedJournal()->Get(key);
    return value.starts_with(kind) ? std::optional(value.substr(1)) : std::nullopt;
}

void Store(const std::string& key, const std::string& value) {
    Base::Guarded([&] { LockedJournal()->Set(key, value); });
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return Base::TryParse<int>(Fetch(key, kInt).value_or("")).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Base::TryParse<float>(Fetch(key, kFloat).value_or("")).value_or(fallback);
}

std::string Preferences::GetText(const std::string& key, const std::string& fallback) {
    return Fetch(key, kText).value_or(fallback);
}

bool Preferences::Has(const std::string& key) {
    return !LockedJournal()->Get(key).empty();
}

void Preferences::SetInt(const std::string& key, int value) {
    Store(key, kInt + Base::FormatNumber(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    Store(key, kFloat + Base::FormatNumber(value));
}

void Preferences::SetText(const std::string& key, const std::string& value) {
    Store(key, kText + value);
}

void Preferences::Remove(const std::string& key) {
    Store(key, "");
}

void Preferences::Clear() {
    Base::Guarded([] { LockedJournal()->Clear(); });
}

bool Preferences::Save() {
    return Base::Guarded([] { LockedJournal()->Rewrite(); });
}

}  // namespace Engine
