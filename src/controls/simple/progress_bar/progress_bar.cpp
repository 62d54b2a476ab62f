/*
 * Holds a bounded value, turns it into a whole percentage and has a linear or dial view draw it. A
 * new value goes through the property table to `SetValeurReelle`, which decides whether the change
 * shows, stores it, then paints, animates or defers; the embedded progress interface takes a
 * shorter path that stores and paints at once. `nCalculePourcentage` is the meeting point: it
 * clamps the stored value and refreshes the percentage, so it has to run after a change of bounds,
 * mode or value. Colours, frames and alignments live in the style element, which `hrInitialise`
 * needs before it can set them.
 */
#include "controls/simple/progress_bar/progress_bar.h"

#include <math.h>

#include <algorithm>
#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/interface_object.h"
#include "controls/base/keep_alive.h"
#include "controls/base/mouse_cursor.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/property_table.h"
#include "controls/simple/progress_bar/progress_bar_controller.h"
#include "controls/simple/progress_bar/progress_bar_dial.h"
#include "controls/simple/progress_bar/progress_bar_interface.h"
#include "controls/simple/progress_bar/progress_bar_view.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/elements/style_element.h"
#include "draw/palette/palette_colours.h"
#include "draw/styles/versioned_record.h"
#include "draw/transitions/transition_settings.h"
#include "windows/window/window.h"
#include "windows/window/window_taskbar.h"

namespace {
// The bar's own part of its description.
constexpr uint32_t kVersionJauge = 9;
// These are the first record versions that carry the field in question; `ChargeDescriptionType`
// tests them one by one. A new field needs the next number here, the same number in
// `kVersionJauge`, and matching places in the writer and the reader.
constexpr uint32_t kVersionAncrage = 2;
constexpr uint32_t kVersionBloc = 3;
constexpr uint32_t kVersionImageEtiree = 4;
constexpr uint32_t kVersionAfficheValeur = 5;
constexpr uint32_t kVersionSansTexteAZero = 6;
constexpr uint32_t kVersionGenreVue = 7;
constexpr uint32_t kVersionAnimation = 8;
constexpr uint32_t kVersionDecalageAiguille = 9;
// The style that a new bar starts with: a sunken frame on the face shade, its text centred vertically.
constexpr int32_t kGenreCadreBarre = 4;
constexpr uint32_t kFondCadreBarre = ox::kCouleur3DFace;
constexpr int32_t kModeImages = 1;
// Property 175's argument for the colour that the bar had when its window was made.
constexpr int32_t kCouleurInitiale = -3;
// The smallest change of the overlaid text's value that shows while the bar's length stays.
constexpr double kEcartTexteVisible = 0.009;

// Built during static initialisation, so the type and its creator are registered without any
// explicit call.
const ox::FactoryRegistration gEnregistrement(ox::kProgressBarType, &CChampJauge::pclCreeJauge);

}  // namespace

// ---- The embedded progress interface

void CInterfaceProgression::SetMinimum(int32_t nMinimum) { m_jauge.bSetMinimum(nMinimum); }
// The result of the setter is dropped here: a refused bound leaves the range as it was, and the
// caller is not told.
void CInterfaceProgression::SetMaximum(int32_t nMaximum) { m_jauge.bSetMaximum(nMaximum); }

// This path does not go through `SetValeurReelle`: it neither tests whether the change shows nor
// throttles nor animates, so each call asks the view for a repaint.
void CInterfaceProgression::SetValeur(int32_t nValeur) {
  m_jauge.StockeValeur(nValeur);
  m_jauge.TransmetMessageVue(Property::Value, ox::kProgressNoticePaint);
  // `UpdateWindow` sends the paint message straight to the window procedure, which would make a
  // caller on another thread wait for the window's thread. Such a caller leaves the painting to
  // the notice above.
  if (!m_jauge.bThreadDifferent()) {
    if (const HWND hWnd = m_jauge.hGetHwnd()) UpdateWindow(hWnd);
    CChampJauge::SignaleActivite();
  }
  // The window's taskbar button follows a bar driven by another module or thread as it follows the language's.
  if (!m_jauge.bOptionGroupe()) m_jauge.RafraichitBarreTaches(0);
}

HWND CInterfaceProgression::hGetFenetre() { return m_jauge.hGetHwnd(); }
// The interface is a member of the bar and cannot outlive it, so references taken on it are
// counted on the bar itself.
int32_t CInterfaceProgression::nAjouteReference() { return m_jauge.AjouteReference(); }
int32_t CInterfaceProgression::nLibere() { return m_jauge.nLibereReference(); }

// ---- Creation and life

HRESULT CChampJauge::pclCreeJauge(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampJauge>(ppObjet, &CChampJauge::hrInitialise);
}

// The embedded interface receives the bar while the bar is still being built, so its constructor
// may keep the reference but must not use the bar yet.
CChampJauge::CChampJauge() : m_progression(*this) {
  ValeurInitiale().SetChaine(L"0");
  Focus().bDansOrdreTab = false;
}

// The window goes first, while this class's overrides still apply, so that no paint can reach a
// picture already released. Each pointer is cleared before its release, so nothing called from
// there finds a stale one.
CChampJauge::~CChampJauge() {
  DetruitFenetre();
  if (m_pclImageFond) std::exchange(m_pclImageFond, nullptr)->nLibere();
  if (m_pclImageBarre) std::exchange(m_pclImageBarre, nullptr)->nLibere();
  LibereRendu();
}

