// Windows with native windows for the window tests: made by the factory, listed in the application context, with
// ordinary anchored controls whose native windows are children of them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <ox220obj/activity_module.h>
#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "windows/window/window.h"
#include "windows/window/window_size.h"

namespace ox::test {

// An ordinary control that counts what its window asks of it, and may refuse its window's close.
class ChampTest : public CChampStandard {
 public:
  int32_t nGetType() const override { return 4; }
  int32_t nGetIdTexteType() const override { return 738; }
  bool bAccepteFermetureFenetre() override {
    ++nQuestionsFermeture;
    return bAccepteFermeture;
  }
  void FermetureFenetre() override {
    ++nFermetures;
    if (pfnPendantFermeture) pfnPendantFermeture();
  }
  void RestaureEtatMemorise() override { ++nRestaurations; }
  bool bEditionEnCours() override { return bEdition; }
  bool bValeurCopiable() override { return bCopiable; }
  void ApresRestauration() override { ++nApresRestauration; }
  // What a control hears of its window's zoom and layouts, in order, and what it answers of its own.
  void DebutZoom() override { entendu.push_back(L"zoom begins"); }
  void FinZoom() override { entendu.push_back(L"zoom ends"); }
  void ChangeEchelle(const stEchelle& changement) override {
    entendu.push_back(L"rescaled");
    CChampStandard::ChangeEchelle(changement);
  }
  bool bGereGesteZoom() override { return bZoomePropre; }
  bool bAAgencementsPropres() override { return bAgencementsPropres; }
  void RecoitModeAgencement(int32_t nMode) override { modesAgencement.push_back(nMode); }
  bool bDispositionModifiee() override { return bDispositionQuittee; }
  void RestaureDispositionInitiale() override {
    ++nDispositionsRestaurees;
    bDispositionQuittee = false;
  }

  bool bAccepteFermeture = true;
  bool bEdition = false;             // an element of the control is being edited in place
  bool bCopiable = false;            // its value takes part in a copy of the window's form
  bool bZoomePropre = false;         // it zooms its own content under Ctrl with the wheel
  bool bAgencementsPropres = false;  // it carries layouts of its own
  bool bDispositionQuittee = false;  // its remembered layout left the designed one
  std::vector<std::wstring> entendu;
  std::vector<int32_t> modesAgencement;
  int32_t nDispositionsRestaurees = 0;
  int32_t nQuestionsFermeture = 0;
  int32_t nFermetures = 0;
  int32_t nRestaurations = 0;
  int32_t nApresRestauration = 0;
  void (*pfnPendantFermeture)() = nullptr;
};

// A window's object in the activity module that hears nothing and keeps no list; tests override what they watch.
class FenetreActiviteNeutre : public IFenetreActivite {
 public:
  void OXSTDCALL Notifie(void*, const ox::ActivityRecord*) override {}
  void OXSTDCALL TailleClient(void*, int32_t, const RECT*) override {}
  void OXSTDCALL TailleDessin(void*, int32_t, const RECT*) override {}
  void OXSTDCALL AjusteRect(void*, RECT*) override {}
  int32_t OXSTDCALL nValeur(int32_t, int32_t) override { return 0; }
  void OXSTDCALL Libere() override {}
  void OXSTDCALL DessineBouton(HDC, const RECT*, int32_t) override {}
  void OXSTDCALL ActionBouton(HWND) override {}
  const wchar_t* OXSTDCALL pszGetValeursMemorisees() override { return nullptr; }
};

// A window's object in the virtual machine that counts what the window tells it.
class ObjetFenetreTest : public IObjetFenetreVM {
 public:
  int32_t OXSTDCALL nLibere() override { return 1; }
  OXBOOL OXSTDCALL bLie(void*, OXMOT) override { return 1; }
  void OXSTDCALL Termine(int32_t) override {}
  void OXSTDCALL DebutBoucleModale() override { ++nDebuts; }
  void OXSTDCALL FinBoucleModale() override { ++nFins; }
  void OXSTDCALL Inactivite(HWND) override { ++nInactivites; }
  void OXSTDCALL TacheInactivite(OXMOT nValeur) override { taches.push_back(nValeur); }
  void OXSTDCALL Affichee() override {}
  ISourceProcedureVM* OXSTDCALL pclChercheProcedure(const DemandeProcedureFenetre*) override { return nullptr; }
  OXBOOL OXSTDCALL bNomHorsDroits(const wchar_t*, int32_t*) override { return 0; }
  OXBOOL OXSTDCALL bPrendTitreCommun() override { return bTitreCommun; }
  const wchar_t* OXSTDCALL pszGetNomProprietaire() override { return pszProprietaire; }
  IProjetVM* OXSTDCALL pclGetProjet(int32_t) override { return pclProjet; }
  OXBOOL OXSTDCALL bStatistiquesActives() override { return 0; }
  IStatistiquesVM* OXSTDCALL pclGetStatistiques() override { return nullptr; }
  int32_t OXSTDCALL nGetIdentification() override { return 0; }

