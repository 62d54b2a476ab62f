// Which paths an edit previews, and where its preview goes on the screen for a picture of a given size: below the
// edit on its right edge, the picture's proportions kept within the room on the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "controls/edit/preview/file_preview.h"

namespace {

TEST(EditPreviewRules, PicturesAndDocumentsOfAtMost260CharactersArePreviewed) {
  struct Case {
    std::wstring path;
    bool previewed;
  };
  const std::wstring folder = L"C:\\pictures\\";
  const Case cases[] = {
      {folder + L"a.png", true},
      {folder + L"a.JPG", true},
      {folder + L"a.JpEg", true},
      {folder + L"a.svg", true},
      {folder + L"a.pdf", true},
      {folder + L"a.txt", false},
      {folder + L"a.png.bak", false},
      {L"C:\\dots.png\\file", false},
      {folder + L"png", false},
      {L"", false},
      // 260 characters in all, then 261.
      {folder + std::wstring(260 - folder.size() - 4, L'x') + L".bmp", true},
      {folder + std::wstring(261 - folder.size() - 4, L'x') + L".bmp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(bFichierApercuPossible(c.path.c_str()), c.previewed) << c.path.size();
  EXPECT_FALSE(bFichierApercuPossible(nullptr));
}

// With room, the larger candidate that keeps the proportions, at least 48 on each side, plus the border; a
// candidate that passes the room is shrunk to it, proportions kept.
TEST(EditPreviewRules, ThePreviewKeepsThePicturesProportionsWithinTheRoom) {
  const RECT work{0, 0, 1280, 1024};
  const RECT edit{100, 100, 700, 128};
  struct Case {
    SIZE picture;
    RECT workArea;
    SIZE expected;
  };
  const Case cases[] = {
      {{1000, 500}, work, {514, 258}},
      {{20, 20}, work, {50, 50}},
      {{300, 600}, work, {258, 514}},
      {{100, 1000}, work, {91, 896}},  // shrunk to the 896 pixels below the edit, its border included
      {{100, 1000}, {0, 0, 1280, 400}, {50, 272}},
      {{2000, 100}, {650, 0, 1280, 1024}, {50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture.cx << " by " << c.picture.cy);
    const RECT preview = ox::RectangleApercu(c.picture, edit, c.workArea);
    EXPECT_EQ(preview.right - preview.left, c.expected.cx);
    EXPECT_EQ(preview.bottom - preview.top, c.expected.cy);
    EXPECT_EQ(preview.right, edit.right);
    EXPECT_EQ(preview.top, edit.bottom);
  }
  const RECT none = ox::RectangleApercu(SIZE{0, 10}, edit, work);
  EXPECT_TRUE(IsRectEmpty(&none));
}

}  // namespace