// The plain `new` of a failed allocation would throw; this form gives null, which becomes a
// failure code. The style learns its bar before it is adopted.
HRESULT CChampJauge::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleJauge(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  pclStyle->SetProprietaireJauge(this);
  AdopteStyle(pclStyle);
  return S_OK;
}

// `hrInitialiseStyle` has to succeed first, because everything after it writes into the style.
// Either failure ends the initialisation with `E_FAIL`.
HRESULT CChampJauge::hrInitialise() {
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  if (!pclStyle) return E_FAIL;
  pclStyle->SetOption(true);
  // The vertical alignment is the first argument and the horizontal one the second; the alignment
  // properties below rely on the same order.
  pclStyle->styleTexte.SetAlignement(ox::kMilieu, ox::kGauche);
  pclStyle->cadreBarre.SetGenre(kGenreCadreBarre);
  pclStyle->cadreBarre.nCouleurFond = kFondCadreBarre;
  pclStyle->pclParamFond->SetModeAffichage(kModeImages);
  pclStyle->pclParamBarre->SetModeAffichage(kModeImages);
  m_nPourcentage = 0;
  return S_OK;
}

// The cast to the base comes before the conversion to `void*`, so that the pointer carries the
// address of the `CInterfaceChamp` part, which may differ from that of the whole object.
void* CChampJauge::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampJauge(*this)); }

// The cast relies on `hrCreeStyle` being what makes the style. The result is null while there is
// no style, which is why callers test it.
CElementStyleJauge* CChampJauge::pclGetStyleJauge() const { return static_cast<CElementStyleJauge*>(pclGetStyle()); }

// Any kind other than the dial gives the linear view. This matters for a kind read from a
// description, which is stored without the check that `SetGenreVue` makes.
CVueChamp* CChampJauge::pclCreeVue() {
  if (m_nGenreVue == ox::kProgressBarDial) return new CVueChampJaugeCirculaire_Win32(this);
  return new CVueChampJauge_Win32(this);
}

// The downcast holds only while the view on hand is of the kind that the bar reports. Code that
// changes `m_nGenreVue` must therefore replace the view too, as `SetGenreVue` does.
CVueChampJaugeCirculaire_Win32* CChampJauge::pclGetVueCirculaire() const {
  return bVueCirculaire() ? static_cast<CVueChampJaugeCirculaire_Win32*>(pclGetVue()) : nullptr;
}

CControleur* CChampJauge::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  return new CControleurJauge(this);
}

void CChampJauge::OnFenetreCreee() {
  // The pictures are loaded before the base class does its part, so they are there for any drawing
  // it starts.
  ChargeImages();
  CChampWin32::OnFenetreCreee();
  m_nCouleurBarreInitiale = GetCouleurBarre();
  // The running state starts from the described one. Changing `Property::Animated` later touches
  // only the running state, and the description saves the other.
  m_bAnimation = m_bAnimationDecrite;
}

// ---- Pictures

IImagePeintre* CChampJauge::pclChargeImageNom(const wchar_t* pszNom) {
  // An empty name gives null, which is how a picture is removed. A picture that is returned
  // belongs to the caller, who releases it with `nLibere`.
  if (!pszNom || !pszNom[0]) return nullptr;
  IImagePeintre* pclImage = nullptr;
  SIZE taille{};
  ChargeImageAvecTaille(pszNom, 0, 0, pclImage, taille);
  return pclImage;
}

// The old pictures are released before the new ones are loaded, so this can run again, for
// instance when the window is made anew, without leaking a reference.
void CChampJauge::ChargeImages() {
  if (m_pclImageFond) std::exchange(m_pclImageFond, nullptr)->nLibere();
  if (m_pclImageBarre) std::exchange(m_pclImageBarre, nullptr)->nLibere();
  m_pclImageFond = pclChargeImageNom(m_sNomImageFond.psz());
  m_pclImageBarre = pclChargeImageNom(m_sNomImageBarre.psz());
}

// The name and the picture are passed by reference and must be the two members of one pair, bar or
// background; the old picture is released before its pointer is overwritten.
void CChampJauge::SetImage(CChaine& sNom, IImagePeintre*& pclImage, const CValeur& valeur) {
  CValeur porteur;
  sNom.Affecte(pszValeurEnChaine(valeur, porteur));
  if (pclImage) std::exchange(pclImage, nullptr)->nLibere();
  pclImage = pclChargeImageNom(sNom.psz());
}

// ---- Properties

