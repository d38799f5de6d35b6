#include "cli/messages.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <vector>

namespace lorvane {
namespace {

MessageLanguage current_language = MessageLanguage::kEnglish;

bool NamesLanguage(std::string_view locale, std::string_view language) {
  if (!locale.starts_with(language)) return false;
  locale.remove_prefix(language.size());
  return locale.empty() || locale[0] == '_' || locale[0] == '-' ||
         locale[0] == '.' || locale[0] == '@';
}

bool IsCLocale(std::string_view locale) {
  return locale == "C" || locale == "POSIX";
}

}  // namespace

MessageLanguage LanguageOf(
    const std::function<const char*(const char*)>& variable) {
  auto value = [&](const char* name) -> std::string_view {
    const char* text = variable(name);
    return text ? text : "";
  };
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = value(name);
    if (!locale.empty()) break;
  }
  if (IsCLocale(locale)) return MessageLanguage::kEnglish;
  std::string_view languages = value("LANGUAGE");
  while (!languages.empty()) {
    const size_t colon = languages.find(':');
    const std::string_view entry = languages.substr(0, colon);
    if (NamesLanguage(entry, "zh")) return MessageLanguage::kChinese;
    if (NamesLanguage(entry, "en")) return MessageLanguage::kEnglish;
    languages.remove_prefix(colon == languages.npos ? languages.size()
                                                    : colon + 1);
  }
  return NamesLanguage(locale, "zh") ? MessageLanguage::kChinese
                                     : MessageLanguage::kEnglish;
}

bool UseLanguage(MessageLanguage language,
                 const std::filesystem::path& locale_directory) {
  current_language = MessageLanguage::kEnglish;
  if (language == MessageLanguage::kEnglish) return true;
  std::error_code error;
  if (!std::filesystem::is_regular_file(
          locale_directory / "zh_CN" / "LC_MESSAGES" /
              (std::string(kMessageDomain) + ".mo"),
          error)) {
    return false;
  }
  // glibc's gettext answers with the msgid whenever the messages locale is
  // "C", and on a bare Debian zh_CN.UTF-8 is not generated, so setlocale
  // with the user's LANG=zh_CN.UTF-8 falls back to "C". C.UTF-8 is always
  // there and is not "C" to gettext: under it gettext takes the catalogue
  // that LANGUAGE names. The choice of Chinese was made above, from the
  // environment, so the catalogue is named outright.
  const char* locale = std::setlocale(LC_MESSAGES, "C.UTF-8");
  if (!locale) locale = std::setlocale(LC_MESSAGES, "");
  if (!locale || IsCLocale(locale)) return false;
  if (setenv("LANGUAGE", "zh_CN", 1) != 0) return false;
  if (!bindtextdomain(kMessageDomain, locale_directory.c_str())) return false;
  // The messages are UTF-8 like the command's output, whatever LC_CTYPE is.
  if (!bind_textdomain_codeset(kMessageDomain, "UTF-8")) return false;
  current_language = MessageLanguage::kChinese;
  return true;
}

MessageLanguage CurrentLanguage() { return current_language; }

std::string Tr(std::string_view message) {
  std::string msgid(message);
  if (current_language == MessageLanguage::kEnglish) return msgid;
  return dgettext(kMessageDomain, msgid.c_str());
}

std::string Format(std::string_view pattern,
                   std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> args(arguments);
  std::string out;
  size_t next = 0;  // the argument a plain "%s" takes
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    if (pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t at = i + 1;
    size_t number = 0;
    while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9') {
      number = number * 10 + static_cast<size_t>(pattern[at++] - '0');
    }
    const bool positional =
        number > 0 && at < pattern.size() && pattern[at] == '$';
    if (positional) {
      ++at;
    } else {
      at = i + 1;
    }
    if (at < pattern.size() && pattern[at] == 's') {
      const size_t index = positional ? number - 1 : next++;
      if (index < args.size()) out += args[index];
      i = at;
    } else {
      out += '%';  // not a directive of ours: kept as written
    }
  }
  return out;
}

std::string FailureText(const Failure& failure) {
  return current_language == MessageLanguage::kChinese ? failure.chinese()
                                                       : failure.what();
}

}  // namespace lorvane
