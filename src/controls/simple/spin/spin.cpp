/*
 * Implements a control with two arrow buttons that step an integer between bounds, from its
 * creation to its saved description. Each step runs through `Etape`, which moves the value in
 * `m_plage`, raises the event, then tells the parent window and the embedding owner. The style
 * holds the reference colours and `AppliqueCouleursStyle` copies them into the two button frames,
 * so a change to the style's colours has to be followed by that call. `Dispose` turns the client
 * size and the orientation into the rectangles and arrow directions that `PeintContenu` reads, and
 * must run again when either changes. Painting through `Peint` swaps the style's frame kind for a
 * while, with `m_nGenreCadreReel` holding the real one for `DessineBouton`.
 */
#include "controls/simple/spin/spin.h"

#include <algorithm>
#include <new>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_view.h"
#include "controls/base/keep_alive.h"
#include "controls/base/keyboard_repeat.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/spin/spin_controller.h"
#include "controls/simple/spin/spin_interface.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/control_elements.h"
#include "draw/images/theme_loader.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace {
// The end marker has to stay last: `pnGetListeNumeros1` hands out a bare pointer, with no count
// beside it.
constexpr int32_t kEvenementsSpin[] = {ox::kEventReset, ox::kEventSpinIncrease, ox::kEventSpinDecrease,
                                       ox::kEndOfIdentifierList};

// The spin's own part of its description.
constexpr int32_t kVersionSpin = 3;
// The upper limit given to the version read, not the version written: `SauveDescriptionType`
// writes 3.
constexpr int32_t kVersionSpinMax = 101;
// From version 2 on, a block follows the text; a record of version 0 or 1 ends with the text.
constexpr int32_t kVersionAvecBloc = 2;
// The wrap flag is inside the block from version 3 on. A version 2 record has the block without
// the flag, and loading it leaves `m_bBoucle` as it was.
constexpr int32_t kVersionBoucle = 3;
// Written twice after the version, and read back and dropped by the load. Both words must stay, or
// the text after them would be read from the wrong place.
constexpr uint32_t kMotReserve = 0;
// A description of version 0 draws its buttons raised.
constexpr int32_t kGenreCadreAncien = 3;
// The common painting and the content rectangle take the style's frame as a plain background.
constexpr int32_t kGenreCadreFond = 1;
// The focus frame lies this far inside the client area.
constexpr int32_t kRetraitFocus = 2;
// The frame kinds whose look changes with the mouse.
constexpr int32_t kGenreCadreEtats = 17;
// The stopwatch of a step: its action code is the step's event, its kind 8.
constexpr int32_t kGenreChronoPas = 8;

// Constructing this namespace-scope object pairs the type number with `hrCree`, which is why
// nothing else here calls `hrCree` by name.
const ox::FactoryRegistration gEnregistrement(ox::kSpinType, &CChampSpin::hrCree);

// The frame changes with the mouse: a frame of states, or an image frame of two images at least.
bool bCadreAEtats(const CCadre& cadre) {
  // Kind 17 counts whatever its number of images. An image frame with one image gives false, with
  // two it gives true.
  if (cadre.nGenre == kGenreCadreEtats) return true;
  return cadre.nGenre == ox::kFrameImage && cadre.nNombreImages >= 2;
}

}  // namespace

// ---- Creation and life

HRESULT CChampSpin::hrCree(CObjet** ppObjet) { return ox::hrCreeObjet<CChampSpin>(ppObjet, &CChampSpin::hrInitialise); }

// These system colours only stand in until `hrInitialise` has a style, whose four colours then
// replace them in both frames.
CChampSpin::CChampSpin() {
  Focus().bFocusAuClic = true;
  for (CCadreFlecheSpin* pclCadre : {&m_cadreAugmentation, &m_cadreDiminution}) {
    pclCadre->nCouleurFond = ox::kCouleur3DFace;
    pclCadre->nCouleurLigne = ox::kCouleur3DClair;
    pclCadre->nCouleur2 = ox::kCouleur3DOmbre;
    pclCadre->nCouleurFleche = ox::kCouleurTexteBouton;
  }
}