const ox::PropertyTable& CChampJauge::ProprietesClasse() {
  using ox::PropertyEffect;
  // The table is built on the first call and shared by all bars, so its functions capture nothing
  // and receive the bar as an argument. It extends the base class's table.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampJauge>(
      CChampWin32::ProprietesClasse(), [](CChampJauge&) {},
      // The view is told which property changed; the bounds repaint the bar at once.
      [](CChampJauge& jauge, Property propriete) {
        const bool bBorne = propriete == Property::Minimum || propriete == Property::Maximum;
        jauge.TransmetMessageVue(propriete, bBorne ? ox::kProgressNoticePaint : 0);
      },
      {
          // The value, the orientation and the kind of view repaint themselves (`SetValeurReelle`,
          // `SetOrientation`, `SetGenreVue`), as the window's and the status bar's writers need.
          {Property::Value, [](CChampJauge& jauge, CValeur& resultat) { resultat.SetType12(jauge.m_plage.Valeur()); },
           [](CChampJauge& jauge, CValeur& valeur) { jauge.SetValeurReelle(rValeurReel(valeur)); }},
          // The background colour lives in the bar's frame, where the setter puts it, not in the frame with
          // caption that other controls read it from.
          {Property::BackgroundColour,
           [](CChampJauge& jauge, CValeur& resultat) {
             const uint32_t nCouleur = jauge.nGetCouleurFondStockee();
             // A default colour has no red, green and blue to give, so a reader gets the agreed
             // marker instead of a converted value.
             resultat.SetEntier(bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault
                                                            : static_cast<int32_t>(nCouleurRGB(nCouleur)));
           },
           [](CChampJauge& jauge, CValeur& valeur) {
             const int32_t nCouleur = jauge.nEntierPropriete(valeur);
             // This one default value means that nothing is to change: the stored colour stays and
             // no change is reported.
             if (static_cast<uint32_t>(nCouleur) == ox::kCouleurDefaut2) return ox::PropertyChange::Unchanged;
             jauge.SetCouleurFond(jauge.nCouleurArgument(nCouleur, true));
             return ox::PropertyChange::Changed;
           },
           PropertyEffect::Repaint},
          {Property::Vertical,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetType1(jauge.bVertical() ? 1 : 0); },
           [](CChampJauge& jauge, CValeur& valeur) { jauge.SetOrientation(bValeurBooleen(valeur) ? 1 : 0); }},
          {Property::AnimatedImageStrip,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetEntier(jauge.m_nGenreVue); },
           [](CChampJauge& jauge, CValeur& valeur) { jauge.SetGenreVue(nValeurEntier(valeur)); }},
          {Property::Minimum,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetType12(jauge.m_plage.Minimum()); },
           [](CChampJauge& jauge, CValeur& valeur) { jauge.bSetMinimum(rValeurReel(valeur)); },
           PropertyEffect::Repaint},
          {Property::Maximum,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetType12(jauge.m_plage.Maximum()); },
           [](CChampJauge& jauge, CValeur& valeur) {
             const double dMaximum = rValeurReel(valeur);
             // An equal maximum ends here as unchanged, before the percentage is worked out again.
             if (dMaximum == jauge.m_plage.Maximum()) return ox::PropertyChange::Unchanged;
             jauge.bSetMaximum(dMaximum);
             return ox::PropertyChange::Changed;
           },
           PropertyEffect::Repaint},
          {Property::InputMask,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetChaine(jauge.m_sMasque.pszOuVide()); },
           [](CChampJauge& jauge, CValeur& valeur) {
             CValeur porteur;
             jauge.m_sMasque.Affecte(pszValeurEnChaine(valeur, porteur));
           },
           PropertyEffect::Repaint},
          {Property::HorizontalAlignment,
           [](CChampJauge& jauge, CValeur& resultat) {
             CElementStyleJauge* pclStyle = jauge.pclGetStyleJauge();
             resultat.SetEntier(pclStyle ? pclStyle->styleTexte.nGetAlignementH() : 0);
           },
           [](CChampJauge& jauge, CValeur& valeur) {
             // Both alignments are set by one call, so the vertical one is read back and passed
             // again; otherwise changing one axis would reset the other.
             if (CElementStyleJauge* pclStyle = jauge.pclGetStyleJauge())
               pclStyle->styleTexte.SetAlignement(pclStyle->styleTexte.nGetAlignementV(),
                                                  uint32_t(nValeurEntier(valeur)));
           },
           PropertyEffect::Repaint},
          {Property::VerticalAlignment,
           [](CChampJauge& jauge, CValeur& resultat) {
             CElementStyleJauge* pclStyle = jauge.pclGetStyleJauge();
             resultat.SetEntier(pclStyle ? pclStyle->styleTexte.nGetAlignementV() : 0);
           },
           [](CChampJauge& jauge, CValeur& valeur) {
             if (CElementStyleJauge* pclStyle = jauge.pclGetStyleJauge())
               pclStyle->styleTexte.SetAlignement(uint32_t(nValeurEntier(valeur)),
                                                  pclStyle->styleTexte.nGetAlignementH());
           },
           PropertyEffect::Repaint},
          {Property::Image,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetChaine(jauge.m_sNomImageBarre.pszOuVide()); },
           [](CChampJauge& jauge, CValeur& valeur) {
             jauge.SetImage(jauge.m_sNomImageBarre, jauge.m_pclImageBarre, valeur);
           },
           PropertyEffect::Repaint},
          {Property::ButtonImage,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetChaine(jauge.m_sNomImageFond.pszOuVide()); },
           [](CChampJauge& jauge, CValeur& valeur) {
             jauge.SetImage(jauge.m_sNomImageFond, jauge.m_pclImageFond, valeur);
           },
           PropertyEffect::Repaint},
          {Property::Animated, [](CChampJauge& jauge, CValeur& resultat) { resultat.SetType1(jauge.m_bAnimation); },
           [](CChampJauge& jauge, CValeur& valeur) { jauge.m_bAnimation = bValeurBooleen(valeur); }},
          {Property::InitialAnimation,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetType1(jauge.m_bAnimationDecrite); },
           [](CChampJauge& jauge, CValeur& valeur) { jauge.m_bAnimationDecrite = bValeurBooleen(valeur); }},
          {Property::TextTemplate,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetChaine(jauge.m_sModeleTexte.pszOuVide()); },
           [](CChampJauge& jauge, CValeur& valeur) {
             CValeur porteur;
             jauge.m_sModeleTexte.Affecte(pszValeurEnChaine(valeur, porteur));
             // Outside a group, the template also switches the value text: a non-empty one turns
             // it on and an empty one turns it off. The template must be assigned before this
             // test.
             if (!jauge.bOptionGroupe()) jauge.m_bAfficheValeur = jauge.m_sModeleTexte.bVide() ? 0 : 1;
           },
           PropertyEffect::Repaint},
          {Property::CellInteger175,
           [](CChampJauge& jauge, CValeur& resultat) { resultat.SetEntier(int32_t(jauge.GetCouleurBarre())); },
           [](CChampJauge& jauge, CValeur& valeur) {
             const int32_t nCouleur = nValeurEntier(valeur);
             // Only -3 is translated, to the colour noted in `OnFenetreCreee`; other numbers are
             // taken as the colour itself.
             jauge.SetCouleurBarre(nCouleur == kCouleurInitiale ? jauge.m_nCouleurBarreInitiale : uint32_t(nCouleur));
           },
           PropertyEffect::Repaint},
          // A progress bar has no menu of its own.
          {Property::PopupMenu, ox::kRefused, ox::kRefused},
      });
  return table;
}

