// Names of controls: the two name indexes of a container, lookup by name, automatic names and full names.
#include <algorithm>
#include <atomic>
#include <vector>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_type.h"
#include "controls/base/name_index.h"
#include "core/strings/wide_string.h"

namespace {

// `CChamp::bEstRepete`'s question for a control repeated in any way.
constexpr int32_t kRepetitionAny = 0;

// The process-wide counter of automatic names; it starts at 1 and is never reset.
std::atomic<int32_t> gCompteurNomsAuto{1};

bool bNomVide(const wchar_t* pszNom) { return !pszNom || !pszNom[0]; }

// The containers above one, each once: a chain that loops ends where it started over.
template <typename F>
void PourChaqueAncetre(CConteneurChamps* pclDepart, F fonction) {
  for (CConteneurChamps* pclConteneur = pclDepart; pclConteneur;) {
    fonction(*pclConteneur);
    CConteneurChamps* pclParent = pclConteneur->pclGetConteneurParent();
    if (pclParent == pclConteneur || pclParent == pclDepart) break;
    pclConteneur = pclParent;
  }
}

CChamp* pclChampDe(CObjet* pclObjet) { return pclObjet ? pclObjet->pclGetChamp() : nullptr; }

// The containers of the loopers that own a container or one of its ancestors: a looper's row stands outside the
// chain of parent containers, so what leaves a row's index leaves the looper's own container's indexes too.
std::vector<CConteneurChamps*> ConteneursDeBoucles(CConteneurChamps* pclDepart) {
  std::vector<CConteneurChamps*> tabParcourus;
  PourChaqueAncetre(pclDepart, [&](CConteneurChamps& conteneur) { tabParcourus.push_back(&conteneur); });
  std::vector<CConteneurChamps*> tabBoucles;
  for (CConteneurChamps* pclConteneur : tabParcourus) {
    CChamp* pclBoucle = pclConteneur->Proprietaire().pclGetZoneRepetee();
    CConteneurChamps* pclDeBoucle = pclBoucle ? pclBoucle->pclGetConteneur() : nullptr;
    if (!pclDeBoucle || std::find(tabParcourus.begin(), tabParcourus.end(), pclDeBoucle) != tabParcourus.end() ||
        std::find(tabBoucles.begin(), tabBoucles.end(), pclDeBoucle) != tabBoucles.end())
      continue;
    tabBoucles.push_back(pclDeBoucle);
  }
  return tabBoucles;
}

}  // namespace

// ---- Precedence

bool CConteneurChamps::bNouveauPrioritaire(CChamp* pclNouveau, CChamp* pclAncien) {
  if (!pclNouveau || !pclAncien) return false;
  CConteneurChamps* pclConteneurNouveau = pclNouveau->pclGetConteneur();
  CConteneurChamps* pclConteneurAncien = pclAncien->pclGetConteneur();
  if (!pclConteneurNouveau || !pclConteneurAncien) return false;
  CChamp* pclProprietaire = pclGetChampProprietaire();
  CChamp* cn = pclConteneurNouveau->pclGetChampProprietaire();
  CChamp* co = pclConteneurAncien->pclGetChampProprietaire();
  if (!pclProprietaire) return false;
  if (cn != co && cn == pclProprietaire) return true;
  CChamp* pn = pclNouveau->pclGetChampParent();
  CChamp* po = pclAncien->pclGetChampParent();
  if (pn != po && pn && pn == pclProprietaire) return true;
  const int32_t kColonne = static_cast<int32_t>(ox::ControlType::Column);
  return cn == co && pclAncien->nGetTypeChamp() == kColonne && pclNouveau->nGetTypeChamp() != kColonne;
}

// ---- Indexing