  OXBOOL bTitreCommun = 0;
  const wchar_t* pszProprietaire = nullptr;  // the name of the project's owner object, or none
  IProjetVM* pclProjet = nullptr;
  int32_t nDebuts = 0;
  int32_t nFins = 0;
  int32_t nInactivites = 0;
  std::vector<OXMOT> taches;
};

// Makes and lists windows, and takes every one of them down at the end of the test.
class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!gpclContexteApplication) CContexteApplication::pclCree();
    bEnregistreClassesFenetres(GetModuleHandleW(nullptr));
  }
  // The windows go in the reverse order of their making: a window that a test made the dependent of an earlier one
  // goes before its parent, as the library closes a parent's dependents first, and never reaches a dead parent.
  void TearDown() override {
    for (auto it = fenetres.rbegin(); it != fenetres.rend(); ++it) {
      Oublie(*it);
      (*it)->nLibereReference();
    }
    fenetres.clear();
  }

  // A window with a native window whose client area is w x h; its creation lists it in the application's windows.
  CFenetre* Fenetre(int32_t w, int32_t h, DWORD style = WS_OVERLAPPEDWINDOW, HWND parent = nullptr) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* fenetre = dynamic_cast<CFenetre*>(objet);
    RECT rc{60, 60, 60 + w, 60 + h};
    AdjustWindowRectEx(&rc, style, FALSE, 0);
    fenetre->bCreeEx(L"Window", style, parent, nullptr, GetModuleHandleW(nullptr), rc);
    fenetre->CreeVue();  // the window's frame handler serves its native window from here on
    fenetre->Taille().nLargeurReference = w;
    fenetre->Taille().nHauteurReference = h;
    fenetre->Geometrie().nLargeurClient = w;
    fenetre->Geometrie().nHauteurClient = h;
    fenetres.push_back(fenetre);
    return fenetre;
  }

  // A control of the test's own class in the window's container, its native window a child of the window's at
  // (x, y, w, h); the container holds its one reference.
  template <typename T>
  static T* AjouteChamp(CFenetre* fenetre, T* champ, int32_t x, int32_t y, int32_t w, int32_t h) {
    champ->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(champ, 0);
    champ->nLibereReference();
    champ->Attache(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, x, y, w, h, fenetre->hGetHwnd(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    return champ;
  }

  // A control of the window at (x, y, w, h) with the anchoring flags, its native window a child of the window's.
  ChampTest* Champ(CFenetre* fenetre, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t flags) {
    ChampTest* champ = AjouteChamp(fenetre, new ChampTest, x, y, w, h);
    ox::ControlGeometry& g = champ->Geometrie();
    g.nX = x;
    g.nY = y;
    g.nLargeur = w;
    g.nHauteur = h;
    champ->FixeReference(0);
    champ->Ancrage().nDrapeaux = flags;
    return champ;
  }

  static void Oublie(CFenetre* fenetre) {
    {
      const ox::WindowListLock verrou(*gpclContexteApplication);
      CListeChainee<CFenetre*>& liste = verrou.Windows();
      for (int32_t i = 0; i < liste.nNombre(); ++i) {
        if (*liste.pVaA(i) == fenetre) {
          liste.SupprimeCourant();
          break;
        }
      }
    }
    if (gpclContexteApplication->pclGetFenetreEnCours() == fenetre) {
      gpclContexteApplication->pclRemplaceFenetreEnCours(nullptr);
      fenetre->nLibereReference();
    }
  }

  // Resizes the native window so that its client area is w x h.
  static void TailleClient(CFenetre* fenetre, int32_t w, int32_t h) {
    const HWND hWnd = fenetre->hGetHwnd();
    RECT rc{0, 0, w, h};
    AdjustWindowRectEx(&rc, DWORD(GetWindowLongW(hWnd, GWL_STYLE)), FALSE, DWORD(GetWindowLongW(hWnd, GWL_EXSTYLE)));
    SetWindowPos(hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  }

  static RECT RectDansParent(HWND child) {
    RECT rc{};
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  std::vector<CFenetre*> fenetres;
};

}  // namespace ox::test
