// The hierarchical fill of a binding over data files: level 0 lists the roots, each element of level k has as
// children the elements of level k+1 whose link item equals its key item, and the walk goes depth first, creating
// each node through the owner's hierarchy description, eagerly or, on demand, with a deferred expansion per node
// that has children.
#include "controls/base/data/hierarchical_fill.h"

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_elements.h>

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
    void* pCurseur = std::exchange(niveau.pCurseur, nullptr);
    if (pCurseur && pCurseur != reinterpret_cast<void*>(-1)) delete static_cast<CCurseurVariable*>(pCurseur);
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

int64_t CLiaisonSource::AjouteElementNiveau(int64_t nParent, CTableauValeurs& valeurs, int32_t nValeurs,
                                            intptr_t nElement) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  if (!pclDescription) return -1;
  int32_t nPosition = -1;
  if (nElement == -1) bSauvePosition(nPosition, pszGetSource(), pszGetRubrique());
  return pclDescription->nAjouteElement(nParent, valeurs, nValeurs, nPosition, nElement);
}

namespace {

// The element of a level read into a row: the navigator's current element (first read) or its node's next one.
bool bLitElementVariable(CProprietaireLiaison& proprietaire, CNavigateurVariable& navigateur, bool bPremier,
                         CTableauValeurs& valeurs, int32_t nValeurs, IElementVM*& pElement, CXError* pclErreur) {
  CNoeudVariable* pclNoeud = navigateur.pclNoeudCourant();
  pElement = !pclNoeud ? nullptr : bPremier ? pclNoeud->pclElementCourant() : pclNoeud->pclElementSuivant();
  if (!pElement) return false;
  proprietaire.bLitElement(valeurs, nValeurs, pElement, pclErreur);
  return true;
}

}  // namespace

bool CLiaisonSource::bLitElementNiveau(bool bPremier, uint32_t nOptions, int64_t nParent, int64_t& nLigne,
                                       CXError* pclErreur) {
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(std::max(nValeurs, 1));
  IElementVM* pElement = nullptr;
  if (!bLitElementVariable(*m_pclProprietaire, m_navigateur, bPremier, valeurs, nValeurs, pElement, pclErreur))
    return false;
  bool bLie = true;
  if (!(nOptions & ox::kLevelReadOnly)) {
    // The row's own reference.
    pElement->nAjouteReference();
    nLigne = AjouteElementNiveau(nParent, valeurs, nValeurs, reinterpret_cast<intptr_t>(pElement));
    if (nLigne == -1) pElement->nLibereReference();
  }
  if (nLigne != -1) bLie = m_pclProprietaire->bLieElementLigne(nLigne, pElement, pclErreur);
  pElement->nLibereReference();
  return bLie;
}

bool CLiaisonSource::bLitPremierElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  if (bLieeVariable()) return bLitElementNiveau(true, nOptions, nParent, nLigne, pclErreur);
  CTableauValeurs valeurs(std::max(nValeurs, 1));
  if (!bLitPremierSource(nOptions, pclErreur)) return false;
  m_pclProprietaire->LitEnregistrement(m_pclContexte, valeurs, nValeurs, 0);
  if (!(nOptions & ox::kLevelReadOnly)) nLigne = AjouteElementNiveau(nParent, valeurs, nValeurs);
  return true;
}

bool CLiaisonSource::bLitSuivantElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  if (bLieeVariable()) return bLitElementNiveau(false, nOptions, nParent, nLigne, pclErreur);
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
    // The roots are read with the fill's options; a refused root level still reads its first record without a row.
    if (etat.nNiveau == 0) nOptions = etat.nOptions | (bAccepte ? 0 : ox::kLevelReadOnly);
  }
  IVariableVM* pVariable = nullptr;
  if (bLieeVariable()) {
    // The owner is told which variable's elements it reads, and holds access to it during the read.
    CNoeudVariable* pclNoeud = m_navigateur.pclNoeudCourant();
    m_pclProprietaire->pclGetDescriptionHierarchie()->SetChemin(pclNoeud ? pclNoeud->sNom().c_str() : L"");
    pVariable = pclNoeud ? pclNoeud->pclVariable() : nullptr;
    CXError erreurAcces;
    m_pclProprietaire->bDebutElement(pVariable, &erreurAcces);
  }
  const bool bLu = bPremiere ? bLitPremierElementNiveau(nOptions, etat.nLigneParent, nLigne, pclErreur)
                             : bLitSuivantElementNiveau(nOptions, etat.nLigneParent, nLigne, pclErreur);
  if (bLieeVariable()) {
    m_pclProprietaire->FinElement();
    if (pVariable) pVariable->nLibereReference();
  }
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

CChaine CLiaisonSource::sCheminMembre(const CEtatParcoursHierarchie& etat, int32_t nParent, int32_t nEnfant,
                                      int64_t nLusParent) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  Niveau parent, enfant;
  CChaine sChemin;
  if (nEnfant <= 0 || !bDecrit(*pclDescription, nParent, parent) || !bDecrit(*pclDescription, nEnfant, enfant))
    return sChemin;
  const std::wstring sSource = parent.sSource.pszOuVide(), sEnfant = enfant.sSource.pszOuVide();
  if (sSource.empty() || sEnfant.size() <= sSource.size() + 1 ||
      _wcsnicmp(sEnfant.c_str(), sSource.c_str(), sSource.size()) != 0 || sEnfant[sSource.size()] != L'.')
    return sChemin;
  const std::wstring sMembre = sEnfant.substr(sSource.size() + 1);
  const std::wstring sBase = !etat.sChemin.bVide() ? std::wstring(etat.sChemin.pszOuVide()) : sSource.substr(1);
  sChemin.Affecte((sBase + L"[" + std::to_wstring(nLusParent) + L"]." + sMembre).c_str());
  return sChemin;
}

