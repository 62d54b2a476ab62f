// The items of a tree view by path: the captions of the path's elements (each maybe with an identifier marker),
// the lookup of a child and of a whole path, the path built from a node, the sorted place of a new child, and the
// add, insert and modify operations with their images and homonym chains.
#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/standard_controller.h"
#include "controls/tree/tree_view/tree_view.h"
#include "core/strings/text_compare.h"
#include "draw/elements/table_element.h"

namespace {
// Separates the elements of a path. sGetCheminNoeud strips it from identifiers, because a tab
// inside one would cut the element in two when the path is read back.
constexpr wchar_t kTab = L'\t';
// Its presence anywhere in an image name marks the name as styled text, which ChargeImageNoeud
// stores without loading a file.
constexpr wchar_t kEsc = L'\x1B';
// The comparison of the sorted place: case ignored.
constexpr uint32_t kCompareSansCasse = 0x1;
// The cell attribute that keeps an item's attribute text: the tooltip of its cell in the tree column.
constexpr int32_t kAttributElement = 4;

// An item's attribute text is kept with its cell in the tree column, where the program reads it back.
void NoteAttribut(CChampArbre& arbre, int64_t nLigne, const wchar_t* pszAttribut) {
  arbre.SetProprieteCellule(kAttributElement, nLigne, arbre.nGetColonneArbre(), CValeur(pszAttribut));
}

// An element's caption and identifier: the text before its first marker, and the text between its first two.
struct ElementChemin {
  std::wstring sLibelle;
  std::wstring sIdentifiant;
  // Tells an element without a marker from one whose identifier is empty: nChercheFils answers the
  // first with a homonym of its own choosing, and looks for a member with an empty identifier for
  // the second.
  bool bIdentifiant = false;
};

// Null reads as an empty element. With M for the marker, "AM7M" gives caption "A" and identifier
// "7"; "AM7" gives the same, since without a second marker the identifier runs to the end. Text
// after the second marker is dropped.
ElementChemin DecoupeElement(const wchar_t* pszElement) {
  ElementChemin element;
  const std::wstring s = pszElement ? pszElement : L"";
  const size_t nPremier = s.find(ox::kTreeIdMarker);
  if (nPremier == std::wstring::npos) {
    element.sLibelle = s;
    return element;
  }
  element.sLibelle = s.substr(0, nPremier);
  const size_t nDebut = nPremier + ox::kTreeIdMarkerLength;
  const size_t nSecond = s.find(ox::kTreeIdMarker, nDebut);
  element.sIdentifiant = s.substr(nDebut, nSecond == std::wstring::npos ? std::wstring::npos : nSecond - nDebut);
  element.bIdentifiant = true;
  return element;
}

// Every marker pair taken out of a caption.
std::wstring sSansMarqueurs(const wchar_t* pszLibelle) {
  // With M for the marker, "AM7MB" becomes "AB". The search restarts from the beginning after each
  // removal, and each removal shortens the text, so the loop ends.
  std::wstring s = pszLibelle ? pszLibelle : L"";
  for (;;) {
    const size_t nPremier = s.find(ox::kTreeIdMarker);
    if (nPremier == std::wstring::npos) break;
    const size_t nSecond = s.find(ox::kTreeIdMarker, nPremier + ox::kTreeIdMarkerLength);
    // A marker left without a partner stays in the caption.
    if (nSecond == std::wstring::npos) break;
    s.erase(nPremier, nSecond + ox::kTreeIdMarkerLength - nPremier);
  }
  return s;
}

// An add by path asked on another thread, run on the window's thread: the sender waits, so that its arguments
// stay valid until the item is in.
struct AppelAjoutElement {
  const wchar_t* pszChemin;
  const CChampArbre::ArgumentImage* pImage1;
  const CChampArbre::ArgumentImage* pImage2;
  const wchar_t* pszIdentifiant;
  uint32_t nPosition;
  const wchar_t* pszAttribut;
  int64_t* pnLigne;
  // Carries the answer back to the sender. It starts at 0 and stays there if the field that
  // receives the call is not a tree view.
  int32_t nResultat;
};

// lParam is the address of the sender's AppelAjoutElement. The call enters bAjouteElement again,
// this time on the window's thread, so it takes the direct path; the result travels in the
// structure and not in the LRESULT.
LRESULT AjouteElementSurThread(CChamp& champ, LPARAM lParam) {
  auto& appel = *reinterpret_cast<AppelAjoutElement*>(lParam);
  if (auto* pclArbre = dynamic_cast<CChampArbre*>(&champ))
    appel.nResultat = pclArbre->bAjouteElement(appel.pszChemin, appel.pImage1, appel.pImage2, appel.pszIdentifiant,
                                               appel.nPosition, appel.pszAttribut, appel.pnLigne);
  return 0;
}
}  // namespace

