/*
 * Ranks names read from the window by a plainly written version of the ordering rules.
 * cmdOrder_Click trims the input, then ExtractNames cuts it into pieces at separating characters
 * and keeps one name per piece. RankPeople cleans each name, builds a text key from the table
 * slots, and ranks each entry by counting the smaller keys. ShowResult then writes the entries in
 * rank order with the chosen separator. The ranked list stays in people_, so ComSepChar_Click can
 * render it again only after a cmdOrder_Click has filled it. Character classes come from ICU
 * properties, ICU's code page 936 converters and a radical map, each built once on first use.
 */
#include "tests/reference/reference_sorter.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <map>
#include <string>
#include <utility>

#include "core/failure.h"
#include "core/icu_converter.h"
#include "core/limits.h"
#include "tests/reference/number_form.h"
#include "tests/support/equivalent_ideographs.h"

namespace lorvane::reference {

namespace {

// Builds a surrogate pair for a supplementary code point: 0xD7C0 is 0xD800 less 0x10000 >> 10, so
// U+20000 gives D840 DC00.
std::u16string Units(char32_t c) {
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  return {static_cast<char16_t>(0xD7C0 + (c >> 10)),
          static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// Undoes Units for a character cut by Characters: a two-unit string is read as a surrogate pair.
char32_t CodePoint(std::u16string_view character) {
  if (character.size() == 2) {
    return 0x10000 + ((char32_t{character[0]} - 0xD800) << 10) +
           (char32_t{character[1]} - 0xDC00);
  }
  return character[0];
}

// The one character that converter `name` decodes `bytes` to, or -1.
UChar32 DecodeOne(const char* name, const char* bytes, int32_t length) {
  ConverterPtr converter = OpenConverter(name);
  UErrorCode status = U_ZERO_ERROR;
  // With the stop callback, a byte sequence the converter cannot map sets a failure status instead
  // of yielding a substitute, so such codes give -1.
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr,
                      nullptr, nullptr, &status);
  UChar units[8];
  int32_t n = ucnv_toUChars(converter.get(), units, 8, bytes, length, &status);
  if (U_FAILURE(status)) return -1;
  icu::UnicodeString text(units, n);
  // Bytes that decode to zero or several code points also give -1.
  return text.countChar32() == 1 ? text.char32At(0) : -1;
}

// Whether ICU's code page 936 converter writes `unit` in two bytes, asked
// here rather than taken from the core's built-in table.
bool IsDoubleByte(char16_t unit) {
  // One converter per thread, opened once; the stop callback makes an unmappable unit a failure
  // rather than a substitute byte.
  thread_local const ConverterPtr gbk = [] {
    ConverterPtr converter = OpenConverter("GBK");
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr,
                          nullptr, nullptr, &status);
    return converter;
  }();
  // Clears any state an earlier call left in the shared converter.
  ucnv_resetFromUnicode(gbk.get());
  UErrorCode status = U_ZERO_ERROR;
  char bytes[8];
  const UChar units[1] = {unit};
  const int32_t length =
      ucnv_fromUChars(gbk.get(), bytes, sizeof bytes, units, 1, &status);
  // A failed conversion and a one-byte result both count as not double-byte.
  return U_SUCCESS(status) && length == 2;
}

// Decided by the prefix of the Unicode character name; a code point with no name gives an empty
// name and false.
bool IsCompatibilityIdeograph(char32_t c) {
  char name[100];
  UErrorCode status = U_ZERO_ERROR;
  u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name,
             &status);
  return U_SUCCESS(status) &&
         std::string(name).rfind("CJK COMPATIBILITY IDEOGRAPH-", 0) == 0;
}

// Searches from slot 1, slot 0 being the empty placeholder. The first slot matching either form
// wins, so a later record for the same character is never reached. The other form is compared only
// when it differs from c.
std::optional<int16_t> FindExactly(const std::vector<NameIndexEntry>& slots,
                                   char32_t c) {
  const std::u16string wanted = Units(c);
  const std::u16string other = Units(OtherForm(c));
  const bool two_forms = other != wanted;
  for (size_t k = 1; k < slots.size(); ++k) {
    if (slots[k].IndexChar == wanted ||
        (two_forms && slots[k].IndexChar == other)) {
      return slots[k].OrderValue;
    }
  }
  return std::nullopt;
}

}  // namespace

