// The questions asked of key messages.
#include "core/system/key_messages.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyMessages, EnterIsTheReturnKeyPressedOrTyped) {
  // WM_KEYDOWN carries a virtual key and WM_CHAR a character, here the carriage return. Releasing
  // the key or typing a line feed does not count.
  EXPECT_TRUE(bEstToucheEntree(MSG{nullptr, WM_KEYDOWN, VK_RETURN, 0, 0, {}}));
  EXPECT_TRUE(bEstToucheEntree(MSG{nullptr, WM_CHAR, 13, 0, 0, {}}));
  EXPECT_FALSE(bEstToucheEntree(MSG{nullptr, WM_KEYUP, VK_RETURN, 0, 0, {}}));
  EXPECT_FALSE(bEstToucheEntree(MSG{nullptr, WM_CHAR, 10, 0, 0, {}}));
}

}  // namespace
