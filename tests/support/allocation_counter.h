#pragma once

#include <cstddef>

namespace Testing {

/// Counts the times that the thread which made it has called `new` since (under a sanitizer, `malloc` too).
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] std::size_t Count() const;

private:
    std::size_t m_start;
};

}  // namespace Testing
