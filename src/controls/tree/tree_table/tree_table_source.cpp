// A hierarchical table filled from a data source whose records form several levels: the levels and fields of the
// source name, the row of a record added under its parent, the tree column bound to the item of each level; and the
// walk of a branch with an application procedure and the search of a value among a parent's children.
#include "controls/tree/tree_table/tree_table_source.h"

#include <windows.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bridge/calls/procedure_call.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error.h"

namespace {
constexpr wchar_t kSeparateursNiveaux[] = {ox::kSourceLevelSeparator, L'\0'};
constexpr wchar_t kSeparateurChemin[] = L"\t";
// The table's search takes the low word of the flags as its mode.
constexpr uint32_t kModeRecherche = 0xFFF;
}  // namespace

// ---- The source name's levels

const wchar_t* ox::pszRubriqueChamp(const wchar_t* pszChamp) {
  if (!pszChamp) return L"";
  const wchar_t* pszDeux = wcsrchr(pszChamp, kSourceItemMark);
  return pszDeux ? pszDeux + 1 : pszChamp;
}

CChaine ox::sLienChampNiveau(const wchar_t* pszFichier, const wchar_t* pszChamp) {
  if (!pszChamp) return CChaine();
  const wchar_t* pszRubrique = pszRubriqueChamp(pszChamp);
  if (!pszRubrique[0]) return CChaine();
  // "Other:Item" names the item of another file; ":Item" (completed as "File:Item") and "Item" one of the level's.
  std::wstring sFichier(pszFichier ? pszFichier : L"");
  if (pszRubrique != pszChamp && pszRubrique - 1 > pszChamp) sFichier.assign(pszChamp, pszRubrique - 1);
  if (sFichier.empty()) return CChaine();
  return CChaine(L"%s.%s", sFichier.c_str(), pszRubrique);
}

namespace {
// The fields of a level of a source name (see `bGetChampsNiveau`).
bool bChampsNiveauSource(const CChaine& source, int32_t nNiveau, CChaine* psChamp0, CChaine* psChamp1,
                         CChaine* psChamp2, CChaine* psChamp3, CChaine* psChamp4) {
  if (source.bVide()) return false;
  CChaine sPartie;
  if (!source.bExtraitElement(nNiveau, kSeparateursNiveaux, sPartie)) return false;
  if (source.cCaractere(0) == ox::kSourceRecursiveMark && !sPartie.bVide()) sPartie.Affecte(sPartie.pszOuVide() + 1);
  CChaine sChamp0;
  if (!sPartie.bExtraitElementCar(0, ox::kSourceFieldSeparator, sChamp0)) return false;
  if (psChamp0) *psChamp0 = sChamp0;
  CChaine* const sorties[] = {psChamp1, psChamp2, psChamp3, psChamp4};
  for (int32_t i = 1; i < ox::kSourceLevelFields; ++i) {
    CChaine* psSortie = sorties[i - 1];
    if (!psSortie) continue;
    CChaine sChamp;
    if (!sPartie.bExtraitElementCar(i, ox::kSourceFieldSeparator, sChamp)) return false;
    // An item of the level's own source: ":X" stands for the source's "Source:X".
    if (i <= 2 && sChamp.pszOuVide()[0] == ox::kSourceItemMark) sChamp.InsereDebut(sChamp0.pszOuVide());
    *psSortie = std::move(sChamp);
  }
  return true;
}
}  // namespace

bool CChampTableHierarchique::bSourceRecursive() const {
  const wchar_t* psz = pszGetSourceNom();
  return psz[0] == ox::kSourceRecursiveMark;
}

int32_t CChampTableHierarchique::nGetNbSeparateursNiveaux() const {
  if (bSourceRecursive()) return ox::kSourceRecursiveLevels;
  const std::wstring_view source(pszGetSourceNom());
  return static_cast<int32_t>(std::count(source.begin(), source.end(), ox::kSourceLevelSeparator));
}

bool CChampTableHierarchique::bGetChampsNiveau(int32_t nNiveau, CChaine* psChamp0, CChaine* psChamp1, CChaine* psChamp2,
                                               CChaine* psChamp3, CChaine* psChamp4) const {
  return bChampsNiveauSource(m_sSource, nNiveau, psChamp0, psChamp1, psChamp2, psChamp3, psChamp4);
}

