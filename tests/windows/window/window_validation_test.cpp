// The automatic validation's own arithmetic: the message identification of a built-in box, the first count shown
// on the button, and the count-down stepped with a test clock until it presses the button.
#include <gtest/gtest.h>

#include "draw/elements/button_element.h"
#include "draw/text/text_style.h"

#include <string>

#include "../../controls/base/event_recorder.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/event_raising.h"
#include "controls/simple/button/button.h"
#include "core/system/clock.h"
#include "core/text/host_texts.h"
#include "window_fixture.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_validation.h"

namespace ox::test {
namespace {

int32_t TexteDecompte(uint32_t nIdTexte, wchar_t* pBuffer, int32_t nCapacite) {
  constexpr wchar_t kFormat[] = L" (%d)";
  if (nIdTexte != 7532 || nCapacite < int32_t(std::size(kFormat))) return 0;
  wcscpy(pBuffer, kFormat);
  return int32_t(std::size(kFormat)) - 1;
}

// A clock that the count-down tests move.
class HorlogeTest : public ox::Clock {
 public:
  uint64_t TickCount() const override { return tick; }
  uint64_t tick = 7000000;
};

class ValidationTest : public WindowTest {
 protected:
  void SetUp() override {
    pfnChargeTexteHote = TexteDecompte;
    fenetre = Fenetre(300, 120);
  }
  void TearDown() override {
    for (CChampBouton* bouton : boutons) {
      bouton->Detruit();
      bouton->nLibereReference();
    }
    pfnChargeTexteHote = nullptr;
    WindowTest::TearDown();
  }
  // A button of the window, named, with a caption; listed among the window's controls.
  CChampBouton* Bouton(const wchar_t* nom, const wchar_t* libelle) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Button), &objet), S_OK);
    auto* bouton = static_cast<CChampBouton*>(objet);
    bouton->Hierarchie().pclFenetreMere = fenetre;
    bouton->SetNom(nom);
    bouton->SetLibelle(libelle);
    fenetre->Conteneur().AjouteChampSimple(bouton);
    fenetre->FocusFenetre().lstChamps.pInsere(bouton, false);
    boutons.push_back(bouton);
    return bouton;
  }
  std::wstring Affiche(CChampBouton* bouton) {
    return std::wstring(bouton->sGetLibelle().pszOuVide()) + bouton->sGetSuffixe().pszOuVide();
  }

  CFenetre* fenetre = nullptr;
  std::vector<CChampBouton*> boutons;
};

TEST_F(ValidationTest, ABuiltInBoxIsIdentifiedByTheHashAndChecksumOfItsMessage) {
  CChaine vide;
  EXPECT_EQ(fenetre->nCalculeSignatureContenu(vide), 0);  // no message control
  EXPECT_TRUE(vide.bVide());

  Bouton(L"STC_INFO", L"abc");
  CChaine empreinte;
  EXPECT_EQ(fenetre->nCalculeSignatureContenu(empreinte), 294);
  EXPECT_STREQ(empreinte.pszOuVide(), L"193485963");

  // The message control "LIB_INFO" comes first; the hash wraps in 32 bits and is written signed.
  Bouton(L"LIB_INFO", L"Do you really want to delete every selected order?");
  CChaine longue;
  fenetre->nCalculeSignatureContenu(longue);
  uint32_t attendu = 5381;
  int32_t somme = 0;
  for (const wchar_t* p = L"Do you really want to delete every selected order?"; *p; ++p) {
    attendu = attendu * 33 + uint16_t(*p);
    somme += *p & 0xFF;
  }
  CChaine sommeLue;
  EXPECT_EQ(fenetre->nCalculeSignatureContenu(sommeLue), somme);
  EXPECT_EQ(std::wstring(longue.pszOuVide()), std::to_wstring(int32_t(attendu)));
}

