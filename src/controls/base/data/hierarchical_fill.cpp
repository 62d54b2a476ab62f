// The hierarchical fill of a binding over data files: level 0 lists the roots, each element of level k has as
// children the elements of level k+1 whose link item equals its key item, and the walk goes depth first, creating
// each node through the owner's hierarchy description, eagerly or, on demand, with a deferred expansion per node
// that has children.
#include "controls/base/data/hierarchical_fill.h"

#include <ox220obj/database_manager.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "controls/base/data/source_binding.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "masks/numeric_mask.h"

namespace {

constexpr int32_t kResultatAjoute = 1;
constexpr int32_t kResultatErreur = 2;
constexpr int32_t kResultatLimite = 3;
constexpr int32_t kResultatFinNiveau = 4;
constexpr wchar_t kMasqueLimite[] = L"999 999 999 999 999";

struct Niveau {
  CChaine sSource, sRubrique, sTroisieme, sLien, sCle;
};

bool bDecrit(CDescriptionHierarchie& description, int32_t nNiveau, Niveau& niveau) {
  return description.bDecritNiveau(nNiveau, niveau.sSource, niveau.sRubrique, niveau.sTroisieme, niveau.sLien,
                                   niveau.sCle);
}

}  // namespace

void CDeveloppementDiffere::Developpe(int64_t nLigne) {
  if (m_pclLiaison) m_pclLiaison->DeveloppeLigne(m_etat, nLigne);
}

bool CLiaisonSource::bRubriqueNumerique(int32_t nType) {
  switch (nType) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 12:
    case 13:
    case 17:
    case 19:
    case 20:
    case 22:
    case 26:
    case 27:
    case 28:
    case 31:
      return true;
    default:
      return false;
  }
}

void CLiaisonSource::LibereNiveaux(CEtatParcoursHierarchie& etat) {
  for (stNiveauParcours& niveau : etat.niveaux) {
    pclLitElement(std::exchange(niveau.nPosition, -1));
    niveau.sChemin.Vide();
  }
  etat.niveaux.clear();
}

bool CLiaisonSource::bNommeNiveau(CEtatParcoursHierarchie& etat, int32_t nNiveau) {
  CDescriptionHierarchie* pclDescription =
      m_pclProprietaire ? m_pclProprietaire->pclGetDescriptionHierarchie() : nullptr;
  Niveau niveau;
  if (!pclDescription || !bDecrit(*pclDescription, etat.bRecursive ? 0 : nNiveau, niveau)) return false;
  m_sSource = niveau.sSource;
  m_sRubrique = niveau.sRubrique;
  return true;
}

// ---- Reading the elements of a level

int64_t CLiaisonSource::AjouteElementNiveau(int64_t nParent, CTableauValeurs& valeurs, int32_t nValeurs) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  if (!pclDescription) return -1;
  int32_t nPosition = -1;
  bSauvePosition(nPosition, pszGetSource(), pszGetRubrique());
  return pclDescription->nAjouteElement(nParent, valeurs, nValeurs, nPosition, -1);
}

bool CLiaisonSource::bLitPremierElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(std::max(nValeurs, 1));
  if (!bLitPremierSource(nOptions, pclErreur)) return false;
  m_pclProprietaire->LitEnregistrement(m_pclContexte, valeurs, nValeurs, 0);
  if (!(nOptions & ox::kLevelReadOnly)) nLigne = AjouteElementNiveau(nParent, valeurs, nValeurs);
  return true;
}

bool CLiaisonSource::bLitSuivantElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(std::max(nValeurs, 1));
  if (!bLitSuivantSource(0, pclErreur)) return false;
  m_pclProprietaire->LitEnregistrement(m_pclContexte, valeurs, nValeurs, 0);
  if (!(nOptions & ox::kLevelReadOnly)) nLigne = AjouteElementNiveau(nParent, valeurs, nValeurs);
  return true;
}

