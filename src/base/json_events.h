#pragma once

#include <boost/json/basic_parser_impl.hpp>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "base/json.h"

/// Reading a JSON text as a stream of events, for a document too large to hold whole. Slower still to compile than
/// "base/json.h": include it only from the sources that read such documents.
namespace Base {

/// The parser's options for `syntax`, with the depth limit of `ParseJson`.
[[nodiscard]] boost::json::parse_options JsonParseOptions(JsonSyntax syntax);
/// The error of a parse that stopped at the end of `read`, with the line and the column there.
[[nodiscard]] FormatError JsonSyntaxError(std::string_view read, std::string_view source,
                                          const boost::json::error_code& error);

/// Feeds `text` to a `Handler` made from `arguments`, which meets the requirements of Boost.JSON's event parser. Takes
/// and refuses the same texts as `ParseJson`, with the same errors.
template <class Handler, class... Args>
void ParseJsonEvents(std::string_view text, std::string_view source, JsonSyntax syntax, Args&&... arguments) {
    text = StripBom(text);
    boost::json::basic_parser<Handler> parser(JsonParseOptions(syntax), std::forward<Args>(arguments)...);
    boost::json::error_code error;
    const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (!error && read < text.size()) {
        error = boost::json::error::extra_data;
    }
    if (error) {
        throw JsonSyntaxError(text.substr(0, read), source, error);
    }
}

}  // namespace Base
