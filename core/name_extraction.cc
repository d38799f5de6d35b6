#include "core/name_extraction.h"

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

// One name as its characters come: nothing is kept before the first Han
// character, and the marks after the last Han character (or the last
// bracket that closes a remark, or the last other kept character) are cut
// off when the name ends.
class NameBuilder {
 public:
  bool started() const { return started_; }
  // Inside a remark bracket, opened after the name or before any.
  bool in_remark() const { return depth_ > 0; }
  bool after_han() const { return after_han_; }

  void AddHan(char32_t c) {
    // Ideographs in a bracket opened before any name are a remark with no
    // name to belong to.
    if (!started_ && depth_ > 0) return;
    started_ = true;
    AppendCodePoint(c, text_);
    keep_end_ = text_.size();
    after_han_ = true;
  }
  void AddVariationSelector(char32_t c) {
    if (!after_han_) return;  // only a Han character's own selector stays
    AppendCodePoint(c, text_);
    keep_end_ = text_.size();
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
    AppendCodePoint(written, text_);
    switch (name_class) {
      case NameClass::kOpenBracket:
        ++depth_;
        break;
      case NameClass::kCloseBracket:
        if (depth_ > 0) {
          --depth_;
          keep_end_ = text_.size();
        }
        break;
      case NameClass::kOther:
        keep_end_ = text_.size();
        break;
      default:
        break;
    }
  }
  // The name without the marks after it, or empty when it had no Han
  // character; the builder starts afresh.
  std::u16string_view Finish() {
    const std::u16string_view name =
        std::u16string_view(text_).substr(0, keep_end_);
    started_ = false;
    after_han_ = false;
    depth_ = 0;
    keep_end_ = 0;
    finished_.assign(name);
    text_.clear();
    return finished_;
  }

 private:
  std::u16string text_;
  std::u16string finished_;
  size_t keep_end_ = 0;
  int depth_ = 0;
  bool started_ = false;
  bool after_han_ = false;
};

// Feeds the character `c` of class `name_class` to `name`. A caller that
// reaches here with a separator, an enumeration mark or a dash keeps it in
// the name (a field is one name); a dash or point fed here is a name dot.
void Feed(NameBuilder& name, NameClass name_class, char32_t c,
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
bool IsNameDotHere(const NameBuilder& name, std::u16string_view text,
                   size_t next) {
  return name.after_han() && StartsHan(text, next);
}

}  // namespace

std::u16string ExtractNamesFrom(std::u16string_view text, NameSpaces spaces) {
  std::u16string result;
  result.reserve(text.size() + text.size() / 2);
  NameBuilder name;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    const NameClass name_class = ClassOf(c);
    const bool ends_name = name_class == NameClass::kSeparator ||
                           ((name_class == NameClass::kEnumeration ||
                             name_class == NameClass::kMark) &&
                            !name.in_remark()) ||
                           (name_class == NameClass::kDashOrPoint &&
                            !IsNameDotHere(name, text, i));
    if (!ends_name) {
      Feed(name, name_class, c, spaces);
      continue;
    }
    const std::u16string_view finished = name.Finish();
    if (!finished.empty()) {
      result += finished;
      result += u"\r\n";
    }
  }
  result += name.Finish();
  return result;
}

std::u16string NameTextOf(std::u16string_view field) {
  NameBuilder name;
  for (size_t i = 0; i < field.size();) {
    const char32_t c = NextCodePoint(field, i);
    NameClass name_class = ClassOf(c);
    if (name_class == NameClass::kDashOrPoint &&
        !IsNameDotHere(name, field, i)) {
      name_class = NameClass::kSeparator;  // kept as it is
    }
    Feed(name, name_class, c);
  }
  const bool had_han = name.started();
  std::u16string found(name.Finish());
  if (had_han) return found;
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
