#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/value.h"
#include "engine/scene/engine_object.h"

namespace Engine {

class AssetFile;
class Mixer;

/// What sources are routed to. Its volume and speed multiply theirs, and those of the groups below it.
class MixerGroup final : public EngineObject {
public:
    MixerGroup(Handle<Mixer> mixer, Handle<MixerGroup> parent, std::size_t index);

    [[nodiscard]] Handle<MixerGroup> Parent() const noexcept { return m_parent; }
    /// Both are factors, with the groups above included.
    [[nodiscard]] float Gain() const;
    [[nodiscard]] float Speed() const;

private:
    Handle<Mixer> m_mixer;
    Handle<MixerGroup> m_parent;
    std::size_t m_index;
};

/// A tree of groups, and named snapshots of all their values. Transitions run on unscaled time.
/// docs/audio.md describes the file.
class Mixer final : public EngineObject {
public:
    /// At this volume, in decibels, and below it, a group is silent.
    static constexpr float kSilence = -80.0f;

    /// Makes the mixer, and its groups as the file's parts. Throws if the file is malformed.
    static void Import(AssetFile& file);

    /// Parents come before their children.
    [[nodiscard]] const std::vector<Handle<MixerGroup>>& Groups() const noexcept { return m_groups; }
    /// Null if there is none.
    [[nodiscard]] Handle<MixerGroup> FindGroup(const std::string& name) const;

    /// Nothing if no value is exposed under that name.
    [[nodiscard]] std::optional<float> Exposed(const std::string& name) const;
    /// From now on snapshots leave the value alone; nothing hands it back to them. False if no value is exposed under
    /// that name, or `value` is not finite.
    bool SetExposed(const std::string& name, std::optional<float> value);

    [[nodiscard]] bool HasSnapshot(const std::string& name) const { return m_snapshots.contains(name); }
    /// Moves every value in a straight line from where it is. Both throw for an unknown name.
    void MoveTo(const std::string& snapshot, float seconds);
    /// Throws unless each snapshot has a weight, none is negative and one is positive. Only their ratios count.
    void MoveToBlend(const std::vector<std::string>& snapshots, const std::vector<float>& weights, float seconds);

private:
    friend MixerGroup;

    /// Each group's volume and speed, in the order of the groups.
    using Values = std::vector<float>;

    void ReadGroup(AssetFile& file, const Base::Value& description, Handle<MixerGroup> parent);
    /// Of "GROUP.volume" or "GROUP.speed".
    [[nodiscard]] std::size_t SlotOf(std::string_view value) const;
    [[nodiscard]] float Current(std::size_t slot) const;
    /// Where the snapshots put the value now.
    [[nodiscard]] float Blended(std::size_t slot) const;

    std::vector<Handle<MixerGroup>> m_groups;
    Base::StringMap<std::size_t> m_exposed;
    Base::StringMap<Values> m_snapshots;
    std::vector<std::optional<float>> m_overrides;

    Values m_from;
    Values m_to;
    double m_moveStart = 0.0;
    float m_moveLength = 0.0f;
};

}  // namespace Engine
