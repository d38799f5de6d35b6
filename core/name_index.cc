#include "core/name_index.h"

#include <algorithm>
#include <string>

#include "core/character_forms.h"
#include "core/cp936.h"
#include "core/display_text.h"
#include "core/failure.h"
#include "core/file_reading.h"
#include "core/limits.h"
#include "core/utf16.h"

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

// A field quoted in a message: a table value of megabytes must not make a
// message of megabytes.
std::string Quoted(std::u16string_view text) {
  return "\"" + ExcerptForDisplay(text) + "\"";
}

std::string ChineseQuoted(std::u16string_view text) {
  return "“" + ExcerptForDisplay(text) + "”";
}

std::string RecordZh(int32_t record_number) {
  return "第 " + std::to_string(record_number) + " 条记录";
}

// The one character `text` holds: a single unit (a lone surrogate
// included) or a surrogate pair; nullopt for anything else.
std::optional<char32_t> SingleCharacter(std::u16string_view text) {
  if (text.size() == 1) return text[0];
  if (text.size() == 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1])) {
    return CombineSurrogates(text[0], text[1]);
  }
  return std::nullopt;
}

}  // namespace

NameIndex::NameIndex() : first_value_(65536, kNotListed) {}

void NameIndex::AddSlot(std::u16string_view record, int32_t record_number) {
  if (record_number > kMaxRecords) {
    throw Failure::Overflow("record " + std::to_string(record_number) +
                                ": the table holds more than " +
                                std::to_string(kMaxRecords) + " records",
                            "文件的记录超过了 " + std::to_string(kMaxRecords) +
                                " 条（已读到" + RecordZh(record_number) +
                                "）。");
  }
  last_index_ = static_cast<int16_t>(record_number);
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
  if (std::optional<char32_t> c = SingleCharacter(character)) {
    has_usable_record_ = true;
    Register(*c, value);
    Register(TwinForm(*c), value);
  }
}

void NameIndex::Register(char32_t c, int16_t value) {
  if (c < 0x10000) {
    if (first_value_[c] == kNotListed) first_value_[c] = value;
  } else {
    supplementary_.emplace(c, value);  // keeps an earlier answer
  }
}

void NameIndex::AddCompatibilityIdeographs() {
  for (const auto& [compatibility, canonical] : CompatibilityIdeographs()) {
    if (FindOrderValue(compatibility)) continue;
    if (std::optional<int16_t> value = FindOrderValue(canonical)) {
      Register(compatibility, *value);
    }
  }
}

NameIndex NameIndex::Parse(std::u16string_view text) {
  return Parse(TableText{std::u16string(text), {}});
}

NameIndex NameIndex::Parse(const TableText& table) {
  NameIndex index;
  const std::u16string_view text = table.text;
  std::u16string joined;  // a record that held an LF, without it
  int32_t record_number = 0;
  size_t start = 0;
  while (start < text.size()) {
    // A last record without a line end ends where the text does.
    const size_t cr = std::min(text.find(u'\r', start), text.size());
    std::u16string_view record = text.substr(start, cr - start);
    // An LF never counts, wherever it stands; it mostly starts a record,
    // after the CR of a CR LF.
    while (!record.empty() && record.front() == u'\n') record.remove_prefix(1);
    if (record.find(u'\n') != record.npos) {
      joined.clear();
      for (char16_t c : record) {
        if (c != u'\n') joined.push_back(c);
      }
      record = joined;
    }
    const size_t next = cr + 1;
    if (cr == text.size() && record.empty()) break;  // the last line ended
    start = next;
    ++record_number;
    // The first undecodable sequence, if it lies before this record's end,
    // lies in this record.
    if (!table.invalid.empty() && table.invalid.front() < cr) {
      throw Failure::Conversion(
          "record " + std::to_string(record_number) +
              ": bytes that are neither code page 936 nor a GB18030 "
              "four-byte sequence",
          RecordZh(record_number) +
              "含有既不是代码页 936（GBK）也不是 GB18030 四字节编码的字节。");
    }
    index.AddSlot(record, record_number);
  }
  index.AddCompatibilityIdeographs();
  return index;
}

NameIndex ParseTableBytes(std::string_view bytes) {
  NameIndex index = NameIndex::Parse(DecodeTableText(bytes));
  // A file saved with LF line ends, re-saved as UTF-8 or replaced by a web
  // page parses without a failure but lists no character: every name would
  // then sort by code, silently.
  if (!index.HasUsableRecord()) {
    throw Failure::NotATable(
        "no record pairs one character with a value; a character "
        "table is code page 936 text with one record per line, the "
        "character, a TAB and its value, and CR LF line ends",
        "没有一条记录是“一个字符、制表符、数值”。排序数据库文件应当是"
        "代码页 936（GBK）编码的文本，每行一条记录：一个字符、一个制表符、"
        "它的数值，行尾为 CR LF。");
  }
  return index;
}

NameIndex LoadNameIndexFile(const std::filesystem::path& file) {
  const std::string where = file.string();
  // Every Chinese message names the file first.
  const std::string in_file = "排序数据库文件“" + where + "”：";
  const FileRead read = ReadWholeFile(file, FileKinds::kRegularOnly);
  if (read.fault == FileFault::kNotFound) {
    throw Failure::FileNotFound(where + ": " + FaultText(read),
                                in_file + FaultTextChinese(read) + "。");
  }
  if (read.fault != FileFault::kNone) {
    throw Failure::ReadFailure(where + ": " + FaultText(read),
                               in_file + FaultTextChinese(read) + "。");
  }
  const std::string& bytes = read.bytes;
  if (bytes.empty()) {
    throw Failure::InvalidBufferBound(
        where +
            ": the file holds no bytes at all; a character table holds one "
            "line per character",
        in_file + "文件是空的（0 字节）。");
  }
  try {
    return ParseTableBytes(bytes);
  } catch (const Failure& failure) {
    throw failure.WithContext(where, in_file);
  }
}

}  // namespace lorvane
