// The combo's keyboard: what it takes of its windows' messages before their own handling, its navigation keys,
// the completion of the text typed into its edit part, and the drop-down size that it remembers between runs.
#include <windowsx.h>

#include <stdio.h>
#include <wctype.h>

#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_controller.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/objects/counted_reference.h"
#include "core/strings/text_compare.h"

namespace {
// The type-ahead search: case and marks ignored, or respected.
constexpr uint32_t kDebutSansCasse = 0;
constexpr uint32_t kDebutAvecCasse = 0x10;
// The comparison of a row's beginning with the typed text, ignoring case and marks.
constexpr uint32_t kCompareSansCasse = NORM_IGNORECASE | NORM_IGNORENONSPACE;
// The notification of a Return in a closed editable combo.
constexpr int32_t kNotificationValidation = 0x21;
// The base key operation's flags with which the combo's key operation runs.
constexpr uint32_t kDrapeauxToucheCombo = 0x100;
// The high word's bit of lParam that says that Alt is down.
constexpr LPARAM kBitAlt = 0x20000000;
// A text of "%d,%d".
constexpr size_t kLongueurTaille = 32;

bool bContientMajuscule(const CChaine& sTexte) {
  for (const wchar_t* p = sTexte.pszOuVide(); *p; ++p)
    if (IsCharUpperW(*p)) return true;
  return false;
}

bool bDecimal(const CChaine& sTexte, int32_t& nValeur) {
  if (sTexte.bVide()) return false;
  nValeur = int32_t(wcstol(sTexte.pszOuVide(), nullptr, 10));
  return true;
}
}  // namespace

// ---- The messages of the combo's windows

bool CChampCombo::bOffertAuParent(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // The combo's own window goes to its owner through the common filter already; its children's messages go there
  // as the combo's.
  CChamp* pclParent = Hierarchie().pclProprietaire;
  const HWND hCombo = hGetHwnd();
  if (!pclParent || !hCombo || hWnd == hCombo) return false;
  LPARAM lParamCombo = lParam;
  if (nMessage == WM_LBUTTONDOWN && hWnd) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    MapWindowPoints(hWnd, hCombo, &point, 1);
    lParamCombo = MAKELPARAM(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y));
  }
  const ox::Reference<CChamp> parent(pclParent);
  return pclParent->TraiteMessageControleInterne(hCombo, nMessage, wParam, lParamCombo, lResultat) == ox::Handled::Yes;
}

