/*
 * Holds an integer value within bounds and shows it as a thumb on a straight track, turning values
 * into pixels and back. User input arrives through ModifieValeur, which clamps, stores, raises the
 * change event and moves the thumb; code sets the value through SetValeur, which raises nothing.
 * Layout runs from the client size to the track's two ends and its frame, then to the thumb's
 * rectangle, so each step relies on the one before. The thumb's size lives only in its rectangle,
 * which has to be sized before it is placed. The saved record is read word by word in the order in
 * which it is written.
 */
#include "controls/simple/slider/slider.h"

#include <math.h>

#include <algorithm>
#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_view.h"
#include "controls/base/keep_alive.h"
#include "controls/base/keyboard_repeat.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/slider/slider_controller.h"
#include "controls/simple/slider/slider_interface.h"
#include "controls/simple/slider/slider_view.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/control_elements.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace {
constexpr int32_t kEvenementsCurseur[] = {ox::kEventReset, ox::kEventSliderChange, ox::kEndOfIdentifierList};

// The slider's own part of its description.
constexpr int32_t kVersionCurseur = 6;
// A record is written as version 6, but versions 1 to 103 are accepted. The constants below name
// the version at which a part of the record appears, except the frames, which version 1 alone
// carries.
constexpr int32_t kVersionCurseurMin = 1;
constexpr int32_t kVersionCurseurMax = 103;
constexpr int32_t kVersionCadres = 1;
constexpr int32_t kVersionBloc = 3;
constexpr int32_t kVersionOptionA = 4;
constexpr int32_t kVersionOptionB = 5;
constexpr int32_t kVersionDrapeauC = 6;
// The style that a new slider starts with: the control's frame a plain background, a sunken track.
constexpr int32_t kGenreCadreControle = 1;
constexpr int32_t kGenreCadrePiste = 4;
constexpr uint32_t kFaceBouton = ox::kCouleur3DFace;
// The stopwatch of a user's change: its action code is the event, its kind 9.
constexpr int32_t kGenreChronoChangement = 9;
// The default thumb at 96 dpi: its length along the track and its thickness across it.
constexpr int32_t kLongueurCurseurDefaut = 7;
constexpr int32_t kEpaisseurCurseurDefaut = 20;

// Constructing this object during static initialisation ties the slider's type number to hrCree,
// so nothing here has to call a registration function.
const ox::FactoryRegistration gEnregistrement(ox::kSliderType, &CChampPotentiometre::hrCree);

// Takes the value in 64 bits so that a sum outside the 32-bit range is clamped instead of wrapping
// round.
int32_t nBorne(int64_t nValeur, int32_t nMinimum, int32_t nMaximum) {
  return static_cast<int32_t>(std::clamp<int64_t>(nValeur, nMinimum, nMaximum));
}
}  // namespace

// ---- Creation and life

HRESULT CChampPotentiometre::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampPotentiometre>(ppObjet, &CChampPotentiometre::hrInitialise);
}

// The initial value is kept as text; loading a record converts it to an integer and stores it
// through SetValeur.
CChampPotentiometre::CChampPotentiometre() {
  Focus().bFocusAuClic = true;
  ValeurInitiale().SetChaine(L"0");
}

// The window goes first, while the pictures that its painting may use still exist. The member is
// emptied before its reference is given back, so it never holds a released pointer.
CChampPotentiometre::~CChampPotentiometre() {
  DetruitFenetre();
  if (m_pclImageFond) std::exchange(m_pclImageFond, nullptr)->nLibere();
  m_curseur.LibereImage();
  LibereRendu();
}