char32_t OtherForm(char32_t c) {
  // Built once, on the first call, by decoding every two-byte code with both converters; each pair
  // is stored both ways, so the map is its own inverse.
  static const std::map<char32_t, char32_t> forms = [] {
    std::map<char32_t, char32_t> found;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const char bytes[2] = {static_cast<char>(lead),
                               static_cast<char>(trail)};
        const UChar32 gbk = DecodeOne("GBK", bytes, 2);
        const UChar32 gb18030 = DecodeOne("gb18030", bytes, 2);
        // Codes that either converter cannot decode to exactly one character are skipped.
        if (gbk < 0 || gb18030 < 0) continue;
        if (u_charType(gbk) == U_PRIVATE_USE_CHAR &&
            u_charType(gb18030) != U_PRIVATE_USE_CHAR) {
          found[static_cast<char32_t>(gbk)] = static_cast<char32_t>(gb18030);
          found[static_cast<char32_t>(gb18030)] = static_cast<char32_t>(gbk);
        }
      }
    }
    // The codes GB18030-2022 moved off private use, as the standard lists
    // them: A6D9-A6DF, A6EC, A6ED, A6F3 and FE59, FE61, FE66, FE67, FE6D,
    // FE7E, FE90, FEA0.
    const std::pair<char32_t, char32_t> moved[] = {
        {0xE78D, 0xFE10}, {0xE78E, 0xFE12}, {0xE78F, 0xFE11}, {0xE790, 0xFE13},
        {0xE791, 0xFE14}, {0xE792, 0xFE15}, {0xE793, 0xFE16}, {0xE794, 0xFE17},
        {0xE795, 0xFE18}, {0xE796, 0xFE19}, {0xE81E, 0x9FB4}, {0xE826, 0x9FB5},
        {0xE82B, 0x9FB6}, {0xE82C, 0x9FB7}, {0xE832, 0x9FB8}, {0xE843, 0x9FB9},
        {0xE854, 0x9FBA}, {0xE864, 0x9FBB}};
    // These pairs are set after the scan, so they replace any pair the scan stored for the same
    // code point.
    for (const auto& [private_use, standard] : moved) {
      found[private_use] = standard;
      found[standard] = private_use;
    }
    return found;
  }();
  auto it = forms.find(c);
  // A character with no pair is its own other form.
  return it == forms.end() ? c : it->second;
}

std::optional<int16_t> FindOrderValue(const std::vector<NameIndexEntry>& slots,
                                      char32_t c) {
  // The exact search runs first, so a compatibility ideograph listed under its own code keeps its
  // own value. Only when that search fails is its NFD decomposition tried, and only if the
  // decomposition is a single code point.
  if (std::optional<int16_t> value = FindExactly(slots, c)) return value;
  if (!IsCompatibilityIdeograph(c)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString canonical;
  if (!icu::Normalizer2::getNFDInstance(status)->getDecomposition(
          static_cast<UChar32>(c), canonical) ||
      canonical.countChar32() != 1) {
    return std::nullopt;
  }
  return FindExactly(slots, static_cast<char32_t>(canonical.char32At(0)));
}

std::vector<NameIndexEntry> ParseSlots(std::u16string_view text) {
  // Slot 0 is a placeholder, so record k lands in slots[k].
  std::vector<NameIndexEntry> slots(1);
  auto add_record = [&](const std::u16string& record) {
    // The slot is added before the record is checked, so a record without exactly one TAB still
    // takes its index and stays empty.
    NameIndexEntry& slot = slots.emplace_back();
    const size_t tab = record.find(u'\t');
    if (tab == record.npos || record.find(u'\t', tab + 1) != record.npos) {
      return;
    }
    slot.IndexChar = record.substr(0, tab);
    std::u16string value = record.substr(tab + 1);
    while (!value.empty() && value.back() == u' ') value.pop_back();
    // Trailing blanks are cut above and leading ones are skipped here, so " -012 " reads as -12.
    size_t at = value.find_first_not_of(u' ');
    const bool negative = at < value.size() && value[at] == u'-';
    if (at < value.size() && (value[at] == u'-' || value[at] == u'+')) ++at;
    int32_t number = 0;
    for (; at < value.size(); ++at) number = number * 10 + (value[at] - u'0');
    slot.OrderValue = static_cast<int16_t>(negative ? -number : number);
  };
  std::u16string record;
  for (char16_t c : text) {
    // An LF is dropped wherever it appears, so CR LF, a lone CR, and a CR with stray LFs each end
    // a record at the CR.
    if (c == u'\n') continue;
    if (c == u'\r') {
      add_record(record);
      record.clear();
    } else {
      record += c;
    }
  }
  // A last record without a line end is a record too.
  if (!record.empty()) add_record(record);
  return slots;
}

std::vector<std::u16string> Characters(std::u16string_view text) {
  std::vector<std::u16string> characters;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a high surrogate followed by a low one forms a two-unit character; a lone surrogate of
    // either kind is a character by itself.
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      characters.emplace_back(text.substr(i, 2));
      ++i;
    } else {
      characters.emplace_back(text.substr(i, 1));
    }
  }
  return characters;
}