// ---- Captions

bool CChampArbre::bGetLibelleNoeud(const CNoeudTableHierarchique* pclNoeud, std::wstring& sLibelle) {
  // The text is cleared first, so a false return still leaves it empty. What false means depends
  // on the mode: in caption mode the caption is empty, in cell mode the cell holds something other
  // than a string.
  sLibelle.clear();
  if (!pclNoeud) return false;
  if (bModeLibelleNoeud()) {
    sLibelle = pclNoeud->sLibelle.pszOuVide();
    return !sLibelle.empty();
  }
  // In cell mode a node without cells, or with an unset or null cell, has a valid empty caption,
  // hence true.
  if (!pclNoeud->pclCellules || m_nNbColonnes == 0) return true;
  const CValeur& valeur = pclNoeud->pclCellules[nGetColonneArbre()].valeur;
  if (valeur.nType() == 0 || valeur.bNull()) return true;
  if (!valeur.bEstChaine()) return false;
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  sLibelle = psz ? psz : L"";
  return true;
}

// Drops the success flag: a null node, an empty caption and a cell that is not a string all read
// as an empty text. Callers that must tell them apart use bGetLibelleNoeud.
std::wstring CChampArbre::sLibelleNoeud(const CNoeudTableHierarchique* pclNoeud) {
  std::wstring s;
  bGetLibelleNoeud(pclNoeud, s);
  return s;
}

// ---- Lookups

int64_t CChampArbre::nChercheFils(int64_t nParent, const wchar_t* pszElement) {
  // Finds the child in three steps: by caption without its identifier, then by exact case where
  // possible, then by identifier along the homonym chain. A negative nParent means the top level;
  // the result is a row, or -1.
  if (!pszElement) return -1;
  const ElementChemin element = DecoupeElement(pszElement);
  CNoeudTableHierarchique* pclParent = nullptr;
  int64_t nLigne = -1;
  if (nParent < 0) {
    nLigne = nChercheRacine(element.sLibelle);
  } else {
    pclParent = pclGetNoeudLigne(nParent);
    if (!pclParent) return -1;
    // The parent answers with a distance in rows from itself, not with a child index: a parent at
    // row 10 and an offset of 3 give row 13.
    const int64_t nDecalage =
        pclParent->nTrouveEnfant(element.sLibelle.c_str(), bModeLibelleNoeud(), nGetColonneArbre(), LecteurTexte());
    if (nDecalage < 0) return -1;
    nLigne = nParent + nDecalage;
    // The index finds the first child without regard to case: a later sibling written the same way is preferred.
    const CNoeudTableHierarchique* pclTrouve = pclGetNoeudLigne(nLigne);
    // With children "abc" then "ABC", a search for "ABC" first lands on "abc" and this walk moves
    // it to the second. If no later sibling matches exactly, the match that ignores case is kept,
    // so callers that need the exact caption compare it themselves.
    if (pclTrouve && sLibelleNoeud(pclTrouve) != element.sLibelle) {
      for (const CNoeudTableHierarchique* p = pclTrouve->pclSuivant; p; p = p->pclSuivant) {
        const std::wstring sAutre = sLibelleNoeud(p);
        if (sAutre == element.sLibelle) {
          nLigne = nParent + pclParent->nGetDecalageEnfant(p);
          break;
        }
      }
    }
  }
  if (nLigne < 0) return -1;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return -1;
  // A link on either side is enough to show that the node belongs to a chain.
  const bool bHomonymes = pclNoeud->pclHomonymePrecedent || pclNoeud->pclHomonymeSuivant;
  if (!element.bIdentifiant) {
    // Without an identifier, a child found in the middle of a chain is replaced by the chain's
    // first member. At the top level the row found is returned as it is.
    if (nParent < 0 || !bHomonymes) return nLigne;
    const CNoeudTableHierarchique* pclTete = pclNoeud;
    while (pclTete->pclHomonymePrecedent) pclTete = pclTete->pclHomonymePrecedent;
    return pclTete == pclNoeud ? nLigne : nParent + pclParent->nGetDecalageEnfant(pclTete);
  }
  // Identifiers only choose between homonyms: a node outside any chain is returned even when its
  // identifier differs from the one asked for.
  if (!bHomonymes) return nLigne;
  const auto bMeme = [&](const CNoeudTableHierarchique* p) {
    return element.sIdentifiant == p->sIdentifiant.pszOuVide();
  };
  // The node found comes first, then the members after it. Siblings outside the chain are not
  // examined, even if they have the identifier.
  if (bMeme(pclNoeud)) return nLigne;
  for (const CNoeudTableHierarchique* p = pclNoeud->pclHomonymeSuivant; p; p = p->pclHomonymeSuivant)
    if (bMeme(p)) return nParent < 0 ? nLigneRacine(p) : nParent + pclParent->nGetDecalageEnfant(p);
  if (nParent < 0) return -1;
  for (const CNoeudTableHierarchique* p = pclNoeud->pclHomonymePrecedent; p; p = p->pclHomonymePrecedent)
    if (bMeme(p)) return nParent + pclParent->nGetDecalageEnfant(p);
  return -1;
}

