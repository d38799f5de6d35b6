/*
 * Builds the Failure exceptions: each factory hands a kind, an English detail and a whole Chinese
 * message to the private constructor, which makes what() the kind's name, ": " and the detail.
 * WithContext rebuilds a failure of the same kind with prefixes on both messages, so a caller can
 * catch one, say where it happened and throw it again.
 */
#include "core/failure.h"

#include <utility>

namespace lorvane {

// The base is built before the members, so `detail` is read for what() before it is moved into
// detail_.
Failure::Failure(Kind kind, std::string detail, std::string chinese)
    : std::runtime_error(std::string(KindName(kind)) + ": " + detail),
      kind_(kind),
      detail_(std::move(detail)),
      chinese_(std::move(chinese)) {}

Failure Failure::Overflow(const std::string& d, const std::string& zh) {
  return {Kind::kOverflow, d, zh};
}
Failure Failure::OutOfRange(const std::string& d) {
  // Takes no Chinese argument, so its window message is always this fixed sentence.
  return {Kind::kOutOfRange, d, "还没有可以显示的排序结果。"};
}
Failure Failure::Conversion(const std::string& d, const std::string& zh) {
  return {Kind::kConversion, d, zh};
}
Failure Failure::FileNotFound(const std::string& d, const std::string& zh) {
  return {Kind::kFileNotFound, d, zh};
}
Failure Failure::ReadFailure(const std::string& d, const std::string& zh) {
  return {Kind::kReadFailure, d, zh};
}
Failure Failure::InvalidBufferBound(const std::string& d,
                                    const std::string& zh) {
  return {Kind::kInvalidBufferBound, d, zh};
}
Failure Failure::NotATable(const std::string& d, const std::string& zh) {
  return {Kind::kNotATable, d, zh};
}

Failure Failure::WithContext(const std::string& prefix,
                             const std::string& chinese_prefix) const {
  // The kind's name stays first in what(): prefix "record 12" on detail "x" of a conversion
  // failure gives "conversion failure: record 12: x".
  return {kind_, prefix + ": " + detail_, chinese_prefix + chinese_};
}

const char* Failure::KindName(Kind kind) {
  switch (kind) {
    case Kind::kOverflow:
      return "overflow failure";
    case Kind::kOutOfRange:
      return "out-of-range failure";
    case Kind::kConversion:
      return "conversion failure";
    case Kind::kFileNotFound:
      return "file not found";
    case Kind::kReadFailure:
      return "read failure";
    case Kind::kInvalidBufferBound:
      return "empty table file";
    case Kind::kNotATable:
      return "not a character table";
  }
  // Reached only for a value outside the listed enumerators, such as one made by a cast.
  return "failure";
}

}  // namespace lorvane
