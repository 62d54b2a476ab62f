// A hierarchical table on a data source of several levels: the levels of its source name described to its binding,
// each record's row made under its parent's, the branch of a row read the first time it opens, and the values of
// each level's records read into the columns bound to that level's file.
#include "controls/tree/tree_table/tree_table_binding.h"

#include <ox220obj/vm_elements.h>

#include <algorithm>

#include "bridge/values/value_array.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_node.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error.h"

namespace {

// The item that a level's field names.
CChaine sRubriqueSeule(const CChaine& sChamp) { return CChaine(L"%s", ox::pszRubriqueChamp(sChamp.pszOuVide())); }

// What a row's branch waits on until it first opens: the binding's walk from the row's level, kept as it stood when
// the row was made. The callback holds the walk's only reference.
class RappelDeveloppement final : public IRappelExpansion {
 public:
  explicit RappelDeveloppement(CDeveloppementDiffere* pclDeveloppement) : m_pclDeveloppement(pclDeveloppement) {}
  RappelDeveloppement(const RappelDeveloppement&) = delete;
  RappelDeveloppement& operator=(const RappelDeveloppement&) = delete;

  void OXSTDCALL Reserve0() override {}
  void OXSTDCALL Libere() override {
    if (m_pclDeveloppement) m_pclDeveloppement->Release();
    delete this;
  }
  void OXSTDCALL RemplitBranche(int64_t nLigne) override {
    if (m_pclDeveloppement) m_pclDeveloppement->Developpe(nLigne);
  }

 private:
  ~RappelDeveloppement() = default;
  CDeveloppementDiffere* m_pclDeveloppement;
};

}  // namespace

CCibleParcoursTableHierarchique::CCibleParcoursTableHierarchique(CChampTableHierarchique& arbre)
    : CCibleParcoursTable(arbre), m_arbre(arbre) {}

// ---- The binding's list

bool CCibleParcoursTableHierarchique::bNiveaux() const { return m_arbre.nGetTypeChamp() == ox::kTreeTableType; }

const wchar_t* CCibleParcoursTableHierarchique::pszGetSourceListe(int64_t nLigne) {
  return bNiveaux() ? m_arbre.pszGetSourceLigne(-1) : CCibleParcoursTable::pszGetSourceListe(nLigne);
}

void CCibleParcoursTableHierarchique::SetSourceListe(const wchar_t* pszSource) {
  if (!bNiveaux() || m_arbre.nGetNbSeparateursNiveaux() == 0) CCibleParcoursTable::SetSourceListe(pszSource);
}

const wchar_t* CCibleParcoursTableHierarchique::pszGetSource(int64_t nLigne1, int64_t nLigne2) {
  return bNiveaux() ? m_arbre.pszGetSourceLigne(-1) : CCibleParcoursTable::pszGetSource(nLigne1, nLigne2);
}

void CCibleParcoursTableHierarchique::LitValeurs(CTableauValeurs& valeurs, CContexteQF* pclContexte) {
  CLiaisonParcours& liaison = m_arbre.m_clLiaison;
  const wchar_t* pszSource = liaison.pszGetSource();
  const CChaine sNiveau0(L"%s", m_arbre.pszGetSourceLigne(-1));
  // A source of one level reads its records as a flat table does; with several levels, level 0's records too leave
  // the columns of the other levels' files empty.
  if (!bNiveaux() || !pszSource || (m_arbre.nGetNbSeparateursNiveaux() == 0 && sNiveau0.bEgalSansCasse(pszSource))) {
    CCibleParcoursTable::LitValeurs(valeurs, pclContexte);
    return;
  }
  const int32_t n = std::min(valeurs.nNombre(), m_arbre.m_nNbColonnes);
  for (int32_t c = 0; c < n; ++c) {
    CColonne* pclColonne = m_arbre.pclGetColonne(c);
    valeurs[c].Vide();
    if (!pclColonne) continue;
    const CChaine& sFichier = pclColonne->m_clLien.sFichier();
    if (!sFichier.bVide()) {
      // Only the items of the level's own file belong to its records.
      if (!pclColonne->bEstLieeFormule() && sFichier.bEgalSansCasse(pszSource) &&
          !pclColonne->m_clLien.sRubrique().bVide())
        liaison.LitValeurRubrique(valeurs[c], pclColonne->m_clLien.sRubrique().psz(), 0);
      continue;
    }
    // A column without a link shows what its cell control holds, as in a flat table.
    if (CChamp* pclChamp = pclColonne->pclGetChampCellule())
      pclChamp->GetValeurChamp(valeurs[c]);
    else
      pclColonne->GetValeurDefautCellule(valeurs[c], nullptr, pclColonne->nGetTypeCellule());
  }
}