// Resolves one element per turn, each under the row found for the one before. For "A", tab, "B", A
// is sought under nDepuis and B under A's row. A negative nDepuis starts at the top level, and the
// first element not found ends the search with -1.
int64_t CChampArbre::nGetLigneChemin(int64_t nDepuis, const wchar_t* pszChemin) {
  if (!pszChemin) return -1;
  // An empty path is a search for a child with an empty caption, not a reference to the starting
  // row.
  if (!*pszChemin) return nChercheFils(nDepuis, L"");
  int64_t nCourante = nDepuis;
  const wchar_t* pszElement = pszChemin;
  for (;;) {
    const wchar_t* pszTab = wcschr(pszElement, kTab);
    const std::wstring sElement =
        pszTab ? std::wstring(pszElement, static_cast<size_t>(pszTab - pszElement)) : std::wstring(pszElement);
    nCourante = nChercheFils(nCourante, sElement.c_str());
    if (nCourante < 0) return -1;
    if (!pszTab) break;
    pszElement = pszTab + 1;
  }
  // Landing back on the starting row counts as not found, so a caller never takes the parent
  // itself for one of its children.
  return nCourante == nDepuis ? -1 : nCourante;
}

// Climbs through the parents and then joins in reverse with tabs. With bIdentifiants each element
// is written as caption, marker, identifier, marker, the form DecoupeElement reads; an empty
// identifier still gets both markers.
std::wstring CChampArbre::sGetCheminNoeud(const CNoeudTableHierarchique* pclNoeud, bool bIdentifiants) {
  // The elements from the node up, then joined from the top: no text is put in front of another.
  std::vector<std::wstring> elements;
  for (const CNoeudTableHierarchique* p = pclNoeud; p; p = p->pclParent) {
    std::wstring sElement;
    // A node whose caption cannot be read ends the climb; the elements gathered below it are kept.
    if (!bGetLibelleNoeud(p, sElement)) break;
    if (bIdentifiants) {
      std::wstring sIdentifiant = p->sIdentifiant.pszOuVide();
      sIdentifiant.erase(std::remove(sIdentifiant.begin(), sIdentifiant.end(), kTab), sIdentifiant.end());
      sElement.append(ox::kTreeIdMarker).append(sIdentifiant).append(ox::kTreeIdMarker);
    }
    elements.push_back(std::move(sElement));
  }
  std::wstring sChemin;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!sChemin.empty()) sChemin += kTab;
    sChemin += *it;
  }
  return sChemin;
}

std::wstring CChampArbre::sGetCheminLigne(int64_t nLigne, bool bIdentifiants) {
  if (nLigne < 0) return {};
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  return pclNoeud ? sGetCheminNoeud(pclNoeud, bIdentifiants) : std::wstring();
}

// ---- The sorted place of a new child

int64_t CChampArbre::nPositionTriee(int64_t nEnfants, int64_t nParent, CNoeudTableHierarchique* pclParent,
                                    const wchar_t* pszLibelle, int32_t& nComparaison) {
  // Binary search that returns the insertion index and, in nComparaison, the result of the last
  // comparison: 0 with at least one child means an equal caption, case ignored, was met. The
  // children must already be in order for the index to be meaningful.
  nComparaison = 0;
  if (nEnfants <= 0) return 0;
  // The candidates of the top level are read from m_racines, so that index must be valid before
  // the search.
  if (!pclParent) ValideRacines();
  // Under a parent without grandchildren the mid-th child is the row right after it; otherwise it is found by
  // its place, the top level through its index.
  const bool bDirect = pclParent && pclParent->nDescendants == nEnfants;
  const auto candidat = [&](int64_t n) -> const CNoeudTableHierarchique* {
    if (!pclParent) return n < int64_t(m_racines.size()) ? m_racines[size_t(n)] : nullptr;
    if (bDirect) return pclGetNoeudLigne(nParent + n + 1);
    return pclParent->pclGetEnfant(n);
  };
  // Example with children a, c, e and new caption d: the middle, 1 (c), sorts before d, so the low
  // bound rises; the search then moves to 2 (e), which sorts after d, and 2 is returned. For f, e
  // sorts before it and the result is 3, the end.
  int64_t nBas = 0, nHaut = nEnfants - 1, nMilieu = nHaut / 2;
  int32_t nCmp = 0;
  for (;;) {
    const std::wstring sCandidat = sLibelleNoeud(candidat(nMilieu));
    nCmp = nCompareTexteVM(sCandidat.c_str(), pszLibelle ? pszLibelle : L"", kCompareSansCasse);
    if (nCmp == 0) break;
    if (nCmp > 0)
      nHaut = nMilieu;
    else
      nBas = nMilieu;
    if (nBas == nHaut) break;
    nMilieu = (nBas + nHaut) / 2;
    // With two candidates left the rounded-down middle is the low one again. Once that one is
    // known to sort before the caption, both the low bound and the middle step up; otherwise the
    // loop would compare the same child forever.
    if (nHaut == nBas + 1 && nCmp < 0) {
      nBas = nBas + 1;
      nMilieu = nHaut;
    }
  }
  nComparaison = nCmp;
  // An equal caption puts the new child after the one it met, not in front of it.
  return nCmp <= 0 ? nMilieu + 1 : nMilieu;
}

