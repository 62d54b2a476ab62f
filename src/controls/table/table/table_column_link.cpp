// A column's link to an item of its table's data source: the link text turned into a source and an item, and the
// tests that the table makes on it.
#include <wchar.h>

#include <vector>

#include <ox220obj/database_manager.h>

#include "bridge/component/component_description.h"
#include "controls/base/control.h"
#include "controls/base/data_link.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
// A link text of a variable source begins with this character.
constexpr wchar_t kMarqueVariable = L':';

// The parts of a dotted name, each cut at its first "[".
std::vector<CChaine> Parties(const CChaine& s) {
  std::vector<CChaine> parties;
  int32_t nDebut = 0;
  const int32_t n = s.nLongueur();
  for (int32_t i = 0; i <= n; ++i) {
    if (i < n && s.psz()[i] != L'.') continue;
    CChaine sPartie = s.Milieu(nDebut, i - nDebut);
    const int32_t nCrochet = sPartie.nChercheCaractere(L'[');
    parties.push_back(nCrochet >= 0 ? sPartie.Gauche(nCrochet) : sPartie);
    nDebut = i + 1;
  }
  return parties;
}
}  // namespace

bool CColonne::bTableLieeParTexte() {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  return pclTable && *pclTable->pszGetTexteLiaison();
}

void CColonne::SetLiaison(const wchar_t* pszLiaison) {
  if (!pszLiaison || !pszLiaison[0]) {
    EffaceLiaison();
    return;
  }
  m_bLiee = 1;
  m_sLiaison.Affecte(pszLiaison);
  if (m_pclProprietaire ? bTableLieeParTexte() : m_sLiaison.psz()[0] == kMarqueVariable) return;
  CChaine sComplet;
  const wchar_t* pszSource = pszGetSourceProprietaire(-1);
  if (m_sLiaison.nChercheCaractere(L'.') < 0 && pszSource[0])
    sComplet.AffecteConcatenation(pszSource, L".", pszLiaison);
  else
    sComplet.Affecte(pszLiaison);
  if (m_clLien.SetTexteLien(sComplet.psz(), nullptr)) return;
  // A text that names no item leaves the column unlinked but keeps the text.
  EffaceLiaison();
  m_sLiaison.Affecte(pszLiaison);
}

CChaine CColonne::sGetLiaison() {
  // The text as it was given, even one that named no item.
  CChaine sLiaison;
  sLiaison.Affecte(m_sLiaison.pszOuVide());
  return sLiaison;
}

void CColonne::SetLiaisonIndicee(const wchar_t* pszRubrique, int32_t nIndice) {
  if (!pszRubrique || !pszRubrique[0]) {
    EffaceLiaison();
    return;
  }
  m_bLiee = 1;
  m_clLien.SetLien(pszGetSourceProprietaire(-1), pszRubrique, nIndice);
}

void CColonne::EffaceLiaison() {
  m_bLiee = 0;
  m_sLiaison.Vide();
  m_clLien.SetTexteLien(L"", nullptr);
}

void CColonne::RebaseLiaison(const wchar_t* pszAncien, const wchar_t* pszNouveau) {
  const bool bRegles = m_pclProprietaire && m_pclProprietaire->bModeAffichageRegles();
  // The table tells whether its source is a variable of the application; a column of no table has only its link
  // text's form to tell.
  CChampListe* pclListe = m_pclProprietaire ? m_pclProprietaire->pclGetChampListe() : nullptr;
  const bool bSourceVariable =
      pclListe ? pclListe->bEstSourceVariable() : !m_sLiaison.bVide() && m_sLiaison.psz()[0] == kMarqueVariable;
  if (bSourceVariable && !m_sLiaison.bVide() && !bRegles) {
    m_sLiaison.Remplace(pszAncien, pszNouveau);
    return;
  }
  if (!m_clLien.sFichier().bEgalSansCasse(pszAncien)) return;
  const bool bNouveau = pszNouveau && pszNouveau[0];
  if (m_clLien.sFichier().bVide() && bNouveau && !m_sLiaison.bVide()) {
    const CChaine sLiaison = m_sLiaison;
    SetLiaison(sLiaison.psz());
  }
  if (!m_clLien.sFichier().bEgal(pszNouveau)) m_clLien.RenommeFichier(pszNouveau);
}

bool CColonne::bNommeSourceLiaison(const wchar_t* pszSource) {
  if (!pszSource || !pszSource[0]) return false;
  const bool bRegles = m_pclProprietaire && m_pclProprietaire->bModeAffichageRegles();
  CChampListe* pclListe = m_pclProprietaire ? m_pclProprietaire->pclGetChampListe() : nullptr;
  const bool bSourceVariable =
      pclListe ? pclListe->bEstSourceVariable() : !m_sLiaison.bVide() && m_sLiaison.psz()[0] == kMarqueVariable;
  if (bSourceVariable && !m_sLiaison.bVide() && !bRegles) return wcsstr(m_sLiaison.psz(), pszSource) != nullptr;
  return m_clLien.sFichier().bEgalSansCasse(pszSource);
}

bool CColonne::bALiaison() { return !m_sLiaison.bVide(); }

bool CColonne::bEstLiee() { return m_bLiee != 0 && !m_clLien.sFichier().bVide(); }

bool CColonne::bEstLieeFormule() { return bEstLiee() && m_clLien.bEstExpression(); }

const wchar_t* CColonne::pszGetSourceProprietaire(int64_t nLigne) {
  if (!m_pclProprietaire) return L"";
  if (CChampTable* pclTable = m_pclProprietaire->pclGetChampTable()) return pclTable->pszGetSourceLigne(nLigne);
  CChampListe* pclListe = m_pclProprietaire->pclGetChampListe();
  return pclListe ? pclListe->pszGetSourceNom() : L"";
}

