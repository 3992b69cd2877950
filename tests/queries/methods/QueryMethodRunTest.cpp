// The run of a query method over many objects: a long job that gives back what it freed on its way.
#include "queries/methods/QueryMethodRun.h"
#include "support/FreedHeap.h"
#include "support/QuarvoTest.h"

#include <optional>

namespace quarvo::test {
namespace {

class QueryMethodRunTest : public QuarvoTest {};

#if !defined(__SANITIZE_ADDRESS__)
// The objects a run loads and frees leave a large freed region of the heap behind, held by the few blocks that stay
// in use above it (what the run keeps, what other parts made meanwhile): it goes back when the run ends, and also
// when the run fails.
TEST_F(QueryMethodRunTest, ARunGivesTheMemoryItFreedBackWhenItEnds) {
    constexpr std::int64_t MB = 1 << 20;
    std::optional<TFreedHeap> kept, keptByFailedRun;
    ReleaseFreedMemory();
    const std::int64_t before = ResidentBytes();
    RunWithQueryProgress(4084, 1, [&] { kept.emplace(96 * MB, 16 * MB); });
    EXPECT_LT(ResidentBytes() - before, 16 * MB);
    EXPECT_THROW(RunWithQueryProgress(4084, 1, [&] {
                     keptByFailedRun.emplace(96 * MB, 0);
                     throw std::runtime_error("the run fails");
                 }),
                 std::runtime_error);
    EXPECT_LT(ResidentBytes() - before, 24 * MB);
    EXPECT_TRUE(kept->KeptIntact());
    EXPECT_TRUE(keptByFailedRun->KeptIntact());
}
#endif

} // namespace
} // namespace quarvo::test
