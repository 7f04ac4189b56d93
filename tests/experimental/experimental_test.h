#pragma once

#include "experimental/experimental_types.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Experimental {

/// A headless screen, and a driven Lua state that knows the rendering and experimental modules' types.
class ExperimentalTest : public testing::Test {
protected:
    explicit ExperimentalTest(int width = 64, int height = 64) : screen(width, height) {}

    Testing::TestScreen screen;
    Testing::Lua lua{&Graphics::RegisterRenderingTypes, &RegisterExperimentalTypes};
};

}  // namespace Torvik::Experimental
