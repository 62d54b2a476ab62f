// The radio button: its selection and value forms, the display of the selection, its remembered value with the
// forced variant, its automatic menu and the check-box block that it exchanges with other modules.
#include "controls/simple/options/radio_button.h"

#include <new>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/simple/options/check_box_controller.h"
#include "controls/simple/options/check_box_interface.h"
#include "core/streams/memory_stream.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kRadioButtonType, &CChampSelecteur::hrCree);
}  // namespace

HRESULT CChampSelecteur::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampSelecteur>(ppObjet, &CChampSelecteur::hrInitialise);
}

CChampSelecteur::CChampSelecteur() : CChampInterrupteur(0, 1) {
  m_nCourante = 0;
  SetTabulationOptions(false);
  ValeurInitiale().SetEntier(1);
}

void* OXTHISCALL CChampSelecteur::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampSelecteur(*this));
}

HRESULT CChampSelecteur::hrInitialise() {
  if (FAILED(CChampInterrupteur::hrInitialise())) return E_FAIL;
  AppliqueSelection(true);
  return S_OK;
}

CControleur* CChampSelecteur::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurSelecteur(this) : nullptr;
}

COptionInterrupteur* CChampSelecteur::pclCreeOption(int32_t nIndice) {
  return new COptionSelecteur(this, nIndice, ox::kOptionActive, ox::kOptionUnchecked);
}

int32_t CChampSelecteur::nGetOptionCochee() const {
  for (int32_t i = 0; i < nGetNbOptions(); ++i)
    if (m_options[size_t(i)]->nGetValeur() == ox::kOptionChecked) return i;
  return ox::kNoOption;
}

void CChampSelecteur::AppliqueSelection(bool bReinitialiseEtats) {
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *m_options[size_t(i)];
    if (bReinitialiseEtats) option.SetEtatBrut(ox::kOptionActive);
    option.SetValeur(i == m_nCourante ? ox::kOptionChecked : ox::kOptionUnchecked);
    option.MetAJourEtat({});
  }
}

// ---- Value

void CChampSelecteur::LitValeur(CRecepteurValeur& recepteur) {
  if (bNull()) {
    CValeur nulle;
    nulle.SetChaine(L"");
    nulle.AjouteDrapeaux(VAL_NULL);
    recepteur.Affecte(nulle, 0);
    return;
  }
  if (m_nCourante == ox::kNoSelection) {
    recepteur.SetEntier(-1);
    return;
  }
  if (bModeValeurRenvoyee()) {
    if (COptionInterrupteur* pclOption = pclGetOption(m_nCourante);
        pclOption && !pclOption->sGetValeurRenvoyee().bVide()) {
      recepteur.SetTexte(pclOption->sGetValeurRenvoyee().psz());
      return;
    }
  }
  recepteur.SetEntier(m_nCourante + 1);
}

void CChampSelecteur::SetValeur(CValeur& valeur) { SetValeurSelection(valeur, false); }

