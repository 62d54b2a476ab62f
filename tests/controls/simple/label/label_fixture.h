// What the label tests share: labels made by their factory type, their texts read back, and a plain native window
// (blue, with a yellow band) that holds them on screen.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "../../../draw/frames/frame_fixture.h"
#include "../../base/paint_fixture.h"
#include "../../base/standard_fixture.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/simple/label/label.h"
#include "controls/simple/label/label_view.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/window_elements.h"
#include "draw/frames/frame_caption.h"
#include "draw/text/text_style.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"

namespace ox::test {

// Releases a label made for a test.
struct LibereLibelle {
  void operator()(CChampLibelle* pclLibelle) const {
    pclLibelle->DetruitFenetre();
    pclLibelle->nLibereReference();
  }
};
using Libelle = std::unique_ptr<CChampLibelle, LibereLibelle>;

inline Libelle NouveauLibelle() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(ox::kTypeLibelle, &pclObjet), S_OK);
  return Libelle(static_cast<CChampLibelle*>(pclObjet));
}

inline std::wstring Texte(CChampLibelle& libelle, Property propriete) {
  CValeur valeur, porteur;
  libelle.GetProprieteParId(propriete, valeur);
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  return psz ? psz : L"";
}

inline int32_t Entier(CChampLibelle& libelle, Property propriete) {
  CValeur valeur;
  libelle.GetProprieteParId(propriete, valeur);
  return nValeurEntier(valeur);
}

inline void Ecrit(CChampLibelle& libelle, Property propriete, const wchar_t* texte) {
  CValeur valeur(texte);
  libelle.SetProprieteParId(propriete, valeur);
}

inline void Ecrit(CChampLibelle& libelle, Property propriete, int32_t n) {
  CValeur valeur(n);
  libelle.SetProprieteParId(propriete, valeur);
}

// Places a label at the rectangle, the same at 96 dpi and on the screen; answers the rectangle of its window.
inline CRectangle PlaceLabel(CChampLibelle& libelle, RECT rect) {
  auto& g = libelle.Geometrie();
  g.nX = g.nX96 = rect.left;
  g.nY = g.nY96 = rect.top;
  g.nLargeur = g.nLargeur96 = g.nLargeurClient = rect.right - rect.left;
  g.nHauteur = g.nHauteur96 = g.nHauteurClient = rect.bottom - rect.top;
  return CRectangle{int32_t(rect.left), int32_t(rect.top), int32_t(rect.right - rect.left),
                    int32_t(rect.bottom - rect.top)};
}

// Labels on a plain window on screen: each is a child of the window at a rectangle, its native window made.
class LabelOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }

  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for value conversions";
    // Frames and captions draw through the host's drawing module.
    RemplaceSourceModuleDessin(&HostDrawingModule);
    window->Open(POINT{40, 40});
  }
  void TearDown() override {
    labels.clear();
    RemplaceSourceModuleDessin(nullptr);
    window->Detruit();
    window->nLibereReference();
  }

  CChampLibelle& Add(RECT rect, const wchar_t* texte) {
    Libelle libelle = NouveauLibelle();
    CChampLibelle& l = *libelle;
    l.Hierarchie().pclFenetreMere = window;
    const CRectangle rc = PlaceLabel(l, rect);
    Ecrit(l, Property::Caption, texte);
    EXPECT_TRUE(l.bCreeFenetre(window->hGetHwnd(), 1, nullptr, &rc));
    labels.push_back(std::move(libelle));
    return l;
  }

  // Waits until the window and its children have painted.
  void Settle() {
    PumpUntil([&] {
      bool pending = GetUpdateRect(window->hGetHwnd(), nullptr, FALSE) != FALSE;
      for (auto& l : labels) pending = pending || GetUpdateRect(l->hGetHwnd(), nullptr, FALSE);
      return !pending;
    });
    PumpPending();
  }
  void Repaint() {
    RedrawWindow(window->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
  }

  // The window's pixels as the screen shows them.
  std::unique_ptr<MemoryBitmap> Shot() {
    auto shot = std::make_unique<MemoryBitmap>(TestWindow::kWidth, TestWindow::kHeight);
    const ox::WindowDc screen(window->hGetHwnd());
    BitBlt(shot->Dc(), 0, 0, TestWindow::kWidth, TestWindow::kHeight, screen.get(), 0, 0, SRCCOPY);
    return shot;
  }

  // How many pixels of the rectangle are far from both background colours (the text's pixels).
  static int Ink(const MemoryBitmap& shot, RECT r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF c = shot.Pixel(x, y);
        if (c != kBlue && c != kYellow) ++n;
      }
    return n;
  }

  TestWindow* window = new TestWindow;
  std::vector<Libelle> labels;
};

}  // namespace ox::test
