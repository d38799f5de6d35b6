#include "core/name_extraction.h"

#include <memory>

#include "core/name_characters.h"
#include "core/utf16.h"

namespace lorvane {
namespace {

// The class of the code point `c`; a lone surrogate separates.
NameClass ClassOf(char32_t c) {
  return c < 0x10000 ? ClassOfUnit(static_cast<char16_t>(c))
                     : ClassOfSupplementary(c);
}

bool StartsHan(std::u16string_view text, size_t i) {
  if (i >= text.size()) return false;
  const NameClass name_class = ClassOf(NextCodePoint(text, i));
  return name_class == NameClass::kHan || name_class == NameClass::kRadical;
}

// Every unit of a text gives at most two units of its names: a radical
// written as an ideograph beyond the BMP, or the CR LF written for the unit
// that separates two names. A buffer this long is written through a pointer
// with no check per unit.
size_t MostUnitsOfNames(size_t text_units) { return 2 * text_units; }

// The name being read, written straight into the buffer that receives the
// names: nothing is written before its first Han character, its characters
// are written as they come, and when it ends the buffer's end is moved back
// to the end of what it keeps, so the marks after its last Han character (or
// after the bracket that closes its remark, or its last other kept
// character) fall away. Nothing is built apart and copied.
class NameWriter {
 public:
  // Writes at `out`, which must have room for MostUnitsOfNames of the text.
  explicit NameWriter(char16_t* out) : end_(out), keep_end_(out) {}

  // One past the last unit written.
  char16_t* end() const { return end_; }
  bool started() const { return started_; }
  // Inside a remark bracket, opened after the name or before any.
  bool in_remark() const { return depth_ > 0; }
  bool after_han() const { return after_han_; }

  void AddHan(char32_t c) {
    // Ideographs in a bracket opened before any name are a remark with no
    // name to belong to.
    if (!started_ && depth_ > 0) return;
    started_ = true;
    Put(c);
    keep_end_ = end_;
    after_han_ = true;
  }
  void AddVariationSelector(char32_t c) {
    if (!after_han_) return;  // only a Han character's own selector stays
    Put(c);
    keep_end_ = end_;
  }
  // A character of any other class a name keeps, written as `written`.
  void Add(NameClass name_class, char32_t written) {
    if (!started_) {
      // Numbering and marks before the name are dropped; only the brackets
      // count, to know a remark that has no name.
      if (name_class == NameClass::kOpenBracket) ++depth_;
      if (name_class == NameClass::kCloseBracket && depth_ > 0) --depth_;
      return;
    }
    after_han_ = false;
    Put(written);
    switch (name_class) {
      case NameClass::kOpenBracket:
        ++depth_;
        break;
      case NameClass::kCloseBracket:
        if (depth_ > 0) {
          --depth_;
          keep_end_ = end_;
        }
        break;
      case NameClass::kOther:
        keep_end_ = end_;
        break;
      default:
        break;
    }
  }
  // Ends the name, cutting off the marks after it. True when there was a
  // name, that is a Han character; the writer then starts afresh after it.
  // Before the first Han character nothing is written, so a piece without
  // a name leaves the buffer as it was.
  bool Finish() {
    const bool had_name = started_;
    if (had_name) end_ = keep_end_;
    started_ = false;
    after_han_ = false;
    depth_ = 0;
    return had_name;
  }
  // Writes the next name at `at`, once the last one is finished and taken.
  void MoveTo(char16_t* at) { end_ = keep_end_ = at; }
  // The CR LF after a finished name.
  void AddLineBreak() {
    *end_++ = u'\r';
    *end_++ = u'\n';
  }

 private:
  void Put(char32_t c) {
    if (c < 0x10000) {
      *end_++ = static_cast<char16_t>(c);
    } else {
      *end_++ = HighSurrogateOf(c);
      *end_++ = LowSurrogateOf(c);
    }
  }

