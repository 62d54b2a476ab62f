// The rows that a list's description gives as one text, loaded when its window is made, and the switch between
// memory rows and the binding's rows.
#include "controls/list/list/list.h"
#include "windows/window/compact_date.h"

namespace {
// What the line splitter hands each line to: the list and the options of the fill.
struct Remplissage {
  CChampListe& liste;
  uint32_t nOptions;
};

bool bAjouteMorceau(int32_t /*nIndice*/, const wchar_t* pszDebut, int32_t nLongueur, void* pContexte) {
  auto& remplissage = *static_cast<Remplissage*>(pContexte);
  remplissage.liste.AjouteLigneDecoupee(pszDebut, nLongueur, remplissage.nOptions);
  return true;
}
}  // namespace

void CChampListe::RemplitDepuisTexte(CChaine& sTexte, uint32_t nOptions) {
  if (nGetNbLignes() > 0) SupprimeTout();
  if (m_nModeContenu == ox::kListRowsBound || sTexte.bVide()) return;
  if (nGetType() == ox::nIdType(ox::ControlType::Table) && !(nOptions & ox::kFillTableToo)) return;
  sTexte.Remplace(L"\r\n", L"\n");
  // The piece after the last line feed is a row too, even when it is empty.
  Remplissage remplissage{*this, nOptions};
  bDecoupeChaine(sTexte.psz(), L"\n", &bAjouteMorceau, &remplissage);
}

void CChampListe::AjouteLigneDecoupee(const wchar_t* pszDebut, int32_t nLongueur, uint32_t nOptions) {
  CChaine sLigne;
  sLigne.AffecteN(pszDebut, nLongueur);
  nAjouteTexte(sLigne.pszOuVide(), nOptions);
}

void CChampListe::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  CChampWin32::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  if (!bTraite) {
    // The system's list procedure makes its own state first.
    ProcDefaut(hGetHwnd(), WM_CREATE, wPremier, lSecond);
    bTraite = true;
    m_nNbLignesListeNative = 0;
    m_nPremiereLigneListeNative = 0;
  }
  m_sLibelleBase = Description().sTexteAffiche;
  if (!m_bSansContenuInitial) RemplitDepuisTexte(m_sContenuInitial, 1);
  // A bound list reads its rows now, unless the program fills it.
  if (m_nModeContenu != ox::kListRowsInMemory && !m_bRemplissageManuel) RafraichitDepuisSource(0);
  if (!(m_nModeContenu == ox::kListRowsBound && nGetNbLignes() > 0)) ActualiseNbLignes(1);
  // A single-selection list whose value is a row number opens on its first row unless it was given a value.
  if (nGetNbLignes() > 0 && bEstActif() && !m_bMultiSelection && bValeurEstNumeroLigne() &&
      m_lstSelection.nNombre() == 0 && !m_pclComboProprietaire)
    SetValeur(CValeur(1));
}

void CChampListe::SetModeLie(bool bLie) {
  m_nModeContenu = bLie ? ox::kListRowsBound : ox::kListRowsInMemory;
  ActualiseNbLignes(1);
}

void CChampListe::ActualiseNbLignes(uint32_t nCode) { MetAJourNbLignes(nCode, nGetNbLignes(), 1, 0); }
