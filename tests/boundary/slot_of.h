// The slot of a boundary interface that a pointer to one of its virtual members designates, as the boundary tests
// read it.
#ifndef TESTS_BOUNDARY_SLOT_OF_H_
#define TESTS_BOUNDARY_SLOT_OF_H_

#include <gtest/gtest.h>

#include <stddef.h>

#include <cstring>

namespace ox::test {

// The slot that a pointer to a virtual member designates. MinGW's C++ ABI stores 1 + the byte offset of the
// slot in the table, followed by the this-adjustment.
template <class Member>
inline long SlotOf(Member member) {
  static_assert(sizeof(Member) == 2 * sizeof(ptrdiff_t));
  ptrdiff_t words[2];
  std::memcpy(words, &member, sizeof words);
  EXPECT_EQ(words[0] & 1, 1) << "not a virtual member";
  return static_cast<long>((words[0] - 1) / static_cast<ptrdiff_t>(sizeof(void*)));
}

struct Slot {
  const char* name;
  long actual;
  long expected;
};
#define OX_SLOT_CASE(type, member, number) \
  Slot { #type "::" #member, SlotOf(&type::member), number }

}  // namespace ox::test

#endif  // TESTS_BOUNDARY_SLOT_OF_H_
