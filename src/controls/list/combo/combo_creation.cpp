// The combo's window: its creation, which binds the system combo's two children to the drop-down and the edit
// part while the system makes them, its button width, its first value, its resizing, its destruction and its
// re-creation.
#include <optional>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/system/owned_handle.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/images/theme_loader.h"

namespace {
// The longest class name that the edit part's hook reads.
constexpr int kLongueurClasse = 256;
constexpr DWORD kEditSansMasquageSelection = ES_NOHIDESEL;
// The value that selects the first row.
constexpr int32_t kPremiereLigne = 1;

// What the edit part's hook needs while the system creates the combo's children: the edit part to bind, its own
// hook, and whether it bound it. One record per thread, for the time of one creation: creations of editable combos
// on two threads at once each have their own.
struct AttachementSaisie {
  CChampSaisie* pclSaisie = nullptr;
  ox::WindowsHook crochet;
  bool bFait = false;
};
thread_local AttachementSaisie* tlpAttachement = nullptr;

// The record of the thread for the time of the creation handler; the one of an enclosing creation comes back.
class AttachementCourant {
 public:
  explicit AttachementCourant(AttachementSaisie& attachement)
      : m_pclPrecedent(std::exchange(tlpAttachement, &attachement)) {}
  AttachementCourant(const AttachementCourant&) = delete;
  AttachementCourant& operator=(const AttachementCourant&) = delete;
  ~AttachementCourant() { tlpAttachement = m_pclPrecedent; }

 private:
  AttachementSaisie* m_pclPrecedent;
};
}  // namespace

