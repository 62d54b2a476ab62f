// The pages of a paged internal-window control: the record of each page (`CDescriptionPage`), their array, the page
// object that the swipe navigator loads (`CPageFenInterne`, a copy of the control showing the page's window) and
// the control's page source (`CSourcePagesFenInterne`), through which the navigator asks the control.
#ifndef CONTROLS_CONTAINER_INTERNAL_WINDOW_PAGES_H_
#define CONTROLS_CONTAINER_INTERNAL_WINDOW_PAGES_H_

#include <windows.h>

#include <stdint.h>

#include "controls/container/internal_window_binding.h"
#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"
#include "draw/effects/value_list.h"
#include "draw/transitions/page_navigator.h"

class CChampFenInterne;

namespace ox {
// The window identifier of a page that the program added: it shows no element of a data source.
inline constexpr int32_t kPageWithoutElement = -1;
// The swipe's effect: the page-change event runs under an action stopwatch of this kind and code.
inline constexpr int32_t kPageChangeStopwatchKind = 0x0D;
inline constexpr int32_t kPageChangeStopwatchCode = 0x21;
// The flags of the pages' binding to their source, with the current-element option and without.
inline constexpr uint32_t kBindPages = 0x10;
inline constexpr uint32_t kBindPagesCurrentElement = 0x90;
// The drawing flags of a page painted into the swipe's strip.
inline constexpr uint32_t kPagePaintFlags = 0x0A22003C;
}  // namespace ox

// One page: the window it shows, copies of the values handed to that window's initialisation, the element of the
// bound source that it shows (-1 for a page that the program added) and a second word (-1 as created).
class CDescriptionPage {
 public:
  CDescriptionPage(const wchar_t* pszNom, const CListeValeurs* pclParametres, int32_t nElement, int32_t nSecond);
  CDescriptionPage(const CDescriptionPage&) = delete;
  CDescriptionPage& operator=(const CDescriptionPage&) = delete;

  CChaine sNom;
  CListeValeurs parametres;
  int32_t nElement;
  int32_t nSecond;
};

// The pages in order; it owns the records.
class CTableauDescriptionsPages : public CTableau<CDescriptionPage*> {
 public:
  static constexpr int32_t kGrowStep = 20;
  CTableauDescriptionsPages() : CTableau(kGrowStep) {}
  CTableauDescriptionsPages(const CTableauDescriptionsPages&) = delete;
  CTableauDescriptionsPages& operator=(const CTableauDescriptionsPages&) = delete;
  ~CTableauDescriptionsPages() override;

  // The index of the new record.
  int32_t nAjoute(const wchar_t* pszNom, const CListeValeurs* pclParametres, int32_t nElement, int32_t nSecond);
  void Insere(int32_t nIndice, const wchar_t* pszNom, const CListeValeurs* pclParametres);
  // Frees the record at the index and removes it.
  void Supprime(int32_t nIndice);
  CDescriptionPage* pclGet(int32_t nIndice) const {
    return nIndice >= 0 && nIndice < nNombre() ? (*this)[nIndice] : nullptr;
  }
};

// A page of the paged control: a copy of the control, laid beside the others along the swipe's axis, into which
// the page's window is loaded with its parameters. The copy lives in the paged control's own container.
class CPageFenInterne : public CPageDefilement {
 public:
  explicit CPageFenInterne(CChampFenInterne& proprietaire) : m_proprietaire(proprietaire) {}

  CChampFenInterne* pclGetCopie() const { return m_pclCopie; }

  void Dessine(int32_t nIndice, CContexteDessin& contexte, int32_t x, int32_t y) override;
  void Decharge(int32_t nIndice) override;
  void Active(int32_t nIndice) override;
  void Desactive(int32_t nIndice) override;
  bool bCharge(int32_t nIndice, CXError* pclErreur) override;
  void Replace(int32_t nIndice) override;

 protected:
  ~CPageFenInterne() override;

 private:
  bool bChargeFenetre(int32_t nIndice, CXError* pclErreur);
  POINT Position(int32_t nIndice);
  void LibereCopie();

  CChampFenInterne& m_proprietaire;
  CChampFenInterne* m_pclCopie = nullptr;  // one reference
};

// What the navigator asks of a paged internal window, and what its transition effect asks of it.
class CSourcePagesFenInterne : public CSourcePages, public ox::SwipeOwner {
 public:
  explicit CSourcePagesFenInterne(CChampFenInterne& champ) : m_champ(champ) {}

  bool bDefilementActif() override;
  CEffetTransition* pclCreeEffet() override;
  int32_t nNbPages() override;
  bool bPageIndisponible(int32_t nIndice) override;
  CPageDefilement* pclCreePage(int32_t nIndice, CXError* pclErreur) override;
  int32_t nTailleCache() override;
  int32_t nTaillePage() override;
  void CaptureSouris() override;
  void LibereCaptureSouris() override;
  void SignaleErreur(const CXError& erreur) override;
  void OnChangementPage(int32_t nIndice, CPageDefilement* pclPage, int32_t nRaison) override;
  void OnRetour(int32_t) override {}
  const uint32_t* pGetCouleurFond(uint32_t& nCouleur) override;
  // Loading a page of a data source makes its record current: the record current before the batch is noted and made
  // current again after it.
  void DebutChargement(int32_t& nJeton) override;
  void FinChargement(int32_t nJeton) override;
  bool bVertical() override;

  HWND hGetFenetre() override;
  SIZE Taille() override;
  int32_t nGetAnimation(int32_t nReglage, int32_t* pnDuree) override;
  void RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur) override;
  RECT RectVolets() override;

 private:
  CChampFenInterne& m_champ;
};

// The paged mode's state of an internal-window control.
struct PagesFenInterne {
  explicit PagesFenInterne(CChampFenInterne& champ) : source(champ), defilement(source), proprietaire(champ) {}

  CSourcePagesFenInterne source;
  CTableauDescriptionsPages pages;
  CDefilementPages defilement;
  CPageFenInterne* pclPageEnChargement = nullptr;
  // The binding of pages read from the data source, one for each record.
  CProprietairePagesFenInterne proprietaire;
  CLiaisonSource liaison;
};

#endif  // CONTROLS_CONTAINER_INTERNAL_WINDOW_PAGES_H_
