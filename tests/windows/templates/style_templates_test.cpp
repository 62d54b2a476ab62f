// The names a style template is searched under.
#include <gtest/gtest.h>

#include "windows/templates/style_templates.h"

namespace {

TEST(StyleTemplateNames, TheExtensionGoesAndALeadingNumberIsDroppedForTheFileName) {
  EXPECT_EQ(ox::sNomSansExtension(L"Blue.oxy"), L"Blue");
  EXPECT_EQ(ox::sNomSansExtension(L"Blue.OXY"), L"Blue");
  EXPECT_EQ(ox::sNomSansExtension(L"OXY"), L"OXY");
  struct Cas {
    const wchar_t* nom;
    const wchar_t* fichier;
  };
  for (const Cas& c : {Cas{L"100 Blue", L"Blue.OXY"}, Cas{L"200 Blue", L"Blue.OXY"}, Cas{L"99 Blue", L"Blue.OXY"},
                       Cas{L"2000Blue", L"0Blue.OXY"}, Cas{L"Blue", L"Blue.OXY"}, Cas{L"1ab", L"1ab.OXY"}})
    EXPECT_EQ(ox::sFichierGabarit(c.nom), c.fichier) << c.nom;
}

}  // namespace