int32_t CLiaisonSource::nLitElementNiveau(CEtatParcoursHierarchie& etat, int64_t& nLigne, CXError* pclErreur) {
  if (!m_pclProprietaire || !m_pclProprietaire->pclGetDescriptionHierarchie()) return kResultatErreur;
  const bool bPremiere = etat.nLusNiveau == 0;
  int32_t bAccepte = 1;
  AccepteElement(etat.nNiveau, bAccepte);
  nLigne = bAccepte ? -1 : etat.nLigneParent;
  uint32_t nOptions = bAccepte ? 0 : ox::kLevelReadOnly;
  if (bPremiere) {
    nOptions |= ox::kLevelFirstRead;
    if (etat.nOptions & ox::kLevelReadOnly) nOptions = ox::kLevelReadOnly;
    if (etat.nNiveau == 0) nOptions = etat.nOptions;
  }
  const bool bLu = bPremiere ? bLitPremierElementNiveau(nOptions, etat.nLigneParent, nLigne, pclErreur)
                             : bLitSuivantElementNiveau(nOptions, etat.nLigneParent, nLigne, pclErreur);
  if (!bLu) return !pclErreur || pclErreur->bVide() ? kResultatFinNiveau : kResultatErreur;
  if (nLigne != -1) {
    ++etat.nTotal;
    ++etat.nLusNiveau;
  } else if (!bAccepte || (nOptions & ox::kLevelReadOnly)) {
    // Read without adding: the element still counts as read at its level.
    ++etat.nLusNiveau;
  }
  return etat.nTotal >= etat.nLimite ? kResultatLimite : kResultatAjoute;
}

// ---- Levels

bool CLiaisonSource::bLitPremierEnfant(int32_t nNiveau, const CValeur& cle, int32_t& nPosition, CXError* pclErreur) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  Niveau niveau;
  if (!bDecrit(*pclDescription, nNiveau, niveau)) return false;
  // What leaving the level restores: the source's position before its children were searched. It is kept when
  // no child is found too, so that the walk goes on from the parent's record.
  bSauvePosition(nPosition, niveau.sSource.psz(), L"");
  int32_t nEtat = 1;
  const bool bTrouve =
      m_pclContexte->bChercheEntre(niveau.sSource.psz(), niveau.sLien.psz(), &cle, &cle, ox::kQfSearchRange) &&
      m_pclContexte->bInformation(&nEtat, ox::kQfInfoRecordState) && nEtat == 0;
  if (!bTrouve) CopieErreurContexte(pclErreur);
  return bTrouve;
}

bool CLiaisonSource::bDebutParcours(CEtatParcoursHierarchie& etat, int32_t& nPosition, CXError* pclErreur) {
  nPosition = -1;
  bNommeNiveau(etat, etat.nNiveau);
  if (bLieeVariable() || !etat.bRecursive || etat.nTotal != 0) return true;
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  Niveau niveau;
  if (!bDecrit(*pclDescription, 0, niveau)) return false;
  // The roots of a recursive file: the records whose link item is empty, or 0 for a numeric one.
  int32_t nType = 0, nCle = 0;
  m_pclContexte->bDecritRubrique(niveau.sSource.psz(), niveau.sLien.psz(), &nType, &nCle);
  CValeur racine;
  if (bRubriqueNumerique(nType))
    racine.SetEntier(0);
  else
    racine.SetChaine(L"");
  // Without roots the first level is simply empty.
  bLitPremierEnfant(0, racine, nPosition, pclErreur);
  return true;
}

bool CLiaisonSource::bDescendNiveau(CEtatParcoursHierarchie& etat, int64_t nLigne, CXError* pclErreur) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  stNiveauParcours garde;
  garde.nLigneParent = etat.nLigneParent;
  garde.nLusNiveau = etat.nLusNiveau;
  garde.sChemin = etat.sChemin;
  const int32_t nParent = etat.nNiveau;
  Niveau parent;
  if (!bDecrit(*pclDescription, etat.bRecursive ? 0 : nParent, parent)) return false;
  Niveau enfant;
  if (!bDecrit(*pclDescription, etat.bRecursive ? 0 : nParent + 1, enfant)) return false;
  ++etat.nNiveau;
  etat.nLigneParent = nLigne;
  etat.nLusNiveau = 0;
  auto recule = [&] {
    --etat.nNiveau;
    etat.nLigneParent = garde.nLigneParent;
    etat.nLusNiveau = garde.nLusNiveau;
    etat.sChemin = garde.sChemin;
  };
  if (parent.sCle.bVide()) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorLevelWithoutKey, nParent);
    recule();
    return false;
  }
  CValeur cle;
  LitValeurRubrique(cle, parent.sCle.psz(), 0);
  bNommeNiveau(etat, etat.nNiveau);
  int32_t nPosition = -1;
  // A row without children is a level that ends at once: the walk goes back up to the parent's record.
  garde.bSansEnfant = bLitPremierEnfant(etat.bRecursive ? 0 : etat.nNiveau, cle, nPosition, pclErreur) ? 0 : 1;
  if (garde.bSansEnfant && pclErreur && !pclErreur->bVide()) {
    pclLitElement(nPosition);
    recule();
    return false;
  }
  garde.nPosition = nPosition;
  etat.niveaux.push_back(garde);
  return true;
}