// Allocation without exceptions lets a lack of memory come back as E_FAIL, which hrInitialise
// passes on to the creation.
HRESULT CChampPotentiometre::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleCurseur(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

// The style has to exist before anything else here, since the frames and picture settings live in
// it. Giving the thumb no picture sizes it by default: 7 by 20 pixels at 96 dpi, as a new slider
// is horizontal.
HRESULT CChampPotentiometre::hrInitialise() {
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  CElementStyleCurseur* pclStyle = pclGetStyleCurseur();
  if (!pclStyle) return E_FAIL;
  SetImageCurseur(nullptr);
  pclStyle->cadre().SetGenre(kGenreCadreControle);
  pclStyle->image1.SetNombreDessins(m_nDessinsFond, 1);
  pclStyle->imageCurseur.SetNombreDessins(m_nEtatsImageCurseur, 1);
  pclStyle->cadre1.SetGenre(kGenreCadrePiste);
  pclStyle->cadre1.nCouleurFond = kFaceBouton;
  pclStyle->cadre2.nCouleurFond = kFaceBouton;
  m_curseur.SetDeuxEtats(m_nEtatsImageCurseur == 2);
  m_curseur.SetParametres(&pclStyle->imageCurseur);
  return S_OK;
}

// The cast is unchecked and relies on hrCreeStyle having installed a CElementStyleCurseur. A
// derived class that makes another style must derive it from that one. The result can be null,
// which the callers test.
CElementStyleCurseur* CChampPotentiometre::pclGetStyleCurseur() const {
  return static_cast<CElementStyleCurseur*>(pclGetStyle());
}

// The conversion to CInterfaceChamp comes before the one to void*: a void pointer can only be
// turned back into the exact type that it came from, and with several bases the addresses may
// differ.
void* CChampPotentiometre::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampPotentiometre(*this));
}

const int32_t* CChampPotentiometre::pnGetListeNumeros1() const { return kEvenementsCurseur; }

CVueChamp* CChampPotentiometre::pclCreeVue() { return new CVueChampPotentiometre_Win32(this); }

CControleur* CChampPotentiometre::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  return new CControleurPotentiometre(this);
}

// ChargeImages comes first, now that a window exists to load for; the setters kept only the names
// until then. The layout runs once more after the base class's step, so that it uses the client
// size that this step leaves.
void CChampPotentiometre::OnFenetreCreee() {
  ChargeImages();
  CChampWin32::OnFenetreCreee();
  CalculeDisposition();
}

void CChampPotentiometre::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampWin32::AjusteStyles(nStyle, nStyleEtendu);
  // The window is not made yet: the control's reading order says its layout. A mirrored slider runs from the right,
  // and its keys and wheel follow its window's mirroring; it has no children to keep from inheriting it.
  nStyleEtendu &= ~DWORD(WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT);
  if (bLectureDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

// The base class's change of state can end the slider's life, so the guard is asked before any
// member is touched again.
void CChampPotentiometre::SetEtat(int32_t nEtat) {
  const ox::KeepAlive alive(*this);
  CChampWin32::SetEtat(nEtat);
  if (!alive.Continue()) return;
  // A slider that loses its input while pressed lets the mouse go and stops its drag and its repeat.
  if (!bSaisieAutorisee()) {
    if (auto* pclControleur = static_cast<CControleurPotentiometre*>(pclGetControleur())) pclControleur->Abandonne();
  }
}

// The pressed state is not stored here: the controller's drag is the only source, and without a
// controller the thumb counts as released. The const_cast is there because pclGetControleur is not
// a const method.
bool CChampPotentiometre::bCurseurEnfonce() const {
  auto* pclControleur =
      static_cast<CControleurPotentiometre*>(const_cast<CChampPotentiometre*>(this)->pclGetControleur());
  return pclControleur && pclControleur->bGlisse();
}

// Both rectangles come back empty whatever the old and new client areas are, so no old pixels are
// offered for reuse: the track and the thumb move with the size.
void CChampPotentiometre::CalculeRectsValides(const RECT&, const RECT&, RECT& destination, RECT& source) {
  destination = RECT{};
  source = RECT{};
}

// The view decides once it exists, as it knows how it paints; before that the base class answers.
bool CChampPotentiometre::bFondTransparent() {
  auto* pclVue = static_cast<CVueChampPotentiometre_Win32*>(pclGetVue());
  if (pclVue) return pclVue->bCadreParRegion();
  return CChampWin32::bFondTransparent();
}

bool CChampPotentiometre::bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) {
  CElementStyleCurseur* pclStyle = pclGetStyleCurseur();
  if (!pclStyle || pclStyle->cadre().bFondUni()) return CChampWin32::bPeintCouleurFond(contexte, rect);
  // A gradient or a frame of its own fill paints the background over the client area, under the track.
  CCadre& cadre = pclStyle->cadre();
  // The frame's rectangle is borrowed: widened to the client area for this one fill, then put
  // back, since other code reads the frame at its own place.
  const RECT sauve = cadre.rect;
  cadre.SetRect(RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient});
  cadre.DessineFond(contexte);
  cadre.rect = sauve;
  return true;
}

