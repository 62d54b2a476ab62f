// Giving the keyboard focus to a control, the entry and exit checks around it, and the entry and exit
// notifications that the application's code receives.
#include "controls/base/control_focus.h"

#include <windows.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/control_warnings.h"
#include "controls/base/focus_change.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_menu_host.h"
#include "core/objects/counted_reference.h"

namespace {

// The owners whose rows hold controls: the table, the looper and the tree table.
constexpr int32_t kTypeTable = ox::nIdType(ox::ControlType::Table);
constexpr int32_t kTypeBoucle = ox::nIdType(ox::ControlType::Looper);
constexpr int32_t kTypeTableArbre = ox::nIdType(ox::ControlType::HierarchicalTable);
// The flags of `bNotifie`.
constexpr uint32_t kNotifieReponseBooleenne = 0x1;
constexpr uint32_t kNotifieEvenementCourant = 0x2;
// A stamp whose high word is this marks an event of kind 1, which the stamps of other events do not replace.
constexpr uint32_t kGenreEvenement1 = 1;

bool bDansLigne(CChamp& champ) {
  CChamp* pclProprietaire = champ.Hierarchie().pclProprietaire;
  if (!pclProprietaire) return false;
  const int32_t nType = pclProprietaire->nGetTypeChamp();
  return nType == kTypeTable || nType == kTypeBoucle || nType == kTypeTableArbre;
}

bool bGenre1(uint64_t nEstampille) { return static_cast<uint32_t>(nEstampille >> 32) == kGenreEvenement1; }

// The container control that hosts the control, or null.
CChamp* pclHote(CChamp& champ) {
  CConteneurChamps* pclConteneur = champ.Hierarchie().pclConteneur;
  return pclConteneur ? pclConteneur->Proprietaire().pclGetChampConteneur() : nullptr;
}

}  // namespace

// ---- Entry and exit checks

bool CChamp::bPeutRecevoirFocus(int32_t nRaison) {
  if (!bDansLigne(*this)) {
    if (!bEstVisible()) {
      ErreurAvertissement(this, false, ox::kWarningFocusNotVisible);
      return false;
    }
    if (bEstInactif()) {
      ErreurAvertissement(this, false, ox::kWarningFocusInactive);
      return false;
    }
  }
  // The enclosing structure (a looper's or a table's row, a container) may refuse the entry.
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) {
    if (!pclProprietaire->bAccepteEntreeEnfant(*this)) return false;
  }
  if (nRaison != ox::kFocusReasonForced9) MetAJourApresFocus();
  // A control in a table cell: the table follows the cell from the column's own focus notice, once the checks of
  // the cell that the editing leaves have run.
  return true;
}

bool CChamp::bPeutPerdreFocus() {
  const bool bPrecedent = std::exchange(m_bSortieEnCours, true);
  bool bAutorise = true;
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) bAutorise = pclProprietaire->bAccepteSortieEnfant(*this);
  m_bSortieEnCours = bPrecedent;
  return bAutorise;
}

void CChamp::DessineFocus(CContexteDessin& contexte) {
  if (CVueChamp* pclVue = pclGetVue()) {
    pclVue->DessineFocus(contexte);
    return;
  }
  DessineRectFocus(contexte, 0);
}

void CChamp::MetAJourApresFocus() {
  // A control that no element hosts shows its help text in its window's status bar.
  if (!pclGetVue()) {
    ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
    if (pclFenetre && pclFenetre->bBarreAfficheAide()) AfficheAide();
  }
  // TODO(dialogs): the enclosing table's automatic-feature bars follow the control.
}

void CChamp::MetAJourEtat() {
  MetAJourApresFocus();
  // TODO(dialogs): the automatic-feature structure that the control belongs to, unless its state is locked, is
  // told state 6 for the control's element.
}

// ---- Notifications

bool CChamp::bNotifieEntree() {
  if (!hGetHwnd() || m_bEntreeEnCours) return true;
  const ox::KeepAlive alive(*this);
  m_bEntreeEnCours = true;
  const uint64_t nEstampille = GenereIdentifiant();
  if (!bDansLigne(*this)) nEnvoieNotification(ox::kEventEntry);
  if (!alive.Continue() || !hGetHwnd()) return false;
  m_bEntreeEnCours = false;
  if (!gpclContexteApplication) return true;
  if (gpclContexteApplication->nGetEstampilleEvenement() != 0) return false;
  gpclContexteApplication->SetEstampilleEvenement(nEstampille);
  return true;
}

