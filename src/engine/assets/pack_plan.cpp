/*
 * Works out which source file goes into which bundle, under what asset path, and which bundles
 * need which others. A Planner reads the optional recipe, assigns the files by its rules or by
 * their folders, and checks the bundle names that the recipe mentions. It then searches the
 * documents for texts that name assets, and follows the dependencies found that way to their ends.
 * The steps build on one another through the plan and two maps from names to positions in its list
 * of bundles, so their order matters.
 */
#include "engine/assets/pack_plan.h"

#include <algorithm>
#include <filesystem>

#include "base/convert.h"
#include "base/files.h"
#include "base/json_value.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/assets/formats.h"
#include "engine/host/app_info.h"

namespace Engine {
namespace {

using Base::FormatError;
using Base::MemberOr;
using Base::Value;

constexpr std::string_view kRecipeFile = "pack.json";

/// Sends a file or a folder of the source to a bundle.
struct Rule {
    std::string from;
    /// What stands for `from` in the assets' paths.
    std::string to;
    /// Unless empty, replaces the files' own.
    std::string extension;
    std::size_t bundle = 0;
    // Set once the rule covers a file, even if a longer rule wins that file.
    bool used = false;
};

// "ui" covers "ui" itself and "ui/a.png", but not "ui2/a.png". `folder` must come without a slash
// at its end.
bool Covers(std::string_view folder, std::string_view path) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

std::string_view WithoutSettingsExtension(std::string_view path) {
    return path.ends_with(kSettingsExtension) ? path.substr(0, path.size() - kSettingsExtension.size()) : path;
}

/// Nil for a file that is not JSON, or whose texts are data and not references.
Value ReadDocument(const PlannedFile& file) {
    // A file with one of these extensions has to parse, and its error is passed on. Others are
    // merely tried, since an image or a sound is expected to fail.
    constexpr std::array kAlwaysJson{kTemplateExtension, kSceneExtension, kDataExtension, kSettingsExtension};
    // This is the extension of the asset's path, which a rule may have changed from the source
    // file's.
    const std::string extension = Base::ToLower(Base::FileExtension(file.path));
    if (std::ranges::count(kTextExtensions, extension) > 0) {
        return {};
    }
    try {
        return Base::ParseDocument(Base::ReadBytes(file.sourcePath), file.sourcePath);
    } catch (const FormatError&) {
        if (std::ranges::count(kAlwaysJson, extension) > 0) {
            throw;
        }
        return {};
    }
}

// Gathers texts at any depth. The keys of maps are left out, as they are not references.
void CollectTexts(const Value& value, std::vector<std::string>& texts) {
    if (value.GetKind() == Value::Kind::Text) {
        texts.push_back(value.AsText());
    } else if (value.GetKind() == Value::Kind::List) {
        for (const Value& item : Base::FromValue<Value::List>(value)) {
            CollectTexts(item, texts);
        }
    } else if (value.GetKind() == Value::Kind::Map) {
        for (const auto& [key, content] : Base::FromValue<Value::Map>(value)) {
            CollectTexts(content, texts);
        }
    }
}

class Planner {
public:
    Planner(std::string source, std::string out) : m_source(std::move(source)), m_out(std::move(out)) {}

    PackPlan Run() && {
        const std::string recipePath = Base::JoinPath(m_source, kRecipeFile);
        // Without a recipe an empty map is read, so the defaults apply and the folders alone make
        // the bundles.
        const Value recipe = Base::FileExists(recipePath) ? Base::ParseDocument(Base::ReadBytes(recipePath), recipePath)
                                                          : Value(Value::Map());
        // Complaints about the recipe or the layout get the recipe's path in front, or the source
        // folder's if there is no recipe. The dependency steps stay outside, as what fails there
        // is a single source file.
        try {
            ReadRecipe(recipe);
            AssignFiles();
            CheckNames();
        } catch (const std::invalid_argument& failure) {
            throw FormatError(
                fmt::format("{}: {}", Base::FileExists(recipePath) ? recipePath : m_source, failure.what()));
        }
        FindDirectDependencies();
        AddIndirectDependencies();
        return std::move(m_plan);
    }

private:
    void ReadRecipe(const Value& recipe) {
        Base::CheckKeys(recipe, {"dir", "ship", "bundles", "orders", "ignore"});
        // The defaults are set before the bundles are read, because each new bundle starts as a
        // copy of them.
        m_defaults.dir = ReadDir(recipe);
        m_defaults.shipped = MemberOr(recipe, "ship", true);
        m_ignored = MemberOr<std::vector<std::string>>(recipe, "ignore", {});
        // The recipe, the application's info and its resources folder are never packed, whatever
        // the recipe says.
        m_ignored.insert(m_ignored.end(),
                         {std::string(kRecipeFile), std::string(kAppInfoFile), std::string(kResourcesFolder)});
        m_plan.orders = MemberOr<std::vector<std::string>>(recipe, "orders", {});
        for (const Value& bundle : MemberOr<Value::List>(recipe, "bundles", {})) {
            ReadBundle(bundle);
        }
    }

