/*
 * Tests running work on a second thread while the calling thread stays responsive. The work can
 * hand a function back to the caller's thread, and between these the caller runs a short function
 * again and again. A throw on either side must end the run and reach the caller.
 */
#include "platform/base/work_aside.h"
#include "support/testing.h"

#include <thread>

namespace tw::test {
namespace {

using namespace std::chrono_literals;

TEST(WorkAside, RunsWhatTheWorkHandsOverHereAndAnswersBetweenWhileTheWorkBlocks)
{
    WorkAside aside;
    const std::thread::id here = std::this_thread::get_id();
    std::thread::id handed_ran_on;
    std::thread::id work_ran_on;
    int betweens = 0;
    aside.run(
        [&] {
            work_ran_on = std::this_thread::get_id();
            EXPECT_TRUE(aside.hand_over([&] { handed_ran_on = std::this_thread::get_id(); }));
            std::this_thread::sleep_for(100ms);
        },
        [&] { ++betweens; });
    EXPECT_NE(work_ran_on, here);
    EXPECT_EQ(handed_ran_on, here);
    // Every few milliseconds, while the work slept.
    EXPECT_GE(betweens, 5);
}

// Not derived from std::exception, so it shows that a thrown object of an unrelated type comes
// through unchanged.
struct Refusal {};

TEST(WorkAside, AThrowOnEitherSideEndsTheWorkAndComesThrough)
{
    WorkAside aside;
    bool was_given_up = false;
    bool ran_after_throw = false;
    EXPECT_THROW(aside.run(
                     [&] {
                         // The throw happens on the calling thread, so the work itself carries on.
                         // It learns of it from is_given_up, and a further hand_over returns
                         // false.
                         aside.hand_over([] { throw Refusal(); });
                         was_given_up = aside.is_given_up();
                         ran_after_throw = aside.hand_over([] {});
                     },
                     [] {}),
        Refusal);
    EXPECT_TRUE(was_given_up);
    EXPECT_FALSE(ran_after_throw);

    // The work's own throw, and a throw between, which the blocked work notices.
    EXPECT_THROW(aside.run([] { throw Refusal(); }, [] {}), Refusal);
    EXPECT_THROW(aside.run(
                     [&] {
                         // Ends only once the throw between has been noted, so the run would hang
                         // if the work were not told. The same WorkAside has already been through
                         // two throws and must start afresh each time.
                         while (!aside.is_given_up())
                             std::this_thread::sleep_for(1ms);
                     },
                     [] { throw Refusal(); }),
        Refusal);
}

} // namespace
} // namespace tw::test