bool CChampCombo::bPreTraiteMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  const HWND hSaisie = m_pclSaisie ? m_pclSaisie->hGetHwnd() : nullptr;
  switch (nMessage) {
    case WM_KEYDOWN: {
      const ox::KeepAlive alive(*this);
      if (bOffertAuParent(hWnd, nMessage, wParam, lParam, lResultat)) return true;
      if (!alive.HasNativeWindow()) return true;
      if (wParam == VK_ESCAPE) {
        if (bListeOuverte()) {
          // The value at the opening comes back with the text, and the list closes on it.
          SetValeur(m_deroulement.clValeurSaisie);
          FermeListeDeroulante(ox::kComboReasonEscape);
          if (alive.HasNativeWindow()) RestaureTexteAvantOuverture();
          lResultat = 0;
          return true;
        }
        RestaureTexteAvantOuverture();
        return false;
      }
      if (wParam == VK_DELETE || wParam == VK_BACK) m_completion.bCompleter = 0;
      lResultat = SurTouche(wParam, lParam, kDrapeauxToucheCombo);
      return lResultat != 0;
    }
    case WM_KEYUP:
      if (wParam != VK_ESCAPE) return false;
      lResultat = 0;
      return true;
    case WM_CHAR:
      if (wParam == VK_BACK) return false;
      if (wParam == VK_RETURN) {
        lResultat = 0;
        return true;
      }
      if (hSaisie && hWnd == hSaisie) {
        auto* pclControleur = dynamic_cast<CControleurSaisieBase*>(m_pclSaisie->pclGetControleur());
        if (!pclControleur) return false;
        const ox::KeepAlive alive(*this);
        m_completion.bCaractereTransmis = 1;
        pclControleur->OnCaractere(wParam, lParam);
        if (!alive.ObjectGone()) m_completion.bCaractereTransmis = 0;
        lResultat = 0;
        return true;
      }
      return false;
    case WM_KILLFOCUS: {
      if (bPossedeFenetreSysteme(reinterpret_cast<HWND>(wParam))) return false;
      const ox::KeepAlive alive(*this);
      if (bListeOuverte() && !bAPopup()) FermeListeDeroulante(ox::kComboReasonFocusLost);
      // Leaving the combo for good: its typed text and its row go into its histories.
      if (alive.HasNativeWindow()) MemoriseHistoriquesEnSortie();
      return false;
    }
    case WM_LBUTTONDOWN:
      if (bOffertAuParent(hWnd, nMessage, wParam, lParam, lResultat)) return true;
      if (!bAFocus() && bPeutPrendreFocus() && !DonneFocus(ox::kFocusReasonHolder, nullptr)) {
        lResultat = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

ox::Handled CChampCombo::TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                      LRESULT& lResultat) {
  // The edit part's keys, characters, focus and presses go through the combo first; the drop-down's too, but for
  // the presses and characters that it handles itself.
  if (m_pclListe && hControle == m_pclListe->hGetHwnd() && nMessage != WM_KEYDOWN) return ox::Handled::No;
  return bPreTraiteMessage(hControle, nMessage, wParam, lParam, lResultat) ? ox::Handled::Yes : ox::Handled::No;
}

LRESULT CChampCombo::SurTouche(WPARAM nTouche, LPARAM lParam, uint32_t nDrapeaux) {
  ox::InputEvent evenement;
  evenement.wParam = nTouche;
  evenement.lParam = lParam;
  evenement.nMessage = WM_KEYDOWN;
  evenement.nTouche = uint32_t(nTouche);
  evenement.nModificateurs = nDrapeaux;
  return GereTouche(evenement) ? 1 : 0;
}

bool CChampCombo::GereTouche(ox::InputEvent& evenement) {
  if (!bEstActif()) return false;
  const ox::KeepAlive alive(*this);
  const bool bShift = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool bAlt = (evenement.lParam & kBitAlt) != 0;
  if (m_pclListe) m_pclListe->ReporteSelectionDansCombo();
  const WPARAM nTouche = evenement.wParam;
  const bool bSaisieFocus = m_pclSaisie && m_pclSaisie->bAFocus();
  switch (nTouche) {
    case VK_RETURN:
      if (bListeOuverte()) {
        FermeListeDeroulante(ox::kComboReasonProgram);
        if (alive.HasNativeWindow()) SurChangementSelection(m_pclListe, ox::kComboReasonKeyboard);
        return true;
      }
      if (m_bSaisissable && m_pclSaisie) {
        nEnvoieNotification(kNotificationValidation);
        if (alive.HasNativeWindow() && m_pclSaisie->hGetHwnd()) m_pclSaisie->SetSelection(0, -1, true);
        return true;
      }
      return false;
    case VK_ESCAPE:
      if (bListeOuverte()) {
        SetValeur(m_deroulement.clValeurSaisie);
        FermeListeDeroulante(ox::kComboReasonEscape);
      }
      return false;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
      Navigue(evenement, true);
      return true;
    case VK_END:
    case VK_HOME:
      if (bSaisieFocus || bShift) return false;
      Navigue(evenement, true);
      return true;
    case VK_LEFT:
    case VK_RIGHT:
      if (m_nTypeListe == 0) return false;
      Navigue(evenement, false);
      return true;
    case VK_DOWN:
      if (bAlt) {
        if (!bListeOuverte()) OuvreListeDeroulante(ox::kComboReasonKeyboard);
        return true;
      }
      Navigue(evenement, true);
      return true;
    case VK_F4:
      if (!bListeOuverte()) OuvreListeDeroulante(ox::kComboReasonKeyboard);
      return true;
    default:
      // Other keys go on to the edit part's own handling.
      return false;
  }
}

void CChampCombo::Navigue(ox::InputEvent& evenement, bool bMemoriseTexte) {
  if (!m_pclListe) return;
  const ox::KeepAlive alive(*this);
  m_pclListe->ReporteSelectionDansCombo();
  const bool bOuverte = bListeOuverte();
  if (!bOuverte) PlaceListe();
  if (bMemoriseTexte && !m_deroulement.bTexteAvantOuverture) MemoriseTexteAvantOuverture();
  if (m_ligne.nLigneCourante != -1) m_pclListe->SetLigneCurseur(m_ligne.nLigneCourante, ox::kCaretQuiet);
  ox::KeyEvent touche;
  touche.wParam = evenement.wParam;
  touche.lParam = evenement.lParam;
  touche.nMessage = WM_KEYDOWN;
  touche.nMessageTouche = WM_KEYDOWN;
  touche.nTouche = evenement.nTouche;
  touche.nCodeTouche = uint32_t(evenement.wParam);
  const int64_t nAvant = m_ligne.nLigneCourante;
  m_pclListe->GereToucheEnfoncee(touche);
  if (!alive.HasNativeWindow() || !m_pclListe) return;
  // The row the list moved to becomes the combo's.
  const int64_t nApres = m_pclListe->nGetLigneEnCoursValide();
  if (nApres != nAvant && nApres >= 0) {
    if (!bOuverte) m_pclListe->SelectionneLigne(nApres);
    SurChangementSelection(m_pclListe, ox::kComboReasonKeyboard);
  }
}

// ---- The typed text

void CChampCombo::CompleteSaisie() {
  if (!m_completion.bCompletionAuto || !m_pclSaisie || !m_pclListe || m_completion.bCompletionEnCours) return;
  m_completion.bCompletionEnCours = 1;
  const ox::KeepAlive alive(*this);
  CChaine t;
  m_pclSaisie->GetTexteFenetre(t, 0);
  MemoriseTexteSaisi(t.pszOuVide(), t.pszOuVide());
  const int32_t n = int32_t(t.nLongueur());
  const int64_t nLigne = n > 0 ? nChercheLigneCompletion(t.pszOuVide()) : -1;
  bool bComplete = false;
  if (nLigne >= 0) {
    CChaine sLigne;
    GetTexteAfficheLigne(m_pclListe->nGetLigneEnCoursValide(), sLigne);
    if (int32_t(sLigne.nLongueur()) >= n &&
        nCompareTextes(sLigne.pszOuVide(), t.pszOuVide(), n, kCompareSansCasse) == 0) {
      MajLigneCourante();
      if (alive.HasNativeWindow() && m_pclSaisie->hGetHwnd()) m_pclSaisie->SetSelection(n, -1, false);
      bComplete = true;
    }
  }
  if (!bComplete && alive.HasNativeWindow()) {
    int32_t nDebut = 0, nFin = 0;
    SendMessageW(m_pclSaisie->hGetHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&nDebut),
                 reinterpret_cast<LPARAM>(&nFin));
    if (nFin < n) m_completion.sTexteSaisi = t;
    if (wcscmp(t.pszOuVide(), m_completion.sTexteSaisi.pszOuVide()) != 0) {
      m_pclSaisie->SetTexteFenetre(m_completion.sTexteSaisi.pszOuVide());
      SendMessageW(m_pclSaisie->hGetHwnd(), EM_SETSEL, WPARAM(nDebut), LPARAM(nFin));
      m_pclSaisie->Invalide(nullptr, 1);
    }
    m_pclListe->DefileDebut();
  }
  if (!alive.ObjectGone()) m_completion.bCompletionEnCours = 0;
}