// Enlarges the rectangle to the smallest usable size by moving its right and bottom edges only.
// With the default 7 by 20 thumb at 96 dpi and ticks on both sides, the inside needs 7 + 6 = 13
// pixels along the track and 20 + 4 + 7 + 7 = 38 across it. The frame's margins are added back
// afterwards, so a rectangle already large enough is unchanged here.
void CChampPotentiometre::LimiteRectangle(RECT& rc) {
  RECT interieur = rc;
  if (CElementStyleCurseur* pclStyle = pclGetStyleCurseur()) pclStyle->cadre().GetRectInterieur(rc, &interieur);
  const int32_t nMargeDroite = rc.right - interieur.right, nMargeBas = rc.bottom - interieur.bottom;
  const int32_t L = nLongueurCurseur(), T = nEpaisseurCurseur();
  const int32_t nPlace = nPlaceGraduations();
  const int32_t nTravers = T + 4 + (m_bGraduationsAvant ? nPlace : 0) + (m_bGraduationsApres ? nPlace : 0);
  const int32_t nLongueurMin = L + 6;
  int32_t nLargeur = interieur.right - interieur.left, nHauteur = interieur.bottom - interieur.top;
  if (bVertical()) {
    nHauteur = std::max(nHauteur, nLongueurMin);
    nLargeur = std::max(nLargeur, nTravers);
  } else {
    nLargeur = std::max(nLargeur, nLongueurMin);
    nHauteur = std::max(nHauteur, nTravers);
  }
  rc.right = interieur.left + nLargeur + nMargeDroite;
  rc.bottom = interieur.top + nHauteur + nMargeBas;
  CChampWin32::LimiteRectangle(rc);
}

// ---- Properties

IImagePeintre* CChampPotentiometre::pclChargeImageNom(const wchar_t* pszNom) {
  // An empty name means no picture and skips the load. A failed load also ends in null, as long as
  // the loader leaves the pointer alone, so callers need one test only.
  if (!pszNom || !pszNom[0]) return nullptr;
  IImagePeintre* pclImage = nullptr;
  SIZE taille{};
  ChargeImageAvecTaille(pszNom, 0, 0, pclImage, taille);
  return pclImage;
}