void CLiaisonSource::RemonteNiveau(CEtatParcoursHierarchie& etat) {
  if (etat.niveaux.empty()) return;
  --etat.nNiveau;
  bNommeNiveau(etat, etat.nNiveau);
  stNiveauParcours niveau = etat.niveaux.back();
  etat.niveaux.pop_back();
  if (niveau.nPosition != -1) bEcritElement(niveau.nPosition, ox::kQfRestoreRelease | ox::kQfRestoreReread, 0);
  etat.sChemin = niveau.sChemin;
  etat.nLigneParent = niveau.nLigneParent;
  etat.nLusNiveau = niveau.nLusNiveau;
}

bool CLiaisonSource::bAEnfants(CEtatParcoursHierarchie& etat, int64_t nLigne, CXError* pclErreur) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  if (!etat.bRecursive) {
    Niveau courant, suivant;
    if (!bDecrit(*pclDescription, etat.nNiveau, courant) || !bDecrit(*pclDescription, etat.nNiveau + 1, suivant))
      return false;
    CValeur cle;
    LitValeurRubrique(cle, courant.sCle.psz(), 0);
    // The next level's source is another file: the search leaves this level's record where it is.
    int32_t nEtat = 1;
    return m_pclContexte->bCherche(suivant.sSource.psz(), suivant.sLien.psz(), &cle, ox::kQfSearchExact) &&
           m_pclContexte->bInformation(&nEtat, ox::kQfInfoRecordState) && nEtat == 0;
  }
  CEtatParcoursHierarchie essai = etat;
  essai.niveaux.clear();
  const int32_t nIci = nSauvePosition(true);
  bool bEnfants = false;
  if (bDescendNiveau(essai, nLigne, pclErreur)) {
    essai.nOptions |= ox::kLevelReadOnly;
    int64_t nEnfant = -1;
    const int32_t nResultat =
        essai.niveaux.back().bSansEnfant ? kResultatFinNiveau : nLitElementNiveau(essai, nEnfant, nullptr);
    bEnfants = nResultat == kResultatAjoute || nResultat == kResultatLimite;
    RemonteNiveau(essai);
  }
  LibereNiveaux(essai);
  if (nIci != -1) bEcritElement(nIci, ox::kQfRestoreRelease | ox::kQfRestoreReread, 0);
  return bEnfants;
}

// ---- The walk

bool CLiaisonSource::bParcourtNiveaux(CEtatParcoursHierarchie& etat, bool& bTronque, int32_t& nPosition,
                                      CXError* pclErreur) {
  bTronque = false;
  if (!bDebutParcours(etat, nPosition, pclErreur)) return false;
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  for (;;) {
    // A level whose parent had no child ends at once.
    const bool bSansEnfant = !etat.niveaux.empty() && etat.niveaux.back().bSansEnfant && etat.nLusNiveau == 0;
    int64_t nLigne = -1;
    const int32_t nResultat = bSansEnfant ? kResultatFinNiveau : nLitElementNiveau(etat, nLigne, pclErreur);
    if (nResultat == kResultatErreur) {
      bTronque = false;
      return false;
    }
    if (nResultat == kResultatFinNiveau) {
      if (etat.nNiveau == 0 || pclDescription->bDeveloppementADemande()) return true;
      RemonteNiveau(etat);
      continue;
    }
    if (etat.nNiveau < etat.nNiveauMax) {
      if (!pclDescription->bDeveloppementADemande()) {
        if (!bDescendNiveau(etat, nLigne, pclErreur)) return false;
      } else if (bAEnfants(etat, nLigne, pclErreur)) {
        pclDescription->AttacheDeveloppement(nLigne, new CDeveloppementDiffere(this, etat));
      }
    } else if (etat.bRecursive) {
      if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorRecursionTooDeep, etat.nNiveau);
      return false;
    }
    if (nResultat == kResultatLimite) {
      bTronque = true;
      return true;
    }
  }
}

