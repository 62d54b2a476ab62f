// Row-level operations that navigation, scrolling and drawing build on: the steps to the next or previous row
// that skip rows with attributes, whether a row is in view and bringing it there, the top and bottom tests, the
// group bits, the mark of rows still to be completed, the caret check after the count changed, the exchange of
// two memory rows and the comparison over several sort keys.
#include <algorithm>

#include "controls/base/control_scroll_bars.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "draw/elements/list_element.h"
#include "draw/markup/markup_drawing.h"

namespace {
bool bSauteAttributs(uint32_t nDrapeaux) {
  return (nDrapeaux & (ox::kRowStepSkipAttributes | ox::kRowStepSkipAttributesToo)) != 0;
}
// The step flags of `nLignesDansHauteur`: plain steps, and rows past the end are counted too.
constexpr uint32_t kPasHauteur = 17;
// `AmeneLigneEnVue` options.
constexpr uint32_t kVueEnHaut = 0x1;
constexpr uint32_t kVueEntiere = 0x2;
constexpr uint32_t kVueDecalage = 0x4;
// `SetPremiereLigne`: the pixel offset set beforehand stays.
constexpr int32_t kGardeDecalage = 0x1;
// `bLigneVisibleEntiere` flags.
constexpr uint32_t kVisibleEntiere = 0x1;
constexpr uint32_t kVisibleSansPartielle = 0x2;
// The option of the parent window under which marked rows are completed on demand.
constexpr int32_t kOptionCompletionLignes = 21;
}  // namespace

// ---- Steps

int64_t CChampListe::nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) {
  if (!bSauteAttributs(nDrapeaux)) return nLigne + 1;
  const int64_t n = nGetNbLignes();
  for (int64_t r = nLigne + 1; r < n; ++r) {
    if (!(nGetDrapeauxLigne(r) & ox::kRowAttributes)) return r;
    if (bEstDerniereLigne(r)) return -1;
  }
  return -1;
}

int64_t CChampListe::nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) {
  if (!bSauteAttributs(nDrapeaux)) return nLigne - 1;
  for (int64_t r = nLigne - 1; r >= 0; --r)
    if (!(nGetDrapeauxLigne(r) & ox::kRowAttributes)) return r;
  return -1;
}

int64_t CChampListe::nLigneDecaleeDeColonne(int64_t nLigne) {
  // With folded groups (a table's breaks) the scroll bar counts the rows shown: the row is first taken as an index
  // among them.
  if (bAvecGroupes() && !bDefilementPixelActif() && nLigne > 0) nLigne = nLigneDepuisIndexVisible(nLigne);
  const int64_t c = std::max<int32_t>(m_nNbColonnes, 1);
  if (nLigne > m_nPremiereLigneVisible) return nLigne - c + 1;
  if (nLigne == m_nPremiereLigneVisible) return nLigne;
  return nLigne + c - 1;
}

int64_t CChampListe::nCompteLignesMasquees(int64_t n) {
  // No row is hidden before the first one is.
  if (!m_bGroupes) return 0;
  n = std::min(n, nGetNbLignes());
  int64_t k = 0;
  for (int64_t r = 0; r < n; ++r)
    if (bLigneMasquee(r, pclGetLigne(r))) ++k;
  return k;
}

int64_t CChampListe::nLigneDepuisIndexVisible(int64_t i) {
  const int64_t n = nGetNbLignes();
  if (!m_bGroupes) return std::min(i, n);
  for (int64_t r = 0; r < n; ++r) {
    if (bLigneMasquee(r, pclGetLigne(r))) continue;
    if (i-- == 0) return r;
  }
  return n;
}

int64_t CChampListe::nCompteLignesEntre(int64_t nLigneA, int64_t nLigneB) {
  int64_t k = 0;
  for (int64_t r = nLigneA; r != -1 && r < nLigneB; r = nLigneSuivante(r, ox::kRowStepPlain)) ++k;
  return k;
}

int64_t CChampListe::nLignesDansHauteur(int64_t nLigne) {
  RECT client{};
  GetRectClient(client);
  const int64_t nLongueurClient = nLongueurClientLignes(client);
  if (nLongueurClient < 1) return 0;
  int64_t nSomme = 0;
  int64_t k = 0;
  for (int64_t r = nLigne; r != -1 && nSomme < nLongueurClient; r = nLigneSuivante(r, kPasHauteur)) {
    int64_t h = nHauteurLigne(r);
    if (bLigneDeGroupe(r)) {
      h = 0;
      int32_t nEtat1 = 0;
      int32_t nEtat2 = 0;
      // A row that heads a group counts what the control says of it.
      if (bEtatsGroupe(r, nEtat1, nEtat2)) h = nValeurEnteteGroupe(r);
    }
    if (h <= 0) continue;
    nSomme += h;
    ++k;
  }
  return k;
}

