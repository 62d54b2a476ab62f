// The combo's description record: its own settings, the drop-down's whole description and, for an editable
// combo, the edit part's, in one versioned block after the common part.
#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/part_description.h"
#include "controls/base/value_conversion.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/styles/versioned_record.h"

namespace {
bool bMot(CFluxMemoire& flux) { return ox::nLitMot(flux) != 0; }
int32_t nBooleen(CFluxMemoire& flux) { return bMot(flux) ? 1 : 0; }
}  // namespace

void CChampCombo::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  EcritDescription(flux);
}

void CChampCombo::ChargeDescriptionType(CFluxMemoire& flux) { ChargeDescription(flux); }

void CChampCombo::EcritDescription(CFluxMemoire& flux) {
  flux.EcritEntier(uint32_t(ox::kComboVersion));
  ox::BlocEcrit bloc(flux);
  EcritDescriptionListe(flux);
  ox::EcritSigne(flux, m_nLargeurBouton);
  ox::EcritSigne(flux, m_bSaisissable);
  ox::EcritSigne(flux, ox::kComboLegacyHeight);
  ox::EcritSigne(flux, m_completion.bCompletionAuto);
  ox::EcritSigne(flux, m_deroulement.bLargeurListePropre);
  ox::EcritSigne(flux, m_bNullSiVide);
  ox::EcritSigne(flux, m_nTypeListe);
  ox::EcritSigne(flux, 0);
  if (m_bSaisissable) {
    CreeChampSaisie();
    if (m_pclSaisie) m_pclSaisie->SauveDescriptionType(flux);
  }
  flux.EcritChaineUTF8(m_deroulement.sFenetrePopup.pszOuVide(), true);
  ox::EcritSigne(flux, m_tailleListe.bTailleListeMemorisable);
  ox::EcritSigne(flux, m_tailleListe.bMemoriserTailleListe);
  ox::EcritSigne(flux, m_historiques.bMemoriserHistoriqueSaisie);
  ox::EcritSigne(flux, m_ligne.bValeurDeLigne);
  ox::EcritSigne(flux, m_historiques.bMemoriserHistoriqueSelection);
  ox::EcritSigne(flux, 0);
  const bool bParametres = bParametresSaisieAEcrire();
  ox::EcritSigne(flux, bParametres ? 1 : 0);
  if (bParametres) {
    // Any numeric value is kept as an integer.
    CChampListe::EcritEntierOuTexte(flux, m_valParametreSaisie, bTypeValeur2a15(m_valParametreSaisie),
                                    ox::kCurrentCodePage);
    flux.EcritChaineUTF8(m_sMasqueSaisie.pszOuVide(), true);
  }
  ox::EcritSigne(flux, m_nReglageSupplementaire);
}

bool CChampCombo::bParametresSaisieAEcrire() {
  if (!m_pclListe) return false;
  // The list's input type, 4 counting as 1; none for a combo that a table holds.
  CChamp* pclParent = pclGetChampParent();
  const bool bDansTable = pclParent && bEstDeType(pclParent, ox::ControlType::Table);
  if (!bDansTable && m_pclListe->m_nTypeSaisie != 0) return true;
  const CValeur& valeur = m_valParametreSaisie;
  if (valeur.nCode() == 0) return false;
  if (bEstTypeChaine(valeur) && bValeurTexteVide(valeur)) return false;
  return !valeur.bEstNumerique() || !bValeurNumeriqueNulle(valeur);
}