// ---- Adding one child

int32_t CChampArbre::bAjouteFils(int64_t nParent, const wchar_t* pszLibelle, uint32_t nPosition, bool bDernier,
                                 int64_t& nLigne) {
  // Returns 1 only when an item was created. With a result of 0, nLigne still tells two cases
  // apart: the row of an existing item that was reused, or -1 for a failure.
  nLigne = -1;
  const std::wstring sLibelle = sSansMarqueurs(pszLibelle);
  // At least one value even when the table has no column, since valeurs[0] is written in both
  // modes.
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
  if (bModeLibelleNoeud())
    valeurs[0].SetEntier(0);
  else
    valeurs[0].SetChaine(sLibelle.c_str());
  // The duplicate flag counts only for the last element of a path. Levels above it reuse the
  // existing item, otherwise each add would create a new branch.
  const bool bHomonyme = (nPosition & ox::kTreeAddDuplicate) && bDernier;
  const bool bExplicite = (nPosition & (ox::kTreeAddFirst | ox::kTreeAddLast)) != 0;
  CNoeudTableHierarchique* pclParent = nullptr;
  if (nParent >= 0) {
    pclParent = pclGetNoeudLigne(nParent);
    if (!pclParent) return 0;
  } else {
    nParent = -1;
  }
  const bool bAEnfants = pclParent ? pclParent->bAEnfants() : nGetNbLignes() > 0;
  // Only a parent carries the sorted flag; the top level has no node to hold one.
  const bool bTrie = pclParent ? (pclParent->nDrapeaux & ox::kNodeSorted) != 0 : true;
  int64_t nPlace = -1;
  int64_t nExistant = -1;
  const auto chercheExact = [&]() {
    const int64_t r = nGetLigneChemin(nParent, sLibelle.c_str());
    // The lookup forgives case; an existing item has the caption as written.
    return r >= 0 && sLibelleNoeud(pclGetNoeudLigne(r)) == sLibelle ? r : -1;
  };
  // A caption that sorts after a parent's last child goes at the end: a branch filled in sorted order neither
  // counts nor walks its children for each new one.
  bool bApresDernier = false;
  // The comparison is strict: a caption equal to the last child's takes the normal route, where
  // the existing item is looked up.
  if (!bExplicite && bTrie && bAEnfants && pclParent && pclParent->pclDernierFils)
    bApresDernier =
        nCompareTexteVM(sLibelleNoeud(pclParent->pclDernierFils).c_str(), sLibelle.c_str(), kCompareSansCasse) < 0;
  if (bApresDernier) {
    // No child has the caption: there is nothing to look up.
  } else if (!bExplicite && bTrie && bAEnfants) {
    ValideRacines();
    const int64_t nEnfants = pclParent ? pclParent->nNombreEnfants() : int64_t(m_racines.size());
    int32_t nComparaison = 0;
    nPlace = nPositionTriee(nEnfants, nParent, pclParent, sLibelle.c_str(), nComparaison);
    // The top level counts as sorted whatever was inserted into it: its index of captions, not the search, tells
    // whether the caption is there.
    if (nComparaison == 0 || !pclParent) nExistant = chercheExact();
  } else {
    // Reached with an explicit position, an unsorted parent or no children yet: no search by order
    // has run, so the caption is looked up directly.
    nExistant = chercheExact();
  }
  CNoeudTableHierarchique* pclMembre = nullptr;
  if (nExistant >= 0) {
    if (!bHomonyme) {
      // The existing row is handed back although nothing is created: bAjouteElement goes down
      // through it to the next level of the path.
      nLigne = nExistant;
      return 0;
    }
    // Kept as a node and not as a row, because the insertion below can shift the rows before the
    // chain is extended.
    pclMembre = pclGetNoeudLigne(nExistant);
  }
  const bool bParentDeplie = !pclParent || pclParent->bDeplie();
  const uint32_t nModeAjout = bParentDeplie ? ox::kTreeAppendExpanded : ox::kTreeAppendCollapsed;
  const uint32_t nDeplie = bParentDeplie ? 1 : 0;
  // A top-level item appended at the end keeps the top-level index.
  const auto ajouteALaFin = [&]() {
    // Set only around this append, and only if the top-level index is valid at that moment. The
    // flag is taken back and cleared right after the insertion.
    m_bAjoutRacineSuivi = !pclParent && m_bRacinesValides;
    const int64_t r = nAjouteFils(valeurs.data(), nParent, nModeAjout);
    return r;
  };
  int64_t nNouvelle = -1;
  // The first child is appended whatever position was asked for, and the "last" flag wins if
  // "first" is set too.
  if (!bAEnfants || (nPosition & ox::kTreeAddLast) || bApresDernier) {
    nNouvelle = ajouteALaFin();
  } else if (nPosition & ox::kTreeAddFirst) {
    nNouvelle = nInsereFils(valeurs.data(), nParent, 0, nDeplie);
  } else {
    // Only a parent not marked as sorted arrives here without a place, as the search above was
    // skipped for it.
    if (nPlace < 0) {
      ValideRacines();
      const int64_t nEnfants = pclParent ? pclParent->nNombreEnfants() : int64_t(m_racines.size());
      int32_t nComparaison = 0;
      nPlace = nPositionTriee(nEnfants, nParent, pclParent, sLibelle.c_str(), nComparaison);
    }
    if (pclParent) {
      nNouvelle = nInsereFils(valeurs.data(), nParent, nPlace, nDeplie);
    } else if (nPlace < int64_t(m_racines.size())) {
      // The top level is inserted by row: the new item goes in front of the root that now holds
      // the place found. Past the last root there is no such row, hence the append.
      nNouvelle = nInsereLigneArbre(valeurs.data(), nLigneRacine(m_racines[size_t(nPlace)]), nDeplie, nullptr);
    } else {
      nNouvelle = ajouteALaFin();
    }
  }
  // Read and cleared before the failure returns, so that a failed insertion does not leave the
  // flag set for the next one.
  const bool bSuivi = std::exchange(m_bAjoutRacineSuivi, false);
  if (nNouvelle < 0) return 0;
  CNoeudTableHierarchique* pclNouveau = pclGetNoeudLigne(nNouvelle);
  if (!pclNouveau) return 0;
  // An explicit position among existing children may break their order, so the parent stops
  // counting as sorted. A first child cannot break any order and leaves the flag alone.
  if (bExplicite && bAEnfants && pclParent) pclParent->nDrapeaux &= ~ox::kNodeSorted;
  // A parent's first child gives it its expand mark: its row is drawn again.
  if (!bAEnfants && pclParent && hGetHwnd()) RedessineLigne(nParent, 0);
  // In caption mode the cell only received 0. The caption has to be on the node before
  // AjouteRacine enters it in the index of captions.
  if (bModeLibelleNoeud()) pclNouveau->SetLibelle(sLibelle.c_str());
  if (bSuivi && m_bRacinesValides) AjouteRacine(pclNouveau);
  if (pclMembre) AjouteHomonyme(pclMembre, pclNouveau);
  nLigne = nNouvelle;
  return 1;
}

