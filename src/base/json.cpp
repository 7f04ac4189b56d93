/*
 * Turns JSON text into Boost.JSON documents and back. Reading parses the whole text in one call
 * and turns a failure into a `FormatError` with its position; the options and the error come from
 * functions that `ParseJsonEvents` calls too, which keeps the two readers alike. Writing is a
 * recursive walk that appends to a single string.
 */
#include "base/json.h"

#include <algorithm>
#include <boost/json/parser.hpp>
#include <cmath>

#include "base/files.h"
#include "base/json_events.h"

namespace Base {
namespace {

class Writer {
public:
    explicit Writer(bool asciiOnly) : m_asciiOnly(asciiOnly) {}

    std::string Run(const Json& json) && {
        Write(json);
        return std::move(m_text);
    }

private:
    void Write(const Json& json) {
        if (const auto* object = json.if_object()) {
            WriteList('{', *object, '}');
        } else if (const auto* array = json.if_array()) {
            WriteList('[', *array, ']');
        } else if (const auto* text = json.if_string()) {
            WriteText(*text);
        } else if (const auto* flag = json.if_bool()) {
            m_text += *flag ? "true" : "false";
        } else if (const auto* integer = json.if_int64()) {
            m_text += FormatNumber(*integer);
        } else if (const auto* large = json.if_uint64()) {
            m_text += FormatNumber(*large);
        } else if (const auto* real = json.if_double(); real && std::isfinite(*real)) {
            // NaN and the infinities fail this test and fall through to the last branch, as JSON
            // has no form for them.
            m_text += FormatNumber(*real);
        } else {
            m_text += "null";
        }
    }

    void Write(const boost::json::key_value_pair& member) {
        WriteText(member.key());
        m_text += ':';
        Write(member.value());
    }

    template <class List>
    void WriteList(char open, const List& list, char close) {
        m_text += open;
        std::string_view separator;
        for (const auto& item : list) {
            m_text += std::exchange(separator, ",");
            Write(item);
        }
        m_text += close;
    }

    void WriteText(std::string_view text) {
        constexpr std::u16string_view kSpecial = u"\"\\\b\t\n\f\r";
        constexpr std::string_view kLetters = "\"\\btnfr";
        m_text += '"';
        std::u16string run;
        // Goes by UTF-16 units because a JSON escape holds one unit: U+1F600 is escaped as the
        // pair D83D, DE00.
        for (const char16_t unit : ToUtf16(text)) {
            // Units above `~` wait in `run`, so that both halves of a surrogate pair are converted
            // together. The run must be written out before the next ASCII character, or the text
            // would change its order.
            if (!m_asciiOnly && unit > '~') {
                run += unit;
                continue;
            }
            m_text += FromUtf16(std::exchange(run, {}));
            // The two tables run in parallel: a line feed is at index 4 of `kSpecial`, and
            // `kLetters[4]` is `n`.
            if (const std::size_t special = kSpecial.find(unit); special != kSpecial.npos) {
                m_text += {'\\', kLetters[special]};
            } else if (unit < ' ' || unit > '~') {
                m_text += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
            } else {
                m_text += static_cast<char>(unit);
            }
        }
        m_text += FromUtf16(run) + '"';
    }

    bool m_asciiOnly;
    std::string m_text;
};

}  // namespace

boost::json::parse_options JsonParseOptions(JsonSyntax syntax) {
    boost::json::parse_options options;
    options.max_depth = kMaxJsonDepth;
    options.allow_comments = syntax == JsonSyntax::HandWritten;
    options.allow_trailing_commas = syntax == JsonSyntax::HandWritten;
    return options;
}

FormatError JsonSyntaxError(std::string_view read, std::string_view source, const boost::json::error_code& error) {
    const auto line = std::ranges::count(read, '\n') + 1;
    // Counts bytes, up to the one after `read`. With 4 bytes read and a line feed at index 2 the
    // column is 2; with no line feed `npos` makes the unsigned subtraction wrap to the size plus
    // 1.
    const auto column = read.size() - read.rfind('\n');
    return FormatError(fmt::format("{}:{}:{}: {}", source, line, column, error.message()));
}

Json ParseJson(std::string_view text, std::string_view source, JsonSyntax syntax, boost::json::storage_ptr storage) {
    text = StripBom(text);
    boost::json::parser parser({}, JsonParseOptions(syntax));
    // The constructor's storage is for the parser's own work; the document takes its memory from
    // the one given here.
    parser.reset(std::move(storage));
    boost::json::error_code error;
    const std::size_t read = parser.write(text.data(), text.size(), error);
    if (error) {
        // `read` counts from after the byte-order mark, so the mark does not shift the column.
        throw JsonSyntaxError(text.substr(0, read), source, error);
    }
    return parser.release();
}

std::string WriteJson(const Json& json) {
    return Writer(false).Run(json);
}

std::string WriteAsciiJson(const Json& json) {
    return Writer(true).Run(json);
}

}  // namespace Base
