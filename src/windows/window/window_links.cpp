// The window's links: its object in the virtual machine, its named elements, its style-item list and its buttons.
#include <windows.h>

#include <utility>

#include <ox220obj/module_manager.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/stream_group_element.h"
#include "controls/simple/button/button.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/text_compare.h"
#include "core/text/host_texts.h"
#include "draw/elements/button_element.h"
#include "draw/styles/style_list.h"
#include "draw/text/text_style.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_text_format.h"
#include "windows/window/window_validation.h"

namespace {

// The host feature that tells whether buttons carry a predefined action.
constexpr int32_t kFonctionnaliteActionsBoutons = 53;
// The code attribute of a button that holds its predefined action.
constexpr int32_t kAttributActionBouton = 18;
constexpr uint32_t kComparaisonNoms = 3;
// The host text that shows the seconds left on the automatic validation button.
constexpr uint32_t kTexteDecompte = 7532;
// Invalidation flag: erase the background too.
constexpr uint32_t kInvalideEfface = 0x1;
// The names of the wait window.
constexpr const wchar_t* kNomsPatience[] = {L"Patience", L"OX_Patience"};

bool bAutreThreadQueInterface(HWND hWnd) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!hWnd) return true;  // before its native window exists such a window always counts as one
  return pclContexte && GetWindowThreadProcessId(hWnd, nullptr) != pclContexte->nGetThreadPrincipal();
}

}  // namespace

ox::ObjetsLiens::~ObjetsLiens() {
  for (IObjetVM* pclObjet : objets) pclObjet->nLibereReference();
}

int32_t ox::ObjetsLiens::nEnregistre(IObjetVM* pclObjet) {
  for (size_t i = objets.size(); i-- > 0;)
    if (objets[i] == pclObjet) return static_cast<int32_t>(i);
  pclObjet->nAjouteReference();
  objets.push_back(pclObjet);
  return static_cast<int32_t>(objets.size() - 1);
}

// ---- The virtual machine's object of the window

void* CFenetre::pclGetBoiteDialogue() { return m_liens.pclBoiteDialogue; }

bool CFenetre::bEstMarquee() const { return m_liens.bFenetreMarquee != 0; }

bool CFenetre::bEtatMarque() { return bEstMarquee(); }

void* CFenetre::pclGetInterfaceVMParente() {
  if (m_liens.bFenetreMarquee) return nullptr;
  if (m_mdi.pclFenetreParente) return m_mdi.pclFenetreParente->pclGetInterfaceVMParente();
  return gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr;
}

bool CFenetre::bEstPatienceAutreThread() {
  const wchar_t* pszNom = pszGetNom() ? pszGetNom() : L"";
  bool bPatience = false;
  for (const wchar_t* pszPatience : kNomsPatience) bPatience = bPatience || _wcsicmp(pszNom, pszPatience) == 0;
  return bPatience && bAutreThreadQueInterface(hGetHwnd());
}

bool CFenetre::CreeObjetVM(int32_t nMode, void* pclContexte, OXMOT nParametres) {
  LibereObjetVM();
  // A window that nothing serves has no object: it runs with the application's current project.
  auto* pclVM = static_cast<IMachineVirtuelle*>(pclGetInterfaceVMParente());
  if (!pclVM) return true;
  ox::WindowObjectMode mode = nMode == static_cast<int32_t>(ox::WindowObjectMode::kMain) ? ox::WindowObjectMode::kMain
                                                                                         : ox::WindowObjectMode::kOther;
  if (bEstApercuAutreThread() || bEstPatienceAutreThread()) mode = ox::WindowObjectMode::kOtherThread;
  IObjetFenetreVM* pclObjet = pclVM->pclCreeObjetFenetre(pszGetNom(), static_cast<int32_t>(mode), m_liens.nMotProjet,
                                                         reinterpret_cast<OXMOT>(pclContexte));
  m_liens.pclProjet = pclObjet;
  if (!pclObjet) return true;
  void* pclExecution = pclGetContexteExecution();
  // A refused binding leaves the object in place until the window lets it go.
  if (!pclObjet->bLie(pclExecution, nParametres)) return false;
  if (ox::IModalLoopHook* pclCrochet = pclCrochetBoucle()) pclCrochet->FenetreLiee(*this, pclExecution, nMode);
  return true;
}

void CFenetre::LieObjetVM(int32_t nMode, void* pclContexte, OXMOT nParametres) {
  const int32_t nModeLien = m_ouverture.bFenetrePopup ? static_cast<int32_t>(ox::WindowObjectMode::kMain) : nMode;
  if (!CreeObjetVM(nModeLien, pclContexte, nParametres)) throw _CXErrorModule1(ox::kErrorWindowNotMade, pszGetNom());
}

