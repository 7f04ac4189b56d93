#include <gtest/gtest.h>

#include "engine/loop/application.h"

namespace {

/// Shuts the application down after every test, as a game's restart does, so that each test of this program starts
/// on a fresh application whether it runs in a process of its own or after all the others.
class ShutDownAfterEachTest final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { Engine::Application::Shutdown(); }
};

const bool kListening = (testing::UnitTest::GetInstance()->listeners().Append(new ShutDownAfterEachTest), true);

}  // namespace