bool CLiaisonSource::bLitPremierEnfantVariable(const CEtatParcoursHierarchie& /*etat*/, int32_t nNiveau,
                                               const CValeur& cle, const CChaine& sChemin, CXError* pclErreur) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  Niveau niveau;
  if (!bDecrit(*pclDescription, nNiveau, niveau)) return false;
  if (!sChemin.bVide())
    return m_navigateur.bPositionneChemin(sChemin.psz(), niveau.sLien.pszOuVide(), niveau.sRubrique.pszOuVide(),
                                          pclErreur);
  const wchar_t* pszSource = niveau.sSource.pszOuVide();
  return m_navigateur.bPositionne(pszSource[0] ? pszSource + 1 : pszSource, niveau.sLien.pszOuVide(), cle,
                                  niveau.sRubrique.pszOuVide(), pclErreur);
}

void CLiaisonSource::RestaureCurseur(void* pCurseur) {
  if (!pCurseur || pCurseur == reinterpret_cast<void*>(-1)) return;
  auto* pclCurseur = static_cast<CCurseurVariable*>(pCurseur);
  m_navigateur.SetNoeudCourant(pclCurseur->pclNoeud);
  if (!pclCurseur->pclNoeud || !pclCurseur->pclNoeud->bRestaureCurseur(pclCurseur)) delete pclCurseur;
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
  // A member array of the parent element needs no key.
  const CChaine sChemin = etat.bRecursive ? CChaine() : sCheminMembre(etat, nParent, nParent + 1, garde.nLusNiveau);
  if (parent.sCle.bVide() && sChemin.bVide()) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorLevelWithoutKey, nParent);
    recule();
    return false;
  }
  CValeur cle;
  if (sChemin.bVide()) {
    if (bLieeVariable()) {
      CNoeudVariable* pclNoeud = m_navigateur.pclNoeudCourant();
      CXError erreurCle;
      if (pclNoeud) pclNoeud->bLitMembre(cle, parent.sCle.psz(), &erreurCle);
    } else {
      LitValeurRubrique(cle, parent.sCle.psz(), 0);
    }
  }
  bNommeNiveau(etat, etat.nNiveau);
  int32_t nPosition = -1;
  const int32_t nEnfant = etat.bRecursive ? 0 : etat.nNiveau;
  // A row without children is a level that ends at once: the walk goes back up to the parent's record.
  if (bLieeVariable()) {
    garde.pCurseur = m_navigateur.pclCopieCurseur();
    garde.bSansEnfant = bLitPremierEnfantVariable(etat, nEnfant, cle, sChemin, pclErreur) ? 0 : 1;
  } else {
    garde.bSansEnfant = bLitPremierEnfant(nEnfant, cle, nPosition, pclErreur) ? 0 : 1;
  }
  if (garde.bSansEnfant && pclErreur && !pclErreur->bVide()) {
    pclLitElement(nPosition);
    RestaureCurseur(garde.pCurseur);
    recule();
    return false;
  }
  if (!sChemin.bVide()) etat.sChemin = sChemin;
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
  RestaureCurseur(niveau.pCurseur);
  etat.sChemin = niveau.sChemin;
  etat.nLigneParent = niveau.nLigneParent;
  etat.nLusNiveau = niveau.nLusNiveau;
}

bool CLiaisonSource::bAEnfants(CEtatParcoursHierarchie& etat, int64_t nLigne, CXError* pclErreur) {
  CDescriptionHierarchie* pclDescription = m_pclProprietaire->pclGetDescriptionHierarchie();
  if (!etat.bRecursive && !bLieeVariable()) {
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
  if (bLieeVariable()) {
    m_navigateur.SetDescription(pclDescription, this);
    Niveau racines;
    if (!bDecrit(*pclDescription, 0, racines)) return false;
    const wchar_t* pszSource = racines.sSource.pszOuVide();
    // Without roots the fill is simply empty; a variable that is missing fails it.
    CValeur racine;
    racine.SetChaine(L"");
    if (!m_navigateur.bPositionne(pszSource[0] ? pszSource + 1 : pszSource, racines.sLien.pszOuVide(), racine,
                                  racines.sRubrique.pszOuVide(), pclErreur) &&
        !m_navigateur.pclNoeudCourant()) {
      m_navigateur.Vide();
      return false;
    }
  }
  int32_t nPosition = -1;
  bool bTronque = false;
  if (!bParcourtNiveaux(etat, bTronque, nPosition, pclErreur)) {
    if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
    LibereNiveaux(etat);
    m_navigateur.Vide();
    return false;
  }
  if (!bTronque) {
    m_navigateur.Vide();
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
  m_navigateur.Vide();
  return true;
}

void CLiaisonSource::DeveloppeLigne(CEtatParcoursHierarchie& etatNoeud, int64_t nLigne) {
  CXError erreur;
  if (bLieeVariable()) {
    // The row's element is the parent whose key or member array gives the children.
    void* pElement = nullptr;
    if (!m_pclProprietaire->nGetElementLigne(nLigne, pElement) || !pElement) return;
    m_navigateur.PositionneSurElement(static_cast<IElementVM*>(pElement));
  } else if (!bPositionneSurLigne(nLigne)) {
    return;
  }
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
  if (bLieeVariable()) m_navigateur.Vide();
}