// The bar's colour has two homes: the fill's first colour when the style has a fill, else the
// colour for positive values. `SetCouleurBarre` must choose by the same flag, or a colour just
// written would not be read back.
uint32_t CChampJauge::GetCouleurBarre() {
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  if (!pclStyle) return ox::kCouleurDefaut;
  return pclStyle->bAvecFond ? pclStyle->fond.nCouleur1 : pclStyle->nCouleurPositive;
}

void CChampJauge::SetCouleurBarre(uint32_t nCouleur) {
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  if (!pclStyle) return;
  if (pclStyle->bAvecFond) {
    pclStyle->fond.SetCouleur(nCouleur);
  } else {
    // Without a fill, both signs get the same colour, so a centred bar keeps one colour on either
    // side of its centre.
    pclStyle->nCouleurPositive = nCouleur;
    pclStyle->nCouleurNegative = nCouleur;
  }
}

void CChampJauge::GetCouleurTrait(uint32_t& nCouleur) {
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  nCouleur = pclStyle ? pclStyle->nCouleurPositive : ox::kCouleurDefaut;
}

// Unlike `SetCouleurBarre`, this writes the two sign colours even when the style has a fill, and
// leaves the fill alone.
void CChampJauge::SetCouleurTrait(uint32_t nCouleur) {
  if (CElementStyleJauge* pclStyle = pclGetStyleJauge())
    pclStyle->nCouleurPositive = pclStyle->nCouleurNegative = nCouleur;
}

uint32_t CChampJauge::nGetCouleurFondStockee() {
  const CElementStyleJauge* pclStyle = pclGetStyleJauge();
  return pclStyle ? pclStyle->cadreBarre.nCouleurFond : ox::kCouleurDefaut;
}

void CChampJauge::SetCouleurFond(uint32_t nCouleur) {
  if (CElementStyleJauge* pclStyle = pclGetStyleJauge()) pclStyle->cadreBarre.nCouleurFond = nCouleur;
}

// Transparent means that the frame's background is a default colour. A bar without a style counts
// as transparent too.
bool CChampJauge::bFondTransparent() {
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  return !pclStyle || bCouleurParDefaut(pclStyle->cadreBarre.nCouleurFond);
}

bool CChampJauge::bFondParDefaut() {
  // Only a picture frame keeps a background of its own, as for any control.
  CElementStyle* pclStyle = pclGetStyle();
  return !pclStyle || pclStyle->cadre().nGenre != ox::kFrameImage;
}

void CChampJauge::AjouteCouleurs(CListeCouleursPalette& liste) {
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  // A default colour stands for no fixed shade, so it adds nothing to the palette.
  if (!pclStyle || bCouleurParDefaut(pclStyle->cadreBarre.nCouleurFond)) return;
  liste.Ajoute(nCouleurRGB(pclStyle->cadreBarre.nCouleurFond));
}

void CChampJauge::SetOrientation(int32_t nOrientation) {
  m_nOrientation = nOrientation;
  TransmetMessageVue(Property::Vertical, 0);
}

// The mode decides both the lower limit and the sign of the percentage, so the percentage is
// redone. With bounds 0 and 100, a value of -50 is -50 percent when centred; switching to the
// normal mode brings the stored value itself up to 0, and switching back does not restore it.
void CChampJauge::SetMode(int32_t nMode) {
  m_nMode = nMode;
  nCalculePourcentage();
  Redessine();
}

void CChampJauge::SetDecalageAiguille(int32_t nDecalage) {
  // A negative offset becomes 0, the same limit that `ChargeDescriptionType` applies.
  m_nDecalageAiguille = std::max(nDecalage, 0);
  Redessine();
  RafraichitSupport();
}

// The flag lives in the dial view, not in the bar: without such a view the call does nothing, and
// a view rebuilt later does not inherit it.
void CChampJauge::SetAiguilleSeule(bool bSeule) {
  if (CVueChampJaugeCirculaire_Win32* pclVue = pclGetVueCirculaire()) pclVue->bAiguilleSeule = bSeule;
}

bool CChampJauge::bAiguilleSeule() const {
  const CVueChampJaugeCirculaire_Win32* pclVue = pclGetVueCirculaire();
  return pclVue && pclVue->bAiguilleSeule;
}

void CChampJauge::SetFondSeul(bool bSeul) {
  if (CVueChampJaugeCirculaire_Win32* pclVue = pclGetVueCirculaire()) pclVue->bFondSeul = bSeul;
}

