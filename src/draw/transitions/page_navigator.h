// CDefilementPages: the swipe page navigator of the controls that show one page at a time (a paged internal window,
// a tab control's panes). It keeps the index of the current page and the neighbouring pages loaded (`CCachePages`),
// follows a drag of the mouse with a transition effect, decides at the release whether the page changes, animates
// the end of the move and tells the control. All it knows of the pages it asks the control's `CSourcePages`.
#ifndef DRAW_TRANSITIONS_PAGE_NAVIGATOR_H_
#define DRAW_TRANSITIONS_PAGE_NAVIGATOR_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/growable_array.h"
#include "draw/transitions/page_transition.h"

class CContexteDessin;
class CXError;

namespace ox {
// Flags of `CDefilementPages::SetPageCourante`.
inline constexpr uint32_t kPageFromProgram = 0x1;  // passed by callers; no effect of its own
inline constexpr uint32_t kPageAnimateEnd = 0x2;   // animates the end of a swipe
inline constexpr uint32_t kPageNoActivate = 0x4;   // the new page is not activated
inline constexpr uint32_t kPageAlways = 0x8;       // even where swiping is not possible
// Reasons passed to the page source: a bounce after a short drag, toward a missing next or previous page; a move
// by program to a neighbour; a swipe that changed page.
inline constexpr int32_t kPageReasonShort = 1;
inline constexpr int32_t kPageReasonNoNext = 2;
inline constexpr int32_t kPageReasonNoPrevious = 4;
inline constexpr int32_t kPageReasonNeighbour = 6;
inline constexpr int32_t kPageReasonSwipe = 10;
// Kinds of page-list changes that the control reports.
enum PageListChange : int32_t {
  kPageAppended = 0,
  kPageRemoved = 1,
  kPagesReset = 2,
  kPageChangedOrInserted = 3,
};
}  // namespace ox

// One page as the navigator handles it: counted (one reference at creation), loaded when it enters the cache and
// unloaded when it leaves it, activated when it becomes the current page.
class CPageDefilement : public ox::SwipePage {
 public:
  void AjouteReference() { ++m_nReferences; }
  int32_t Release();
  virtual void Decharge(int32_t nIndice) = 0;
  virtual void Active(int32_t nIndice) = 0;
  virtual void Desactive(int32_t nIndice) = 0;
  virtual bool bCharge(int32_t nIndice, CXError* pclErreur) = 0;
  virtual void Replace(int32_t nIndice) = 0;

 protected:
  virtual ~CPageDefilement() = default;

 private:
  int32_t m_nReferences = 1;
};

// What the navigator asks of the control whose pages it turns.
class CSourcePages {
 public:
  virtual bool bDefilementActif() = 0;
  // A new effect (one reference) for the control, or null.
  virtual CEffetTransition* pclCreeEffet() = 0;
  virtual int32_t nNbPages() = 0;
  // Whether the page of the index (1 or more) may not be shown.
  virtual bool bPageIndisponible(int32_t nIndice) = 0;
  // A new page (one reference), or null with the reason in the error.
  virtual CPageDefilement* pclCreePage(int32_t nIndice, CXError* pclErreur) = 0;
  // Pages kept loaded, -1 for no limit.
  virtual int32_t nTailleCache() = 0;
  // The page's size along the swipe's axis, in pixels.
  virtual int32_t nTaillePage() = 0;
  virtual void CaptureSouris() = 0;
  virtual void LibereCaptureSouris() = 0;
  virtual void SignaleErreur(const CXError& erreur) = 0;
  virtual void OnChangementPage(int32_t nIndice, CPageDefilement* pclPage, int32_t nRaison) = 0;
  virtual void OnRetour(int32_t nRaison) = 0;
  // The colour code of the strip's background.
  virtual const uint32_t* pGetCouleurFond(uint32_t& nCouleur) = 0;
  // A batch around the load of up to three pages; the token starts at -1.
  virtual void DebutChargement(int32_t& nJeton) = 0;
  virtual void FinChargement(int32_t nJeton) = 0;
  virtual bool bVertical() = 0;

 protected:
  ~CSourcePages() = default;
};

