// A window's alternative layouts: reading the set, choosing the layout for the window's size, switching to it with
// an animated change, the layout size at opening and as a minimum, and the answers the set asks of its window.
#include "windows/window/window_layout_set.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "bridge/context/application_context.h"
#include "bridge/context/display_services.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/system/clock.h"
#include "draw/layouts/control_layout.h"
#include "draw/layouts/window_layouts.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"

namespace {
// The presence word of the layout block: the set follows.
constexpr uint32_t kAvecAgencements = 1;

// The timer of a step of the animated change, on the window's own native window.
void CALLBACK MinuterieTransition(HWND hFenetre, UINT, UINT_PTR, DWORD) {
  auto* pclFenetre = dynamic_cast<CFenetre*>(CFenetreWin::pclGetObjetFenetre(hFenetre));
  if (!pclFenetre) {
    KillTimer(hFenetre, UINT_PTR(ox::kCodeTransitionAgencement));
    return;
  }
  pclFenetre->Agencements().EtapeTransition();
}

SIZE TailleExterieure(CFenetre& fenetre) {
  if (HWND hFenetre = fenetre.hGetHwnd()) {
    RECT rc{};
    GetWindowRect(hFenetre, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
  }
  return SIZE{fenetre.Geometrie().nLargeur, fenetre.Geometrie().nHauteur};
}
}  // namespace

// ---- The set's host.

namespace ox {

CChamp* WindowLayouts::pclChampIdentifiant(uint64_t nIdentifiant) {
  if (!pclFenetre) return nullptr;
  for (CChamp* pclChamp : pclFenetre->FocusFenetre().lstChamps)
    if (pclChamp->nGetIdentifiant() == nIdentifiant) return pclChamp;
  return nullptr;
}

void WindowLayouts::ListeChamps(std::vector<CChamp*>& champs) {
  if (!pclFenetre) return;
  for (CChamp* pclChamp : pclFenetre->FocusFenetre().lstChamps) champs.push_back(pclChamp);
}

int32_t WindowLayouts::nGetDpiHote() {
  const int32_t nDpi = pclFenetre ? pclFenetre->Taille().nDpiX : kDesignDpi;
  return nDpi > 0 ? nDpi : kDesignDpi;
}

void WindowLayouts::GetLongueursCadre(int32_t& nLargeur, int32_t& nHauteur) {
  nLargeur = nHauteur = 0;
  if (!pclFenetre) return;
  SIZE exterieur{};
  pclFenetre->GetTailleFenetrePourClient(exterieur, 0, 0);
  const int32_t nDpi = nGetDpiHote();
  nLargeur = MulDiv(std::max<LONG>(exterieur.cx, 0), kDesignDpi, nDpi);
  nHauteur = MulDiv(std::max<LONG>(exterieur.cy, 0), kDesignDpi, nDpi);
}

bool WindowLayouts::bModeApercu() { return pclFenetre && pclFenetre->Ouverture().bApercu; }

void WindowLayouts::AppliqueTailleAgencement(int32_t nLargeur, int32_t nHauteur) {
  if (pclFenetre && pclFenetre->hGetHwnd()) pclFenetre->SetTailleLayout(nLargeur, nHauteur);
}

void WindowLayouts::ReplaceChamps() {
  if (!pclFenetre || pclFenetre->bEnCreation()) return;
  int32_t dx = 0;
  int32_t dy = 0;
  pclFenetre->GetDeltaTaille(dx, dy);
  pclFenetre->AppliqueAncrage(dx, dy);
}

void WindowLayouts::GetTailleCourante(int32_t& nLargeur, int32_t& nHauteur) {
  nLargeur = nHauteur = 0;
  if (!pclFenetre) return;
  if (pclFenetre->Taille().bAscenseurs && pclFenetre->hGetHwnd()) {
    RECT rc{};
    GetClientRect(pclFenetre->hGetHwnd(), &rc);
    nLargeur = rc.right;
    nHauteur = rc.bottom;
    return;
  }
  const SIZE taille = TailleExterieure(*pclFenetre);
  nLargeur = taille.cx;
  nHauteur = taille.cy;
}

bool WindowLayouts::bAnimationsPermises() {
  return !(gpclContexteApplication && gpclContexteApplication->bEstEffetsTransitionDesactives());
}

int32_t WindowLayouts::nRequeteAnimation(int32_t nRequete, int32_t& nValeur) {
  nValeur = 0;
  if (nRequete != kRequeteAnimationAgencement || !pclFenetre || !pclFenetre->hGetHwnd()) return kEffetSansAnimation;
  if (!IsWindowVisible(pclFenetre->hGetHwnd()) || !pclFenetre->bEffetsTransitionPermis(true))
    return kEffetSansAnimation;
  // The application's (or the window's own) setting of layout changes: the controls moving to their new places,
  // or a transition of the window's look; the value is its duration.
  const int32_t nEffet = pclFenetre->nGenreAnimation(kRequeteAnimationAgencement, &nValeur);
  return nEffet < 0 ? kEffetSansAnimation : nEffet;
}

void WindowLayouts::LanceTransition(int32_t nEffet, int32_t nValeur, int32_t nMinuterie) {
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !pclFenetre->Description().pclSousBloc) return;
  TermineTransition();
  if (nEffet != kEffetDeplacementChamps) {
    // The controls take their places for the window's size at once; then the look captured before the change
    // turns into the new one, which the window paints for the layout's code.
    ReplaceChamps();
    if (!pclFenetre->hGetHwnd()) return;
    if (!pclFenetre->bCaptureEnCours()) {
      Redessine();
      return;
    }
    ox::EnregAnimation enregistrement;
    enregistrement.nIndice = kRequeteAnimationAgencement;
    enregistrement.nEffet = nEffet;
    enregistrement.nDuree = nValeur > 0 ? nValeur : int32_t(kDureeTransitionAgencement);
    enregistrement.nCodeApres = kCodeTransitionAgencement;
    pclFenetre->JoueTransition(enregistrement);
    return;
  }
  pclTransition = pclFenetre->Description().pclSousBloc;
  nDureeTransition = nValeur > 0 ? uint32_t(nValeur) : kDureeTransitionAgencement;
  nDebutTransition = Horloge().TickCount();
  pclTransition->AppliqueEtape(0);
  if (!SetTimer(pclFenetre->hGetHwnd(), UINT_PTR(nMinuterie), kPeriodeTransitionAgencement, &MinuterieTransition))
    TermineTransition();
}

void WindowLayouts::EtapeTransition() {
  if (!pclTransition) return;
  const uint64_t nEcoule = Horloge().TickCount() - nDebutTransition;
  if (nEcoule >= nDureeTransition) {
    TermineTransition();
    return;
  }
  pclTransition->AppliqueEtape(double(nEcoule) / nDureeTransition);
}

void WindowLayouts::TermineTransition() {
  CListeAgencements* pclListe = std::exchange(pclTransition, nullptr);
  if (!pclListe) return;
  if (pclFenetre && pclFenetre->hGetHwnd()) KillTimer(pclFenetre->hGetHwnd(), UINT_PTR(kCodeTransitionAgencement));
  pclListe->AppliqueEtape(1);
  pclListe->FinTransition();
  // The controls end where the layout put them, anchoring included.
  ReplaceChamps();
}

void WindowLayouts::Redessine() {
  if (pclFenetre && pclFenetre->hGetHwnd())
    RedrawWindow(pclFenetre->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

}  // namespace ox

// ---- Reading.

void CFenetre::LitBlocAgencements(CFluxMemoire& flux) {
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (ox::nLitMot(flux) == kAvecAgencements) {
    m_agencements.pclFenetre = this;
    auto pclListe = std::make_unique<CListeAgencements>(&m_agencements);
    pclListe->Lit(flux);
    m_agencements.TermineTransition();
    delete std::exchange(m_description.pclSousBloc, pclListe.release());
  }
  bloc.Ferme();
}

void CFenetre::SauteBlocAgencements(CFluxMemoire& flux) {
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  bloc.Ferme();
}

// ---- Queries.

bool CFenetre::bAAgencements() { return m_description.pclSousBloc && m_description.pclSousBloc->nNombre() > 1; }

bool CFenetre::bIndiceAgencementValide(int32_t nIndice) {
  return bAAgencements() && nIndice >= 0 && nIndice < m_description.pclSousBloc->nNombre();
}

int32_t CFenetre::nGetAgencementCourant() {
  return m_description.pclSousBloc ? m_description.pclSousBloc->nGetCourant() : -1;
}

int32_t CFenetre::nChoisitAgencement(int32_t nMode) {
  if (!bAAgencements() || bEstMarquee()) return -1;
  CListeAgencements& liste = *m_description.pclSousBloc;
  ox::ContexteChoix contexte;
  // The request's kind goes through the device-kind masks as any screen description does: the window's size,
  // orientation included, decides.
  contexte.nMasqueGenre = ox::nMasqueDeGenre(ox::kCritereTaille);
  contexte.nValeur2 = nDPIEcran(0);
  const bool bSansTaille = nMode == ox::kAgencementOuverture && !m_agencements.bGardeTaille;
  if (bSansTaille) {
    // Without the window's size there is no orientation to follow either: the smallest layout wins.
    contexte.nOptions = ox::kChoixPlusPetit | ox::kChoixSansOrientation;
  } else {
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    m_agencements.GetTailleCourante(nLargeur, nHauteur);
    const int32_t nDpi = m_agencements.nGetDpiHote();
    contexte.nLargeur = MulDiv(nLargeur, ox::kDesignDpi, nDpi);
    contexte.nHauteur = MulDiv(nHauteur, ox::kDesignDpi, nDpi);
  }
  contexte.bPaysage = contexte.nHauteur <= contexte.nLargeur;
  return liste.nMeilleur(contexte);
}

bool CFenetre::bGetTailleAgencement(int32_t nMode, SIZE& taille) {
  const int32_t nIndice = nChoisitAgencement(nMode);
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  {
    const auto pclAgencement = ox::Reference<CDispositionChamps>::Adopt(
        nIndice >= 0 ? m_description.pclSousBloc->pclAgencement(nIndice) : nullptr);
    if (!pclAgencement) return false;
    pclAgencement->GetTailleReference(&nLargeur, &nHauteur);
    if (pclAgencement->nGetLargeur() == 0) return false;
  }
  taille = SIZE{nLargeur, nHauteur};
  return true;
}

// ---- Switching.

void CFenetre::ChangeAgencement(int32_t nIndice, int32_t nMode, int32_t& bChange) {
  if (!bIndiceAgencementValide(nIndice) || nIndice == nGetAgencementCourant()) return;
  CListeAgencements& liste = *m_description.pclSousBloc;
  m_agencements.pclFenetre = this;
  liste.SetHote(&m_agencements);
  liste.Prepare();
  auto pclAgencement = ox::Reference<CDispositionChamps>::Adopt(liste.pclAgencement(nIndice));
  if (!pclAgencement) return;
  const int32_t nAncien = liste.nGetCourant();
  // A change under way ends first, so that the new one starts from the controls' real places.
  m_agencements.TermineTransition();
  const bool bAnime = liste.bPeutAnimer(nAncien, nIndice, nMode);
  // The look before the change, for a transition of the window's look.
  if (bAnime && hGetHwnd()) {
    RECT client{};
    GetClientRect(hGetHwnd(), &client);
    bCaptureAvantTransition(ox::kRequeteAnimationAgencement, client);
  }

  const ox::KeepAlive garde(*this);
  m_agencements.bChangement = 1;
  pclAgencement->Applique();
  m_agencements.bChangement = 0;
  bChange = 1;
  if (!garde.Continue()) {
    pclAgencement.Reset();  // before the guard lets the window go
    return;
  }
  if (nMode == ox::kAgencementOuverture && !m_agencements.bGardeTaille && pclAgencement->nGetLargeur() != 0) {
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    pclAgencement->GetTailleReference(&nLargeur, &nHauteur);
    const int32_t nDpi = m_agencements.nGetDpiHote();
    m_agencements.AppliqueTailleAgencement(MulDiv(nLargeur, nDpi, ox::kDesignDpi),
                                           MulDiv(nHauteur, nDpi, ox::kDesignDpi));
  } else if (nMode == ox::kAgencementTaille) {
    NotifieAgencement(nMode);
  }
  if (bAnime && garde.Continue()) liste.Transition(nAncien, nIndice);
  // A change that moved the controls, or played nothing, leaves no capture behind.
  if (garde.Continue() && bCaptureEnCours()) AnnuleCaptureTransition();
  pclAgencement.Reset();
}

void CFenetre::AppliqueAgencementOptimal(int32_t nMode) {
  if (m_agencements.bChoix || m_agencements.bChangement) return;
  if (nMode == ox::kAgencementCreation && bEnCreation()) return;
  if (!bAAgencements() || m_description.pclSousBloc->bVerrouille()) {
    if (nMode != ox::kAgencementCreation) NotifieAgencement(nMode);
    return;
  }
  const int32_t nIndice = nChoisitAgencement(nMode);
  if (nIndice == -1) return;
  const ox::KeepAlive garde(*this);
  m_agencements.bChoix = 1;
  int32_t bChange = 0;
  ChangeAgencement(nIndice, nMode, bChange);
  if (!garde.Continue()) return;
  if (nMode != ox::kAgencementCreation) NotifieAgencement(nMode);
  m_agencements.bChoix = 0;
  if (nMode == ox::kAgencementOuverture || (nMode == ox::kAgencementCreation && bChange))
    nEnvoieNotification(ox::kNotificationAgencement);
}

void CFenetre::NotifieAgencement(int32_t nMode) {
  const ox::KeepAlive garde(*this);
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!garde.Continue()) return;
    if (pclChamp->bAAgencementsPropres()) pclChamp->RecoitModeAgencement(nMode);
  }
}

void CFenetre::AppliqueTailleMinAgencement() {
  if (bEstMarquee()) return;
  SIZE taille{};
  if (!bGetTailleAgencement(ox::kAgencementCreation, taille)) return;
  // Through the setters, so that the scaled minimum follows the window's DPI and frame too.
  const ox::ControlGeometry& g = Geometrie();
  if (taille.cx < g.nLargeurMin96) SetLargeurMin(taille.cx);
  if (taille.cy < g.nHauteurMin96) SetHauteurMin(taille.cy);
}

void CFenetre::DessineTransitionAgencement(int32_t nCode, CValeur& /*valeur*/) {
  // The controls themselves move during the change: the window paints them where they are at each step.
  if (nCode == ox::kCodeTransitionAgencement) m_agencements.Redessine();
}
