// The command's descriptions of itself, --help, the English and the Chinese
// man page and the bash completion, name the same options and values, and
// the parser takes each one.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/options.h"

namespace lorvane {
namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every "--name" in `text`; roff's "\-" counts as "-".
std::set<std::string> LongOptions(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  std::set<std::string> names;
  const std::regex option("--[a-z][a-z0-9-]*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    names.insert(it->str());
  }
  return names;
}

TEST(CliDocsTest, HelpManPageAndCompletionAgree) {
  const std::set<std::string> help = LongOptions(UsageText());
  const std::set<std::string> man = LongOptions(ReadFile(LORVANE_MAN_PAGE));
  const std::set<std::string> man_zh =
      LongOptions(ReadFile(LORVANE_MAN_PAGE_ZH));
  const std::set<std::string> completion =
      LongOptions(ReadFile(LORVANE_COMPLETION));
  EXPECT_EQ(help, man);
  EXPECT_EQ(help, man_zh);
  EXPECT_EQ(help, completion);
  EXPECT_EQ(help.size(), 14u);
  for (const std::string& name : help) {
    SCOPED_TRACE(name);
    ParsedOptions parsed = ParseOptions({name});
    EXPECT_EQ(parsed.error.find("unknown option"), std::string::npos)
        << parsed.error;
  }
}

// The part of the man page that describes `option`: from its tag to the
// next option's.
std::string ManSection(const std::string& man, const std::string& option) {
  std::string roff = option;
  for (size_t at = 0; (at = roff.find('-', at)) != std::string::npos; at += 2)
    roff.replace(at, 1, "\\-");
  const size_t start = man.find(".BI " + roff + " ");
  EXPECT_NE(start, std::string::npos) << option;
  if (start == std::string::npos) return {};
  const size_t end = man.find(".TP", start);
  return man.substr(start, end - start);
}

// The words the completion offers after `option`.
std::string CompletionWords(const std::string& completion,
                            const std::string& option) {
  const std::regex words("    " + option +
                         "\\)\n +COMPREPLY=\\(\\$\\(compgen -W '([^']*)'");
  std::smatch match;
  EXPECT_TRUE(std::regex_search(completion, match, words)) << option;
  return match.size() > 1 ? match[1].str() : "";
}

TEST(CliDocsTest, OptionValuesAgreeWithTheParser) {
  const std::string man_pages[] = {ReadFile(LORVANE_MAN_PAGE),
                                   ReadFile(LORVANE_MAN_PAGE_ZH)};
  const std::string completion = ReadFile(LORVANE_COMPLETION);
  const std::string help = UsageText();
  for (const char* option :
       {"--kind", "--sep", "--encoding", "--output-encoding", "--delimiter"}) {
    SCOPED_TRACE(option);
    const std::vector<std::string_view> words = ValueWords(option);
    ASSERT_FALSE(words.empty());
    std::string listed;
    for (std::string_view word : words) {
      if (!listed.empty()) listed += ' ';
      listed += word;
      // Each value is parsed, set in bold in the man page (.B or .BR)
      // and named in --help.
      ParsedOptions parsed =
          ParseOptions({option, std::string(word), "--field", "1"});
      EXPECT_EQ(parsed.error.find("takes"), std::string::npos) << parsed.error;
      for (const std::string& man : man_pages) {
        EXPECT_TRUE(std::regex_search(
            ManSection(man, option),
            std::regex("\\.BR? (.* )?" + std::string(word) + "( |\n)")))
            << word << " in " << man.substr(0, man.find('\n'));
      }
      EXPECT_NE(help.find(std::string(word)), std::string::npos) << word;
    }
    // --sep also offers the enumeration comma, a text of its own.
    const std::string offered = CompletionWords(completion, option);
    EXPECT_TRUE(offered == listed || offered == listed + " 、") << offered;
  }
}

// What bash-completion offers for the last of `words` (the word being
// typed, maybe empty) after the words before it.
std::string Complete(const std::vector<std::string>& words) {
  std::string command =
      "bash -c 'source /usr/share/bash-completion/bash_completion; "
      "source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
      "COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}; _lorvane_sort; "
      "echo \"${COMPREPLY[*]}\"' " +
      std::string(LORVANE_COMPLETION);
  for (const std::string& word : words) command += " '" + word + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[512];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  pclose(pipe);
  return out;
}

TEST(CliDocsTest, BashCompletesOptionsAndValues) {
  struct Case {
    std::vector<std::string> words;
    std::string completions;
  } cases[] = {
      {{"lorvane-sort", "--enc"}, "--encoding\n"},
      {{"lorvane-sort", "--no"}, "--no-final-separator\n"},
      {{"lorvane-sort", "--encoding", "g"}, "gb18030 gbk\n"},
      {{"lorvane-sort", "--output-encoding", "u"}, "utf-8 utf-16le\n"},
      {{"lorvane-sort", "--kind", ""}, "surname whole\n"},
      {{"lorvane-sort", "--field", "2", "--delimiter", "c"}, "comma\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.back());
    EXPECT_EQ(Complete(c.words), c.completions);
  }
}

}  // namespace
}  // namespace lorvane