const ox::PropertyTable& CChampPotentiometre::ProprietesClasse() {
  using ox::PropertyEffect;
  // Built once, on the first call, on top of the base class's table. The two functions before the
  // list are the layout and the repaint that a property's effect asks for; a setter that returns
  // Unchanged asks for neither.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampPotentiometre>(
      CChampWin32::ProprietesClasse(), [](CChampPotentiometre& curseur) { curseur.CalculeDisposition(); },
      [](CChampPotentiometre& curseur) { curseur.InvalideRect(nullptr, true); },
      {
          // The value and the bounds move the thumb themselves (`SetValeur`, `ApresBornes`): code that holds the
          // slider sets them the same way.
          {Property::Value,
           [](CChampPotentiometre& curseur, CValeur& resultat) { resultat.SetEntier(curseur.m_plage.Valeur()); },
           [](CChampPotentiometre& curseur, CValeur& valeur) { curseur.SetValeur(nValeurEntier(valeur)); }},
          {Property::Minimum,
           [](CChampPotentiometre& curseur, CValeur& resultat) { resultat.SetEntier(curseur.m_plage.Minimum()); },
           [](CChampPotentiometre& curseur, CValeur& valeur) { curseur.SetMinimum(nValeurEntier(valeur)); }},
          {Property::Maximum,
           [](CChampPotentiometre& curseur, CValeur& resultat) { resultat.SetEntier(curseur.m_plage.Maximum()); },
           [](CChampPotentiometre& curseur, CValeur& valeur) { curseur.SetMaximum(nValeurEntier(valeur)); }},
          // Without a window only the name is kept: the picture loads, and lays out, as the window is made.
          {Property::Image,
           [](CChampPotentiometre& curseur, CValeur& resultat) {
             resultat.SetChaine(curseur.m_sNomImageCurseur.pszOuVide());
           },
           [](CChampPotentiometre& curseur, CValeur& valeur) {
             CValeur porteur;
             curseur.m_sNomImageCurseur.Affecte(pszValeurEnChaine(valeur, porteur));
             if (!curseur.hGetHwnd()) return ox::PropertyChange::Unchanged;
             curseur.ChargeImageCurseur();
             return ox::PropertyChange::Changed;
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::ImageStateCount,
           [](CChampPotentiometre& curseur, CValeur& resultat) { resultat.SetEntier(curseur.m_nEtatsImageCurseur); },
           [](CChampPotentiometre& curseur, CValeur& valeur) {
             // Only one or two states exist: 0 becomes 1, and 5 becomes 2. The count is held in
             // three places, the member, the style and the thumb, which must change together. A
             // picture's thumb is then measured again, because the count decides how the picture
             // is divided.
             curseur.m_nEtatsImageCurseur = std::clamp(nValeurEntier(valeur), 1, 2);
             if (CElementStyleCurseur* pclStyle = curseur.pclGetStyleCurseur())
               pclStyle->imageCurseur.SetNombreDessins(curseur.m_nEtatsImageCurseur, 1);
             curseur.m_curseur.SetDeuxEtats(curseur.m_nEtatsImageCurseur == 2);
             if (curseur.m_curseur.bAImage()) curseur.m_curseur.TailleDepuisImage();
           }},
          {Property::ButtonImage,
           [](CChampPotentiometre& curseur, CValeur& resultat) {
             resultat.SetChaine(curseur.m_sNomImageFond.pszOuVide());
           },
           [](CChampPotentiometre& curseur, CValeur& valeur) {
             CValeur porteur;
             curseur.m_sNomImageFond.Affecte(pszValeurEnChaine(valeur, porteur));
             if (!curseur.hGetHwnd()) return ox::PropertyChange::Unchanged;
             // The background picture takes no part in the layout, so a repaint is enough, unlike
             // the thumb's picture, whose size moves the ends of the track.
             curseur.ChargeImageFond();
             return ox::PropertyChange::Changed;
           },
           PropertyEffect::Repaint},
          // The orientation lays out also without a window: the thumb's default size follows it.
          {Property::Vertical,
           [](CChampPotentiometre& curseur, CValeur& resultat) { resultat.SetType1(curseur.bVertical() ? 1 : 0); },
           [](CChampPotentiometre& curseur, CValeur& valeur) {
             const bool bVertical = bValeurBooleen(valeur);
             if (bVertical == curseur.bVertical()) return ox::PropertyChange::Unchanged;
             curseur.m_nOrientation = bVertical ? 1 : 0;
             // A plain thumb turns with the track, from 7 by 20 to 20 by 7 at 96 dpi. A thumb with
             // a picture keeps the picture's size.
             if (!curseur.m_curseur.bAImage()) curseur.TailleCurseurDefaut();
             return ox::PropertyChange::Changed;
           },
           PropertyEffect::LayoutAndRepaint},
      });
  return table;
}

// Bringing back a saved value raises the change event, unlike setting it through the property.
// When the base class restores nothing, no event goes out.
bool CChampPotentiometre::bRestaureValeur() {
  if (!CChampWin32::bRestaureValeur()) return false;
  const ox::KeepAlive alive(*this);
  nEnvoieNotification(ox::kEventSliderChange);
  return true;
}

// ---- The value model

void CChampPotentiometre::SetValeur(int32_t nValeur) {
  // The model clamps the value, so what is stored can differ from what was asked. Without a window
  // that is all: the thumb is placed when the window is made.
  m_plage.SetValeur(nValeur);
  if (!hGetHwnd()) return;
  PlaceCurseur();
  InvalideCurseur();
}

// The order matters: CalculeDisposition places the thumb a second time and so overwrites the
// remembered former rectangle, which InvalideCurseur must have used by then. The whole window is
// repainted because new bounds change what every position on the track stands for.
void CChampPotentiometre::ApresBornes() {
  if (!hGetHwnd()) return;
  PlaceCurseur();
  InvalideCurseur();
  CalculeDisposition();
  InvalideRect(nullptr, true);
}

void CChampPotentiometre::SetMinimum(int32_t nMinimum) {
  m_plage.SetMinimum(nMinimum);
  ApresBornes();
}

void CChampPotentiometre::SetMaximum(int32_t nMaximum) {
  m_plage.SetMaximum(nMaximum);
  ApresBornes();
}

