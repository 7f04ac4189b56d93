#include "engine/graphics/shader_source.h"

#include <span>

#include "base/text.h"

namespace Engine {
namespace {

using Base::FormatError;
using Words = std::span<const std::string>;
/// The names of a setting's values, each at its number.
using Names = std::span<const std::string_view>;

constexpr std::size_t kMaxKeywords = 64;

// In this table and the four below, the place of a name is the number that gets stored, so the
// order has to follow the matching enum: "LessEqual" is at 4, as is `Comparison::LessEqual`.
constexpr std::string_view kSwitch[] = {"Off", "On"};
constexpr std::string_view kCullModes[] = {"Off", "Front", "Back"};
constexpr std::string_view kComparisons[] = {"Off",     "Never",    "Less",         "Equal", "LessEqual",
                                             "Greater", "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view kStencilActions[] = {"Keep", "Zero", "Replace", "Increment", "Decrement", "Invert"};
constexpr std::string_view kBlendFactors[] = {"Zero",
                                              "One",
                                              "DstColor",
                                              "SrcColor",
                                              "OneMinusDstColor",
                                              "SrcAlpha",
                                              "OneMinusSrcColor",
                                              "DstAlpha",
                                              "OneMinusDstAlpha",
                                              "SrcAlphaSaturate",
                                              "OneMinusSrcAlpha"};

struct Setting {
    std::string_view directive;
    StateValue RenderState::*value;
    // Empty for a setting that is written as a plain number.
    Names names;
};

/// A directive takes one word for each of its rows.
constexpr Setting kSettings[] = {
    {"cull", &RenderState::cull, kCullModes},
    {"depth_test", &RenderState::depthTest, kComparisons},
    {"depth_write", &RenderState::depthWrite, kSwitch},
    {"blend", &RenderState::blendSource, kBlendFactors},
    {"blend", &RenderState::blendDestination, kBlendFactors},
    {"color_mask", &RenderState::colorMask, {}},
    {"stencil", &RenderState::stencilTest, kComparisons},
    {"stencil", &RenderState::stencilValue, {}},
    {"stencil", &RenderState::stencilAction, kStencilActions},
    {"stencil_masks", &RenderState::stencilReadMask, {}},
    {"stencil_masks", &RenderState::stencilWriteMask, {}},
};

constexpr std::pair<std::string_view, Color> kBlankColors[] = {
    {"white", kWhite}, {"black", kBlack}, {"clear", kTransparent}, {"normal", {0.5f, 0.5f, 1.0f, 1.0f}}};

void ExpectCount(Words words, std::size_t count) {
    if (words.size() != count) {
        throw FormatError(fmt::format("expected {} values, not {}", count, words.size()));
    }
}

// Brackets are looked for first, so a property can drive a named setting and a numeric one alike.
// Otherwise the word is a number where there are no names, or else stands for its index: "Front"
// in `kCullModes` gives 1.
StateValue ParseStateValue(std::string_view word, Names names) {
    if (word.starts_with('[') && word.ends_with(']')) {
        return StateValue(PropertyId(word.substr(1, word.size() - 2)));
    }
    if (names.empty()) {
        return Base::Parse<int>(word);
    }
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) {
        throw FormatError(fmt::format("\"{}\" is none of {}", word, Base::Join(names, ", ")));
    }
    return found - names.begin();
}

/// False when the directive is not about render state.
bool ParseState(std::string_view directive, Words words, RenderState& state) {
    // Steps through the table from the first row found, so the rows of one directive must be
    // adjacent and in the order of its words: "stencil Equal 1 Replace" sets the test, the value
    // and the action.
    const auto first = std::ranges::find(kSettings, directive, &Setting::directive);
    if (first == std::end(kSettings)) {
        return false;
    }
    ExpectCount(words, std::ranges::count(kSettings, directive, &Setting::directive));
    for (std::size_t i = 0; i < words.size(); ++i) {
        state.*first[i].value = ParseStateValue(words[i], first[i].names);
    }
    return true;
}

void ParseProperty(Words words, ShaderSource& source) {
    if (words.size() < 3) {
        throw FormatError("a property has a name, a kind and a default");
    }
    const PropertyId id(words[0]);
    const std::string& kind = words[1];
    const Words values = words.subspan(2);
    if (kind == "texture") {
        const auto blank = std::ranges::find(kBlankColors, values[0], &std::pair<std::string_view, Color>::first);
        if (blank == std::end(kBlankColors)) {
            throw FormatError("a texture's default is white, black, clear or normal");
        }
        source.defaults.SetTexture(id, nullptr);
        source.blankColors.SetColor(id, blank->second);
    } else if (kind == "float" || kind == "vector" || kind == "color") {
        ExpectCount(values, kind == "float" ? 1 : 4);
        // A float takes the first component and leaves the others zero: 0.5 is stored as (0.5, 0,
        // 0, 0).
        Vector4 vector(0.0f);
        for (int i = 0; i < std::ssize(values); ++i) {
            vector[i] = Base::Parse<float>(values[i]);
        }
        source.defaults.SetVector(id, vector);
    } else {
        throw FormatError(fmt::format("\"{}\" is none of float, vector, color, texture", kind));
    }
}

class Parser {
public:
    void Take(const std::string& line) {
        // Only the search for a directive stops at "//"; a line that goes into the code keeps its
        // comment.
        const std::string_view uncommented = std::string_view(line).substr(0, line.find("//"));
        const auto words = Base::Split(uncommented, Base::kWhiteSpace, Base::EmptyPieces::Drop);
        const bool taken =
            words.size() >= 2 && words[0] == "#pragma" && TakeDirective(words[1], Words(words).subspan(2));
        Current().code += taken ? "\n" : line + "\n";
        // Counted last, so while a line is failing this is still the number of lines before it.
        ++m_lines;
    }

