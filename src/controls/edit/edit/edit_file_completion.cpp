// The completion of what is typed into an edit bound to an item of a data file: the first value of that item that
// begins with the text is appended, its added part selected, while the typed text is kept apart with the user's own
// letter case.
#include <windows.h>

#include <algorithm>

#include "bridge/values/value_readers.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/edit/edit/edit.h"

namespace {

// The longest prefix that two texts share, compared without regard to case.
bool bCommenceSansCasse(const CChaine& sTexte, const CChaine& sDebut) {
  const int32_t n = sDebut.nLongueur();
  if (sTexte.nLongueur() < n) return false;
  return n == 0 || CompareStringOrdinal(sTexte.psz(), n, sDebut.psz(), n, TRUE) == CSTR_EQUAL;
}

bool bMemeCaractereSansCasse(wchar_t a, wchar_t b) { return CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL; }

}  // namespace

bool CChampSaisie::bEstEditeurDeTable() {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!pclProprietaire) return false;
  // TODO(table): the table answers whether this edit is the control it edits in place.
  return bEstDeType(pclProprietaire, ox::ControlType::Table) ||
         bEstDeType(pclProprietaire, ox::ControlType::HierarchicalTable);
}

bool CChampSaisie::bPrepareCompletionFichier() {
  if (!m_bCompletionFichierActive) {
    m_pclFichierCompletion = nullptr;
    return false;
  }
  if (m_pclFichierCompletion) return true;
  if (!bAUneLiaison()) {
    m_bCompletionFichierActive = false;
    return false;
  }
  // TODO(base): the data-source service gives the bound file by its name, its item by its name and the item's
  // search test; the binding that is an expression switches the completion off. Until the control layer offers
  // that service, nothing is looked up.
  return false;
}

int32_t CChampSaisie::nChercheCompletion(const wchar_t* pszTexte, CValeur& /*valeur*/) {
  if ((!m_pclFichierCompletion && !bEstEditeurDeTable()) || !pszTexte || !*pszTexte) return -1;
  // TODO(table): a table's in-place editor asks its table for the completion of the text.
  // TODO(base): the bound-file search (mode 3, no warnings) on the data source, the bound item searched and read.
  return -1;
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
  const wchar_t* pszTrouve = pszValeurEnChaine(trouvee, porteur, static_cast<int32_t>(nGetPageCodeSaisie()));
  if (!pszTrouve) return -1;
  // The part shown: past its leading spaces, and its first line without the carriage return before the feed.
  // TODO(draw): a text of several languages is reduced to the window's language; a rich text to its plain text.
  CChaine sPrepare(pszTrouve);
  int32_t nDebut = 0;
  while (sPrepare.cCaractere(nDebut) == L' ') ++nDebut;
  sPrepare = sPrepare.SuiteDepuis(nDebut);
  const int32_t nSaut = sPrepare.nChercheCaractere(L'\n');
  if (nSaut >= 0) sPrepare.Tronque(std::max(nSaut - 1, 0));
  if (!bCommenceSansCasse(sPrepare, m_szTexteCompletion)) {
    RestaureSaisieTapee();
    return -1;
  }
  CValeur valeur;
  valeur.SetChaine(pszTrouve);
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
