/*
 * Opens ICU converters by name and turns an ICU error code into a read failure whose English and
 * Chinese messages both carry ICU's error name; the returned handle closes the converter.
 */
#include "core/icu_converter.h"

#include <string>

#include "core/failure.h"

namespace lorvane {

ConverterPtr OpenConverter(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open(name, &status));
  if (U_FAILURE(status)) {
    throw Failure::ReadFailure(std::string("cannot open ICU's ") + name +
                                   " converter: " + u_errorName(status),
                               std::string("无法打开 ICU 的 ") + name +
                                   " 转换器（" + u_errorName(status) +
                                   "），请检查 ICU 是否安装完整。");
  }
  return converter;
}

}  // namespace lorvane
