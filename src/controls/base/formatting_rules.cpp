#include "controls/base/formatting_rules.h"

#include <algorithm>
#include <vector>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/property.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/numbers/number_text.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

// The smallest record of each kind: a version and a size word. A count of records is refused when that many
// cannot fit in what remains.
constexpr uint32_t kSmallestRecord = 8;

// A property number read from a record must be one of the property table: the action and the condition give it
// to the control as they are.
void VerifiePropriete(int32_t nPropriete) {
  if (ox::bProprieteValide(nPropriete)) return;
  wchar_t texte[ox::kInteger64TextCapacity];
  throw _CXErrorModule1(ox::kErrorInvalidValue, pszEntier64VersTexte(texte, nPropriete));
}

// Appends an object to an array of references and takes one.
template <typename T>
void AjouteAvecReference(CTableau<T*>& tableau, T* pclObjet) {
  pclObjet->AjouteReference();
  tableau.Ajoute(pclObjet);
}

// Releases every object of an array of references and empties it.
template <typename T>
void VideReferences(CTableau<T*>& tableau) {
  // The array is emptied first: a release never finds itself in it.
  CTableau<T*> objets(std::move(tableau));
  tableau = CTableau<T*>(objets.nPas());
  for (T* pclObjet : objets) ox::Reference<T>::Adopt(pclObjet).Reset();
}

// The object at the index with a new reference, or null outside the array.
template <typename T>
T* pclAvecReference(const CTableau<T*>& tableau, int32_t nIndice) {
  if (nIndice < 0 || nIndice >= tableau.nNombre()) return nullptr;
  T* pclObjet = tableau[nIndice];
  pclObjet->AjouteReference();
  return pclObjet;
}

bool bValeursEgales(const CValeur& a, const CValeur& b) {
  int32_t reponse = 0;
  // A comparison that the value service refuses counts as a difference.
  return nEgaliteValeurs(a, b, &reponse) == ox::kResultOk && reponse != 0;
}

}  // namespace

// ---- Conditions

CConditionMef::CConditionMef() { m_valeur.SetChaine(L""); }

int32_t CConditionMef::nGetParametre() {
  switch (m_nGenre) {
    case ox::kConditionState:
      return m_nEtat;
    case ox::kConditionProperty:
      return m_nPropriete;
    default:
      return 0;
  }
}

void CConditionMef::Set(int32_t nGenre, int32_t nParametre, int32_t nOperateur, const CValeur& valeur) {
  m_nGenre = nGenre;
  if (nGenre == ox::kConditionState) m_nEtat = nParametre;
  if (nGenre == ox::kConditionProperty) m_nPropriete = nParametre;
  m_nOperateur = nOperateur;
  m_valeur.Affecte(valeur);
}

bool CConditionMef::bEgale(CConditionMef& autre) {
  if (m_nGenre != autre.m_nGenre || nGetParametre() != autre.nGetParametre()) return false;
  if (m_nGenre != ox::kConditionProperty) return true;
  return m_nOperateur == autre.m_nOperateur && bValeursEgales(m_valeur, autre.m_valeur);
}

int32_t CConditionMef::nCompare(CConditionMef& autre) {
  if (m_nGenre != autre.m_nGenre) return m_nGenre < autre.m_nGenre ? -1 : 1;
  const int32_t a = nGetParametre(), b = autre.nGetParametre();
  if (a != b) return a < b ? -1 : 1;
  if (m_nGenre != ox::kConditionProperty) return 0;
  if (m_nOperateur != autre.m_nOperateur) return m_nOperateur < autre.m_nOperateur ? -1 : 1;
  int32_t reponse = 0;
  if (nInferieurValeurs(m_valeur, autre.m_valeur, &reponse) == ox::kResultOk && reponse) return -1;
  reponse = 0;
  if (nSuperieurValeurs(m_valeur, autre.m_valeur, &reponse) == ox::kResultOk && reponse) return 1;
  return 0;
}

void CConditionMef::Sauve(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kConditionVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_nGenre));
  flux.EcritEntier(static_cast<uint32_t>(m_nEtat));
  flux.EcritEntier(static_cast<uint32_t>(m_nPropriete));
  flux.EcritEntier(static_cast<uint32_t>(m_nOperateur));
  m_valeur.SauveFlux(flux);
}

void CConditionMef::Charge(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kConditionVersion, ox::kConditionNewestReadable);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const int32_t nGenre = ox::nLitMotSigne(flux);
  const int32_t nEtat = ox::nLitMotSigne(flux);
  const int32_t nPropriete = ox::nLitMotSigne(flux);
  const int32_t nOperateur = ox::nLitMotSigne(flux);
  if (nGenre == ox::kConditionProperty) VerifiePropriete(nPropriete);
  CValeur valeur;
  if (!valeur.ChargeFlux(flux)) ox::ThrowRecordCut(ox::kRecordWordSize, flux.nReste());
  m_nGenre = nGenre;
  m_nEtat = nEtat;
  m_nPropriete = nPropriete;
  m_nOperateur = nOperateur;
  m_valeur.Affecte(valeur);
  bloc.Ferme();
}