void CChampTableHierarchique::ChangeSource(const wchar_t* pszSource) {
  CChampTable::ChangeSource(pszSource);
  CChaine sNiveau0;
  // A source without level 0 leaves the level-0 source as it was.
  if (bGetChampsNiveau(0, &sNiveau0, nullptr, nullptr, nullptr, nullptr)) m_sSourceNiveau0 = std::move(sNiveau0);
}

std::vector<CChaine> CChampTableHierarchique::SourcesNiveaux(const wchar_t* pszSource) const {
  std::vector<CChaine> sources;
  const CChaine source(L"%s", pszSource ? pszSource : L"");
  if (source.bVide()) return sources;
  const std::wstring_view texte(source.pszOuVide());
  const auto nParties = std::count(texte.begin(), texte.end(), ox::kSourceLevelSeparator) + 1;
  for (int32_t nNiveau = 0; nNiveau < nParties; ++nNiveau) {
    CChaine sChamp0;
    if (!bChampsNiveauSource(source, nNiveau, &sChamp0, nullptr, nullptr, nullptr, nullptr)) sChamp0.Vide();
    sources.push_back(std::move(sChamp0));
  }
  return sources;
}

const wchar_t* CChampTableHierarchique::pszGetSourceLigne(int64_t nLigne) {
  if (m_sSource.bVide()) return L"";
  if (nLigne != -1 && !bSourceRecursive()) {
    const int32_t nNiveau = nGetNiveau(nLigne);
    if (nNiveau > 0 && bGetChampsNiveau(nNiveau, &m_sSourceLigne, nullptr, nullptr, nullptr, nullptr))
      return m_sSourceLigne.pszOuVide();
  }
  if (!m_sSourceNiveau0.bVide()) return m_sSourceNiveau0.pszOuVide();
  // A source name given without its level-0 source kept (the table's own setter) answers its level 0 as it stands.
  return bGetChampsNiveau(0, &m_sSourceLigne, nullptr, nullptr, nullptr, nullptr) ? m_sSourceLigne.pszOuVide()
                                                                                  : pszGetSourceNom();
}

void CChampTableHierarchique::SignaleErreurSourceNoeuds(CXError& erreur) {
  // In window mode the error is not shown.
  if (bModeFenetre()) return;
  const wchar_t* pszTexte = erreur.pszMessage;
  nBoiteMessage(pszTexte ? pszTexte : L"", MB_ICONINFORMATION, 0);
}

// ---- Rows from the source

int64_t CChampTableHierarchique::nAjouteLigneSource(int64_t nParent, const CValeur* pValeurs, intptr_t /*nArgument1*/,
                                                    intptr_t /*nArgument2*/) {
  // The parent stays the insertion parent after the call: the next record's row goes under it too.
  m_nParentInsertion = nParent;
  const int64_t nCible =
      nParent >= 0 && m_bPlaceSousParent && pclGetNoeudLigne(nParent) ? nGetPositionFils(nParent, -1) : -1;
  if (!pValeurs) return -1;
  // The record's values come one per column, as the table's add and insert take them: the table has no conversion
  // of its own for a source's values, nor an add-row flag to save around the call.
  const int64_t nPositionSauvee = SetPositionInsertion(-1);
  // The new row's formatting rules may run code that lets the tree go.
  const ox::KeepAlive alive(*this);
  int64_t nLigne = -1;
  try {
    // A row read from the source is no row that the program adds: the current row stays where it is while the
    // branch fills.
    if (nCible < 0) {
      nLigne = nAjouteLigne(pValeurs, ox::kTableRowAtEnd | ox::kTableRowNotCurrent);
    } else {
      nLigne = nInsereLigneMemoire(pValeurs, nCible, ox::kTableRowNotCurrent);
      if (nLigne != -1) ApresAjoutLigne(pValeurs, nLigne);
    }
  } catch (...) {
    SetPositionInsertion(nPositionSauvee);
    throw;
  }
  if (alive.Continue()) SetPositionInsertion(nPositionSauvee);
  return nLigne;
}