// The request is in 64 bits so that a caller can add a step to the value without overflow. With
// bounds 0 to 100, a request of 105 from 95 stores 100 and raises the event; a request of 110 from
// 100 clamps to the same value and leaves before the stopwatch starts.
void CChampPotentiometre::ModifieValeur(int64_t nDemande) {
  const int32_t nValeur = m_plage.Borne(nDemande);
  if (nValeur == m_plage.Valeur()) return;
  CChronoAction chrono;
  chrono.nCodeAction = ox::kEventSliderChange;
  chrono.nCodeSecond = kGenreChronoChangement;
  chrono.Demarre(this);
  // Stored before the event is raised, so that the event's code reads the new value.
  m_plage.SetValeur(nValeur);
  // The user changed it: the slider and its window are modified.
  SetModifie(true);
  const ox::KeepAlive alive(*this);
  nEnvoieNotification(ox::kEventSliderChange);
  // The event's code may have closed the window, or let the slider go.
  if (!alive.Continue()) {
    chrono.Annule();
    return;
  }
  // The slider can outlive its window, so the window is tested apart from the guard, and again
  // after the call to the parent window.
  if (hGetHwnd()) {
    if (CFenetre* pclFenetre = pclGetFenetreMere()) pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
    if (!alive.Continue() || !hGetHwnd()) return;
    // Placed only after the event, from the value that the model holds now: if the event's code
    // set another value, the thumb goes there.
    PlaceCurseur();
    InvalideCurseur();
  }
  chrono.Arrete();
}

// Each delay is kept twice: the setting, which is saved, and the effective time, which is used.
// SetDelais(0, 50) saves -1 and 50 and runs with the keyboard's delay and 50. Saving -1 keeps the
// choice of the system's rate rather than the rate of one machine.
void CChampPotentiometre::SetDelais(int32_t nDelaiInitial, int32_t nIntervalle) {
  m_nDelaiInitialReglage = nDelaiInitial >= 1 ? nDelaiInitial : ox::kSliderSystemRepeat;
  m_nDelaiInitial = nDelaiInitial >= 1 ? nDelaiInitial : ox::nDelaiRepetitionClavier();
  m_nIntervalleReglage = nIntervalle >= 1 ? nIntervalle : ox::kSliderSystemRepeat;
  m_nIntervalle = nIntervalle >= 1 ? nIntervalle : ox::nIntervalleRepetitionClavier();
}

// ---- Geometry

int32_t CChampPotentiometre::nPositionDepuisValeur() const { return nPositionDepuisValeur(m_plage.Valeur()); }

// Equal bounds would divide by zero, and a window too small leaves no track: both give the start
// of the track. With bounds 0 to 100 and a track from 5 to 205, value 50 gives 5 + 100 = 105.
// Fractions round up: value 1 of 0 to 1000 gives 0.2, hence pixel 6.
int32_t CChampPotentiometre::nPositionDepuisValeur(int64_t nValeur) const {
  if (m_plage.Maximum() == m_plage.Minimum() || m_nFinPiste <= m_nDebutPiste) return m_nDebutPiste;
  // In single precision, as the pixels have always been placed; the differences are taken in 64 bits so that a
  // range wider than the integers does not wrap round.
  const float s = float(nValeur - m_plage.Minimum()) * float(m_nFinPiste - m_nDebutPiste) /
                  float(int64_t(m_plage.Maximum()) - m_plage.Minimum());
  return m_nDebutPiste + static_cast<int32_t>(ceil(double(s)));
}

// The inverse of nPositionDepuisValeur, rounded to the nearest value by adding a half and taking
// the floor. With bounds 0 to 100 and a track from 5 to 205, pixel 104 gives 49.5 + 0.5, so 50.
// The floor also holds before the start: pixel 1 gives -1.5, so -2, where a plain cast would give
// -1. When there are more values than pixels, a value does not always survive the trip there and
// back.
int32_t CChampPotentiometre::nValeurDepuisPosition(int32_t nPosition) const {
  if (m_nFinPiste == m_nDebutPiste) return m_plage.Minimum();
  const double d = double(int64_t(m_plage.Maximum()) - m_plage.Minimum()) * double(nPosition - m_nDebutPiste) /
                       double(m_nFinPiste - m_nDebutPiste) +
                   0.5;
  // Outside the track the value may lie beyond the bounds, and beyond the integers: the callers clamp.
  return nBorne(int64_t(m_plage.Minimum()) + int64_t(floor(std::clamp(d, -4294967296.0, 4294967296.0))), INT32_MIN,
                INT32_MAX);
}

