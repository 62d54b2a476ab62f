// The list's smaller services: the extra first row, the caret's redraw, the scroll bar's repaint, the content
// rectangle and the small tests that other parts ask.
#include <wchar.h>

#include "controls/base/control_scroll_bars.h"
#include "controls/list/list/list.h"

namespace {
// The list-based control with sub-controls, which tracks its single selection by default.
constexpr int32_t kTypeListeSousChamps = 97;
// Invalidation mode of the focus mark alone.
constexpr uint32_t kRedessinFocus = 0x100;
// The image list view is a plain list too.
constexpr int32_t kTypeVueImages = 27;
}  // namespace

void CChampListe::GetLigneVide(CValeur& resultat) { resultat.SetChaine(m_sTexteLigneVide.pszOuVide()); }

void CChampListe::SetLigneVide(bool bAffichee, const wchar_t* pszTexte, const wchar_t* pszValeur) {
  m_bLigneVide = bAffichee ? 1 : 0;
  m_sTexteLigneVide.Affecte(pszTexte ? pszTexte : L"");
  m_sValeurLigneVide.Affecte(pszValeur ? pszValeur : L"");
}

bool CChampListe::bEstListeSimple() { return nGetType() == ox::kListType || nGetType() == kTypeVueImages; }

bool CChampListe::bDerniereLigneEntiereCourante() { return bDerniereLigneEntiere(m_nPremiereLigneVisible); }

void CChampListe::RedessineCurseur() {
  if (m_nLigneCurseur < 0 || !bLigneVisible(m_nLigneCurseur)) return;
  RECT rect{};
  RectangleLigne(m_nLigneCurseur, rect);
  Invalide(&rect, kRedessinFocus);
}

void CChampListe::RedessineAscenseur() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre) return;
  // Repainted now: a scroll that moved the rows must not leave the thumb behind.
  if (HWND hBarre = pclBarre->hGetHwnd()) {
    RedrawWindow(hBarre, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return;
  }
  pclBarre->Invalide(nullptr, 0);
}

void CChampListe::GetRectInterieur(RECT& rect) { GetRectangleInterieur(rect); }

ox::RowRecord* CChampListe::pclGetEnregistrementLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound) return pclGetLigne(nLigne);
  return nLigne >= 0 && nLigne < m_tabLignes.nNombre() ? &m_tabLignes[static_cast<int32_t>(nLigne)] : nullptr;
}

void CChampListe::SetLigneEnAttente(int64_t nLigne) {
  m_nLigneEnAttente = nLigne;
  // A bound list fetches the row when its cache does not hold it.
  if (m_nModeContenu == ox::kListRowsBound && nLigne >= 0 && m_clLiaison.nGetIndiceCache(nLigne) < 0)
    m_clLiaison.bVaALigne(nLigne);
}

bool CChampListe::bRemplitSiVide() {
  if (m_nModeContenu != ox::kListRowsBound || m_clLiaison.nGetHauteur() > 0) return false;
  RafraichitDepuisSource(0);
  return true;
}

bool CChampListe::bSelectionParSuivi() {
  // Never with several rows selectable; else the description's choice, which by default holds for the list-based
  // control with sub-controls alone.
  if (m_bMultiSelection) return false;
  if (m_nSelectionSurvol != -1) return m_nSelectionSurvol != 0;
  return nGetType() == kTypeListeSousChamps;
}