// Both calls are made here rather than left to the base destructor, because by then the frames and
// the range would be gone and virtual calls would no longer reach this class's overrides.
CChampSpin::~CChampSpin() {
  DetruitFenetre();
  LibereRendu();
}

// The nothrow `new` turns a failed allocation into E_FAIL instead of an exception. No pointer is
// kept here; the style is reached later through `pclGetStyle`.
HRESULT CChampSpin::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleSpin(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

// The style must be in place before the colours are copied, since `AppliqueCouleursStyle` silently
// does nothing without one. The second test makes a missing style a failure instead of a spin with
// the constructor's colours.
HRESULT CChampSpin::hrInitialise() {
  ValeurInitiale().SetChaine(L"");
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  if (!pclGetStyleSpin()) return E_FAIL;
  AppliqueCouleursStyle();
  return S_OK;
}

// The cast is unchecked and relies on `hrCreeStyle` building a `CElementStyleSpin`. A null style
// stays null, so callers test the result.
CElementStyleSpin* CChampSpin::pclGetStyleSpin() const { return static_cast<CElementStyleSpin*>(pclGetStyle()); }

// Copies one way, from style to frames: colour 1 is the fill, 2 the line, 3 the second colour and
// 4 the arrow. The frames do not follow the style by themselves.
void CChampSpin::AppliqueCouleursStyle() {
  const CElementStyleSpin* pclStyle = pclGetStyleSpin();
  if (!pclStyle) return;
  for (CCadreFlecheSpin* pclCadre : {&m_cadreAugmentation, &m_cadreDiminution}) {
    pclCadre->nCouleurFond = pclStyle->nCouleur1;
    pclCadre->nCouleurLigne = pclStyle->nCouleur2;
    pclCadre->nCouleur2 = pclStyle->nCouleur3;
    pclCadre->nCouleurFleche = pclStyle->nCouleur4;
  }
}

// The cast to the base comes before the conversion to `void*`, because the receiver must cast back
// to exactly the type that went in; a derived pointer could have a different address.
void* CChampSpin::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampSpin(*this)); }

const int32_t* CChampSpin::pnGetListeNumeros1() const { return kEvenementsSpin; }

// Any kind but the spin's own gives null. The new controller keeps a pointer to this spin, so it
// must not be used after the spin is gone.
CControleur* CChampSpin::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  return new CControleurSpin(this);
}

void CChampSpin::OnFenetreCreee() {
  // The base class finishes its own window work before the frames are prepared and laid out.
  CChampWin32::OnFenetreCreee();
  // The buttons' pictures load through the style's owner, like the style's own frame.
  ox::FrameOwner* pclProprietaire = pclGetStyle() ? pclGetStyle()->cadre().pclProprietaire : nullptr;
  // Without a style the owner is null, and both frames are still reset to picture state 0.
  for (CCadreFlecheSpin* pclCadre : {&m_cadreAugmentation, &m_cadreDiminution}) {
    pclCadre->pclProprietaire = pclProprietaire;
    pclCadre->SetEtatImageCourant(0);
  }
  // Before the window existed, `Dispose` could only use the stored client size; now it can ask the
  // window for the real one.
  Dispose();
}

// ---- Properties

