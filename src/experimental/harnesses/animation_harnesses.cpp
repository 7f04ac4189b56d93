/*
 * Two keyboard-driven components for trying animation out: one plays named chest states on a
 * controller, the other plays or fades pairs of clips on a layered player. Both look up pressed
 * keys in constant tables on every update, so a new binding is a new table row.
 */
#include "experimental/harnesses/animation_harnesses.h"

#include <array>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental::Harnesses {
namespace {

using Engine::Key;

// J also appears in `kFades`, so with both components in a scene one press drives both.
constexpr std::array<std::pair<Key, std::string_view>, 7> kChestStates{{
    {Key::A, "chest_idle_1"},
    {Key::S, "chest_idle_2"},
    {Key::D, "chest_idle_3"},
    {Key::F, "chest_idle_4"},
    {Key::G, "chest_idle_5"},
    {Key::H, "chest_close"},
    {Key::J, "chest_open"},
}};

constexpr int kChestLayer = 0;
constexpr float kFadeSeconds = 0.2f;

/// A key, and the main and extra clips that it plays.
struct PairKey {
    // Pointers to members let the tables be constant while the clips are read from the component
    // at the key press, so clips assigned later are picked up.
    Key key;
    TestLayerPlayer::Clip TestLayerPlayer::*main;
    TestLayerPlayer::Clip TestLayerPlayer::*extra;
};

constexpr std::array<PairKey, 3> kPlays{{
    {Key::U, &TestLayerPlayer::Anim_idle, &TestLayerPlayer::Anim_idle_Ext},
    {Key::I, &TestLayerPlayer::Anim_move, &TestLayerPlayer::Anim_move_Ext},
    {Key::O, &TestLayerPlayer::Anim_Atk, &TestLayerPlayer::Anim_Atk_Ext},
}};

constexpr std::array<PairKey, 3> kFades{{
    {Key::J, &TestLayerPlayer::Anim_idle, &TestLayerPlayer::Anim_idle_Ext},
    {Key::K, &TestLayerPlayer::Anim_move, &TestLayerPlayer::Anim_move_Ext},
    {Key::L, &TestLayerPlayer::Anim_Atk, &TestLayerPlayer::Anim_Atk_Ext},
}};

}  // namespace

void BoxAnimationTest::OnCreate() {
    m_animator = Owner()->GetComponent<Engine::AnimationController>();
    if (!m_animator) {
        Base::LogError("Test.BoxAnimationTest on \"{}\" finds no animation controller there, so its keys do nothing",
                       Name());
    }
}

void BoxAnimationTest::Update() {
    if (!m_animator) {
        return;
    }
    // The loop does not stop at a match: keys pressed in the same frame all call `Play`, in table
    // order.
    for (const auto& [key, state] : kChestStates) {
        if (Engine::Input::WasPressed(key)) {
            m_animator->Play(state, kChestLayer);
        }
    }
}

void TestLayerPlayer::OnCreate() {
    m_player = std::make_shared<Animation::AnimationLayerPlayer>(m_animator, m_avatarMask, "TestAnim");
}

void TestLayerPlayer::Update() {
    if (!m_player) {
        return;
    }
    // The player advances first, so a clip started below gets its first tick on the next update.
    m_player->Tick(Engine::Time::Delta());
    for (const PairKey& play : kPlays) {
        if (Engine::Input::WasPressed(play.key)) {
            m_player->PlayAnim(this->*play.main, this->*play.extra, 0.0);
        }
    }
    for (const PairKey& fade : kFades) {
        if (Engine::Input::WasPressed(fade.key)) {
            m_player->CrossFade(this->*fade.main, this->*fade.extra, kFadeSeconds, 0.0, false);
        }
    }
}

void TestLayerPlayer::OnDestroy() {
    if (m_player) {
        m_player->Dispose();
        // `Update` stops at the null pointer, while anyone still holding `Player()` keeps a
        // disposed player.
        m_player = nullptr;
    }
}

}  // namespace Torvik::Experimental::Harnesses
