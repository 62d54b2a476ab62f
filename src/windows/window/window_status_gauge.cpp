// The progress gauge that a window shows in its status bar, and the text beside it.
#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "core/colours/colour.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_size.h"

namespace {

// A 96-DPI length at the window's DPI.
int32_t nMulDiv(int32_t n, int32_t nDpi) { return MulDiv(n, nDpi, 96); }

// The control types of the gauge and of its text.
constexpr int32_t kTypeJauge = ox::nIdType(ox::ControlType::ProgressBar);
constexpr int32_t kTypeLibelle = ox::nIdType(ox::ControlType::Label);
// The colour that keeps the gauge's own.
constexpr uint32_t kGardeCouleur = ox::kCouleurNonFixee;
// The gauge's width without a gauge pane, at 96 DPI.
constexpr int32_t kLargeurJauge96 = 200;
// The gauge's height when no status bar gives it one, at 96 DPI.
constexpr int32_t kHauteurJauge96 = 22;
// Between two full repaints of a gauge driven from a loop, at least this many milliseconds.
constexpr DWORD kIntervalleRepeint = 20;
// The property that sets a gauge's bar colour.
constexpr Property kProprieteCouleurBarre = Property::CellInteger175;

// The tick of the last full repaint of any gauge; 0 until the first.
DWORD gnDernierRepeintJauge = 0;

void Ecrit(CChamp& champ, Property nPropriete, int32_t n) {
  CValeur valeur(n);
  champ.SetProprieteParId(nPropriete, valeur);
}

void Ecrit(CChamp& champ, Property nPropriete, const wchar_t* psz) {
  CValeur valeur(psz ? psz : L"");
  champ.SetProprieteParId(nPropriete, valeur);
}

int32_t nLit(CChamp& champ, Property nPropriete) {
  CValeur valeur;
  champ.GetProprieteParId(nPropriete, valeur);
  return nValeurEntier(valeur);
}

// A new control of that type, made for the window; null when the factory cannot make it.
CChamp* pclCreeSatellite(int32_t nType, CFenetre& fenetre, const wchar_t* pszNom) {
  CObjet* pclObjet = nullptr;
  if (FAILED(pclCreeChampParType(nType, &pclObjet)) || !pclObjet) return nullptr;
  CChamp* pclChamp = pclObjet->pclGetChamp();
  if (!pclChamp) {
    pclObjet->nLibereReference();
    return nullptr;
  }
  pclChamp->SetNom(pszNom);
  pclChamp->SetFenetreMere(&fenetre);
  return pclChamp;
}

// The gauge's inner margins: beside the status bar, and inside a gauge pane.
constexpr RECT kMargesJauge{0, 2, 3, 0};
constexpr RECT kMargesJaugeCase{0, 0, 0, 0};

// The gauge's look: a background frame without its caption, and a sunken line round its bar. The bar's frame is the
// one that a gauge's style visits after the control's own.
void HabilleJauge(CChamp& jauge, bool bDansCase) {
  CElementStyle* pclStyle = jauge.pclGetStyle();
  if (!pclStyle) return;
  CCadreLibelle& cadre = pclStyle->cadre();
  cadre.SetGenre(ox::kFrameBackground);
  cadre.SetLibelleVisible(false);
  cadre.margesInterieures = bDansCase ? kMargesJaugeCase : kMargesJauge;
  if (bDansCase) return;
  CCadre* pclBarre = nullptr;
  pclStyle->PourChaqueCadre([&](CCadre& autre) {
    if (!pclBarre && &autre != &cadre) pclBarre = &autre;
  });
  if (!pclBarre) return;
  pclBarre->SetGenre(ox::kFrameSunkenLine);
  pclBarre->SetCouleur(ox::kPaneDefaultShade);
}

// The gauge's text: plain, without a border.
void HabilleTexteJauge(CChamp& texte) {
  CElementStyle* pclStyle = texte.pclGetStyle();
  if (!pclStyle) return;
  pclStyle->cadre().SetGenre(ox::kFrameBackground);
}

void Libere(CChamp*& pclChamp) {
  if (CChamp* pcl = std::exchange(pclChamp, nullptr)) {
    pcl->DetruitFenetre();
    pcl->SetFenetreMere(nullptr);
    pcl->nLibereReference();
  }
}

}  // namespace

int32_t CFenetre::nGetLargeurJauge() {
  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  const int32_t nCase = pclBarre ? pclBarre->nCaseDeGenre(static_cast<int32_t>(ox::PaneContent::kGauge)) : -1;
  if (nCase >= 0 && pclBarre->hGetHwnd()) {
    RECT rc{};
    pclBarre->RectCase(nCase, rc);
    return rc.right - rc.left;
  }
  return nMulDiv(kLargeurJauge96, m_taille.nDpiX);
}

void CFenetre::LibereJaugeBarreEtat() {
  Libere(m_menus.pclJauge);
  Libere(m_menus.pclTexteJauge);
}

void CFenetre::SupprimeJaugeBarreEtat() {
  LibereJaugeBarreEtat();
  MetAJourBarreEtat();
  if (hGetHwnd()) InvalidateRect(hGetHwnd(), nullptr, TRUE);
}