void CChampJauge::SetGenreVue(int32_t nGenre) {
  if (nGenre != ox::kProgressBarLinear && nGenre != ox::kProgressBarDial) return;
  if (nGenre == m_nGenreVue) return;
  // The kind is stored before the views are rebuilt, because `pclCreeVue` reads it to choose the
  // class. With no view yet, storing it is enough.
  m_nGenreVue = nGenre;
  if (pclGetVue()) {
    DetruitVues();
    CreeVue();
  }
  TransmetMessageVue(Property::AnimatedImageStrip, 0);
}

// ---- The value model

bool CChampJauge::bSetMinimum(double dMinimum) {
  // A refused bound returns false with nothing changed. An accepted one may also move the stored
  // value, since `nCalculePourcentage` clamps it to the new range.
  if (!m_plage.bAccepteMinimum(dMinimum)) return false;
  m_plage.SetMinimum(dMinimum);
  nCalculePourcentage();
  return true;
}

bool CChampJauge::bSetMaximum(double dMaximum) {
  if (!m_plage.bAccepteMaximum(dMaximum)) return false;
  m_plage.SetMaximum(dMaximum);
  nCalculePourcentage();
  return true;
}

bool CChampJauge::bSetPlage(double dMinimum, double dMaximum) {
  // Written as a negation so that equal bounds and NaN are refused along with reversed ones.
  if (!(dMinimum < dMaximum)) return false;
  // The order keeps the minimum below the maximum at every step. Going from 0..100 to 200..300,
  // the minimum 200 would pass the old maximum, so the maximum moves first; going to -50..-10, the
  // minimum must move first.
  if (dMinimum >= m_plage.Maximum()) {
    bSetMaximum(dMaximum);
    bSetMinimum(dMinimum);
  } else {
    bSetMinimum(dMinimum);
    bSetMaximum(dMaximum);
  }
  TransmetMessageVue(Property::Maximum, ox::kProgressNoticePaint);
  return true;
}

// Stores and clamps the value without any repaint; that is left to the callers, which choose
// between painting now, later or not at all.
void CChampJauge::StockeValeur(double dValeur) {
  m_plage.SetValeur(dValeur);
  nCalculePourcentage();
}

// Clamps the stored value, then derives the percentage from it: 0 to 100 in the normal mode, -100
// to 100 in the centred one. With bounds 0 and 200, a value of 50 gives 25; centred on the same
// bounds, the value may go down to -200, and -50 gives -25.
int32_t CChampJauge::nCalculePourcentage() {
  const double dMinimum = m_plage.Minimum(), dMaximum = m_plage.Maximum();
  // Below the minimum, a centred bar goes as far as above it.
  const double dBas = m_nMode == ox::kProgressNormal ? dMinimum : 2 * dMinimum - dMaximum;
  // The clamped value is written back, so an excess is lost and not remembered. The nested minimum
  // and maximum stay defined even for crossed bounds, which `std::clamp` does not allow.
  m_plage.RestaureValeur(std::max(std::min(m_plage.Valeur(), dMaximum), dBas));
  // Bounds read from a description may meet: an empty range shows an empty bar, never a division by zero.
  const double dPlage = dMaximum - dMinimum;
  if (!(dPlage > 0)) {
    m_nPourcentage = 0;
    return m_nPourcentage;
  }
  // Truncation keeps 100 for a full bar: 199 out of 200 is 99.5 percent and gives 99.
  double dPourcentage = std::min(trunc((m_plage.Valeur() - dMinimum) * 100.0 / dPlage), 100.0);
  if (m_nMode == ox::kProgressCentred) {
    if (dMinimum < 0) dPourcentage = std::min(trunc(m_plage.Valeur() * 100.0 / dPlage), 100.0);
    dPourcentage = std::max(dPourcentage, -100.0);
  } else {
    dPourcentage = std::max(dPourcentage, 0.0);
  }
  m_nPourcentage = int32_t(dPourcentage);
  return m_nPourcentage;
}

int32_t CChampJauge::nPourcentagePour(double dValeur) const {
  const double dPlage = m_plage.Maximum() - m_plage.Minimum();
  // An empty range ends here, which also guarantees that the lower limit of the clamp below is
  // under the upper one, as `std::clamp` requires.
  if (!(dPlage > 0)) return 0;
  dValeur = std::clamp(dValeur, 2 * m_plage.Minimum() - m_plage.Maximum(), m_plage.Maximum());
  return int32_t(trunc((dValeur - m_plage.Minimum()) * 100.0 / dPlage));
}

