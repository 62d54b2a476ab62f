// The hidden rich copy through which a rich edit's links are formatted and drawn: the edit's own text keeps its
// formats, the copy's text takes the links' underline and colour, and the copy renders each link's characters over
// the edit's painting.
#include <windows.h>

#include <richedit.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_links.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"

namespace {
// The copy's window is made hidden.
constexpr int32_t kFenetreCachee = 0;
// The reading order that the copy takes from a right-to-left edit.
constexpr int32_t kLectureDroiteAGauche = 2;
// A zone renders into the copy with its link format (1) and without freezing the copy's window (2): the copy's
// region is emptied for all the zones at once.
constexpr uint32_t kFormatLienSansGel = 3;

CVueChampSaisieRTF_Win32* pclVueRiche(CChampSaisie& saisie) {
  return dynamic_cast<CVueChampSaisieRTF_Win32*>(saisie.pclGetFenetreVue());
}
}  // namespace

void CLiensSaisie::CreeCopieRTF() {
  if (m_pclCopieRTF || m_bCopieEssayee) return;
  m_bCopieEssayee = true;
  const HWND hWnd = m_saisie.hGetHwnd();
  if (!hWnd) return;
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampSaisie::hrCree(&pclObjet)) || !pclObjet) {
    if (pclObjet) pclObjet->nLibereReference();
    return;
  }
  auto* pclCopie = static_cast<CChampSaisie*>(pclObjet);
  try {
    pclCopie->InitialiseApresCreation();
    pclCopie->m_bRTF = true;
    // The edit's description makes the copy lay its text out as the edit does: font, margins, alignment, bars.
    CFluxMemoire flux;
    m_saisie.SauveDescriptionType(flux);
    flux.nRembobine();
    // The record starts with the type word that a container reads to make the control.
    flux.LitEntier();
    pclCopie->ChargeDescriptionType(flux);
  } catch (const CXError&) {
    // An edit whose description cannot be written (one holding a drop-down calendar) draws its links itself.
    pclCopie->nLibereReference();
    return;
  }
  pclCopie->m_bRTF = true;
  pclCopie->m_bHTML = false;
  pclCopie->SetNom(L"");
  // The copy finds no links of its own and checks no spelling.
  pclCopie->m_bLiens = false;
  pclCopie->m_bCorrectionAuto = false;
  CValeur vide(L"");
  pclCopie->bSetProprieteParId(Property::UserValue, vide, nullptr);
  if (m_saisie.bLectureDroiteAGauche()) {
    CValeur lecture(kLectureDroiteAGauche);
    pclCopie->bSetProprieteParId(Property::ReadingOrder, lecture, nullptr);
  }
  if (!pclCopie->bCreeFenetreSimple(GetParent(hWnd), kFenetreCachee) || !pclVueRiche(*pclCopie)) {
    pclCopie->DetruitFenetre();
    pclCopie->nLibereReference();
    return;
  }
  m_pclCopieRTF = pclCopie;
}

void CLiensSaisie::DetruitCopieRTF() {
  CChampSaisie* pclCopie = std::exchange(m_pclCopieRTF, nullptr);
  if (!pclCopie) return;
  pclCopie->DetruitFenetre();
  pclCopie->nLibereReference();
}

void CLiensSaisie::MetAJourCopieRTF() {
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(m_saisie);
  if (!pclVue) return;
  CreeCopieRTF();
  CChampSaisie* pclCopie = m_pclCopieRTF;
  CVueChampSaisieRTF_Win32* pclVueCopie = pclCopie ? pclVueRiche(*pclCopie) : nullptr;
  if (!pclVueCopie) return;
  CChaine sRTF;
  pclVue->GetTexte(sRTF);
  pclVueCopie->SetTexte(sRTF.pszOuVide(), -1);
  // Zones made before the copy existed render through it from now on.
  for (const auto& zone : m_zones) zone->hRiche = pclCopie->hGetHwnd();
}

