// A list box made by its type on a test window of its own, for the tests that give it real input or call it
// through its window.
#ifndef CONTROLS_LIST_LIST_LIST_WINDOW_FIXTURE_H_
#define CONTROLS_LIST_LIST_LIST_WINDOW_FIXTURE_H_

#include <gtest/gtest.h>

#include <stdint.h>

#include <functional>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/list/list.h"

namespace ox::test {

class ListOnItsWindow : public PaintTest {
 protected:
  // Makes the list, 140 pixels wide and `height` high, with its window; `prepare` sets what the window is made with.
  void MakeList(int32_t height, const std::function<void(CChampListe&)>& prepare = {}) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    list->Hierarchie().pclFenetreMere = window;
    auto& geometrie = list->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 140;
    geometrie.nHauteur96 = geometrie.nHauteur = height;
    if (prepare) prepare(*list);
    CChaine reason;
    ASSERT_TRUE(list->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
  }
  void TearDown() override {
    if (list) {
      list->Detruit();
      list->nLibereReference();
    }
    PaintTest::TearDown();
  }

  CChampListe* list = nullptr;
};

}  // namespace ox::test

#endif  // CONTROLS_LIST_LIST_LIST_WINDOW_FIXTURE_H_
