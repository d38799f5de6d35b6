// The check of the fuzz targets: it stops the run with a message, where an
// assert would vanish in an optimised build.
#ifndef LORVANE_FUZZ_FUZZ_CHECK_H_
#define LORVANE_FUZZ_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                               \
  do {                                                                      \
    if (!(condition)) {                                                     \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                             \
      std::abort();                                                         \
    }                                                                       \
  } while (0)

#endif  // LORVANE_FUZZ_FUZZ_CHECK_H_
