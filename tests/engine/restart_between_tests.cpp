#include <gtest/gtest.h>

#include "engine/loop/application.h"

namespace {

/// Each test ends as a run of the game does, so the next one in the same process starts anew, as after a restart.
class EndsTheRun final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Engine::Application::Shutdown(); }
};

const bool kInstalled = (testing::UnitTest::GetInstance()->listeners().Append(new EndsTheRun), true);

}  // namespace