// ---- Actions

CActionMef::CActionMef() { m_valeur.SetEntier(0); }

int32_t CActionMef::nGetParametre() {
  switch (m_nGenre) {
    case ox::kActionProperty:
      return m_nPropriete;
    case ox::kActionImage:
      return m_nOptionImage;
    default:
      return -1;
  }
}

void CActionMef::Set(int32_t nGenre, const CValeur& parametre, const CValeur& valeur) {
  const int32_t nParametre = nValeurEntier(parametre);
  m_nGenre = nGenre;
  if (nGenre == ox::kActionProperty) {
    m_nPropriete = nParametre;
    m_valeur.Affecte(valeur);
  } else if (nGenre == ox::kActionImage) {
    m_nOptionImage = nParametre;
  }
}

void CActionMef::Sauve(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kActionVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_nGenre));
  flux.EcritEntier(static_cast<uint32_t>(m_nPropriete));
  m_valeur.SauveFlux(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_nOptionImage));
}

void CActionMef::Charge(CFluxMemoire& flux) {
  const uint32_t version = nLitVersion(flux, ox::kActionOldestReadable, ox::kActionNewestReadable);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const int32_t nGenre = ox::nLitMotSigne(flux);
  const int32_t nPropriete = ox::nLitMotSigne(flux);
  if (nGenre == ox::kActionProperty) VerifiePropriete(nPropriete);
  CValeur valeur;
  if (!valeur.ChargeFlux(flux)) ox::ThrowRecordCut(ox::kRecordWordSize, flux.nReste());
  int32_t nOptionImage = ox::kNewActionImageOption;
  if (version >= ox::kActionVersion) nOptionImage = ox::nLitMotSigne(flux);
  m_nGenre = nGenre;
  m_nPropriete = nPropriete;
  m_valeur.Affecte(valeur);
  m_nOptionImage = nOptionImage;
  bloc.Ferme();
}

// ---- Rules

CRegleMef::~CRegleMef() {
  SupprimeConditions();
  SupprimeActions();
}

IConditionMef* CRegleMef::pclGetCondition(int32_t nIndice) { return pclAvecReference(m_tabConditions, nIndice); }

IConditionMef* CRegleMef::pclCreeCondition() { return new CConditionMef(); }

bool CRegleMef::bAjouteCondition(IConditionMef* pclInterface) {
  if (!pclInterface) return false;
  CConditionMef* pclCondition = pclInterface->pclObjet();
  for (CConditionMef* pclPresente : m_tabConditions)
    if (pclPresente->bEgale(*pclCondition)) return false;
  AjouteAvecReference(m_tabConditions, pclCondition);
  return true;
}

bool CRegleMef::bSupprimeCondition(IConditionMef* pclInterface) {
  if (!pclInterface) return false;
  CConditionMef* pclCondition = pclInterface->pclObjet();
  for (int32_t i = 0; i < m_tabConditions.nNombre(); ++i) {
    CConditionMef* pclPresente = m_tabConditions[i];
    if (!pclPresente->bEgale(*pclCondition)) continue;
    m_tabConditions.Supprime(i);
    ox::Reference<CConditionMef>::Adopt(pclPresente).Reset();
    return true;
  }
  return false;
}

void CRegleMef::SupprimeConditions() { VideReferences(m_tabConditions); }

IActionMef* CRegleMef::pclGetAction(int32_t nIndice) { return pclAvecReference(m_tabActions, nIndice); }

IActionMef* CRegleMef::pclCreeAction() { return new CActionMef(); }

bool CRegleMef::bAjouteAction(IActionMef* pclInterface) {
  if (!pclInterface) return false;
  AjouteAvecReference(m_tabActions, pclInterface->pclObjet());
  return true;
}

bool CRegleMef::bSupprimeAction(IActionMef* pclInterface) {
  if (!pclInterface) return false;
  CActionMef* pclAction = pclInterface->pclObjet();
  for (int32_t i = 0; i < m_tabActions.nNombre(); ++i) {
    if (m_tabActions[i] != pclAction) continue;
    m_tabActions.Supprime(i);
    ox::Reference<CActionMef>::Adopt(pclAction).Reset();
    return true;
  }
  return false;
}

void CRegleMef::SupprimeActions() { VideReferences(m_tabActions); }

