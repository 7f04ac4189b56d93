#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace Engine {

/// A job that was scheduled, until it is completed. A default one is completed already.
///
/// Main thread only, like scheduling. A handle is good for one `Complete`; after that it, and any copy, is completed.
class JobHandle {
public:
    JobHandle() = default;

    /// Waits for the job to end, running what no worker has taken yet on the calling thread. Does nothing once
    /// completed.
    void Complete();

private:
    friend struct JobAccess;
    JobHandle(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}

    std::uint32_t m_slot = 0;
    /// Zero for none: a slot's generations start at one.
    std::uint32_t m_generation = 0;
};

namespace Jobs {

/// How large a job record may be. A job holds spans of the arrays it works on, not the arrays.
inline constexpr std::size_t kMaxJobBytes = 384;

template <class Job>
concept SingleJob = std::copy_constructible<Job> && requires(Job& job) {
    job.Execute();
};

template <class Job>
concept IndexedJob = std::copy_constructible<Job> && requires(Job& job, int index) {
    job.Execute(index);
};

template <class Job>
concept Storable = sizeof(Job) <= kMaxJobBytes && alignof(Job) <= alignof(std::max_align_t);

/// How many threads run jobs: the workers and, while it completes a job, the main thread. One means the main thread
/// alone, running each job when it is completed. By default, one per core.
[[nodiscard]] int WorkerCount();
/// Completes what is pending first. At least one.
void SetWorkerCount(int count);

/// Starts the jobs scheduled since the last call. Until then no worker takes them, but completing one runs it.
void KickOff();

namespace Detail {

struct Work {
    void* record;
    void (*run)(void* record, int begin, int end);
    void (*destroy)(void* record);
    int count;
    int batch;
};

/// A slot's storage for the record, reserved for the next `Schedule`.
[[nodiscard]] void* Reserve();
/// Publishes the reserved slot's work. Nothing is run yet.
[[nodiscard]] JobHandle Commit(const Work& work);

template <class Job>
void Destroy(void* record) {
    static_cast<Job*>(record)->~Job();
}

template <class Job>
JobHandle Place(const Job& job, int count, int batch, void (*run)(void*, int, int)) {
    Job* record = ::new (Reserve()) Job(job);
    return Commit({record, run, std::is_trivially_destructible_v<Job> ? nullptr : &Destroy<Job>, count, batch});
}

}  // namespace Detail

/// Copies `job`; a worker calls the copy's `Execute()` once after `KickOff`. Throwing from it is logged. Allocates
/// nothing once as many jobs have been pending before.
template <SingleJob Job>
requires Storable<Job> JobHandle Schedule(const Job& job) {
    return Detail::Place(job, 1, 1, [](void* record, int, int) { static_cast<Job*>(record)->Execute(); });
}

/// Copies `job`; the workers call the copy's `Execute(index)` for every index below `count`, `batch` indices at a time,
/// each index once. What each index writes must be apart from the others.
template <IndexedJob Job>
requires Storable<Job> JobHandle ScheduleParallel(const Job& job, int count, int batch) {
    return Detail::Place(job, count < 0 ? 0 : count, batch < 1 ? 1 : batch, [](void* record, int begin, int end) {
        for (int index = begin; index < end; ++index) {
            static_cast<Job*>(record)->Execute(index);
        }
    });
}

}  // namespace Jobs
}  // namespace Engine
