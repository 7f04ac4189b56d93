#pragma once

namespace Ilvo {

/// How much of a frame the resource tick may take: it stops once `ms_maxUpdateTimeSlice` seconds of real time have
/// passed since `BeginTick`, unless the limit is switched off. Main thread only.
struct LoadBudget {
    float ms_maxUpdateTimeSlice = 0.05f;
    bool ms_enableUpdateTimeSlice = true;
    /// Real seconds since start-up when the current tick began.
    double ms_realtimeSinceUpdateStartup = 0.0;

    void BeginTick();
    /// The time slice of this tick is used up.
    [[nodiscard]] bool busy() const;
};

}  // namespace Ilvo
