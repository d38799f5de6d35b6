// One handle on ICU's converters, which read users' files in the encoding
// they were written in and write the command's output. Of the core, only
// this and core/text_decoding.cc need ICU; the character tables that the
// ordering uses are built in (core/character_tables/).
#ifndef LORVANE_CORE_ICU_CONVERTER_H_
#define LORVANE_CORE_ICU_CONVERTER_H_

#include <unicode/ucnv.h>

#include <memory>

namespace lorvane {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// An open ICU converter, closed with its handle.
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Opens ICU's converter `name` ("GBK", "GB18030", "UTF-16LE", ...). Throws a
// read failure naming it when ICU cannot, which means ICU's data is not
// installed whole.
ConverterPtr OpenConverter(const char* name);

}  // namespace lorvane

#endif  // LORVANE_CORE_ICU_CONVERTER_H_
