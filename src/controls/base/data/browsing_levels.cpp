// The levels of a tree-like control in its browsing binding: each level's records read through the browse (so that
// the record filter and the programmed browse apply to them as to a flat list), their values read by the control,
// and the control's column of each level bound to the level's item.
#include <algorithm>

#include "bridge/values/value_array.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/base/data/hierarchical_fill.h"
#include "core/errors/error.h"

bool CLiaisonParcours::bLitEnregistrementNiveau(bool bPremier, uint32_t nOptions, int64_t nParent, int64_t& nLigne,
                                                CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  if (bLieeVariable()) return bLitElementNiveau(bPremier, nOptions, nParent, nLigne, pclErreur);
  // The children of a row that has none say nothing of the browse's first record: the flag stays as it was.
  const uint32_t nOptionsLecture = nParent != -1 ? nOptions | ox::kLevelKeepFirstEmpty : nOptions;
  const bool bLu = bPremier ? bLitPremier(nOptionsLecture, pclErreur) : bLitSuivant(0, nullptr, pclErreur);
  if (!bLu || !bAccepteCourant(false, pclErreur)) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(std::max(nValeurs, 1));
  if (m_pclListe)
    m_pclListe->LitValeurs(valeurs, m_pclContexte);
  else
    m_pclProprietaire->LitEnregistrement(m_pclContexte, valeurs, nValeurs, 0);
  if (!(nOptions & ox::kLevelReadOnly)) nLigne = AjouteElementNiveau(nParent, valeurs, nValeurs);
  return true;
}

bool CLiaisonParcours::bLitPremierElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne,
                                                CXError* pclErreur) {
  return bLitEnregistrementNiveau(true, nOptions, nParent, nLigne, pclErreur);
}

bool CLiaisonParcours::bLitSuivantElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne,
                                                CXError* pclErreur) {
  return bLitEnregistrementNiveau(false, nOptions, nParent, nLigne, pclErreur);
}

void CLiaisonParcours::AccepteElement(int32_t nNiveau, int32_t& bAccepte) {
  bAccepte = 1;
  CDescriptionHierarchie* pclDescription =
      m_pclProprietaire ? m_pclProprietaire->pclGetDescriptionHierarchie() : nullptr;
  if (!pclDescription || !m_pclListe) return;
  const bool bRecursive = pclDescription->bRecursive();
  const int32_t nNiveauDecrit = bRecursive ? 0 : nNiveau;
  CChaine sFichier, sRubrique, sTroisieme, sLien, sCle;
  if (!pclDescription->bDecritNiveau(nNiveauDecrit, sFichier, sRubrique, sTroisieme, sLien, sCle)) return;
  if (bLieeVariable()) {
    // The column reads the member of the elements that the navigator walks: the variable of its current node,
    // else the level's own variable.
    const CNoeudVariable* pclNoeud = m_navigateur.pclNoeudCourant();
    const wchar_t* pszSource = sFichier.pszOuVide();
    CChaine sVariable(L"%s", pclNoeud ? pclNoeud->sNom().c_str() : (pszSource[0] ? pszSource + 1 : pszSource));
    m_pclListe->LieColonneNiveau(nNiveauDecrit, sVariable.pszOuVide());
    return;
  }
  if (sRubrique.bVide()) {
    // A level shown by none of its items passes its records' children up to its parent when the next level shows
    // an item of its own.
    CChaine sSuivant, sRubriqueSuivante;
    if (!bRecursive &&
        pclDescription->bDecritNiveau(nNiveau + 1, sSuivant, sRubriqueSuivante, sTroisieme, sLien, sCle) &&
        !sRubriqueSuivante.bVide())
      bAccepte = 0;
  }
  // The level's column shows its item (none for a level that shows no item).
  m_pclListe->LieColonneNiveau(nNiveauDecrit, nullptr);
}