void CChampSelecteur::SetValeurSelection(const CValeur& valeur, bool bDepuisReinitialisation) {
  SetNull(valeur.bNull());
  int32_t nIndice = ox::kNoSelection;
  if (bModeValeurRenvoyee()) {
    if (!valeur.bNull()) {
      CValeur porteur;
      const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
      for (int32_t i = 0; i < nGetNbOptions(); ++i) {
        if (m_options[size_t(i)]->sGetValeurRenvoyee().bEgal(pszTexte ? pszTexte : L"")) {
          nIndice = i;
          break;
        }
      }
      if (nIndice == ox::kNoSelection && bDepuisReinitialisation && nValeurEntier(valeur) == 1) nIndice = 0;
    }
  } else if (!valeur.bNull()) {
    nIndice = nValeurEntier(valeur) - 1;
    // A 0 stands for the first option from a binding or from the owner that configures the control for a row.
    if (nIndice == -1) {
      if (!bALiaison() && !bChargeParLigne()) return;
      nIndice = 0;
    }
  }
  if (nIndice != ox::kNoSelection && !bOptionValide(nIndice)) return;
  if (bChargeParLigne()) {
    // The owner shows the selection as its row's: the options take it, with no focus, layout or notification, and
    // only the options whose check changed are drawn again.
    m_nCourante = nIndice;
    for (int32_t i = 0; i < nGetNbOptions(); ++i) {
      COptionInterrupteur& option = *m_options[size_t(i)];
      const int32_t nEtat = i == nIndice ? ox::kOptionChecked : ox::kOptionUnchecked;
      if (option.nGetValeur() == nEtat) continue;
      option.SetValeur(nEtat);
      option.MetAJourEtat({});
      option.Invalide();
    }
    return;
  }
  if (!hGetHwnd()) {
    m_nCourante = nIndice;
    AppliqueSelection(false);
    return;
  }
  if (bAFocus() && nIndice != ox::kNoOption) SetOptionCourante(nIndice, false, false);
  m_nCourante = nIndice;
  PositionneOptions(false, false);
  InvalidateRect(hGetHwnd(), nullptr, FALSE);
  UpdateWindow(hGetHwnd());
  MetAJourFenetre();
}

void CChampSelecteur::ReinitialiseValeur(int32_t) {
  SetNull(false);
  if (ValeurInitiale().nCode() != 0) {
    SetValeurSelection(ValeurInitiale(), true);
    return;
  }
  CValeur un(1);
  SetValeur(un);
}

void CChampSelecteur::SynchroniseOptions() {
  POINT souris{};
  const HWND hWnd = hGetHwnd();
  if (hWnd) {
    GetCursorPos(&souris);
    ScreenToClient(hWnd, &souris);
  }
  const bool bSurvolPossible = hWnd && !bMiseAJourRetenue() && bAccepteSaisieContexte();
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *m_options[size_t(i)];
    option.SetValeur(i == m_nCourante ? ox::kOptionChecked : ox::kOptionUnchecked);
    option.MetAJourEtat({.bSurvol = bSurvolPossible && bDansOption(i, souris)});
  }
}

void CChampSelecteur::PositionneOptions(bool bRedessine, bool bForce) {
  SynchroniseOptions();
  CChampInterrupteur::PositionneOptions(bRedessine, bForce);
}

void CChampSelecteur::SelectionneOption(int32_t nIndice, bool bParUtilisateur) {
  // A release over an option that was not pressed gives the selection back to the checked option, as a release
  // over no option does.
  if (!bOptionValide(nIndice) || !m_options[size_t(nIndice)]->bEnfonce()) {
    if (COptionInterrupteur* pclSelection = pclGetOption(m_nCourante)) pclSelection->SetEnfonce(false);
    const int32_t nCochee = nGetOptionCochee();
    if (nCochee != ox::kNoOption) SetOptionCourante(nCochee, false, bParUtilisateur);
    return;
  }
  {
    const int32_t nAncienne = nGetOptionCochee();
    if (nAncienne != m_nCourante) {
      COptionInterrupteur* pclSelection = pclGetOption(m_nCourante);
      const bool bTransition =
          bParUtilisateur && pclSelection && bDemarreAnimation(ox::kTransitionChecking, pclSelection->GetRectOption());
      if (COptionInterrupteur* pclAncienne = pclGetOption(nAncienne)) {
        pclAncienne->SetValeur(ox::kOptionUnchecked);
        pclAncienne->MetAJourEtat({.bSurvol = nAncienne == nGetOptionSurvolee(),
                                   .enfonce = false,
                                   .bSuivi = bParUtilisateur,
                                   .nRedessin = pclAncienne->bAffichee() ? uint32_t(ox::kRedrawOptionPress) : 0u,
                                   .bToujours = true});
      }
      if (pclSelection) pclSelection->SetValeur(ox::kOptionChecked);
      if (bTransition) TermineTransition();
      const ox::KeepAlive alive(*this);
      SignaleModification();
      if (!alive.Continue() || !hGetHwnd()) return;
    }
    if (COptionInterrupteur* pclSelection = pclGetOption(m_nCourante))
      pclSelection->MetAJourEtat({.bSurvol = m_nCourante == nGetOptionSurvolee(),
                                  .enfonce = pclSelection->bEnfonce() && bParUtilisateur,
                                  .nRedessin = ox::kRedrawOptionHot});
  }
  if (COptionInterrupteur* pclSelection = pclGetOption(m_nCourante)) pclSelection->SetEnfonce(false);
}

