// One layout pass of a window whose client area changes size, with hundreds or thousands of anchored controls that
// have native windows: all move in one deferred batch. Flat means the same time per control at 500 and at 2,000.
#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "support/bench.h"
#include "windows/window/window.h"
#include "windows/window/window_size.h"

namespace {

class Champ : public CChampStandard {
 public:
  int32_t nGetType() const override { return 4; }
  int32_t nGetIdTexteType() const override { return 738; }
};

// A window of 1,200 x 800 client pixels with n controls in a grid, every other one following the right edge.
CFenetre* FenetreDe(int32_t n) {
  bEnregistreClassesFenetres(GetModuleHandleW(nullptr));
  CObjet* objet = nullptr;
  pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet);
  auto* fenetre = static_cast<CFenetre*>(objet);
  RECT rc{0, 0, 1200, 800};
  AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, 0);
  fenetre->bCreeEx(L"Layout", WS_OVERLAPPEDWINDOW, nullptr, nullptr, GetModuleHandleW(nullptr), rc);
  fenetre->Taille().nLargeurReference = 1200;
  fenetre->Taille().nHauteurReference = 800;
  for (int32_t i = 0; i < n; ++i) {
    auto* champ = new Champ;
    champ->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(champ, 0);
    champ->nLibereReference();
    const int32_t x = (i % 40) * 30;
    const int32_t y = (i / 40) * 12;
    champ->Attache(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, x, y, 28, 10, fenetre->hGetHwnd(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    champ->Geometrie().nX = x;
    champ->Geometrie().nY = y;
    champ->Geometrie().nLargeur = 28;
    champ->Geometrie().nHauteur = 10;
    champ->FixeReference(0);
    champ->Ancrage().nDrapeaux = (i % 2) ? ox::kAnchorLeft : ox::kAnchorWidth;
  }
  return fenetre;
}

template <int32_t N>
void Passe(ox::bench::State& state) {
  static CFenetre* fenetre = FenetreDe(N);
  // Kept from run to run: a run of one pass must still move every control, which a count started afresh at each run
  // would not do (its one pass would give the offset that the run before left).
  static int32_t nPas = 0;
  while (state.Next()) {
    // The change from the reference alternates, so that every pass moves every control.
    fenetre->AppliqueAncrageChamps((++nPas % 2) ? 100 : 0, 0, 0);
  }
}

}  // namespace

OX_BENCH(WindowLayout500) { Passe<500>(state); }
OX_BENCH(WindowLayout2000) { Passe<2000>(state); }