    [[nodiscard]] std::string ReadDir(const Value& description) const {
        // For the recipe itself the fallback is the initial "bundles/", for a bundle it is what
        // the recipe chose.
        const std::string dir = MemberOr(description, "dir", m_defaults.dir);
        if (!Base::IsContainedPath(dir)) {
            throw FormatError(fmt::format("the dir \"{}\" leads outside the content folder", dir));
        }
        // "data" becomes "data/", while an empty dir stays empty and does not turn into "/".
        return dir.empty() || dir.ends_with('/') ? dir : dir + '/';
    }

    void ReadBundle(const Value& description) {
        Base::CheckKeys(description, {"name", "assets", "dir", "group", "priority", "ship", "depends"});
        const auto name = MemberOr<std::string>(description, "name", "");
        // Refuses an empty name, one with a folder in front such as "a/b", and one with capitals
        // such as "Main".
        if (name.empty() || name != Base::ToLower(Base::FileName(name)) || !Base::IsContainedPath(name)) {
            throw FormatError(fmt::format("the bundle name \"{}\" is not a file name in lower case", name));
        }
        if (m_bundlesByName.contains(name)) {
            throw FormatError(fmt::format("two bundles are named \"{}\"", name));
        }
        const std::size_t index = BundleNamed(name);
        // This reference holds only while no bundle is added, since the list may move when it
        // grows. ReadRule adds none.
        PackedBundle& entry = m_plan.bundles[index].entry;
        entry.dir = ReadDir(description);
        entry.group = MemberOr<std::int16_t>(description, "group", 0);
        entry.priority = MemberOr<std::int16_t>(description, "priority", 0);
        entry.shipped = MemberOr(description, "ship", m_defaults.shipped);
        entry.depends = MemberOr<std::set<std::string>>(description, "depends", {});
        for (const Value& rule : MemberOr<Value::List>(description, "assets", {})) {
            // A plain text is short for a rule with only "from", so "ui" and {"from": "ui"} mean
            // the same.
            ReadRule(rule.GetKind() == Value::Kind::Text ? Value(Value::Map{{"from", rule}}) : rule, index);
        }
    }

    void ReadRule(const Value& description, std::size_t bundle) {
        Base::CheckKeys(description, {"from", "to", "extension"});
        // Covers needs the paths without the slash at the end. Without "to", the assets keep their
        // source paths.
        const std::string from(Base::TrimEnd(MemberOr<std::string>(description, "from", ""), "/"));
        const std::string to(Base::TrimEnd(MemberOr(description, "to", from), "/"));
        m_rules.push_back({from, to, MemberOr<std::string>(description, "extension", ""), bundle});
    }

    // Gives the position of the bundle and adds it with the default settings if it is new.
    // Positions stay valid when the list grows, where pointers would not.
    std::size_t BundleNamed(const std::string& name) {
        const auto [found, added] = m_bundlesByName.emplace(name, m_plan.bundles.size());
        if (added) {
            m_plan.bundles.push_back({m_defaults});
            m_plan.bundles.back().entry.name = name;
        }
        return found->second;
    }

    void AssignFiles() {
        for (const std::string& path : Base::ListFiles(m_source)) {
            const bool ignored =
                IsHiddenPath(path) || IsOutput(path) || std::ranges::any_of(m_ignored, [&](const std::string& each) {
                    return Covers(Base::TrimEnd(each, "/"), path);
                });
            if (!ignored) {
                Assign(path);
            }
        }
        // A rule that covers nothing is treated as a mistake in the recipe, such as a misspelled
        // folder. Ignored files do not count as covered.
        for (const Rule& rule : m_rules) {
            if (!rule.used) {
                throw FormatError(fmt::format("\"{}\" names no file to pack", rule.from));
            }
        }
        for (PlannedBundle& bundle : m_plan.bundles) {
            for (const auto& [lowerCase, file] : bundle.files) {
                // Settings files are packed along with the others but are not listed as assets.
                if (!lowerCase.ends_with(kSettingsExtension)) {
                    bundle.entry.assets.push_back(file.path);
                }
            }
        }
    }

    // Keeps the results of an earlier run out of the next one when the output folder lies in the
    // source. The first test matters when the source lies in the output folder instead: without
    // it, each source file would count as output.
    [[nodiscard]] bool IsOutput(const std::string& path) const {
        return IsWithin(m_out, m_source) && IsWithin(Base::JoinPath(m_source, path), m_out);
    }

