// The language lorvane-sort speaks to its user: English, or Chinese from its
// gettext catalogue (po/zh_CN.po) when the environment names Chinese. Every
// message the command prints goes through Tr, whose argument is the
// catalogue's msgid; xgettext finds them by that name.
#ifndef LORVANE_CLI_MESSAGES_H_
#define LORVANE_CLI_MESSAGES_H_

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace lorvane {

enum class MessageLanguage { kEnglish, kChinese };

// The gettext domain: the catalogue is DIR/zh_CN/LC_MESSAGES/lorvane-sort.mo.
inline constexpr char kMessageDomain[] = "lorvane-sort";

// The language the environment asks for, as `variable` (getenv in the
// program) reads it. A locale of "C" or "POSIX" in LC_ALL, LC_MESSAGES or
// LANG (the first one set) asks for English whatever LANGUAGE says, as GNU
// gettext has it; otherwise the first entry of LANGUAGE ("zh_CN:en") that
// names Chinese or English decides, and then that locale: Chinese when it
// names zh ("zh_CN.UTF-8", "zh_TW", "zh"), else English.
MessageLanguage LanguageOf(
    const std::function<const char*(const char*)>& variable);

// Makes Tr answer in `language`, reading the Chinese catalogue below
// `locale_directory`. Returns false, and stays with English, when the
// catalogue is not there or no UTF-8 locale can be set for messages.
bool UseLanguage(MessageLanguage language,
                 const std::filesystem::path& locale_directory);

// The language Tr answers in: English until UseLanguage chose Chinese.
MessageLanguage CurrentLanguage();

// `message` (an English msgid) in the current language, UTF-8.
std::string Tr(std::string_view message);

// `pattern` with its "%s" directives replaced by `arguments` in order, or
// "%N$s" by the Nth, as printf would; "%%" is "%". Translations may reorder
// their arguments so.
std::string Format(std::string_view pattern,
                   std::initializer_list<std::string_view> arguments);

// A failure of the core as the user reads it: its English message, or the
// Chinese one it carries (core/failure.h) when the command speaks Chinese.
std::string FailureText(const Failure& failure);

}  // namespace lorvane

#endif  // LORVANE_CLI_MESSAGES_H_
