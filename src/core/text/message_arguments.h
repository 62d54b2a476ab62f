// The arguments of a message text, as the raising and formatting calls take them: each one is a text or an
// integer, and the call knows how many there are. A message text may come from the host, so its inserts are
// not trusted to match what the caller passed: the formatting reads only the arguments that exist, gives an
// insert past the last one the empty text, and shows each argument in a form its kind allows (see
// `FormateMessageSysteme`).
#ifndef CORE_TEXT_MESSAGE_ARGUMENTS_H_
#define CORE_TEXT_MESSAGE_ARGUMENTS_H_

#include <stdint.h>

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace ox {

enum class ArgumentKind : uint8_t { kText, kSigned, kUnsigned };

// One argument: a UTF-16 text (never null) or an integer that fits a pointer.
struct MessageArgument {
  uintptr_t value;
  ArgumentKind kind;
};

// A counted list of arguments; `count` may be 0, `values` then null.
struct MessageArguments {
  const MessageArgument* values = nullptr;
  int32_t count = 0;
};

inline constexpr wchar_t kEmptyInsert[] = L"";

inline MessageArgument ArgumentMessage(const wchar_t* text) {
  return {reinterpret_cast<uintptr_t>(text ? text : kEmptyInsert), ArgumentKind::kText};
}
inline MessageArgument ArgumentMessage(std::nullptr_t) { return ArgumentMessage(static_cast<const wchar_t*>(nullptr)); }
template <std::integral T>
  requires(sizeof(T) <= sizeof(uintptr_t))
MessageArgument ArgumentMessage(T number) {
  // Signed numbers are widened with their sign, so that a `%1!d!` insert shows them as they were.
  if constexpr (std::signed_integral<T>)
    return {uintptr_t(intptr_t(number)), ArgumentKind::kSigned};
  else
    return {uintptr_t(number), ArgumentKind::kUnsigned};
}
template <typename E>
  requires std::is_enum_v<E>
MessageArgument ArgumentMessage(E number) {
  return ArgumentMessage(std::underlying_type_t<E>(number));
}

// Calls `call` with the arguments gathered into a `MessageArguments`.
template <typename Call, typename... Args>
decltype(auto) AvecArgumentsMessage(Call&& call, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return call(MessageArguments{});
  } else {
    const MessageArgument values[] = {ArgumentMessage(args)...};
    return call(MessageArguments{values, int32_t(sizeof...(Args))});
  }
}

}  // namespace ox

#endif  // CORE_TEXT_MESSAGE_ARGUMENTS_H_