// ---- Adding, inserting and modifying by path

int32_t CChampArbre::bAjouteElement(const wchar_t* pszChemin, const ArgumentImage* pImage1,
                                    const ArgumentImage* pImage2, const wchar_t* pszIdentifiant, uint32_t nPosition,
                                    const wchar_t* pszAttribut, int64_t* pnLigne) {
  if (!pszChemin) return 0;
  // SendMessageW returns only once the window's thread has handled the message, which is why the
  // structure can live on this stack.
  if (bThreadDifferent() && hGetHwnd()) {
    // A static initializer runs once, so the function is registered on the first call from another
    // thread and before the message that carries its address.
    static const bool bEnregistree = (ox::EnregistreFonctionThread(&AjouteElementSurThread), true);
    (void)bEnregistree;
    AppelAjoutElement appel{pszChemin, pImage1, pImage2, pszIdentifiant, nPosition, pszAttribut, pnLigne, 0};
    SendMessageW(hGetHwnd(), ox::kMessageCallOnThread, reinterpret_cast<WPARAM>(&AjouteElementSurThread),
                 reinterpret_cast<LPARAM>(&appel));
    return appel.nResultat;
  }
  const wchar_t* pszDernierTab = wcsrchr(pszChemin, kTab);
  int64_t nLigne = -1;
  int32_t bCree = 0;
  int64_t nParent = -1;
  if (pszDernierTab) {
    const std::wstring sParent(pszChemin, static_cast<size_t>(pszDernierTab - pszChemin));
    // One lookup of the whole parent path covers the usual case; the level-by-level walk runs only
    // if it fails.
    nParent = nGetLigneChemin(-1, sParent.c_str());
  }
  if (!pszDernierTab || nParent >= 0) {
    bCree = bAjouteFils(nParent, pszDernierTab ? pszDernierTab + 1 : pszChemin, nPosition, true, nLigne);
  } else {
    // The missing levels are made on the way, as last children; the existing ones are reused.
    int64_t nCourant = -1;
    // For A, B, C joined by tabs with only A present: the first turn reuses A's row, the second
    // creates B as its last child, and the third creates C at the position asked for.
    const wchar_t* pszElement = pszChemin;
    for (;;) {
      const wchar_t* pszTab = wcschr(pszElement, kTab);
      const std::wstring sElement =
          pszTab ? std::wstring(pszElement, static_cast<size_t>(pszTab - pszElement)) : std::wstring(pszElement);
      bCree = bAjouteFils(nCourant, sElement.c_str(), pszTab ? ox::kTreeAddLast : nPosition, !pszTab, nLigne);
      // A missing row means the level could be neither found nor made, so nothing can go under it.
      // bCree reflects the last element treated, not the levels created above it.
      if (nLigne < 0 || !pszTab) break;
      nCourant = nLigne;
      pszElement = pszTab + 1;
    }
  }
  // An item that already existed keeps its identifier, images and attribute; the arguments apply
  // to a new one only.
  if (bCree && nLigne >= 0) {
    if (pszIdentifiant) {
      if (CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne)) pclNoeud->sIdentifiant.Affecte(pszIdentifiant);
    }
    SetSecondeImage(nLigne, pImage2, false);
    SetPremiereImage(nLigne, pImage1, false);
    if (pszAttribut) NoteAttribut(*this, nLigne, pszAttribut);
  }
  if (hGetHwnd()) Rafraichit();
  // Receives the row of an existing item as well, or -1 on failure, so the return value is needed
  // to know whether the item is new.
  if (pnLigne) *pnLigne = nLigne;
  return bCree;
}

