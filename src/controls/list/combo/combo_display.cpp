// Whether the drop-down shows and how it is shown or hidden, with the system combo or as a pop-up window of the
// application; the combo's state kept around an edit, the copy of another combo's look, its image part, and the
// operations that it hands on to its drop-down and its edit part.
#include <utility>

#include <ox220obj/vm_object.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/calls/window_call.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/colours/colour.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_style.h"
#include "windows/window/window.h"

namespace {
// The presentation copy's options: with 1 the list style's fonts come too.
constexpr uint32_t kCopieAvecPolices = 1;
// The frame assignment's option that takes an image frame only when its picture's name resolves.
constexpr int32_t kCadreImageResolue = 2;
// The call mode of the VM's window function that opens the pop-up window.
constexpr int32_t kModeAppelPopup = 2;
// The selection change that a value handed back by the pop-up window makes carries the window frame's reason.
constexpr int32_t kRaisonSelectionPopup = ox::kComboReasonFrame;
}  // namespace

bool CChampCombo::bListeOuverte() {
  if (bAPopup()) return m_deroulement.bListeOuverte && !bEtatChargementLigne();
  const HWND hWnd = hGetHwnd();
  return hWnd && SendMessageW(hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

LRESULT CChampCombo::AfficheListe(bool bAffiche) {
  const HWND hWnd = hGetHwnd();
  if (!bAPopup()) {
    if (!hWnd) return 0;
    // The drop-down is read, measured and placed before it shows.
    if (bAffiche && m_pclListe) {
      m_pclListe->ReporteSelectionDansCombo();
      PlaceListe();
    }
    return SendMessageW(hWnd, CB_SHOWDROPDOWN, bAffiche ? TRUE : FALSE, 0);
  }
  const bool bAffichee = m_deroulement.bListeOuverte && !bEtatChargementLigne();
  if (!bAffiche && bAffichee) {
    if (hWnd) SendMessageW(hWnd, ox::kMessageReflectCommand, ox::kComboPopupHidden, 0);
  } else if (bAffiche && !bAffichee) {
    if (hWnd) SendMessageW(hWnd, ox::kMessageReflectCommand, ox::kComboPopupShown, 0);
    OuvrePopup(nullptr);
  }
  return 0;
}

void CChampCombo::OuvrePopup(CXError* pclErreur) {
  // The window that runs the pop-up: the combo's own, or that of the control that owns the combo when it lies in
  // another window.
  CFenetre* pclFenetre = pclGetFenetreMere();
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (CFenetre* pclAutre = pclProprietaire ? pclProprietaire->pclGetFenetreMere() : nullptr;
      pclAutre && pclAutre != pclFenetre)
    pclFenetre = pclAutre;
  IMachineVirtuelle* pclVM = pclFenetre ? ox::ContexteExecution(pclFenetre->pclGetContexteExecution()) : nullptr;
  if (!pclVM) return;
  const ox::KeepAlive alive(*this);
  CXError erreur;
  CValeur valeur;
  GetValeur(valeur);
  CValeur resultat;
  // The window receives its name, the combo's value and the combo itself, as the VM's object of the combo.
  CAppelFenetre appel(*pclVM);
  void* pclObjet = pclGetObjetVM();
  bool bReussi = appel.bAjouteTexte(m_deroulement.sFenetrePopup.pszOuVide(), &erreur) &&
                 appel.bAjouteValeur(valeur, &erreur) && appel.bAjouteObjet(pclObjet, &erreur);
  if (pclObjet) static_cast<IObjetVM*>(pclObjet)->nLibereReference();
  if (bReussi) {
    appel.SetResultat(&resultat);
    bReussi = appel.bExecute(kModeAppelPopup, &erreur);
  }
  // The pop-up's code may have closed the combo's window.
  if (!alive.HasNativeWindow()) return;
  if (bListeOuverte()) FermeListeDeroulante(ox::kComboReasonPopupEnded);
  if (!alive.HasNativeWindow()) return;
  // The combo, or the control that owns it, is current again in its own window: the owner's when the owner lies
  // in another window, as that window ran the pop-up (a window keeps only its own controls as current).
  CChamp* pclCourant = Hierarchie().pclProprietaire ? Hierarchie().pclProprietaire : this;
  if (CFenetre* pclMere = pclCourant->pclGetFenetreMere()) pclMere->SetChampEnCours(pclCourant);
  if (!bReussi) {
    if (pclErreur)
      *pclErreur = erreur;
    else
      RemonteErreur(erreur);
    // A failed call hands back no value: the combo keeps its own.
    return;
  }
  if (bAppliqueValeurPopup(resultat)) NotifieChangementSelection(nullptr, kRaisonSelectionPopup);
}

void CChampCombo::SauveEtat(ox::EditStateRecord& etat) {
  // The edit part's own state first: it starts the record afresh.
  if (m_pclSaisie) m_pclSaisie->SauveEtat(etat);
  etat.pclProprietaire = this;
  delete etat.pclValeur;
  etat.pclValeur = new CValeur;
  GetValeur(*etat.pclValeur);
  if (m_pclListe) etat.nLigneListe = m_pclListe->nGetLigneEnCoursValide();
}

void CChampCombo::RestaureEtat(ox::EditStateRecord& etat) {
  if (CValeur* pclValeur = std::exchange(etat.pclValeur, nullptr)) {
    try {
      SetValeur(*pclValeur);
    } catch (...) {
      // A value that cannot be set back does not stop the rest of the restore.
    }
    delete pclValeur;
  }
  if (m_pclSaisie) m_pclSaisie->RestaureEtat(etat);
  if (m_pclListe) m_pclListe->SetLigneCurseur(etat.nLigneListe, ox::kCaretQuiet);
}

void CChampCombo::CopieStyle(CChampCombo& autre, uint32_t nOptions) {
  CopieApparence(autre, int32_t(nOptions));
  if (m_pclSaisie && autre.m_pclSaisie) m_pclSaisie->CopieApparence(*autre.m_pclSaisie, int32_t(nOptions));
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  CElementStyleCombo* pclAutre = autre.pclGetStyleCombo();
  if (!pclStyle || !pclAutre) return;
  pclStyle->partieSaisie().cadre().Copie(pclAutre->partieSaisie().cadre());
  pclStyle->partieSaisie().cadreChamp.Copie(pclAutre->partieSaisie().cadreChamp);
  pclStyle->partieSaisie().nMotChamp = pclAutre->partieSaisie().nMotChamp;
  // The combo's own frame: an image frame whose picture the combo's window cannot find is not taken.
  pclStyle->cadreChamp.Affecte(pclAutre->cadreChamp, pclStyle->cadreChamp.pclProprietaire,
                               int32_t(nOptions) | kCadreImageResolue);
  pclStyle->nReglage = pclAutre->nReglage;
  pclStyle->nCouleurFleche = pclAutre->nCouleurFleche;
  pclStyle->nCouleurTexte = pclAutre->nCouleurTexte;
  pclStyle->cadreBouton.Affecte(pclAutre->cadreBouton, pclStyle->cadreBouton.pclProprietaire, int32_t(nOptions));
  // The rows' colours, normal and selected.
  for (auto [pclTexte, pclSource] :
       {std::pair{&pclStyle->liste().ligne.styleNormal, &pclAutre->liste().ligne.styleNormal},
        std::pair{&pclStyle->liste().ligne.styleSecond, &pclAutre->liste().ligne.styleSecond}}) {
    pclTexte->SetCouleurFond(pclSource->nGetCouleurFond());
    pclTexte->SetCouleur(pclSource->nGetCouleur());
  }
  pclStyle->liste().etats.Copie(pclAutre->liste().etats);
  pclStyle->liste().nCouleurCoin = pclAutre->liste().nCouleurCoin;
  if (nOptions == kCopieAvecPolices) {
    pclStyle->liste().ligne.styleNormal.police() = pclAutre->liste().ligne.styleNormal.police();
    pclStyle->liste().ligne.styleSecond.police() = pclAutre->liste().ligne.styleSecond.police();
  }
}

bool CChampCombo::bCadreOpaque() {
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  if (!pclStyle) return CChampWin32::bCadreOpaque();
  return pclStyle->cadre().bEstOpaque() || pclStyle->cadre().nGenre == ox::kFrameImage;
}

void CChampCombo::SetEtatChargementLigne(bool bCharge) { m_bChargementLigne = bCharge ? 1 : 0; }

void CChampCombo::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  CChampWin32::Invalide(pRect, nDrapeaux);
  if (!m_bSaisissable || !m_pclSaisie) return;
  const HWND hSaisie = m_pclSaisie->hGetHwnd();
  if (pRect && hSaisie && hGetHwnd()) {
    // A part of the combo away from the edit window (its button) leaves the edit part as it is.
    RECT saisie{};
    GetWindowRect(hSaisie, &saisie);
    MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&saisie), 2);
    RECT commun{};
    if (!IntersectRect(&commun, &saisie, pRect)) return;
  }
  m_pclSaisie->Invalide(nullptr, nDrapeaux);
}