std::u16string CleanNameOf(std::u16string_view raw) {
  const size_t ascii = raw.find(u'(');
  const size_t full = raw.find(u'（');
  // a and b hold a position plus one, so 0 means that bracket is absent.
  const size_t a = ascii == std::u16string_view::npos ? 0 : ascii + 1;
  const size_t b = full == std::u16string_view::npos ? 0 : full + 1;
  // Only the full-width bracket's position is held against the limit.
  if (b > static_cast<size_t>(kMaxFullWidthBracketPosition)) {
    throw Failure::Overflow("bracket position", "");
  }
  std::u16string_view kept = raw;
  if (a > 0 || b > 0) {
    size_t cut = a;
    // The earlier bracket wins. For example, "张三 (主任)" has "(" at 3, so a = 4 and cut = 4; kept is
    // "张三 ", and removing the space leaves "张三".
    if (a == 0 || (b > 0 && b < a)) cut = b;
    kept = raw.substr(0, cut - 1);
  }
  std::u16string clean;
  for (char16_t unit : kept) {
    if (unit != u' ') clean.push_back(unit);
  }
  return clean;
}

std::u16string SortKey(std::u16string_view clean_name, int16_t batch_length,
                       const std::vector<NameIndexEntry>& slots,
                       OrderKind order_kind) {
  // A variation selector takes no place in the key.
  std::vector<std::u16string> characters;
  for (std::u16string& character : Characters(clean_name)) {
    if (!u_hasBinaryProperty(static_cast<UChar32>(CodePoint(character)),
                             UCHAR_VARIATION_SELECTOR)) {
      characters.push_back(std::move(character));
    }
  }
  std::u16string key;
  // Every key in a batch gets batch_length blocks. As text, "-" sorts before "0", and "0000"
  // followed by a Han unit sorts after "00009" but before "00010".
  for (int k = 1; k <= batch_length; ++k) {
    if (static_cast<size_t>(k) <= characters.size()) {
      const std::u16string& character = characters[k - 1];
      if (std::optional<int16_t> value =
              FindOrderValue(slots, CodePoint(character))) {
        AppendNumberForm(*value, key);
      } else {
        key += u"0000";
        key += character;
      }
    } else {
      // "00000" is no greater than the block of any non-negative value, so a name that is the
      // start of a longer one sorts no later than it unless the longer name's next value is
      // negative.
      key += u"00000";
    }
    // In the surname kind the character count follows the first block. Among names with the same
    // first character, a two-character name therefore sorts before a three-character one ("00002"
    // < "00003") before any later character is compared.
    if (k == 1 && order_kind == OrderKind::kSurname) {
      AppendNumberForm(static_cast<int16_t>(characters.size()), key);
    }
  }
  return key;
}

void RankPeople(std::vector<Entry>& people,
                const std::vector<NameIndexEntry>& slots,
                OrderKind order_kind) {
  // Pass 1: clean names and the longest one. The limit counts units, the
  // key positions characters.
  int16_t longest = 0;
  for (Entry& entry : people) {
    entry.CleanName = CleanNameOf(entry.RawText);
    // The limit counts UTF-16 units, so a name made of surrogate pairs reaches it at half as many
    // characters.
    if (entry.CleanName.size() > static_cast<size_t>(kMaxNameLength)) {
      throw Failure::Overflow("name length", "");
    }
    size_t characters = 0;
    for (const std::u16string& character : Characters(entry.CleanName)) {
      characters += !u_hasBinaryProperty(
          static_cast<UChar32>(CodePoint(character)), UCHAR_VARIATION_SELECTOR);
    }
    // longest becomes batch_length, so every key in the list gets the same number of blocks.
    if (characters > static_cast<size_t>(longest)) {
      longest = static_cast<int16_t>(characters);
    }
  }
  // Pass 2: keys, one table search per character.
  for (Entry& entry : people) {
    entry.SortKey = SortKey(entry.CleanName, longest, slots, order_kind);
  }
  // Pass 3: every key against every key.
  for (Entry& entry : people) {
    // A rank is one plus the number of strictly smaller keys. Keys A, B, B, C get ranks 1, 2, 2,
    // 4: equal keys share a rank and the next rank is skipped.
    int16_t n = 1;
    for (const Entry& other : people) {
      if (other.SortKey < entry.SortKey) ++n;
    }
    entry.Rank = n;
  }
}