// Compares a coming value with the stored one, so it must be called before `StockeValeur`;
// afterwards the two would be equal and nothing would ever be seen to change.
bool CChampJauge::bChangementVisible(double dNouvelle) {
  if (dNouvelle == m_plage.Valeur()) return false;
  if (bVueCirculaire()) {
    CVueChampJaugeCirculaire_Win32* pclVue = pclGetVueCirculaire();
    // On a dial, what counts is whether the needle's tip moves. If the view is missing, the change
    // is taken as visible.
    return !pclVue || !pclVue->bMemePointeAiguille(m_plage.Valeur(), dNouvelle);
  }
  const int32_t p = nPourcentagePour(dNouvelle);
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  const bool bSurimpression = pclStyle && pclStyle->bSurimpression;
  if (p == m_nPourcentage) {
    const double dBornee = std::clamp(dNouvelle, 2 * m_plage.Minimum() - m_plage.Maximum(), m_plage.Maximum());
    return bSurimpression && dBornee - p >= kEcartTexteVisible;
  }
  // Different percentages can still cover the same pixels. On a normal bar 50 pixels wide, 11 and
  // 12 percent both cut 44 pixels off, so no repaint is needed, while 10 percent cuts off 45.
  RECT actuel{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  RECT nouveau = actuel;
  if (m_nMode == ox::kProgressCentred) {
    RectBarreCentree(m_nPourcentage, actuel);
    RectBarreCentree(p, nouveau);
  } else {
    RectBarre(m_nPourcentage, actuel);
    RectBarre(p, nouveau);
  }
  return EqualRect(&actuel, &nouveau) == FALSE;
}

// Shrinks the given rectangle to the filled part by cutting off the empty share. For 200 pixels
// and 25 percent, 150 are cut and 50 stay. The cut is rounded down, so even 1 percent of 10 pixels
// leaves one pixel; 0 percent gives an empty rectangle.
void CChampJauge::RectBarre(int32_t p, RECT& r) const {
  if (p == 0) {
    r = RECT{};
    return;
  }
  const int64_t k = 100 - p;
  if (bVertical()) {
    // The empty share comes off the top, so the bar rises from the bottom, unless it is inverted.
    // The product is computed in 64 bits so that it cannot overflow.
    const int32_t d = int32_t(int64_t(r.bottom - r.top) * k / 100);
    if (bInverse())
      r.bottom -= d;
    else
      r.top += d;
  } else {
    const int32_t d = int32_t(int64_t(r.right - r.left) * k / 100);
    if (bInverse())
      r.left += d;
    else
      r.right -= d;
  }
}

// Fills from the centre outwards, with 100 percent covering one half. On a width of 200, not
// inverted, 50 percent gives 101 to 150 and -50 percent gives 50 to 99; the extra pixel leaves a
// gap at the centre.
void CChampJauge::RectBarreCentree(int32_t p, RECT& r) const {
  if (p == 0) {
    r = RECT{};
    return;
  }
  const int32_t a = p < 0 ? -p : p;
  const bool bInv = bInverse();
  // The half that a positive percentage fills, and its opposite for a negative one.
  const bool bPremiereMoitie = (!bInv && p >= 0) || (bInv && p <= 0);
  // The half chosen above is the top one for a vertical bar and the right one for a horizontal
  // bar, hence the opposite edges in the two branches.
  if (bVertical()) {
    const int32_t h = r.bottom - r.top;
    // The divisor is 200 because the empty share is measured on half of the length.
    const int32_t reste = int32_t(int64_t(100 - a) * h / 200);
    if (bPremiereMoitie) {
      r.top += reste;
      r.bottom -= h / 2 + 1;
    } else {
      r.top += 1 + h / 2;
      r.bottom -= reste;
    }
  } else {
    const int32_t h = r.right - r.left;
    const int32_t reste = int32_t(int64_t(100 - a) * h / 200);
    if (bPremiereMoitie) {
      r.left += 1 + h / 2;
      r.right -= reste;
    } else {
      r.left += reste;
      r.right -= h / 2 + 1;
    }
  }
}

// Converts thousandths of the client area to pixels: 250 on a width of 300 gives 75. `MulDiv`
// rounds to the nearest pixel and keeps the product in 64 bits.
POINT CChampJauge::ConvertitTaille(int32_t nMillemesX, int32_t nMillemesY) const {
  return POINT{MulDiv(Geometrie().nLargeurClient, nMillemesX, 1000),
               MulDiv(Geometrie().nHauteurClient, nMillemesY, 1000)};
}

// The bar lets the mouse through only when it has no text to display, no cursor of its own and no
// mouse events to deliver.
bool CChampJauge::bTransparentSouris() {
  if (!Description().sTexteAffiche.bVide() || Curseur().bEstDefini()) return false;
  // Application code for the control's hover events keeps the mouse too.
  return !bNotificationEntreeSortie() && !bAEvenementsSouris();
}

// Maps the value linearly onto the style's arc, stopping at both ends. With bounds 0 and 100 and
// angles from 0 to 180, 25 gives 45. An empty range or an arc that does not advance gives the
// start angle.
double CChampJauge::dValeurVersAngle(double dValeur) const {
  const CElementStyleJauge* pclStyle = pclGetStyleJauge();
  if (!pclStyle) return 0.0;
  const double dDebut = pclStyle->dAngleDebut, dFin = pclStyle->dAngleFin;
  const double dPlage = m_plage.Maximum() - m_plage.Minimum();
  if (dPlage == 0 || !(dFin - dDebut > 0)) return dDebut;
  const double t = std::clamp((dValeur - m_plage.Minimum()) / dPlage, 0.0, 1.0);
  return dDebut + t * (dFin - dDebut);
}

// The order matters: the old value and the visibility test come before the value is stored, and
// painting comes after. Only the display may be skipped or delayed; the value is stored in every
// case.
void CChampJauge::SetValeurReelle(double dValeur) {
  const double dAncienne = m_plage.Valeur();
  bool bVisible = bChangementVisible(dValeur);
  CElementStyleJauge* pclStyle = pclGetStyleJauge();
  bool bDiffere = false;
  if (bVisible && pclStyle && pclStyle->bSurimpression) {
    const uint32_t nMaintenant = GetTickCount();
    // Only a bar with overlaid text is throttled. The unsigned difference stays right when the
    // tick count wraps: from 0xFFFFFFF0 to 0x10 it is 32 milliseconds.
    if (nMaintenant - m_nDernierRepeint < ox::kProgressThrottle) {
      bVisible = false;
      bDiffere = true;
    } else {
      m_nDernierRepeint = nMaintenant;
    }
  }
  StockeValeur(dValeur);
  // While display is held back, the value is already stored, but no timer, animation, paint or
  // taskbar update follows.
  if (bAffichageRetenu()) return;
  if (bDiffere && !bOptionGroupe()) {
    // The throttled value is shown once the interval ends, so that the last one never stays hidden.
    if (const HWND hWnd = hGetHwnd()) {
      // The delay runs from the last repaint, so a stream of quick values does not push it back;
      // setting the same timer again replaces the pending one. The minimum keeps the unsigned
      // subtraction from wrapping below zero.
      const uint32_t nEcoule = GetTickCount() - m_nDernierRepeint;
      SetTimer(hWnd, kMinuterieRepeintDiffere, ox::kProgressThrottle - std::min(nEcoule, ox::kProgressThrottle),
               nullptr);
    }
  }
  if (bVisible) {
    if (bOptionGroupe()) return;
    // The animation ends at the stored value and not at the argument, which may lie outside the
    // bounds.
    if (bAnimationPermise() && !bAnimationEnCours()) AnimeChangement(dAncienne, m_plage.Valeur());
    TransmetMessageVue(Property::Value, ox::kProgressNoticePaint);
    SignaleActivite();
  }
  if (!bOptionGroupe()) RafraichitBarreTaches(0);
}

void CChampJauge::RepeintDiffere() {
  // A window timer fires again and again until it is killed, and one late repaint is enough.
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, kMinuterieRepeintDiffere);
  // This repaint counts for the throttle too, so the next value waits its full interval from here.
  m_nDernierRepeint = GetTickCount();
  TransmetMessageVue(Property::Value, ox::kProgressNoticePaint);
}

