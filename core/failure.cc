#include "core/failure.h"

#include <utility>

namespace lorvane {

Failure::Failure(Kind kind, std::string detail)
    : std::runtime_error(std::string(KindName(kind)) + ": " + detail),
      kind_(kind),
      detail_(std::move(detail)) {}

Failure Failure::Overflow(const std::string& d) { return {Kind::kOverflow, d}; }
Failure Failure::OutOfRange(const std::string& d) {
  return {Kind::kOutOfRange, d};
}
Failure Failure::Conversion(const std::string& d) {
  return {Kind::kConversion, d};
}
Failure Failure::FileNotFound(const std::string& d) {
  return {Kind::kFileNotFound, d};
}
Failure Failure::ReadFailure(const std::string& d) {
  return {Kind::kReadFailure, d};
}
Failure Failure::InvalidBufferBound(const std::string& d) {
  return {Kind::kInvalidBufferBound, d};
}

Failure Failure::WithContext(const std::string& prefix) const {
  return {kind_, prefix + ": " + detail_};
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
  }
  return "failure";
}

}  // namespace lorvane
