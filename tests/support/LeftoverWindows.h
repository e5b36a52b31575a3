#pragma once

#include <gtest/gtest.h>

namespace vm::test {

// Every test leaves nothing on screen: after each test the deletions it posted are carried out,
// and a window still there (shown or hidden) fails that test and is deleted, so that the next
// test starts from an empty screen whatever order the tests run in.
class LeftoverWindows : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo &test) override;

    // Carries out the posted deletions, and those that these cause in turn.
    static void flushDeletions();
};

} // namespace vm::test