void Sorter::cmdOrder_Click() {
  std::u16string text = window_.GetInputText();
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  // Only ASCII spaces are trimmed. The trimmed text goes back to the window, and the emptiness
  // test and ExtractNames both read it from there.
  window_.SetInputText(text.substr(begin, end - begin));
  if (window_.GetInputText().empty()) {
    window_.ShowInfoMessage(u"请先输入要排序的人名！", u"操作提示");
    return;
  }

  // ExtractNames joins names with CR LF; a final CR LF leaves an empty last piece, which the loop
  // below drops.
  const std::u16string names = ExtractNames();
  std::vector<std::u16string> pieces;
  if (!names.empty()) {
    size_t start = 0;
    for (size_t found; (found = names.find(u"\r\n", start)) != names.npos;
         start = found + 2) {
      pieces.push_back(names.substr(start, found - start));
    }
    pieces.push_back(names.substr(start));
  }
  // A non-empty string always yields at least one piece, so this is reached only when ExtractNames
  // found no name.
  if (pieces.empty()) {
    window_.ShowInfoMessage(u"请先输入要排序的人名（必须中文姓名）！",
                            u"操作提示");
    return;
  }

  // The piece index and the entry counter are 16-bit.
  if (pieces.size() > static_cast<size_t>(kMaxPieces)) {
    // The check comes before any entry is built, so a throw here leaves people_ unchanged.
    throw Failure::Overflow("too many pieces", "");
  }
  std::vector<Entry> people;
  for (const std::u16string& piece : pieces) {
    // Empty pieces are left out; RankPeople fills CleanName, SortKey and Rank.
    if (!piece.empty()) people.push_back({piece, {}, {}, 0});
  }
  // Order kind index 0 selects the surname kind; any other index selects the whole-name kind.
  RankPeople(people, slots_,
             window_.GetOrderKindIndex() == 0 ? OrderKind::kSurname
                                              : OrderKind::kWholeName);
  // people_ is replaced only after RankPeople returns, so an overflow thrown while ranking leaves
  // the earlier list in place.
  people_ = std::move(people);
  ShowResult();
}

void Sorter::ComSepChar_Click() {
  // Before the first cmdOrder_Click that completes, people_ is empty and nothing is written.
  if (people_) ShowResult();
}

