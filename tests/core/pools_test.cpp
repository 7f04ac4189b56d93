/*
 * Checks in which order pools hand back what was returned to them, the bounds of the growable
 * array, and the reuse of tuples. The list pool works last in, first out, the tuple pool first in,
 * first out. Pools are reached through static functions, so what one test leaves in them outlives
 * it.
 */
#include <gmock/gmock.h>

#include "core/pools/fast_array.h"
#include "core/pools/object_pool.h"
#include "core/pools/tuple.h"
#include "engine/maths/maths.h"
#include "support/allocation_counter.h"

namespace {

using Framework::Utils::NonEngine::CTuple;
using Framework::Utils::NonEngine::ScopedTuple;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Pools, TheLastReleasedComesBackFirstAndUncleared) {
    using Lists = Ilvo::ListPool<int>;
    const auto older = Lists::Get();
    {
        const auto borrowed = Lists::GetDisposable();
        *borrowed = {1, 2, 3};
        // The older list goes back while the borrowed one is still out. The borrowed list follows
        // at the closing brace, so it is the next to be handed out, with 1, 2, 3 still in it.
        Lists::Release(older);
        EXPECT_EQ(Lists::s_Pool().countAll(), 2);
        EXPECT_EQ(Lists::s_Pool().countActive(), 1);
    }
    EXPECT_THAT(*Lists::Get(), ElementsAre(1, 2, 3));
    EXPECT_THROW(Lists::Release(nullptr), Base::NullError);
}

TEST(Pools, InitStartsAfreshWithCallbacksWhileOldLoansGoToTheOldPool) {
    using Texts = Ilvo::GenericPool<std::string>;
    auto oldLoan = Texts::GetDisposable();
    Texts::Init([](std::string& text) { text += "got "; }, [](std::string& text) { text += "released "; });
    // The loan goes back to the pool it came from, so the new pool still counts nothing idle.
    oldLoan.Dispose();
    EXPECT_EQ(Texts::s_Pool().countInactive(), 0);
    Texts::Release(Texts::Get());
    EXPECT_EQ(*Texts::Get(), "got released got ");
}

TEST(FastArray, GrowsRemovesBothWaysAndChecksIndices) {
    Ilvo::FastArray<char> letters(2);
    for (const char letter : std::string("ABCDE")) {
        letters.Add(letter);
    }
    // Five letters double the capacity from 2 to 4 to 8. Moving E into B's place gives AECD, and
    // RemoveAt(0) shifts the rest down to ECD.
    EXPECT_EQ(letters.Capacity(), 8);
    EXPECT_TRUE(letters.RemoveSwapBack('B'));
    letters.RemoveAt(0);
    EXPECT_FALSE(letters.Remove('A'));
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "ECD");
    // Reads are bounded by the capacity of 8, writes and removals by the size of 3. Index 3 reads
    // as zero because removal clears the vacated slot.
    EXPECT_EQ(letters[3], '\0');

    EXPECT_THAT([&] { letters.Set(3, 'X'); }, ThrowsMessage<std::out_of_range>(StrEq("operator[] out of size")));
    EXPECT_THROW((void)letters[-1], std::out_of_range);
    EXPECT_THROW((void)letters[8], std::out_of_range);
    EXPECT_THROW(letters.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(letters.RemoveSwapBackAt(3), std::out_of_range);
}

TEST(Tuples, ClosingZeroesTheItemsAndQueuesTheTupleOnce) {
    using Tuple = CTuple<Engine::Color, std::shared_ptr<Base::Object>>;
    const auto held = std::make_shared<Base::Object>();
    const auto tuple = Tuple::Create(Engine::kWhite, held);
    EXPECT_EQ(tuple->Get<Engine::Color>(0), Engine::kWhite);
    EXPECT_THROW((void)tuple->Item(-1), std::out_of_range);
    EXPECT_THROW((void)tuple->Item(2), std::out_of_range);

    tuple->Close();
    tuple->Dispose();
    EXPECT_FALSE(tuple->isValid());
    EXPECT_EQ(tuple->t1(), Engine::kTransparent);
    EXPECT_EQ(held.use_count(), 1);
    // Had closing twice queued the tuple twice, the second Create would return it again.
    EXPECT_EQ(Tuple::Create({}, nullptr), tuple);
    EXPECT_NE(Tuple::Create({}, nullptr), tuple);
}

TEST(Tuples, ThePoolKeepsItsOrderAsItGrowsAndAllocatesNothingOnceWarm) {
    using Tuple = CTuple<int>;
    std::vector<std::shared_ptr<Tuple>> tuples;
    for (int i = 0; i < 11; ++i) {
        tuples.push_back(Tuple::Create(i));
    }
    tuples[0]->Close();
    tuples[0] = Tuple::Create(0);
    for (const auto& tuple : tuples) {
        tuple->Close();
    }
    for (const auto& tuple : tuples) {
        EXPECT_EQ(Tuple::Create(0), tuple);
    }

    const std::string text(100, 'x');
    const auto borrow = [&] { const ScopedTuple arguments(1.0f, text); };
    // One call warms the pool. The text is too long for a small-string buffer, so copying it into
    // a fresh string would allocate.
    borrow();
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {
        borrow();
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