TEST_F(ValidationTest, TheCountdownShowsWholeSecondsAndPressesTheButtonWhenTheDelayIsOver) {
  HorlogeTest horloge;
  const ox::ScopedClock garde(horloge);
  CChampBouton* ok = Bouton(L"BTN_OK", L"OK");
  CChampBouton* autre = Bouton(L"BTN_Autre", L"Other");
  ok->CreeVue();
  autre->CreeVue();
  EventRecorder clics;
  ok->Evenements().pclCrochet = &clics;
  fenetre->Ouverture().bChampsInitialises = 1;
  fenetre->SetValidationAuto(L"btn_ok", 2500);  // the name is found without regard to case
  fenetre->DemarreDecompte();
  EXPECT_EQ(fenetre->pclGetBoutonValidationAuto(), ok);
  ASSERT_NE(fenetre->Validation().nIdMinuterieValidation, 0u);
  EXPECT_EQ(Affiche(ok), L"OK (2)");
  // A button drawn by its view ends a caption that the count makes too long with an ellipsis.
  EXPECT_NE(ok->EtatStyle(0).style.nGetFormatSupplementaire() & DT_END_ELLIPSIS, 0u);
  EXPECT_EQ(autre->EtatStyle(0).style.nGetFormatSupplementaire() & DT_END_ELLIPSIS, 0u);
  const HWND hWnd = fenetre->hGetHwnd();
  // Another timer of the window is not the count-down's.
  EXPECT_FALSE(fenetre->bTopValidationAuto(ox::kValidationTimer + 1));
  horloge.tick += 1000;
  SendMessageW(hWnd, WM_TIMER, ox::kValidationTimer, 0);
  EXPECT_EQ(Affiche(ok), L"OK (2)");  // 1.5 s left
  horloge.tick += 990;                // a tick a little early still counts the second
  SendMessageW(hWnd, WM_TIMER, ox::kValidationTimer, 0);
  EXPECT_EQ(Affiche(ok), L"OK (1)");
  EXPECT_NE(fenetre->Validation().nIdMinuterieValidation, 0u);
  EXPECT_EQ(clics.Count(ox::kEventClick), 0);
  horloge.tick += 1000;
  SendMessageW(hWnd, WM_TIMER, ox::kValidationTimer, 0);
  EXPECT_EQ(fenetre->Validation().nIdMinuterieValidation, 0u);
  EXPECT_EQ(Affiche(ok), L"OK");
  EXPECT_EQ(Affiche(autre), L"Other");
  EXPECT_EQ(clics.Count(ox::kEventClick), 1);
  EXPECT_TRUE(IsWindow(hWnd)) << "the button's press leaves the window to its code";
  ok->Evenements().pclCrochet = nullptr;
  // Stopped, the setting stays for a restart.
  EXPECT_STREQ(fenetre->Validation().sBoutonValidationAuto.pszOuVide(), L"btn_ok");
  EXPECT_EQ(fenetre->Validation().nDelaiValidationAuto, 2500);
}

TEST_F(ValidationTest, StoppingClearsTheCountAndADelayOfZeroStartsNothing) {
  HorlogeTest horloge;
  const ox::ScopedClock garde(horloge);
  CChampBouton* ok = Bouton(L"BTN_OK", L"OK");
  fenetre->SetValidationAuto(L"BTN_OK", 3000);
  fenetre->DemarreDecompte();
  EXPECT_EQ(Affiche(ok), L"OK (3)");
  fenetre->ArreteDecompte();
  EXPECT_EQ(Affiche(ok), L"OK");
  EXPECT_EQ(fenetre->Validation().nIdMinuterieValidation, 0u);

  // A delay of 0 starts nothing.
  fenetre->SetValidationAuto(L"BTN_OK", 0);
  fenetre->DemarreDecompte();
  EXPECT_EQ(fenetre->Validation().nIdMinuterieValidation, 0u);
  EXPECT_EQ(Affiche(ok), L"OK");
}

}  // namespace
}  // namespace ox::test