void CConteneurChamps::IndexeChamp(CChamp* pclChamp) {
  if (!pclChamp) return;
  const wchar_t* pszCle = pclChamp->pszGetNomIndex();
  // An unnamed control has no key: lookups of the empty name answer null anyway.
  if (bNomVide(pszCle)) return;
  // A control that keeps itself out of the indexes (the internal window of a table's cell) is not indexed.
  if (pclChamp->bHorsIndexNoms()) return;
  const bool bCrochets = pclChamp->bNomAvecIndice();
  const wchar_t* pszNom = pclChamp->pszGetNom();
  if (pclChamp->pclGetConteneur() == this) {
    CChamp* pclTitulaire = m_pIndexEnfants->pclCherche(pszCle);
    if (!pclTitulaire) {
      m_pIndexEnfants->Ajoute(pszCle, pclChamp);
    } else if (pclTitulaire != pclChamp && bNouveauPrioritaire(pclChamp, pclTitulaire)) {
      m_pIndexEnfants->Affecte(pszCle, pclChamp);
    }
    if (bCrochets) m_pIndexEnfants->AjouteSiAbsent(pszNom, pclChamp);
  }
  CChamp* pclTitulaire = m_pIndexDescendants->pclCherche(pszCle);
  if (pclTitulaire && (pclTitulaire == pclChamp || !bNouveauPrioritaire(pclChamp, pclTitulaire))) {
    if (bCrochets) m_pIndexDescendants->AjouteSiAbsent(pszNom, pclChamp);
    return;
  }
  m_pIndexDescendants->Affecte(pszCle, pclChamp);
  if (bCrochets) m_pIndexDescendants->Ajoute(pszNom, pclChamp);
  pclChamp->IndexeEnfantsDans(*this);
  PropageIndex(pclChamp);
}

bool CConteneurChamps::bNomDuProprietaire(CChamp* pclChamp) {
  CChamp* pclProprietaire = m_proprietaire.pclGetChampConteneurBase();
  if (!pclProprietaire) pclProprietaire = m_proprietaire.pclGetVoletOnglet();
  if (!pclProprietaire) pclProprietaire = m_proprietaire.pclGetBarreOutils();
  if (!pclProprietaire) pclProprietaire = m_proprietaire.pclGetVoletBoiteAOutils();
  return pclProprietaire && ox::bNomsEgaux(pclChamp->pszGetNom(), pclProprietaire->pszGetNom());
}

void CConteneurChamps::PropageIndex(CChamp* pclChamp) {
  CConteneurChamps* pclParent = pclGetConteneurParent();
  if (pclParent && pclParent != this && !bNomDuProprietaire(pclChamp)) pclParent->IndexeChamp(pclChamp);
}

void CConteneurChamps::DesindexeNom(CChamp* pclChamp, const wchar_t* pszCle) {
  if (!pclChamp) return;
  const bool bCrochets = pclChamp->bNomAvecIndice();
  const wchar_t* pszNom = pclChamp->pszGetNom();
  if (pclChamp->pclGetConteneur() == this) {
    m_pIndexEnfants->bRetireSiA(pszCle, pclChamp);
    if (bCrochets) m_pIndexEnfants->bRetireSiA(pszNom, pclChamp);
  }
  pclChamp->DesindexeEnfantsDans(*this);
  m_pIndexDescendants->bRetireSiA(pszCle, pclChamp);
  if (bCrochets) m_pIndexDescendants->bRetireSiA(pszNom, pclChamp);
}

void CConteneurChamps::DesindexeChamp(CChamp* pclChamp) {
  if (!pclChamp) return;
  PourChaqueAncetre(this, [&](CConteneurChamps& conteneur) {
    conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNomIndex());
    if (pclChamp->bNomAvecIndice()) conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNom());
  });
  for (CConteneurChamps* pclBoucle : ConteneursDeBoucles(this)) pclBoucle->DesindexeChamp(pclChamp);
}

void CConteneurChamps::IndexeNom(CChamp* pclChamp, const wchar_t* pszCle) {
  if (!pclChamp || bNomVide(pszCle)) return;
  PourChaqueAncetre(this, [&](CConteneurChamps& conteneur) {
    if (pclChamp->pclGetConteneur() == &conteneur) conteneur.m_pIndexEnfants->AjouteSiAbsent(pszCle, pclChamp);
    conteneur.m_pIndexDescendants->AjouteSiAbsent(pszCle, pclChamp);
  });
}