    [[nodiscard]] int Lines() const noexcept { return m_lines; }

    ShaderSource Finish() && {
        if (m_source.name.empty()) {
            throw FormatError("the shader has no \"#pragma shader NAME\"");
        }
        if (m_source.passes.empty()) {
            m_source.passes.push_back(std::move(m_common));
        }
        return std::move(m_source);
    }

private:
    // Once a pass is open the common part no longer changes, which keeps it the same for every
    // later copy.
    ShaderSource::Pass& Current() { return m_source.passes.empty() ? m_common : m_source.passes.back(); }

    /// False for a pragma that is the compiler's.
    bool TakeDirective(std::string_view directive, Words words) {
        if (directive == "shader") {
            m_source.name = Base::Join(words, " ");
        } else if (directive == "queue") {
            ExpectCount(words, 1);
            m_source.queue = Base::Parse<int>(words[0]);
        } else if (directive == "property") {
            ParseProperty(words, m_source);
        } else if (directive == "keywords") {
            m_source.keywords.insert(m_source.keywords.end(), words.begin(), words.end());
            // Repeated keywords count each time, over all the keyword lines together.
            if (m_source.keywords.size() > kMaxKeywords) {
                throw FormatError(fmt::format("a shader has at most {} keywords", kMaxKeywords));
            }
        } else if (directive == "pass") {
            m_source.passes.push_back(m_common);
            Current().code.append(m_lines - std::ranges::count(m_common.code, '\n'), '\n');
        } else {
            return ParseState(directive, words, Current().state);
        }
        return true;
    }

    ShaderSource m_source;
    /// What comes before the first pass, and so belongs to all.
    ShaderSource::Pass m_common;
    int m_lines = 0;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    Parser parser;
    for (const std::string& line : Base::SplitLines(text)) {
        try {
            parser.Take(line);
        } catch (const FormatError& failure) {
            throw FormatError(fmt::format("line {}: {}", parser.Lines() + 1, failure.what()));
        }
    }
    return std::move(parser).Finish();
}

}  // namespace Engine