bool CChampJauge::bAnimationPermise() {
  // The bar's own setting is enough by itself; the group and the application's setting are
  // consulted only without it.
  if (m_bAnimation) return true;
  // A bar in one of its window's control groups leaves the animation to the group.
  if (!Hierarchie().sGroupes.bVide()) return false;
  return nGenreAnimation(ox::kProgressAnimationSetting, nullptr) != ox::kTransitionNone;
}

// The duration follows the share of the range that is crossed: from 0 to 50 on 0..100 takes half
// of `kProgressAnimationFullRange`. Without a view or a range, or with an animation under way,
// nothing starts.
void CChampJauge::AnimeChangement(double dAncienne, double dNouvelle) {
  CVueChamp* pclVue = pclGetVue();
  const double dPlage = m_plage.Maximum() - m_plage.Minimum();
  if (m_bAnimationEnCours || bAnimationEnCours() || !pclVue || !(dPlage > 0)) return;
  double dDuree = fabs(dNouvelle - dAncienne) / dPlage * ox::kProgressAnimationFullRange;
  // The application's duration for a value change replaces the one that follows the size of the change.
  int32_t nDureeReglage = 0;
  if (nGenreAnimation(ox::kProgressAnimationSetting, &nDureeReglage) != ox::kTransitionNone && nDureeReglage != 0)
    dDuree = nDureeReglage;
  // Too short a change is not animated; the caller's paint notice shows it directly.
  if (dDuree < ox::kProgressAnimationShortest) return;
  ox::AnimationDescription description;
  description.nGenre = ox::kEffectValue;
  description.nPremierMot = 1;
  description.nPeriode = int32_t(dDuree);
  // The value itself moves, from the old one to the new one.
  description.nSousGenre = int32_t(Property::Value);
  description.dValeur1 = dAncienne;
  description.dValeur2 = dNouvelle;
  const RECT rect{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  // The flag covers the start itself: if starting the animation writes the value back into the
  // bar, that nested change cannot start another one.
  m_bAnimationEnCours = true;
  pclVue->DemarreAnimation(description, rect);
  m_bAnimationEnCours = false;
}

void CChampJauge::SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) {
  CChampWin32::SetVisibiliteFenetre(nMode, phLot, hParent);
  // During a change of plane the taskbar is left to `ChangeCouche`, which knows the old and the
  // new plane; hiding the window is only one step of that change.
  if (!bOptionGroupe() && !m_bChangementCouche) RafraichitBarreTaches(0);
}

void CChampJauge::ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  // The former state is restored afterwards instead of false, so a nested change does not end the
  // outer one's protection.
  const bool bAvant = std::exchange(m_bChangementCouche, true);
  CChampWin32::ChangeCouche(nAncienne, nNouvelle, phDiffere, nDrapeaux);
  // The base class's work may end the bar's life. In that case no member may be touched any more,
  // not even to restore the flag.
  if (!alive.Continue()) return;
  m_bChangementCouche = bAvant;
  if (bOptionGroupe() || !bAFenetreSysteme()) return;
  // Its window may hide later, with the change's batch: the taskbar goes by the planes.
  const bool bAvecAncetres = (nDrapeaux & ox::kLayerWithAncestors) != 0;
  // Only leaving view counts: the bar was on the old plane and is not on the new one. Otherwise
  // the taskbar keeps its state.
  if (bSurCouche(nAncienne, bAvecAncetres) && !bSurCouche(nNouvelle, bAvecAncetres))
    RafraichitBarreTaches(ox::kTaskbarGaugeFinished);
}

void CChampJauge::RafraichitBarreTaches(uint32_t nDrapeau) {
  // The window decides whether this bar is the one that its taskbar button mirrors.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // The type is checked before the downcast, since the parent found may be absent or not a window
  // of this class.
  if (pclFenetre && pclFenetre->nGetType() == static_cast<int32_t>(ox::ControlType::Window))
    static_cast<CFenetre*>(pclFenetre)->MetAJourJaugeBarreTaches(this, nDrapeau);
}

