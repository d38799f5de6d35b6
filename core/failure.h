// The failures of the ordering logic. Each names what failed and where, in
// UTF-8, e.g. "conversion failure: record 12: value \"abc\" is not a number",
// and carries the same news in Chinese for the window's user, e.g.
// "第 12 条记录的数值“abc”不是数字。".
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
    kFileNotFound,        // the table file is missing
    kReadFailure,         // the table file is no file or could not be read
    kInvalidBufferBound,  // the table file is empty: no buffer to read into
    kNotATable,           // no record of the file pairs a character and value
  };

  // `detail` is the English message after the kind's name; `chinese` the
  // whole message for the window, in Chinese.
  static Failure Overflow(const std::string& detail,
                          const std::string& chinese);
  static Failure OutOfRange(const std::string& detail);
  static Failure Conversion(const std::string& detail,
                            const std::string& chinese);
  static Failure FileNotFound(const std::string& detail,
                              const std::string& chinese);
  static Failure ReadFailure(const std::string& detail,
                             const std::string& chinese);
  static Failure InvalidBufferBound(const std::string& detail,
                                    const std::string& chinese);
  static Failure NotATable(const std::string& detail,
                           const std::string& chinese);

  Kind kind() const { return kind_; }
  // The message without the leading kind name.
  const std::string& detail() const { return detail_; }
  // The message in Chinese, for the window.
  const std::string& chinese() const { return chinese_; }

  // The same failure with "prefix: " before its detail and `chinese_prefix`
  // before its Chinese message.
  Failure WithContext(const std::string& prefix,
                      const std::string& chinese_prefix) const;

  static const char* KindName(Kind kind);

 private:
  Failure(Kind kind, std::string detail, std::string chinese);

  Kind kind_;
  std::string detail_;
  std::string chinese_;
};

}  // namespace lorvane

#endif  // LORVANE_CORE_FAILURE_H_