int32_t CChampArbre::bInsereElement(const wchar_t* pszReference, const wchar_t* pszLibelle,
                                    const ArgumentImage* pImage1, const ArgumentImage* pImage2,
                                    const wchar_t* pszIdentifiant, uint32_t nPosition, const wchar_t* pszAttribut,
                                    int64_t* pnLigne) {
  // The reference path names a sibling, not the parent: the new item goes beside it under the same
  // parent. A 0 returned from here or from any later check leaves pnLigne unwritten.
  if (!pszReference || !pszLibelle) return 0;
  const int64_t nReference = nGetLigneChemin(-1, pszReference);
  if (nReference < 0) return 0;
  const CNoeudTableHierarchique* pclReference = pclGetNoeudLigne(nReference);
  if (!pclReference) return 0;
  int64_t nParent = nGetLigneParent(nReference);
  if (nParent < 0) nParent = -1;
  int64_t nIndice = 0;
  if (nParent < 0) {
    ValideRacines();
    // For the top level the reference's place is its position in the list of roots, which has to
    // be valid first.
    nIndice = std::find(m_racines.begin(), m_racines.end(), pclReference) - m_racines.begin();
  } else {
    nIndice = pclReference->nLignesAvant(false);
  }
  const bool bHomonyme = (nPosition & ox::kTreeAddDuplicate) != 0;
  // The duplicate flag is removed before the position is compared for equality; left in, "before"
  // combined with it would be taken for "after".
  nPosition &= ~ox::kTreeAddDuplicate;
  // Anything but "before" inserts after the reference: place 2 becomes 3.
  if (nPosition != ox::kTreeInsertBefore) ++nIndice;
  const std::wstring sLibelle = sSansMarqueurs(pszLibelle);
  const int64_t nExistant = nGetLigneChemin(nParent, sLibelle.c_str());
  CNoeudTableHierarchique* pclMembre = nullptr;
  // The lookup may answer with a caption that differs in case, which is not a duplicate; only the
  // exact text blocks the insertion or, with the flag, starts or extends a chain.
  if (nExistant >= 0 && sLibelleNoeud(pclGetNoeudLigne(nExistant)) == sLibelle) {
    if (!bHomonyme) return 0;
    pclMembre = pclGetNoeudLigne(nExistant);
  }
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
  if (bModeLibelleNoeud())
    valeurs[0].SetEntier(0);
  else
    valeurs[0].SetChaine(sLibelle.c_str());
  const int64_t nLigne = nInsereFils(valeurs.data(), nParent, nIndice, 1);
  if (nLigne < 0) return 0;
  CNoeudTableHierarchique* pclNouveau = pclGetNoeudLigne(nLigne);
  if (!pclNouveau) return 0;
  if (bModeLibelleNoeud()) pclNouveau->SetLibelle(sLibelle.c_str());
  // The new root may be anywhere in the list, so the index is dropped as a whole and rebuilt by
  // the next ValideRacines.
  if (!pclNouveau->pclParent) InvalideRacines();
  // A child placed beside another is no longer in sorted order with its siblings.
  if (CNoeudTableHierarchique* pclParent = pclNouveau->pclParent) pclParent->nDrapeaux &= ~ox::kNodeSorted;
  if (pclMembre) AjouteHomonyme(pclMembre, pclNouveau);
  if (pszIdentifiant) pclNouveau->sIdentifiant.Affecte(pszIdentifiant);
  SetSecondeImage(nLigne, pImage2, false);
  SetPremiereImage(nLigne, pImage1, false);
  if (pszAttribut) NoteAttribut(*this, nLigne, pszAttribut);
  DerouleAscendants(nLigne);
  if (pnLigne) *pnLigne = nLigne;
  return 1;
}