void CLiensSaisie::MetAJourRegionRTF() {
  const HWND hCopie = m_pclCopieRTF ? m_pclCopieRTF->hGetHwnd() : nullptr;
  if (!hCopie || m_zones.empty()) return;
  const int32_t nAvant = std::exchange(m_nMiseAJourInterne, 1);
  // The copy is hidden, but a rich edit paints at each change of its format: an empty region keeps it from
  // drawing anything while the zones format it. The window owns the region it is given.
  SetWindowRgn(hCopie, CreateRectRgn(0, 0, 0, 0), FALSE);
  for (const auto& zone : m_zones) zone->AppliqueFormat(kFormatLienSansGel);
  m_nMiseAJourInterne = nAvant;
  SetWindowRgn(hCopie, nullptr, FALSE);
  InvalidateRect(hCopie, nullptr, FALSE);
}

void CLiensSaisie::DessineRTF(HDC hdc, int32_t dx, int32_t dy) {
  const HWND hWnd = m_saisie.hGetHwnd();
  const HWND hCopie = m_pclCopieRTF ? m_pclCopieRTF->hGetHwnd() : nullptr;
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(m_saisie);
  CVueChampSaisieRTF_Win32* pclVueCopie = m_pclCopieRTF ? pclVueRiche(*m_pclCopieRTF) : nullptr;
  if (!hWnd || !hCopie || !pclVue || !pclVueCopie) return;
  // The copy lays its text out as the edit shows it now: same zoom, same size, same scrolling.
  int32_t nNum = 0, nDen = 0;
  if (pclVue->bGetZoom(nNum, nDen))
    pclVueCopie->bSetZoom(nNum, nDen);
  else
    pclVueCopie->bSetZoom(0, 0);
  RECT fenetre = {}, fenetreCopie = {};
  GetWindowRect(hWnd, &fenetre);
  GetWindowRect(hCopie, &fenetreCopie);
  const int32_t nLargeur = fenetre.right - fenetre.left, nHauteur = fenetre.bottom - fenetre.top;
  if (fenetreCopie.right - fenetreCopie.left != nLargeur || fenetreCopie.bottom - fenetreCopie.top != nHauteur)
    SetWindowPos(hCopie, nullptr, 0, 0, nLargeur, nHauteur,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOSENDCHANGING);
  if (GetWindowLongW(hWnd, GWL_STYLE) & WS_VSCROLL) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (GetScrollInfo(hWnd, SB_VERT, &info)) SetScrollInfo(hCopie, SB_VERT, &info, FALSE);
  }
  POINT defilement = {};
  SendMessageW(hWnd, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&defilement));
  SendMessageW(hCopie, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&defilement));
  // The rectangle that the edit lays its text out in.
  RECT miseEnPage = {};
  SendMessageW(hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&miseEnPage));
  for (const auto& zone : m_zones) {
    const RECT& rect = zone->GetRectangle();
    if (IsRectEmpty(&rect)) continue;
    const int nEtat = SaveDC(hdc);
    RECT coupe = rect;
    OffsetRect(&coupe, dx, dy);
    IntersectClipRect(hdc, coupe.left, coupe.top, coupe.right, coupe.bottom);
    // The zone's line is rendered from its first character and clipped to the zone: the characters before the
    // zone on its line place it where the edit shows it, whatever the paragraph's indents and alignment.
    const auto nLigne = static_cast<int32_t>(SendMessageW(hCopie, EM_EXLINEFROMCHAR, 0, zone->nDebut));
    const auto nDebutLigne = static_cast<int32_t>(SendMessageW(hCopie, EM_LINEINDEX, static_cast<WPARAM>(nLigne), 0));
    ox::RequeteDessinRTF requete;
    requete.hdc = hdc;
    requete.rect = RECT{miseEnPage.left, rect.top, miseEnPage.right, std::max(rect.bottom, miseEnPage.bottom)};
    OffsetRect(&requete.rect, dx, dy);
    requete.nDebut = nDebutLigne >= 0 ? nDebutLigne : zone->nDebut;
    requete.nFin = zone->nDebut + zone->nLongueur;
    requete.bDecalage = true;
    requete.bOrigine = true;
    requete.origineClient = POINT{dx, dy};
    pclVueCopie->DessineRequete(requete);
    RestoreDC(hdc, nEtat);
  }
}