int64_t CChampCombo::nChercheDebutCompletion(const wchar_t* pszTexte, bool bSansCasse) {
  return m_pclListe ? m_pclListe->nChercheDebutTexte(pszTexte, 0, bSansCasse ? kDebutSansCasse : kDebutAvecCasse) : -1;
}

int64_t CChampCombo::nChercheLigneCompletion(const wchar_t* pszTexte) {
  if (!m_pclListe) return -1;
  bool bSansCasse = m_completion.bCompleter != 0;
  if (bContientMajuscule(m_completion.sTexteSaisi)) bSansCasse = false;
  const int64_t nLigne = nChercheDebutCompletion(pszTexte, bSansCasse);
  if (nLigne < 0 || bSansCasse) return nLigne;
  CChaine sLigne;
  GetTexteAfficheLigne(m_pclListe->nGetLigneEnCoursValide(), sLigne);
  const int32_t n = int32_t(m_completion.sTexteSaisi.nLongueur());
  if (int32_t(sLigne.nLongueur()) < n ||
      nCompareTextes(sLigne.pszOuVide(), m_completion.sTexteSaisi.pszOuVide(), n, 0) != 0)
    return -1;
  return nLigne;
}

void CChampCombo::MemoriseTexteSaisi(const wchar_t* pszNouveau, const wchar_t* pszReference) {
  const wchar_t* a = pszNouveau ? pszNouveau : L"";
  const wchar_t* b = pszReference ? pszReference : L"";
  int32_t nCurseur = 0, nFin = 0;
  if (m_pclSaisie && m_pclSaisie->hGetHwnd())
    SendMessageW(m_pclSaisie->hGetHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&nCurseur),
                 reinterpret_cast<LPARAM>(&nFin));
  const CChaine sAncien = m_completion.sTexteSaisi;
  const wchar_t* s = sAncien.pszOuVide();
  const size_t nB = wcslen(b);
  const size_t nS = wcslen(s);
  CChaine r;
  for (size_t i = 0; a[i]; ++i) {
    wchar_t c = a[i];
    if (i < nB && a[i] == b[i] && i < nS && towlower(s[i]) == towlower(a[i]) && m_completion.bCompleter &&
        int32_t(i) < nCurseur - 1)
      c = s[i];
    r.AjouteCaractere(c);
  }
  m_completion.sTexteSaisi = r;
}

