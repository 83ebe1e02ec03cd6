#include <gtest/gtest.h>

#include "services/util/StringExtensions.hpp"

namespace {

TEST(PlatformUtils, OnlyTheRunningPlatformChecks) {
    EXPECT_EQ(Brem::PlatformUtils::Platform(), "Linux");
    EXPECT_TRUE(Brem::PlatformUtils::CheckPlatform("Linux"));
    for (const char* other : {"Android", "IPhonePlayer", "Switch", "linux", ""})
        EXPECT_FALSE(Brem::PlatformUtils::CheckPlatform(other)) << other;
}

}  // namespace
