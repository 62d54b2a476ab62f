// The completion of what is typed into an edit bound to an item of a data file: the first value of that item that
// begins with the text is appended, its added part selected, while the typed text is kept apart with the user's own
// letter case.
#include <windows.h>

#include <algorithm>

#include "bridge/values/value_readers.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/data_link.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/standard_control.h"
#include "controls/edit/edit/edit.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"
#include "draw/text/text_style.h"

#include <ox220obj/database_manager.h>

namespace {

// Whether a text begins with another, compared without regard to case.
bool bCommenceSansCasse(const CChaine& sTexte, const CChaine& sDebut) {
  const int32_t n = sDebut.nLongueur();
  if (sTexte.nLongueur() < n) return false;
  return n == 0 || CompareStringOrdinal(sTexte.psz(), n, sDebut.psz(), n, TRUE) == CSTR_EQUAL;
}

bool bMemeCaractereSansCasse(wchar_t a, wchar_t b) { return CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL; }

// A text up to its first line feed, without the carriage return before it.
void GardePremiereLigne(CChaine& sTexte) {
  const int32_t nSaut = sTexte.nChercheCaractere(L'\n');
  if (nSaut >= 0) sTexte.Tronque(std::max(nSaut - 1, 0));
}

// The text shown of a completion value: a marked-up text's own characters, past its leading spaces, and its first
// line.
CChaine TexteCompletionAffiche(const wchar_t* pszValeur) {
  CChaine sTexte;
  if (wcschr(pszValeur, ox::kEchappement))
    ExtraitTexteBalise(pszValeur, sTexte, nullptr, ox::kExtraitSansSeparateurs);
  else
    sTexte.Affecte(pszValeur);
  int32_t nDebut = 0;
  while (sTexte.cCaractere(nDebut) == L' ') ++nDebut;
  sTexte = sTexte.SuiteDepuis(nDebut);
  GardePremiereLigne(sTexte);
  return sTexte;
}

}  // namespace

bool CChampSaisie::bTexteBrutDeRTF(const wchar_t* pszRTF, CChaine& sBrut) {
  // Only a rich-text editor reads RTF: a hidden one, made under the edit's window and gone with the style.
  CStyleTexte style;
  style.SetRTF(1, this);
  if (!style.bChargeTexteRiche(pszRTF)) return false;
  style.TexteBrutRiche(sBrut);
  return true;
}

bool CChampSaisie::bEstEditeurDeTable() {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!pclProprietaire) return false;
  if (!bEstDeType(pclProprietaire, ox::ControlType::Table) &&
      !bEstDeType(pclProprietaire, ox::ControlType::HierarchicalTable))
    return false;
  ox::HoteEditeurEnPlace* pclHote = ox::pclCommeHoteEditeurEnPlace(pclProprietaire);
  return pclHote && pclHote->pclEditeurEnPlace() == this;
}

ox::HoteEditeurEnPlace* CChampSaisie::pclGetHoteEdition() {
  return bEstEditeurDeTable() ? ox::pclCommeHoteEditeurEnPlace(Hierarchie().pclProprietaire) : nullptr;
}

ox::HoteEditeurEnPlace* CChampSaisie::pclGetTableSaisieEntete() {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  ox::HoteEditeurEnPlace* pclHote = pclProprietaire ? ox::pclCommeHoteEditeurEnPlace(pclProprietaire) : nullptr;
  return pclHote && pclHote->bEstSaisieEntete(*this) ? pclHote : nullptr;
}

bool CChampSaisie::bAffecteLien(const wchar_t* pszTexte, CXError* pclErreur) {
  const bool bAffecte = CChampWin32::bAffecteLien(pszTexte, pclErreur);
  m_bCompletionFichierActive = m_bCompletionFichier;
  m_pclFichierCompletion = nullptr;
  return bAffecte;
}

void CChampSaisie::RetablitLien() {
  CChampWin32::RetablitLien();
  m_bCompletionFichierActive = m_bCompletionFichier;
  m_pclFichierCompletion = nullptr;
}

bool CChampSaisie::bPrepareCompletionFichier() {
  if (!m_bCompletionFichierActive) {
    m_pclFichierCompletion = nullptr;
    return false;
  }
  if (m_pclFichierCompletion) return true;
  CChampStandard* pclStandard = pclGetSupport();
  const CFormuleLiee* pclLien = pclStandard ? &pclStandard->FormuleLiee() : nullptr;
  if (!pclLien || !pclLien->bALien() || pclLien->bEstExpression()) {
    m_bCompletionFichierActive = false;
    return false;
  }
  // The data source must know the bound file and its item; what it answers on the way is let go at once.
  CContexteQF* pclSource = pclGetSourceLiaison();
  IRubriqueQF* pclRubrique =
      pclSource ? pclSource->pclGetRubrique(pclLien->sFichier().pszOuVide(), pclLien->sRubrique().pszOuVide())
                : nullptr;
  if (!pclRubrique) {
    m_bCompletionFichierActive = false;
    return false;
  }
  pclRubrique->nLibere();
  m_pclFichierCompletion = pclSource;
  return true;
}