void CConteneurChamps::DesindexeCle(CChamp* pclChamp, const wchar_t* pszCle) {
  if (!pclChamp || bNomVide(pszCle)) return;
  PourChaqueAncetre(this, [&](CConteneurChamps& conteneur) {
    conteneur.m_pIndexEnfants->bRetireSiA(pszCle, pclChamp);
    conteneur.m_pIndexDescendants->bRetireSiA(pszCle, pclChamp);
  });
}

void CConteneurChamps::DesindexeNomRecursif(CChamp* pclChamp, const wchar_t* pszCle) {
  if (!pclChamp) return;
  PourChaqueAncetre(this, [&](CConteneurChamps& conteneur) { conteneur.DesindexeNom(pclChamp, pszCle); });
  for (CConteneurChamps* pclBoucle : ConteneursDeBoucles(this)) pclBoucle->DesindexeNomRecursif(pclChamp, pszCle);
}

void CConteneurChamps::RenommeDansIndex(const wchar_t* pszAncienNom, CChamp* pclChamp) {
  if (!pclChamp || bNomVide(pszAncienNom)) return;
  const wchar_t* pszNouveau = pclChamp->pszGetNom();
  PourChaqueAncetre(this, [&](CConteneurChamps& conteneur) {
    for (ox::NameIndex* pIndex : {conteneur.m_pIndexDescendants.get(), conteneur.m_pIndexEnfants.get()}) {
      // An entry of the old name that another control holds stays; the control's own one moves.
      if (pIndex->bRetireSiA(pszAncienNom, pclChamp) && !bNomVide(pszNouveau)) pIndex->Ajoute(pszNouveau, pclChamp);
    }
  });
}

void CConteneurChamps::PrepareIndex(int32_t nNombre) {
  if (nNombre <= static_cast<int32_t>(ox::kNameIndexBuckets)) return;
  m_pIndexDescendants->Reserve(static_cast<uint32_t>(2 * nNombre + 1));
  m_pIndexEnfants->Reserve(static_cast<uint32_t>(nNombre));
}

// ---- Lookup

CChamp* CConteneurChamps::pclChercheParNom(const wchar_t* pszNom) const {
  if (bNomVide(pszNom)) return nullptr;
  if (CChamp* pclChamp = m_pIndexEnfants->pclCherche(pszNom)) return pclChamp;
  // In design mode controls may not be indexed yet: the children are asked in order.
  if (!bModeConception()) return nullptr;
  for (CChamp* pclChamp : m_lstChamps)
    if (ox::bNomsEgaux(pclChamp->pszGetNom(), pszNom) && !pclChamp->bExcluRecherche()) return pclChamp;
  return nullptr;
}

CObjet* CConteneurChamps::pclChercheDansFenInternes(const wchar_t* pszNom) {
  // The internal window that an internal-window child shows, when it bears the name.
  for (CChamp* pclChamp : m_lstChamps) {
    CChamp* pclFenetre = pclChamp ? pclChamp->pclGetFenetreInterneAffichee() : nullptr;
    if (pclFenetre && ox::bNomsEgaux(pclFenetre->pszGetNom(), pszNom)) return pclFenetre;
  }
  return nullptr;
}

CObjet* CConteneurChamps::pclChercheDansOnglets(const wchar_t* pszNom) {
  // A pane of a tab child, by its alias or its name: the panes are the tab's own children, and a pane asked for
  // a name exactly answers itself when the name is its own.
  for (CChamp* pclChamp : m_lstChamps) {
    if (!dynamic_cast<ox::IOngletVolets*>(pclChamp)) continue;
    CConteneurChamps* pclVolets = pclChamp->pclGetConteneurEnfants();
    if (!pclVolets) continue;
    for (CChamp* pclVolet : pclVolets->m_lstChamps)
      if (dynamic_cast<ox::IVoletOnglet*>(pclVolet) && pclVolet->pclChercheObjet(pszNom, ox::kFindExact) == pclVolet)
        return pclVolet;
  }
  return nullptr;
}