  char16_t* end_;
  char16_t* keep_end_;  // one past the last unit the name keeps
  int depth_ = 0;
  bool started_ = false;
  bool after_han_ = false;
};

// Feeds the character `c` of class `name_class` to `name`. A caller that
// reaches here with a separator, an enumeration mark or a dash keeps it in
// the name (a field is one name); a dash or point fed here is a name dot.
void Feed(NameWriter& name, NameClass name_class, char32_t c,
          NameSpaces spaces = NameSpaces::kAscii) {
  switch (name_class) {
    case NameClass::kRadical:
      name.AddHan(RadicalIdeograph(c));
      break;
    case NameClass::kHan:
      name.AddHan(c);
      break;
    case NameClass::kVariationSelector:
      name.AddVariationSelector(c);
      break;
    case NameClass::kIgnorable:
      break;
    case NameClass::kSpace:
      name.Add(
          name_class,
          spaces == NameSpaces::kKeepIdeographic && c == u'\u3000' ? c : u' ');
      break;
    case NameClass::kNameDot:
    case NameClass::kDashOrPoint:
      name.Add(NameClass::kNameDot, kNameDot);
      break;
    case NameClass::kSeparator:
      name.Add(NameClass::kOther, c);
      break;
    case NameClass::kEnumeration:
    case NameClass::kMark:
    case NameClass::kOther:
    case NameClass::kOpenBracket:
    case NameClass::kCloseBracket:
      name.Add(name_class, c);
      break;
  }
}

// A dash or point that stands between two Han characters.
bool IsNameDotHere(const NameWriter& name, std::u16string_view text,
                   size_t next) {
  return name.after_han() && StartsHan(text, next);
}

// Feeds the characters of `text` to `name` and ends the name at every unit
// that separates names; `ended()` is called after each such end that
// finished a name. The last name is left to the caller to finish.
template <typename Ended>
void ReadNames(std::u16string_view text, NameSpaces spaces, NameWriter& name,
               Ended ended) {
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    const NameClass name_class = ClassOf(c);
    // Most characters of a list are Han characters inside a name: they
    // take the short way.
    if (name_class == NameClass::kHan) {
      name.AddHan(c);
      continue;
    }
    const bool ends_name = name_class == NameClass::kSeparator ||
                           ((name_class == NameClass::kEnumeration ||
                             name_class == NameClass::kMark) &&
                            !name.in_remark()) ||
                           (name_class == NameClass::kDashOrPoint &&
                            !IsNameDotHere(name, text, i));
    if (!ends_name) {
      Feed(name, name_class, c, spaces);
    } else if (name.Finish()) {
      ended();
    }
  }
}

}  // namespace

std::u16string ExtractNamesFrom(std::u16string_view text, NameSpaces spaces) {
  std::u16string result(MostUnitsOfNames(text.size()), u'\0');
  NameWriter name(result.data());
  ReadNames(text, spaces, name, [&name] { name.AddLineBreak(); });
  name.Finish();
  result.resize(static_cast<size_t>(name.end() - result.data()));
  return result;
}

bool ForEachName(std::u16string_view text, NameTaker take, void* taker) {
  // Each name is written at the start of one buffer and handed over from
  // there. No more of it than the longest name is ever touched, so it is
  // left uninitialised (a plain new[], as make_unique_for_overwrite is
  // missing from the libc++ of Debian's emscripten).
  const std::unique_ptr<char16_t[]> buffer(
      new char16_t[MostUnitsOfNames(text.size())]);
  NameWriter name(buffer.get());
  bool final_line_break = false;
  ReadNames(text, NameSpaces::kAscii, name, [&] {
    take(taker, {buffer.get(), static_cast<size_t>(name.end() - buffer.get())});
    name.MoveTo(buffer.get());
    final_line_break = true;
  });
  if (name.Finish()) {
    take(taker, {buffer.get(), static_cast<size_t>(name.end() - buffer.get())});
    final_line_break = false;
  }
  return final_line_break;
}

std::u16string NameTextOf(std::u16string_view field) {
  std::u16string found(MostUnitsOfNames(field.size()), u'\0');
  NameWriter name(found.data());
  for (size_t i = 0; i < field.size();) {
    const char32_t c = NextCodePoint(field, i);
    NameClass name_class = ClassOf(c);
    if (name_class == NameClass::kDashOrPoint &&
        !IsNameDotHere(name, field, i)) {
      name_class = NameClass::kSeparator;  // kept as it is
    }
    Feed(name, name_class, c);
  }
  if (name.Finish()) {
    found.resize(static_cast<size_t>(name.end() - found.data()));
    return found;
  }
  // Without a Han character the field is no name, yet its row still needs a
  // key: the field as it is, spaces and name dots written as in a name.
  std::u16string whole(field);
  for (char16_t& unit : whole) {
    switch (ClassOfUnit(unit)) {
      case NameClass::kSpace:
        unit = u' ';
        break;
      case NameClass::kNameDot:
        unit = kNameDot;
        break;
      default:
        break;
    }
  }
  return whole;
}

std::vector<std::u16string_view> SplitAtLineBreaks(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  if (text.empty()) return pieces;
  size_t start = 0;
  for (size_t found; (found = text.find(u"\r\n", start)) != text.npos;
       start = found + 2) {
    pieces.push_back(text.substr(start, found - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace lorvane