int32_t CFenetre::CreeJaugeBarreEtat() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return 1;
  if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId())
    return static_cast<int32_t>(SendMessageW(hWnd, ox::kMessageCreateGauge, 0, 0));
  if (m_menus.pclJauge) return 1;

  CChamp* pclJauge = pclCreeSatellite(kTypeJauge, *this, L"_StatusGauge");
  CChamp* pclTexte = pclCreeSatellite(kTypeLibelle, *this, L"_StatusGaugeText");
  if (!pclJauge || !pclTexte) {
    Libere(pclJauge);
    Libere(pclTexte);
    return 1;
  }
  m_menus.pclJauge = pclJauge;
  m_menus.pclTexteJauge = pclTexte;
  Ecrit(*pclJauge, kProprieteCouleurBarre, static_cast<int32_t>(ox::kPaneDefaultShade));

  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  const bool bCaseJauge = pclBarre && pclBarre->nCaseDeGenre(static_cast<int32_t>(ox::PaneContent::kGauge)) >= 0;
  HabilleJauge(*pclJauge, bCaseJauge);
  HabilleTexteJauge(*pclTexte);
  // The gauge is as tall as the status bar that it joins or replaces, measured before the bar goes; a window without
  // a status bar gives it the height of one, so that it still shows.
  int32_t nHauteur = nGetHauteurBarreEtat();
  if (nHauteur <= 0) nHauteur = nMulDiv(kHauteurJauge96, m_taille.nDpiY);
  const int32_t nLargeur = nGetLargeurJauge();
  pclJauge->SetTaille96(pclJauge->nDpiVers96(nLargeur), pclJauge->nDpiVers96(nHauteur));
  pclJauge->Geometrie().nLargeur = nLargeur;
  pclJauge->Geometrie().nHauteur = nHauteur;
  // Without a gauge pane the gauge takes the status bar's place.
  if (pclBarre && pclBarre->hGetHwnd() && !bCaseJauge) MetAJourBarreEtat();
  const HWND hParent = bCaseJauge && pclBarre->hGetHwnd() ? pclBarre->hGetHwnd() : hWnd;

  PlaceJaugeBarreEtat(true);
  CChaine sRaison;
  if (!pclJauge->bCreeFenetre(hParent, 1, &sRaison, nullptr) ||
      !pclTexte->bCreeFenetre(hParent, 1, &sRaison, nullptr)) {
    SupprimeJaugeBarreEtat();
    return 1;
  }
  PlaceJaugeBarreEtat(false);
  UpdateWindow(pclJauge->hGetHwnd());
  UpdateWindow(pclTexte->hGetHwnd());
  return 1;
}

void CFenetre::PlaceJaugeBarreEtat(bool bPremiere) {
  CChamp* pclJauge = m_menus.pclJauge;
  CChamp* pclTexte = m_menus.pclTexteJauge;
  if (!pclJauge || !pclTexte || (!pclJauge->hGetHwnd() && !bPremiere)) return;
  RECT client{};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  const int32_t w = client.right;
  const int32_t h = client.bottom;
  const int32_t nLargeur = nGetLargeurJauge();
  // The gauge keeps the height that it was made with.
  const int32_t nHauteur = pclJauge->Geometrie().nHauteur;
  RECT rcJauge{0, h - nHauteur, nLargeur, h};
  RECT rcTexte{nLargeur, h - nHauteur, w, h};
  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  const int32_t nCase = pclBarre ? pclBarre->nCaseDeGenre(static_cast<int32_t>(ox::PaneContent::kGauge)) : -1;
  if (nCase >= 0 && pclBarre->hGetHwnd()) {
    pclBarre->RectCase(nCase, rcJauge);
    rcTexte = RECT{rcJauge.right, rcJauge.top, rcJauge.right, rcJauge.bottom};
  } else if (bBarreEtatAvecMarges()) {
    RECT rcBarre{};
    GetRectBarreEtat(rcBarre);
    rcJauge = RECT{rcBarre.left, rcBarre.top - nHauteur, rcBarre.left + nLargeur, rcBarre.top};
    rcTexte = RECT{rcJauge.right, rcJauge.top, rcBarre.right, rcJauge.bottom};
  }
  if (bPremiere) {
    pclJauge->SetPosition96(pclJauge->nDpiVers96(rcJauge.left), pclJauge->nDpiVers96(rcJauge.top), 0);
    pclJauge->SetTaille96(pclJauge->nDpiVers96(rcJauge.right - rcJauge.left),
                          pclJauge->nDpiVers96(rcJauge.bottom - rcJauge.top));
    pclTexte->SetPosition96(pclTexte->nDpiVers96(rcTexte.left), pclTexte->nDpiVers96(rcTexte.top), 0);
    pclTexte->SetTaille96(pclTexte->nDpiVers96(std::max<LONG>(rcTexte.right - rcTexte.left, 0)),
                          pclTexte->nDpiVers96(rcTexte.bottom - rcTexte.top));
    return;
  }
  MoveWindow(pclJauge->hGetHwnd(), rcJauge.left, rcJauge.top, rcJauge.right - rcJauge.left,
             rcJauge.bottom - rcJauge.top, TRUE);
  MoveWindow(pclTexte->hGetHwnd(), rcTexte.left, rcTexte.top, std::max<LONG>(rcTexte.right - rcTexte.left, 0),
             rcTexte.bottom - rcTexte.top, TRUE);
}