namespace {

// The unified ideograph each CJK radical stands for: the pairs of Unicode's
// EquivalentUnifiedIdeograph.txt in the radical blocks, and the Kangxi
// radicals' NFKC forms where the file is silent.
const std::map<char32_t, char32_t>& Radicals() {
  // Pairs from the file come first and are never overwritten. The NFKC pass only adds Kangxi
  // radicals that the file leaves out, and only when the form is a single unified ideograph.
  static const std::map<char32_t, char32_t> radicals = [] {
    std::map<char32_t, char32_t> found =
        ReadEquivalentIdeographs(LORVANE_EQUIVALENT_IDEOGRAPHS, 0x2E80, 0x2FDF);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    for (char32_t c = 0x2F00; c <= 0x2FDF; ++c) {
      icu::UnicodeString form;
      if (!found.contains(c) &&
          nfkc->getDecomposition(static_cast<UChar32>(c), form) &&
          form.countChar32() == 1 &&
          u_hasBinaryProperty(form.char32At(0), UCHAR_UNIFIED_IDEOGRAPH)) {
        found[c] = static_cast<char32_t>(form.char32At(0));
      }
    }
    return found;
  }();
  return radicals;
}

// The classes KindOf assigns: ExtractNames uses them to cut pieces, and NameOfPiece uses them to
// decide what a name keeps.
enum class Kind {
  kSeparator,
  kHan,
  kMark,
  kOther,
  kSpace,
  kDot,
  kOpen,
  kClose,
  kEnumeration,
  kDash,
  kIgnored,
  kSelector
};

// The tests run in a fixed order and the first match wins, so a selector or default-ignorable
// character is never punctuation, and "." and "-" are dashes. A character that no earlier test
// claims is a mark or other character when code page 936 writes it in two bytes, and a separator
// otherwise: an ASCII letter or digit, which is one byte there, separates names.
Kind KindOf(const std::u16string& character) {
  const std::u16string_view spaces =
      u" \u3000\u00A0\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
      u"\u200A\u202F\u205F";
  const std::u16string_view dots =
      u"\u00B7\u2022\u30FB\u2027\uFF65\u2219\u22C5\u2E31";
  const char32_t c = CodePoint(character);
  const auto u = static_cast<UChar32>(c);
  // The sets hold single units, so only BMP characters can match.
  const auto in = [&](std::u16string_view set) {
    return c < 0x10000 && set.find(static_cast<char16_t>(c)) != set.npos;
  };
  // A lone surrogate is kept out of the ideograph tests.
  const bool lone_surrogate = c >= 0xD800 && c <= 0xDFFF;
  if (u_hasBinaryProperty(u, UCHAR_VARIATION_SELECTOR)) return Kind::kSelector;
  if (u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
    return Kind::kIgnored;
  }
  if (in(u"-.")) return Kind::kDash;
  if (in(u"、，；")) return Kind::kEnumeration;
  if (in(u"(（")) return Kind::kOpen;
  if (in(u")）")) return Kind::kClose;
  if (in(spaces)) return Kind::kSpace;
  if (in(dots)) return Kind::kDot;
  if (Radicals().contains(c)) return Kind::kHan;
  if (!lone_surrogate && (u_hasBinaryProperty(u, UCHAR_UNIFIED_IDEOGRAPH) ||
                          IsCompatibilityIdeograph(c))) {
    return Kind::kHan;
  }
  // The private-use form code page 936 gives an ideograph is that ideograph.
  if (const char32_t other = OtherForm(c);
      other != c && u_charType(u) == U_PRIVATE_USE_CHAR &&
      (u_hasBinaryProperty(static_cast<UChar32>(other),
                           UCHAR_UNIFIED_IDEOGRAPH) ||
       IsCompatibilityIdeograph(other))) {
    return Kind::kHan;
  }
  if (c < 0x10000 && IsDoubleByte(static_cast<char16_t>(c))) {
    // Punctuation, symbols, numbers and space separators are marks; double-byte letters, for
    // instance, are kOther.
    const bool mark = (U_GET_GC_MASK(u) & (U_GC_P_MASK | U_GC_S_MASK |
                                           U_GC_N_MASK | U_GC_ZS_MASK)) != 0;
    return mark ? Kind::kMark : Kind::kOther;
  }
  return Kind::kSeparator;
}

// The name in the characters of one piece (between two separating
// characters): from its first Han character outside a bracket opened
// before it to its last Han character with its variation selectors, its
// last other kept character, or the bracket that closes its remark;
// empty when there is none.
std::u16string NameOfPiece(const std::vector<std::u16string>& piece) {
  std::u16string name;
  // keep is the length of name up to the last character that may end a name. Trailing spaces,
  // points, marks and openers past it are cut at the end.
  size_t keep = 0;
  int depth = 0;
  bool started = false;
  bool after_han = false;
  for (const std::u16string& character : piece) {
    const Kind kind = KindOf(character);
    if (kind == Kind::kIgnored) continue;
    if (kind == Kind::kHan) {
      // A Han character inside a bracket opened before the name started belongs to a remark and is
      // skipped.
      if (!started && depth > 0) continue;
      started = after_han = true;
      auto radical = Radicals().find(CodePoint(character));
      // A radical is replaced by the ideograph it stands for.
      name += radical == Radicals().end() ? character : Units(radical->second);
      keep = name.size();
      continue;
    }
    if (kind == Kind::kSelector) {
      // A selector is kept only while the last kept character is Han, or a selector that follows
      // one.
      if (after_han) {
        name += character;
        keep = name.size();
      }
      continue;
    }
    // A closer counts only when it matches an opener. Brackets are tracked even before the name
    // starts, so a leading remark is skipped whole.
    const bool closes = kind == Kind::kClose && depth > 0;
    if (kind == Kind::kOpen) ++depth;
    if (closes) --depth;
    if (!started) continue;
    after_han = false;
    if (kind == Kind::kSpace) {
      name += u' ';
    } else if (kind == Kind::kDot || kind == Kind::kDash) {
      name += u'\u00B7';
    } else {
      name += character;
    }
    // For example, "张三（主任）" keeps all six units, with the closer ending the name, while "（主任）张三"
    // gives "张三".
    if (kind == Kind::kOther || closes) keep = name.size();
  }
  return name.substr(0, keep);
}

}  // namespace

