#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/loop/task.h"

namespace Engine::Ui {

/// Plays a script of input, in the format of docs/ui.md, from the next frame on. A step that fails is logged with its
/// line and makes the application quit with code 1.
///
/// The whole script is checked first: this throws a `Base::FormatError` that gives `source` and the line.
std::shared_ptr<TaskRun> Replay(std::string_view script, const std::string& source);

}  // namespace Engine::Ui
