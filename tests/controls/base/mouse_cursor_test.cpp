// A control's cursor description: what counts as a cursor, system numbers that load or not, and cursor files
// that do not load in each mode.
#include "controls/base/mouse_cursor.h"

#include <gtest/gtest.h>

namespace {

// Takes one cursor description at a time through its setters and checks the identifier, file name
// and handle it is left with. A system number is recorded first and loaded by a later Charge,
// while a file is tried as soon as it is set, and the mode decides what a failure leaves behind.
TEST(MouseCursor, AFileCursorWithoutANameIsNoCursor) {
  struct Case {
    uint16_t id;
    const wchar_t* file;
    bool defined;
  } cases[] = {
      {ox::kCursorNone, L"", false},
      {ox::kCursorFromFile, L"", false},
      {ox::kCursorFromFile, L"grab.cur", true},
      {ox::kCursorSystemArrow, L"", true},
      {ox::kCursorLibraryHand, L"", true},
  };
  for (const Case& c : cases) {
    CCurseurSouris cursor;
    cursor.SetDescription(c.id, c.file);
    EXPECT_EQ(cursor.bEstDefini(), c.defined) << c.id;
  }
}

TEST(MouseCursor, SystemNumbersLoadOnUseAndUnknownOnesChangeNothing) {
  CCurseurSouris cursor;
  cursor.SetIdSysteme(ox::kCursorSystemHand);
  EXPECT_EQ(cursor.nGetIdentifiant(), ox::kCursorSystemHand);  // this system has the hand
  EXPECT_EQ(cursor.hGetCurseur(), nullptr);
  cursor.Charge(nullptr);
  EXPECT_EQ(cursor.hGetCurseur(), LoadCursorW(nullptr, IDC_HAND));
  // LoadCursorW with a null instance gives the system's shared cursor, the same handle on each
  // call. It must not be destroyed, so the object does not count as its owner.
  EXPECT_FALSE(cursor.bPossede());
  const HCURSOR loaded = cursor.hGetCurseur();
  cursor.SetIdSysteme(ox::kCursorSystemHand);  // the same number keeps its handle
  EXPECT_EQ(cursor.hGetCurseur(), loaded);
  cursor.SetIdSysteme(1234);  // no such system cursor
  EXPECT_EQ(cursor.nGetIdentifiant(), ox::kCursorSystemHand);
  EXPECT_EQ(cursor.hGetCurseur(), loaded);
  cursor.SetIdSysteme(ox::kCursorNone);
  EXPECT_EQ(cursor.nGetIdentifiant(), ox::kCursorNone);
  EXPECT_EQ(cursor.hGetCurseur(), nullptr);
  EXPECT_FALSE(cursor.bEstDefini());
}

TEST(MouseCursor, AFileThatDoesNotLoadIsRecordedOnlyInTheFirstMode) {
  struct Case {
    int32_t mode;
    uint16_t id;
    const wchar_t* file;
  } cases[] = {
      {ox::kCursorFileKeepName, ox::kCursorFromFile, L"missing.cur"},
      {0, ox::kCursorSystemArrow, L""},
      {ox::kCursorFileHandleOnly, ox::kCursorSystemArrow, L""},
  };
  for (const Case& c : cases) {
    CCurseurSouris cursor;
    // Starting from the arrow shows what a failed file does to an earlier description: the
    // keep-name mode replaces it, the other two leave the arrow's number in place. No case ends
    // with a handle.
    cursor.SetIdSysteme(ox::kCursorSystemArrow);
    cursor.SetFichier(L"missing.cur", nullptr, c.mode);
    EXPECT_EQ(cursor.nGetIdentifiant(), c.id) << c.mode;
    EXPECT_STREQ(cursor.sGetFichier().pszOuVide(), c.file) << c.mode;
    EXPECT_EQ(cursor.hGetCurseur(), nullptr);
  }
}

}  // namespace
