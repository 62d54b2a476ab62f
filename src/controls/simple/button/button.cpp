// The push button: construction, creation by the factory, its properties and its description record.
#include "controls/simple/button/button.h"

#include <algorithm>
#include <new>

#include <ox220obj/painter_image.h>
#include <ox220obj/private_messages.h>

#include "bridge/component/component_description.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/button/button_controller.h"
#include "controls/simple/button/button_interface.h"
#include "controls/simple/button/button_view.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/button_element.h"
#include "draw/fills/fill.h"
#include "draw/images/image_mode_codes.h"
#include "draw/styles/versioned_record.h"
#include "windows/menu/menu_option.h"

namespace {
// The button's description record.
constexpr uint32_t kVersionBouton = 13;
constexpr uint32_t kVersionBoutonAncienne = 3;
constexpr uint32_t kVersionBoutonMax = 103;
// Each constant is the first record version that holds its field, and `ChargeDescriptionBouton`
// reads the field only from that version on. A new field needs a new number here, the same number
// in `kVersionBouton`, and a write at the matching place.
constexpr uint32_t kVersionGenre = 4, kVersionTaille = 5, kVersionInterrupteur = 6, kVersionEllipse = 7,
                   kVersionImages = 8, kVersionDisposition = 9, kVersionMenu = 10, kVersionZone1 = 11,
                   kVersionZone2 = 12, kVersionImagesEtats = 13;
// The events the button raises: change, click, arrow click.
const int32_t kEvenementsBouton[] = {ox::kEventReset, ox::kEventClick, ox::kEventArrowClick, ox::kEndOfIdentifierList};
// Default colour of the four states: the button face shade.
constexpr uint32_t kCouleurFaceBouton = ox::kCouleur3DFace;
// The light blue of a hovered face without a description of its own.
constexpr uint32_t kCouleurSurvol = 0x00FBF1E5;
// Accepted caption ellipsis modes.
constexpr int32_t kEllipses[] = {0, 0x4000, 0x8000, 0x40000};
// Bits of the property-85 image mode.
constexpr uint32_t kModeImageDpi = 0x2000000;
constexpr int32_t kTexteProprieteModeImage = 85;
// Layout marks of property 203 in the layout word.
constexpr uint16_t kMarqueHauteur = 0x1, kMarqueHauteurBloquee = 0x2, kMarqueLargeur = 0x4, kMarqueLargeurBloquee = 0x8;

// Brings a count written through a property into 1 to 5: 0 becomes 1 and 9 becomes 5.
int32_t nBorneEtats(int32_t n) { return std::clamp(n, 1, ox::kMaxImageStates); }

// Only the first five characters are compared, case included; a null text counts as plain.
bool bTexteRiche(const wchar_t* psz) { return psz && wcsncmp(psz, L"{\\rtf", 5) == 0; }

// Constructed during static initialisation, so the type is tied to `hrCree` without any call from
// elsewhere in the code.
const ox::FactoryRegistration gEnregistrement(ox::kButtonType, &CChampBouton::hrCree);
}  // namespace

// ---- Construction and creation

HRESULT CChampBouton::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampBouton>(ppObjet, &CChampBouton::hrInitialise);
}

// The style is not filled here: `hrInitialise` does that, which is why many methods test
// `pclGetStyleBouton` before they touch a state.
CChampBouton::CChampBouton() : m_cadre(ox::kFrameBackground) {
  Focus().bGardeFocus = true;
  Focus().bFocusAuClic = true;
  SetDansOrdreTab(true);
  Description().nRaccourci = ox::kNoShortcut;
  m_imageAnimee.SetNombreEtats(1);
  m_imageAnimee.SetNombreImages(1);
  m_imageFlecheAnimee.SetNombreEtats(1);
  m_imageFlecheAnimee.SetNombreImages(1);
}

// The cleanup runs here rather than in the base destructors because the button's fields and its
// overrides for the state images' host still exist at this point. The window goes before the
// pictures it paints, and the state images are stopped and detached before the content image is
// released.
CChampBouton::~CChampBouton() {
  LibereHalo();
  DetruitFenetre();
  ReinitialiseImagesAnimees();
  ArreteImagesEtats();
  m_imagesEtats.DetacheHote();
  LibereImages();
  // The field is null before the reference is given back, so nothing that runs during the release
  // can find the old pointer.
  if (m_pclImageValeur) std::exchange(m_pclImageValeur, nullptr)->nLibere();
  LibereRendu();
  VideEcouteursClic();
  if (m_pclOptionRefletee) std::exchange(m_pclOptionRefletee, nullptr)->nLibereReference();
}

HRESULT CChampBouton::hrCreeStyle() {
  auto* pclStyle = new CElementStyleBouton(pclGetMesure());
  AdopteStyle(pclStyle);
  return S_OK;
}

