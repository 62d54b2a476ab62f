// Operations that every control shares: the inert mode and the edit state it takes from its window, its style
// element's colour and image, whether a bar shows, and copying a text to the clipboard under the export protection.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "controls/base/box_entry.h"
#include "controls/base/control_display_state.h"
#include "core/colours/colour.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "support/clipboard.h"
#include "windows/window/window_fixture.h"

namespace {

using ox::test::ChampTest;

class SharedOperationsTest : public ox::test::WindowTest {};

// Inertness is read through the window at the moment of the call. The control is added while its
// window is active, and its answer changes once the window is made inert, with nothing set on the
// control itself.
TEST_F(SharedOperationsTest, AControlIsInertWithoutAWindowOrWhenItsWindowIs) {
  ChampTest seul;
  EXPECT_TRUE(seul.bModeInerte());
  CFenetre* fenetre = Fenetre(120, 80);
  ChampTest* champ = AjouteChamp(fenetre, new ChampTest(), 4, 4, 40, 20);
  EXPECT_FALSE(fenetre->bModeInerte());
  EXPECT_FALSE(champ->bModeInerte());
  fenetre->SetModeInerte(true);
  EXPECT_TRUE(champ->bModeInerte());
}

// With no window, both queries answer true, the same as under a window shown for editing; false
// needs a window in its ordinary state.
TEST_F(SharedOperationsTest, AControlFollowsItsWindowShownForEditingAndAnswersItsHolder) {
  ChampTest seul;
  EXPECT_TRUE(seul.bFenetreAvecOrigine());
  EXPECT_TRUE(seul.bEtatFenetre());
  EXPECT_EQ(seul.pclGetDetenteur(), nullptr);
  CFenetre* fenetre = Fenetre(120, 80);
  ChampTest* table = AjouteChamp(fenetre, new ChampTest(), 4, 4, 40, 20);
  ChampTest* cellule = AjouteChamp(fenetre, new ChampTest(), 4, 30, 40, 20);
  EXPECT_FALSE(cellule->bFenetreAvecOrigine());
  EXPECT_FALSE(cellule->bEtatFenetre());
  fenetre->SetAffichageEdition(true);
  EXPECT_TRUE(cellule->bFenetreAvecOrigine());
  EXPECT_TRUE(cellule->bEtatFenetre());
  EXPECT_EQ(cellule->pclGetDetenteur(), nullptr);
  // The holder comes from this owner link alone: sharing a window with the table left it null.
  cellule->Hierarchie().pclProprietaire = table;
  EXPECT_EQ(cellule->pclGetDetenteur(), table);
  // Cleared so that the cell no longer points at the table when the fixture takes the controls
  // down.
  cellule->Hierarchie().pclProprietaire = nullptr;
}

TEST_F(SharedOperationsTest, ABarIsShownWithItsNativeWindowAndVisibleFlag) {
  EXPECT_FALSE(bBarreAffichee(nullptr));
  ChampTest sansFenetre;
  EXPECT_FALSE(bBarreAffichee(&sansFenetre));
  CFenetre* fenetre = Fenetre(120, 80);
  ChampTest* barre = AjouteChamp(fenetre, new ChampTest(), 4, 4, 40, 20);
  EXPECT_TRUE(bBarreAffichee(barre));
  // Only the flag changes here and the native window stays, so the flag by itself is enough to
  // make the answer false.
  barre->EtatAffichage().bVisible = false;
  EXPECT_FALSE(bBarreAffichee(barre));
}

TEST_F(SharedOperationsTest, TheStyleColourAndImageAreThoseOfTheStyleElement) {
  ChampTest champ;
  uint32_t nCouleur = 0;
  champ.GetCouleurStyle(nCouleur);
  EXPECT_EQ(nCouleur, ox::kCouleurDefaut);
  champ.SetCouleurStyle(0x123456);  // nothing to write into
  EXPECT_FALSE(bStyleAvecImage(champ));

  champ.AdopteStyle(new CElementStyle(nullptr));
  champ.SetCouleurStyle(0x123456);
  champ.GetCouleurStyle(nCouleur);
  EXPECT_EQ(nCouleur, 0x123456u);
  // The colour set on the control lands in the background colour of the style's frame, so both
  // routes must give the same value.
  EXPECT_EQ(champ.pclGetStyle()->cadre().nCouleurFond, 0x123456u);
  EXPECT_FALSE(bStyleAvecImage(champ));
  // Having a style element is not enough for an image: the kind of its frame decides.
  champ.pclGetStyle()->cadre().SetGenre(ox::kFrameImage);
  EXPECT_TRUE(bStyleAvecImage(champ));
}

TEST_F(SharedOperationsTest, TheExportProtectionDecidesOnlyForLongOrMultiLineTexts) {
  // Static, so that the lambda below can count without a capture.
  static int questions = 0;
  const auto previous = ox::gpfnExportAutorise;
  ox::gpfnExportAutorise = [](CChamp&) {
    ++questions;
    return false;
  };
  ChampTest champ;
  // These lengths straddle the limit: 100 characters are copied without a question, 101 cause one.
  // The nine characters of "two\nlines" cause one too, through the line break.
  const std::wstring shortText(100, L'a'), longText(101, L'b');
  EXPECT_TRUE(champ.CopieTextePressePapier(shortText.c_str()));
  EXPECT_EQ(ox::test::ClipboardText(), shortText);
  EXPECT_EQ(questions, 0);
  for (const wchar_t* refused : {longText.c_str(), L"two\nlines"}) {
    EXPECT_FALSE(champ.CopieTextePressePapier(refused));
    // The text from the first copy is the witness here, so that copy has to come before the
    // refusals.
    EXPECT_EQ(ox::test::ClipboardText(), shortText) << "a refused copy leaves the clipboard as it was";
  }
  EXPECT_EQ(questions, 2);
  ox::gpfnExportAutorise = [](CChamp&) { return true; };
  EXPECT_TRUE(champ.CopieTextePressePapier(L"two\nlines"));
  EXPECT_EQ(ox::test::ClipboardText(), L"two\nlines");
  // The hook is global to the process. The checks above use EXPECT, which continues after a
  // failure, so a failed one still reaches this restoration.
  ox::gpfnExportAutorise = previous;
}

}  // namespace
