#include "core/name_index.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "core/cp936.h"
#include "core/display_text.h"
#include "core/failure.h"
#include "core/limits.h"

namespace lorvane {
namespace {

enum class NumberRead { kOk, kNotANumber, kOutOfRange };

// Reads a value field: blanks around it, one sign and leading zeros are
// accepted, nothing else.
NumberRead ReadValue(std::u16string_view field, int16_t& value) {
  size_t begin = 0;
  size_t end = field.size();
  while (begin < end && field[begin] == u' ') ++begin;
  while (end > begin && field[end - 1] == u' ') --end;
  bool negative = false;
  if (begin < end && (field[begin] == u'+' || field[begin] == u'-')) {
    negative = field[begin] == u'-';
    ++begin;
  }
  if (begin == end) return NumberRead::kNotANumber;
  int32_t magnitude = 0;
  for (size_t i = begin; i < end; ++i) {
    char16_t c = field[i];
    if (c < u'0' || c > u'9') return NumberRead::kNotANumber;
    // Saturate: any magnitude past 32,768 is out of range anyway.
    if (magnitude <= -INT16_MIN) magnitude = magnitude * 10 + (c - u'0');
  }
  int32_t signed_value = negative ? -magnitude : magnitude;
  if (signed_value < INT16_MIN || signed_value > INT16_MAX) {
    return NumberRead::kOutOfRange;
  }
  value = static_cast<int16_t>(signed_value);
  return NumberRead::kOk;
}

std::string Quoted(std::u16string_view text) {
  return "\"" + EscapedForDisplay(text) + "\"";
}

std::string ChineseQuoted(std::u16string_view text) {
  return "“" + EscapedForDisplay(text) + "”";
}

std::string RecordZh(int32_t record_number) {
  return "第 " + std::to_string(record_number) + " 条记录";
}

}  // namespace

NameIndex::NameIndex() : slots_(1), first_value_(65536, kNotListed) {}

void NameIndex::AddSlot(std::u16string_view record, int32_t record_number) {
  if (record_number > kMaxRecords) {
    throw Failure::Overflow("record " + std::to_string(record_number) +
                                ": the table holds more than " +
                                std::to_string(kMaxRecords) + " records",
                            "文件的记录超过了 " + std::to_string(kMaxRecords) +
                                " 条（已读到" + RecordZh(record_number) +
                                "）。");
  }
  slots_.emplace_back();
  size_t tab = record.find(u'\t');
  if (tab == std::u16string_view::npos ||
      record.find(u'\t', tab + 1) != std::u16string_view::npos) {
    return;  // not two fields: the slot stays empty
  }
  std::u16string_view character = record.substr(0, tab);
  std::u16string_view field = record.substr(tab + 1);
  int16_t value = 0;
  switch (ReadValue(field, value)) {
    case NumberRead::kNotANumber:
      throw Failure::Conversion("record " + std::to_string(record_number) +
                                    ": value " + Quoted(field) +
                                    " is not a number",
                                RecordZh(record_number) + "的数值" +
                                    ChineseQuoted(field) + "不是数字。");
    case NumberRead::kOutOfRange:
      throw Failure::Overflow(
          "record " + std::to_string(record_number) + ": value " +
              Quoted(field) + " is outside -32768..32767",
          RecordZh(record_number) + "的数值" + ChineseQuoted(field) +
              "超出了 -32768 到 32767 的范围。");
    case NumberRead::kOk:
      break;
  }
  NameIndexEntry& slot = slots_.back();
  slot.IndexChar.assign(character);
  slot.OrderValue = value;
  if (character.size() == 1 && first_value_[character[0]] == kNotListed) {
    first_value_[character[0]] = value;
  }
}

NameIndex NameIndex::Parse(std::u16string_view text) {
  NameIndex index;
  std::u16string record;
  int32_t record_number = 0;
  for (char16_t c : text) {
    if (c == u'\n') continue;  // an LF never counts, wherever it stands
    if (c == u'\r') {
      index.AddSlot(record, ++record_number);
      record.clear();
    } else {
      record.push_back(c);
    }
  }
  return index;  // text after the last CR is not a record
}

bool NameIndex::HasUsableRecord() const {
  for (size_t k = 1; k < slots_.size(); ++k) {
    if (slots_[k].IndexChar.size() == 1) return true;
  }
  return false;
}

NameIndex LoadNameIndexFile(const std::filesystem::path& file) {
  const std::string where = file.string();
  // Every Chinese message names the file first.
  const std::string in_file = "排序数据库文件“" + where + "”：";
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw Failure::FileNotFound(where + ": no such file",
                                in_file + "找不到这个文件。");
  }
  uintmax_t length = std::filesystem::file_size(file, error);
  if (error) {
    throw Failure::ReadFailure(where + ": " + error.message(),
                               in_file + "无法读取文件的大小。");
  }
  if (length == 0) {
    throw Failure::InvalidBufferBound(
        where +
            ": the file holds no bytes at all; a character table holds one "
            "line per character",
        in_file + "文件是空的（0 字节）。");
  }

  std::string bytes(static_cast<size_t>(length), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    const std::string reason = std::strerror(errno);
    throw Failure::ReadFailure(
        where + ": cannot open the file (" + reason + ")",
        in_file + "无法打开文件（" + reason + "）。");
  }
  if (!in.read(bytes.data(), static_cast<std::streamsize>(length))) {
    throw Failure::ReadFailure(
        where + ": cannot read its " + std::to_string(length) + " bytes",
        in_file + "无法读出文件的 " + std::to_string(length) + " 个字节。");
  }
  NameIndex index;
  try {
    index = NameIndex::Parse(DecodeCp936(bytes));
  } catch (const Failure& failure) {
    throw failure.WithContext(where, in_file);
  }
  // A file saved with LF line ends, re-saved as UTF-8 or replaced by a web
  // page parses without a failure but lists no character: every name would
  // then sort by code, silently.
  if (!index.HasUsableRecord()) {
    throw Failure::NotATable(
        where +
            ": no record pairs one character with a value; a character "
            "table is code page 936 text with one record per line, the "
            "character, a TAB and its value, and CR LF line ends",
        in_file +
            "没有一条记录是“一个字符、制表符、数值”。排序数据库文件应当是"
            "代码页 936（GBK）编码的文本，每行一条记录：一个字符、一个制表符、"
            "它的数值，行尾为 CR LF。");
  }
  return index;
}

}  // namespace lorvane