void CChampCombo::SetFenetreMere(CChamp* pclFenetre) {
  CChampWin32::SetFenetreMere(pclFenetre);
  if (m_pclListe) m_pclListe->SetFenetreMere(pclFenetre);
}

CChamp* CChampCombo::pclGetBarreDefilement(int32_t nGenre) {
  if (CChamp* pclBarre = CChampWin32::pclGetBarreDefilement(nGenre)) return pclBarre;
  return m_pclListe ? m_pclListe->pclGetBarreDefilement(nGenre) : nullptr;
}

void CChampCombo::GetCouleurTrait(uint32_t& nCouleur) {
  if (m_pclListe) return m_pclListe->GetCouleurTrait(nCouleur);
  CChampWin32::GetCouleurTrait(nCouleur);
}

void CChampCombo::SetCouleurTrait(uint32_t nCouleur) {
  if (m_pclListe) m_pclListe->SetCouleurTrait(nCouleur);
  if (!m_bSaisissable || !m_pclSaisie) return;
  m_pclSaisie->SetCouleurTrait(nCouleur);
  m_pclSaisie->Invalide(nullptr, 0);
}

uint32_t CChampCombo::nGetCouleurFondStockee() {
  return m_pclListe ? m_pclListe->nGetCouleurFondStockee() : CChampWin32::nGetCouleurFondStockee();
}

