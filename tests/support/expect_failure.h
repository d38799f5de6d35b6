// Runs code that must throw a Failure and hands the failure back, so a test
// can check its kind and message; records a test failure when nothing is
// thrown.
#ifndef LORVANE_TESTS_SUPPORT_EXPECT_FAILURE_H_
#define LORVANE_TESTS_SUPPORT_EXPECT_FAILURE_H_

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/failure.h"

namespace lorvane {

template <typename Code>
std::optional<Failure> CaughtFailure(Code&& code) {
  try {
    code();
  } catch (const Failure& failure) {
    return failure;
  }
  ADD_FAILURE() << "no failure was thrown";
  return std::nullopt;
}

// The failure's kind and whole message ("overflow failure: ...").
#define EXPECT_FAILURE(code, expected_kind, expected_message)    \
  do {                                                           \
    std::optional<::lorvane::Failure> caught_ =                  \
        ::lorvane::CaughtFailure([&] { code; });                 \
    if (caught_) {                                               \
      EXPECT_EQ(caught_->kind(), expected_kind);                 \
      EXPECT_EQ(std::string(caught_->what()), expected_message); \
    }                                                            \
  } while (false)

}  // namespace lorvane

#endif  // LORVANE_TESTS_SUPPORT_EXPECT_FAILURE_H_
