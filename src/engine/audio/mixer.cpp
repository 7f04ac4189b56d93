/*
 * Reads a mixer file into a flat list of groups and works out their values whenever they are asked
 * for; nothing here runs once a frame. Each group owns two neighbouring slots, and the same slot
 * number indexes the overrides, the snapshots and both ends of a move. A group's gain goes through
 * `Current`, which prefers an override to `Blended`, and is then multiplied up the chain of
 * parents. Import reads all groups first, since exposed names and snapshots refer to their slots.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/json_value.h"
#include "base/text.h"
#include "engine/assets/asset_file.h"
#include "engine/loop/time.h"

namespace Engine {
namespace {

using Base::Value;

// `ReadGroup` pushes values in this order. The speed of group 2 is in slot 2 * 2 + 1 = 5.
enum Slot : std::size_t { kVolume, kSpeed, kSlotsPerGroup };

// 0 dB gives 1 and -20 dB gives 0.1. At -80 dB the formula would still leave 0.0001, so the cut
// makes silence exact.
float GainOf(float decibels) {
    return decibels > Mixer::kSilence ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

}  // namespace

MixerGroup::MixerGroup(Handle<Mixer> mixer, Handle<MixerGroup> parent, std::size_t index)
    : m_mixer(mixer), m_parent(parent), m_index(index) {}

// Multiplying factors adds decibels: a group at -20 dB below a parent at -20 dB has a gain of
// 0.01. Without a mixer its own factor is 1.
float MixerGroup::Gain() const {
    const float own = m_mixer ? GainOf(m_mixer->Current(m_index * kSlotsPerGroup + kVolume)) : 1.0f;
    return m_parent ? own * m_parent->Gain() : own;
}

float MixerGroup::Speed() const {
    const float own = m_mixer ? m_mixer->Current(m_index * kSlotsPerGroup + kSpeed) : 1.0f;
    return m_parent ? own * m_parent->Speed() : own;
}

void Mixer::Import(AssetFile& file) {
    const Value document = file.Document();
    Base::CheckKeys(document, {"groups", "exposed", "snapshots"});
    Mixer& mixer = *file.Create<Mixer>();
    for (const Value& group : Base::MemberOr(document, "groups", Value::List())) {
        mixer.ReadGroup(file, group, nullptr);
    }
    // `Current` indexes the overrides by slot, so there must be an empty one for each value before
    // anything asks for a gain.
    mixer.m_overrides.resize(mixer.m_to.size());

    for (const auto& [name, value] : Base::MemberOr(document, "exposed", Value::Map())) {
        mixer.m_exposed[name.AsText()] = mixer.SlotOf(Base::FromValue<std::string>(value));
    }
    for (const auto& [name, changes] : Base::MemberOr(document, "snapshots", Value::Map())) {
        // Starts as a copy of the groups' own values, so a snapshot in the file lists only what
        // differs. `m_to` still holds those values, as no move has begun.
        Values& snapshot = mixer.m_snapshots[name.AsText()] = mixer.m_to;
        for (const auto& [value, number] : Base::FromValue<Value::Map>(changes)) {
            snapshot[mixer.SlotOf(value.AsText())] = Base::FromValue<float>(number);
        }
    }
}

// Goes depth first. A root with two children gets index 0 and they get 1 and 2, so the children's
// slots are 2 to 3 and 4 to 5.
void Mixer::ReadGroup(AssetFile& file, const Value& description, Handle<MixerGroup> parent) {
    Base::CheckKeys(description, {"name", "volume", "speed", "groups"});
    const auto name = Base::MemberOr(description, "name", std::string());
    // Names must be unique in the whole tree, not just among siblings, because `FindGroup` and
    // `SlotOf` search by name alone.
    if (name.empty() || FindGroup(name)) {
        throw Base::FormatError(fmt::format("each group needs a name of its own, which \"{}\" is not", name));
    }
    const auto group = file.Create<MixerGroup>(this, parent, m_groups.size());
    group->SetName(name);
    // The group and its two values go in before its children are read; otherwise its index would
    // no longer match its slots.
    m_groups.push_back(group);
    m_to.push_back(Base::MemberOr(description, "volume", 0.0f));
    m_to.push_back(Base::MemberOr(description, "speed", 1.0f));
    for (const Value& child : Base::MemberOr(description, "groups", Value::List())) {
        ReadGroup(file, child, group);
    }
}

std::size_t Mixer::SlotOf(std::string_view value) const {
    for (std::size_t index = 0; index < m_groups.size(); ++index) {
        if (value == m_groups[index]->Name() + ".volume") {
            return index * kSlotsPerGroup + kVolume;
        }
        if (value == m_groups[index]->Name() + ".speed") {
            return index * kSlotsPerGroup + kSpeed;
        }
    }
    throw Base::FormatError(fmt::format("\"{}\" is not the volume or the speed of a group", value));
}

Handle<MixerGroup> Mixer::FindGroup(const std::string& name) const {
    const auto found = std::ranges::find_if(m_groups, [&](auto group) { return group && group->Name() == name; });
    return found != m_groups.end() ? *found : nullptr;
}

std::optional<float> Mixer::Exposed(const std::string& name) const {
    const auto found = m_exposed.find(name);
    return found != m_exposed.end() ? std::optional(Current(found->second)) : std::nullopt;
}

bool Mixer::SetExposed(const std::string& name, std::optional<float> value) {
    const auto found = m_exposed.find(name);
    if (found == m_exposed.end() || (value && !std::isfinite(*value))) {
        return false;
    }
    // An empty `value` clears the override, and the slot then reads as wherever the snapshots have
    // moved it meanwhile.
    m_overrides[found->second] = value;
    return true;
}

void Mixer::MoveTo(const std::string& snapshot, float seconds) {
    MoveToBlend({snapshot}, {1.0f}, seconds);
}

void Mixer::MoveToBlend(const std::vector<std::string>& snapshots, const std::vector<float>& weights, float seconds) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The order matters: without weights the total is 0, which is not normal, so `min` never sees
    // an empty range. An infinite or NaN total fails here too.
    if (weights.size() != snapshots.size() || !std::isnormal(total) || std::ranges::min(weights) < 0.0f) {
        throw std::invalid_argument("each snapshot needs a weight; none may be negative, and one must be positive");
    }
    Values from(m_to.size());
    Values to(m_to.size());
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const auto snapshot = m_snapshots.find(snapshots[i]);
        if (snapshot == m_snapshots.end()) {
            throw std::invalid_argument(fmt::format("the mixer \"{}\" has no snapshot \"{}\"", Name(), snapshots[i]));
        }
        for (std::size_t slot = 0; slot < to.size(); ++slot) {
            // Volumes blend in decibels, not as factors: weights 1 and 3 on -20 dB and 0 dB give
            // -5 dB.
            to[slot] += snapshot->second[slot] * (weights[i] / total);
        }
    }
    for (std::size_t slot = 0; slot < from.size(); ++slot) {
        // Must run before `m_to` and the start time change, so that a move interrupted halfway
        // goes on from there. It reads `Blended`, not `Current`, to keep overrides out of the
        // move. Unknown names have thrown by now, leaving the old move untouched.
        from[slot] = Blended(slot);
    }
    m_from = std::move(from);
    m_to = std::move(to);
    m_moveStart = Time::Unscaled();
    m_moveLength = seconds;
}

float Mixer::Current(std::size_t slot) const {
    return m_overrides[slot] ? *m_overrides[slot] : Blended(slot);
}

float Mixer::Blended(std::size_t slot) const {
    // Half a second into a two-second move from -20 to 0 gives -15. A length of 0 takes the target
    // at once, which avoids the division and, before the first move, the still empty `m_from`.
    const auto elapsed = static_cast<float>(Time::Unscaled() - m_moveStart);
    return elapsed < m_moveLength ? std::lerp(m_from[slot], m_to[slot], elapsed / m_moveLength) : m_to[slot];
}

}  // namespace Engine
