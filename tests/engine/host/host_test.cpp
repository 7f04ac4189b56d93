/*
 * Checks the desktop host's sleep, link opening and faked screen state, and the test host whose
 * clock moves only when it is stepped. Sleep returns true when the time has passed and false when
 * a stop request cuts it short.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/host/desktop_host.h"
#include "support/test_host.h"

namespace Engine {
namespace {

TEST(Host, AStopRequestEndsARealSleep) {
    DesktopHost host(FoldersOfApp("."));
    EXPECT_TRUE(host.Sleep(0.001, std::stop_source().get_token()));
    // The thread's destructor asks it to stop and then joins it. Declared after the host, it is
    // destroyed first, so the host outlives the sleep.
    const std::jthread sleeper([&](std::stop_token stop) { EXPECT_FALSE(host.Sleep(1e30, stop)); });
}

TEST(Host, WorkersSleepBySteppedTime) {
    auto& host = Testing::TestHost::Install();
    std::jthread worker([](std::stop_token stop) { EXPECT_TRUE(CurrentHost().Sleep(10, stop)); });
    ASSERT_TRUE(host.WaitForSleepers());
    // After 9 of the 10 seconds the worker must still be asleep, which the second wait confirms.
    // The main thread's own Sleep(1) steps the clock over the rest.
    host.Advance(9);
    ASSERT_TRUE(host.WaitForSleepers());
    host.Sleep(1);
    worker.join();
    EXPECT_EQ(host.Now(), 10);
}

TEST(Host, LocalesMapToLanguages) {
    EXPECT_EQ(LanguageOfLocale("zh-TW.UTF-8"), Language::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), Language::English);
    // Comparing only the first two letters would take this for Finnish, "fi".
    EXPECT_EQ(LanguageOfLocale("fil_PH"), Language::Unknown);
}

TEST(Host, OnlyUrlsAreOpened) {
    // A colon alone does not make a URL: "-a:b" has one but begins like an option.
    for (const char* text : {"", "--help", "-a:b", "/bin/sh"}) {
        EXPECT_THROW(DesktopHost(FoldersOfApp(".")).OpenUrl(text), std::invalid_argument) << text;
    }
}

TEST(Host, ADesktopFakesANotchAndATurn) {
    DesktopHost host(FoldersOfApp("."));
    EXPECT_EQ(host.GetSafeArea(), std::nullopt);
    EXPECT_EQ(host.GetOrientation(), DeviceOrientation::Unknown);
    host.FakeSafeArea(SafeArea{88, 0, 2224, 1080});
    host.FakeOrientation(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(host.GetSafeArea(), (SafeArea{88, 0, 2224, 1080}));
    EXPECT_EQ(host.GetOrientation(), DeviceOrientation::LandscapeRight);
    host.FakeSafeArea(std::nullopt);
    EXPECT_EQ(host.GetSafeArea(), std::nullopt);
}

}  // namespace
}  // namespace Engine