bool CChampSelecteur::bTraiteClavier(ox::KeyEvent& evenement) {
  if (!bAFocus()) return false;
  if (m_nCourante < 0) {
    if (hGetHwnd()) InvalidateRect(hGetHwnd(), nullptr, FALSE);
    const ox::KeepAlive alive(*this);
    if (bOptionValide(0)) {
      SetOptionCourante(0, true, false);
      SelectionneOption(0, false);
    }
    if (!alive.Continue() || m_nCourante < 0) return false;
  }
  uint32_t nTouche = evenement.nCodeTouche;
  if (bEstDroiteAGauche() && (nTouche == VK_LEFT || nTouche == VK_RIGHT))
    nTouche = nTouche == VK_LEFT ? VK_RIGHT : VK_LEFT;
  const bool bColonnes = nGetNbColonnes() > 1;
  int32_t nCible = ox::kNoOption;
  switch (nTouche) {
    case VK_SPACE:
      return true;
    case VK_LEFT:
      nCible = bColonnes ? nOptionColonnePrecedente(m_nCourante) : nOptionPrecedente(m_nCourante);
      break;
    case VK_UP:
      nCible = nOptionPrecedente(m_nCourante);
      break;
    case VK_RIGHT:
      nCible = bColonnes ? nOptionColonneSuivante(m_nCourante) : nOptionSuivante(m_nCourante);
      break;
    case VK_DOWN:
      nCible = nOptionSuivante(m_nCourante);
      break;
    default:
      return false;
  }
  if (m_nCourante >= 0 && nCible != m_nCourante && nCible != ox::kNoOption) {
    SetOptionCourante(nCible, true, false);
    SelectionneOption(nCible, false);
  }
  return true;
}

void CChampSelecteur::VerifieSelection() {
  const int32_t nCochee = nGetOptionCochee();
  COptionInterrupteur* pclCochee = pclGetOption(nCochee);
  if (!pclCochee || pclCochee->bSelectionnable()) return;
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    if (i == nCochee || !m_options[size_t(i)]->bSelectionnable()) continue;
    CValeur valeur(i + 1);
    SetValeur(valeur);
    return;
  }
}

// ---- Remembered value

// A radio button remembers its one selection, as a plain control does, not a state per option as check boxes do.
void CChampSelecteur::GetValeurChamp(CValeur& valeur) {
  CChampWin32::GetValeurChamp(valeur);  // NOLINT(bugprone-parent-virtual-call): past the check boxes' form
}

void CChampSelecteur::SetValeurChamp(CValeur& valeur) {
  CChampWin32::SetValeurChamp(valeur);  // NOLINT(bugprone-parent-virtual-call): past the check boxes' form
}

void CChampSelecteur::SauveValeur() {
  if (nGetModeMemorisation() == ox::kRememberNever || !pclGetChampFenetreMere() || bValForce()) return;
  CChampWin32::SauveValeur();
}

void CChampSelecteur::BasculeMemorisation() {
  const bool bForce = bValForce();
  const bool bActive = !(nGetModeMemorisation() != ox::kRememberNever && !bForce);
  SetModeMemorisation(bActive ? ox::kRememberValue : ox::kRememberNever);
  if (bActive) {
    SauveValeur();
    if (bForce) {
      CChaine sCle;
      sGetCleSauvegarde(sCle);
      SauveParametreEntier(sCle.pszOuVide(), ox::kSettingForcedValue, 0);
    }
  }
  SauveMemoriserValeur();
}

