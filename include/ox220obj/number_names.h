// The names of the numbers that the library, the host and the tests share (properties, control types, events and
// private messages), as a test or a trace prints them: `PropertyName(5)` is "Caption", `EventNameW(18)` L"Click".
// Each answers null for a number that its list does not name. An event or a private message that means
// different things to different objects answers the name of its first line in the list.
#ifndef OX220OBJ_NUMBER_NAMES_H
#define OX220OBJ_NUMBER_NAMES_H

#include <stddef.h>
#include <stdint.h>

namespace ox {

namespace number_names {

struct Entry {
  int64_t number;
  const char* name;
  const wchar_t* wideName;
};

#define OX_NUMBER_NAME_WIDE_(text) L##text
#define OX_NUMBER_NAME_WIDE(text) OX_NUMBER_NAME_WIDE_(text)
#define OX_NUMBER_NAME(name, number) {(number), #name, OX_NUMBER_NAME_WIDE(#name)},

inline constexpr Entry kProperties[] = {
#define OX_PROPERTY OX_NUMBER_NAME
#include <ox220obj/property_numbers.inc>
};
inline constexpr Entry kControlTypes[] = {
#define OX_CONTROL_TYPE OX_NUMBER_NAME
#include <ox220obj/control_type_numbers.inc>
};
inline constexpr Entry kEvents[] = {
#define OX_EVENT OX_NUMBER_NAME
#define OX_EVENT_ALIAS(name, number)
#include <ox220obj/event_numbers.inc>
};
inline constexpr Entry kPrivateMessages[] = {
#define OX_PRIVATE_MESSAGE OX_NUMBER_NAME
#define OX_PRIVATE_MESSAGE_ALIAS(name, number)
#include <ox220obj/private_message_numbers.inc>
};

#undef OX_NUMBER_NAME
#undef OX_NUMBER_NAME_WIDE
#undef OX_NUMBER_NAME_WIDE_

template <size_t N>
constexpr const Entry* Find(const Entry (&table)[N], int64_t number) {
  for (const Entry& entry : table) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

constexpr const Entry* PropertyEntry(int32_t number) {
  return number >= 0 && static_cast<size_t>(number) < sizeof(kProperties) / sizeof(kProperties[0])
             ? &kProperties[number]
             : nullptr;
}
constexpr const char* NameOf(const Entry* entry) { return entry ? entry->name : nullptr; }
constexpr const wchar_t* WideNameOf(const Entry* entry) { return entry ? entry->wideName : nullptr; }

// A list names each of its numbers once (aliases aside).
template <size_t N>
constexpr bool bNumbersUnique(const Entry (&table)[N]) {
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (table[i].number == table[j].number) return false;
    }
  }
  return true;
}

// The property list holds every number from 0, in order, so that a number is its index.
constexpr bool bPropertiesDense() {
  for (size_t i = 0; i < sizeof(kProperties) / sizeof(kProperties[0]); ++i) {
    if (kProperties[i].number != static_cast<int64_t>(i)) return false;
  }
  return true;
}

static_assert(bPropertiesDense(), "property_numbers.inc lists every number from 0, in order");
static_assert(bNumbersUnique(kControlTypes), "control_type_numbers.inc names a number twice");
static_assert(bNumbersUnique(kEvents), "event_numbers.inc names a number twice: make the second an alias");
static_assert(bNumbersUnique(kPrivateMessages),
              "private_message_numbers.inc names a number twice: make the second an alias");

}  // namespace number_names

constexpr const char* PropertyName(int32_t number) { return number_names::NameOf(number_names::PropertyEntry(number)); }
constexpr const wchar_t* PropertyNameW(int32_t number) {
  return number_names::WideNameOf(number_names::PropertyEntry(number));
}

constexpr const char* ControlTypeName(int32_t number) {
  return number_names::NameOf(number_names::Find(number_names::kControlTypes, number));
}
constexpr const wchar_t* ControlTypeNameW(int32_t number) {
  return number_names::WideNameOf(number_names::Find(number_names::kControlTypes, number));
}

constexpr const char* EventName(int32_t number) {
  return number_names::NameOf(number_names::Find(number_names::kEvents, number));
}
constexpr const wchar_t* EventNameW(int32_t number) {
  return number_names::WideNameOf(number_names::Find(number_names::kEvents, number));
}

// A private message's number is a message identifier (UINT); a system message has no name here.
constexpr const char* PrivateMessageName(uint32_t number) {
  return number_names::NameOf(number_names::Find(number_names::kPrivateMessages, number));
}
constexpr const wchar_t* PrivateMessageNameW(uint32_t number) {
  return number_names::WideNameOf(number_names::Find(number_names::kPrivateMessages, number));
}

}  // namespace ox

#endif  // OX220OBJ_NUMBER_NAMES_H
