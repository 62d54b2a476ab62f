// The item operations of a tree view by path: expanding and collapsing, state and kind, selection, deletion, copies
// and moves of branches, counts, the first/next enumeration, the procedure called for every item, the search by
// identifier, and the event before a branch opens or closes.
#include <wchar.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bridge/calls/procedure_call.h"
#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table_event_answer.h"
#include "controls/tree/tree_table/tree_table_source.h"
#include "controls/tree/tree_view/tree_view.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/text_compare.h"

namespace {
constexpr wchar_t kTab = L'\t';

// A path as error messages quote it: each tab written "+TAB+".
std::wstring sCheminCite(const wchar_t* pszChemin) {
  std::wstring s;
  for (const wchar_t* p = pszChemin ? pszChemin : L""; *p; ++p) {
    if (*p == kTab)
      s += L"+TAB+";
    else
      s += *p;
  }
  return s;
}

bool bCheminVide(const wchar_t* pszChemin) { return !pszChemin || !*pszChemin; }
}  // namespace

// ---- Expansion

void CChampArbre::DerouleAscendants(int64_t nLigne) {
  for (int64_t r = nGetLigneParent(nLigne); r >= 0; r = nGetLigneParent(r)) {
    DerouleNoeud(r, false);
    if (CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r); pclNoeud && pclNoeud->bAEnfants())
      pclNoeud->nDrapeaux |= ox::kNodeOpenedOnce;
  }
}

int32_t CChampArbre::bDeroule(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  const ox::KeepAlive alive(*this);
  DerouleAscendants(nLigne);
  DerouleNoeud(nLigne, false);
  if (!alive.Continue()) return 0;
  if (CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne); pclNoeud && pclNoeud->bAEnfants())
    pclNoeud->nDrapeaux |= ox::kNodeOpenedOnce;
  if (m_bHauteurVariable && hGetHwnd()) InvalideTout(0);
  MetAJourDisposition();
  return 1;
}

int32_t CChampArbre::bEnroule(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  EnrouleNoeud(nLigne, false);
  MetAJourDisposition();
  return 1;
}

int32_t CChampArbre::nGetEtatLigne(int64_t nLigne) {
  for (;;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
    if (!pclNoeud) return -1;
    if (!pclNoeud->bAEnfants())
      return (pclNoeud->nDrapeaux & ox::kNodeOpenedOnce) ? ox::kTreeNodeExpanded : ox::kTreeNodeCollapsed;
    if (!pclNoeud->bDeplie()) return ox::kTreeNodeCollapsed;
    // An expanded item inside a collapsed branch counts as collapsed.
    const int64_t nParent = nGetLigneParent(nLigne);
    if (nParent < 0) return ox::kTreeNodeExpanded;
    nLigne = nParent;
  }
}

int32_t CChampArbre::nGetEtatElement(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  return nLigne < 0 ? -1 : nGetEtatLigne(nLigne);
}

int32_t CChampArbre::nGetTypeElement(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return -1;
  return nGetLigneFils(nLigne, 0) >= 0 ? ox::kTreeNodeWithChildren : ox::kTreeNodeLeaf;
}

int32_t CChampArbre::bEnrouleTout(const wchar_t* pszChemin) {
  int64_t nDebut = 0, nFin = m_tabLignes.nNombre();
  if (pszChemin) {
    nDebut = nGetLigneChemin(-1, pszChemin);
    if (nDebut < 0) return 0;
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nDebut);
    nFin = nDebut + 1 + (pclNoeud ? pclNoeud->nDescendants : 0);
  }
  // Deepest first: the rows of a branch from its last up, each parent after its children.
  for (int64_t r = nFin - 1; r >= nDebut; --r) {
    CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (pclNoeud && pclNoeud->bAEnfants() && pclNoeud->bDeplie()) EnrouleNoeud(r, false);
  }
  MetAJourDisposition();
  return 1;
}