CObjet* CConteneurChamps::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  switch (nMode) {
    case ox::kFindExact:
    case ox::kFindIndexOnly: {
      if (bNomVide(pszNom)) return nullptr;
      if (CChamp* pclChamp = m_pIndexDescendants->pclCherche(pszNom)) return pclChamp;
      if (CObjet* pclObjet = pclChercheDansFenInternes(pszNom)) return pclObjet;
      return pclChercheDansOnglets(pszNom);
    }
    case ox::kFindChildren:
    case ox::kFindDescend: {
      if (CChamp* pclChamp = pclChercheParNom(pszNom)) return pclChamp;
      if (m_proprietaire.pclGetElementPositionSelection()) return nullptr;
      CChamp* pclProprietaire = m_proprietaire.pclGetChampProprietaire();
      CChamp* pclExact =
          pclProprietaire ? pclChampDe(pclProprietaire->pclChercheObjet(pszNom, ox::kFindExact)) : nullptr;
      if (pclExact && pclExact->pclGetChampParent() == pclProprietaire) return pclExact;
      const int32_t nSousMode = nMode == ox::kFindDescend ? ox::kFindDescend : ox::kFindExact;
      for (CChamp* pclChamp : m_lstChamps)
        if (CObjet* pclTrouve = pclChamp->pclChercheObjet(pszNom, nSousMode)) return pclTrouve;
      return nullptr;
    }
    default:
      for (CChamp* pclChamp : m_lstChamps)
        if (CObjet* pclTrouve = pclChamp->pclChercheObjet(pszNom, ox::kFindExact)) return pclTrouve;
      return nullptr;
  }
}

void CConteneurChamps::GenereNomAuto(CChaine& sNom) {
  do {
    sNom.Formate(ox::kAutomaticNameFormat, gCompteurNomsAuto.fetch_add(1));
  } while (pclChercheParNom(sNom.psz()));
}

// ---- The control's side

const wchar_t* CChamp::pszGetNomIndex() { return bEstRepete(kRepetitionAny) ? pszGetNomRepetition() : pszGetNom(); }

const wchar_t* CChamp::pszGetNomRepetition() {
  CChamp* pclModele =
      m_hierarchie.pclConteneur ? m_hierarchie.pclConteneur->Proprietaire().pclGetModeleRepete(this) : nullptr;
  return pclModele && pclModele != this ? pclModele->pszGetNom() : pszGetNom();
}

int64_t CChamp::nGetLigneRepetition() {
  return m_hierarchie.pclConteneur ? m_hierarchie.pclConteneur->Proprietaire().nGetLigneRepetition() : -1;
}

bool CChamp::bNomAvecIndice() { return false; }

void CChamp::IndexeEnfantsDans(CConteneurChamps&) {}

void CChamp::DesindexeEnfantsDans(CConteneurChamps&) {}

CObjet* CChamp::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (nMode == ox::kFindChildren || nMode == ox::kFindIndexOnly || bNomVide(pszNom)) return nullptr;
  if (ox::bNomsEgaux(pszGetNom(), pszNom)) return this;
  // A control answers for its own name alone: a looper's row copy is found under its model's name by the looper.
  if (nMode != ox::kFindOutward) return nullptr;
  if (CConteneurChamps* pclConteneur = pclGetConteneur()) {
    if (CObjet* pclTrouve = pclConteneur->pclChercheObjet(pszNom, ox::kFindOutward)) return pclTrouve;
    CChamp* pclFenetre = pclGetChampFenetreMere();
    return pclFenetre && pclFenetre != this ? pclFenetre->pclChercheObjet(pszNom, ox::kFindOutward) : nullptr;
  }
  if (bAFenetreSysteme()) return nullptr;
  CChamp* pclHote = m_hierarchie.pclProprietaire;
  return pclHote && pclHote != this ? pclHote->pclChercheObjet(pszNom, ox::kFindOutward) : nullptr;
}