void CFenetre::LibereObjetVM() {
  auto* pclObjet = static_cast<IObjetFenetreVM*>(std::exchange(m_liens.pclProjet, nullptr));
  if (!pclObjet) return;
  pclObjet->Termine(ox::kWindowObjectReleased);
  pclObjet->bLie(nullptr, 0);
  pclObjet->nLibere();
}

// The window's execution context is the VM interface that serves it.
void* CFenetre::pclGetContexteExecution() { return pclGetInterfaceVMParente(); }

// ---- Named elements

CObjet* CFenetre::pclAjouteElementNomme(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return nullptr;
  auto* pclElement = new CElementGroupeFlux(this, pszNom);
  m_liens.tabObjetsNommes.Ajoute(pclElement);
  return pclElement;
}

CObjet* CFenetre::pclChercheElementNomme(const wchar_t* pszNom) {
  if (!pszNom) return nullptr;
  for (CObjet* pclElement : m_liens.tabObjetsNommes) {
    const wchar_t* pszElement = pclElement->pszGetNom();
    if (pszElement && nCompareTexteVM(pszElement, pszNom, kComparaisonNoms) == 0) return pclElement;
  }
  return nullptr;
}

CObjet* CFenetre::pclGetElementNomme(int32_t nIndice) {
  return nIndice >= 0 && nIndice < m_liens.tabObjetsNommes.nNombre() ? m_liens.tabObjetsNommes[nIndice] : nullptr;
}

void CFenetre::LibereElementsNommes() {
  CTableau<CObjet*> elements = std::move(m_liens.tabObjetsNommes);
  m_liens.tabObjetsNommes = CTableau<CObjet*>();
  for (CObjet* pclElement : elements)
    if (pclElement) pclElement->nLibereReference();
}

void CFenetre::RelieElementsNommes() {
  // TODO(media): each stream control that a stream group names is tied to the group and keeps the group's name.
  // Stream controls are not built yet: a group names none that the window holds.
}

void CFenetre::CreeListeStyles() {
  if (!m_description.pclListeStyles) m_description.pclListeStyles = new CListeStyles;
}

// ---- Buttons

CChamp* CFenetre::pclChercheBoutonParCode(int32_t nCode) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  IGestionnaireModules* pclModules = pclContexte ? pclContexte->pclGetGestionnaireModules() : nullptr;
  if (!pclModules || !pclModules->bModuleAutorise(kFonctionnaliteActionsBoutons, 0) || !pclGetInterfaceVMParente())
    return nullptr;
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Button)) continue;
    if (!pclChamp->EtatAffichage().bVisible) continue;
    if (pclChamp->nGetAttributCode(kAttributActionBouton) == nCode) return pclChamp;
  }
  return nullptr;
}

void CFenetre::RafraichitBoutons(CChamp* pclExclu) {
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (pclChamp == pclExclu || pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Button)) continue;
    pclChamp->Invalide(nullptr, 0);
  }
}

void CFenetre::AfficheDecompteValidation(int32_t nSecondes) {
  if (!m_validation.bValidationAutoActive || m_validation.sBoutonValidationAuto.bVide()) return;
  CChamp* pclBouton = nullptr;
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (pclChamp->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Button) &&
        pclChamp->EtatAffichage().nEtat == ox::kStateActive && pclChamp->pszGetNom() &&
        _wcsicmp(pclChamp->pszGetNom(), m_validation.sBoutonValidationAuto.pszOuVide()) == 0) {
      pclBouton = pclChamp;
      break;
    }
  }
  if (!pclBouton) return;
  CChaine sTexte;
  if (nSecondes != 0) {
    CChaine sFormat;
    // The host's wording, else the library's own.
    bChargeTexteHote(&gstDescripteurModule, kTexteDecompte, sFormat);
    // The host's text is data: its number goes where it asks for one, and nothing else in it is interpreted.
    sTexte = ox::sFormateEntier(sFormat.pszOuVide(), nSecondes);
  }
  pclBouton->SetSuffixe(sTexte.pszOuVide());
  pclBouton->Invalide(nullptr, kInvalideEfface);
  // A button laid out by its own view ends a caption that the count makes too long with an ellipsis.
  auto* pclVue = dynamic_cast<CVueChamp_Win32*>(pclBouton->pclGetVue());
  if (pclVue && pclVue->pclIdentification()) {
    auto& bouton = *static_cast<CChampBouton*>(pclBouton);
    for (int32_t n = 0; n < ox::kEtatsBouton; ++n) {
      CStyleTexte& style = bouton.EtatStyle(n).style;
      style.SetFormatSupplementaire(style.nGetFormatSupplementaire() | DT_END_ELLIPSIS);
    }
  }
}

void CFenetre::SetFenetreParente(CFenetre* pclParente) { m_mdi.pclFenetreParente = pclParente; }
