#include "controls/base/formatting_effects.h"

#include <wchar.h>

#include <algorithm>

#include <ox220obj/painter_image.h>

#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/formatting_rules.h"

namespace {
// The image options of an image action that show a picture: 0, or 1 for the option set.
constexpr int32_t kOptionImageSans = 0;
constexpr int32_t kOptionImageAvec = 1;

// The value as text, through a copy.
CChaine TexteDe(const CValeur& value) {
  CValeur copy(value);
  const wchar_t* text = nullptr;
  copy.pGetTampon(&text, nullptr);
  CChaine result;
  result.Affecte(text ? text : L"");
  return result;
}

bool bCompare(int32_t op, const CValeur& left, const CValeur& right) {
  int32_t answer = 0;
  int32_t result = ox::kResultOk;
  switch (op) {
    case ox::kOperateurEgal:
      result = nEgaliteValeurs(left, right, &answer);
      break;
    case ox::kOperateurDifferent:
      result = nDifferenceValeurs(left, right, &answer);
      break;
    case ox::kOperateurSuperieur:
      result = nSuperieurValeurs(left, right, &answer);
      break;
    case ox::kOperateurSuperieurEgal:
      result = nSuperieurEgalValeurs(left, right, &answer);
      break;
    case ox::kOperateurInferieur:
      result = nInferieurValeurs(left, right, &answer);
      break;
    case ox::kOperateurInferieurEgal:
      result = nInferieurEgalValeurs(left, right, &answer);
      break;
    case ox::kOperateurCommencePar:
      result = nCommenceParValeurs(left, right, &answer);
      break;
    case ox::kOperateurContient:
      return wcsstr(TexteDe(left).pszOuVide(), TexteDe(right).pszOuVide()) != nullptr;
    default:
      return false;
  }
  return result == ox::kResultOk && answer != 0;
}
}  // namespace

int32_t CEffetMef::nLibereReference() {
  const int32_t left = --m_references;
  if (left == 0) delete this;
  return left;
}

CEffetMefPropriete::CEffetMefPropriete(CCibleMef* target, int32_t property, const CValeur& value)
    : m_cible(target), m_propriete(property), m_valeur(value) {}

bool CEffetMefPropriete::bEcrit() const {
  return std::find(std::begin(ox::kProprietesSansEffet), std::end(ox::kProprietesSansEffet), m_propriete) ==
         std::end(ox::kProprietesSansEffet);
}

void CEffetMefPropriete::Applique() {
  if (bEcrit()) m_cible->SetPropriete(m_propriete, m_valeur, 0);
}

void CEffetMefPropriete::Retablit() {
  if (bEcrit()) m_cible->SetPropriete(m_propriete, m_origine, 0);
}

bool CEffetMefPropriete::bMemeCible(CEffetMef& other) {
  CEffetMefPropriete* property = other.pclCommePropriete();
  return property && property->m_cible == m_cible && property->m_propriete == m_propriete;
}

void CEffetMefPropriete::MemoriseOrigine() { m_cible->bGetPropriete(m_propriete, m_origine, 0); }

void CEffetMefPropriete::RepriseOrigine(CEffetMef& earlier) {
  if (CEffetMefPropriete* property = earlier.pclCommePropriete()) m_origine.Affecte(property->m_origine);
}

CEffetMefImage::CEffetMefImage(CCibleMef* target, const wchar_t* name, bool option)
    : m_cible(target), m_option(option) {
  m_nom.Affecte(name);
}

void CEffetMefImage::Applique() {
  IImagePeintre* image = m_cible->pclChargeImage(m_nom.bVide() ? ox::kDefaultDecorationImage : m_nom.psz());
  if (!image) return;
  m_cible->SetImageMef(image, m_option);
  image->nLibere();
}

void CEffetMefImage::Retablit() { m_cible->SetImageMef(nullptr, false); }

bool CEffetMefImage::bMemeCible(CEffetMef& other) {
  CEffetMefImage* image = other.pclCommeImage();
  return image && image->m_cible == m_cible;
}