const ox::PropertyTable& CChampSpin::ProprietesClasse() {
  // Built on the first call and shared by all spins, so the lambdas capture nothing and receive
  // the spin as an argument.
  static const ox::PropertyTable table =
      ox::PropertyTable::De<
          CChampSpin>(CChampWin32::ProprietesClasse(), {
                                                           // The value, the bounds and the step change no picture:
                                                           // the spin shows none of them.
                                                           {Property::Value,
                                                            [](CChampSpin& spin, CValeur& resultat) {
                                                              resultat.SetEntier(spin.m_plage.Valeur());
                                                            },
                                                            [](CChampSpin& spin, CValeur& valeur) {
                                                              spin.m_plage.SetValeur(nValeurEntier(valeur));
                                                            }},
                                                           {Property::Minimum,
                                                            [](CChampSpin& spin, CValeur& resultat) {
                                                              resultat.SetEntier(spin.m_plage.Minimum());
                                                            },
                                                            [](CChampSpin& spin, CValeur& valeur) {
                                                              spin.m_plage.SetMinimum(spin.nEntierPropriete(valeur));
                                                            }},
                                                           {Property::Maximum,
                                                            [](CChampSpin& spin, CValeur& resultat) {
                                                              resultat.SetEntier(spin.m_plage.Maximum());
                                                            },
                                                            [](CChampSpin& spin, CValeur& valeur) {
                                                              spin.m_plage.SetMaximum(spin.nEntierPropriete(valeur));
                                                            }},
                                                           // The step is the spin's page; its buttons are painted
                                                           // again at once.
                                                           {Property::Page,
                                                            [](CChampSpin& spin, CValeur& resultat) {
                                                              resultat.SetEntier(spin.m_plage.Pas());
                                                            },
                                                            [](CChampSpin& spin, CValeur& valeur) {
                                                              spin.m_plage.SetPas(nValeurEntier(valeur));
                                                              // The new step is stored even without a window; only
                                                              // the repainting needs a handle.
                                                              if (!spin.hGetHwnd()) return;
                                                              spin.Redessine(ox::kSpinRedraw);
                                                              UpdateWindow(spin.hGetHwnd());
                                                            }},
                                                           // `SetOrientation`, which the interface calls too, lays
                                                           // the buttons out and repaints them.
                                                           {Property::Vertical,
                                                            [](CChampSpin& spin, CValeur& resultat) {
                                                              resultat.SetType1(spin.bVertical() ? 1 : 0);
                                                            },
                                                            [](CChampSpin& spin, CValeur& valeur) {
                                                              // Any true value is stored as 1, whereas
                                                              // `SetOrientation` itself keeps whatever integer it
                                                              // is given and `bVertical` only tests for nonzero.
                                                              spin.SetOrientation(bValeurBooleen(valeur) ? 1 : 0);
                                                            }},
                                                           // The glyphs' colour invalidates the whole window, not
                                                           // only the buttons.
                                                           {Property::TextColour,
                                                            [](CChampSpin& spin, CValeur& resultat) {
                                                              resultat.SetEntier(static_cast<int32_t>(
                                                                  spin.pclGetStyleSpin()
                                                                      ? spin.pclGetStyleSpin()->nCouleur4
                                                                      : ox::kCouleurDefaut));
                                                            },
                                                            [](CChampSpin& spin, CValeur& valeur) {
                                                              if (CElementStyleSpin* pclStyle =
                                                                      spin.pclGetStyleSpin()) {
                                                                pclStyle->nCouleur4 = spin.nCouleurArgument(
                                                                    spin.nEntierPropriete(valeur), false);
                                                                // The frames hold copies of the style's colours and
                                                                // would keep the old glyph colour without this call.
                                                                spin.AppliqueCouleursStyle();
                                                              }
                                                              if (spin.hGetHwnd()) spin.Invalide(nullptr, 0);
                                                            }},
                                                           {Property::BackgroundColour,
                                                            [](CChampSpin& spin, CValeur& resultat) {
                                                              // The default colour is tested for before the
                                                              // conversion to RGB, so that it is reported as its
                                                              // own marker and not as an ordinary colour.
                                                              const uint32_t nCouleur = spin.nGetCouleurFondSpin();
                                                              resultat.SetEntier(
                                                                  bCouleurParDefaut(nCouleur)
                                                                      ? ox::kColourReadDefault
                                                                      : static_cast<int32_t>(nCouleurRGB(nCouleur)));
                                                            },
                                                            nullptr},
                                                       });
  return table;
}

uint32_t CChampSpin::nGetCouleurFondSpin() const {
  return pclGetStyleSpin() ? pclGetStyleSpin()->nCouleur1 : ox::kCouleurDefaut;
}