int32_t CChampArbre::bDerouleTout(const wchar_t* pszChemin) {
  const ox::KeepAlive alive(*this);
  int64_t nDebut = 0, nFin = m_tabLignes.nNombre();
  if (pszChemin) {
    nDebut = nGetLigneChemin(-1, pszChemin);
    if (nDebut < 0) return 1;
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nDebut);
    nFin = nDebut + 1 + (pclNoeud ? pclNoeud->nDescendants : 0);
  }
  // In row order: each item before its children; a procedure that fills a branch moves the end.
  for (int64_t r = nDebut; r < nFin; ++r) {
    CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) continue;
    const int32_t nAvant = pclNoeud->nDescendants;
    DerouleNoeud(r, false);
    if (!alive.Continue()) return 1;
    if (!(pclNoeud = pclGetNoeudLigne(r))) continue;
    nFin += pclNoeud->nDescendants - nAvant;
    if (pclNoeud->bAEnfants())
      pclNoeud->nDrapeaux |= ox::kNodeOpenedOnce;
    else
      pclNoeud->SetDeplie(false);
  }
  if (pszChemin && nDebut != 0) DerouleAscendants(nDebut);
  if (m_bHauteurVariable && hGetHwnd()) InvalideTout(0);
  MetAJourDisposition();
  if (hGetHwnd()) Rafraichit();
  return 1;
}

void CChampArbre::EnrouleAscendantsNonDeroules(int64_t nLigne) {
  for (int64_t r = nGetLigneParent(nLigne); r >= 0; r = nGetLigneParent(r)) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (pclNoeud && !(pclNoeud->nDrapeaux & ox::kNodeOpenedOnce) && pclNoeud->bDeplie()) EnrouleNoeud(r, false);
  }
}

// ---- Selection

int32_t CChampArbre::bSelectionne(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  DerouleAscendants(nLigne);
  const bool bUnique = nGetModeSelectionStocke() != 4;
  if (bUnique || !bMultiSelectionPossible())
    SelectionneLigne(nLigne);
  else
    AjouteSelection(nLigne);
  if ((bUnique || nGetNbLignes() == 1) && hGetHwnd()) SetLigneCurseur(nLigne, 0);
  if (hGetHwnd() && !bLigneVisibleEntiere(nLigne, 0)) {
    AmeneLigneEnVue(nLigne, 0);
    m_bDefileParSelection = 1;
  }
  if (hGetHwnd()) InvalideTout(0);
  return 1;
}

int32_t CChampArbre::bDeselectionne(const wchar_t* pszChemin) {
  if (!pszChemin) {
    DeselectionneTout();
    return 1;
  }
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  DeselectionneLigne(nLigne);
  return 1;
}

int32_t CChampArbre::bDeselectionneTout() {
  DeselectionneTout();
  return 1;
}

std::wstring CChampArbre::sGetSelection(int64_t nIndice, bool bIdentifiants) {
  if (nIndice == -1) nIndice = 0;
  const int64_t nLigne = nGetNiemeSelectionOrdonnee(nIndice);
  return nLigne < 0 ? std::wstring() : sGetCheminLigne(nLigne, bIdentifiants);
}

std::wstring CChampArbre::sGetPremierVisible(bool bIdentifiants) {
  return sGetCheminLigne(m_nPremiereLigneVisible, bIdentifiants);
}

int32_t CChampArbre::bRendVisible(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  DerouleAscendants(nLigne);
  SetPremiereLigneVisible(nLigne, 0);
  if (hGetHwnd()) InvalideTout(0);
  return 1;
}

// ---- Deletion

int32_t CChampArbre::bSupprimeElement(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  return bSupprimeLigne(nLigne, 0, nullptr) ? 1 : 0;
}

int32_t CChampArbre::bSupprimeFils(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return 0;
  // The children's branches, the last first: each goes whole in one move, so nothing is walked twice.
  while (const CNoeudTableHierarchique* pclDernier = pclGetNoeudLigne(nLigne)->pclDernierFils) {
    const int64_t nFils = nLigne + pclGetNoeudLigne(nLigne)->nDescendants - pclDernier->nDescendants;
    if (!bSupprimeLigne(nFils, 0, nullptr)) return 0;
  }
  return 1;
}

int32_t CChampArbre::bSupprimeTout() {
  SupprimeTout();
  InvalideRacines();
  return 1;
}

// ---- Copies and moves

