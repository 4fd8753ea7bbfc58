/*
 * Checks that MainThreadQueue runs work from any thread on the main thread, one batch per frame.
 * Each test steps the host to run what is queued.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/MainThreadQueue.h"
#include "host/TestHost.h"
#include "support/Trace.h"

namespace gabblo {
namespace {

TEST(MainThreadQueueTest, ABatchSurvivesAnErrorAndLeavesNewWorkForTheNextFrame) {
    TestHost host;
    Trace trace;
    MainThreadQueue::RunOnMainThread(trace.Note("dropped"));
    // Drops what is queued so far; work queued after it survives Initialize.
    MainThreadQueue::ResetState();
    MainThreadQueue::RunOnMainThread([&] {
        trace.Add("first");
        MainThreadQueue::RunOnMainThread(trace.Note("nested"));
    });
    MainThreadQueue::Initialize();
    MainThreadQueue::RunOnMainThread([] { throw std::runtime_error("broken"); });
    // An empty action must be passed over without an error, and the throwing one before it must
    // not keep "last" from running.
    MainThreadQueue::RunOnMainThread({});
    MainThreadQueue::RunOnMainThread(trace.Note("last"));

    host.Step();
    EXPECT_EQ(trace.Take(), "first last");
    host.Step();
    EXPECT_EQ(trace.Take(), "nested");
    EXPECT_THAT(host.log.Errors(), testing::ElementsAre("broken"));
}

TEST(MainThreadQueueTest, OnlyOtherThreadsAreDeferred) {
    TestHost host;
    MainThreadQueue::Initialize();
    int runs = 0;
    // Adds 1 only when run on the main thread, so the total also proves where the work ran.
    const Action count = [&] { runs += MainThreadQueue::IsMainThread(); };
    EXPECT_FALSE(MainThreadQueue::DeferIfNotMainThread(count));

    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i) EXPECT_TRUE(MainThreadQueue::DeferIfNotMainThread(count));
    });
    // Steps while the worker may still be adding, so that queuing and running overlap. The step
    // after the join picks up the rest.
    host.Step(20);
    worker.join();
    host.Step();
    EXPECT_EQ(runs, 1000);
}

TEST(MainThreadQueueTest, ASecondStartKeepsTheFirstMainThread) {
    TestHost host;
    MainThreadQueue::Initialize();
    std::thread late(MainThreadQueue::Initialize);
    late.join();

    EXPECT_TRUE(MainThreadQueue::IsMainThread());
    bool ran = false;
    std::thread worker([&] { EXPECT_TRUE(MainThreadQueue::DeferIfNotMainThread([&] { ran = true; })); });
    worker.join();
    host.Step();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace gabblo
