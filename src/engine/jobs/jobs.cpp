#include "engine/jobs/jobs.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/log.h"

namespace Engine {

/// Builds handles for the pool; they have no public way to be made.
struct JobAccess {
    static JobHandle Make(std::uint32_t slot, std::uint32_t generation) { return {slot, generation}; }
    static std::uint32_t Slot(const JobHandle& handle) { return handle.m_slot; }
    static std::uint32_t Generation(const JobHandle& handle) { return handle.m_generation; }
};

namespace {

/// One scheduled job: its record and its batches.
///
/// The main thread fills a slot and publishes it, when it kicks the job off or completes it, by storing `unclaimed`; a
/// thread that takes a batch by counting `unclaimed` down from a positive value has seen everything written before.
/// The count goes below zero when threads look at a slot with nothing left to take, which is harmless: they touch
/// nothing else. Such a thread may still be looking when the slot is given to the next job, which is why a job is not
/// published when it is scheduled. A thread that finishes a batch counts `unfinished` down, and the last one wakes
/// whoever completes the job.
struct Slot {
    alignas(std::max_align_t) std::byte storage[Jobs::kMaxJobBytes];
    Jobs::Detail::Work work{};
    int batches = 0;
    std::atomic<int> unclaimed{0};
    std::atomic<int> unfinished{0};

    // The main thread's own.
    std::uint32_t generation = 1;
    bool live = false;
    /// Scheduled, and not yet published.
    bool pending = false;
};

/// Runs the batches of `slot` that no one has taken yet.
void TakeBatches(Slot& slot) {
    for (;;) {
        const int left = slot.unclaimed.fetch_sub(1, std::memory_order_acq_rel);
        if (left <= 0) {
            return;
        }
        const Jobs::Detail::Work& work = slot.work;
        const int begin = (slot.batches - left) * work.batch;
        const int end = std::min(work.count, begin + work.batch);
        Base::Guarded([&] { work.run(work.record, begin, end); });
        if (slot.unfinished.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            slot.unfinished.notify_all();
        }
    }
}

/// The slots live in chunks that never move, so a worker can hold one while the main thread adds more.
class Pool {
public:
    Pool() { m_free.reserve(kChunkSlots); }
    Pool(const Pool&) = delete;
    ~Pool() { Stop(); }

    void* Reserve() {
        if (m_free.empty()) {
            Grow();
        }
        return At(m_free.back()).storage;
    }

    JobHandle Commit(const Jobs::Detail::Work& work) {
        const std::uint32_t index = m_free.back();
        m_free.pop_back();
        Slot& slot = At(index);
        slot.work = work;
        slot.batches = work.count == 0 ? 0 : (work.count + work.batch - 1) / work.batch;
        slot.live = true;
        slot.pending = true;
        slot.unfinished.store(slot.batches, std::memory_order_relaxed);
        slot.unclaimed.store(0, std::memory_order_relaxed);
        m_pending.push_back(index);
        return JobAccess::Make(index, slot.generation);
    }

    void KickOff() {
        if (m_pending.empty()) {
            return;
        }
        const int workers = static_cast<int>(m_threads.size());
        if (workers == 0 && m_wanted > 1) {
            Start();
        }
        std::uint64_t tail = m_tail.load(std::memory_order_relaxed);
        for (const std::uint32_t index : m_pending) {
            Publish(At(index));
            const int entries = std::min(At(index).batches, static_cast<int>(m_threads.size()));
            for (int entry = 0; entry < entries; ++entry) {
                m_ring[tail++ & kRingMask].store(index, std::memory_order_relaxed);
            }
        }
        m_pending.clear();
        m_tail.store(tail, std::memory_order_release);
        m_wake.fetch_add(1, std::memory_order_release);
        m_wake.notify_all();
    }

    void Complete(const JobHandle& handle) {
        const std::uint32_t index = JobAccess::Slot(handle);
        if (JobAccess::Generation(handle) == 0 || index >= m_slotCount) {
            return;
        }
        Slot& slot = At(index);
        if (!slot.live || slot.generation != JobAccess::Generation(handle)) {
            return;
        }
        if (slot.pending) {
            Publish(slot);
            std::erase(m_pending, index);
        }
        TakeBatches(slot);
        for (int left = slot.unfinished.load(std::memory_order_acquire); left != 0;
             left = slot.unfinished.load(std::memory_order_acquire)) {
            slot.unfinished.wait(left, std::memory_order_acquire);
        }
        if (slot.work.destroy) {
            slot.work.destroy(slot.work.record);
        }
        slot.live = false;
        ++slot.generation;
        m_free.push_back(index);
    }