std::u16string Sorter::ExtractNames() {
  // First the pieces, cut at each separating character; a piece keeps the
  // dashes and points that stand between two Han characters.
  const std::vector<std::u16string> characters =
      Characters(window_.GetInputText());
  // pieces starts with one empty piece, so a separator at the very start leaves an empty first
  // piece, whose empty name is skipped.
  std::vector<std::vector<std::u16string>> pieces(1);
  std::vector<bool> ended_by_separator;
  // Of the piece so far: brackets open, whether its name has started, and
  // whether the last character the name kept is a Han character (a
  // selector after one keeps it so).
  int depth = 0;
  bool after_han = false;
  bool started = false;
  for (size_t i = 0; i < characters.size(); ++i) {
    const Kind kind = KindOf(characters[i]);
    const bool next_han =
        i + 1 < characters.size() && KindOf(characters[i + 1]) == Kind::kHan;
    // Enumeration commas and marks separate only outside brackets, so "（主任、副主任）" stays in its
    // piece. A "-" or "." separates unless a Han character (or selectors after one) stands before
    // it and a Han character right after it; kDot never separates.
    const bool separates =
        kind == Kind::kSeparator ||
        ((kind == Kind::kEnumeration || kind == Kind::kMark) && depth == 0) ||
        (kind == Kind::kDash && !(after_han && next_han));
    if (separates) {
      pieces.emplace_back();
      ended_by_separator.push_back(true);
      // Brackets and the name state restart with each piece, just as NameOfPiece restarts them.
      depth = 0;
      after_han = started = false;
      continue;
    }
    pieces.back().push_back(characters[i]);
    if (kind == Kind::kOpen) ++depth;
    if (kind == Kind::kClose && depth > 0) --depth;
    // As in NameOfPiece, a Han character inside a bracket opened before the name does not start
    // it.
    if (kind == Kind::kHan && (started || depth == 0)) {
      started = after_han = true;
    } else if (kind != Kind::kIgnored && kind != Kind::kSelector) {
      after_han = false;
    }
  }
  // The last piece ends at the end of the text, not at a separator, so its name gets no CR LF.
  ended_by_separator.push_back(false);
  // Then the names, each followed by CR LF when a separating character
  // followed its piece.
  std::u16string result;
  for (size_t p = 0; p < pieces.size(); ++p) {
    const std::u16string name = NameOfPiece(pieces[p]);
    if (name.empty()) continue;
    result += name;
    // For example, "张三、李四" gives the pieces 张三 and 李四 with flags true and false, and the result
    // "张三\r\n李四". A trailing "、" would add an empty piece and end the result with CR LF.
    if (ended_by_separator[p]) result += u"\r\n";
  }
  return result;
}

void Sorter::ShowResult() {
  std::u16string result;
  const std::vector<Entry>& people = *people_;
  const size_t n = people.size();
  // Ranks run from 1 to n, so the pass for v = 0 finds nothing. Within one rank, entries come out
  // in list order, so tied entries keep their input order.
  for (size_t v = 0; v <= n; ++v) {
    for (const Entry& entry : people) {
      if (static_cast<size_t>(entry.Rank) != v) continue;
      // The separator is read once per written entry. The first choice writes RawText, remark
      // included, followed by CR LF; the other four write CleanName followed by their text; a
      // separator matching none of the five adds nothing.
      const std::u16string separator = window_.GetSeparatorText();
      if (separator == u"换行符") {
        result += entry.RawText;
        result += u"\r\n";
      } else if (separator == u"制表符") {
        result += entry.CleanName;
        result += u"\t";
      } else if (separator == u"空格") {
        result += entry.CleanName;
        result += u" ";
      } else if (separator == u"，") {
        result += entry.CleanName;
        result += u"，";
      } else if (separator == u"、") {
        result += entry.CleanName;
        result += u"、";
      }
    }
  }
  window_.SetOutputText(result);
}

}  // namespace lorvane::reference