// Fails when the style could not be made, since the defaults below are written straight into it.
HRESULT CChampBouton::hrInitialise() {
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  if (!pclStyle) return E_FAIL;
  pclStyle->SetOption(true);
  AppliqueEtatsImages();
  // Without a description the states look like a raised face that sinks when pressed.
  // Hovered, it lights up.
  static constexpr int32_t kGenres[ox::kEtatsBouton] = {ox::kFrameRaised3D, ox::kFrameRaised3D, ox::kFrameSunken3D,
                                                        ox::kFrameRaisedBlack};
  // The entries follow the order of `ButtonVisualState`: normal, hover, pressed, default. Only the
  // hover entry differs, and `SetCouleurFond` later replaces all of them with one colour.
  static constexpr uint32_t kFonds[ox::kEtatsBouton] = {kCouleurFaceBouton, kCouleurSurvol, kCouleurFaceBouton,
                                                        kCouleurFaceBouton};
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) {
    EtatBouton& etat = pclStyle->etat(n);
    etat.cadre.SetGenre(kGenres[n]);
    etat.cadre.nCouleurFond = kFonds[n];
    etat.style.SetAlignement(ox::kMilieu, ox::kCentre);
  }
  return S_OK;
}

CElementStyleBouton* CChampBouton::pclGetStyleBouton() const {
  return static_cast<CElementStyleBouton*>(pclGetStyle());
}

// An index outside the states falls back to the normal one, so `EtatStyle(-1)` gives state 0. The
// style itself is not tested and has to exist before the call.
EtatBouton& CChampBouton::EtatStyle(int32_t nEtat) const {
  return pclGetStyleBouton()->etat(nEtat >= 0 && nEtat < ox::kEtatsBouton ? nEtat : 0);
}

// No count goes with the list, so its last entry must stay `kEndOfIdentifierList`.
const int32_t* CChampBouton::pnGetListeNumeros1() const { return kEvenementsBouton; }

void* OXTHISCALL CChampBouton::pclCreeInterface() {
  // The conversion to `CInterfaceChamp*` comes before the pointer becomes `void*`: a receiver can
  // only cast back correctly to the exact type that was erased.
  return static_cast<CInterfaceChamp*>(new CInterfaceChampBouton(*this));
}

CVueChamp* CChampBouton::pclCreeVue() { return new CVueChampBouton_Win32(this); }

CControleur* CChampBouton::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurBouton(this) : nullptr;
}

// Makes the view at the first request, window or not. The cast holds because `pclCreeVue` makes no
// other kind of view.
CVueChampBouton_Win32* CChampBouton::pclGetVueBouton() {
  if (!pclGetVue()) CreeVue();
  return static_cast<CVueChampBouton_Win32*>(pclGetVue());
}

// The style keeps its own copy of the state counts: `image1` for the button image over the face,
// `image2` for the content image. Any change of either count has to be followed by this call, or
// the drawing would cut the picture by the old count.
void CChampBouton::AppliqueEtatsImages() {
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  if (!pclStyle) return;
  pclStyle->image1.SetNombreDessins(m_imageAnimee.nGetNombreEtats(), 1);
  pclStyle->image2.SetNombreDessins(m_nEtatsImageValeur, 1);
}

// ---- Caption, kind and flags

bool CChampBouton::bLibelleRiche() const { return bTexteRiche(m_sLibelle.psz()); }

// Simple means shown, not empty, not rich text and free of the escape character 0x1B.
bool CChampBouton::bLibelleSimple() {
  return !m_sLibelle.bVide() && bAfficheTexte() && !bLibelleRiche() && m_sLibelle.nChercheCaractere(0x1B) < 0;
}

bool CChampBouton::bAfficheTexte() { return pclGetStyleBouton() != nullptr; }

bool CChampBouton::bPeutPrendreFocus() {
  // The base class is named because the button's own `bEstActif` answers another question, whether
  // the arrow zone is the active part.
  if (m_nGenre == ox::kButtonInterruption && CChamp::bEstActif() && bEstAffiche()) return true;
  return CChampStandard::bPeutPrendreFocus();
}

// The caption lives in two places, the field and the common description, which must stay equal.
// The rich text mark depends on it and is renewed at once.
void CChampBouton::RetientLibelle(const wchar_t* pszLibelle) {
  m_sLibelle.Affecte(pszLibelle);
  Description().sTexteAffiche.Affecte(pszLibelle);
  SignaleLibelleRiche();
}

void CChampBouton::SignaleLibelleRiche() {
  if (!pclGetStyleBouton()) return;
  const int32_t nRiche = bLibelleRiche() ? 1 : 0;
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) EtatStyle(n).style.SetRTF(nRiche, this);
}