// ---- Visibility

bool CChampListe::bLigneDansPlage(int64_t nLigne, int64_t n) {
  return nLigne >= m_nPremiereLigneVisible && nLigne <= m_nPremiereLigneVisible + n - 1;
}

bool CChampListe::bLigneAffichee(int64_t nLigne, int64_t n) {
  // A row that the shown band holds is in view above the rows.
  if (bHistoriqueSelectionAffichee() &&
      m_pclHistoriqueSelection->nIndexDe(nLigne) >= m_pclHistoriqueSelection->m_nPremiereAffichee)
    return true;
  return bLigneDansPlage(nLigne, n);
}

bool CChampListe::bLigneVisibleEntiere(int64_t nLigne, uint32_t nDrapeaux) {
  int64_t n = m_nNbLignesAffichees;
  if ((nDrapeaux & kVisibleSansPartielle) && m_bDerniereLignePartielle) {
    if (m_nDecalagePixels != 0 && nLigne == m_nPremiereLigneVisible + n - 1) {
      RECT rect{};
      RectangleLigne(nLigne, rect);
      RECT client{};
      GetRectClient(client);
      // The row's end along the rows, which go across when they are laid out so.
      return rect.bottom <= nLongueurClientLignes(client);
    }
    --n;
  }
  return bLigneAffichee(nLigne, n);
}

void CChampListe::AmeneLigneEnVue(int64_t nLigne, uint32_t nOptions) {
  if (nLigne == -1) return;
  if (bEnGrille()) {
    AmeneCelluleEnVue(nLigne, nOptions);
    return;
  }
  if (nLigne == m_nPremiereLigneVisible) {
    if (nOptions & kVueDecalage) AnnuleDecalagePixel(true);
    return;
  }
  uint32_t nDrapeaux = 0;
  if (nOptions & kVueEntiere) nDrapeaux |= kVisibleEntiere;
  if (nOptions & kVueDecalage) nDrapeaux |= kVisibleSansPartielle;
  if (bLigneVisibleEntiere(nLigne, nDrapeaux)) return;
  if (nLigne < m_nPremiereLigneVisible || (nOptions & kVueEnHaut)) {
    SetPremiereLigne(nLigne, 0);
    return;
  }
  // Below: the row becomes the last one shown, the first row taking the pixel offset that puts it at the bottom.
  int32_t nDecalage = 0;
  const int64_t nPremiere = nPremiereLignePourDerniere(nLigne, nDecalage);
  SetDecalagePixel(nDecalage, false);
  SetPremiereLigne(nPremiere, kGardeDecalage);
}

void CChampListe::MontreLigneCurseur() {
  if (m_nLigneCurseur != -1 && hGetHwnd()) AmeneLigneEnVue(m_nLigneCurseur, kVueEntiere);
}

void CChampListe::PasDefilementAuto(int32_t nSens, bool /*bCtrl*/) {
  // Upwards the rows only scroll; downwards the new last shown row joins the drag's selection and takes the caret.
  if (nSens != 0) {
    DefileHaut(0);
    return;
  }
  DefileBas(0);
  const int64_t nLigne = m_nPremiereLigneVisible + m_nNbLignesAffichees - 1;
  ExecuteAction(bMultiSelectionPossible() ? &CChampListe::SelectionneIntervalle : &CChampListe::SelectionneSeule,
                nLigne, ox::kActionUntimed);
  SetLigneCurseur(nLigne, 0);
}

bool CChampListe::bEstEnHaut() {
  if (bParcoursSansFinActif() || m_nPremiereLigneVisible > 0) return false;
  // Entries of the recent-selection band scrolled out of view are above the top.
  if (bAHistoriqueSelection() && m_pclHistoriqueSelection->m_nPremiereAffichee > 0) return false;
  return !(bDefilementPixelActif() && m_nDecalagePixels > 0);
}

bool CChampListe::bEstEnBas() {
  if (bParcoursSansFinActif()) return false;
  const int64_t nDerniere = nGetDerniereLigneVisible();
  const int64_t n = nGetNbLignes();
  if (bEnGrille()) {
    // In a grid the bottom is the line of the last row.
    const int64_t c = std::max<int32_t>(m_nNbColonnes, 1);
    return n <= 0 || nDerniere / c >= (n - 1) / c;
  }
  return nDerniere >= n - 1;
}