void CChampCombo::ChargeDescription(CFluxMemoire& flux) {
  CChamp::ChargeDescription(flux, this);
  // A record of a later build (13 to 103) reads as version 12, the rest of its block skipped.
  const int32_t v = int32_t(nLitVersion(flux, ox::kComboVersionLowest, ox::kComboVersionHighest));
  ox::BlocLu bloc(flux);
  bloc.Ouvre(v >= ox::kComboVersionBlock);

  ChargeDescriptionListe(flux);
  if (m_pclListe) m_bTextesUtf8 = m_pclListe->m_bTextesUtf8;

  m_nLargeurBouton = ox::nLitMotSigne(flux);
  m_bSaisissable = nBooleen(flux);
  const int32_t nHauteurAncienne = ox::nLitMotSigne(flux);
  m_completion.bCompletionAuto = nBooleen(flux);
  if (v >= ox::kComboVersionOwnWidth) {
    m_deroulement.bLargeurListePropre = nBooleen(flux);
    m_bNullSiVide = nBooleen(flux);
    // The kind of drop-down that the record's own description gave stands; the word only confirms it.
    ox::nLitMotSigne(flux);
    ox::nLitMot(flux);
  }
  if (m_bSaisissable) {
    ox::nLitMot(flux);  // the edit part's control type word
    CreeChampSaisie();
    if (m_pclSaisie) ox::ChargeDescriptionRetenue(*m_pclSaisie, flux);
  }
  if (v >= ox::kComboVersionBlock) ox::LitTexte(flux, m_deroulement.sFenetrePopup);
  if (v < ox::kComboVersionNoLegacyHeight && m_pclListe && m_pclListe->Geometrie().nY96 == 0)
    m_pclListe->SetPosition96(0, nHauteurAncienne, 0);
  if (v < ox::kComboVersionBlock) {
    if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) pclStyle->SetOption(pclStyle->bOption());
  }
  if (v >= ox::kComboVersionSizeMemory) {
    m_tailleListe.bTailleListeMemorisable = nBooleen(flux);
    m_tailleListe.bMemoriserTailleListe = nBooleen(flux);
  } else {
    m_tailleListe.bTailleListeMemorisable = 0;
    m_tailleListe.bMemoriserTailleListe = 0;
  }
  if (v >= ox::kComboVersionInputHistory) m_historiques.bMemoriserHistoriqueSaisie = nBooleen(flux);
  if (v >= ox::kComboVersionValueOfRow) m_ligne.bValeurDeLigne = nBooleen(flux);
  if (v >= ox::kComboVersionSelectionHistory) m_historiques.bMemoriserHistoriqueSelection = nBooleen(flux);
  if (v >= ox::kComboVersionNoLegacyHeight) ox::nLitMot(flux);
  if (v >= ox::kComboVersionInputSettings) {
    if (bMot(flux)) {
      CChampListe::LitEntierOuTexte(flux, m_valParametreSaisie);
      ox::LitTexte(flux, m_sMasqueSaisie);
      AppliqueParametresSaisie();
    } else {
      m_valParametreSaisie.Vide();
      if (m_pclListe) m_pclListe->m_valMasque.Vide();
      m_sMasqueSaisie.Vide();
    }
  }
  if (v >= ox::kComboVersionSetting) m_nReglageSupplementaire = ox::nLitMotSigne(flux);
  bloc.Ferme();
}

void CChampCombo::EcritDescriptionListe(CFluxMemoire& flux) {
  // Each kind of drop-down writes its whole description, its type word first.
  if (m_pclListe) m_pclListe->SauveDescriptionType(flux);
}

void CChampCombo::ChargeDescriptionListe(CFluxMemoire& flux) {
  const int32_t nType = ox::nLitMotSigne(flux);
  const int32_t nTypeActuel = m_pclListe ? m_pclListe->nGetType() : ox::kListType;
  if (nType != nTypeActuel) SetTypeListe(nType == ox::kComboImageDropDownType ? 1 : 0);
  // A drop-down of a kind that this build cannot make leaves the rest of the record unreadable.
  const bool bImages = nType == ox::kComboImageDropDownType;
  if (!m_pclListe || bImages != (m_pclListe->nGetType() == ox::kComboImageDropDownType))
    throw _CXErrorModule1(ox::kErrorNotAvailable, L"CChampListeImage");
  ox::ChargeDescriptionRetenue(*m_pclListe, flux);
  m_pclListe->SetModeAscenseur(ox::kListBarNever, false);
  // The drop-down draws its rows' marked-up texts.
  m_pclListe->m_bRenduRiche = 1;
}

void CChampCombo::TransmetMasque() {
  CValeur masque(m_sMasqueSaisie.pszOuVide());
  if (m_pclListe) m_pclListe->SetProprieteParId(Property::DisplayMask, masque);
  if (m_bSaisissable && m_pclSaisie) m_pclSaisie->SetProprieteParId(Property::DisplayMask, masque);
}

void CChampCombo::AppliqueParametresSaisie() {
  // The input type that the drop-down has just read goes to the combo, which hands it to its parts; then the
  // typed value and the mask.
  if (m_pclListe) {
    CValeur type(m_pclListe->m_nTypeSaisie);
    SetProprieteParId(Property::InputType, type);
  }
  CValeur parametre(m_valParametreSaisie);
  SetProprieteParId(Property::InputMask, parametre);
  TransmetMasque();
}
