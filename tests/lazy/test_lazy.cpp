// A library opened on its first call: not before, once, and a library or a
// function that is not there leaves the program running without it.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "lazy/LazyLibrary.h"

namespace {

// zlib: on every system, and linked by nothing this test links.
constexpr char kZlib[] = "libz.so.1";
using Version = const char* (*)();

TEST(LazyLibrary, OpensOnTheFirstCallFromAnyThread) {
  lazy::Library zlib(kZlib);
  ASSERT_FALSE(zlib.IsOpen());
  std::vector<Version> found(8);
  std::vector<std::thread> threads;
  for (Version& version : found) threads.emplace_back([&] { version = zlib.Function<Version>("zlibVersion"); });
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(zlib.IsOpen());
  for (Version version : found) {
    ASSERT_EQ(version, found.front());
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::strncmp(version(), "1.", 2), 0) << version();
  }
}

TEST(LazyLibrary, WhatIsNotThereIsNullAndSaidOnce) {
  lazy::Library none("libtarovel-none.so.0");
  testing::internal::CaptureStderr();
  EXPECT_EQ(none.Function<Version>("zlibVersion"), nullptr);
  EXPECT_EQ(none.Function<Version>("zlibVersion"), nullptr);
  EXPECT_FALSE(none.IsOpen());
  lazy::Library zlib(kZlib);
  EXPECT_EQ(zlib.Function<Version>("zlibVersionOfNoOne"), nullptr);
  EXPECT_NE(zlib.Function<Version>("zlibVersion"), nullptr);  // the library is open all the same
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find("cannot load libtarovel-none.so.0"), said.rfind("cannot load libtarovel-none.so.0")) << said;
  EXPECT_NE(said.find("test_lazy: cannot load libz.so.1: "), std::string::npos) << said;
  EXPECT_NE(said.find("zlibVersionOfNoOne"), std::string::npos) << said;
}

}  // namespace