void CCibleParcoursTableHierarchique::PrepareRelecture(int64_t nLigne) {
  // The row's record is read again from its level's file, through the tree column bound to the row's level. The
  // binding stands on the row's record only once the re-read positions it: the column reads nothing before.
  if (!bNiveaux() || m_arbre.nGetNiveau(nLigne) < 0) return;
  m_arbre.NommeNiveauLiaison(nLigne);
  CColonne* pclColonne = nullptr;
  m_arbre.bLieColonneArbreLigne(nLigne, pclColonne);
}

void CCibleParcoursTableHierarchique::FinRelecture(int64_t /*nLigne*/) {
  if (bNiveaux()) m_arbre.NommeNiveauLiaison(-1);
}

const wchar_t* CCibleParcoursTableHierarchique::pszGetRubriqueParcours() {
  const wchar_t* pszSource = m_arbre.m_clLiaison.pszGetSource();
  const CChaine sNiveau0(L"%s", m_arbre.pszGetSourceLigne(-1));
  if (bNiveaux() && pszSource && !sNiveau0.bEgalSansCasse(pszSource) && !m_arbre.bSourceRecursive()) {
    const int32_t nNiveaux = m_arbre.nGetNbSeparateursNiveaux();
    for (int32_t n = 1; n <= nNiveaux; ++n) {
      CChaine sFichier;
      if (!m_arbre.bGetChampsNiveau(n, &sFichier, nullptr, nullptr, nullptr, nullptr)) break;
      if (!sFichier.bEgalSansCasse(pszSource)) continue;
      m_sRubriqueNiveau = sRubriqueSeule(sChampNiveau(n, ox::kLevelFieldLink));
      return m_sRubriqueNiveau.pszOuVide();
    }
  }
  return CCibleParcoursTable::pszGetRubriqueParcours();
}

void CCibleParcoursTableHierarchique::LieColonneNiveau(int32_t nNiveau, const wchar_t* pszSource) {
  m_arbre.pclLieColonneArbre(m_arbre.sLienColonneNiveau(nNiveau, pszSource));
}

CDescriptionHierarchie* CCibleParcoursTableHierarchique::pclGetDescriptionHierarchie() {
  if (!bNiveaux()) return nullptr;
  // A variable of one level gives its elements as a flat table's rows.
  if (bSourceVariable() && m_arbre.nGetNbSeparateursNiveaux() == 0) return nullptr;
  return this;
}

// ---- The levels

CChaine CCibleParcoursTableHierarchique::sChampNiveau(int32_t nNiveau, int32_t nChamp) {
  CChaine champs[ox::kSourceLevelFields];
  CChaine* sorties[ox::kSourceLevelFields] = {};
  sorties[nChamp] = &champs[nChamp];
  if (!m_arbre.bGetChampsNiveau(nNiveau, sorties[0], sorties[1], sorties[2], sorties[3], sorties[4])) return CChaine();
  return champs[nChamp];
}

bool CCibleParcoursTableHierarchique::bRecursive() { return m_arbre.bSourceRecursive(); }

int64_t CCibleParcoursTableHierarchique::nGetLimite() { return ox::kUnlimitedFill; }

int32_t CCibleParcoursTableHierarchique::nGetNiveauMax() { return m_arbre.nGetNbSeparateursNiveaux(); }

bool CCibleParcoursTableHierarchique::bDecritNiveau(int32_t nNiveau, CChaine& sSource, CChaine& sRubrique,
                                                    CChaine& sTroisieme, CChaine& sRubriqueLien,
                                                    CChaine& sRubriqueCle) {
  CChaine sFichier;
  if (!m_arbre.bGetChampsNiveau(nNiveau, &sFichier, nullptr, nullptr, nullptr, nullptr)) return false;
  sSource = sFichier;
  sRubriqueLien = sRubriqueSeule(sChampNiveau(nNiveau, ox::kLevelFieldLink));
  sRubrique = sRubriqueSeule(sChampNiveau(nNiveau, ox::kLevelFieldShown));
  sRubriqueCle = sChampNiveau(nNiveau, ox::kLevelFieldKey);
  sTroisieme = sChampNiveau(nNiveau, ox::kLevelFieldOther);
  return true;
}