void CChampBouton::SetLibelle(const wchar_t* pszLibelle) {
  RetientLibelle(pszLibelle);
  // Without a window the text is only kept. With one, the layout comes before the repaint so that
  // the face is painted with the new positions.
  if (!hGetHwnd()) return;
  Dispose();
  Redessine(ox::kRedrawCaption);
}

void CChampBouton::SetSuffixe(const wchar_t* pszSuffixe) {
  m_sSuffixe.Affecte(pszSuffixe);
  Redessine(ox::kRedrawWhole);
}

// A kind outside 0 to 4 changes nothing. An accepted one also replaces the tab order set earlier:
// normal and validation buttons are in it, while interruption, cancel and help buttons are taken
// out.
void CChampBouton::SetGenre(int32_t nGenre) {
  if (nGenre < ox::kButtonNormal || nGenre > ox::kButtonHelp) return;
  m_nGenre = nGenre;
  SetDansOrdreTab(nGenre == ox::kButtonNormal || nGenre == ox::kButtonValidation);
}

void CChampBouton::SetModeVue(int32_t nMode) {
  m_nModeVue = nMode;
  Redessine(ox::kRedrawWhole);
}

void CChampBouton::SetModeMenu(int32_t nMode) {
  m_nModeMenu = nMode;
  if (hGetHwnd()) {
    Dispose();
    Redessine(ox::kRedrawWhole);
  }
}

void CChampBouton::SetSelecteurZone(int32_t nSelecteur, bool bForce) {
  // `bForce` has the layout computed again even when the selector is the one already set.
  if (nSelecteur == m_nSelecteurZone && !bForce) return;
  m_nSelecteurZone = nSelecteur;
  Dispose();
  Redessine(ox::kRedrawWhole);
}

// No repaint is asked here, and while the flag is set `Redessine` does nothing.
void CChampBouton::SetModeGroupe(bool bGroupe) {
  m_bGroupe = bGroupe;
  Dispose();
}

// Does nothing for a button that is no toggle. An unchanged check is also ignored, except in a
// group, where the state is applied again.
void CChampBouton::SetCoche(bool bCoche) {
  if (!m_bInterrupteur) return;
  if (bCoche == m_bCoche && !m_bGroupe) return;
  // A button image whose loading was put off is asked for before the checked look needs it; the
  // call is made for its effect, so its result is dropped.
  if (bCoche && m_bImagePerimee) pclGetImage();
  if (!bCoche && hGetHwnd() && m_imageAnimee.nGetEtatPrecedent() != ox::kAnimationNone)
    m_imageAnimee.SetEtatPrecedent(0);
  m_bCoche = bCoche;
  // `kAsGiven` takes the state as it stands, pressed for checked and normal for unchecked, whereas
  // the mouse rules could keep a button pressed. `m_bCoche` is set first so that the code
  // following the change reads the new check.
  MetAJourEtatSouris({.nEtat = bCoche ? ox::kVisualPressed : ox::kVisualNormal,
                      .regle = ox::ButtonStateRule::kAsGiven,
                      .nRedessin = ox::kRedrawToggle});
}

// Asking for the view creates it when there is none, so callers that do not want one yet test the
// window first.
void CChampBouton::Dispose() {
  if (CVueChampBouton_Win32* pclVue = pclGetVueBouton()) pclVue->CalculeDisposition();
}

void CChampBouton::Redessine(uint32_t nDrapeaux) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || m_bGroupe) return;
  // The whole client area is invalidated whatever the flags say, and the background is not erased,
  // which avoids a flash. Here only `kViewPaintNow` matters: `UpdateWindow` then paints before
  // returning instead of leaving it to a later paint message.
  InvalidateRect(hWnd, nullptr, FALSE);
  if (nDrapeaux & ox::kViewPaintNow) UpdateWindow(hWnd);
}

void CChampBouton::AppliquePoliceEtats(const LOGFONTW& police) {
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  if (!pclStyle) return;
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) pclStyle->etat(n).style.SetPolice(police);
}

// `kCouleurNonFixee` changes the font and leaves the text colours alone. The layout is computed
// again because the text's size depends on the font.
void CChampBouton::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  AppliquePoliceEtats(police);
  if (nCouleur != ox::kCouleurNonFixee && pclGetStyleBouton())
    for (int32_t n = 0; n < ox::kEtatsBouton; ++n) EtatStyle(n).style.SetCouleur(nCouleur);
  Dispose();
  Redessine(ox::kRedrawWhole);
}

// The normal state answers for all four. On a new button it gives the face shade, although the
// hovered state has its light blue.
uint32_t CChampBouton::nGetCouleurFondStockee() {
  return pclGetStyleBouton() ? EtatStyle(0).cadre.nCouleurFond : ox::kCouleurDefaut;
}

