// Drag and drop on an ordinary control: the drop target follows the control's flag, and a control without drag
// code answers the default effects.
#include <windows.h>

#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/formatting_rules.h"
#include "draw/drag_drop/drag_control.h"
#include "standard_fixture.h"
#include "support/drag_doubles.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

// Data that carries one format, or none.
class Data : public IDataObject {
 public:
  explicit Data(CLIPFORMAT format) : format_(format) {}
  virtual ~Data() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** p) override {
    *p = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* f) override { return f->cfFormat == format_ ? S_OK : S_FALSE; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  CLIPFORMAT format_;
};

// An IDropTarget that only says whether a window already has one.
class Probe : public IDropTarget {
 public:
  virtual ~Probe() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** p) override {
    *p = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
};

bool Registered(HWND h) {
  Probe probe;
  const HRESULT hr = RegisterDragDrop(h, &probe);
  if (hr == S_OK) RevokeDragDrop(h);
  return hr == DRAGDROP_E_ALREADYREGISTERED;
}

class DragDrop : public ::testing::Test {
 protected:
  // The first drag loops of a process load their cursors for good: the refusal's, and those of a move and a copy
  // over a window that takes them.
  static void SetUpTestSuite() {
    OleInitialize(nullptr);
    Data donnees(CF_TEXT);
    ox::test::DropSourceAfter source;
    DWORD effet = 0;
    DoDragDrop(&donnees, &source, DROPEFFECT_COPY, &effet);
    const HWND hCible = CreeFenetreCible();
    POINT centre{50, 50};
    ClientToScreen(hCible, &centre);
    SetCursorPos(centre.x, centre.y);
    for (const DWORD nEffet : {DWORD{DROPEFFECT_MOVE}, DWORD{DROPEFFECT_COPY}}) {
      ox::test::EffectTarget cible(nEffet);
      RegisterDragDrop(hCible, &cible);
      ox::test::DropSourceAfter apres(3);
      DoDragDrop(&donnees, &apres, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effet);
      RevokeDragDrop(hCible);
    }
    DestroyWindow(hCible);
  }
  // A window on top that the mouse finds (a static one lets it through).
  static HWND CreeFenetreCible() {
    static const ATOM classe = [] {
      const WNDCLASSW wc{
          .lpfnWndProc = DefWindowProcW, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"OxDropTarget"};
      return RegisterClassW(&wc);
    }();
    (void)classe;
    return CreateWindowExW(WS_EX_TOPMOST, L"OxDropTarget", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  static void TearDownTestSuite() { OleUninitialize(); }
  DragDrop() {
    hWnd = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    champ->Place(*fenetre);
  }
  ~DragDrop() override {
    if (champ->hGetHwnd()) champ->Detache();
    champ->nLibereReference();
    fenetre->nLibereReference();
    DestroyWindow(hWnd);
  }
  HWND hWnd;
  FenetreTest* fenetre = new FenetreTest(L"Fenetre", nullptr);
  ChampStandardTest* champ = new ChampStandardTest();
};

TEST_F(DragDrop, TheDropTargetFollowsTheAcceptFlag) {
  champ->SetAccepteDepot(true);  // no native window yet: only the flag
  EXPECT_TRUE(champ->bAccepteDepot());
  champ->Attache(hWnd);
  EXPECT_FALSE(Registered(hWnd));
  EXPECT_TRUE(champ->bEnregistreCible());
  EXPECT_TRUE(Registered(hWnd));
  champ->SetAccepteDepot(false);
  EXPECT_FALSE(Registered(hWnd));
  EXPECT_FALSE(champ->bEnregistreCible());
  champ->SetAccepteDepot(true);
  EXPECT_TRUE(Registered(hWnd));
  // The control revokes its target when it dies.
  champ->Detache();
  champ->Attache(hWnd);
}

TEST_F(DragDrop, AControlWithoutDragCodeAnswersTheDefaultEffects) {
  const DWORD tous = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  EXPECT_EQ(champ->nSurvolDepot(nullptr, 0, POINT{}, tous), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(champ->nDeplacementDepot(nullptr, MK_CONTROL, POINT{}, tous), static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(champ->nDeplacementDepot(nullptr, 0, POINT{}, tous), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(champ->nDeplacementDepot(nullptr, 0, POINT{}, DROPEFFECT_COPY), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_TRUE(champ->bDepot(nullptr, 0, POINT{}, tous));
  EXPECT_FALSE(champ->bDepot(nullptr, 0, POINT{}, DROPEFFECT_COPY));

  Data sansFormat(CF_TEXT);
  Data avecFormat(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"DnD Ombrix 7")));
  EXPECT_EQ(champ->nEffetDepot(&sansFormat, 0), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(champ->nEffetDepot(&avecFormat, 0), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(champ->nEffetDepot(&avecFormat, MK_CONTROL), static_cast<DWORD>(DROPEFFECT_COPY));
}

TEST_F(DragDrop, TheApplicationsCodeDecidesTheEffectThroughTheCurrentDrag) {
  CContexteApplication::pclCree();
  const DWORD tous = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  // The code of the hover event (104) asks for a copy; the control is told during the event that it runs one,
  // and is no sub-control for it.
  bool bPendant = false;
  fenetre->runtime.codeEvenement = [&](int32_t nEvenement) {
    ox::DragRecord* enregistrement = gpclContexteApplication->pclGetGlisserCourant();
    bPendant = gpclContexteApplication->pclGetChampGlisser() == champ && champ->bEvenementGlisserEnCours() &&
               !champ->bEstSousChamp();
    if (nEvenement == 104 && enregistrement) enregistrement->nEffet = DROPEFFECT_COPY;
    return true;
  };
  EXPECT_EQ(champ->nSurvolDepot(nullptr, 0, POINT{}, tous), static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_TRUE(bPendant);
  EXPECT_FALSE(champ->bEvenementGlisserEnCours());
  EXPECT_EQ(gpclContexteApplication->pclGetGlisserCourant(), nullptr);
  champ->FinSurvolDepot();
  EXPECT_EQ(fenetre->runtime.evenements, (std::vector<int32_t>{104, 105}));
  // Code that leaves the effect undecided refuses the hover; a drop it refuses keeps nothing.
  fenetre->runtime.codeEvenement = [&](int32_t nEvenement) {
    if (nEvenement == 102) gpclContexteApplication->pclGetGlisserCourant()->nEffet = DROPEFFECT_NONE;
    return true;
  };
  EXPECT_EQ(champ->nSurvolDepot(nullptr, 0, POINT{}, tous), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_FALSE(champ->bDepot(nullptr, 0, POINT{}, tous));
  gpclContexteApplication->nLibereReference();
}

// A sub-control (a control's scroll bar) stays one through its drag-and-drop events.
TEST_F(DragDrop, ASubControlStaysOneAfterADragEvent) {
  CContexteApplication::pclCree();
  champ->EtatAffichage().nDrapeauxFenetre |= ox::kWindowFlagSubControl;
  bool bPendant = false;
  fenetre->runtime.codeEvenement = [&](int32_t) {
    bPendant = champ->bEvenementGlisserEnCours() && champ->bEstSousChamp();
    return true;
  };
  champ->FinSurvolDepot();
  EXPECT_TRUE(bPendant);
  EXPECT_TRUE(champ->bEstSousChamp());
  EXPECT_FALSE(champ->bEvenementGlisserEnCours());
  gpclContexteApplication->nLibereReference();
}

// Code that destroys its own control during the event does no harm.
TEST_F(DragDrop, AnEventThatReleasesItsControlEndsQuietly) {
  CContexteApplication::pclCree();
  auto* autre = new ChampStandardTest();
  autre->Place(*fenetre);
  fenetre->runtime.codeEvenement = [&](int32_t) {
    autre->MarqueAbandonne();
    autre->nLibereReference();
    return true;
  };
  EXPECT_EQ(autre->nDeplacementDepot(nullptr, 0, POINT{}, DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(gpclContexteApplication->pclGetGlisserCourant(), nullptr);
  gpclContexteApplication->nLibereReference();
}

TEST_F(DragDrop, ADragFromTheControlRaisesItsStartAndEndEvents) {
  CContexteApplication::pclCree();
  champ->Attache(hWnd);
  ox::DragRecord vu;
  fenetre->runtime.codeEvenement = [&](int32_t nEvenement) {
    vu = *gpclContexteApplication->pclGetGlisserCourant();
    if (nEvenement == 101) gpclContexteApplication->pclGetGlisserCourant()->nReponse = ox::kDragRefused;
    return true;
  };
  EXPECT_FALSE(champ->bDebutGlisser(POINT{3, 4}));
  EXPECT_EQ(vu.pclSource, champ);
  EXPECT_STREQ(vu.pszFenetreSource, L"Fenetre");
  EXPECT_EQ(vu.point.x, 3);
  fenetre->runtime.codeEvenement = [](int32_t) { return true; };
  EXPECT_TRUE(champ->bDebutGlisser(POINT{}));
  // With no mouse button down the press becomes a drag once the drag delay has passed: the start event asks the
  // application, the drag loop ends at once and the end event follows it.
  champ->SetModeSource(ox::kDragDropProgrammed);
  fenetre->runtime.evenements.clear();
  champ->bLanceGlisser(POINT{}, DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr);
  EXPECT_EQ(fenetre->runtime.evenements, (std::vector<int32_t>{101, 106}));
  gpclContexteApplication->nLibereReference();
}

// A press offers a drag of the control only in a drag-source mode: programmed asks the application at the start
// and tells it the end, automatic starts without asking and still tells the end, none runs no drag at all.
TEST_F(DragDrop, APressStartsADragOnlyInADragSourceMode) {
  CContexteApplication::pclCree();
  champ->Attache(hWnd);
  fenetre->runtime.codeEvenement = [](int32_t) { return true; };
  const struct {
    int32_t mode;
    bool started;
    std::vector<int32_t> events;
  } cases[] = {
      {ox::kDragDropNone, false, {}},
      {ox::kDragDropAutomatic, true, {106}},
      {ox::kDragDropProgrammed, true, {101, 106}},
  };
  for (const auto& c : cases) {
    champ->SetModeSource(c.mode);
    EXPECT_EQ(champ->bAccepteGlisser(), c.mode != ox::kDragDropNone);
    fenetre->runtime.evenements.clear();
    EXPECT_EQ(champ->bDemarreGlisser(POINT{5, 5}), c.started) << "mode " << c.mode;
    EXPECT_EQ(fenetre->runtime.evenements, c.events) << "mode " << c.mode;
  }
  // A start that the application refuses is no drag.
  champ->SetModeSource(ox::kDragDropProgrammed);
  fenetre->runtime.codeEvenement = [](int32_t nEvenement) {
    if (nEvenement == 101) gpclContexteApplication->pclGetGlisserCourant()->nReponse = ox::kDragRefused;
    return true;
  };
  EXPECT_FALSE(champ->bDemarreGlisser(POINT{5, 5}));
  gpclContexteApplication->nLibereReference();
}

TEST_F(DragDrop, TheDropTargetModeRegistersTheWindow) {
  champ->Attache(hWnd);
  champ->SetModeCible(ox::kDragDropAutomatic);
  EXPECT_TRUE(Registered(hWnd));
  EXPECT_EQ(champ->nGetModeCible(), ox::kDragDropAutomatic);
  champ->SetModeCible(ox::kDragDropNone);
  EXPECT_FALSE(Registered(hWnd));
  EXPECT_FALSE(champ->bAccepteDepot());
}

// A drop on a control that is not active is refused, except that a table, a looper, a tree table and an edit
// whose drop target is programmed still take one in the no-input state (1, 3). A greyed control (4) takes none.
TEST_F(DragDrop, OnlyATableOrAnEditWithoutInputTakesADropWhileNotActive) {
  CContexteApplication::pclCree();
  const HWND hCible = CreeFenetreCible();
  champ->Attache(hCible);
  champ->SetAccepteDepot(true);
  POINT centre{50, 50};
  ClientToScreen(hCible, &centre);
  ASSERT_EQ(WindowFromPoint(centre), hCible);
  SetCursorPos(centre.x, centre.y);
  struct Case {
    int32_t state;
    bool taken;
  };
  for (const Case& c : {Case{ox::kStateActive, true}, Case{ox::kStateNoInput, true},
                        Case{ox::kStateNoInputGreyed, true}, Case{ox::kStateGreyed, false}}) {
    champ->EtatAffichage().nEtat = c.state;
    fenetre->runtime.evenements.clear();
    Data donnees(CF_TEXT);
    ox::test::DropSourceAfter source(3);
    DWORD effet = DROPEFFECT_NONE;
    EXPECT_EQ(DoDragDrop(&donnees, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effet), DRAGDROP_S_DROP);
    const std::vector<int32_t>& vus = fenetre->runtime.evenements;
    EXPECT_EQ(std::count(vus.begin(), vus.end(), 102) == 1, c.taken) << "state " << c.state;
    EXPECT_EQ(effet != DROPEFFECT_NONE, c.taken) << "state " << c.state;
  }
  champ->EtatAffichage().nEtat = ox::kStateActive;
  champ->Detache();
  DestroyWindow(hCible);
  gpclContexteApplication->nLibereReference();
}

TEST_F(DragDrop, EditsKeepTheirDecorationListAsTheirCompanion) {
  IReglesMef* compagnon = champ->pclGetReglesMef();  // type 2, an edit
  ASSERT_NE(compagnon, nullptr);
  EXPECT_EQ(compagnon, static_cast<IReglesMef*>(champ->pclGetDecorations()));
  IReglesMef* encore = champ->pclGetReglesMef();
  EXPECT_EQ(encore, compagnon);
  encore->nLibereReference();
  compagnon->nLibereReference();
  auto* bouton = new ChampStandardTest(4);
  EXPECT_EQ(bouton->pclGetReglesMef(), nullptr);
  bouton->nLibereReference();
  IReglesMef* libre = CChamp::pclCreeReglesMef();
  EXPECT_EQ(libre->nGetNbRegles(), 0);
  libre->nLibereReference();
}

}  // namespace