void CChamp::GetNomComplet(CChaine& sDestination) {
  sDestination.Vide();
  CChamp* pclModele = nullptr;
  if (bGetChampModele(pclModele) && pclModele && pclModele != this) {
    pclModele->GetNomComplet(sDestination);
    return;
  }
  CChamp* pclHote = m_hierarchie.pclProprietaire;
  if (bNomVide(pszGetNom()) && pclHote && pclHote != this) {
    pclHote->GetNomComplet(sDestination);
    return;
  }
  const auto ajouteNom = [&](const wchar_t* pszNom) {
    if (!sDestination.bVide()) sDestination.Ajoute(L".");
    sDestination.Ajoute(pszNom);
  };
  if (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur) {
    ox::IProprietaireConteneur& proprietaire = pclConteneur->Proprietaire();
    if (CChamp* pclBase = proprietaire.pclGetChampConteneurBase()) {
      if (pclBase != this) pclBase->GetNomComplet(sDestination);
      ajouteNom(pszGetNom());
      return;
    }
    if (CObjet* pclElement = proprietaire.pclGetElementPositionSelection()) {
      CChamp* pclHoteElement = ox::pclHoteElementSelection(*pclElement);
      if (pclHoteElement && pclHoteElement != this) pclHoteElement->GetNomComplet(sDestination);
      ajouteNom(pclElement->pszGetNom());
      ajouteNom(pszGetNom());
      return;
    }
  }
  CChamp* pclParent = pclGetChampParent();
  if (pclParent && pclParent != this) pclParent->GetNomComplet(sDestination);
  // A repeated control is named after its looper's row, counted from 1, and its template.
  if (bEstRepete(kRepetitionAny)) {
    if (const int64_t nLigne = nGetLigneRepetition(); nLigne >= 0)
      sDestination.AjouteFormate(L"[%lld]", static_cast<long long>(nLigne + 1));
    ajouteNom(pszGetNomRepetition());
    return;
  }
  ajouteNom(pszGetNom());
}

void CChamp::SetNom(const wchar_t* pszNom) {
  const CChaine sAncien(L"%s", pszGetNom());
  const CChaine sAncienneCle(L"%s", pszGetNomIndex());
  const bool bAvaitCrochets = bNomAvecIndice();
  CObjet::SetNom(pszNom);
  // Every rename re-keys the control in the indexes above it, whatever the window's state, so that no index
  // keeps an entry under a name the control no longer bears.
  if (sAncien.bEgal(pszGetNom())) return;
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  if (!pclConteneur) return;
  pclConteneur->RenommeDansIndex(sAncien.psz(), this);
  // A bracketed name is also keyed by the part before its bracket; that key moves too.
  if ((bAvaitCrochets || bNomAvecIndice()) && !sAncienneCle.bEgal(pszGetNomIndex())) {
    if (bAvaitCrochets) pclConteneur->DesindexeCle(this, sAncienneCle.psz());
    if (bNomAvecIndice()) pclConteneur->IndexeNom(this, pszGetNomIndex());
  }
}

// ---- Origin offsets inside the container

namespace {

// The container's origin offset for its children; none in a looper's row or outside a container.
POINT DecalageOrigine(CConteneurChamps* pclConteneur) {
  POINT decalage{};
  if (pclConteneur && !pclConteneur->Proprietaire().pclGetZoneRepetee())
    pclConteneur->Proprietaire().GetDecalageOrigine(decalage);
  return decalage;
}

}  // namespace

CConteneurChamps* CChamp::pclGetConteneurCoordonnees() {
  CChamp* pclOnglet = nullptr;
  if (m_hierarchie.bHorsVolet && bDansVoletOnglet(pclOnglet)) return pclOnglet->pclGetConteneur();
  return m_hierarchie.pclConteneur;
}

int32_t CChamp::nGetBordureX() { return DecalageOrigine(pclGetConteneurCoordonnees()).x; }

int32_t CChamp::nGetBordureY() { return DecalageOrigine(pclGetConteneurCoordonnees()).y; }