void CChampBouton::GetCouleurTrait(uint32_t& nCouleur) {
  nCouleur = pclGetStyleBouton() ? EtatStyle(0).style.nGetCouleur() : ox::kCouleurDefaut;
}

void CChampBouton::SetCouleurTrait(uint32_t nCouleur) {
  if (!pclGetStyleBouton()) return;
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) EtatStyle(n).style.SetCouleur(nCouleur);
}

// All four states get the same colour, so a hovered face no longer differs from the normal one by
// its background.
void CChampBouton::SetCouleurFond(uint32_t nCouleur) {
  if (!pclGetStyleBouton()) return;
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) {
    CCadre& cadre = EtatStyle(n).cadre;
    cadre.nCouleurFond = nCouleur;
    // A frame that has a fill object holds a second colour in it, which has to follow the frame's
    // own.
    if (cadre.pclFond) cadre.pclGetFond()->SetCouleur(nCouleur);
  }
  Redessine(ox::kRedrawWhole);
}

bool CChampBouton::bPasPret() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return !pclFenetre || !pclFenetre->hGetHwnd();
}

// The answer follows from the kind once `SetGenre` has run: true for interruption and help, false
// for normal, validation and cancel.
bool CChampBouton::bSansAspectDefaut() { return !bDansOrdreTab() && m_nGenre != ox::kButtonCancel; }

// Marks the directions in which the button passes the parent window's minimum size. Marks are only
// added here: switching the growth off does not remove them.
void CChampBouton::PoseMarquesCroissance() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  uint16_t& nMot = Geometrie().nMotDisposition;
  // The edges are computed at 96 dpi and then converted. A top of 100 and a height of 30 give 130,
  // or 195 at 144 dpi, which is past a minimum height of 180.
  const int32_t nBas = nDpiDepuis96(Geometrie().nY96 + Geometrie().nHauteur96);
  const int32_t nDroite = nDpiDepuis96(Geometrie().nX96 + Geometrie().nLargeur96);
  // Each blocking bit stops only its own direction. With the word at 0x2 and both edges past the
  // minimum, the height stays unmarked, the width is marked and the word becomes 0x6.
  if (!(nMot & kMarqueHauteurBloquee) && nBas > pclFenetre->nGetHauteurMin()) nMot |= kMarqueHauteur;
  if (!(nMot & kMarqueLargeurBloquee) && nDroite > pclFenetre->nGetLargeurMin()) nMot |= kMarqueLargeur;
}

void CChampBouton::RedisposeFenetreMere() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // `SendMessageW` returns once the parent has handled the message, so callers can go on with the
  // layout done. Without a parent window nothing is sent.
  if (const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr)
    SendMessageW(hFenetre, ox::kMessageLayout, 0, 0);
}

void CChampBouton::Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  if (m_bDisposition) RedisposeFenetreMere();
  CChampStandard::Redimensionne(nLargeur, nHauteur, nOptions);
}

// ---- Properties