bool CChamp::bNotifieSortie() {
  const uint64_t nEstampille = GenereIdentifiant();
  const ox::KeepAlive alive(*this);
  m_bSortieEnCours = true;
  if (!bDansLigne(*this)) nEnvoieNotification(ox::kEventExit);
  // The exit code may have let the control go, or closed its window.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!alive.Continue() || nGetReferences() <= 1 || (pclFenetre && !pclFenetre->hGetHwnd())) return false;
  m_bSortieEnCours = false;
  if (!gpclContexteApplication) return true;
  const uint64_t nCourante = gpclContexteApplication->nGetEstampilleEvenement();
  if (nCourante == 0) {
    gpclContexteApplication->SetEstampilleEvenement(nEstampille);
    return true;
  }
  return !bATexte() && !bGenre1(nCourante);
}

bool CChamp::bNotifie(int32_t nNotification, uint32_t nDrapeaux, int32_t nArguments, const OXMOT* pArguments) {
  const ox::KeepAlive alive(*this);
  if ((nDrapeaux & kNotifieEvenementCourant) && gpclContexteApplication &&
      !bGenre1(gpclContexteApplication->nGetEstampilleEvenement()))
    gpclContexteApplication->SetEstampilleEvenement(GenereIdentifiant());
  const int32_t nReponse = nArguments >= 1 ? nEnvoieNotificationArgs(nNotification, nArguments, pArguments)
                                           : nEnvoieNotification(nNotification);
  if ((nDrapeaux & kNotifieReponseBooleenne) && nReponse == 0) return false;
  return alive.Continue() && hGetHwnd() != nullptr;
}

// ---- Giving the focus

bool CChamp::DonneFocus(int32_t nMode, CChamp** ppclCible) {
  if (ppclCible) *ppclCible = nullptr;
  if (!hGetHwnd()) return false;
  const ox::KeepAlive alive(*this);
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  ox::Reference<CChamp> courant(pclServices ? pclServices->pclGetChampEnCours() : nullptr);
  CChamp* pclHoteConteneur = pclHote(*this);
  const bool bSansFocusNatif = nMode == ox::kFocusReasonHolder;

  if (courant && courant.Get() == pclHoteConteneur && pclHoteConteneur->nGetTypeChamp() != kTypeBoucle) {
    if (!bSansFocusNatif) SetFocus(hGetHwndControle());
    // A table that edits one of its cells answers the control that edits it.
    if (ppclCible)
      if (ox::HoteEditeurEnPlace* pclTable = ox::pclCommeHoteEditeurEnPlace(this))
        *ppclCible = pclTable->pclEditeurEnPlace();
    return true;
  }
  if (courant && pclHoteConteneur && courant.Get() == pclHote(*pclHoteConteneur)) {
    if (!bSansFocusNatif) SetFocus(hGetHwndControle());
    return true;
  }
  if (!bPeutRecevoirFocus(nMode)) return false;
  // The current control is kept only while it still has its native window.
  if (courant && !courant->hGetHwnd()) courant.Reset();
  const bool bDeplace = bPrendFocus(nMode, hGetHwndControle(), courant.Get(), courant.Get());
  if (!alive.Continue()) return false;
  pclServices = pclGetServicesAffichageMere();
  if (bDeplace && pclServices &&
      (pclServices->pclGetDernierChampFocus() == courant.Get() || nGetTypeChamp() == kTypeTable)) {
    CChamp* pclNouveau = pclHoteConteneur && pclHoteConteneur->bGereFocusEnfants() ? pclHoteConteneur : this;
    pclServices->SetChampEnCours(pclNouveau);
  }
  if (ppclCible) *ppclCible = courant.Get();
  if (bDeplace && hGetHwnd()) {
    if (courant && courant.Get() != this) courant->FocusPerdu();
    if (!bSansFocusNatif) FocusRecu();
  }
  return bDeplace;
}
