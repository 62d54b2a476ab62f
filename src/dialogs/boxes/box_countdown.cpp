#include "dialogs/boxes/box_countdown.h"

#include <algorithm>
#include <span>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/property.h"
#include "core/errors/error.h"
#include "windows/window/window.h"

namespace {

constexpr int32_t kPeriodeMax = 1000;       // one tick a second once the button is known
constexpr int32_t kTexteFenetreMax = 1000;  // characters read of a window that is not a library control
constexpr int32_t kNomClasseMax = 100;
constexpr wchar_t kDebutClasseBoite = L'#';  // system dialogs: "#32770"
constexpr const wchar_t* kFormatBouton = L"%s (%d s)";
// The library's own box windows, in the order in which they are tested.
constexpr const wchar_t* kBoitesPropres[] = {L"OmbrixMessageBox", L"OmbrixDialogBox", L"OmbrixQuestionDefaut"};
constexpr const wchar_t* kBoitesSansPropres[] = {L"OmbrixQuestionDefaut", L"OmbrixDialogBox"};

CCompteRebours* gpclSommetComptesRebours = nullptr;

void CALLBACK CompteReboursTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (gpclSommetComptesRebours != nullptr) CCompteRebours::TopCompteRebours();
}

bool bClasseDeBoite(HWND hFenetre) {
  wchar_t szClasse[kNomClasseMax + 1] = {};
  GetClassNameW(hFenetre, szClasse, kNomClasseMax);
  return szClasse[0] == kDebutClasseBoite;
}

BOOL CALLBACK bEnumBoutonDefaut(HWND hEnfant, LPARAM lResultat) {
  if ((SendMessageW(hEnfant, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) == 0) return TRUE;
  *reinterpret_cast<HWND*>(lResultat) = hEnfant;
  return FALSE;
}

// The default push button of a dialog: the control that DM_GETDEFID names; when the dialog names a control that
// it does not have (some systems answer IDOK for every box), the child that calls itself the default push button.
HWND hGetBoutonDefaut(HWND hBoite) {
  const LRESULT nDefaut = SendMessageW(hBoite, DM_GETDEFID, 0, 0);
  if (HIWORD(nDefaut) != DC_HASDEFID) return nullptr;
  if (HWND hBouton = GetDlgItem(hBoite, LOWORD(nDefaut))) return hBouton;
  HWND hBouton = nullptr;
  EnumChildWindows(hBoite, bEnumBoutonDefaut, reinterpret_cast<LPARAM>(&hBouton));
  return hBouton;
}

BOOL CALLBACK bEnumChercheBoite(HWND hFenetre, LPARAM lResultat) {
  if (!bEstBoiteSysteme(hFenetre)) return TRUE;
  *reinterpret_cast<HWND*>(lResultat) = hFenetre;
  return FALSE;
}

}  // namespace

CCompteRebours* CCompteRebours::pclSommet() { return gpclSommetComptesRebours; }

void CCompteRebours::Demarre(int32_t nDelaiMs) {
  Arrete();
  nDelai = nDelaiMs;
  nSecondesRestantes = nDelaiMs / 1000;
  hBouton = nullptr;
  sTexteSauve.Vide();
  bPremierTop = 1;
  m_nMinuterie = SetTimer(nullptr, 0, 0, CompteReboursTimerProc);
  pclPrecedent = gpclSommetComptesRebours;
  gpclSommetComptesRebours = this;
}

void CCompteRebours::Arrete() {
  if (m_nMinuterie != 0) KillTimer(nullptr, m_nMinuterie);
  m_nMinuterie = 0;
  // A record whose timer could not start is still on the stack: it is popped all the same, or the stack would
  // keep a record that is gone.
  // The record is normally the top; an outer record stopped first is unlinked where it stands.
  if (gpclSommetComptesRebours == this) {
    gpclSommetComptesRebours = pclPrecedent;
  } else {
    for (CCompteRebours* p = gpclSommetComptesRebours; p != nullptr; p = p->pclPrecedent) {
      if (p->pclPrecedent == this) {
        p->pclPrecedent = pclPrecedent;
        break;
      }
    }
  }
  pclPrecedent = nullptr;
}

void CCompteRebours::Termine() {
  // With no countdown running, the button's caption is its own again and is left alone.
  if (gpclSommetComptesRebours == nullptr) return;
  // A caption never read (the button was not found yet) is not written over the button's own.
  if (!sTexteSauve.bVide() && hBouton != nullptr && IsWindow(hBouton))
    EcritTexteFenetre(hBouton, sTexteSauve.pszOuVide());
  Arrete();
}