const ox::PropertyTable& CChampBouton::ProprietesClasse() {
  using ox::PropertyEffect;
  // Built once, at the first call, on top of the standard control's table. The two functions after
  // it are the layout and repaint effects that entries name by `PropertyEffect`; entries that name
  // none do that work in their own write.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampBouton>(
      CChampStandard::ProprietesClasse(),
      [](CChampBouton& bouton) {
        // Without this test, setting a property before the window exists would already create the
        // view.
        if (bouton.hGetHwnd()) bouton.Dispose();
      },
      [](CChampBouton& bouton) { bouton.Redessine(ox::kRedrawWhole); },
      {
          // The background is the state frames', where the write puts it; the write is the common layer's.
          {Property::BackgroundColour,
           [](CChampBouton& bouton, CValeur& resultat) {
             // A default colour is answered with its own code, since converting it to RGB would
             // lose the fact that none was chosen.
             const uint32_t nCouleur = bouton.nGetCouleurFondStockee();
             resultat.SetEntier(bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault
                                                            : static_cast<int32_t>(nCouleurRGB(nCouleur)));
           },
           nullptr},
          // The value is an image when it names one, else the caption; either way the face is painted at once.
          {Property::Value, nullptr,
           [](CChampBouton& bouton, CValeur& valeur) {
             // `porteur` goes with the conversion to text and stays in scope until the text has
             // been used.
             CValeur porteur;
             SIZE taille{};
             if (IImagePeintre* pclImage = bouton.pclValeurVersImage(valeur, taille, 0)) {
               // The state images are stopped while the old picture is still held and started
               // again once the new picture, its name and its size are all in place.
               bouton.ArreteImagesEtats();
               bouton.m_sNomImageValeur.Affecte(pszValeurEnChaine(valeur, porteur));
               if (bouton.m_pclImageValeur) bouton.m_pclImageValeur->nLibere();
               bouton.m_pclImageValeur = pclImage;
               bouton.m_tailleImageValeur = taille;
               bouton.DemarreImagesEtats();
               if (bouton.hGetHwnd()) bouton.Dispose();
             } else {
               // A value that names no image changes the caption only; a content image already
               // shown stays.
               bouton.SetLibelle(pszValeurEnChaine(valeur, porteur));
             }
             bouton.Redessine(uint32_t(ox::kRedrawCaption) | uint32_t(ox::kViewPaintNow));
           }},
          {Property::Caption,
           [](CChampBouton& bouton, CValeur& resultat) { resultat.SetChaine(bouton.m_sLibelle.pszOuVide()); },
           [](CChampBouton& bouton, CValeur& valeur) {
             CValeur porteur;
             // Only keeps the text, because the entry's effect lays out and repaints. `SetLibelle`
             // would do both a second time.
             bouton.RetientLibelle(pszValeurEnChaine(valeur, porteur));
           },
           PropertyEffect::LayoutAndRepaint},
          // A button keeps no user value.
          {Property::UserValue, ox::kRefused, ox::kRefused},

          // The content image beside the caption, and its number of states.
          {Property::Image,
           [](CChampBouton& bouton, CValeur& resultat) { resultat.SetChaine(bouton.m_sNomImageValeur.pszOuVide()); },
           [](CChampBouton& bouton, CValeur& valeur) {
             CValeur porteur;
             bouton.m_sNomImageValeur.Affecte(pszValeurEnChaine(valeur, porteur));
             if (bouton.m_pclImageValeur) std::exchange(bouton.m_pclImageValeur, nullptr)->nLibere();
             // The size goes with the released picture, so the layout does not reserve room for
             // it.
             bouton.m_tailleImageValeur = SIZE{};
             // Without a window only the name is kept and no picture is loaded.
             if (!bouton.hGetHwnd()) return;
             bouton.ChargeImageValeur();
             bouton.DemarreImagesEtats();
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::ImageStateCount,
           [](CChampBouton& bouton, CValeur& resultat) { resultat.SetEntier(bouton.m_nEtatsImageValeur); },
           [](CChampBouton& bouton, CValeur& valeur) {
             // Writing 9 keeps 5, and that is what the property then reads. The style's copy has
             // to be renewed before the layout effect runs.
             bouton.m_nEtatsImageValeur = nBorneEtats(nValeurEntier(valeur));
             bouton.AppliqueEtatsImages();
           },
           PropertyEffect::LayoutAndRepaint},
          // The button image over the whole face; without a window it is loaded when the window comes.
          {Property::ButtonImage,
           [](CChampBouton& bouton, CValeur& resultat) { resultat.SetChaine(bouton.m_sNomImage.pszOuVide()); },
           [](CChampBouton& bouton, CValeur& valeur) {
             CValeur porteur;
             // The animations are reset before the pictures they run on are released.
             bouton.ReinitialiseImagesAnimees();
             bouton.m_sNomImage.Affecte(pszValeurEnChaine(valeur, porteur));
             bouton.LibereImages();
             if (bouton.hGetHwnd()) {
               bouton.ChargeImageBouton();
             } else {
               // Marks the loading as still to be done. An empty name leaves nothing to load, so
               // the flag is then false.
               bouton.m_bImagePerimee = !bouton.m_sNomImage.bVide();
             }
           },
           PropertyEffect::Repaint},
          {Property::ButtonImageStateCount,
           [](CChampBouton& bouton, CValeur& resultat) { resultat.SetEntier(bouton.m_imageAnimee.nGetNombreEtats()); },
           [](CChampBouton& bouton, CValeur& valeur) {
             const int32_t n = nBorneEtats(nValeurEntier(valeur));
             bouton.m_imageAnimee.SetNombreEtats(n);
             // The arrow image is derived from the button image, so the two must keep the same
             // counts.
             bouton.m_imageFlecheAnimee.SetNombreEtats(n);
             bouton.AppliqueEtatsImages();
           },
           PropertyEffect::Repaint},

          // Shown, the state images attach first; a button that grows with its content marks its growth.
          {Property::Visible, nullptr,
           [](CChampBouton& bouton, Property nPropriete, CValeur& valeur) {
             const bool bVisible = bValeurBooleen(valeur) != 0;
             // The null argument makes this a plain question, whether there are state images. An
             // attached set is not attached twice.
             if (bVisible && bouton.bGetImagesEtats(nullptr) && !bouton.m_imagesEtats.bAttache()) {
               bouton.m_imagesEtats.AttacheHote(&bouton);
               bouton.Dispose();
             }
             // This entry replaces the common write, so it has to be called by name or the
             // visibility itself would not change.
             CChampStandard::ProprietesClasse().Ecrit(bouton, nPropriete, valeur);
             if (bouton.hGetHwnd() && bouton.m_bDisposition) bouton.RedisposeFenetreMere();
           }},
          {Property::Animated, [](CChampBouton& bouton, CValeur& resultat) { resultat.SetType1(bouton.m_bAnimation); },
           [](CChampBouton& bouton, CValeur& valeur) {
             const bool bActive = bValeurBooleen(valeur) != 0;
             // Writing the current value again must not restart animations that are already
             // running.
             if (bActive == bouton.m_bAnimation) return;
             bouton.m_bAnimation = bActive;
             if (bActive) {
               bouton.DemarreImagesEtats();
               bouton.DessineImagesAnimees();
             } else {
               bouton.ArreteImagesEtats();
               bouton.ReinitialiseImagesAnimees();
             }
           }},
          {Property::InitialAnimation,
           [](CChampBouton& bouton, CValeur& resultat) { resultat.SetType1(bouton.m_bPropriete82); },
           [](CChampBouton& bouton, CValeur& valeur) { bouton.m_bPropriete82 = bValeurBooleen(valeur) != 0; }},
          // The content image's mode, as a letter: a letter that names no mode is refused. The layout is computed
          // again even without a window, and the view redraws the image.
          {Property::ImageMode,
           [](CChampBouton& bouton, CValeur& resultat) {
             resultat.SetEntier(nModeImageVersLettre(bouton.pclGetStyleBouton()->image2.nOptions));
           },
           [](CChampBouton& bouton, CValeur& valeur) {
             const int32_t nMode = nValeurEntier(valeur);
             uint32_t nGenre = 0;
             // The check comes before any change, so a refused letter leaves the old mode in place
             // when the exception is thrown.
             if (!nLettreVersModeImage(nMode, nGenre)) {
               const wchar_t* pszPropriete = pszNomPropriete(kTexteProprieteModeImage);
               throw _CXErrorModule1(ox::kErrorImageModeRefused, pszPropriete ? pszPropriete : L"",
                                     bouton.CObjet::pszGetNom());
             }
             CElementStyleBouton* pclStyle = bouton.pclGetStyleBouton();
             // Read before the new mode overwrites it, since the next test needs both. The picture
             // is loaded again only when the `kModeImageDpi` bit appears, not when it stays or
             // goes.
             const uint32_t nAncien = pclStyle->image2.nOptions;
             pclStyle->image2.nOptions = nGenre;
             if ((nGenre & kModeImageDpi) && !(nAncien & kModeImageDpi)) bouton.ChargeImageValeur();
             bouton.Dispose();
             if (CVueChamp* pclVue = bouton.pclGetVue()) pclVue->Redessine(Property::ImageMode, 0, 0);
           }},
          // The caption's ellipsis: a mode that is not among the accepted ones changes nothing.
          {Property::Ellipsis,
           [](CChampBouton& bouton, CValeur& resultat) {
             resultat.SetEntier(int32_t(bouton.EtatStyle(0).style.nGetFormatSupplementaire()));
           },
           [](CChampBouton& bouton, CValeur& valeur) {
             const int32_t nEllipse = nValeurEntier(valeur);
             // The value must equal an entry exactly: 0x4001 is turned down although 0x4000 is
             // accepted. `Unchanged` is reported for it in place of the change that the repaint
             // goes with.
             if (std::find(std::begin(kEllipses), std::end(kEllipses), nEllipse) == std::end(kEllipses))
               return ox::PropertyChange::Unchanged;
             for (int32_t n = 0; n < ox::kEtatsBouton; ++n)
               bouton.EtatStyle(n).style.SetFormatSupplementaire(uint32_t(nEllipse));
             return ox::PropertyChange::Changed;
           },
           PropertyEffect::Repaint},
          // A toggle's checked state; `SetCoche` shows it.
          {Property::SelectionValue,
           [](CChampBouton& bouton, CValeur& resultat) {
             // A button that is no toggle reads as unchecked, whatever `m_bCoche` holds.
             resultat.SetType1(bouton.m_bInterrupteur && bouton.m_bCoche);
           },
           [](CChampBouton& bouton, CValeur& valeur) { bouton.SetCoche(bValeurBooleen(valeur) != 0); }},
          // The space between the caption and the content image, in the application's length unit.
          {Property::StyleLength,
           [](CChampBouton& bouton, CValeur& resultat) {
             bouton.SetLongueurDansValeur(resultat, bouton.pclGetStyleBouton()->nGetEspacementTexte());
           },
           [](CChampBouton& bouton, CValeur& valeur) {
             // A negative length is kept as 0, so the image and the caption cannot overlap through
             // it.
             bouton.pclGetStyleBouton()->SetEspacementTexte(std::max(bouton.nValeurEnLongueur(valeur, 0), 0));
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::GrowWithContent,
           [](CChampBouton& bouton, CValeur& resultat) { resultat.SetType1(bouton.m_bDisposition); },
           [](CChampBouton& bouton, CValeur& valeur) {
             const bool bDisposition = bValeurBooleen(valeur) != 0;
             if (bDisposition == bouton.m_bDisposition) return;
             bouton.m_bDisposition = bDisposition;
             // The marks are set before the parent lays its controls out, so that this layout
             // already finds them.
             if (bDisposition) bouton.PoseMarquesCroissance();
             bouton.RedisposeFenetreMere();
           }},
          {Property::ButtonKind, [](CChampBouton& bouton, CValeur& resultat) { resultat.SetEntier(bouton.m_nGenre); },
           [](CChampBouton& bouton, CValeur& valeur) { bouton.SetGenre(nValeurEntier(valeur)); }},
      });
  return table;
}

// ---- Description record

void CChampBouton::SauveDescriptionType(CFluxMemoire& flux) {
  // The common part comes first and the button's part follows; `ChargeDescriptionType` has to read
  // them in the same order, because the stream carries nothing that names them.
  SauveDescription(flux, this);
  SauveDescriptionBouton(flux);
}

void CChampBouton::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  ChargeDescriptionBouton(flux);
}