int32_t CChampArbre::bCopieElement(const wchar_t* pszSource, const wchar_t* pszDestination, uint32_t nPosition,
                                   CXError* pclErreur) {
  if (!pszSource) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeCopyWithoutSource);
    return 0;
  }
  const int64_t nSource = nGetLigneChemin(-1, pszSource);
  if (nSource < 0) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreePathNotFound, sCheminCite(pszSource).c_str());
    return 0;
  }
  int64_t nDestination = -1;
  if (pszDestination) {
    // The destination may not lie in the copied branch: the source itself or a path under it. A sibling whose
    // caption only starts with the source's (AB beside A) is another item.
    const size_t nLongueur = wcslen(pszSource);
    if (wcsncmp(pszDestination, pszSource, nLongueur) == 0 &&
        (pszDestination[nLongueur] == 0 || pszDestination[nLongueur] == kTab)) {
      if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeCopyIntoItself);
      return 0;
    }
    nDestination = nGetLigneChemin(-1, pszDestination);
    if (nDestination < 0) {
      if (pclErreur)
        CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreePathNotFound,
                           sCheminCite(pszDestination).c_str());
      return 0;
    }
    // A path written otherwise (another letter case, identifier markers) may name the branch too: a copy into it
    // would copy its own copies without end.
    const CNoeudTableHierarchique* pclCible = pclGetNoeudLigne(nDestination);
    const CNoeudTableHierarchique* pclBranche = pclGetNoeudLigne(nSource);
    if (pclCible && pclBranche && (pclCible == pclBranche || pclCible->bEstDescendantDe(pclBranche))) {
      if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeCopyIntoItself);
      return 0;
    }
  }
  const wchar_t* pszDernierTab = wcsrchr(pszSource, kTab);
  const wchar_t* pszNom = pszDernierTab ? pszDernierTab + 1 : pszSource;
  if (!(nPosition & ox::kTreeAddDuplicate) && nChercheFils(nDestination, pszNom) >= 0) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeCaptionAtDestination);
    return 0;
  }
  const CNoeudTableHierarchique* pclSource = pclGetNoeudLigne(nSource);
  if (!pclSource) return 0;
  bool bReussi = true;
  CopieBranche(*pclSource, nDestination, nPosition, bReussi);
  if (hGetHwnd()) Rafraichit();
  return bReussi ? 1 : 0;
}

void CChampArbre::CopieBranche(const CNoeudTableHierarchique& source, int64_t nDestination, uint32_t nPosition,
                               bool& bReussi) {
  // The source's children are listed first: the copy may land inside the source's own rows and move them.
  std::vector<const CNoeudTableHierarchique*> enfants;
  for (const CNoeudTableHierarchique* p = source.pclPremierFils(); p; p = p->pclSuivant) enfants.push_back(p);
  int64_t nLigne = -1;
  if (!bAjouteFils(nDestination, sLibelleNoeud(&source).c_str(), nPosition, true, nLigne) || nLigne < 0) {
    bReussi = false;
    return;
  }
  CNoeudTableHierarchique* pclCopie = pclGetNoeudLigne(nLigne);
  if (!pclCopie) {
    bReussi = false;
    return;
  }
  for (IImagePeintre** pp : {&pclCopie->pclImage1, &pclCopie->pclImage2})
    if (IImagePeintre* pclAncienne = std::exchange(*pp, nullptr)) pclAncienne->nLibere();
  pclCopie->pclImage1 = source.pclImage1;
  pclCopie->pclImage2 = source.pclImage2;
  for (IImagePeintre* pclImage : {pclCopie->pclImage1, pclCopie->pclImage2})
    if (pclImage) pclImage->nAjouteReference();
  pclCopie->sValeurImage1 = source.sValeurImage1;
  pclCopie->sValeurImage2 = source.sValeurImage2;
  pclCopie->sNomImage1 = source.sNomImage1;
  pclCopie->sNomImage2 = source.sNomImage2;
  pclCopie->sIdentifiant = source.sIdentifiant;
  // A procedure source is held once and cannot be shared: the copy fills its branch from the copied children.
  for (const CNoeudTableHierarchique* pclEnfant : enfants) {
    // The copy's row moves while its children go in: it is found again from its node each time.
    CopieBranche(*pclEnfant, nLigne, ox::kTreeAddLast, bReussi);
    nLigne = nLigneNoeud(pclCopie);
  }
  EnrouleAscendantsNonDeroules(nLigne);
}