    [[nodiscard]] int WorkerCount() const noexcept { return m_wanted; }

    void SetWorkerCount(int count) {
        for (std::uint32_t index = 0; index < m_slotCount; ++index) {
            if (At(index).live) {
                Complete(JobAccess::Make(index, At(index).generation));
            }
        }
        Stop();
        m_wanted = std::max(1, count);
    }

private:
    static constexpr std::uint32_t kChunkSlots = 256;
    static constexpr std::uint32_t kMaxChunks = 256;
    static constexpr std::uint64_t kRingMask = (std::uint64_t{1} << 17) - 1;

    struct Chunk {
        std::array<Slot, kChunkSlots> slots;
    };

    Slot& At(std::uint32_t index) { return m_chunks[index / kChunkSlots]->slots[index % kChunkSlots]; }

    static void Publish(Slot& slot) {
        slot.pending = false;
        slot.unclaimed.store(slot.batches, std::memory_order_release);
    }

    void Grow() {
        if (m_slotCount == kChunkSlots * kMaxChunks) {
            throw std::length_error(fmt::format("more than {} jobs are pending", m_slotCount));
        }
        m_chunks[m_slotCount / kChunkSlots] = std::make_unique<Chunk>();
        m_free.reserve(m_slotCount + kChunkSlots);
        for (std::uint32_t index = m_slotCount + kChunkSlots; index > m_slotCount; --index) {
            m_free.push_back(index - 1);
        }
        m_slotCount += kChunkSlots;
        m_pending.reserve(m_slotCount);
    }

    void Start() {
        m_stopping.store(false, std::memory_order_relaxed);
        for (int worker = 1; worker < m_wanted; ++worker) {
            m_threads.emplace_back([this] { Work(); });
        }
    }

    void Stop() {
        if (m_threads.empty()) {
            return;
        }
        m_stopping.store(true, std::memory_order_release);
        m_wake.fetch_add(1, std::memory_order_release);
        m_wake.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
        m_threads.clear();
        m_head.store(m_tail.load(std::memory_order_relaxed), std::memory_order_relaxed);
    }

    void Work() {
        while (!m_stopping.load(std::memory_order_acquire)) {
            const std::uint32_t awake = m_wake.load(std::memory_order_acquire);
            std::uint64_t head = m_head.load(std::memory_order_acquire);
            if (head == m_tail.load(std::memory_order_acquire)) {
                if (!m_stopping.load(std::memory_order_acquire)) {
                    m_wake.wait(awake, std::memory_order_acquire);
                }
                continue;
            }
            if (m_head.compare_exchange_weak(head, head + 1, std::memory_order_acq_rel)) {
                TakeBatches(At(m_ring[head & kRingMask].load(std::memory_order_relaxed)));
            }
        }
    }

    std::array<std::unique_ptr<Chunk>, kMaxChunks> m_chunks;
    std::uint32_t m_slotCount = 0;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_pending;

    /// Slots to look at, written by the main thread only. Should it ever lap the workers, an entry that is written over
    /// is still run by whoever completes its job.
    std::array<std::atomic<std::uint32_t>, kRingMask + 1> m_ring{};
    std::atomic<std::uint64_t> m_head{0};
    std::atomic<std::uint64_t> m_tail{0};
    std::atomic<std::uint32_t> m_wake{0};
    std::atomic<bool> m_stopping{false};

    int m_wanted = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::thread> m_threads;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void JobHandle::Complete() {
    ThePool().Complete(*this);
    m_generation = 0;
}

namespace Jobs {

int WorkerCount() {
    return ThePool().WorkerCount();
}

void SetWorkerCount(int count) {
    ThePool().SetWorkerCount(count);
}

void KickOff() {
    ThePool().KickOff();
}

namespace Detail {

void* Reserve() {
    return ThePool().Reserve();
}

JobHandle Commit(const Work& work) {
    return ThePool().Commit(work);
}

}  // namespace Detail
}  // namespace Jobs
}  // namespace Engine