// Measured along the track, whichever way it runs. No other member holds the thumb's size, so code
// that moves the rectangle must keep its width and height.
int32_t CChampPotentiometre::nLongueurCurseur() const {
  const RECT& r = m_curseur.rect;
  return bVertical() ? r.bottom - r.top : r.right - r.left;
}

int32_t CChampPotentiometre::nPlaceGraduations() { return nDpiDepuis96(ox::kSliderTickRoom); }

int32_t CChampPotentiometre::nLongueurGraduation() { return nDpiDepuis96(ox::kSliderTickLength); }

int32_t CChampPotentiometre::nEpaisseurPiste() { return nDpiDepuis96(ox::kSliderTrackThickness); }

int32_t CChampPotentiometre::nEpaisseurCurseur() const {
  const RECT& r = m_curseur.rect;
  return bVertical() ? r.right - r.left : r.bottom - r.top;
}

// Before the window exists, the size comes from the control's stored geometry, so a layout can be
// asked for at any time.
void CChampPotentiometre::CalculeDisposition() {
  RECT client{};
  if (hGetHwnd())
    GetClientRect(hGetHwnd(), &client);
  else
    client = RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  CalculeDisposition(client.right - client.left, client.bottom - client.top);
}

void CChampPotentiometre::CalculeDisposition(int32_t W, int32_t H) {
  // An empty area, as a collapsed window has, keeps the former layout instead of producing a track
  // that ends before it starts.
  if (W == 0 || H == 0) return;
  CElementStyleCurseur* pclStyle = pclGetStyleCurseur();
  if (!pclStyle) return;
  // A built-in thumb takes the DPI that the control has now: its screen may have changed.
  if (m_curseur.nGetRessource()) {
    m_curseur.SetDpi(nDpiDepuis96(ox::kDesignDpi));
    m_curseur.TailleDepuisImage();
  }
  const int32_t L = nLongueurCurseur();
  const int32_t nPlace = nPlaceGraduations();
  // Ticks on one side only push the track away from them by half their room; with ticks on both
  // sides or on neither, the offset is zero and the track is centred.
  const int32_t off = (m_bGraduationsAvant ? nPlace : 0) - (m_bGraduationsApres ? nPlace : 0);
  // The ends are where the thumb's middle may go, not where the window stops. With a width of 211
  // and a thumb of 7, they are 5 and 205: the thumb spans 2 to 9 at the minimum and 202 to 209 at
  // the maximum, 2 pixels clear of either edge.
  m_nDebutPiste = L / 2 + 2;
  const int32_t e = nEpaisseurPiste();
  if (bVertical()) {
    m_nFinPiste = H - L / 2 - 3;
    pclStyle->cadre1.SetRect((W - e + off) / 2, m_nDebutPiste - 1, (W + e + off) / 2, m_nFinPiste);
  } else {
    m_nFinPiste = W - L / 2 - 3;
    pclStyle->cadre1.SetRect(m_nDebutPiste - 1, (H - e + off) / 2, m_nFinPiste, (H + e + off) / 2);
  }
  // Has to come last: it reads the two ends and the track's rectangle set just above.
  PlaceCurseur();
}

void CChampPotentiometre::PlaceCurseur() {
  CElementStyleCurseur* pclStyle = pclGetStyleCurseur();
  if (!pclStyle) return;
  const int32_t L = nLongueurCurseur(), T = nEpaisseurCurseur();
  const int32_t p = nPositionDepuisValeur() - L / 2;
  // Remembered before it is overwritten, so that InvalideCurseur can erase the thumb where it was.
  // Placing twice without invalidating in between loses the spot that is still on the screen.
  m_rectCurseurPrecedent = m_curseur.rect;
  const RECT& piste = pclStyle->cadre1.rect;
  // Centres the thumb across the track. At 96 dpi, with a track 5 thick whose top is 17 and a
  // thumb of 20, (5 - 20) / 2 is -7, so the thumb spans 10 to 30. The tick rows then start at 10 -
  // 7 = 3 and at 30 + 7 - 5 = 32, which leaves 2 pixels between a 5-pixel tick and the thumb on
  // both sides.
  const int32_t c = (nEpaisseurPiste() - T) / 2 + (bVertical() ? piste.left : piste.top);
  if (bVertical())
    m_curseur.rect = RECT{c, p, c + T, p + L};
  else
    m_curseur.rect = RECT{p, c, p + L, c + T};
  m_nLigneAvant = c - nPlaceGraduations();
  m_nLigneApres = c + T + nPlaceGraduations() - nLongueurGraduation();
}

