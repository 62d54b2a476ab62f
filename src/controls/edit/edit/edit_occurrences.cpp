// The occurrences of a window search in the edit's displayed text, and the one shown, selected in the edit.
#include "controls/edit/edit/edit_occurrences.h"

#include "controls/edit/edit/edit.h"
#include "draw/highlight/search_highlight.h"

CRechercheSaisie::CRechercheSaisie(CChampSaisie& saisie)
    : CRechercheChamp(saisie, ox::kOccurrenceKeyEditText), m_saisie(saisie) {}

void CRechercheSaisie::MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) {
  CRechercheChamp::MontreOccurrence(nCle, nDebut, nLongueur, nCouleur);
  if (nCle != ox::kOccurrenceKeyEditText) return;
  // A start below 0 ends the mark: the selection goes back to the start of the text.
  if (nDebut >= 0)
    m_saisie.SetSelection(nDebut, nDebut + nLongueur, true);
  else
    m_saisie.SetSelection(0, 0, false);
  if (!m_saisie.bAFocus()) m_saisie.GetSelection(m_saisie.m_nSelDebutSauve, m_saisie.m_nSelFinSauve);
  if (m_saisie.hGetHwnd()) m_saisie.InvalideTout(1u);
}

// ---- The edit's side

int32_t CChampSaisie::nRechercheTexte(RequeteRecherche& requete) {
  if (!bCouvertParRecherche()) return 0;
  const int32_t nLibelle = CChampWin32::nRechercheTexte(requete);
  if (!m_pclOccurrences) m_pclOccurrences = new CRechercheSaisie(*this);
  // A password's text is never searched.
  CSurlignageRecherche* pclSurlignage = nullptr;
  int32_t nTexte = 0;
  if (!bEstChampMotDePasse()) {
    CChaine sTexte;
    GetTexteFenetre(sTexte, ox::kTexteLignesSimples);
    DescRechercheTexte description;
    description.sTexte.Affecte(requete.sTexte.pszOuVide());
    description.nDrapeaux = requete.nOptions;
    description.nCouleur = requete.nCouleur;
    nTexte = nCreeSurlignageRecherche(sTexte.pszOuVide(), description, m_pclOccurrences, 0, ox::kHighlightListenerValue,
                                      pclSurlignage);
  }
  m_pclOccurrences->SetSurlignage(pclSurlignage);
  if (pclSurlignage && requete.pclReceveur && nTexte > 0)
    requete.pclReceveur->AjouteOccurrences(m_pclOccurrences, ox::kOccurrenceKeyEditText, pclSurlignage->Occurrences());
  return nLibelle + nTexte;
}

void CChampSaisie::OublieOccurrences() {
  if (m_pclOccurrences) m_pclOccurrences->SetSurlignage(nullptr);
}