// ---- The drop-down size remembered between runs

void CChampCombo::SauveTailleListe(uint32_t nOptions) {
  if (!m_tailleListe.bMemoriserTailleListe || !m_tailleListe.bTailleListeMemorisable) return;
  if (!pclGetChampFenetreMere() || (nOptions & ox::kComboSizeNotSaved) || !m_tailleListe.bTailleListeModifiee) return;
  if (!m_pclListe) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  EcritIdentification();
  wchar_t szTaille[kLongueurTaille] = {};
  swprintf(szTaille, kLongueurTaille, L"%d,%d", m_pclListe->Geometrie().nLargeur, m_pclListe->Geometrie().nHauteur);
  SauveParametreTexte(sCle.pszOuVide(), ox::kComboDropDownSizeSetting, szTaille);
}

void CChampCombo::RestaureTailleListe() {
  if (!m_tailleListe.bMemoriserTailleListe || !m_tailleListe.bTailleListeMemorisable) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  if (!bIdentificationValide()) return;
  CChaine sTaille;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kComboDropDownSizeSetting, sTaille) || sTaille.bVide()) return;
  CChaine sLargeur, sHauteur;
  if (!sTaille.bExtraitElement(0, L",", sLargeur) || !sTaille.bExtraitElement(1, L",", sHauteur)) return;
  int32_t nLargeur = 0, nHauteur = 0;
  if (!bDecimal(sLargeur, nLargeur) || !bDecimal(sHauteur, nHauteur)) return;
  if (nLargeur <= 0 || nHauteur <= 0) return;
  m_tailleListe.bTailleListeRestauree = 1;
  m_tailleListe.nLargeurListeUtilisateur = nLargeur;
  m_tailleListe.nHauteurListeUtilisateur = nHauteur;
}