    /// The rule with the longest `from` wins. A file that none covers goes to a bundle named after its folder.
    void Assign(const std::string& sourcePath) {
        // Settings are matched by the name of the file they belong to, so "a.png.import" follows
        // "a.png" into the same bundle and under the same new name.
        const std::string subject(WithoutSettingsExtension(sourcePath));
        const Rule* best = nullptr;
        for (Rule& rule : m_rules) {
            if (Covers(rule.from, subject)) {
                rule.used = true;
                // Of two rules with equally long `from`, the earlier one stays.
                best = best && best->from.size() >= rule.from.size() ? best : &rule;
            }
        }
        // With from "ui", to "menu" and extension ".bytes", "ui/a.png" becomes "menu/a.png" and
        // then "menu/a.bytes". Its settings end as "menu/a.bytes.import", as their own extension
        // is put back last.
        std::string path = best ? best->to + subject.substr(best->from.size()) : subject;
        if (best && !best->extension.empty()) {
            path = path.substr(0, path.size() - Base::FileExtension(path).size()) + best->extension;
        }
        path += sourcePath.substr(subject.size());

        const std::size_t bundle = best ? best->bundle : BundleNamed(NameForFolder(Base::ParentPath(subject)));
        const std::string key = Base::ToLower(path);
        // One map serves the whole plan, so two files may not share an asset path even in
        // different bundles, nor differ only in case.
        if (!m_bundlesByAsset.emplace(key, bundle).second) {
            throw FormatError(fmt::format("\"{}\" and another file would both be the asset \"{}\"", sourcePath, key));
        }
        m_plan.bundles[bundle].files[key] = {path, Base::JoinPath(m_source, sourcePath)};
    }

    /// The name goes into addresses as it is, so it keeps to characters that need no escaping.
    static std::string NameForFolder(std::string_view folder) {
        // "art/props" gives "art_props" and files at the top go to "root". Folders that come out
        // alike, such as "a/b" and "a_b", share one bundle.
        const std::string encoded = Base::UrlEncode(Base::ReplaceAll(folder.empty() ? "root" : folder, "/", "_"));
        return Base::ToLower(Base::ReplaceAll(encoded, "%", "-")) + std::string(kBundleExtension);
    }

    // Runs after the files are assigned, so that the recipe may also name bundles that come from
    // folders. AddIndirectDependencies relies on it, as it looks names up without a test.
    void CheckNames() const {
        std::vector<std::string> names = m_plan.orders;
        for (const PlannedBundle& bundle : m_plan.bundles) {
            names.insert(names.end(), bundle.entry.depends.begin(), bundle.entry.depends.end());
        }
        for (const std::string& name : names) {
            if (!m_bundlesByName.contains(name)) {
                throw FormatError(fmt::format("there is no bundle \"{}\"", name));
            }
        }
    }

    void FindDirectDependencies() {
        for (PlannedBundle& bundle : m_plan.bundles) {
            for (const auto& [lowerCase, file] : bundle.files) {
                std::vector<std::string> texts;
                CollectTexts(ReadDocument(file), texts);
                for (const std::string& text : texts) {
                    // Any text may turn out to be a reference; it counts if an asset has that
                    // path. A bundle can come to depend on itself here, which
                    // AddIndirectDependencies undoes.
                    if (const PlannedBundle* holder = HolderOf(AssetReference(text), file.path)) {
                        bundle.entry.depends.insert(holder->entry.name);
                    }
                }
            }
        }
    }

    [[nodiscard]] const PlannedBundle* HolderOf(const AssetReference& reference, const std::string& referrer) const {
        // The path is tried as written first and then relative to the referrer's folder, so the
        // former wins if both exist.
        for (const std::string& path : {reference.path, reference.Beside(referrer)}) {
            if (const auto found = m_bundlesByAsset.find(Base::ToLower(path)); found != m_bundlesByAsset.end()) {
                return &m_plan.bundles[found->second];
            }
        }
        return nullptr;
    }

    void AddIndirectDependencies() {
        for (PlannedBundle& bundle : m_plan.bundles) {
            std::set<std::string>& depends = bundle.entry.depends;
            std::vector<std::string> unvisited(depends.begin(), depends.end());
            while (!unvisited.empty()) {
                const PackedBundle& next = m_plan.bundles[m_bundlesByName.at(unvisited.back())].entry;
                unvisited.pop_back();
                // Only names that are new to the set are visited, so circles come to an end. If a
                // needs b and b needs c, a starts with b, visits it and gains c.
                std::ranges::copy_if(next.depends, std::back_inserter(unvisited),
                                     [&](const std::string& name) { return depends.insert(name).second; });
            }
            // A bundle reaches itself through its own references or a circle, and must not be
            // listed as its own dependency.
            depends.erase(bundle.entry.name);
        }
    }

    std::string m_source;
    std::string m_out;
    PackedBundle m_defaults{.dir = "bundles/"};
    std::vector<std::string> m_ignored;
    std::vector<Rule> m_rules;
    Base::StringMap<std::size_t> m_bundlesByName;
    Base::StringMap<std::size_t> m_bundlesByAsset;
    PackPlan m_plan;
};

}  // namespace

PackPlan PlanPack(const std::string& source, const std::string& out) {
    return Planner(source, out).Run();
}

bool IsHiddenPath(std::string_view path) {
    return path.starts_with('.') || Base::Contains(path, "/.");
}

bool IsWithin(const std::string& path, const std::string& folder) {
    // Both paths are made absolute and freed of links and ".." before they are compared. The weak
    // form also accepts an output folder that does not exist yet.
    const auto resolved = [](const std::string& each) {
        return std::string(
            Base::TrimEnd(std::filesystem::weakly_canonical(std::filesystem::absolute(each)).string(), "/"));
    };
    return Covers(resolved(folder), resolved(path));
}

}  // namespace Engine
