// The URL of the edit's web search: the template's marks replaced as text by the percent-encoded UTF-8 of the
// searched text, whatever else the template holds.
#include <gtest/gtest.h>

#include <string>

#include "controls/edit/edit/edit_menu.h"

namespace {

TEST(EditWebSearch, TheTemplatesMarksTakeTheEncodedTextAndNothingElseIsAFormat) {
  struct Case {
    const wchar_t* templateText;
    const wchar_t* searched;
    const wchar_t* url;
  };
  const Case cases[] = {
      {L"http://s.example/#q=%s", L"fish & chips #1", L"http://s.example/#q=fish%20%26%20chips%20%231"},
      // "%1" marks the place as "%s" does.
      {L"http://s.example/?q=%1&l=fr", L"a+b", L"http://s.example/?q=a%2Bb&l=fr"},
      // An encoded space and a "%d" of the application's template stay as they are: they are no format.
      {L"http://s.example/find%20it?q=%s&n=%d%n", L"x", L"http://s.example/find%20it?q=x&n=%d%n"},
      // Every mark takes the text; a text that holds a mark does not take it again.
      {L"%s/%s", L"%s", L"%25s/%25s"},
      // Letters beyond ASCII go as their UTF-8 bytes.
      {L"#q=%s", L"\u00E9t\u00E9 \u20AC", L"#q=%C3%A9t%C3%A9%20%E2%82%AC"},
      {L"no mark", L"abc", L"no mark"},
  };
  for (const Case& c : cases) {
    const std::wstring url = ox::URLRechercheWeb(c.templateText, c.searched);
    EXPECT_EQ(url, c.url) << std::string(url.begin(), url.end());
  }
}

}  // namespace
