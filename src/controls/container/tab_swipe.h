// The swipe of a tab control: the user drags the page sideways from the empty part of the strip, and the shown panes
// follow each other as pages (`CPageOnglet`); the swipe navigator asks the tab through its page source
// (`CSourcePagesOnglet`), whose frames are plain slides of the tab's page.
#ifndef CONTROLS_CONTAINER_TAB_SWIPE_H_
#define CONTROLS_CONTAINER_TAB_SWIPE_H_

#include <windows.h>

#include <stdint.h>

#include "draw/transitions/page_navigator.h"

class CChampOnglet;

// One shown pane as a page: the pane at that index of the tab's list.
class CPageOnglet : public CPageDefilement {
 public:
  CPageOnglet(CChampOnglet& onglet, int32_t nVolet) : m_onglet(onglet), m_nVolet(nVolet) {}

  // The pane and its controls, painted into the strip at (x, y).
  void Dessine(int32_t nIndice, CContexteDessin& contexte, int32_t x, int32_t y) override;
  // The page in view at the end of a swipe: the tab shows its pane, without a transition of its own.
  void Active(int32_t nIndice) override;
  void Decharge(int32_t) override {}
  void Desactive(int32_t) override {}
  bool bCharge(int32_t, CXError*) override { return true; }
  void Replace(int32_t) override {}

 private:
  CChampOnglet& m_onglet;  // the tab outlives the navigator's pages
  int32_t m_nVolet;
};

// What the swipe navigator asks of a tab: its shown panes, one page each; the page's width; the window's colour
// behind the strip. Every page loads at once, and all stay loaded.
class CSourcePagesOnglet : public CSourcePages, public ox::SwipeOwner {
 public:
  explicit CSourcePagesOnglet(CChampOnglet& onglet) : m_onglet(onglet), defilement(*this) {}
  CSourcePagesOnglet(const CSourcePagesOnglet&) = delete;
  CSourcePagesOnglet& operator=(const CSourcePagesOnglet&) = delete;
  // The tab owns its page source alone.
  virtual ~CSourcePagesOnglet() = default;

  // The page of a pane of the list: its position among the shown panes, -1 for a pane that does not show.
  int32_t nPageDuVolet(int32_t nVolet);
  // The pane of a page: the page-th shown pane of the list, -1 for none.
  int32_t nVoletDeLaPage(int32_t nPage);

  bool bDefilementActif() override;
  CEffetTransition* pclCreeEffet() override;
  int32_t nNbPages() override;
  bool bPageIndisponible(int32_t) override { return false; }
  CPageDefilement* pclCreePage(int32_t nIndice, CXError* pclErreur) override;
  int32_t nTailleCache() override { return -1; }
  int32_t nTaillePage() override;
  void CaptureSouris() override;
  void LibereCaptureSouris() override { ReleaseCapture(); }
  // The tab's pages always load.
  void SignaleErreur(const CXError&) override {}
  void OnChangementPage(int32_t, CPageDefilement*, int32_t) override {}
  void OnRetour(int32_t) override {}
  const uint32_t* pGetCouleurFond(uint32_t& nCouleur) override;
  void DebutChargement(int32_t&) override {}
  void FinChargement(int32_t) override {}
  bool bVertical() override { return false; }

  HWND hGetFenetre() override;
  SIZE Taille() override;
  int32_t nGetAnimation(int32_t nReglage, int32_t* pnDuree) override;
  void RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur) override;
  RECT RectVolets() override;

 private:
  CChampOnglet& m_onglet;

 public:
  CDefilementPages defilement;
};

#endif  // CONTROLS_CONTAINER_TAB_SWIPE_H_