// The fill is held in the style's first colour, in the style's frame and in both button frames,
// and all of them change together here. No repaint is requested; that is left to the caller.
void CChampSpin::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleSpin* pclStyle = pclGetStyleSpin();
  if (!pclStyle) return;
  pclStyle->nCouleur1 = nCouleur;
  pclStyle->cadre().nCouleurFond = nCouleur;
  AppliqueCouleursStyle();
}

// ---- The value model

void CChampSpin::Pas(int32_t nQuantite) {
  // Setting the value to itself is not idle: it passes through `SetValeur` once more, so the step
  // starts from the value as the range accepts it.
  if (m_bBorneAvantPas) m_plage.SetValeur(m_plage.Valeur());
  m_plage.Avance(nQuantite, m_bBoucle);
}

void CChampSpin::Augmente() { Etape(true); }

void CChampSpin::Diminue() { Etape(false); }

// The value moves before the event is raised, so the event's code already reads the new one. The
// old and new values are not compared: a step that leaves the value at a bound still raises its
// event.
void CChampSpin::Etape(bool bAugmente) {
  const int32_t nEvenement = bAugmente ? ox::kEventSpinIncrease : ox::kEventSpinDecrease;
  CChronoAction chrono;
  chrono.nCodeAction = nEvenement;
  chrono.nCodeSecond = kGenreChronoPas;
  chrono.Demarre(this);
  // The step negated in 64 bits: the most negative step must not stay negative.
  const int64_t nPas = bAugmente ? int64_t(m_plage.Pas()) : -int64_t(m_plage.Pas());
  // With a step of -2147483648, the decrease computes 2147483648, which does not fit in 32 bits,
  // and the clamp brings it to 2147483647.
  Pas(static_cast<int32_t>(std::clamp<int64_t>(nPas, INT32_MIN, INT32_MAX)));
  // Must be built before the notification, since afterwards the spin itself may no longer be there
  // to build it from.
  const ox::KeepAlive alive(*this);
  nEnvoieNotification(nEvenement);
  // The event's code may have closed the window, or let the spin go.
  if (!alive.Continue() || !hGetHwnd()) {
    chrono.Annule();
    return;
  }
  // This call too may run code that lets the spin go, hence the second test before `m_pclRappel`
  // is read.
  if (CFenetre* pclFenetre = pclGetFenetreMere()) pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
  if (!alive.Continue()) return;
  // Null for a spin that no other control embeds. An embedding owner hears of the step last, after
  // the event and the window.
  if (m_pclRappel) {
    if (bAugmente)
      m_pclRappel->AugmentationFaite();
    else
      m_pclRappel->DiminutionFaite();
  }
  chrono.Arrete();
}

// The layout comes before the repaint, so that the buttons are drawn in their new places. Without
// a window the rectangles are still updated.
void CChampSpin::SetOrientation(int32_t nOrientation) {
  m_nOrientation = nOrientation;
  Dispose();
  if (hGetHwnd()) Redessine(ox::kSpinRedraw);
}

// Two fields are kept: the setting as asked for and the delay in force. 300 goes into both; 0 or
// -5 stores -1 as the setting and the keyboard's delay as the one in force. Only the setting is
// saved, so a reloaded spin asks the keyboard again.
void CChampSpin::SetDelaiRepetition(int32_t nDelai) {
  m_nDelaiReglage = nDelai < 1 ? ox::kSpinSystemRepeat : nDelai;
  m_nDelai = nDelai < 1 ? ox::nDelaiRepetitionClavier() : nDelai;
}

// Works as the delay does: 50 goes into both fields, while a value below 1 is stored as -1 and
// resolved to the keyboard's rate.
void CChampSpin::SetIntervalleRepetition(int32_t nIntervalle) {
  m_nIntervalleReglage = nIntervalle < 1 ? ox::kSpinSystemRepeat : nIntervalle;
  m_nIntervalle = nIntervalle < 1 ? ox::nIntervalleRepetitionClavier() : nIntervalle;
}