bool CCibleParcoursTableHierarchique::bDeveloppementADemande() {
  // A row keeps no element of its variable, from which its children would be read when it opens: a variable's
  // levels are read whole.
  if (bSourceVariable()) return false;
  if (m_arbre.bSourceRecursive()) return true;
  const int32_t nNiveaux = m_arbre.nGetNbSeparateursNiveaux();
  for (int32_t n = 0; n < nNiveaux; ++n)
    if (sChampNiveau(n, ox::kLevelFieldShown).bVide() && !sChampNiveau(n + 1, ox::kLevelFieldShown).bVide())
      return false;
  return true;
}

void CCibleParcoursTableHierarchique::SignaleAvertissement(CXError& erreur) {
  m_arbre.InterfaceSource().SignaleErreurSource(&erreur, 0, 0);
}

void CCibleParcoursTableHierarchique::SetChemin(const wchar_t* pszTexte) {
  m_arbre.InterfaceSource().SetSourceNiveau(pszTexte);
}

int64_t CCibleParcoursTableHierarchique::nAjouteElement(int64_t nParent, CTableauValeurs& valeurs, int32_t /*nValeurs*/,
                                                        int32_t nPosition, intptr_t nElement) {
  int64_t nLigne = -1;
  if (m_arbre.nGetNbLignes() < nGetNbLignesMax() && valeurs.nNombre() >= m_arbre.m_nNbColonnes && valeurs.nNombre() > 0)
    nLigne = m_arbre.InterfaceSource().nAjouteLigneSource(nParent, &valeurs[0], 0, 0);
  // The row keeps no element: the reference it was given goes once it is made; without a row, the caller keeps it.
  if (nLigne != -1 && nElement != -1) reinterpret_cast<IElementVM*>(nElement)->nLibereReference();
  ox::RowRecord* pclLigne = nLigne >= 0 ? m_arbre.pclGetLigne(nLigne) : nullptr;
  if (pclLigne)
    pclLigne->nPosition = nPosition;
  else if (nPosition != -1)
    m_arbre.m_clLiaison.pclLitElement(nPosition);
  return nLigne;
}

int64_t CCibleParcoursTableHierarchique::nAjouteLigne(CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition,
                                                      intptr_t nElement) {
  return nAjouteElement(-1, valeurs, nValeurs, nPosition, nElement);
}

void CCibleParcoursTableHierarchique::AttacheDeveloppement(int64_t nLigne, CDeveloppementDiffere* pclObjet) {
  if (!pclObjet) return;
  if (!m_arbre.pclGetNoeudLigne(nLigne)) {
    pclObjet->Release();
    return;
  }
  m_arbre.InterfaceSource().SetRappelExpansion(nLigne, new RappelDeveloppement(pclObjet));
}

// ---- The table's side

void CChampTableHierarchique::NommeNiveauLiaison(int64_t nLigne) {
  // The tree view's binding reads one file as a flat table's does.
  if (nGetTypeChamp() != ox::kTreeTableType) return;
  const int32_t nNiveau = nLigne < 0 || bSourceRecursive() ? 0 : nGetNiveau(nLigne);
  CChaine sFichier, sRubrique;
  if (nNiveau < 0 || !bGetChampsNiveau(nNiveau, &sFichier, nullptr, &sRubrique, nullptr, nullptr)) return;
  m_clLiaison.SetNoms(sFichier.pszOuVide(), sRubriqueSeule(sRubrique).pszOuVide());
}

bool CChampTableHierarchique::bNiveauxEnFichiers() {
  return nGetTypeChamp() == ox::kTreeTableType && m_nModeContenu == ox::kListRowsFromSource && m_clLiaison.bEstLiee() &&
         m_clLiaison.bLieeFichier() && !bSourceRecursive() && nGetNbSeparateursNiveaux() > 0;
}

bool CChampTableHierarchique::CopieLigneVersEnregistrement(CContexteQF* pclContexte, int64_t nLigne) {
  const int32_t nNiveau = nGetNiveau(nLigne);
  if (nGetTypeChamp() != ox::kTreeTableType || nNiveau < 0)
    return CChampTable::CopieLigneVersEnregistrement(pclContexte, nLigne);
  // The tree column writes the item that the row's level shows, whichever level it read last.
  NommeNiveauLiaison(nLigne);
  pclLieColonneArbre(sLienColonneNiveau(nNiveau, nullptr));
  const bool bCopie = CChampTable::CopieLigneVersEnregistrement(pclContexte, nLigne);
  NommeNiveauLiaison(-1);
  return bCopie;
}

CCibleParcoursListe* CChampTableHierarchique::pclCreeCibleParcours() {
  return new CCibleParcoursTableHierarchique(*this);
}