// Every write has its read at the same place in `ChargeDescriptionBouton`. Moving one without the
// other would shift all the fields after it.
void CChampBouton::SauveDescriptionBouton(CFluxMemoire& flux) {
  flux.EcritEntier(kVersionBouton);
  flux.EcritEntier(uint32_t(m_nEtatForce));
  flux.EcritEntier(uint32_t(m_nModeVue));
  flux.EcritEntier(uint32_t(m_nOptionVue));
  CCadre::Ecrit(flux, m_cadre);
  ox::EcritTexteCompact(flux, m_sLibelle);
  ox::EcritTexteCompact(flux, m_sNomImage);
  flux.EcritEntier(uint32_t(m_imageAnimee.nGetNombreEtats()));
  ox::EcritTexteCompact(flux, m_sNomImageValeur);
  flux.EcritEntier(uint32_t(m_nEtatsImageValeur));
  flux.EcritEntier(uint32_t(m_nGenre));
  // The fields from here on belong to a block, and `bloc` stays in scope until the last of them is
  // written.
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(m_bInterrupteur ? 1 : 0);
  // The normal state's mode is saved for all four, which the property and the loader set alike.
  flux.EcritEntier(EtatStyle(0).style.nGetFormatSupplementaire());
  flux.EcritEntier(uint32_t(m_imageAnimee.nGetNombreImages()));
  flux.EcritEntier(m_bDisposition ? 1 : 0);
  flux.EcritEntier(uint32_t(m_nModeMenu));
  ox::EcritTexteCompact(flux, m_sNomMenu);
  ox::EcritTexteCompact(flux, m_sProcedure);
  flux.EcritEntier(uint32_t(m_nOptionZone1));
  flux.EcritEntier(uint32_t(m_nOptionZone2));
  const bool bImagesEtats = m_pclAnimationsEtats != nullptr;
  // The flag tells the loader whether the animations follow; the second argument of `Serialise` is
  // 0 to write and 1 to read.
  flux.EcritEntier(bImagesEtats ? 1 : 0);
  if (bImagesEtats) m_pclAnimationsEtats->Serialise(flux, 0);
}