int32_t CChampArbre::bModifieElement(const wchar_t* pszChemin, const wchar_t* pszLibelle, const ArgumentImage* pImage1,
                                     bool bReinitialise1, const ArgumentImage* pImage2, bool bReinitialise2,
                                     const wchar_t* pszIdentifiant, const wchar_t* pszAttribut) {
  // A null caption, identifier or attribute leaves that part of the item as it is.
  if (!pszChemin) return 0;
  const int64_t nLigne = nGetLigneChemin(-1, pszChemin);
  if (nLigne < 0) return 0;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return 0;
  if (pszLibelle) EcritLibelleLigne(nLigne, pclNoeud, pszLibelle);
  // The test is needed because ChargeImageNoeud reads a null image without a reset as "no image"
  // and would erase the current one.
  if (pImage2 || bReinitialise2) SetSecondeImage(nLigne, pImage2, bReinitialise2);
  if (pImage1 || bReinitialise1) SetPremiereImage(nLigne, pImage1, bReinitialise1);
  // The node is fetched again after the caption and image writes, before its identifier is
  // touched.
  if ((pclNoeud = pclGetNoeudLigne(nLigne)) == nullptr) return 0;
  if (pszIdentifiant) pclNoeud->sIdentifiant.Affecte(pszIdentifiant);
  if (pszAttribut) NoteAttribut(*this, nLigne, pszAttribut);
  // Runs last, once the caption is final, since the links to the neighbours depend on it.
  LieHomonymes(nLigne);
  return 1;
}

void CChampArbre::EcritLibelleLigne(int64_t nLigne, CNoeudTableHierarchique* pclNoeud, const wchar_t* pszLibelle) {
  // The top-level index is keyed by caption, so a renamed root makes it stale.
  if (!pclNoeud->pclParent) InvalideRacines();
  if (bModeLibelleNoeud()) {
    pclNoeud->SetLibelle(pszLibelle);
    if (hGetHwnd()) RedessineLigne(nLigne, 0);
  } else {
    std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
    valeurs[0].SetChaine(pszLibelle);
    nModifieLigne(valeurs.data(), nLigne);
  }
}

// ---- Images

void CChampArbre::SetPremiereImage(int64_t nLigne, const ArgumentImage* pImage, bool bReinitialise) {
  ChargeImageNoeud(nLigne, false, pImage, bReinitialise);
}

void CChampArbre::SetSecondeImage(int64_t nLigne, const ArgumentImage* pImage, bool bReinitialise) {
  ChargeImageNoeud(nLigne, true, pImage, bReinitialise);
}