CChaine CChampTableHierarchique::sLienColonneNiveau(int32_t nNiveau, const wchar_t* pszSource) const {
  // A recursive source describes every level with its one part.
  CChaine sFichier, sChamp;
  if (!bGetChampsNiveau(bSourceRecursive() ? 0 : nNiveau, &sFichier, nullptr, &sChamp, nullptr, nullptr))
    return CChaine();
  if (!pszSource) return ox::sLienChampNiveau(sFichier.pszOuVide(), sChamp.pszOuVide());
  // A variable's elements hold the item as a member of their own.
  const wchar_t* pszRubrique = ox::pszRubriqueChamp(sChamp.pszOuVide());
  return pszRubrique[0] && pszSource[0] ? CChaine(L"%s.%s", pszSource, pszRubrique) : CChaine();
}

CColonne* CChampTableHierarchique::pclLieColonneArbre(const CChaine& sLien) {
  CColonne* pclColonne = bIndiceColonneValide(m_nColonneArbre) ? pclGetColonne(m_nColonneArbre) : nullptr;
  if (!pclColonne) return nullptr;
  // Each record of a level names the level again: a link that stays is not set again.
  const CFormuleLiee& lien = pclColonne->m_clLien;
  if (!sLien.bVide() && !lien.bEstExpression() &&
      CChaine(L"%s.%s", lien.sFichier().pszOuVide(), lien.sRubrique().pszOuVide()).bEgal(sLien.psz()))
    return pclColonne;
  pclColonne->SetLiaison(sLien.pszOuVide());
  return pclColonne;
}

// The binding's item name (the level's stored item, else the browse item) is not asked for: a level written with
// an empty item field ("Country;;:Name") stores none, and its rows, top-level ones first, would then leave the tree
// column unbound although the level names the item they show.
bool CChampTableHierarchique::LieColonneArbreNiveau(int64_t nLigne, const CValeur& /*valeur*/, int32_t /*nOption*/) {
  CColonne* pclColonne = nullptr;
  if (!bLieColonneArbreLigne(nLigne, pclColonne)) return false;
  if (!pclColonne) return true;
  CValeur lue;
  return pclColonne->bLitValeurLiee(lue);
}

bool CChampTableHierarchique::bLieColonneArbreLigne(int64_t nLigne, CColonne*& pclColonne) {
  pclColonne = nullptr;
  const int32_t nNiveau = nGetNiveau(nLigne);
  CChaine sSource;
  if (!bGetChampsNiveau(bSourceRecursive() ? 0 : nNiveau, &sSource, nullptr, nullptr, nullptr, nullptr)) sSource.Vide();
  // A variable's level is named without its colon.
  const bool bVariable = bEstSourceVariable() && !sSource.bVide();
  if (bVariable) m_sSourceNiveaux.Affecte(sSource.pszOuVide() + 1);
  if (!bIndiceColonneValide(m_nColonneArbre) || !pclGetColonne(m_nColonneArbre)) return true;
  const CChaine sLien = sLienColonneNiveau(nNiveau, bVariable ? sSource.pszOuVide() + 1 : nullptr);
  CColonne* pclLiee = pclLieColonneArbre(sLien);
  // A level that shows no item leaves the tree column unbound.
  if (sLien.bVide()) return false;
  pclColonne = pclLiee;
  return true;
}

bool ox::bReponseFausse(const CValeur& resultat) {
  if (resultat.nCode() == uint8_t(ox::TypeCode::kEmpty) || resultat.bNull()) return false;
  int32_t bLue = 0;
  return !bValeurBooleenEx(resultat, &bLue) && bLue;
}

// ---- The branch walk