void CFenetre::AfficheJauge(int32_t nValeur, int32_t nMaximum, const wchar_t* pszTexte, uint32_t nCouleur) {
  CFenetre* pclFenetre = pclFenetreBarreEtat();
  if (!pclFenetre) return;
  const ox::KeepAlive garde(*pclFenetre);
  if (!pclFenetre->m_menus.pclJauge) pclFenetre->CreeJaugeBarreEtat();
  if (!garde.Continue()) return;
  CChamp* pclJauge = pclFenetre->m_menus.pclJauge;
  CChamp* pclTexte = pclFenetre->m_menus.pclTexteJauge;
  if (!pclJauge || !pclTexte) return;
  if (nCouleur != kGardeCouleur) Ecrit(*pclJauge, kProprieteCouleurBarre, static_cast<int32_t>(nCouleur));

  const wchar_t* psz = pszTexte ? pszTexte : L"";
  CValeur texteActuel;
  pclTexte->GetProprieteParId(Property::Caption, texteActuel);
  CValeur porteur;
  const wchar_t* pszActuel = pszValeurEnChaine(texteActuel, porteur);
  const bool bMemeTexte = wcscmp(pszActuel ? pszActuel : L"", psz) == 0;
  if (nMaximum == nLit(*pclJauge, Property::Maximum) && nValeur == nLit(*pclJauge, Property::Value) && bMemeTexte)
    return;

  const HWND hJauge = pclJauge->hGetHwnd();
  const HWND hTexte = pclTexte->hGetHwnd();
  if (hJauge) SendMessageW(hJauge, WM_SETREDRAW, FALSE, 0);
  if (hTexte) SendMessageW(hTexte, WM_SETREDRAW, FALSE, 0);
  // Both repaint whole once they are drawn again.
  pclJauge->EtatAffichage().nDemandeRepeint = ox::kRepaintWhole;
  pclTexte->EtatAffichage().nDemandeRepeint = ox::kRepaintWhole;
  if (nMaximum > nLit(*pclJauge, Property::Minimum)) Ecrit(*pclJauge, Property::Maximum, nMaximum);
  Ecrit(*pclJauge, Property::Value, nValeur);
  if (!bMemeTexte) Ecrit(*pclTexte, Property::Caption, psz);
  if (hJauge) SendMessageW(hJauge, WM_SETREDRAW, TRUE, 0);
  if (hTexte) SendMessageW(hTexte, WM_SETREDRAW, TRUE, 0);

  // A gauge driven from a tight loop repaints fully at most every 20 ms, and at completion.
  const DWORD nMaintenant = GetTickCount();
  if (nMaintenant - gnDernierRepeintJauge < kIntervalleRepeint && nValeur < nMaximum) {
    if (hJauge) InvalidateRect(hJauge, nullptr, FALSE);
    return;
  }
  gnDernierRepeintJauge = nMaintenant;
  if (hJauge) {
    InvalidateRect(hJauge, nullptr, FALSE);
    UpdateWindow(hJauge);
  }
  if (hTexte) {
    InvalidateRect(hTexte, nullptr, TRUE);
    UpdateWindow(hTexte);
  }
  // Looking at the queue tells the system that a long loop's application still answers.
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

// ---- The gauge interface: its range and value set from any code, made first when missing.

void CFenetre::SetMinimumJauge(int32_t nMinimum) {
  if (!m_menus.pclJauge && !CreeJaugeBarreEtat()) return;
  CChamp* pclJauge = m_menus.pclJauge;
  if (!pclJauge || nMinimum >= nLit(*pclJauge, Property::Maximum)) return;
  Ecrit(*pclJauge, Property::Minimum, nMinimum);
}

void CFenetre::SetMaximumJauge(int32_t nMaximum) {
  if (!m_menus.pclJauge && !CreeJaugeBarreEtat()) return;
  CChamp* pclJauge = m_menus.pclJauge;
  if (!pclJauge || nMaximum <= nLit(*pclJauge, Property::Minimum)) return;
  Ecrit(*pclJauge, Property::Maximum, nMaximum);
}

void CFenetre::SetValeurJauge(int32_t nValeur) {
  if (!m_menus.pclJauge && !CreeJaugeBarreEtat()) return;
  CChamp* pclJauge = m_menus.pclJauge;
  if (!pclJauge) return;
  Ecrit(*pclJauge, Property::Value, nValeur);
  // Painted at once: the code that drives the gauge may not let the messages through before its next step.
  if (const HWND hJauge = pclJauge->hGetHwnd()) {
    InvalidateRect(hJauge, nullptr, TRUE);
    UpdateWindow(hJauge);
  }
}
