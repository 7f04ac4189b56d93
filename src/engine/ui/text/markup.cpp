/*
 * Turns text with tags into letters that each carry their whole style. A `Reader` eats the text
 * from the front: `Next` first takes the tags that stand there, then one code point, and gives it
 * the style on top of the stack of open tags. `ToLetters` keeps the letters, while `FirstLetters`
 * only counts them and cuts the text where the reader stopped. The reader holds views into the
 * text, which must outlive it.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>

#include "base/text.h"

namespace Engine::Ui {
namespace {

// In bytes, with both angle brackets. A `<` whose `>` lies further off is plain text, so a stray
// one does not cause a search through the whole text.
constexpr std::size_t kLongestTag = 32;
/// A link's id is often a web address.
constexpr std::size_t kLongestLinkTag = 2048;

std::optional<Color> ColorNamed(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "#000"},  {"white", "#fff"},   {"grey", "#888"},      {"gray", "#888"},
        {"red", "#f00"},    {"green", "#0c0"},   {"blue", "#00f"},      {"cyan", "#0ff"},
        {"yellow", "#ff0"}, {"magenta", "#f0f"}, {"orange", "#ffa500"}, {"purple", "#808"},
    };
    const auto* named = std::ranges::find(kNames, name, [](const auto& entry) { return entry.first; });
    return ParseColor(named != std::end(kNames) ? named->second : name);
}

/// What follows "link=", without one pair of quotes around it: an id may hold any other character.
std::string_view LinkId(std::string_view tag) {
    std::string_view id = tag.substr(tag.find('=') + 1);
    // The length check keeps a lone quote from serving as both ends. Only the outer pair goes:
    // "a"b" becomes a"b.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
        id = id.substr(1, id.size() - 2);
    }
    return id;
}

/// Walks a text letter by letter.
class Reader {
public:
    Reader(std::string_view text, bool markup, std::vector<std::string>* links = nullptr)
        : m_rest(text), m_markup(markup), m_links(links) {}

    [[nodiscard]] std::optional<Letter> Next() {
        // Several tags may stand in a row. A `<` that starts no valid tag is left in place and
        // read below as a letter.
        while (m_markup && TakeTag()) {
        }
        if (m_rest.empty()) {
            return std::nullopt;
        }
        Letter letter = Style();
        letter.code = Base::TakeCodePoint(m_rest);
        return letter;
    }

    [[nodiscard]] std::size_t Remaining() const { return m_rest.size(); }

private:
    // Holds the complete style inside the tag, not just what the tag changes, so closing it is a
    // matter of dropping the entry. After `<b><i>` the top is bold and italic; without it, bold
    // remains.
    struct OpenTag {
        std::string_view name;
        Letter style;
    };

    [[nodiscard]] Letter Style() const { return m_open.empty() ? Letter() : m_open.back().style; }

    // Takes nothing when it returns false. For `<b>`, `end` is 2, the tag is the one character
    // between, and three are removed.
    bool TakeTag() {
        const std::size_t longest = m_rest.starts_with("<link=") ? kLongestLinkTag : kLongestTag;
        const std::size_t end = m_rest.starts_with('<') ? m_rest.substr(0, longest).find('>') : m_rest.npos;
        if (end == m_rest.npos) {
            return false;
        }
        const std::string_view tag = m_rest.substr(1, end - 1);
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) {
            return false;
        }
        m_rest.remove_prefix(end + 1);
        return true;
    }

    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string_view value = Base::Trim(tag.substr(name.size()), "=\"'");
        Letter style = Style();
        // The whole tag is compared, not its name, so `<b=1>` stays text.
        if (tag == "b") {
            style.bold = true;
        } else if (tag == "i") {
            style.italic = true;
        } else if (name == "color" && ColorNamed(value)) {
            style.color = ColorNamed(value);
        } else if (name == "size" && Base::TryParse<int>(value) > 0) {
            style.size = Base::Parse<float>(value);
        } else if (name == "link" && !LinkId(tag).empty()) {
            // Counted even without a list, so a letter's link number does not depend on whether
            // the ids are wanted.
            style.link = ++m_linkCount;
            if (m_links) {
                m_links->emplace_back(LinkId(tag));
            }
        } else {
            return false;
        }
        m_open.push_back({name, style});
        return true;
    }

    /// Closes those opened inside it too.
    bool Close(std::string_view name) {
        const auto opened = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &OpenTag::name);
        if (opened == m_open.rend()) {
            return false;
        }
        // Turns the reverse iterator into a forward one at the same entry. In `<b><i>x</b>y` the
        // italic entry goes along with the bold one, and y is plain.
        m_open.erase(std::next(opened).base(), m_open.end());
        return true;
    }

    std::string_view m_rest;
    bool m_markup;
    std::vector<std::string>* m_links;
    int m_linkCount = 0;
    std::vector<OpenTag> m_open;
};

}  // namespace

// Ids are appended to `links` without clearing it, while the letters count from 1, so the two
// agree only if the list starts out empty.
std::vector<Letter> ToLetters(std::string_view text, bool markup, std::vector<std::string>* links) {
    std::vector<Letter> letters;
    Reader reader(text, markup, links);
    while (const std::optional<Letter> letter = reader.Next()) {
        letters.push_back(*letter);
    }
    return letters;
}

std::string_view FirstLetters(std::string_view text, std::size_t count, bool markup) {
    Reader reader(text, markup);
    // Tags are taken only on the way to a letter, so those right after the last one are left out:
    // two letters of `<b>ab</b>c` give `<b>ab`.
    while (count > 0 && reader.Next()) {
        --count;
    }
    return text.substr(0, text.size() - reader.Remaining());
}

}  // namespace Engine::Ui