int32_t CChampSaisie::nChercheCompletion(const wchar_t* pszTexte, CValeur& valeur) {
  ox::HoteEditeurEnPlace* pclTableEntete = pclGetTableSaisieEntete();
  ox::HoteEditeurEnPlace* pclTableEditee = pclTableEntete ? nullptr : pclGetHoteEdition();
  if ((!m_pclFichierCompletion && !pclTableEditee && !pclTableEntete) || !pszTexte || !*pszTexte) return -1;
  // The entry over a table's column title completes from the cells of that column.
  if (pclTableEntete) {
    valeur.SetChaine(pszTexte);
    return pclTableEntete->nCompleteSaisieEntete(valeur) >= 0 ? 0 : -1;
  }
  // A table's in-place editor completes from the other cells of the column it edits, bound or not.
  if (pclTableEditee) {
    valeur.SetChaine(pszTexte);
    return pclTableEditee->nCompleteSaisieEditeur(*this, valeur) >= 0 ? 0 : -1;
  }
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return -1;
  const CFormuleLiee& lien = pclStandard->FormuleLiee();
  return nChercheDebutDansSource(*static_cast<CContexteQF*>(m_pclFichierCompletion), lien.sFichier().pszOuVide(),
                                 lien.sRubrique().pszOuVide(), lien.nIndice(), pszTexte, valeur);
}

int32_t CChampSaisie::nChercheDebutDansSource(CContexteQF& source, const wchar_t* pszFichier,
                                              const wchar_t* pszRubrique, int32_t nIndice, const wchar_t* pszTexte,
                                              CValeur& valeur) {
  // The search moves the file's current record, which the window shows: it goes back where it was afterwards.
  int32_t nPosition = 0;
  const bool bPositionSauvee = source.bSauvePosition(&nPosition, pszFichier, pszRubrique) != 0;
  CValeur cherchee;
  cherchee.SetChaine(pszTexte);
  int32_t nReponse = -1;
  // The first record, in the item's order, whose item begins with the text.
  constexpr uint32_t kRechercheGenerique = ox::kQfSearchExact | ox::kQfSearchPrefix | ox::kQfSearchKeepOrder;
  int32_t nEtat = 1;
  if (source.bCherche(pszFichier, pszRubrique, &cherchee, kRechercheGenerique) &&
      source.bInformation(&nEtat, ox::kQfInfoRecordState) && nEtat == 0) {
    if (IRubriqueQF* pclRubrique = source.pclGetRubrique(pszFichier, pszRubrique)) {
      if (pclRubrique->bLitValeur(&valeur, nIndice, nullptr)) nReponse = 0;
      pclRubrique->nLibere();
    }
  }
  if (bPositionSauvee) source.bRestaurePosition(nPosition, ox::kQfRestoreRelease | ox::kQfRestoreReread);
  return nReponse;
}

int32_t CChampSaisie::nCompleteSaisie() {
  CChaine sAvant;
  GetTexteFenetre(sAvant, 0);
  const int32_t nLongueur = nGetLongueurTexte();
  CValeur trouvee;
  if (nChercheCompletion(m_szTexteCompletion.pszOuVide(), trouvee) == -1 &&
      nChercheCompletion(m_szTexteCompletion.pszOuVide(), trouvee) == -1) {
    RestaureSaisieTapee();
    return -1;
  }
  CValeur porteur;
  const wchar_t* pszTrouve = pszValeurEnChaine(trouvee, porteur, static_cast<int32_t>(nGetPageCode()));
  if (!pszTrouve) return -1;
  // A rich-text value completes with its plain text, which is also what the edit takes.
  CChaine sValeur(pszTrouve);
  if (bEstTexteRTF(pszTrouve)) {
    CChaine sBrut;
    if (!bTexteBrutDeRTF(pszTrouve, sBrut)) return -1;
    sValeur = sBrut;
  }
  if (!bCommenceSansCasse(TexteCompletionAffiche(sValeur.pszOuVide()), m_szTexteCompletion)) {
    RestaureSaisieTapee();
    return -1;
  }
  // A single line takes the value's first line: the rest would show as the line breaks' own characters.
  if (!m_bMultiligne) GardePremiereLigne(sValeur);
  CValeur valeur;
  valeur.SetChaine(sValeur.pszOuVide());
  SetValeur(valeur);
  SetSelection(0, -1, true);
  SetSelection(nLongueur, nLongueur, true);
  SelectionneSansDefilement(nLongueur, -1);
  CChaine sApres;
  GetTexteFenetre(sApres, 0);
  MajSaisieTapee(sAvant, sApres);
  return 0;
}

void CChampSaisie::RestaureSaisieTapee() {
  if (m_szTexteCompletion.bVide()) return;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  SetTexteFenetre(m_szTexteCompletion.pszOuVide());
  SetSelection(nDebut, nFin, true);
}

void CChampSaisie::MajSaisieTapee(const CChaine& sAvant, const CChaine& sApres) {
  const CChaine& sTape = m_szTexteCompletion;
  if (m_nCurseurCompletion > sTape.nLongueur()) m_nCurseurCompletion = sTape.nLongueur() - 1;
  const int32_t n = std::min(sAvant.nLongueur(), sApres.nLongueur());
  m_nCurseurCompletion = std::max(std::min(m_nCurseurCompletion, n), 0);
  CChaine sNouveau = sTape.Gauche(m_nCurseurCompletion);
  for (int32_t i = m_nCurseurCompletion; i < n; ++i) {
    const wchar_t cAvant = sAvant.cCaractere(i);
    // The user's own letter case stays where the window shows the same character.
    const bool bGarde =
        cAvant == sApres.cCaractere(i) && i < sTape.nLongueur() && bMemeCaractereSansCasse(sTape.cCaractere(i), cAvant);
    sNouveau.AjouteCaractere(bGarde ? sTape.cCaractere(i) : cAvant);
  }
  m_szTexteCompletion = sNouveau;
}