// Looking into the queue also delivers messages sent by other threads, so window code can run
// inside this call. Both callers have stored the new value before they get here.
void CChampJauge::SignaleActivite() {
  // One look into the queue, which removes nothing, tells the system that the thread still answers.
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

// ---- Repaints

void CChampJauge::TransmetMessageVue(Property nPropriete, uint32_t nDrapeaux) {
  // Without a view the notice is dropped; the stored state is enough for a view made later.
  if (CVueChamp* pclVue = pclGetVue()) pclVue->Redessine(nPropriete, nDrapeaux, 0);
}

void CChampJauge::Redessine() {
  // The last argument leaves the old background in place until the paint, which avoids a flash,
  // and the painting itself waits for the message loop.
  if (const HWND hWnd = hGetHwnd()) InvalidateRect(hWnd, nullptr, FALSE);
}

void CChampJauge::CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                                      RECT& source) {
  // A filled bar changes its length with the client area, so its old pixels cannot be reused; two
  // empty rectangles ask for a full repaint.
  if (m_nPourcentage > 0) {
    destination = RECT{};
    source = RECT{};
    return;
  }
  RECT ancien = ancienClient, nouveau = nouveauClient;
  if (CElementStyleJauge* pclStyle = pclGetStyleJauge()) {
    // Only the inside of the frame is offered for reuse, since the frame's edges move with the
    // size.
    pclStyle->cadreBarre.GetRectInterieur(ancienClient, &ancien);
    pclStyle->cadreBarre.GetRectInterieur(nouveauClient, &nouveau);
  }
  CChampWin32::CalculeRectsValides(ancien, nouveau, destination, source);
}

// ---- Description record

void CChampJauge::SauveDescriptionType(CFluxMemoire& flux) {
  // The order of the writes is the format: `ChargeDescriptionType` reads the same fields in the
  // same order, the maximum before the minimum. A change in one needs the same change in the
  // other.
  SauveDescription(flux, this);
  flux.EcritEntier(kVersionJauge);
  flux.EcritChaineUTF8(m_sNomImageFond.psz(), true);
  flux.EcritChaineUTF8(m_sNomImageBarre.psz(), true);
  flux.EcritEntier(uint32_t(m_bAfficheValeur));
  flux.EcritEntier(uint32_t(m_bInverse));
  ox::EcritReel(flux, m_plage.Maximum());
  ox::EcritReel(flux, m_plage.Minimum());
  ox::EcritReel(flux, m_plage.Valeur());
  {
    // The inner braces end the block before the orientation is written. Inside it, fields stand in
    // the order in which versions added them, so new ones belong at the end.
    ox::BlocEcrit bloc(flux);
    for (const int32_t nMot : {m_bImageEtiree, m_bAfficheValeur, m_bSansTexteAZero, m_nGenreVue, m_bAnimationDecrite,
                               m_bCadranCumulatif, m_nDecalageAiguille})
      flux.EcritEntier(uint32_t(nMot));
  }
  flux.EcritEntier(uint32_t(m_nOrientation));
  flux.EcritEntier(uint32_t(m_nMode));
  flux.EcritEntier(uint32_t(m_nAncrageImage));
}

// Fields that the record's version does not have keep the values that the bar already holds.
void CChampJauge::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  const uint32_t nVersion = ox::nLitMot(flux);
  LitTexte(flux, m_sNomImageFond);
  LitTexte(flux, m_sNomImageBarre);
  ox::nLitMot(flux);  // the value text's flag again, which the block holds
  m_bInverse = ox::nLitMotSigne(flux);
  // The maximum is stored first, so it is read in its own statement: with both reads as arguments
  // of one call, C++ would not fix which runs first.
  const double dMaximum = ox::dLitReel(flux);
  m_plage.RestaureBornes(ox::dLitReel(flux), dMaximum);
  m_plage.RestaureValeur(ox::dLitReel(flux));
  if (nVersion >= kVersionBloc) {
    ox::BlocLu bloc(flux);
    bloc.Ouvre();
    if (nVersion >= kVersionImageEtiree) m_bImageEtiree = ox::nLitMotSigne(flux);
    if (nVersion >= kVersionAfficheValeur) m_bAfficheValeur = ox::nLitMotSigne(flux);
    if (nVersion >= kVersionSansTexteAZero) m_bSansTexteAZero = ox::nLitMotSigne(flux);
    if (nVersion >= kVersionGenreVue) m_nGenreVue = ox::nLitMotSigne(flux);
    if (nVersion >= kVersionAnimation) {
      m_bAnimationDecrite = ox::nLitMotSigne(flux);
      // The two words arrived with the same version, so they share one test.
      m_bCadranCumulatif = ox::nLitMotSigne(flux);
    }
    if (nVersion >= kVersionDecalageAiguille) m_nDecalageAiguille = std::max(ox::nLitMotSigne(flux), 0);
    if (bloc.nTaille() != 0) bloc.Ferme();
  }
  m_nOrientation = ox::nLitMotSigne(flux);
  m_nMode = ox::nLitMotSigne(flux);
  // This word comes last, after the mode, and the oldest records end without it.
  if (nVersion >= kVersionAncrage) m_nAncrageImage = ox::nLitMotSigne(flux);
  // A described value shows at once: the bar is not left empty until the value first changes.
  nCalculePourcentage();
}