bool CLiaisonSource::bRemplitHierarchie(uint32_t nOptions, CXError* pclErreur) {
  CDescriptionHierarchie* pclDescription =
      m_pclProprietaire ? m_pclProprietaire->pclGetDescriptionHierarchie() : nullptr;
  if (!pclDescription) return false;
  CEtatParcoursHierarchie etat;
  etat.bRecursive = pclDescription->bRecursive() ? 1 : 0;
  const int64_t nMaximum = m_pclProprietaire->nGetNbLignesMax();
  const int64_t nLimite = bLieeVariable() ? ox::kUnlimitedFill : pclDescription->nGetLimite();
  m_nLimiteRemplissage = static_cast<int32_t>(std::min<int64_t>(nLimite, INT32_MAX));
  m_nModeRemplissage = 1;
  etat.nLimite = std::min(nMaximum, nLimite);
  etat.nNiveauMax = pclDescription->nGetNiveauMax();
  etat.nOptions = nOptions;
  // TODO(bridge): a variable's hierarchy is walked through the variable navigator (a child level as a member array
  // of its parent element or as the elements of another array whose link item holds the parent's key, each level
  // kept by a cursor); until it exists a tree bound to a variable fills nothing.
  if (bLieeVariable()) return false;
  int32_t nPosition = -1;
  bool bTronque = false;
  if (!bParcourtNiveaux(etat, bTronque, nPosition, pclErreur)) {
    if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
    LibereNiveaux(etat);
    return false;
  }
  if (!bTronque) {
    if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
    LibereNiveaux(etat);
    return true;
  }
  if (etat.nTotal < nMaximum) {
    // The fill limit stopped it: the binding keeps the state to go on later.
    if (m_pEtatSauve) LibereNiveaux(*m_pEtatSauve);
    m_pEtatSauve = std::make_unique<CEtatParcoursHierarchie>(etat);
    bNommeNiveau(etat, 0);
    ContinueRemplissage(static_cast<int32_t>(etat.nTotal & 0xFFFF));
    if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
    return true;
  }
  if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
  CXError avertissement;
  CChaine sNombre;
  sNombre.AffecteEntier64(etat.nLimite);
  CMasqueNumerique masque(kMasqueLimite);
  CChaine sTexte;
  masque.bFormateAffichage(sNombre.pszOuVide(), sTexte, nullptr);
  CXError::SetErreur(&avertissement, &gstDescripteurModule, ox::kErrorTooManyRows, sTexte.pszOuVide());
  pclDescription->SignaleAvertissement(avertissement);
  LibereNiveaux(etat);
  return true;
}

void CLiaisonSource::DeveloppeLigne(CEtatParcoursHierarchie& etatNoeud, int64_t nLigne) {
  CXError erreur;
  if (!bPositionneSurLigne(nLigne)) return;
  CEtatParcoursHierarchie etat = etatNoeud;
  etat.niveaux.clear();
  int32_t nPosition = -1;
  if (!bDebutParcours(etat, nPosition, &erreur)) {
    if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
    return;
  }
  if (bDescendNiveau(etat, nLigne, &erreur)) {
    etat.nLimite = ox::kUnlimitedFill;
    etat.nLigneParent = nLigne;
    int32_t nPositionParcours = -1;
    bool bTronque = false;
    // The node's children were positioned already: the walk reads them without searching the roots again.
    etat.nTotal = std::max<int64_t>(etat.nTotal, 1);
    bParcourtNiveaux(etat, bTronque, nPositionParcours, &erreur);
    if (nPositionParcours != -1) bEcritElement(nPositionParcours, ox::kQfRestoreRelease, 0);
    if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
    while (etat.niveaux.size() > 0) RemonteNiveau(etat);
  } else if (nPosition != -1) {
    bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
  }
  LibereNiveaux(etat);
}