void CCompteRebours::TopCompteRebours() {
  CCompteRebours* p = gpclSommetComptesRebours;
  if (p == nullptr) return;
  if (p->bPremierTop) {
    p->hBouton = hChercheBoutonDefautBoite();
    if (p->hBouton == nullptr) return;  // the box may not be on screen yet: keep searching
    LitTexteFenetre(p->hBouton, p->sTexteSauve);
    KillTimer(nullptr, p->m_nMinuterie);
    p->m_nMinuterie = SetTimer(nullptr, 0, static_cast<UINT>(std::min(p->nDelai, kPeriodeMax)), CompteReboursTimerProc);
  }
  p->bPremierTop = 0;
  if (!IsWindow(p->hBouton)) return;
  CChaine sTexte(kFormatBouton, p->sTexteSauve.pszOuVide(), p->nSecondesRestantes);
  EcritTexteFenetre(p->hBouton, sTexte.pszOuVide());
  if (p->nSecondesRestantes <= 0) {
    ClicBouton(p->hBouton);
  } else {
    --p->nSecondesRestantes;
  }
}

bool bEstBoiteSysteme(HWND hFenetre) {
  if (hFenetre == nullptr || !IsWindowVisible(hFenetre) || !IsWindowEnabled(hFenetre)) return false;
  return bClasseDeBoite(hFenetre) && hGetBoutonDefaut(hFenetre) != nullptr;
}

HWND hChercheBoutonDefautBoite() {
  HWND hActive = GetActiveWindow();
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hActive);
      pclChamp != nullptr && pclChamp->nGetType() == static_cast<int32_t>(ox::ControlType::Window)) {
    CFenetre& fenetre = static_cast<CFenetre&>(*pclChamp);
    const bool bPropres = gpclContexteApplication != nullptr && gpclContexteApplication->bBoitesPropres();
    const auto noms = bPropres ? std::span<const wchar_t* const>(kBoitesPropres)
                               : std::span<const wchar_t* const>(kBoitesSansPropres);
    for (const wchar_t* pszNom : noms)
      if (_wcsicmp(fenetre.pszGetNom(), pszNom) == 0) {
        // A library window has no dialog manager to ask: its default push button is its own.
        CChamp* pclBouton = fenetre.pclGetBoutonDefaut();
        return pclBouton != nullptr ? pclBouton->hGetHwnd() : hGetBoutonDefaut(hActive);
      }
  }
  HWND hCandidat = hActive;
  if (!bEstBoiteSysteme(hCandidat)) {
    hCandidat = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), bEnumChercheBoite, reinterpret_cast<LPARAM>(&hCandidat));
  }
  if (hCandidat == nullptr || !bClasseDeBoite(hCandidat)) return nullptr;
  return hGetBoutonDefaut(hCandidat);
}

void LitTexteFenetre(HWND hFenetre, CChaine& sTexte) {
  sTexte.Vide();
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre)) {
    CValeur valeur;
    CXError erreur;
    if (pclChamp->bGetProprieteParId(Property::Caption, valeur, &erreur)) {
      const wchar_t* psz = nullptr;
      if (valeur.pGetTampon(&psz, nullptr) == 0 && psz != nullptr) sTexte.Affecte(psz);
    }
    return;
  }
  wchar_t szTexte[kTexteFenetreMax + 1] = {};
  GetWindowTextW(hFenetre, szTexte, kTexteFenetreMax + 1);
  sTexte.Affecte(szTexte);
}

void EcritTexteFenetre(HWND hFenetre, const wchar_t* pszTexte) {
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre)) {
    CValeur valeur(pszTexte);
    CXError erreur;
    pclChamp->bSetProprieteParId(Property::Caption, valeur, &erreur);
    return;
  }
  SetWindowTextW(hFenetre, pszTexte);
}

void ClicBouton(HWND hBouton) {
  if (CChamp::pclGetChampParHwnd(hBouton) != nullptr) {
    SendMessageW(hBouton, WM_LBUTTONDOWN, 0, 0);
    SendMessageW(hBouton, WM_LBUTTONUP, 0, 0);
    return;
  }
  SendMessageW(GetParent(hBouton), WM_COMMAND, static_cast<WPARAM>(GetWindowLongW(hBouton, GWL_ID)),
               reinterpret_cast<LPARAM>(hBouton));
}
