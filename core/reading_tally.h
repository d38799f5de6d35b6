// Judging a reading of a file that carries no byte-order mark. Most byte
// strings decode in several encodings; a list of Chinese names read in the
// wrong one shows it: control codes, private-use or unassigned code points,
// no Han characters at all, or Han characters that nobody's name is
// written with. ICU's own detector cannot tell a few GBK names from UTF-8
// Cyrillic, so the choice is made from what each reading gives.
#ifndef LORVANE_CORE_READING_TALLY_H_
#define LORVANE_CORE_READING_TALLY_H_

#include <cstddef>
#include <string_view>

namespace lorvane {

// What one reading of the bytes gives.
struct ReadingTally {
  size_t characters = 0;  // code points, spaces and line ends included
  size_t han = 0;         // unified ideographs
  size_t han_pairs = 0;   // Han characters right after another one, or
                          // after one and spaces (王　伟): a name has two
                          // characters at least
  size_t common_han = 0;  // of those, the ones GB2312 or Big5's first level
                          // (the characters in everyday use) holds
  size_t odd = 0;         // what no list of names holds: control codes
                          // other than tab, line ends and form feed, private
                          // use, noncharacters, unassigned code points, and a
                          // Han character written against a Latin letter
                          // (as "Zoë" in UTF-8 reads "Zo毛" in GBK)
  size_t breaks = 0;      // tabs, spaces and line ends, which part names
};

ReadingTally TallyReading(std::u16string_view text);

// Whether the reading could be a list somebody wrote: two Han characters
// in a row somewhere, and at most one odd character in a hundred (a private-use
// character may stand for a rare name character a Windows user made).
bool LooksLikeNames(const ReadingTally& tally);

// Whether `a` reads more like a list of Chinese names than `b`: a larger
// share of its characters are common Han characters. A wrong reading turns
// names into rare characters, or into Hangul, Yi, kana and symbols.
bool MoreCommonHan(const ReadingTally& a, const ReadingTally& b);

// Whether `b`'s share of common Han characters is at least three quarters
// of `a`'s: then `b` is a reading a writer could have meant as well.
bool NearlyAsCommonHan(const ReadingTally& b, const ReadingTally& a);

}  // namespace lorvane

#endif  // LORVANE_CORE_READING_TALLY_H_