// Passes each setting back through its own setter. A setting of -1 stays -1 while the timing in
// force is worked out afresh.
void CChampSpin::AppliqueRepetitionEffective() {
  SetDelaiRepetition(m_nDelaiReglage);
  SetIntervalleRepetition(m_nIntervalleReglage);
}

// ---- Layout and drawing

void CChampSpin::Dispose() {
  // Starts empty, so that a failed `GetClientRect` gives two empty buttons and not rectangles made
  // of stray values.
  RECT client{};
  if (hGetHwnd()) {
    GetClientRect(hGetHwnd(), &client);
  } else {
    client = RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  }
  const int32_t w = client.right - client.left, h = client.bottom - client.top;
  if (bVertical()) {
    // Rounding up leaves no uncovered row: with a height of 21 the increase button takes rows 0 to
    // 10 and the decrease button rows 11 to 20.
    const int32_t nMoitie = (h + 1) / 2;
    m_cadreAugmentation.rect = RECT{0, 0, w, nMoitie};
    m_cadreDiminution.rect = RECT{0, nMoitie, w, h};
    m_nDirectionAugmentation = ox::kSpinHaut;
    m_nDirectionDiminution = ox::kSpinBas;
  } else {
    // Side by side, the decrease button comes first. With a width of 21 it gets 11 columns and the
    // increase button, on the right, gets 10.
    const int32_t nMoitie = (w + 1) / 2;
    m_cadreDiminution.rect = RECT{0, 0, nMoitie, h};
    m_cadreAugmentation.rect = RECT{nMoitie, 0, w, h};
    m_nDirectionAugmentation = ox::kSpinDroite;
    m_nDirectionDiminution = ox::kSpinGauche;
  }
}

// The whole client area is invalidated without asking for an erase. The paint-now bit makes the
// painting happen before the return; otherwise it waits for the next paint message.
void CChampSpin::Redessine(uint32_t nDrapeaux) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  InvalidateRect(hWnd, nullptr, FALSE);
  if (nDrapeaux & ox::kViewPaintNow) UpdateWindow(hWnd);
}

void CChampSpin::Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) {
  // The common painting takes the style's frame as a plain background; the buttons are drawn in its real kind.
  CElementStyle* pclStyle = pclGetStyle();
  // A value of 0 or more means that an outer `Peint` has already swapped the kind. Swapping again
  // would save the plain kind 1 as the real one and lose the style's own.
  if (!pclStyle || m_nGenreCadreReel >= 0) {
    CChampWin32::Peint(contexte, bPrepare, hRegion);
    return;
  }
  // For a style of kind 17, the field holds 17 and the style shows 1 during the base call; then
  // the style gets 17 back and the field returns to -1, which marks that no swap is active.
  m_nGenreCadreReel = pclStyle->cadre().nGenre;
  pclStyle->cadre().nGenre = kGenreCadreFond;
  CChampWin32::Peint(contexte, bPrepare, hRegion);
  pclStyle->cadre().nGenre = m_nGenreCadreReel;
  m_nGenreCadreReel = -1;
}

// The caller's inset is ignored, as the unnamed parameter shows; the spin's own is passed on
// instead.
void CChampSpin::DessineRectFocus(CContexteDessin& contexte, int32_t) {
  const CElementStyleSpin* pclStyle = pclGetStyleSpin();
  if (pclStyle && const_cast<CElementStyleSpin*>(pclStyle)->cadre().bImageCinqEtats()) return;
  CChampWin32::DessineRectFocus(contexte, kRetraitFocus);
}

// The style is tested first because the last condition reads its frame. An inactive spin has no
// hover look, whatever its frame.
bool CChampSpin::bAspectSurvol() {
  const CElementStyleSpin* pclStyle = pclGetStyleSpin();
  return pclStyle && !bEstInactif() && bCadreAEtats(const_cast<CElementStyleSpin*>(pclStyle)->cadre());
}

