#include "controls/base/control_formatting.h"

#include <memory>

#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/formatting_rules.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "controls/base/sub_control_change.h"
#include <ox220obj/painter_image.h>

// ---- The control as a formatting target

CCibleMefChamp::~CCibleMefChamp() {
  if (m_pclImage) m_pclImage->nLibere();
}

void CCibleMefChamp::SetPropriete(int32_t property, const CValeur& value, int32_t /*flags*/) {
  CValeur copie;
  copie.Affecte(value);
  // The tooltip may be withheld by what holds the control, as for any write by number from outside.
  m_champ.bSetProprieteParIdFiltre(static_cast<Property>(property), copie, nullptr);
}

bool CCibleMefChamp::bGetPropriete(int32_t property, CValeur& value, int32_t /*flags*/) {
  return m_champ.bGetProprieteParId(static_cast<Property>(property), value, nullptr);
}

IImagePeintre* CCibleMefChamp::pclChargeImage(const wchar_t* name) {
  IImagePeintre* image = nullptr;
  SIZE taille{};
  m_champ.ChargeImageAvecTaille(name, 0, 0, image, taille);
  return image;
}

bool CCibleMefChamp::bAFocus() { return m_champ.bAFocus(); }

bool CCibleMefChamp::bEtat1() { return m_champ.bEstInactif(); }

void CCibleMefChamp::SetImageMef(IImagePeintre* image, bool option) {
  if (image) image->nAjouteReference();
  if (m_pclImage) m_pclImage->nLibere();
  m_pclImage = image;
  m_bOption = option;
  if (m_champ.bAFenetreSysteme()) m_champ.Invalide(nullptr, 0);
}

// ---- The control's hooks

bool CChamp::bModeAffichageRegles() {
  CChamp* pclFenetre = Hierarchie().pclFenetreMere;
  return pclFenetre == nullptr || pclFenetre->bModeAffichageRegles();
}

void CChamp::CreeReglesMef() {
  if (CChampStandard* pclStandard = pclGetSupport()) pclStandard->pclCreeDecorations();
}

void CChamp::EvalueReglesMef(CCibleMef* pclCible, CEffetsMefActifs& enregistrement, int32_t nRaison) {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return;
  CReglesMef* pclRegles = pclStandard->pclGetDecorations();
  CEffetsMefActifs* pclPropre = pclStandard->pclGetEffetsMef();
  if (!pclRegles || !pclPropre || bModeAffichageRegles()) return;
  if (nRaison == ox::kRaisonMiseEnRoute)
    pclPropre->bVivant = 1;
  else if (!pclPropre->bVivant)
    return;
  ox::ControlFormatting& mef = pclStandard->Mef();
  if (mef.bEnEvaluation) return;
  // A property that an effect writes may run the application's code, which may drop the rules or the control.
  const ox::Reference<CReglesMef> garde(pclRegles);
  const ox::KeepAlive vivant(*this);
  mef.bEnEvaluation = true;
  pclRegles->Evalue(pclCible, enregistrement);
  if (!vivant.ObjectGone()) mef.bEnEvaluation = false;
}

void CChamp::AppliqueReglesMef(int32_t nRaison) {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard || !pclStandard->pclGetEffetsMef()) return;
  const ox::KeepAlive vivant(*this);
  EvalueReglesMef(&pclStandard->CibleMef(), *pclStandard->pclGetEffetsMef(), nRaison);
}

void CChamp::AfficheImagesMef() {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return;
  CCibleMefChamp& cible = pclStandard->CibleMef();
  cible.SetImageMef(nullptr, false);
  CReglesMef* pclRegles = pclStandard->pclGetDecorations();
  if (!pclRegles || !bModeAffichageRegles()) return;
  const ox::Reference<CReglesMef> garde(pclRegles);
  pclRegles->AfficheImages(&cible);
}

// ---- The ordinary control layer's part

ox::ControlFormatting& CChampStandard::Mef() {
  if (!m_pMef) m_pMef = new ox::ControlFormatting(*this);
  return *m_pMef;
}

CCibleMefChamp& CChampStandard::CibleMef() { return Mef().cible; }

CEffetsMefActifs* CChampStandard::pclGetEffetsMef() const { return m_pMef ? m_pMef->pEffets : nullptr; }

void CChampStandard::PrepareAffichage() { AppliqueReglesMef(ox::kRaisonMiseEnRoute); }

void CChampStandard::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  // The write may run application code (a tab's new pane's entry) that deletes the control or closes its window.
  const ox::KeepAlive alive(*this);
  CChamp::SetProprieteParId(nPropriete, valeur);
  if (!alive.Continue()) return;
  // A looper keeps its row controls' values and paints its rows from them: it hears of the new value, or that the
  // control may look otherwise. Other owners hear only of the user's changes.
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  const bool bZoneRepetee = pclProprietaire && pclProprietaire != this &&
                            pclProprietaire->nGetTypeChamp() == ox::nIdType(ox::ControlType::Looper);
  if (nPropriete != Property::Value) {
    if (bZoneRepetee) pclProprietaire->SousChampModifie(this, ox::kSubControlRepaint);
    return;
  }
  if (pclGetEffetsMef()) AppliqueReglesMef(ox::kRaisonValeur);
  if (bZoneRepetee) pclProprietaire->SousChampModifie(this, ox::kSubControlValueWritten);
}