bool CChampSelecteur::bAMenuAutomatique() { return !bALiaison() && bMemoriserValeurDisponible(); }

void CChampSelecteur::AjouteOptionsMenuXev(CMenu* pclMenu) {
  if (!pclMenu || !bMemoriserValeurDisponible()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  const bool bForce = bValForce();
  CChaine sTexte;
  ChargeTexteOption(ox::kTextRememberValue, ox::kCommandRememberValue, sTexte);
  if (!sTexte.bVide())
    pclAjouteOptionTexte(pclMenu, sTexte.psz(), ox::kCommandRememberValue, true,
                         nGetModeMemorisation() != ox::kRememberNever && !bForce);
  int32_t nMemorisee = nGetOptionCochee();
  if (bForce) {
    CChaine sVal;
    nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingValue, sVal);
    nMemorisee = sVal.bVide() ? -1 : int32_t(_wtol(sVal.psz())) - 1;
  }
  ChargeTexteOption(ox::kTextRememberedChoice, ox::kCommandForcedValue, sTexte);
  if (sTexte.bVide()) return;
  const bool bValide = bOptionValide(nMemorisee);
  CChaine sEntree;
  sEntree.AffecteConcatenation(sTexte.psz(), L" ",
                               bValide ? m_options[size_t(nMemorisee)]->sGetLibelle().pszOuVide() : L"");
  pclAjouteOptionTexte(pclMenu, sEntree.psz(), ox::kCommandForcedValue, bValide, bForce);
}

bool CChampSelecteur::bTraiteCommandeMenu(UINT nCommande) {
  if ((nCommande & 0xFFFF) == UINT(ox::kCommandRememberValue)) {
    BasculeMemorisation();
    return true;
  }
  switch (nCommande & 0xFFFF) {
    case ox::kCommandCheckAll:
    case ox::kCommandUncheckAll:
    case ox::kCommandCheckOnly:
    case ox::kCommandCheckAllBis:
    case ox::kCommandUncheckAllBis:
      return false;
    default:
      return CChampInterrupteur::bTraiteCommandeMenu(nCommande);
  }
}

// ---- Description

void CChampSelecteur::ChargeDescriptionType(CFluxMemoire& flux) {
  CChampInterrupteur::ChargeDescriptionType(flux);
  AppliqueSelection(true);
}

void CChampSelecteur::ImporteBlocInterrupteur(const uint8_t* pOctets, uint32_t nTaille) {
  if (!pOctets || nTaille < sizeof(uint32_t)) return;
  CFluxMemoire flux;
  flux.Ecrit(pOctets, nTaille);
  // A block that does not read whole must change nothing: a scratch radio button reads it first, and its error
  // goes to the caller before this control is touched.
  CObjet* pclEssai = nullptr;
  if (SUCCEEDED(pclCreeChampParType(ox::kRadioButtonType, &pclEssai)) && pclEssai) {
    struct Libere {
      CObjet* pclObjet;
      ~Libere() { pclObjet->nLibereReference(); }
    } libere{pclEssai};
    flux.Positionne(int32_t(sizeof(uint32_t)), ox::kSeekFromStart);
    static_cast<CChampSelecteur*>(pclEssai)->LitBlocInterrupteur(flux);
  }
  flux.Positionne(int32_t(sizeof(uint32_t)), ox::kSeekFromStart);
  LitBlocInterrupteur(flux);
  AppliqueSelection(true);
}

void CChampSelecteur::ExporteBlocInterrupteur(std::vector<uint8_t>& octets) {
  CFluxMemoire flux;
  m_bAliasInterrupteur = true;
  EcritBlocInterrupteur(flux);
  m_bAliasInterrupteur = false;
  octets.assign(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}