int32_t CChampArbre::bDeplaceElement(const wchar_t* pszSource, const wchar_t* pszDestination, uint32_t nPosition,
                                     CXError* pclErreur) {
  if (!bCopieElement(pszSource, pszDestination, nPosition, pclErreur)) return 0;
  return bSupprimeElement(pszSource);
}

// ---- Counts and enumeration

int64_t CChampArbre::nCompteElements(const wchar_t* pszChemin, bool bDirects) {
  if (bCheminVide(pszChemin)) {
    if (!bDirects) return nGetNbLignes();
    ValideRacines();
    return int64_t(m_racines.size());
  }
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  const CNoeudTableHierarchique* pclNoeud = nLigne < 0 ? nullptr : pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return -1;
  return bDirects ? pclNoeud->nNombreEnfants() : pclNoeud->nDescendants;
}

std::wstring CChampArbre::sGetFils(const wchar_t* pszChemin, int32_t nMode, CXError* pclErreur) {
  int64_t nParent = -1;
  if (!bCheminVide(pszChemin)) {
    nParent = nGetLigneChemin(-1, pszChemin);
    if (nParent < 0) return {};
  }
  const auto indiceDe = [&](int64_t nLigneParent) -> int64_t& {
    if (nLigneParent < 0) return m_nIndiceRacines;
    return pclGetNoeudLigne(nLigneParent)->nIndiceEnumeration;
  };
  bool bNormal = true;
  int64_t nIndice = 0;
  if (nMode != ox::kTreeEnumFirst) {
    const int64_t nPrecedent = indiceDe(nParent);
    if (nPrecedent == -1) {
      if (m_nIndiceEnumeration == -1) return {};
      // No enumeration under way under that parent: the control's last one goes on.
      bNormal = false;
      nParent = nGetLigneChemin(-1, m_sCheminEnumeration.pszOuVide());
      if (m_sCheminEnumeration.bVide() || nParent < 0) nParent = -1;
      nIndice = m_nIndiceEnumeration + 1;
      if (nParent >= 0 && pclErreur) {
        CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeNoEnumeration,
                           sCheminCite(m_sCheminEnumeration.pszOuVide()).c_str(), pszGetNom());
        // TODO(bridge): the detail message 4361 with the grandparent's path, once errors carry detail messages
        // by their text number.
      }
    } else {
      nIndice = nPrecedent + 1;
    }
  }
  const bool bValide = indiceDe(nParent) != -1 || nMode == ox::kTreeEnumFirst;
  m_nIndiceEnumeration = nIndice;
  if (bNormal) m_sCheminEnumeration.Affecte(pszChemin);
  if (bValide) indiceDe(nParent) = nIndice;
  const int64_t nFils = nGetLigneFils(nParent, nIndice);
  return nFils < 0 ? std::wstring() : sLibelleNoeud(pclGetNoeudLigne(nFils));
}

int64_t CChampArbre::nListeElements(const wchar_t* pszChemin, ISourceProcedureVM* pclProcedure, const CValeur* pValeur,
                                    int32_t nNommage, bool bIdentifiants) {
  if (!pclProcedure) return 0;
  // The caller's reference on the source passes to the call.
  CAppelProcedureVM appel;
  if (!appel.bInitialise(pclProcedure)) return 0;
  int64_t nDebut = -1, nFin = m_tabLignes.nNombre();
  if (!bCheminVide(pszChemin)) {
    const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
    const CNoeudTableHierarchique* pclNoeud = nLigne < 0 ? nullptr : pclGetNoeudLigne(nLigne);
    if (!pclNoeud) return 0;
    nDebut = nLigne;
    nFin = nLigne + 1 + pclNoeud->nDescendants;
  }
  CChaine sNom;
  if (nNommage)
    GetNomComplet(sNom);
  else
    sNom.Affecte(pszGetNom());
  const int32_t nNiveauDebut = nDebut < 0 ? 0 : nGetNiveau(nDebut) + 1;
  const ox::KeepAlive alive(*this);
  int64_t nCompte = 0;
  // Depth first in row order; an item whose procedure answered a value that reads as false (a false, a zero) ends
  // the walk after it, and an item without a caption is counted but its branch passed over.
  for (int64_t r = nDebut + 1; r < nFin && r < m_tabLignes.nNombre();) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    ++nCompte;
    std::wstring sLibelle;
    if (!bGetLibelleNoeud(pclNoeud, sLibelle)) {
      r += int64_t{pclNoeud->nDescendants} + 1;
      continue;
    }
    if (bIdentifiants)
      sLibelle.append(ox::kTreeIdMarker).append(pclNoeud->sIdentifiant.pszOuVide()).append(ox::kTreeIdMarker);
    std::wstring sParent;
    if (pclNoeud->pclParent) sParent = sGetCheminNoeud(pclNoeud->pclParent, false) + kTab;
    CXError erreur;
    CValeur resultat;
    CValeur texteParent, texteLibelle;
    SetTexteDansValeur(texteParent, sParent.c_str());
    SetTexteDansValeur(texteLibelle, sLibelle.c_str());
    appel.SetObjetAppelant(pclGetInterfaceExistante());
    const bool bLance = appel.bAjouteTexte(sNom.pszOuVide(), &erreur) && appel.bAjouteValeur(&texteParent) &&
                        appel.bAjouteValeur(&texteLibelle) &&
                        appel.bAjouteEntier(pclNoeud->nNiveau() - nNiveauDebut + 1) && appel.bAjouteValeur(pValeur);
    if (!bLance || !appel.nExecute(&erreur, &resultat)) break;
    if (!alive.Continue()) break;
    if (ox::bReponseFausse(resultat)) break;
    ++r;
  }
  return nCompte;
}