void CListeEffetsMef::Vide() {
  std::vector<CEffetMef*> effects;
  effects.swap(m_effets);
  for (CEffetMef* effect : effects) effect->nLibereReference();
}

// ---- Rules

bool CConditionMef::bEvalue(CCibleMef& cible) const {
  if (m_nGenre == ox::kConditionState) {
    switch (m_nEtat) {
      case ox::kEtatFocus:
        return cible.bAFocus();
      case ox::kEtat1:
        return cible.bEtat1();
      case ox::kEtat2:
        return cible.bEtat2();
      case ox::kEtat3:
        return cible.bEtat3();
      case ox::kEtat4:
        return cible.bEtat4();
      case ox::kEtat5:
        return cible.bEtat5();
      default:
        return false;
    }
  }
  return m_nGenre == ox::kConditionProperty && bEvalueComparaison(cible);
}

bool CConditionMef::bEvalueComparaison(CCibleMef& cible) const {
  CValeur read;
  if (!cible.bGetPropriete(m_nPropriete, read, 0)) return false;
  CValeur reference(m_valeur);
  if (ox::bEchec(reference.nConvertitType(read.nType(), nullptr, 0))) return false;
  return bCompare(m_nOperateur, read, reference);
}

bool CActionMef::bEstImage() const {
  return m_nGenre == ox::kActionImage && (m_nOptionImage == kOptionImageSans || m_nOptionImage == kOptionImageAvec);
}

CEffetMef* CActionMef::pclCreeEffet(CCibleMef* cible) const {
  if (m_nGenre == ox::kActionProperty) return new CEffetMefPropriete(cible, m_nPropriete, m_valeur);
  if (!bEstImage()) return nullptr;
  const CChaine name = m_valeur.bEstChaine() ? TexteDe(m_valeur) : CChaine();
  return new CEffetMefImage(cible, name.pszOuVide(), m_nOptionImage == kOptionImageAvec);
}

bool CRegleMef::bConditionsVraies(CCibleMef& cible) const {
  if (m_tabConditions.nNombre() == 0) return false;
  for (CConditionMef* condition : m_tabConditions)
    if (!condition->bEvalue(cible)) return false;
  return true;
}

void CRegleMef::CreeEffets(CCibleMef* cible, CListeEffetsMef& effets) const {
  for (CActionMef* action : m_tabActions)
    if (CEffetMef* effect = action->pclCreeEffet(cible)) effets.Ajoute(effect);
}

void CRegleMef::AfficheImages(CCibleMef* cible) const {
  for (CActionMef* action : m_tabActions) {
    if (!action->bEstImage()) continue;
    CEffetMef* effect = action->pclCreeEffet(cible);
    effect->Applique();
    effect->nLibereReference();
  }
}

void CReglesMef::Evalue(CCibleMef* cible, CEffetsMefActifs& enregistrement) {
  CListeEffetsMef nouveaux;
  for (CRegleMef* rule : m_tabRegles)
    if (rule->bConditionsVraies(*cible)) rule->CreeEffets(cible, nouveaux);
  ReconcilieEffets(enregistrement, nouveaux);
  for (CEffetMef* effect : nouveaux.effets()) {
    effect->Applique();
    effect->AjouteReference();
    enregistrement.actifs.Ajoute(effect);
  }
}

void CReglesMef::ReconcilieEffets(CEffetsMefActifs& enregistrement, CListeEffetsMef& nouveaux) {
  std::vector<CEffetMef*>& active = enregistrement.actifs.effets();
  for (CEffetMef* effect : nouveaux.effets()) {
    auto found = std::find_if(active.begin(), active.end(), [&](CEffetMef* old) { return effect->bMemeCible(*old); });
    if (found == active.end()) {
      effect->MemoriseOrigine();
      continue;
    }
    CEffetMef* old = *found;
    effect->RepriseOrigine(*old);
    active.erase(found);
    old->nLibereReference();
  }
  for (CEffetMef* old : active) old->Retablit();
  enregistrement.actifs.Vide();
}

void CReglesMef::AfficheImages(CCibleMef* cible) {
  for (CRegleMef* rule : m_tabRegles) rule->AfficheImages(cible);
}