const wchar_t* CColonne::pszGetNomLiaison() {
  return bTableLieeParTexte() ? m_sLiaison.pszOuVide() : m_clLien.sRubrique().pszOuVide();
}

const wchar_t* CColonne::pszGetRubriqueLiee(int64_t nLigne) {
  if (bEstLieeFormule()) return L"";
  // Read for each cell of each row a source loads: the same text first, before the runtime's comparison.
  const wchar_t* pszSource = pszGetSourceProprietaire(nLigne);
  if (wcscmp(m_clLien.sFichier().pszOuVide(), pszSource ? pszSource : L"") != 0 &&
      !m_clLien.sFichier().bEgalSansCasse(pszSource))
    return L"";
  if (m_clLien.sFichier().bVide() && !m_sLiaison.bVide()) return m_sLiaison.psz();
  return m_clLien.sRubrique().pszOuVide();
}

bool CColonne::bLiaisonSurSource(const wchar_t* pszSource) {
  const int32_t nPoint = m_sLiaison.nChercheDernier(L".");
  if (nPoint <= 0) return false;
  const CChaine sReste = m_sLiaison.Milieu(1, nPoint - 1);
  if (sReste.bEgal(pszSource)) return true;
  CChaine sSource;
  sSource.Affecte(pszSource);
  const std::vector<CChaine> reste = Parties(sReste);
  const std::vector<CChaine> source = Parties(sSource);
  if (reste.size() != source.size()) return false;
  for (size_t i = 0; i < reste.size(); ++i)
    if (!reste[i].bEgalChaineSansCasse(source[i])) return false;
  return true;
}

bool CColonne::bLitValeurLiee(CValeur& valeur) {
  if (!bEstLiee() || !m_pclProprietaire || bTableLieeParTexte()) return false;
  CChampTable* pclTable = m_pclProprietaire->pclGetChampTable();
  // A table browses its source whenever it has one: it keeps no state that tells apart a source it does not browse.
  if (!pclTable || !*pszGetSourceProprietaire(-1)) return false;
  CContexteQF* pclContexte = ox::ContexteQF(*m_pclProprietaire);
  if (!pclContexte) return false;
  return m_clLien.bLitValeur(m_pclProprietaire, pclContexte, valeur, nullptr, false);
}

// ---- The item of the source that the column reads and writes

CChaine CColonne::sGetNomPourLiaison() {
  // A hidden attribute column stands for its bound control's property: it is named after both.
  CElementBase907* pclAttribut = pclEstAttribut();
  CChaine sNom;
  if (pclAttribut && !pclAttribut->m_sNomChampLie.bVide()) {
    const wchar_t* pszPropriete = pszNomPropriete(pclAttribut->m_nProprieteLiee);
    sNom.AffecteConcatenation(pclAttribut->m_sNomChampLie.psz(), L"..", pszPropriete ? pszPropriete : L"");
    return sNom;
  }
  sNom.Affecte(pszGetNom());
  return sNom;
}

bool CColonne::bPrepareAcces(CContexteQF* pclContexte, const wchar_t* pszSource, const wchar_t* pszRubrique,
                             CXError* pclErreur) {
  if (!bALiaison()) return true;
  // An expression computes its value: it names no item to reach.
  if (bEstLieeFormule()) return true;
  // The item is the link's (a link to another file is reached in that file); a text that named no item is looked
  // for as it stands, and so is not found.
  const wchar_t* pszFichier = m_clLien.sFichier().bVide() ? pszSource : m_clLien.sFichier().psz();
  const wchar_t* pszItem = m_clLien.sRubrique().bVide() ? pszRubrique : m_clLien.sRubrique().psz();
  IRubriqueQF* pclRubrique =
      pclContexte && pszFichier && pszItem ? pclContexte->pclGetRubrique(pszFichier, pszItem) : nullptr;
  if (pclRubrique) {
    pclRubrique->nLibere();
    return true;
  }
  if (pclErreur) {
    if (pclErreur->nNiveau == ox::kErrorLevelNone) pclErreur->nNiveau = ox::kErrorLevelFailure;
    const CChaine sNom = sGetNomPourLiaison();
    CXError::SetMessage(pclErreur, &gstDescripteurModule, ox::kMessageItemNotReached, sNom.pszOuVide(),
                        pszRubrique ? pszRubrique : L"", pszSource ? pszSource : L"");
  }
  return false;
}

bool CColonne::bPrepareAccesSource(CContexteQF* pclContexte, const wchar_t* pszSource, CXError* pclErreur) {
  if (!bALiaison()) return true;
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  // The items of a variable are the variable's members, and a table bound by its own text reads none: neither has
  // an item of the engine to reach.
  if (!pclTable || bTableLieeParTexte() || pclTable->bEstSourceVariable()) return true;
  if (pclTable->bEstHierarchique()) {
    // A tree table names its level's source; the item is the part of the link text after its last dot.
    const int32_t nPoint = m_sLiaison.nChercheDernier(L".");
    const CChaine sRubrique =
        nPoint >= 0 ? m_sLiaison.Milieu(nPoint + 1, m_sLiaison.nLongueur() - nPoint - 1) : m_sLiaison;
    return bPrepareAcces(pclContexte, pszSource, sRubrique.pszOuVide(), pclErreur);
  }
  return bPrepareAcces(pclContexte, pclTable->pszGetSourceNom(), m_sLiaison.psz(), pclErreur);
}
