// Fuzzes lorvane-sort's arguments, input decoding and output forms:
// ParseOptions on arbitrary arguments, then RunSort on arbitrary input bytes
// with a small fixed table. The command must answer every input with exit
// status 0, 1 or 2 and print nothing on failure; it refuses input exactly
// when the requested decoding fails (UTF-8 judged here by a checker of its
// own); its output must be well formed in the output encoding, a list's
// UTF-8 unless another is asked for; and whole rows must come back as a
// reordering of the input's rows, in the input's encoding and byte-order
// mark unless another encoding is asked for.
//
// Input layout: byte 0 mod 8 is the number of arguments, each ended by a NUL
// byte; the bytes after the last argument are the input text. No file is
// read: --data and input file names are parsed but not opened.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/output_encoding.h"
#include "cli/rows.h"
#include "cli/sort_command.h"
#include "core/name_index.h"
#include "core/text_decoding.h"
#include "core/utf.h"
#include "fuzz/fuzz_check.h"

namespace {

// Well-formed UTF-8 as the Unicode Standard's table 3-7 lists it: shortest
// forms only, no surrogates, nothing above U+10FFFF.
bool IsWellFormedUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t extra;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false;  // cut short
    for (size_t k = 1; k <= extra; ++k) {
      const unsigned char c = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return false;
    }
    i += extra + 1;
  }
  return true;
}

const lorvane::NameIndex& Table() {
  static const lorvane::NameIndex table = lorvane::NameIndex::Parse(
      u"丁\t3\r\n王\t5\r\n李\t12\r\n王\t40\r\n负\t-5\r\n");
  return table;
}

// The row texts of a table, in sorted order, to compare input and output as
// multisets.
std::vector<std::u16string> RowTexts(const lorvane::SortOptions& options,
                                     std::u16string_view text) {
  lorvane::SplitRows split = lorvane::SplitTableRows(options, text);
  FUZZ_CHECK(split.error.empty());
  std::vector<std::u16string> texts;
  for (const lorvane::Row& row : split.rows) texts.push_back(row.text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1,
                               size - 1);
  std::vector<std::string> args;
  size_t at = 0;
  for (int n = data[0] % 8; n > 0; --n) {
    size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) break;
    args.emplace_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  const std::string_view input = bytes.substr(at);

  lorvane::ParsedOptions parsed = lorvane::ParseOptions(args);
  if (!parsed.options) {
    FUZZ_CHECK(!parsed.error.empty());
    return 0;
  }
  const lorvane::SortOptions& options = *parsed.options;
  FUZZ_CHECK(options.columns >= 0 && options.columns <= lorvane::kMaxColumns);
  FUZZ_CHECK(options.field >= 0 && options.field <= lorvane::kMaxField);
  FUZZ_CHECK(options.field == 0 || (!options.raw && options.columns == 0));
  const auto* separator_text = std::get_if<std::u16string>(&options.separator);
  FUZZ_CHECK(!separator_text || !separator_text->empty());
  if (options.help) return 0;

  const bool well_formed = IsWellFormedUtf8(input);
  if (well_formed) {
    std::optional<std::u16string> text = lorvane::Utf8ToUtf16(input);
    FUZZ_CHECK(text.has_value());
    // The conversion is exact: back to UTF-8 it gives the same bytes.
    FUZZ_CHECK(lorvane::Utf16ToUtf8(*text) == input);
  }
  const lorvane::DecodedText decoded =
      lorvane::DecodeText(input, options.encoding);
  const bool decodable = !decoded.bad_byte.has_value();
  if (decodable) {
    FUZZ_CHECK(decoded.encoding != lorvane::TextEncoding::kAuto);
  } else {
    FUZZ_CHECK(*decoded.bad_byte < input.size() + 1);
    FUZZ_CHECK(decoded.text.empty());
  }
  // Auto takes well-formed UTF-8 as it is; forced UTF-8 takes nothing else.
  if (options.encoding == lorvane::TextEncoding::kAuto && well_formed) {
    FUZZ_CHECK(decodable && decoded.encoding == lorvane::TextEncoding::kUtf8);
  }
  if (options.encoding == lorvane::TextEncoding::kUtf8) {
    FUZZ_CHECK(decodable == well_formed);
  }

  lorvane::CommandResult result = lorvane::RunSort(options, Table(), input);
  const lorvane::OutputForm form = lorvane::ChosenOutputForm(options, decoded);
  // A list is UTF-8 unless asked otherwise; rows keep the input's form.
  const lorvane::OutputForm as_read{decoded.encoding, decoded.byte_order_mark};
  if (!options.output_encoding) {
    FUZZ_CHECK(form == (options.field > 0 ? as_read : lorvane::OutputForm{}));
  }
  const bool utf8_out = form == lorvane::OutputForm{};
  switch (result.status) {
    case lorvane::ExitStatus::kSorted: {
      FUZZ_CHECK(decodable);
      FUZZ_CHECK(result.error.empty());
      // Well formed in its encoding, with the mark when the form has one.
      const lorvane::DecodedText output =
          lorvane::DecodeText(result.output, form.encoding);
      FUZZ_CHECK(!output.bad_byte);
      if (form.byte_order_mark) FUZZ_CHECK(output.byte_order_mark);
      if (form.encoding == lorvane::TextEncoding::kUtf8) {
        FUZZ_CHECK(IsWellFormedUtf8(result.output));
      }
      // Without --raw every list line ends in LF alone, or with --crlf in
      // CR LF.
      if (utf8_out && !options.raw && options.field == 0) {
        for (size_t i = 0; i < result.output.size(); ++i) {
          if (options.crlf && result.output[i] == '\n') {
            FUZZ_CHECK(i > 0 && result.output[i - 1] == '\r');
          }
          if (!options.crlf &&
              (!separator_text ||
               separator_text->find(u'\r') == std::u16string::npos)) {
            FUZZ_CHECK(result.output[i] != '\r');
          }
        }
      }
      // Rows come back whole: the same rows, reordered, in the input's form
      // unless another was asked for.
      if (options.field > 0) {
        // A row may begin with U+FEFF that the decoder took for a mark.
        std::u16string output_text = output.text;
        if (output.byte_order_mark && !form.byte_order_mark) {
          output_text.insert(0, 1, u'\uFEFF');
        }
        FUZZ_CHECK(RowTexts(options, output_text) ==
                   RowTexts(options, decoded.text));
        if (!options.output_encoding) {
          FUZZ_CHECK(output.byte_order_mark == decoded.byte_order_mark);
        }
      }
      break;
    }
    case lorvane::ExitStatus::kNoNames:
      FUZZ_CHECK(decodable);
      FUZZ_CHECK(result.output.empty());
      FUZZ_CHECK(result.error == "请先输入要排序的人名！" ||
                 result.error == "请先输入要排序的人名（必须中文姓名）！");
      break;
    case lorvane::ExitStatus::kFailure:
      FUZZ_CHECK(result.output.empty());
      if (!decodable) {
        FUZZ_CHECK(result.error.rfind("the input is not valid ", 0) == 0);
      } else {
        FUZZ_CHECK(result.error.rfind("overflow failure: ", 0) == 0 ||
                   (options.field > 0 && result.error.rfind("line ", 0) == 0));
      }
      break;
  }
  return 0;
}
