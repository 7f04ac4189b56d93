/*
 * Schedules small jobs with 1, 2 and 8 workers and checks that each runs once, at the right time,
 * and is cleaned up. A scheduled job waits until KickOff() offers it to the workers or Complete()
 * runs it on the calling thread. The jobs write through pointers into the test's own variables, so
 * their handles are completed before those go out of scope.
 */
#include "engine/jobs/jobs.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/log_capture.h"

namespace Engine {
namespace {

/// Each test runs with the worker count it names and leaves the default behind.
class JobsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override { Jobs::SetWorkerCount(GetParam()); }
    void TearDown() override { Jobs::SetWorkerCount(static_cast<int>(std::thread::hardware_concurrency())); }
};

// Adds without an atomic, so two of these may share a target only where they cannot run at the
// same time.
struct Add {
    void Execute() { *target += amount; }
    int* target;
    int amount;
};

struct Square {
    // Adds instead of assigning, so an index that ran twice would show double its square.
    void Execute(int index) { out[static_cast<std::size_t>(index)] += index * index; }
    std::span<int> out;
};

TEST_P(JobsTest, EveryJobRunsOnceAndIsDoneWhenCompleted) {
    // More jobs than a chunk of slots, scheduled in rounds so that slots are reused.
    std::vector<int> totals(700, 0);
    for (int round = 1; round <= 3; ++round) {
        std::vector<JobHandle> handles;
        for (int& total : totals) {
            handles.push_back(Jobs::Schedule(Add{&total, round}));
        }
        Jobs::KickOff();
        // Each round adds to the same numbers, so all jobs of one round must be done before the
        // next is scheduled.
        for (JobHandle& handle : handles) {
            handle.Complete();
        }
    }
    EXPECT_THAT(totals, testing::Each(1 + 2 + 3));
}

TEST_P(JobsTest, ParallelForCoversEachIndexOnce) {
    struct Case {
        int count;
        int batch;
    };
    // No work at all, less than a batch, a last batch that is not full (1000 = 142 * 7 + 6),
    // exactly one batch, and a batch size of 0, which must still cover all ten indices.
    for (const Case& c : {Case{0, 4}, Case{1, 4}, Case{1000, 7}, Case{64, 64}, Case{10, 0}}) {
        std::vector<int> out(static_cast<std::size_t>(c.count), 0);
        JobHandle handle = Jobs::ScheduleParallel(Square{out}, c.count, c.batch);
        Jobs::KickOff();
        handle.Complete();
        for (int index = 0; index < c.count; ++index) {
            ASSERT_EQ(out[static_cast<std::size_t>(index)], index * index) << c.count << " by " << c.batch;
        }
    }
}

TEST_P(JobsTest, CompletingAJobThatWasNotKickedOffRunsIt) {
    int total = 0;
    JobHandle first = Jobs::Schedule(Add{&total, 1});
    JobHandle second = Jobs::Schedule(Add{&total, 10});
    // Without a kick-off no worker may take either job, so this runs the second one alone and
    // leaves the first waiting: 10, then 11. That is also why both can share one total.
    second.Complete();
    EXPECT_EQ(total, 10);
    first.Complete();
    EXPECT_EQ(total, 11);

    // Completing again, or a copy, or a default handle, does nothing.
    JobHandle copy = first;
    first.Complete();
    copy.Complete();
    JobHandle{}.Complete();
    EXPECT_EQ(total, 11);
}

TEST_P(JobsTest, AFailingJobIsLoggedAndStillCompletes) {
    struct Fail {
        void Execute() { throw std::runtime_error("the job gave up"); }
    };
    Testing::LogCapture log;
    JobHandle handle = Jobs::Schedule(Fail{});
    Jobs::KickOff();
    handle.Complete();
    // The exception ends in the log. It neither leaves Complete() nor keeps the job from counting
    // as done.
    EXPECT_EQ(log.Count("the job gave up"), 1);
}

TEST_P(JobsTest, ARecordIsCopiedAndDestroyedOnce) {
    struct Holder {
        void Execute() { ++*kept; }
        std::shared_ptr<int> kept;
    };
    const auto kept = std::make_shared<int>(0);
    JobHandle handle = Jobs::Schedule(Holder{kept});
    // Two owners: the local pointer and the stored job. The temporary Holder is already gone.
    EXPECT_EQ(kept.use_count(), 2);
    Jobs::KickOff();
    handle.Complete();
    EXPECT_EQ(*kept, 1);
    // Completing the job destroys its stored copy, so whatever a job holds is not kept until the
    // slot is used again.
    EXPECT_EQ(kept.use_count(), 1);
}

TEST_P(JobsTest, WorkersRunJobsWithoutBeingCompleted) {
    if (GetParam() == 1) {
        GTEST_SKIP() << "the main thread alone runs a job only when completing it";
    }
    std::atomic<int> ran = 0;
    struct Count {
        void Execute() { ran->fetch_add(1); }
        std::atomic<int>* ran;
    };
    JobHandle handle = Jobs::Schedule(Count{&ran});
    Jobs::KickOff();
    // Waits without calling Complete(), which could run the job on this thread and prove nothing
    // about the workers.
    while (ran.load() == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(ran.load(), 1);
    handle.Complete();
    EXPECT_EQ(ran.load(), 1);
}

TEST_P(JobsTest, NoWorkerTakesAJobBeforeItIsKickedOff) {
    struct Nothing {
        void Execute(int) {}
    };
    struct Count {
        void Execute() { ran->fetch_add(1); }
        std::atomic<int>* ran;
    };
    // Workers that are still looking at a finished job's slot when it is given to the next job must leave that alone.
    for (int round = 0; round < 2000; ++round) {
        // 256 batches of a single index give the workers many reasons to look at this slot, some
        // of them perhaps just as the job finishes.
        JobHandle busy = Jobs::ScheduleParallel(Nothing{}, 256, 1);
        Jobs::KickOff();
        busy.Complete();
        std::atomic<int> ran = 0;
        JobHandle waiting = Jobs::Schedule(Count{&ran});
        // Gives the workers a chance to take the waiting job wrongly. The mistake depends on
        // timing, hence the 2000 rounds.
        for (int spin = 0; spin < 20; ++spin) {
            std::this_thread::yield();
        }
        ASSERT_EQ(ran.load(), 0) << "in round " << round;
        waiting.Complete();
        ASSERT_EQ(ran.load(), 1);
    }
}

// A single worker means the main thread alone, which leaves Complete() to do the work; 2 and 8 add
// real threads. The names come out as "1Workers", "2Workers" and "8Workers".
INSTANTIATE_TEST_SUITE_P(Workers, JobsTest, testing::Values(1, 2, 8),
                         [](const auto& info) { return fmt::format("{}Workers", info.param); });

}  // namespace
}  // namespace Engine