void CChampBouton::ChargeDescriptionBouton(CFluxMemoire& flux) {
  // Fields newer than the record keep the values they had. A version 9 record, for example, is
  // read up to `m_bDisposition` and leaves the menu names, the zone options and the state
  // animations untouched.
  const uint32_t v = nLitVersion(flux, kVersionBoutonAncienne, kVersionBoutonMax);
  m_nEtatForce = ox::nLitMotSigne(flux);
  m_nModeVue = ox::nLitMotSigne(flux);
  m_nOptionVue = ox::nLitMotSigne(flux);
  CCadre::Lit(flux, m_cadre);
  CChaine sLibelle;
  LitTexte(flux, sLibelle);
  m_sLibelle = sLibelle;
  Description().sTexteAffiche = sLibelle;
  LitTexte(flux, m_sNomImage);
  int32_t nEtats = ox::nLitMotSigne(flux);
  // A stored count out of range falls back to 1 rather than to the nearest limit: 9 gives 1 here,
  // while the property would keep 5.
  if (nEtats < 1 || nEtats > ox::kMaxImageStates) nEtats = 1;
  m_imageAnimee.SetNombreEtats(nEtats);
  m_imageFlecheAnimee.SetNombreEtats(nEtats);
  LitTexte(flux, m_sNomImageValeur);
  m_nEtatsImageValeur = ox::nLitMotSigne(flux);
  if (m_nEtatsImageValeur < 1 || m_nEtatsImageValeur > ox::kMaxImageStates) m_nEtatsImageValeur = 1;
  // Goes through `SetGenre` so that an unknown kind is ignored and the tab order follows the kind.
  if (v >= kVersionGenre) SetGenre(ox::nLitMotSigne(flux));
  AppliqueEtatsImages();
  ox::BlocLu bloc(flux);
  // Versions 3 and 4 have no block, so it is opened only from version 5.
  bloc.Ouvre(v >= kVersionTaille);
  if (v >= kVersionInterrupteur) m_bInterrupteur = ox::nLitMotSigne(flux) != 0;
  if (v >= kVersionEllipse) {
    const uint32_t nEllipse = ox::nLitMot(flux);
    for (int32_t n = 0; n < ox::kEtatsBouton; ++n) EtatStyle(n).style.SetFormatSupplementaire(nEllipse);
  }
  // A record older than version 8 has one frame per state. A stored count is held within 0 to 500,
  // so 0 is kept as it is.
  int32_t nImages = 1;
  if (v >= kVersionImages) nImages = std::clamp(ox::nLitMotSigne(flux), 0, ox::kMaxImageFrames);
  m_imageAnimee.SetNombreImages(nImages);
  m_imageFlecheAnimee.SetNombreImages(nImages);
  if (v >= kVersionDisposition) m_bDisposition = ox::nLitMotSigne(flux) != 0;
  if (v >= kVersionMenu) {
    m_nModeMenu = ox::nLitMotSigne(flux);
    LitTexte(flux, m_sNomMenu);
    LitTexte(flux, m_sProcedure);
  }
  if (v >= kVersionZone1) m_nOptionZone1 = ox::nLitMotSigne(flux);
  if (v >= kVersionZone2) m_nOptionZone2 = ox::nLitMotSigne(flux);
  if (v >= kVersionImagesEtats && ox::nLitMotSigne(flux) != 0) {
    // Read into a new object first: if the reading throws, the button keeps its earlier animations
    // and the new object is freed.
    auto pclAnimations = std::make_unique<CAnimationsEtats>();
    pclAnimations->Serialise(flux, 1);
    m_pclAnimationsEtats = std::move(pclAnimations);
  }
  bloc.Ferme();
  // The caption was assigned directly above, without `RetientLibelle`, so the text styles still
  // have to be told whether it is rich.
  SignaleLibelleRiche();
}

