// The web module's entry points: plain C functions over the core's sort
// request and rendering, with the shipped table built in. Text crosses as
// UTF-16 through buffers the module owns: JavaScript writes its input into
// the buffer LorvaneInput gives, calls a function, and reads the answer back
// (web/js/engine.js). One module serves one caller at a time, as the window
// serves one user.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp936.h"
#include "core/failure.h"
#include "core/name_index.h"
#include "core/order_kind.h"
#include "core/person_entry.h"
#include "core/rendering.h"
#include "core/separators.h"
#include "core/sort_request.h"
#include "web/shipped_table.h"

namespace lorvane {
namespace {

// What a call tells its caller; the text that goes with it is in Result
// (the output, a prompt) or Message (a failure, in Chinese, UTF-8).
enum Status : int {
  kDone = 0,
  kPrompt = 1,   // nothing to sort: Result holds the window's prompt
  kLimit = 2,    // a limit passed: Message tells which
  kFailure = 3,  // anything else that failed: Message tells what
};

struct Module {
  NameIndex index;
  std::u16string input;
  std::vector<uint32_t> lengths;
  std::u16string trimmed;
  std::u16string result;
  std::string message;
  std::vector<uint32_t> order;
  // The last list that was sorted, which a separator change renders again.
  std::optional<std::vector<PersonEntry>> people;
};

Module& TheModule() {
  static Module module;
  return module;
}

// Item `index` of the ordering list: item 0 is the surname kind, and any
// other index ranks by the whole name, as in the window.
OrderKind KindOf(int index) {
  return index == 0 ? kOrderKinds[0].kind : kOrderKinds[1].kind;
}

// Runs `work`, turning what it throws into a status and Message.
template <typename Work>
int Guarded(Work work) {
  Module& m = TheModule();
  m.message.clear();
  try {
    return work(m);
  } catch (const Failure& failure) {
    m.message = failure.chinese();
    return failure.kind() == Failure::Kind::kOverflow ? kLimit : kFailure;
  } catch (const std::bad_alloc&) {
    m.message = "内存不足。";
  } catch (const std::exception& failure) {
    m.message = std::string("意外错误：") + failure.what();
  }
  return kFailure;
}

}  // namespace
}  // namespace lorvane

using lorvane::TheModule;

extern "C" {

// Reads the built-in table; every other call needs it read.
EMSCRIPTEN_KEEPALIVE int LorvaneLoadTable() {
  return lorvane::Guarded([](lorvane::Module& m) {
    m.index = lorvane::NameIndex::Parse(
        lorvane::DecodeTableText(lorvane::kShippedTable));
    return lorvane::kDone;
  });
}

// Room for `units` code units of input; valid until the next call.
EMSCRIPTEN_KEEPALIVE char16_t* LorvaneInput(size_t units) {
  std::u16string& input = TheModule().input;
  input.resize(units);
  return input.data();
}

// Room for the unit counts of `count` names laid end to end in the input.
EMSCRIPTEN_KEEPALIVE uint32_t* LorvaneNameLengths(size_t count) {
  std::vector<uint32_t>& lengths = TheModule().lengths;
  lengths.resize(count);
  return lengths.data();
}

// The index in the separator table of the separator that the input names,
// by its label ("，") or its word ("comma"); -1 for none.
EMSCRIPTEN_KEEPALIVE int LorvaneSeparatorNamed() {
  const std::u16string& name = TheModule().input;
  const std::span<const lorvane::SeparatorInfo> separators =
      lorvane::kSeparators;
  for (size_t i = 0; i < separators.size(); ++i) {
    const lorvane::SeparatorInfo& info = separators[i];
    if (name == info.label || std::equal(name.begin(), name.end(),
                                         info.word.begin(), info.word.end())) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The sort request on the input, as the window's button runs it: Trimmed
// holds the input trimmed of spaces; then either a prompt, or a list that
// LorvaneRender shows. A failure keeps the last list.
EMSCRIPTEN_KEEPALIVE int LorvaneSortText(int kind) {
  return lorvane::Guarded([kind](lorvane::Module& m) {
    lorvane::SortOutcome outcome =
        lorvane::Sort(m.index, m.input, lorvane::KindOf(kind));
    m.trimmed = std::move(outcome.trimmed_input);
    if (outcome.prompt) {
      m.result = *outcome.prompt;
      return lorvane::kPrompt;
    }
    m.people = std::move(outcome.people);
    return lorvane::kDone;
  });
}

// Result: the last sorted list as the output area shows it with separator
// `separator` (an index into the separator table). Fails before any list.
EMSCRIPTEN_KEEPALIVE int LorvaneRender(int separator) {
  return lorvane::Guarded([separator](lorvane::Module& m) {
    const std::span<const lorvane::SeparatorInfo> separators =
        lorvane::kSeparators;
    if (!m.people || separator < 0 ||
        static_cast<size_t>(separator) >= separators.size()) {
      m.message = "还没有可以显示的排序结果。";
      return lorvane::kFailure;
    }
    m.result = lorvane::Render(
        *m.people, separators[static_cast<size_t>(separator)].separator);
    return lorvane::kDone;
  });
}

// Ranks the names laid end to end in the input (NameLengths gives their
// lengths), each taken whole as one name, as a field of a row is; Order
// then lists their positions in stroke order, equal names in the order
// given.
EMSCRIPTEN_KEEPALIVE int LorvaneSortNames(int kind) {
  return lorvane::Guarded([kind](lorvane::Module& m) {
    std::vector<std::u16string> names;
    names.reserve(m.lengths.size());
    std::u16string_view rest = m.input;
    for (uint32_t length : m.lengths) {
      names.emplace_back(rest.substr(0, length));
      rest.remove_prefix(length);
    }
    const std::vector<size_t> order = lorvane::RenderOrder(
        lorvane::SortFields(m.index, names, lorvane::KindOf(kind)));
    m.order.assign(order.begin(), order.end());
    return lorvane::kDone;
  });
}

EMSCRIPTEN_KEEPALIVE const char16_t* LorvaneResult() {
  return TheModule().result.data();
}
EMSCRIPTEN_KEEPALIVE size_t LorvaneResultSize() {
  return TheModule().result.size();
}
EMSCRIPTEN_KEEPALIVE const char16_t* LorvaneTrimmed() {
  return TheModule().trimmed.data();
}
EMSCRIPTEN_KEEPALIVE size_t LorvaneTrimmedSize() {
  return TheModule().trimmed.size();
}
EMSCRIPTEN_KEEPALIVE const char* LorvaneMessage() {
  return TheModule().message.data();
}
EMSCRIPTEN_KEEPALIVE size_t LorvaneMessageSize() {
  return TheModule().message.size();
}
EMSCRIPTEN_KEEPALIVE const uint32_t* LorvaneOrder() {
  return TheModule().order.data();
}

}  // extern "C"