// ---- Identifiers

std::wstring CChampArbre::sChercheIdentifiant(const wchar_t* pszIdentifiant, const wchar_t* pszChemin, int32_t nGenre,
                                              CXError* pclErreur) {
  if (nGenre != ox::kTreeFindWithChildren && nGenre != ox::kTreeFindLeaf && nGenre != ox::kTreeFindChildWithChildren &&
      nGenre != ox::kTreeFindChildLeaf && nGenre != ox::kTreeFindAny && nGenre != ox::kTreeFindChildAny) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeBadItemKind);
    return {};
  }
  const std::wstring sCherche = pszIdentifiant ? pszIdentifiant : L"";
  const bool bDirects =
      nGenre == ox::kTreeFindChildWithChildren || nGenre == ox::kTreeFindChildLeaf || nGenre == ox::kTreeFindChildAny;
  const auto bConvient = [&](const CNoeudTableHierarchique* p) {
    if (sCherche != p->sIdentifiant.pszOuVide()) return false;
    if (nGenre == ox::kTreeFindWithChildren || nGenre == ox::kTreeFindChildWithChildren) return p->bAEnfants();
    if (nGenre == ox::kTreeFindLeaf || nGenre == ox::kTreeFindChildLeaf) return !p->bAEnfants();
    return true;
  };
  int64_t nDebut = -1, nFin = m_tabLignes.nNombre();
  if (pszChemin) {
    nDebut = nGetLigneChemin(-1, pszChemin);
    const CNoeudTableHierarchique* pclNoeud = nDebut < 0 ? nullptr : pclGetNoeudLigne(nDebut);
    if (!pclNoeud) {
      if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeSearchStartNotFound);
      return {};
    }
    if (!bDirects && bConvient(pclNoeud)) return sGetCheminNoeud(pclNoeud, true);
    nFin = nDebut + 1 + pclNoeud->nDescendants;
  }
  // Rows in order are the branches depth first; the direct children only step over their descendants.
  for (int64_t r = nDebut + 1; r < nFin;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    if (bConvient(pclNoeud)) return sGetCheminNoeud(pclNoeud, true);
    r += bDirects ? int64_t{pclNoeud->nDescendants} + 1 : 1;
  }
  return {};
}

std::wstring CChampArbre::sGetIdentifiant(const wchar_t* pszChemin) {
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  const CNoeudTableHierarchique* pclNoeud = nLigne < 0 ? nullptr : pclGetNoeudLigne(nLigne);
  return pclNoeud ? std::wstring(pclNoeud->sIdentifiant.pszOuVide()) : std::wstring();
}

// ---- Sorting a branch and the shown items

