#include "app/failure_text.h"

#include <exception>
#include <new>

#include "core/display_text.h"
#include "core/failure.h"

namespace lorvane {

QString CurrentFailureText() {
  try {
    throw;
  } catch (const Failure& failure) {
    return QString::fromStdString(failure.chinese());
  } catch (const std::bad_alloc&) {
    return "内存不足。";
  } catch (const std::exception& failure) {
    // Not one of ours: its English words, escaped, behind a Chinese word.
    return "意外错误：" +
           QString::fromStdString(EscapedForDisplay(
               QString::fromUtf8(failure.what()).toStdU16String()));
  } catch (...) {
    return "意外错误。";
  }
}

}  // namespace lorvane
