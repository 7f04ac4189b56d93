/*
 * Parses a shader's text once and compiles its passes as they are asked for, one program per pass
 * and combination of keywords. The constructor enters the shader in a shared list, which Find
 * searches before it makes a built-in one. Program caches failures as well as successes, and
 * IsSupported goes through it.
 */
#include "engine/graphics/shader.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/graphics/built_in_shaders.h"
#include "engine/graphics/device.h"
#include "engine/graphics/shader_program.h"

namespace Engine {
namespace {

/// Oldest first.
std::vector<Handle<Shader>>& Loaded() {
    static auto& loaded = *new std::vector<Handle<Shader>>;
    return loaded;
}

}  // namespace

Shader::Shader(std::string_view text) : m_source(ShaderSource::Parse(text)) {
    SetName(m_source.name);
    // Handles of destroyed shaders equal null; dropping them here keeps the list from growing for
    // good.
    std::erase(Loaded(), nullptr);
    Loaded().emplace_back(this);
}

Shader::~Shader() = default;

Handle<Shader> Shader::Find(std::string_view name) {
    const auto found = std::find_if(Loaded().rbegin(), Loaded().rend(),
                                    [&](Handle<Shader> shader) { return shader && shader->Name() == name; });
    if (found != Loaded().rend()) {
        return *found;
    }
    const std::optional<std::string_view> text = BuiltInShaderText(name);
    return text ? Create<Shader>(*text) : nullptr;
}

bool Shader::IsSupported() {
    for (int pass = 0; Device::IsOpen() && pass < PassCount(); ++pass) {
        if (!Program(pass, {})) {
            return false;
        }
    }
    return true;
}

const ShaderProgram* Shader::Program(int pass, const KeywordSet& keywords) {
    // Programs belong to the device that made them, so a new generation empties the cache.
    if (std::exchange(m_device, Device::Generation()) != Device::Generation()) {
        m_programs.clear();
    }
    const auto isOn = [&](const std::string& keyword) {
        return keywords.HasKeyword(keyword) || ShaderGlobals::Instance().HasKeyword(keyword);
    };
    // One bit per keyword, the first one highest: of A, B and C with A and C on, this gives 101 in
    // binary, which is 5.
    std::uint64_t variant = 0;
    for (const std::string& keyword : m_source.keywords) {
        variant = variant << 1 | isOn(keyword);
    }
    const auto [entry, isNew] = m_programs.try_emplace({pass, variant});
    // A failed compile leaves the entry null, so it is neither tried nor logged again until the
    // device changes.
    if (isNew) {
        std::vector<std::string> defined;
        std::ranges::copy_if(m_source.keywords, std::back_inserter(defined), isOn);
        try {
            entry->second = std::make_unique<ShaderProgram>(m_source, pass, defined);
        } catch (const Base::FormatError& failure) {
            Base::LogError("Shader \"{}\", pass {}, does not compile:\n{}", Name(), pass, failure.what());
        }
    }
    return entry->second.get();
}

}  // namespace Engine