// ---- Groups

bool CChampListe::bLigneMasquee(int64_t /*nLigne*/, const ox::RowRecord* pclLigne) {
  return pclLigne && (pclLigne->nDrapeaux & ox::kRowHiddenInGroup);
}

// Only a control whose rows use groups answers these tests.
bool CChampListe::bLigneEnGroupe(int64_t nLigne) {
  return bAvecGroupes() && (nGetDrapeauxLigne(nLigne) & ox::kRowHiddenInGroup);
}

bool CChampListe::bLigneDeGroupe(int64_t nLigne) {
  return bAvecGroupes() && (nGetDrapeauxLigne(nLigne) & (ox::kRowHiddenInGroup | ox::kRowGroupHeader));
}

bool CChampListe::bGroupeOuvert(int64_t nLigne) {
  if (!m_bGroupes) return false;
  const uint32_t n = nGetDrapeauxLigne(nLigne);
  // The value of a hidden row is 0 in the list box: not positive.
  if (n & ox::kRowHiddenInGroup) return true;
  if (!(n & ox::kRowGroupHeader)) return false;
  // A header in one of its states is open while the control gives it no positive value.
  return !(n & (ox::kRowGroupState1 | ox::kRowGroupState2)) || nValeurEnteteGroupe(nLigne) <= 0;
}

bool CChampListe::bEtatsGroupe(int64_t nLigne, int32_t& nEtat1, int32_t& nEtat2) {
  if (!m_bGroupes) return false;
  const uint32_t n = nGetDrapeauxLigne(nLigne);
  if (!(n & ox::kRowGroupBits)) return false;
  nEtat1 = (n & ox::kRowGroupState1) ? 1 : 0;
  nEtat2 = (n & ox::kRowGroupState2) ? 1 : 0;
  return true;
}

void CChampListe::ApresMasquageLigne(int64_t nLigne) {
  m_bHauteurTotaleValide = 0;
  m_bGroupes = 1;
  if (bEstLigneSelectionnee(nLigne)) DeselectionneLigne(nLigne);
  RecalculeAffichage(0, nullptr);
  if (hGetHwnd()) InvalideTout(0, 0);
}

void CChampListe::ApresEchangeLignes(int64_t nLigneA, int64_t nLigneB) {
  // The list box has no group headers whose states would follow the rows.
  if (m_nLigneCurseur == nLigneA)
    m_nLigneCurseur = nLigneB;
  else if (m_nLigneCurseur == nLigneB)
    m_nLigneCurseur = nLigneA;
}

// ---- Marks

void CChampListe::MarqueToutes() {
  for (int64_t r = 0; r < m_nNbLignes; ++r) MarqueLigne(r, true);
  InvalideTout(0, 0);
}

bool CChampListe::bCompleteLignesMarquees(uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsBound) return true;
  if (bGetEtatHerite()) return false;
  if (!bOptionFenetre(kOptionCompletionLignes) || !m_bLignesMarquees) return true;
  m_bLignesMarquees = 0;
  return bCompletePlageMarquee(nOptions, 0, nGetNbLignes());
}

bool CChampListe::bCompletePlageMarquee(uint32_t /*nOptions*/, int64_t /*nDe*/, int64_t /*nA*/) {
  // The list box completes a marked row without doing anything, so every range is complete: a derived control
  // that fills its rows on demand completes each marked one here and stops at the first it cannot.
  return true;
}

bool CChampListe::bOptionFenetre(int32_t /*nOption*/) {
  // TODO(windows): the parent window's option, once the window answers its options by number.
  return false;
}

// ---- Caret and counts

void CChampListe::VerifieCurseur() {
  const int64_t n = nGetNbLignes();
  if (m_nLigneCurseur >= n) SetLigneCurseur(n > 0 ? n - 1 : -1, 0);
  if (m_nModeContenu != ox::kListRowsBound) return;
  if (m_nLigneCurseur != -1 && nLigneCouranteLiaison() == -1) {
    const int64_t nLiee = m_nLigneCurseur - (m_bLigneVide ? 1 : 0);
    const bool bElement = nLiee >= 0 && m_clLiaison.nGetIndiceCache(nLiee) >= 0;
    m_clLiaison.bSetLigneCourante(bElement ? nLiee : -1, 0);
  }
}