bool CChampSpin::bFondTransparent() {
  if (bUtiliseThemeSysteme()) {
    CTheme theme;
    // The theme function is a pointer that can be null, in which case the colour test below
    // decides. The up part in its normal state answers for both buttons.
    if (bOuvreTheme(theme, hGetHwnd(), L"SPIN") && ox::gTheme.IsThemeBackgroundPartiallyTransparent)
      return ox::gTheme.IsThemeBackgroundPartiallyTransparent(theme.hTheme, ox::kSpinPartUp, ox::kSpinStateNormal) != 0;
  }
  return bCouleurParDefaut(nGetCouleurFondSpin());
}

void CChampSpin::PeintContenu(CContexteDessin& contexte) {
  const HWND hWnd = hGetHwnd();
  // With a window, Windows is asked for the enabled state; without one, the control's own state is
  // used.
  m_bAspectInactif = hWnd ? IsWindowEnabled(hWnd) == FALSE : bEstInactif();
  // When the painting is done for another target, a button held down at that moment must not
  // appear pressed in it.
  const bool bImage = Peinture().bPeintPourAutre;
  // An embedding owner decides for each button separately, and its answer replaces the window's
  // state instead of adding to it.
  const bool bAugmentationInactive = m_pclRappel ? m_pclRappel->bAugmentationInactive() : m_bAspectInactif;
  const bool bDiminutionInactive = m_pclRappel ? m_pclRappel->bDiminutionInactive() : m_bAspectInactif;

  // The theme needs a real device context. If there is none, or the theme does not open, the
  // style's frames are drawn instead.
  if (bUtiliseThemeSysteme() && contexte.hDC) {
    CTheme theme;
    if (bOuvreTheme(theme, hWnd, L"SPIN")) {
      // The order sets the priority: a button both disabled and pressed gets state 4, one both
      // pressed and hovered gets 3. A picture gets 1 before anything else is looked at.
      auto etat = [&](bool bInactif, bool bEnfonce, bool bSurvole) {
        if (bImage) return int32_t(ox::kSpinStateNormal);
        if (bInactif) return int32_t(ox::kSpinStateDisabled);
        if (bEnfonce) return int32_t(ox::kSpinStatePressed);
        return int32_t(bSurvole ? ox::kSpinStateHot : ox::kSpinStateNormal);
      };
      // A copy is shifted, because shifting the frame's own rectangle would move the button a
      // little further at each painting.
      RECT rect = m_cadreAugmentation.rect;
      contexte.DecaleRect(rect);
      nDessineFondTheme(theme, contexte.hDC, bVertical() ? ox::kSpinPartUp : ox::kSpinPartUpHorz,
                        etat(bAugmentationInactive, m_bAugmentationEnfoncee, m_bAugmentationSurvolee), rect);
      rect = m_cadreDiminution.rect;
      contexte.DecaleRect(rect);
      nDessineFondTheme(theme, contexte.hDC, bVertical() ? ox::kSpinPartDown : ox::kSpinPartDownHorz,
                        etat(bDiminutionInactive, m_bDiminutionEnfoncee, m_bDiminutionSurvolee), rect);
      return;
    }
  }
  // Here a picture only loses the pressed look; the inactive look is kept, unlike in the themed
  // branch.
  DessineBouton(contexte, m_cadreAugmentation, m_nDirectionAugmentation, m_bAugmentationEnfoncee && !bImage,
                bAugmentationInactive, false);
  DessineBouton(contexte, m_cadreDiminution, m_nDirectionDiminution, m_bDiminutionEnfoncee && !bImage,
                bDiminutionInactive, true);
}