LRESULT CALLBACK CChampCombo::ProcCrochetSaisie(int nCode, WPARAM wParam, LPARAM lParam) {
  AttachementSaisie* const pAttachement = tlpAttachement;
  if (!pAttachement || pAttachement->bFait || nCode != HCBT_CREATEWND || !pAttachement->pclSaisie)
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
  const HWND hWnd = reinterpret_cast<HWND>(wParam);
  wchar_t szClasse[kLongueurClasse] = {};
  GetClassNameW(hWnd, szClasse, kLongueurClasse);
  const wchar_t* pszAttendue = pAttachement->pclSaisie->pszGetNomClasse();
  if (!pszAttendue || !*pszAttendue) pszAttendue = L"EDIT";
  // The system names its edit child "Edit": the comparison ignores case.
  if (_wcsicmp(szClasse, pszAttendue) != 0) return CallNextHookEx(nullptr, nCode, wParam, lParam);

  pAttachement->pclSaisie->AttacheEnCreation(hWnd);
  pAttachement->bFait = true;
  pAttachement->crochet.reset();
  pAttachement->pclSaisie = nullptr;
  return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CChampCombo::nSurCreation(WPARAM wParam, LPARAM lParam) {
  AffecteIdentifiantFenetre();

  // The drop-down: the system's "ComboLBox" child becomes its window as the system creates it.
  std::optional<CFenetreWin::CrochetCreationTemporaire> crochetListe;
  if (m_pclListe) {
    DevientParentDe(*m_pclListe);
    // Its rows' text margin was read before it knew the combo's DPI.
    if (CElementStyleListe* pclStyle = m_pclListe->pclGetStyleListe())
      pclStyle->RecaleMargeTexte(m_pclListe->nDpiDepuis96(pclStyle->nMargeTexte));
    m_pclListe->CreeVue();
    if (m_pclListe->pclGetVue()) m_pclListe->bAppliqueMasque(m_pclListe->m_valMasque, nullptr);
    crochetListe.emplace(m_pclListe);
  }

  // The edit part: the "EDIT" child, through the combo's own hook, which it removes at the first match. A
  // creation that makes no edit child leaves no hook behind: the record and the hook end with this handler.
  AttachementSaisie attachement;
  const AttachementCourant courant(attachement);
  if (m_bSaisissable) {
    CreeChampSaisie();
    if (m_pclSaisie) {
      attachement.pclSaisie = m_pclSaisie;
      attachement.crochet.reset(
          SetWindowsHookExW(WH_CBT, &CChampCombo::ProcCrochetSaisie, nullptr, GetCurrentThreadId()));
      m_pclSaisie->CreeVue();
      DevientParentDe(*m_pclSaisie);
    }
  }

  const LRESULT lResultat = nTraiteCreation(wParam, lParam);
  attachement.crochet.reset();
  if (crochetListe) crochetListe->Termine();
  CalculeLargeurBouton();

  bAppliqueValeurInitiale(0);
  if (m_bSaisissable && m_pclSaisie && m_pclSaisie->hGetHwnd()) {
    const HWND hSaisie = m_pclSaisie->hGetHwnd();
    const DWORD nStyle = DWORD(GetWindowLongW(hSaisie, GWL_STYLE)) & ~kEditSansMasquageSelection;
    m_pclSaisie->SetStyleFenetre(nStyle);
    DWORD nStyleEdit = nStyle;
    DWORD nEtendu = DWORD(GetWindowLongW(hSaisie, GWL_EXSTYLE));
    m_pclSaisie->CalculeStyles(nStyleEdit, nEtendu);
    m_pclSaisie->SetStyleFenetre(nStyleEdit);
    if (nEtendu != DWORD(GetWindowLongW(hSaisie, GWL_EXSTYLE))) SetWindowLongW(hSaisie, GWL_EXSTYLE, LONG(nEtendu));
    // The system placed its edit child by its own button's width: the edit takes the room the combo leaves it.
    PlaceChampSaisie();
  }
  if (bEstDroiteAGauche()) {
    if (m_pclSaisie && m_pclSaisie->hGetHwnd()) {
      m_pclSaisie->AppliqueStyleEtenduFenetre();
      PlaceChampSaisie();
    }
    if (m_pclListe && m_pclListe->hGetHwnd()) m_pclListe->AppliqueStyleEtenduFenetre();
  }
  return lResultat;
}

void CChampCombo::CalculeLargeurBouton() {
  m_nLargeurBouton = nDpiDepuis96(ox::kComboButtonWidth96);
  const CElementStyleCombo* pclStyle = pclGetStyleCombo();
  if (!pclStyle || !pclStyle->bOption() || !bThemeActif() || !hGetHwnd()) return;
  CTheme theme;
  if (bOuvreTheme(theme, hGetHwnd(), L"ComboBox")) m_nLargeurBouton = nDpiDepuis96(ox::kComboThemedButtonWidth96);
}

bool CChampCombo::bAppliqueValeurInitiale(uint32_t nDrapeaux) {
  if (!m_pclListe || !m_pclListe->hGetHwnd()) return false;
  if (nDrapeaux & 1) m_pclListe->bAppliqueValeurInitiale(nDrapeaux);
  // A combo with an empty value of its own starts with it, as every editable or bound one starts with its kind's.
  if (!m_bSaisissable && m_pclListe->m_sRubriqueMemorisee.bVide() && !bAValeurVidePropre()) {
    SetValeur(CValeur(kPremiereLigne));
  } else {
    CValeur vide;
    GetValeurVide(vide);
    SetValeur(vide);
  }
  return true;
}

LRESULT CChampCombo::nSurTaille(WPARAM wParam, LPARAM lParam) {
  // TODO(base): when the control's test for hiding a control while it is resized answers and the combo's window is
  // visible, the window takes an empty region for the time of the base handling. Waits on that test: nothing says
  // when a control hides while it is resized.
  // Moves that the base handling makes leave the combo's window and its edit part's in place: the edit part is laid
  // out again once the combo has its new size. The flags come back however the base handling ends.
  ox::ControlGeometry& geometrie = Geometrie();
  const uint8_t nDiffereAvant = geometrie.nDrapeauxPlacement & ox::kMoveDeferred;
  geometrie.nDrapeauxPlacement |= ox::kMoveDeferred;
  CChampSaisie* pclSaisie = m_pclSaisie;
  if (pclSaisie) {
    pclSaisie->AjouteReference();
    pclSaisie->Geometrie().nDrapeauxPlacement |= ox::kMoveDeferred;
  }
  LRESULT lResultat = 0;
  {
    const ox::ScopeExit retablit([&] {
      if (pclSaisie) {
        pclSaisie->Geometrie().nDrapeauxPlacement &= ~ox::kMoveDeferred;
        pclSaisie->nLibereReference();
      }
      geometrie.nDrapeauxPlacement = (geometrie.nDrapeauxPlacement & ~ox::kMoveDeferred) | nDiffereAvant;
    });
    lResultat = nTraiteTaille(wParam, lParam);
  }
  if (m_bSaisissable) PlaceChampSaisie();
  return lResultat;
}

LRESULT CChampCombo::nSurDestruction(WPARAM wParam, LPARAM lParam) {
  ViderLigneCourante();
  return nTraiteDestruction(wParam, lParam);
}

void CChampCombo::LibereObjets() {
  SetSurlignageValeur(nullptr);
  if (CObjet* pclObjet = std::exchange(m_pclObjet2, nullptr)) pclObjet->nLibereReference();
  CChampWin32::LibereObjets();
}

void CChampCombo::RecreeFenetre(bool bVideLignesSource) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  m_deroulement.bListeOuverte = 0;
  CChaine sTexte;
  if (m_pclSaisie && m_pclSaisie->hGetHwnd()) m_pclSaisie->GetTexteFenetre(sTexte, 0);
  {
    // The drop-down is marked for the whole re-creation, however it ends.
    CChampListe* pclListe = m_pclListe;
    if (pclListe) pclListe->AjouteReference();
    const bool bMarqueAvant = pclListe && pclListe->EtatAffichage().bRecreation;
    if (pclListe) pclListe->EtatAffichage().bRecreation = true;
    const ox::ScopeExit demarque([&] {
      if (!pclListe) return;
      pclListe->EtatAffichage().bRecreation = bMarqueAvant;
      pclListe->nLibereReference();
    });
    if (bVideLignesSource && pclListe && pclListe->nGetModeContenu() == ox::kListRowsFromSource)
      pclListe->SupprimeTout();
    const bool bAvaitFocus = bAFocus();
    CChamp::RecreeFenetre(GetParent(hWnd));
    if (bAvaitFocus && hGetHwnd()) SetFocus(hGetHwnd());
    if (m_bSaisissable && m_pclSaisie && m_pclSaisie->hGetHwnd()) m_pclSaisie->SetTexteFenetre(sTexte.pszOuVide());
  }
  if (m_pclListe) m_pclListe->Rafraichit();
}