int64_t CChampListe::nLigneCouranteLiaison() {
  const int64_t nLigne = m_clLiaison.nGetLigneCourante(nullptr, 0, nullptr);
  if (nLigne == -1) return -1;
  return nLigne + (m_bLigneVide ? 1 : 0);
}

bool CChampListe::bCacheCouvreAffichage() {
  const int64_t nPremiere = m_nPremiereLigneVisible - (m_bLigneVide ? 1 : 0);
  return m_clLiaison.nGetIndiceCache(std::max<int64_t>(nPremiere, 0)) == 0 &&
         m_clLiaison.nGetNbLignesConnues() - std::max<int64_t>(nPremiere, 0) == nNbLignesACharger(m_nNbLignesAffichees);
}

// ---- Exchange and sort keys

void CChampListe::EchangeLignesMemoire(int64_t nLigneA, int64_t nLigneB) {
  if (nLigneA == nLigneB) return;
  const int32_t n = m_tabLignes.nNombre();
  if (nLigneA < 0 || nLigneB < 0 || nLigneA >= n || nLigneB >= n) return;
  const bool bA = bEstLigneSelectionnee(nLigneA);
  const bool bB = bEstLigneSelectionnee(nLigneB);
  m_tabLignes.Echange(static_cast<int32_t>(nLigneA), static_cast<int32_t>(nLigneB));
  ApresEchangeLignes(nLigneA, nLigneB);
  if (bA == bB) return;
  // The selection bit went with its record; the entry of the selection list follows it.
  const int64_t nDe = bA ? nLigneA : nLigneB;
  const int64_t nVers = bA ? nLigneB : nLigneA;
  for (int64_t& r : m_lstSelection)
    if (r == nDe) r = nVers;
  m_bSelectionTrieeValide = 0;
}

int32_t CChampListe::nCompareLignesMultiCles(int64_t nLigneA, int64_t nLigneB) {
  // The list box sorts on one key, its row texts; a derived control's keys come with its sort context.
  return nCompareLignes(nLigneA, nLigneB);
}

// ---- Other

void CChampListe::AnalyseTextesBalises() {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle) return;
  CTableImagesFenetre* pclTableImages = pclGetTableImages();
  for (int32_t i = 0; i < m_tabLignes.nNombre(); ++i) {
    const wchar_t* psz = pszGetTexteLigne(i);
    if (!psz) continue;
    CDessinTexteBalise dessin(&pclStyle->ligne.styleNormal, psz);
    // The pictures that the texts name are the window's.
    dessin.SetTableImages(pclTableImages);
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    dessin.MesureTexte(psz, &nLargeur, &nHauteur);
  }
}

void CChampListe::VideAffichage(bool /*bPrimaire*/) {
  m_bHauteurTotaleValide = 0;
  // Straight to the system's list procedure: the list's own handling would take it as a request.
  if (HWND hWnd = hGetHwnd()) ProcDefaut(hWnd, LB_RESETCONTENT, 0, 0);
  m_nNbLignesListeNative = 0;
  m_nPremiereLigneListeNative = 0;
  // A fresh layout: every layout number is found again.
  m_nNbLignesAffichees = 0;
  m_nNbLignesPage = 0;
  m_bDerniereLignePartielle = 0;
  const bool bVerticale = bBarreMontree(ox::kScrollBarVertical);
  const bool bHorizontale = bBarreMontree(ox::kScrollBarHorizontal);
  RecalculeAffichage(0, nullptr);
  if (!hGetHwnd()) return;
  MetAJourAscenseurVertical();
  MetAJourAscenseurHorizontal();
  // A bar that came or went changes the window's frame.
  if ((bBarreMontree(ox::kScrollBarVertical) != bVerticale ||
       bBarreMontree(ox::kScrollBarHorizontal) != bHorizontale) &&
      !bEstSuspendu())
    RafraichitCadre();
}

bool CChampListe::bLigneHorsSource(int64_t nLigne) {
  if (m_nModeContenu != ox::kListRowsFromSource) return false;
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  return !pclLigne || pclLigne->nPosition == -1;
}

bool CChampListe::bLigneSansObjetSource(int64_t nLigne) {
  if (!bEstSourceVariable()) return false;
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  return !pclLigne || pclLigne->nObjet2 == -1;
}

bool CChampListe::bSourceAvecValeur() { return m_clLiaison.bSourceATexte() && !m_sRubriqueMemorisee.bVide(); }