void CChampPotentiometre::InvalideCurseur() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  InvalidateRect(hWnd, &m_rectCurseurPrecedent, TRUE);
  InvalidateRect(hWnd, &m_curseur.rect, TRUE);
  // Paints at once instead of waiting for the message queue to empty, so the thumb keeps up with a
  // drag or a repeat.
  UpdateWindow(hWnd);
}

// Only the size counts: the rectangle is left at the origin until PlaceCurseur moves it, so a
// caller with a visible slider has to lay it out afterwards.
void CChampPotentiometre::TailleCurseurDefaut() {
  const int32_t L = nDpiDepuis96(kLongueurCurseurDefaut), T = nDpiDepuis96(kEpaisseurCurseurDefaut);
  m_curseur.rect = bVertical() ? RECT{0, 0, T, L} : RECT{0, 0, L, T};
}

void CChampPotentiometre::SetTypeCurseur(int32_t nType) {
  m_nTypeCurseur = nType;
  if (const ox::BuiltInThumb* pclImage = ox::pclThumbPicture(nType)) {
    // The DPI is set before the load, which sizes the thumb. A type without a built-in picture
    // falls back to the plain thumb.
    m_curseur.SetDpi(nDpiDepuis96(ox::kDesignDpi));
    m_curseur.ChargeImageInterne(pclImage->nRessource);
  } else
    SetImageCurseur(nullptr);
  CalculeDisposition();
}

void CChampPotentiometre::SetImageCurseur(IImagePeintre* pclImage) {
  // The number of states has to be known before the picture arrives, as it decides which part of
  // the picture is one thumb. Null drops the picture and returns to the default size. Nothing is
  // laid out here: that is left to the caller.
  if (pclImage) m_curseur.SetDeuxEtats(m_nEtatsImageCurseur == 2);
  m_curseur.LibereImage();
  if (pclImage) {
    m_curseur.SetImage(pclImage);
    return;
  }
  TailleCurseurDefaut();
}

void CChampPotentiometre::ChargeImageFond() {
  if (m_pclImageFond) std::exchange(m_pclImageFond, nullptr)->nLibere();
  // The member keeps the reference that the load gives, and is null when the name is empty or the
  // load fails.
  m_pclImageFond = pclChargeImageNom(m_sNomImageFond.psz());
}

void CChampPotentiometre::ChargeImageCurseur() {
  IImagePeintre* pclImage = pclChargeImageNom(m_sNomImageCurseur.psz());
  if (pclImage) {
    SetImageCurseur(pclImage);
    // Gives back the reference obtained by the load, once the thumb has been handed the picture;
    // SetImageCurseur does not take that reference over.
    pclImage->nLibere();
  } else {
    // Without a usable picture of the user's, the thumb takes the look of its type, either built
    // in or plain.
    SetTypeCurseur(m_nTypeCurseur);
  }
}

void CChampPotentiometre::ChargeImages() {
  ChargeImageFond();
  ChargeImageCurseur();
  CalculeDisposition();
}

// ---- Description record

void CChampPotentiometre::SauveDescriptionType(CFluxMemoire& flux) {
  // The common part goes first and the slider's own part after it; ChargeDescriptionType reads
  // them in the same order.
  SauveDescription(flux, this);
  EcritPartiePotentiometre(flux);
}