namespace {
// What the walk needs at every node: the procedure's call, the control's name, the user value, and the count.
struct ParcoursBranche {
  CChampTableHierarchique& arbre;
  CAppelProcedureVM& appel;
  const CChaine& sNom;
  const CValeur* pValeur;
  const ox::KeepAlive& alive;
  bool bArrete = false;
};

// The text of a node's first cell: false when its value does not convert to a text (a null value gives the empty
// text).
bool bTexteNoeud(const CNoeudTableHierarchique& noeud, std::wstring& sTexte) {
  sTexte.clear();
  if (!noeud.pclCellules) return true;
  const CValeur& valeur = noeud.pclCellules[0].valeur;
  if (valeur.bNull()) return true;
  const wchar_t* psz = nullptr;
  if (valeur.Conv().nGetTexteW(&psz) == ox::kResultOk && psz) {
    sTexte = psz;
    return true;
  }
  CValeur copie(valeur);
  if (ox::bEchec(copie.nConvertitType(uint16_t(ox::TypeCode::kHeapTextW), nullptr, 1))) return false;
  psz = nullptr;
  if (copie.Conv().nGetTexteW(&psz) != ox::kResultOk || !psz) return false;
  sTexte = psz;
  return true;
}

// The texts from the top-level ancestor down to the node, joined by tabs; the path starts after the first ancestor
// (from the node up) whose text cannot be read.
std::wstring sCheminNoeud(const CNoeudTableHierarchique& noeud, const std::wstring& sTexte) {
  std::vector<std::wstring> textes{sTexte};
  for (const CNoeudTableHierarchique* p = noeud.pclParent; p; p = p->pclParent) {
    std::wstring s;
    if (!bTexteNoeud(*p, s)) break;
    textes.push_back(std::move(s));
  }
  std::wstring sChemin;
  for (auto it = textes.rbegin(); it != textes.rend(); ++it) {
    if (it != textes.rbegin()) sChemin += kSeparateurChemin;
    sChemin += *it;
  }
  return sChemin;
}

// The children of a node (null: the top-level nodes from the first one given), each with its branch; the nodes
// looked at.
int64_t nParcourtEnfants(ParcoursBranche& parcours, const CNoeudTableHierarchique* pclPremier, int32_t nProfondeur) {
  int64_t nCompte = 0;
  for (const CNoeudTableHierarchique* pclNoeud = pclPremier; pclNoeud && !parcours.bArrete;
       pclNoeud = pclNoeud->pclSuivant) {
    ++nCompte;
    std::wstring sTexte;
    if (!bTexteNoeud(*pclNoeud, sTexte)) continue;
    const std::wstring sChemin = sCheminNoeud(*pclNoeud, sTexte);
    CXError erreur;
    CValeur resultat, chemin, texte;
    parcours.arbre.SetTexteDansValeur(chemin, sChemin.c_str());
    parcours.arbre.SetTexteDansValeur(texte, sTexte.c_str());
    CValeur nom;
    parcours.arbre.SetTexteDansValeur(nom, parcours.sNom.pszOuVide());
    parcours.appel.SetObjetAppelant(parcours.arbre.pclGetInterfaceExistante());
    const bool bLance = parcours.appel.bAjouteValeur(&nom) && parcours.appel.bAjouteValeur(&chemin) &&
                        parcours.appel.bAjouteValeur(&texte) && parcours.appel.bAjouteEntier(nProfondeur) &&
                        parcours.appel.bAjouteValeur(parcours.pValeur);
    if (!bLance || !parcours.appel.nExecute(&erreur, &resultat) || !parcours.alive.Continue() ||
        ox::bReponseFausse(resultat)) {
      parcours.bArrete = true;
      break;
    }
    nCompte += nParcourtEnfants(parcours, pclNoeud->pclPremierFils(), nProfondeur + 1);
  }
  return nCompte;
}
}  // namespace

int64_t CChampTableHierarchique::nParcourtBranche(int64_t nLigne, ISourceProcedureVM* pclProcedure,
                                                  const CValeur* pValeur, int32_t nNommage) {
  if (!pclProcedure) return 0;
  // The caller's reference on the source passes to the call.
  CAppelProcedureVM appel;
  if (!appel.bInitialise(pclProcedure)) return 0;
  const CNoeudTableHierarchique* pclPremier = nullptr;
  if (nLigne == -1) {
    pclPremier = nGetNbLignes() > 0 ? pclGetNoeudLigne(0) : nullptr;
  } else {
    const CNoeudTableHierarchique* pclDepart =
        nLigne >= 0 && nLigne < nGetNbLignes() ? pclGetNoeudLigne(nLigne) : nullptr;
    if (!pclDepart) return 0;
    pclPremier = pclDepart->pclPremierFils();
  }
  CChaine sNom;
  if (nNommage)
    GetNomComplet(sNom);
  else
    sNom.Affecte(pszGetNom());
  const ox::KeepAlive alive(*this);
  ParcoursBranche parcours{*this, appel, sNom, pValeur, alive};
  return nParcourtEnfants(parcours, pclPremier, 1);
}