// Clears the slot, then fills it in one of four ways: reset leaves everything empty, a null
// argument records "no image", an image object is shared by reference, and a name is stored and
// loaded. The first and second slots follow the same path through the references below.
void CChampArbre::ChargeImageNoeud(int64_t nLigne, bool bSeconde, const ArgumentImage* pImage, bool bReinitialise) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  IImagePeintre*& pclImage = bSeconde ? pclNoeud->pclImage2 : pclNoeud->pclImage1;
  CChaine& sNom = bSeconde ? pclNoeud->sNomImage2 : pclNoeud->sNomImage1;
  CChaineVM& sValeur = bSeconde ? pclNoeud->sValeurImage2 : pclNoeud->sValeurImage1;
  // The node owns one reference on its image. The field is emptied before the release, so it no
  // longer points to an image that may be gone.
  if (IImagePeintre* pclAncienne = std::exchange(pclImage, nullptr)) pclAncienne->nLibere();
  sNom.Vide();
  sValeur.Libere();
  // Reset: the painter falls back on the control's default image.
  if (bReinitialise) return;
  if (!pImage) {
    // An explicit name is stored because an empty one would mean the default image, as after a
    // reset.
    sNom.Affecte(ox::kTreeNoImage);
  } else if (pImage->pclImage) {
    pclImage = pImage->pclImage;
    // The node's own reference, given back by the nLibere above on the next change, so the
    // caller's reference stays the caller's.
    pclImage->nAjouteReference();
  } else {
    const std::wstring sDonne = pImage->pszNom ? pImage->pszNom : L"";
    // Keeps the text exactly as given, while sNom receives the name actually used: for an empty
    // name, sValeur stays empty and sNom takes the style's.
    sValeur.nAffecte(sDonne.c_str(), -1);
    if (sDonne.find(kEsc) != std::wstring::npos) {
      // A styled text drawn in the image's place: nothing to load.
      sNom.Affecte(sDonne.c_str());
    } else {
      std::wstring sCharge = sDonne;
      if (sCharge.empty()) {
        const CElementStyleArbre* pclStyle = pclGetStyleArbreVue();
        if (pclStyle) sCharge = (bSeconde ? pclStyle->sTexteC : pclStyle->sTexteB).pszOuVide();
      }
      sNom.Affecte(sCharge.c_str());
      // If the style has no name either, nothing is loaded and the image pointer stays null.
      if (!sCharge.empty()) ChargeImageNoeudFichier(sCharge.c_str(), pclImage);
    }
  }
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
}

// ---- Homonym chains

void CChampArbre::AjouteHomonyme(CNoeudTableHierarchique* pclMembre, CNoeudTableHierarchique* pclNouveau) {
  // Any member of the chain will do, since the new node is linked after the tail. Linking a node
  // to itself would make a ring, on which the walks along the chain would never end.
  if (!pclMembre || !pclNouveau || pclMembre == pclNouveau) return;
  CNoeudTableHierarchique* pclQueue = pclMembre;
  while (pclQueue->pclHomonymeSuivant) pclQueue = pclQueue->pclHomonymeSuivant;
  pclQueue->pclHomonymeSuivant = pclNouveau;
  pclNouveau->pclHomonymePrecedent = pclQueue;
}

// Compares with regard to case, unlike the sorted search: "abc" and "ABC" are not homonyms here.
bool CChampArbre::bLibellesEgaux(const CNoeudTableHierarchique* pclA, const CNoeudTableHierarchique* pclB) {
  if (!pclA || !pclB) return false;
  if (bModeLibelleNoeud()) return wcscmp(pclA->sLibelle.pszOuVide(), pclB->sLibelle.pszOuVide()) == 0;
  std::wstring a, b;
  const bool bA = bGetLibelleNoeud(pclA, a);
  const bool bB = bGetLibelleNoeud(pclB, b);
  // The flags are compared too: a cell holding a number and an empty cell both give an empty text,
  // yet they do not count as equal.
  return bA == bB && a == b;
}

void CChampArbre::LieHomonymes(int64_t nLigne) {
  if (nLigne <= 0) return;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  // Only the direct siblings are compared. Equal captions are linked unless this node already has
  // a link on that side, which is then left in place.
  if (CNoeudTableHierarchique* pclAvant = pclNoeud->pclPrecedent) {
    if (bLibellesEgaux(pclNoeud, pclAvant)) {
      if (!pclNoeud->pclHomonymePrecedent) {
        pclNoeud->pclHomonymePrecedent = pclAvant;
        pclAvant->pclHomonymeSuivant = pclNoeud;
      }
    } else if (CNoeudTableHierarchique* pclAncien = std::exchange(pclNoeud->pclHomonymePrecedent, nullptr)) {
      // The exchange cleared this node's side; the former member's side is cleared as well, so
      // that the chain does not lead one way into a node that has left it.
      pclAncien->pclHomonymeSuivant = nullptr;
    }
  }
  if (CNoeudTableHierarchique* pclApres = pclNoeud->pclSuivant) {
    if (bLibellesEgaux(pclNoeud, pclApres)) {
      if (!pclNoeud->pclHomonymeSuivant) {
        pclNoeud->pclHomonymeSuivant = pclApres;
        pclApres->pclHomonymePrecedent = pclNoeud;
      }
    } else if (CNoeudTableHierarchique* pclAncien = std::exchange(pclNoeud->pclHomonymeSuivant, nullptr)) {
      pclAncien->pclHomonymePrecedent = nullptr;
    }
  }
}
