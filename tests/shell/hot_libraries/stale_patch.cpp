#include <cstdlib>

#include "shell/hot_code/hot_library.h"

extern "C" const HotCode::Library torvik_hot_library = {"0.0.1", [](Base::TypeRegistry&) { std::abort(); }};