void CChampBouton::EcritBlocImage(CFluxMemoire& flux) {
  ox::EcritTexteCompact(flux, m_sNomImage);
  flux.EcritEntier(uint32_t(m_imageAnimee.nGetNombreEtats()));
  flux.EcritEntier(uint32_t(m_imageAnimee.nGetNombreImages()));
  SauveDescription(flux, this);
}

bool CChampBouton::bLitBlocImage(CFluxMemoire& flux, uint32_t nDrapeaux) {
  ReinitialiseImagesAnimees();
  // Read into a local name so that the stream moves past the text even when bit 0 keeps the
  // current one.
  CChaine sNom;
  LitTexte(flux, sNom);
  // The name is taken before the counts are checked: a block with bad counts still names its image.
  if (!(nDrapeaux & 1)) m_sNomImage = sNom;
  const int32_t nEtats = ox::nLitMotSigne(flux);
  const int32_t nImages = ox::nLitMotSigne(flux);
  // Both counts are checked before either is set. On false the common part that follows is left
  // unread in the stream, and the animations have already been reset.
  if (nEtats < 0 || nEtats > ox::kMaxImageStates || nImages < 0 || nImages > ox::kMaxImageFrames) return false;
  m_imageAnimee.SetNombreEtats(nEtats);
  m_imageFlecheAnimee.SetNombreEtats(nEtats);
  m_imageAnimee.SetNombreImages(nImages);
  m_imageFlecheAnimee.SetNombreImages(nImages);
  // The common part starts with the saved type, which its reader leaves to whoever made the control: this block
  // was written for the button that reads it, so the word is stepped over.
  ox::nLitMot(flux);
  ChargeDescription(flux, this);
  // A count of 0 is accepted in the block, but the style divides the picture by at least one
  // state.
  pclGetStyleBouton()->image1.SetNombreDessins(std::max(nEtats, 1), 1);
  return true;
}