int64_t CChampTableHierarchique::nEnumereFils(int64_t nLigne, ISourceProcedureVM* pclProcedure, int32_t nValeur) {
  CValeur valeur;
  valeur.SetEntier(nValeur);
  return nParcourtBranche(nLigne, pclProcedure, &valeur, 0);
}

// ---- The search among a parent's children

int64_t CChampTableHierarchique::nChercheDansFils(const CValeur& valeur, int32_t nColonne, uint32_t nDrapeaux,
                                                  int64_t nParent) {
  const CNoeudTableHierarchique* pclParent = nParent >= 0 ? pclGetNoeudLigne(nParent) : nullptr;
  if (!pclParent) return -1;
  // A parent without children holds nothing to find.
  if (pclParent->nDescendants == 0) return -1;
  const int64_t nPremier = nParent + 1;
  const int64_t nFin = nPremier + pclParent->nDescendants;
  if (pclParent->nNombreEnfants() == pclParent->nDescendants) {
    const int64_t nLigne =
        nChercheValeur(valeur, nColonne, static_cast<int32_t>(nDrapeaux & kModeRecherche), nPremier, nFin);
    if (nLigne < 0 || nLigne >= nFin) return -1;
    return (nDrapeaux & ox::kTreeSortedEmptyRow) ? nLigne - nPremier : nLigne;
  }
  // The children have branches of their own: the walk steps from sibling to sibling.
  if (!bIndiceColonneValide(nColonne)) return -1;
  std::vector<CValeur> cles(static_cast<size_t>(m_nNbColonnes));
  cles[static_cast<size_t>(nColonne)] = valeur;
  return nPositionTrieeFils(cles.data(), nDrapeaux, nPremier, nFin);
}

// ---- The interface

OXBOOL CInterfaceSourceNoeuds::bSourceRecursive() { return m_arbre.bSourceRecursive() ? 1 : 0; }
CObjet* CInterfaceSourceNoeuds::pclGetObjet() { return &m_arbre; }
int32_t CInterfaceSourceNoeuds::nGetNbSeparateursNiveaux() { return m_arbre.nGetNbSeparateursNiveaux(); }
OXBOOL CInterfaceSourceNoeuds::bGetChampsNiveau(int32_t nNiveau, CChaine* psChamp0, CChaine* psChamp1,
                                                CChaine* psChamp2, CChaine* psChamp3, CChaine* psChamp4) {
  return m_arbre.bGetChampsNiveau(nNiveau, psChamp0, psChamp1, psChamp2, psChamp3, psChamp4) ? 1 : 0;
}
void CInterfaceSourceNoeuds::SignaleErreurSource(CXError* pclErreur, intptr_t /*nIgnore1*/, intptr_t /*nIgnore2*/) {
  if (pclErreur) m_arbre.SignaleErreurSourceNoeuds(*pclErreur);
}
CChamp* CInterfaceSourceNoeuds::pclGetChamp() { return &m_arbre; }
OXBOOL CInterfaceSourceNoeuds::bProcedureFenetreInterne() { return m_arbre.bProcedureFenetreInterne() ? 1 : 0; }
void CInterfaceSourceNoeuds::SetSourceNiveau(const wchar_t* pszSource) { m_arbre.SetSourceNiveau(pszSource); }
const wchar_t* CInterfaceSourceNoeuds::pszGetTexteLiaison() { return m_arbre.sGetTexteLiaison().pszOuVide(); }
int64_t CInterfaceSourceNoeuds::nAjouteLigneSource(int64_t nParent, const CValeur* pValeurs, intptr_t nArgument1,
                                                   intptr_t nArgument2) {
  return m_arbre.nAjouteLigneSource(nParent, pValeurs, nArgument1, nArgument2);
}
OXBOOL CInterfaceSourceNoeuds::bPlaceSousParent() { return m_arbre.bGetPlaceSousParent() ? 1 : 0; }
void CInterfaceSourceNoeuds::SetRappelExpansion(int64_t nLigne, IRappelExpansion* pclRappel) {
  m_arbre.SetRappelExpansion(nLigne, pclRappel);
}