// The maximum is written before the minimum. Words have no labels, so adding, removing or moving
// one here needs the same change in LitPartiePotentiometre, under a new version number.
void CChampPotentiometre::EcritPartiePotentiometre(CFluxMemoire& flux) {
  for (const int32_t nMot : {kVersionCurseur, m_plage.Maximum(), m_plage.Minimum(), m_nOrientation, m_plage.Pas(),
                             int32_t(m_bGraduationsAvant), int32_t(m_bGraduationsApres)})
    flux.EcritEntier(uint32_t(nMot));
  flux.EcritChaineUTF8(m_sNomImageFond.psz(), true);
  flux.EcritEntier(uint32_t(m_nDessinsFond));
  flux.EcritChaineUTF8(m_sNomImageCurseur.psz(), true);
  // The delays are saved as settings, so -1 stays -1 and the keyboard's rate is asked again on
  // loading.
  for (const int32_t nMot : {m_nEtatsImageCurseur, m_nDelaiInitialReglage, m_nIntervalleReglage, m_nTypeCurseur})
    flux.EcritEntier(uint32_t(nMot));
  ox::BlocEcrit bloc(flux);
  for (const int32_t nMot : {m_nOptionA, m_nOptionB, m_nDrapeauC}) flux.EcritEntier(uint32_t(nMot));
}

void CChampPotentiometre::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  LitPartiePotentiometre(flux);
}

void CChampPotentiometre::LitPartiePotentiometre(CFluxMemoire& flux) {
  const int32_t nVersion = nLitVersionSignee(flux, kVersionCurseurMin, kVersionCurseurMax);
  // Read into a variable of its own: C++ does not fix the order in which arguments are evaluated,
  // so two reads inside one call could swap the bounds.
  const int32_t nMaximum = ox::nLitMotSigne(flux);
  m_plage.RestaureBornes(ox::nLitMotSigne(flux), nMaximum);
  m_nOrientation = ox::nLitMotSigne(flux);
  m_plage.SetPas(ox::nLitMotSigne(flux));
  m_bGraduationsAvant = ox::nLitMot(flux) != 0;
  m_bGraduationsApres = ox::nLitMot(flux) != 0;
  CElementStyleCurseur* pclStyle = pclGetStyleCurseur();
  // Version 1 stores the two frames here, between the tick flags and the names.
  if (nVersion == kVersionCadres && pclStyle) {
    CCadre::Lit(flux, pclStyle->cadre1);
    CCadre::Lit(flux, pclStyle->cadre2);
  }
  ox::LitTexte(flux, m_sNomImageFond);
  m_nDessinsFond = ox::nLitMotSigne(flux);
  ox::LitTexte(flux, m_sNomImageCurseur);
  m_nEtatsImageCurseur = std::clamp(ox::nLitMotSigne(flux), 1, 2);
  if (pclStyle) {
    pclStyle->image1.SetNombreDessins(m_nDessinsFond, 1);
    pclStyle->imageCurseur.SetNombreDessins(m_nEtatsImageCurseur, 1);
  }
  // Without a window only the names are kept, and OnFenetreCreee loads the pictures.
  if (hGetHwnd()) {
    ChargeImageFond();
    ChargeImageCurseur();
  }
  m_curseur.SetDeuxEtats(m_nEtatsImageCurseur == 2);
  if (m_curseur.bAImage()) m_curseur.TailleDepuisImage();
  if (m_sNomImageCurseur.bVide()) TailleCurseurDefaut();
  // The value comes from the initial value of the common part, not from a word read here. It is
  // set after the bounds, because it is clamped to them.
  SetValeur(nValeurEntier(ValeurInitiale()));
  const int32_t nDelai = ox::nLitMotSigne(flux);
  const int32_t nIntervalle = ox::nLitMotSigne(flux);
  SetDelais(nDelai, nIntervalle);
  const int32_t nType = ox::nLitMotSigne(flux);
  // SetTypeCurseur reloads the thumb and lays the slider out again, so an unchanged type skips it.
  if (nType != m_nTypeCurseur) SetTypeCurseur(nType);
  // Versions 1 and 2 end here, and the three options keep the values that they had. Version 3 has
  // the block but neither option, version 4 adds the first and version 5 the second.
  if (nVersion < kVersionBloc) return;
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (nVersion >= kVersionOptionA) m_nOptionA = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionOptionB) m_nOptionB = ox::nLitMotSigne(flux);
  // A record of a version that had the block but not the flag takes the application-wide setting, which this
  // library does not set: off.
  m_nDrapeauC = nVersion >= kVersionDrapeauC ? ox::nLitMotSigne(flux) : 0;
  bloc.Ferme();
}