void CChampCombo::SetCouleurFond(uint32_t nCouleur) {
  if (m_pclListe) m_pclListe->SetCouleurFond(nCouleur);
  if (m_bSaisissable) {
    // The edit part takes the background once its window shows it.
    if (!m_pclSaisie || !m_pclSaisie->hGetHwnd()) return;
    m_pclSaisie->SetCouleurFond(nCouleur);
    m_pclSaisie->Invalide(nullptr, 0);
    return;
  }
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  if (!pclStyle) return;
  pclStyle->liste().ligne.styleNormal.SetCouleurFond(nCouleur);
  if (bCadreOpaque() && !bEtatFenetre()) pclStyle->cadre().nCouleurFond = nCouleur;
}

bool CChampCombo::bFichierVersEcran(int32_t nInutilise, CXError* pclErreur) {
  if (m_pclListe && bALiaison() && m_pclListe->nGetNbLignes() == 0 &&
      m_pclListe->nGetModeContenu() == ox::kListRowsOfVariable)
    m_pclListe->RafraichitDepuisSource(ox::kRefreshNoFirstRow);
  return CChampWin32::bFichierVersEcran(nInutilise, pclErreur);
}

bool CChampCombo::bEcranVersFichier(CXError* pclErreur) {
  if (!m_pclListe || !m_ligne.bTexteBalise || !m_pclListe->m_bValeurCachee)
    return CChampWin32::bEcranVersFichier(pclErreur);
  m_pclListe->SetLigneCurseur(m_ligne.nLigneCourante, ox::kCaretQuiet);
  // Without a chosen row there is no hidden value to store: the bound data stays as it is.
  if (m_ligne.nLigneCourante < 0) return true;
  // A named link moves the value through the base, which reports its refusal.
  if (bALiaison()) return CChampWin32::bEcranVersFichier(pclErreur);
  // The data link stores the chosen row's own value (its hidden value), whatever the edit part shows.
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return true;
  CValeur valeur;
  m_pclListe->GetValeurLigne(m_ligne.nLigneCourante, valeur, false, 0);
  pclStandard->FormuleLiee().ValeurVersFichier(this, valeur);
  return true;
}
