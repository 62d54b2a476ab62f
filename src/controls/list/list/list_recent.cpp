// The recent-selection band of a list: adding, choosing, removing and freeing its entries, and its height.
#include "controls/list/list/list_recent.h"

#include <algorithm>

#include "controls/list/list/list.h"

namespace {
// The caret that a band entry gives is set on the row whatever the caret was, and the binding follows it.
constexpr uint32_t kCaretFromBand = 0x9;
// The list's invalidation that erases the background.
constexpr uint32_t kInvalideAvecFond = 0;
}  // namespace

// ---- The band

int32_t CBandeHistoriqueListe::nIndexDe(int64_t nLigne) const {
  for (int32_t i = 0; i < m_tabEntrees.nNombre(); ++i)
    if (m_tabEntrees[i] == nLigne) return i;
  return -1;
}

void CBandeHistoriqueListe::Insere(int64_t nLigne, int32_t nPosition) {
  m_tabEntrees.Insere(nLigne, std::clamp(nPosition, 0, m_tabEntrees.nNombre()));
  if (m_liste.m_nPremiereLigneVisible > 0) m_nPremiereAffichee = m_tabEntrees.nNombre();
  if (const HWND hWnd = m_liste.hGetHwnd(); hWnd && IsWindowVisible(hWnd)) m_liste.Invalide(nullptr, 0);
}

int32_t CBandeHistoriqueListe::nLargeurLigne() const {
  RECT client{};
  m_liste.GetRectClient(client);
  return std::max<int32_t>(client.right - client.left, 1);
}

void CBandeHistoriqueListe::InvalideLigne(int64_t nLigne) {
  const int32_t nEntree = nIndexDe(nLigne);
  if (!m_liste.hGetHwnd() || nEntree < m_nPremiereAffichee) return;
  int32_t y = 0;
  for (int32_t i = std::max(m_nPremiereAffichee, 0); i < nEntree; ++i) y += m_liste.nHauteurLigne(m_tabEntrees[i]);
  const RECT rect{0, y, nLargeurLigne(), y + m_liste.nHauteurLigne(nLigne)};
  m_liste.Invalide(&rect, kInvalideAvecFond);
}

void CBandeHistoriqueListe::Invalide() {
  if (!m_liste.hGetHwnd()) return;
  const RECT rect{0, 0, nLargeurLigne(), nHauteur()};
  m_liste.Invalide(&rect, kInvalideAvecFond);
}

void CBandeHistoriqueListe::Supprime(int32_t nIndex) {
  if (nIndex >= 0 && nIndex < m_tabEntrees.nNombre()) m_tabEntrees.Supprime(nIndex);
}

int32_t CBandeHistoriqueListe::nHauteur() const {
  int64_t nHauteur = ox::kRecentBandSeparator;
  for (int32_t i = std::max(m_nPremiereAffichee, 0); i < m_tabEntrees.nNombre(); ++i)
    nHauteur += m_liste.nHauteurLigne(m_tabEntrees[i]);
  return static_cast<int32_t>(std::min<int64_t>(nHauteur, INT32_MAX));
}

int32_t CBandeHistoriqueListe::nEntreeEnPoint(int32_t y) const {
  if (y < 0) return -1;
  int64_t nHaut = 0;
  for (int32_t i = std::max(m_nPremiereAffichee, 0); i < m_tabEntrees.nNombre(); ++i) {
    const int64_t nBas = nHaut + m_liste.nHauteurLigne(m_tabEntrees[i]);
    if (y >= nHaut && y < nBas) return i;
    nHaut = nBas;
  }
  return -1;
}

// ---- The list's band

bool CChampListe::bHistoriqueSelectionPossible() {
  return !bParcoursSansFinActif() && !bMultiColonne() && !bEnGrille() && !bDispositionHorizontale();
}

bool CChampListe::bAHistoriqueSelection() {
  return m_pclHistoriqueSelection && m_pclHistoriqueSelection->nGetNbEntrees() > 0;
}

bool CChampListe::bHistoriqueSelectionAffichee() {
  return bAHistoriqueSelection() &&
         m_pclHistoriqueSelection->m_nPremiereAffichee < m_pclHistoriqueSelection->nGetNbEntrees();
}

bool CChampListe::bEstDansHistoriqueSelection(int64_t nLigne) {
  return m_pclHistoriqueSelection && m_pclHistoriqueSelection->nIndexDe(nLigne) >= 0;
}

void CChampListe::AjouteHistoriqueSelection(int64_t nLigne, int32_t nPosition) {
  if (!bHistoriqueSelectionPossible()) return;
  if (m_pclHistoriqueSelection) {
    const int32_t nIndex = m_pclHistoriqueSelection->nIndexDe(nLigne);
    if (nIndex >= 0) {
      SelectionneDepuisHistorique(nLigne, nIndex);
      return;
    }
  }
  if (m_nModeContenu == ox::kListRowsBound) {
    const int64_t nLiee = m_bLigneVide ? nLigne - 1 : nLigne;
    if (nLiee >= 0) {
      const wchar_t* pszSource = m_clLiaison.pszGetSource();
      if (!pszSource || !pszSource[0]) return;
      // A row whose record the binding cannot give is not added.
      if (!m_clLiaison.bLigneExiste(nLiee)) return;
      // The binding keeps a copy of the row's record for the band, so that the band draws it unloaded.
      m_clLiaison.GardeLigne(nLiee);
    }
  }
  if (!m_pclHistoriqueSelection) m_pclHistoriqueSelection = new CBandeHistoriqueListe(*this);
  m_pclHistoriqueSelection->Insere(nLigne, nPosition);
  // A position beyond the band puts the row at its end: the current entry is where the row went.
  SelectionneDepuisHistorique(nLigne, m_pclHistoriqueSelection->nIndexDe(nLigne));
}

void CChampListe::SelectionneDepuisHistorique(int64_t nLigne, int32_t nIndex) {
  SetPremiereLigneVisible(0, 0);
  SelectionneLigne(nLigne);
  SetLigneCurseur(nLigne, kCaretFromBand);
  if (m_pclHistoriqueSelection) m_pclHistoriqueSelection->m_nCourante = nIndex;
}

void CChampListe::SupprimeHistoriqueSelection(int32_t nIndex) {
  if (!m_pclHistoriqueSelection || nIndex < 0 || nIndex >= m_pclHistoriqueSelection->nGetNbEntrees()) return;
  const int64_t nLigne = m_pclHistoriqueSelection->nGetEntree(nIndex);
  m_pclHistoriqueSelection->Supprime(nIndex);
  if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.OublieLigneGardee(m_bLigneVide ? nLigne - 1 : nLigne);
}

void CChampListe::LibereHistoriqueSelection() {
  if (!m_pclHistoriqueSelection) return;
  delete m_pclHistoriqueSelection;
  m_pclHistoriqueSelection = nullptr;
  if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.OublieLignesGardees();
  if (!hGetHwnd()) return;
  RecalculeAffichage(0, nullptr);
  Invalide(nullptr, 0);
}