bool CRegleMef::bEgale(IRegleMef* pclInterface) {
  if (!pclInterface) return false;
  CRegleMef* pclAutre = pclInterface->pclObjet();
  if (pclAutre == this) return true;
  if (m_tabConditions.nNombre() != pclAutre->m_tabConditions.nNombre()) return false;
  // Conditions in any order: both lists sorted by the condition ordering, then compared position by position.
  const auto trie = [](const CTableau<CConditionMef*>& tableau) {
    std::vector<CConditionMef*> conditions(tableau.begin(), tableau.end());
    std::sort(conditions.begin(), conditions.end(),
              [](CConditionMef* a, CConditionMef* b) { return a->nCompare(*b) < 0; });
    return conditions;
  };
  const std::vector<CConditionMef*> miennes = trie(m_tabConditions);
  const std::vector<CConditionMef*> autres = trie(pclAutre->m_tabConditions);
  for (size_t i = 0; i < miennes.size(); ++i)
    if (!miennes[i]->bEgale(*autres[i])) return false;
  return true;
}

void CRegleMef::Sauve(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kRuleVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_tabConditions.nNombre()));
  for (const CConditionMef* pclCondition : m_tabConditions) pclCondition->Sauve(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_tabActions.nNombre()));
  for (const CActionMef* pclAction : m_tabActions) pclAction->Sauve(flux);
}

void CRegleMef::Charge(CFluxMemoire& flux) {
  SupprimeConditions();
  SupprimeActions();
  nLitVersion(flux, ox::kRuleVersion, ox::kRuleNewestReadable);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const uint32_t nConditions = ox::nLitNombre(flux, kSmallestRecord);
  for (uint32_t i = 0; i < nConditions; ++i) {
    auto* pclCondition = new CConditionMef();
    m_tabConditions.Ajoute(pclCondition);  // the creation's reference is the array's
    pclCondition->Charge(flux);
  }
  const uint32_t nActions = ox::nLitNombre(flux, kSmallestRecord);
  for (uint32_t i = 0; i < nActions; ++i) {
    auto* pclAction = new CActionMef();
    m_tabActions.Ajoute(pclAction);
    pclAction->Charge(flux);
  }
  bloc.Ferme();
}

// ---- Rule sets

CReglesMef::~CReglesMef() { Vide(); }

void CReglesMef::Vide() { VideReferences(m_tabRegles); }

IRegleMef* CReglesMef::pclGetRegle(int32_t nIndice) { return pclAvecReference(m_tabRegles, nIndice); }

IRegleMef* CReglesMef::pclCreeRegle() { return new CRegleMef(); }

bool CReglesMef::bAjouteRegle(IRegleMef* pclInterface) {
  if (!pclInterface) return false;
  for (CRegleMef* pclPresente : m_tabRegles)
    if (pclPresente->bEgale(pclInterface)) return false;
  AjouteAvecReference(m_tabRegles, pclInterface->pclObjet());
  return true;
}

bool CReglesMef::bSupprimeRegle(IRegleMef* pclInterface) {
  if (!pclInterface) return false;
  for (int32_t i = 0; i < m_tabRegles.nNombre(); ++i) {
    CRegleMef* pclPresente = m_tabRegles[i];
    if (!pclPresente->bEgale(pclInterface)) continue;
    m_tabRegles.Supprime(i);
    ox::Reference<CRegleMef>::Adopt(pclPresente).Reset();
    return true;
  }
  return false;
}

void CReglesMef::SauveTampon(CTampon& tampon) {
  CFluxMemoire flux;
  Sauve(flux);
  const uint32_t nOctets = flux.nRembobine();
  tampon.AffecteOctets(flux.pDonnees(), nOctets);
}

void CReglesMef::ChargeTampon(const CTampon* pTampon) {
  if (!pTampon || pTampon->nTaille() == 0) return;
  CFluxMemoire flux;
  flux.Ecrit(pTampon->pOctets(), pTampon->nTaille());
  flux.Positionne(0, ox::kSeekFromStart);
  Charge(flux);
}

void CReglesMef::Sauve(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kRuleSetVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_tabRegles.nNombre()));
  for (const CRegleMef* pclRegle : m_tabRegles) pclRegle->Sauve(flux);
}

void CReglesMef::Charge(CFluxMemoire& flux) {
  Vide();
  nLitVersion(flux, ox::kRuleSetVersion, ox::kRuleSetNewestReadable);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const uint32_t nRegles = ox::nLitNombre(flux, kSmallestRecord);
  for (uint32_t i = 0; i < nRegles; ++i) {
    auto* pclRegle = new CRegleMef();
    m_tabRegles.Ajoute(pclRegle);
    pclRegle->Charge(flux);
  }
  bloc.Ferme();
}
