// The failures of the ordering logic. Each names what failed and where, in
// UTF-8, e.g. "conversion failure: record 12: value \"abc\" is not a number".
#ifndef LORVANE_CORE_FAILURE_H_
#define LORVANE_CORE_FAILURE_H_

#include <stdexcept>
#include <string>

namespace lorvane {

class Failure : public std::runtime_error {
 public:
  enum class Kind {
    kOverflow,            // a 16-bit value would pass its range
    kOutOfRange,          // rendering while there is no list
    kConversion,          // a table value that does not read as a number
    kFileNotFound,        // the table file is missing or not a file
    kReadFailure,         // the table file could not be read
    kInvalidBufferBound,  // the table file is empty: no buffer to read into
  };

  static Failure Overflow(const std::string& detail);
  static Failure OutOfRange(const std::string& detail);
  static Failure Conversion(const std::string& detail);
  static Failure FileNotFound(const std::string& detail);
  static Failure ReadFailure(const std::string& detail);
  static Failure InvalidBufferBound(const std::string& detail);

  Kind kind() const { return kind_; }
  // The message without the leading kind name.
  const std::string& detail() const { return detail_; }

  // The same failure with "prefix: " put before its detail.
  Failure WithContext(const std::string& prefix) const;

  static const char* KindName(Kind kind);

 private:
  Failure(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
};

}  // namespace lorvane

#endif  // LORVANE_CORE_FAILURE_H_
