#include "core/name_characters.h"

#include <unicode/uchar.h>

#include "core/cp936.h"

namespace lorvane {

bool IsHanIdeograph(char32_t c) {
  const UChar32 code = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(code, UCHAR_UNIFIED_IDEOGRAPH)) return true;
  if (!u_hasBinaryProperty(code, UCHAR_IDEOGRAPHIC)) return false;
  const UBlockCode block = ublock_getCode(code);
  return block == UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS ||
         block == UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT;
}

namespace name_characters_internal {

std::array<uint8_t, 65536> unit_classes{};

namespace {

NameClass Classify(char16_t unit) {
  switch (unit) {
    case u' ':
    case u'\u3000':  // ideographic space
    case u'\u00A0':  // no-break space
    case u'\u2002':  // en space
    case u'\u2003':  // em space
    case u'\u2004':  // three-per-em space
    case u'\u2005':  // four-per-em space
    case u'\u2006':  // six-per-em space
    case u'\u2007':  // figure space
    case u'\u2008':  // punctuation space
    case u'\u2009':  // thin space
    case u'\u200A':  // hair space
    case u'\u202F':  // narrow no-break space
    case u'\u205F':  // medium mathematical space
      return NameClass::kSpace;
    case u'\u2022':  // bullet
    case u'\u30FB':  // katakana middle dot
    case u'\u2027':  // hyphenation point
    case u'\uFF65':  // halfwidth katakana middle dot
    case u'\u2219':  // bullet operator
    case u'\u22C5':  // dot operator
    case u'\u2E31':  // word separator middle dot
      return NameClass::kNameDot;
    case u'(':
    case u')':
      return NameClass::kKept;
    default:
      break;
  }
  if (unit >= 0xD800 && unit <= 0xDFFF) return NameClass::kSeparator;
  if (IsDoubleByte(unit) || IsHanIdeograph(unit)) return NameClass::kKept;
  return NameClass::kSeparator;
}

}  // namespace

NameClass ClassifyUnit(char16_t unit) {
  const NameClass name_class = Classify(unit);
  unit_classes[unit] = static_cast<uint8_t>(name_class);
  return name_class;
}

}  // namespace name_characters_internal
}  // namespace lorvane