// The loaded pages: a run of consecutive indexes from the first one. Each entry owns one reference to its page.
class CCachePages {
 public:
  static constexpr int32_t kGrowStep = 20;
  CCachePages() : m_tabPages(kGrowStep) {}
  CCachePages(const CCachePages&) = delete;
  CCachePages& operator=(const CCachePages&) = delete;
  ~CCachePages() { Vide(); }

  int32_t nPremier() const { return m_nPremier; }
  int32_t nNombre() const { return m_tabPages.nNombre(); }
  // The page of the index, or null when the run does not hold it.
  CPageDefilement* pclGetPage(int32_t nIndice) const;
  // Stores a page for the index: appended after the run, before it, or in a new run that replaces it.
  void Place(int32_t nIndice, CPageDefilement* pclPage);
  // Unloads, releases and removes the entry at the position (the following entries move down).
  void Retire(int32_t nPosition);
  void Vide();
  // Keeps at most the number of pages around the current one (the last two when the current page is the last).
  void Reduit(int32_t nGarder, int32_t nCourante, int32_t nDerniere);
  void DecalePremier(int32_t nDelta) { m_nPremier += nDelta; }

 private:
  CTableau<CPageDefilement*> m_tabPages;
  int32_t m_nPremier = 0;
};

class CDefilementPages {
 public:
  explicit CDefilementPages(CSourcePages& source) : m_source(source) {}
  CDefilementPages(const CDefilementPages&) = delete;
  CDefilementPages& operator=(const CDefilementPages&) = delete;
  ~CDefilementPages();

  // The mouse events of the owning controller; `bTraite` is set when the navigator consumed the event.
  void OnBoutonEnfonce(POINT point, bool& bTraite);
  void OnDeplacement(POINT point, bool& bTraite);
  void OnBoutonRelache(POINT point, bool& bTraite);

  void SetPageCourante(int32_t nIndice, uint32_t nDrapeaux);
  void AllerA(int32_t nIndice, int32_t nRaison);
  bool bVersVoisine(bool bSuivante, int32_t nRaison);
  void Rebondit(int32_t nRaison);
  void PrepareBande();
  void FinBande();
  void OnModificationPages(int32_t nGenre, int32_t nIndice);
  // A page was inserted at the index, before the page in view and its neighbours: they move up one.
  void DecaleApresInsertion(int32_t nIndice);
  void RechargePageCourante();
  void ReplacePages();
  CPageDefilement* pclGetPage(int32_t nIndice);
  CPageDefilement* pclGetPageCourante();
  CPageDefilement* pclGetPageEnCache(int32_t nIndice) const { return m_cache.pclGetPage(nIndice); }
  // The origin of the view in page space.
  int32_t nPositionPage();

  int32_t nGetCourante() const { return m_nCourante; }
  void SetCourante(int32_t nIndice) { m_nCourante = nIndice; }
  int32_t nGetEnAttente() const { return m_nEnAttente; }
  void SetEnAttente(int32_t nIndice) { m_nEnAttente = nIndice; }
  // The page in view: the pending one while the control initialises it, else the current one.
  int32_t nPageVue() const { return m_nEnAttente != -1 ? m_nEnAttente : m_nCourante; }
  bool bGlissement() const { return m_bGlissement; }
  bool bOccupe() const { return m_bOccupe; }
  void SetOccupe(bool bOccupe) { m_bOccupe = bOccupe; }
  void SetPosition(int32_t nPosition) { m_nPosition = nPosition; }
  // A move by program starts from no drag.
  void EffaceDistance() { m_nDerniereDistance = 0; }
  const CCachePages& Cache() const { return m_cache; }

 private:
  bool bDefilementPossible();
  bool bPageIndisponible(int32_t nIndice);
  int32_t nDistance(POINT point) const;
  void Glisse(int32_t nDistance);
  void Lache(int32_t nDistance);
  void ChargeTrois(int32_t nPremier, CPageDefilement** ppclPages);
  void Signale(const CXError& erreur);

  CSourcePages& m_source;
  CEffetTransition* m_pclEffet = nullptr;
  int32_t m_nPosition = -1;
  int32_t m_nCourante = -1;
  int32_t m_nEnAttente = -1;
  CCachePages m_cache;
  bool m_bGlissement = false;
  POINT m_ptDebut{};
  int32_t m_nDerniereDistance = 0;
  bool m_bOccupe = false;
};

#endif  // DRAW_TRANSITIONS_PAGE_NAVIGATOR_H_