int32_t CChampArbre::bTrieBranche(const wchar_t* pszChemin, int32_t nOrdre) {
  int64_t nParent = -1;
  if (pszChemin) {
    nParent = nGetLigneChemin(-1, pszChemin);
    if (nParent < 0) return 0;
  }
  // The captions, case aside, as the sorted insertion compares them; the order 8 is the ascending one.
  const bool bCroissant = nOrdre == ox::kTreeSortOtherWay;
  const auto compare = [&](int64_t a, int64_t b) {
    const int32_t n = nCompareTexteVM(sLibelleNoeud(pclGetNoeudLigne(a)).c_str(),
                                      sLibelleNoeud(pclGetNoeudLigne(b)).c_str(), NORM_IGNORECASE);
    return bCroissant ? n : -n;
  };
  if (!bTrieEnfants(nParent, compare)) return 0;
  if (hGetHwnd()) Rafraichit();
  // The children stay in sorted order for the next insertions only when they go up.
  if (CNoeudTableHierarchique* pclParent = nParent >= 0 ? pclGetNoeudLigne(nParent) : nullptr) {
    pclParent->nDrapeaux =
        bCroissant ? pclParent->nDrapeaux | ox::kNodeSorted : pclParent->nDrapeaux & ~ox::kNodeSorted;
  } else {
    InvalideRacines();
  }
  return 1;
}

int64_t CChampArbre::nGetLigneVisible(int64_t n) {
  if (n < 0) return -1;
  for (int64_t r = 0; r < m_tabLignes.nNombre();) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    if (n-- == 0) return r;
    // A collapsed item hides its branch: its rows are stepped over at once.
    r += pclNoeud->bDeplie() ? 1 : int64_t{pclNoeud->nDescendants} + 1;
  }
  return -1;
}

int64_t CChampArbre::nGetIndiceVisible(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= m_tabLignes.nNombre() || !bLigneVisible(nLigne)) return -1;
  int64_t n = 0;
  for (int64_t r = 0; r < nLigne;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    ++n;
    r += pclNoeud->bDeplie() ? 1 : int64_t{pclNoeud->nDescendants} + 1;
  }
  return n;
}

// ---- The expansion procedure's parameter and the event before a change

void CChampArbre::PrepareAppelExpansion(CNoeudTableHierarchique* pclNoeud, int64_t /*nLigne*/) {
  if (!pclNoeud || !pclNoeud->pclProcedure) return;
  std::wstring sChemin = sGetCheminNoeud(pclNoeud, false);
  const bool bHomonyme = pclNoeud->pclHomonymePrecedent || pclNoeud->pclHomonymeSuivant;
  if (bHomonyme && !pclNoeud->sIdentifiant.bVide())
    sChemin.append(ox::kTreeIdMarker).append(pclNoeud->sIdentifiant.pszOuVide()).append(ox::kTreeIdMarker);
  pclNoeud->pclProcedure->SetParametreTexte(sChemin.c_str());
}

bool CChampArbre::bAvantChangementEtat(int64_t nLigne) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  // Without a runtime there is no code to ask.
  if (!pclNoeud || !ox::ContexteExecution(*this)) return true;
  const ox::KeepAlive alive(*this);
  const HWND hArbre = hGetHwnd();
  // The event's three parameters, each a value: the item's path, whether it is expanded now (it is about to
  // collapse), and its identifier.
  CValeur chemin, deplie, identifiant;
  SetTexteDansValeur(chemin, sGetCheminNoeud(pclNoeud, false).c_str());
  deplie.SetType1(pclNoeud->bDeplie() ? 1 : 0);
  identifiant.SetChaine(pclNoeud->sIdentifiant.pszOuVide());
  const OXMOT arguments[] = {reinterpret_cast<OXMOT>(&chemin), reinterpret_cast<OXMOT>(&deplie),
                             reinterpret_cast<OXMOT>(&identifiant)};
  ox::ReponseEvenement reponse(*this);
  // The event's code reads the item that changes as the current one, and only while it runs.
  const int64_t nAvant = std::exchange(m_nLigneEnAttente, nLigne);
  bNotifie(ox::kEventBranchChanging, 0, 3, arguments);
  reponse.Rend();
  if (alive.ObjectGone()) return false;
  m_nLigneEnAttente = nAvant;
  if (!alive.Continue() || !hArbre || !IsWindow(hArbre)) return false;
  if (!reponse.bAccepte()) return false;
  Rafraichit();
  UpdateWindow(hArbre);
  return true;
}
