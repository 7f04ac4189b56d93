#pragma once

namespace Testing {

/// For a test of what a process does once only, such as a choice made at its first use, which an earlier test in the
/// same process would already have made. True where the running test is the process's only one: then the test goes
/// on. Elsewhere it runs the test again, alone in a new process, fails unless that passes, and gives false.
[[nodiscard]] bool InAProcessOfItsOwn();

}  // namespace Testing