void CChampSpin::DessineBouton(CContexteDessin& contexte, CCadreFlecheSpin& cadre, int32_t nDirection, bool bEnfonce,
                               bool bInactif, bool bDiminution) {
  CElementStyleSpin* pclStyle = pclGetStyleSpin();
  if (!pclStyle) return;
  // Inside the common painting the style's frame stands as a plain background: its real kind comes back here.
  const int32_t nGenrePeinture = pclStyle->cadre().nGenre;
  // Outside `Peint` the field is -1 and the style already shows its real kind, so nothing is
  // changed.
  if (m_nGenreCadreReel >= 0) pclStyle->cadre().nGenre = m_nGenreCadreReel;
  const CCadre* pclModele = &pclStyle->cadre();
  // An image frame that names a picture draws the decrease button from the style's second frame, given the
  // picture.
  if (bDiminution && pclStyle->cadre().nGenre == ox::kFrameImage && !pclStyle->sTexte.bVide()) {
    // The copy is made only while the second frame is not an image frame; after that it is reused
    // as it stands. It is taken after the real kind has come back, or it would copy the plain one.
    if (pclStyle->cadreSpin.nGenre != ox::kFrameImage) {
      pclStyle->cadreSpin.Affecte(pclStyle->cadre(), pclStyle->cadre().pclProprietaire, 0);
      pclStyle->cadreSpin.SetNomImage(pclStyle->sTexte.psz());
    }
    pclModele = &pclStyle->cadreSpin;
  }
  cadre.Dessine(contexte, pclStyle, pclModele, nDirection, bEnfonce, bInactif, pclStyle->bOption());
  // Put back only after the drawing, since the model may point to this very frame and must keep
  // its real kind until then.
  pclStyle->cadre().nGenre = nGenrePeinture;
}

// ---- Description record

void CChampSpin::SauveDescriptionType(CFluxMemoire& flux) {
  // The order written here is the order `ChargeDescriptionType` reads: the common part, eight
  // words, the version, two reserved words, the text, then the block.
  SauveDescription(flux, this);
  // The maximum goes before the minimum. The repeat settings are written, not the timings in
  // force, and the current value is not among these words.
  for (const int32_t nMot : {m_nDirectionAugmentation, m_nDirectionDiminution, m_plage.Maximum(), m_plage.Minimum(),
                             m_plage.Pas(), m_nDelaiReglage, m_nIntervalleReglage, m_nOrientation})
    flux.EcritEntier(uint32_t(nMot));
  flux.EcritEntier(uint32_t(kVersionSpin));
  flux.EcritEntier(kMotReserve);
  flux.EcritEntier(kMotReserve);
  flux.EcritChaineUTF8(m_sTexte.psz(), true);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(m_bBoucle ? 1u : 0u);
}

void CChampSpin::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  // Zeroed first, so that a word the read does not fill counts as 0.
  int32_t anMots[8] = {};
  ox::LitOctets(flux, anMots, sizeof(anMots));
  // The directions read here last until `Dispose` next runs, which derives them again from the
  // orientation.
  m_nDirectionAugmentation = anMots[0];
  m_nDirectionDiminution = anMots[1];
  // Minimum first here, although the record holds the maximum first: hence index 3 before index 2.
  m_plage.RestaureBornes(anMots[3], anMots[2]);
  m_plage.SetPas(anMots[4]);
  m_nDelaiReglage = anMots[5];
  m_nIntervalleReglage = anMots[6];
  m_nOrientation = anMots[7];
  const int32_t nVersion = nLitVersionSignee(flux, 0, kVersionSpinMax);
  ox::nLitMot(flux);
  ox::nLitMot(flux);
  LitTexte(flux, m_sTexte);
  // The settings were assigned directly above, so the timings in force are still the old ones
  // until this call.
  AppliqueRepetitionEffective();
  if (nVersion == 0) {
    // The oldest records draw raised buttons, and their style keeps that look when it is read again.
    if (CElementStyleSpin* pclStyle = pclGetStyleSpin()) {
      pclStyle->cadre().SetGenre(kGenreCadreAncien);
      pclStyle->bAncienneDescription = true;
    }
  }
  // Versions 0 and 1 have no block; opening one would consume data that belongs to whatever
  // follows the record.
  if (nVersion < kVersionAvecBloc) return;
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (nVersion >= kVersionBoucle) m_bBoucle = ox::nLitMot(flux) != 0;
  if (bloc.nTaille() != 0) bloc.Ferme();
}
