/*
 * Holds the state of one drawn border and answers the questions that layout and painting ask about
 * it: how thick it is, which rectangle it leaves free, whether it hides what lies behind. The kind
 * in nGenre steers nearly every method; SetGenre adjusts the width and creates the image frame or
 * model that the kind relies on. Stored widths are in 96-dpi units, and nEpaisseurEtat turns them
 * into the owner's pixels. Image frames get their picture by name or as a given object, but not
 * before the owner has a native window. The image frame, the model and the fill are counted
 * references held by the frame, while the owner is a plain pointer that must outlive its use here.
 */
#include "draw/frames/frame_style.h"

#include <wchar.h>

#include <ox220obj/model_module.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_model.h"
#include "draw/frames/nine_zone_image.h"

namespace {
constexpr int32_t kFullZoom = 100;
constexpr int32_t kMinimumSmoothCorner = 5;
constexpr int32_t kGeometryProbe = 100;
// The two options of Affecte are bits and may be combined: 3 asks for both.
constexpr int32_t kAssignWholeBorder = 1;
constexpr int32_t kAssignResolvedImage = 2;
// Model parts whose presence makes a model frame transparent.
constexpr int32_t kTransparentModelParts[] = {5, 6, 9, 10};

bool bEntre(int32_t valeur, int32_t bas, int32_t haut) { return valeur >= bas && valeur <= haut; }
}  // namespace

CCadre::CCadre(int32_t genre) : nGenre(genre) {}

// pclProprietaire is left alone: the frame holds no reference to its owner.
CCadre::~CCadre() {
  DetruitInterfaceObjet();
  if (pclImageCadre) pclImageCadre->nLibere();
  LibereModele();
  if (pclFond) pclFond->nLibere();
}

// Clearing the pointer lets the callers store another model afterwards, and makes a second call
// harmless.
void CCadre::LibereModele() {
  if (pclModele) pclModele->nLibere();
  pclModele = nullptr;
}

// An image frame that exists already is kept with its margins and picture, so choosing the image
// kind again loses nothing.
void CCadre::CreeImageCadre() {
  if (pclImageCadre) return;
  pclImageCadre = new CImageCadre();
  pclImageCadre->SetMarges(ox::kFrameDefaultImageMargin, ox::kFrameDefaultImageMargin, ox::kFrameDefaultImageMargin,
                           ox::kFrameDefaultImageMargin);
}

// Resets the width along with the kind. A line keeps its width unless that is 0, so a line of 3
// stays 3, while kinds 5 to 16, 23 to 29, 30 and 31 go back to 1. The background, the raised and
// sunken lines and kinds 17 to 22 keep the width they find. A caller that wants another width must
// set it after this call.
void CCadre::SetGenre(int32_t genre) {
  nGenre = genre;
  nCote = 1;
  switch (genre) {
    case ox::kFrameLine:
      if (nLargeur == 0) nLargeur = 1;
      break;
    case ox::kFrameImage:
      nLargeur = 1;
      CreeImageCadre();
      break;
    case ox::kFrameModel:
      nLargeur = 1;
      // The model stays null when no renderer can be had, which is why the other methods test
      // pclModele even for a model frame.
      if (!pclModele) pclModele = pclGetModele();
      break;
    default:
      if (bEntre(genre, ox::kFrameSunken3D, ox::kFrameRaisedBackgroundInner) || genre == ox::kFrameRounded ||
          bEntre(genre, ox::kFrameSeparator, ox::kFrameRoundedButton) || genre == ox::kFrameCircle)
        nLargeur = 1;
      break;
  }
}

// Derives the second colour from the first. A colour whose top byte is 0 is shaded twice,
// kCouleurNonFixee is passed on as it is, and other values with a non-zero top byte are shaded
// once.
void CCadre::SetCouleur(uint32_t couleur) {
  nCouleurLigne = couleur;
  if ((couleur >> 24) == 0)
    nCouleur2 = nCouleurNuance(nCouleurNuance(couleur));
  else if (couleur == ox::kCouleurNonFixee)
    nCouleur2 = ox::kCouleurNonFixee;
  else
    nCouleur2 = nCouleurNuance(couleur);
}

// Width at 96 dpi, before scaling. Several kinds have a fixed thickness and ignore nLargeur: the
// double bevels 9 and 10 answer 4, the single bevels 2, the shadow kinds 1.
int32_t CCadre::nLargeurBordure() const {
  switch (nGenre) {
    case ox::kFrameBackground:
    case ox::kFrameGradient:
    case ox::kFrameHighlight:
    case ox::kFrameLightHighlight:
    case ox::kFrameSeparator:
      return 0;
    case ox::kFrameLine:
    case ox::kFrameRaisedLine:
    case ox::kFrameSunkenLine:
    case ox::kFrameImage:
    case ox::kFrameRoundedClipped:
    case ox::kFrameRoundedLit:
    case ox::kFrameRoundedButton:
    case ox::kFrameCircle:
      return nLargeur;
    case ox::kFrameSunkenRaised:
    case ox::kFrameRaisedSunken:
      return 4;
    case ox::kFrameBottomRightSecond:
    case ox::kFrameBottomLine:
    case ox::kFrameGradientShadow:
    case ox::kFrameHighlightShadow:
    case ox::kFrameLightHighlightShadow:
    case ox::kFrameRounded:
    case ox::kFrameBottomRightLine:
      return 1;
    case ox::kFrameModel: {
      if (!pclModele) return 0;
      // The stored width serves unless the model answers this question with non-zero; then its
      // left side counts, with the fraction cut off, so 2.7 gives 2.
      if (!pclModele->nQuestion28()) return nLargeur;
      CoteModele cote{};
      pclModele->GetCoteGauche(&cote);
      return int32_t(cote.dLargeur);
    }
    default:
      return bEntre(nGenre, ox::kFrameSunken3D, ox::kFrameRaisedBackgroundInner) ? 2 : 0;
  }
}

int32_t CCadre::nDpiDepuis96(int32_t longueur) const {
  return pclProprietaire ? pclProprietaire->nDpiDepuis96(longueur) : longueur;
}

int32_t CCadre::nEpaisseurEtat() const {
  const int32_t largeur = nLargeurBordure();
  const int32_t convertie = nDpiDepuis96(largeur);
  // A one-pixel border must not vanish when the conversion to a low resolution rounds it down to
  // 0.
  return (largeur == 1 && convertie == 0) ? 1 : convertie;
}

// Three ways to inset: kinds with lines at the bottom or right lose one unscaled pixel there, a
// model frame loses the width of each side its model reports as present, and the rest lose
// nEpaisseurEtat all round. With an owner that doubles lengths, a sunken bevel of 2 turns
// {0,0,100,50} into {4,4,96,46}.
void CCadre::GetRectInterieur(const RECT& r, RECT* interieur) const {
  *interieur = r;
  switch (nGenre) {
    case ox::kFrameBottomLine:
      interieur->bottom -= 1;
      return;
    case ox::kFrameBottomRightSecond:
    case ox::kFrameGradientShadow:
    case ox::kFrameHighlightShadow:
    case ox::kFrameLightHighlightShadow:
    case ox::kFrameBottomRightLine:
      interieur->right -= 1;
      interieur->bottom -= 1;
      return;
    case ox::kFrameModel:
      if (pclModele) {
        CoteModele cote{};
        pclModele->GetCoteHaut(&cote);
        if (cote.bPresent) interieur->top += int32_t(cote.dLargeur);
        pclModele->GetCoteGauche(&cote);
        if (cote.bPresent) interieur->left += int32_t(cote.dLargeur);
        pclModele->GetCoteBas(&cote);
        if (cote.bPresent) interieur->bottom -= int32_t(cote.dLargeur);
        pclModele->GetCoteDroit(&cote);
        if (cote.bPresent) interieur->right -= int32_t(cote.dLargeur);
        return;
      }
      break;
    default:
      break;
  }
  const int32_t w = nEpaisseurEtat();
  InflateRect(interieur, -w, -w);
}

void CCadre::GetRectSousTrace(const RECT& r, RECT* interieur) const {
  // The qualified call bypasses overrides in derived classes: the surplus below is worked out from
  // the plain frame's inset and would not match another one.
  CCadre::GetRectInterieur(r, interieur);
  // Only the kinds whose interior is inset by the scaled border on all four sides leave a ring; an image frame
  // draws its picture at the owner's DPI and so covers its scaled border itself.
  const bool bInsetParEpaisseur = nGenre != ox::kFrameBottomLine && nGenre != ox::kFrameBottomRightSecond &&
                                  nGenre != ox::kFrameGradientShadow && nGenre != ox::kFrameHighlightShadow &&
                                  nGenre != ox::kFrameLightHighlightShadow && nGenre != ox::kFrameBottomRightLine &&
                                  nGenre != ox::kFrameImage && !(nGenre == ox::kFrameModel && pclModele);
  // A bevel of 2 scaled to 4 has a surplus of 2, so the interior inset by 4 grows back to an inset
  // of 2. At 96 dpi the surplus is 0 and the interior stays as it is.
  const int32_t surplus = nEpaisseurEtat() - nLargeurBordure();
  if (bInsetParEpaisseur && surplus > 0) InflateRect(interieur, surplus, surplus);
}

bool CCadre::bGetCouleurFond(uint32_t* /*couleur*/) const { return false; }

bool CCadre::bEstCreux() const {
  return nGenre == ox::kFrameSunkenLine || nGenre == ox::kFrameSunken3D || nGenre == ox::kFrameEtched ||
         nGenre == ox::kFrameSunkenBlack;
}

bool CCadre::bGenreForme() const {
  return nGenre == ox::kFrameRounded || bEntre(nGenre, ox::kFrameRoundedClipped, ox::kFrameRoundedButton);
}

bool CCadre::bAPlusieursEtats() const {
  // A gradient counts because AppliqueEtat swaps its kind when pressed or hovered; an image frame
  // needs a second picture to show a difference.
  return nGenre == ox::kFrameGradient || (nGenre == ox::kFrameImage && nNombreImages >= 2);
}

// The hover state is number 4, and AppliqueEtat falls back to picture 0 unless the state is below
// nNombreImages, so hover has its own picture from five pictures on.
bool CCadre::bImageCinqEtats() const { return nGenre == ox::kFrameImage && nNombreImages >= 5; }

bool CCadre::bEstBiseaute() const {
  return nGenre == ox::kFrameSunken3D || nGenre == ox::kFrameRaised3D || nGenre == ox::kFrameSunkenRaised ||
         nGenre == ox::kFrameRaisedSunken;
}

bool CCadre::bUtiliseRegion() const {
  if (nGenre == ox::kFrameRoundedLit || nGenre == ox::kFrameModel || nGenre == ox::kFrameCircle) return true;
  // These kinds qualify only when smoothing is on and the corners are equally wide and high, from
  // 5 up; the default corner of 4 does not.
  if (nGenre == ox::kFrameRounded || nGenre == ox::kFrameRoundedClipped || nGenre == ox::kFrameRoundedButton)
    return bLisse && nHauteurCoin == nLargeurCoin && nHauteurCoin >= kMinimumSmoothCorner;
  return false;
}

bool CCadre::bFondUni() const {
  // True for kinds 1 to 16, 23 and 25 upward while no fill is set; the gradient and highlight
  // kinds 17 to 22 and image frames answer false either way.
  if (nGenre < ox::kFrameGradient || nGenre == ox::kFrameRounded || nGenre >= ox::kFrameSeparator) return !bAvecFond;
  return false;
}

bool CCadre::bEstTransparent() const {
  switch (nGenre) {
    case ox::kFrameRounded:
    case ox::kFrameRoundedClipped:
    case ox::kFrameRoundedLit:
    case ox::kFrameRoundedButton:
    case ox::kFrameCircle:
      return true;
    case ox::kFrameImage:
      // A background colour of its own fills what the picture leaves open, so the picture's
      // transparency matters only with the default colour.
      if (!pclImageCadre || !bCouleurParDefaut(nCouleurFond)) return false;
      return pclImageCadre->bEstTransparent();
    case ox::kFrameModel:
      if (!pclModele || bCouleurParDefaut(nCouleurFond)) return true;
      for (int32_t partie : kTransparentModelParts)
        if (pclModele->nQuestionPartie(partie)) return true;
      return false;
    default:
      return bCouleurParDefaut(nCouleurFond);
  }
}

bool CCadre::bEstOpaque() const {
  if (bAvecFond) return true;
  if (nGenre == ox::kFrameImage && pclImageCadre) return pclImageCadre->bCouvre(nLargeur);
  return nGenre == ox::kFrameRoundedClipped;
}

bool CCadre::bMemeBordure(const CCadre& autre) const {
  if (nGenre != ox::kFrameImage) return nLargeurBordure() == autre.nLargeurBordure();
  // The probe is an empty rectangle at 100: a border of 3 turns it into {103,103,97,97}, so the
  // comparison sees each side separately. Both interiors are taken at the resolution of their own
  // owners.
  const RECT sonde{kGeometryProbe, kGeometryProbe, kGeometryProbe, kGeometryProbe};
  RECT a, b;
  GetRectInterieur(sonde, &a);
  autre.GetRectInterieur(sonde, &b);
  return EqualRect(&a, &b) != FALSE;
}

bool CCadre::bPlaceSuffisante(const RECT& r) const {
  if (nGenre != ox::kFrameImage || !pclImageCadre) return true;
  // The rectangle must be strictly larger than the two margins together: with margins of 4 and 4,
  // a width of 8 is refused and 9 accepted.
  return !(r.right - r.left <= pclImageCadre->nMargeGauche + pclImageCadre->nMargeDroite ||
           r.bottom - r.top <= pclImageCadre->nMargeHaut + pclImageCadre->nMargeBas);
}

bool CCadre::bFondSurTout() const {
  // Works on nLargeur itself rather than on nLargeurBordure, with the same rule that keeps a width
  // of 1 from becoming 0.
  const int32_t convertie = nDpiDepuis96(nLargeur);
  const int32_t largeur = (nLargeur == 1 && convertie == 0) ? 1 : convertie;
  switch (nGenre) {
    case ox::kFrameSunken3D:
    case ox::kFrameRaised3D:
      return largeur > 2;
    case ox::kFrameLine:
    case ox::kFrameRaisedLine:
    case ox::kFrameRaisedLightInner:
    case ox::kFrameBottomLine:
    case ox::kFrameBottomRightLine:
      return largeur > 1;
    default:
      return false;
  }
}

void CCadre::RetireMargesImage(RECT& r, bool droite, bool bas) const {
  if (nGenre != ox::kFrameImage || !pclImageCadre) return;
  if (droite) {
    if (pclImageCadre->bRepeteHautBas)
      r.right -= pclImageCadre->nMargeDroite;
    else
      r.right = r.left;
  }
  if (bas) {
    if (pclImageCadre->bRepeteHautBas)
      r.bottom -= pclImageCadre->nMargeBas;
    else
      r.bottom = r.top;
  }
}

// Null counts as an empty name, and case is ignored in the comparison. An equal name returns
// before any loading, so this cannot serve to reload a picture; bChargeImage does that.
void CCadre::SetNomImage(const wchar_t* nom) {
  const wchar_t* nouveau = nom ? nom : L"";
  const bool egaux = sNomImage.bVide() ? nouveau[0] == 0 : _wcsicmp(sNomImage.pszOuVide(), nouveau) == 0;
  if (egaux) return;
  sNomImage.Affecte(nouveau);
  if (pclProprietaire && pclProprietaire->bAFenetreSysteme() && nGenre == ox::kFrameImage && pclImageCadre)
    bChargeImage();
}

bool CCadre::bChargeImage() {
  if (nGenre != ox::kFrameImage || !pclImageCadre || !pclProprietaire) return false;
  if (sNomImage.bVide()) {
    pclImageCadre->SetSource(nullptr);
    bImageAbsente = 1;
    return false;
  }
  CChaine resolu(sNomImage);
  if (pclProprietaire->bResoutNomImage(resolu)) return false;
  // The name goes out with the image frame's own display parameters. A null result still replaces
  // the old picture and sets bImageAbsente.
  IImagePeintre* image = pclProprietaire->pclChargeImage(sNomImage.pszOuVide(), pclImageCadre->paramImage);
  bImageAbsente = image ? 0 : 1;
  pclImageCadre->SetSource(image);
  if (image) image->nLibere();  // the nine-zone image keeps its own reference
  return image != nullptr;
}

void CCadre::SetImageCadre(IImagePeintre* image) {
  if (nGenre != ox::kFrameImage || !pclImageCadre || !pclProprietaire || !pclProprietaire->bAFenetreSysteme()) return;
  // Null means "load it by name" rather than "show nothing".
  if (!image) {
    bChargeImage();
    return;
  }
  pclImageCadre->SetSource(image);
  bImageAbsente = 0;
}

void CCadre::SetProprietaire(ox::FrameOwner* proprietaire, IImagePeintre* source) {
  // The owner has to be stored first: SetImageCadre does nothing without one.
  pclProprietaire = proprietaire;
  SetImageCadre(source);
}

void CCadre::SetEtatImageCourant(int32_t index) {
  if (!pclImageCadre) return;
  // An index past the last picture shows picture 0.
  pclImageCadre->SetEtats(nNombreImages, index < nNombreImages ? index : 0, 1, 0);
}

void CCadre::SetNombreImages(int32_t nombre) {
  nNombreImages = nombre;
  if (pclImageCadre) pclImageCadre->SetEtats(nNombreImages, 0, 1, 0);
}

// The frame adds a reference of its own, so the caller keeps and later releases the one it had.
// With null the frame stays a model frame without a model, whose border width is 0.
void CCadre::SetModele(IModele* modele) {
  if (!pclModele) pclModele = pclGetModele();
  nGenre = ox::kFrameModel;
  nCote = 1;
  nLargeur = 1;
  // The given model is held before the old one goes: they may be the same object.
  if (modele) modele->nAjouteReference();
  LibereModele();
  pclModele = modele;
}

IModele* CCadre::pclGetModele() {
  IRenduModele* rendu = ox::pclGetRenduModele();
  if (!rendu) return nullptr;
  IModele* modele = rendu->pclCreeModele();
  // The renderer is needed just for the creation; the new model's reference passes to the caller.
  rendu->Libere();
  return modele;
}

// Made on the first request and owned by the frame; callers must not release it. The background
// colour is copied in at that moment only, so a later change of nCouleurFond does not reach an
// existing fill from here.
CFond* CCadre::pclGetFond() {
  if (!pclFond) {
    pclFond = new CFond();
    if (!bCouleurParDefaut(nCouleurFond)) {
      pclFond->nCouleur1 = nCouleurFond;
      pclFond->nCouleurReference1 = nCouleurFond;
    }
  }
  return pclFond;
}

// Switching off keeps the fill, so switching on again finds its settings.
void CCadre::SetAvecFond(bool avecFond) {
  bAvecFond = avecFond ? 1 : 0;
  if (avecFond) pclGetFond();
}

// Changes the frame itself: a pressed raised bevel becomes a sunken one, and a later normal state
// does not turn it back. SetGenre runs even for an unchanged kind and may reset the width.
// DessineEtat therefore saves these fields around the call.
void CCadre::AppliqueEtat(int32_t etat) {
  int32_t genre = nGenre;
  if (etat == ox::kFrameStatePressed) {
    if (genre == ox::kFrameRaised3D || genre == ox::kFrameRaisedLightInner)
      genre = ox::kFrameSunken3D;
    else if (genre == ox::kFrameRaisedLine)
      genre = ox::kFrameSunkenLine;
    else if (genre == ox::kFrameGradient)
      genre = ox::kFrameHighlight;
  } else if (etat == ox::kFrameStateHover && genre == ox::kFrameGradient) {
    genre = ox::kFrameLightHighlight;
  }
  if (pclImageCadre) pclImageCadre->SetEtats(nNombreImages, etat < nNombreImages ? etat : 0, 1, 0);
  SetGenre(genre);
}

void CCadre::DessineEtat(CContexteDessin& contexte, int32_t etat) {
  // The state's kind may bring its own width; both come back after drawing.
  const int32_t genre = nGenre, largeur = nLargeur, cote = nCote;
  // The picture index chosen in pclImageCadre is not among the restored values; it stays until
  // another state is set.
  AppliqueEtat(etat);
  Dessine(contexte);
  nGenre = genre;
  nLargeur = largeur;
  nCote = cote;
}

// The rectangle and the owner remain this frame's own.
void CCadre::Copie(const CCadre& source) {
  nGenre = source.nGenre;
  nLargeur = source.nLargeur;
  nCouleurFond = source.nCouleurFond;
  nCouleurLigne = source.nCouleurLigne;
  nCouleur2 = source.nCouleur2;
  nCote = source.nCote;
  bDroiteAGauche = source.bDroiteAGauche;
  if (source.nGenre == ox::kFrameImage) {
    if (&source != this) {
      sNomImage = source.sNomImage;
      if (source.pclProprietaire) source.pclProprietaire->bResoutNomImage(sNomImage);
    }
    // The copy is complete before the old image frame is released, so copying a frame onto itself
    // does not read a released object.
    CImageCadre* copie = new CImageCadre();
    if (source.pclImageCadre) copie->Copie(*source.pclImageCadre);
    if (pclImageCadre) pclImageCadre->nLibere();
    pclImageCadre = copie;
    nNombreImages = source.nNombreImages;
    bImageAbsente = 0;
    // When the source has no picture, null is passed on and SetImageCadre loads by name.
    if (pclProprietaire) SetImageCadre(source.pclImageCadre ? source.pclImageCadre->pclGetSource() : nullptr);
  }
  // Copying onto itself is left out, because releasing the model first would take away the one to
  // be copied.
  if (source.nGenre == ox::kFrameModel && &source != this) {
    // A model frame without its model would draw nothing: the copy gets a model of its own.
    LibereModele();
    pclModele = ox::pclCopieModele(source.pclModele);
    m_octetsModele = source.m_octetsModele;
  }
  nLargeurCoin = source.nLargeurCoin;
  nHauteurCoin = source.nHauteurCoin;
  CopieFond(source);
}

void CCadre::CopieFond(const CCadre& source) {
  bAvecFond = source.bAvecFond;
  // Without a fill in the source only the flag is taken over; this frame's own fill object stays
  // for later use.
  if (source.bAvecFond && source.pclFond && &source != this) {
    CFond* fond = new CFond();
    fond->Copie(*source.pclFond);
    if (pclFond) pclFond->nLibere();
    pclFond = fond;
  }
}

void CCadre::Affecte(const CCadre& source, ox::FrameOwner* proprietaire, int32_t options) {
  // This test comes before the first assignment, so a picture name that the owner cannot resolve
  // leaves the frame untouched.
  if ((options & kAssignResolvedImage) && source.nGenre == ox::kFrameImage && !source.sNomImage.bVide()) {
    CChaine nom(source.sNomImage);
    if (!proprietaire || !proprietaire->bResoutNomImage(nom)) return;
  }
  nCouleurFond = source.nCouleurFond;
  // Without the whole-border option the border is taken only when it is as thick as the present
  // one, so the interior does not move; background colour and fill are taken either way.
  if ((options & kAssignWholeBorder) || bMemeBordure(source)) {
    if (source.nGenre == ox::kFrameImage) {
      Copie(source);
    } else {
      nGenre = source.nGenre;
      nCouleurLigne = source.nCouleurLigne;
      nCouleur2 = source.nCouleur2;
      nLargeur = source.nLargeur;
      nCote = source.nCote;
    }
  }
  CopieFond(source);
  if (nGenre == ox::kFrameImage && source.nGenre == ox::kFrameImage && !sNomImage.bVide() && proprietaire) {
    CChaine nom(sNomImage);
    if (proprietaire->bResoutNomImage(nom)) {
      // Emptied first because SetNomImage ignores a name equal to the stored one; a name that
      // resolved to itself would otherwise not be loaded.
      sNomImage.Vide();
      SetNomImage(nom.pszOuVide());
    }
  }
}

// The first call records the unzoomed value under the field's address, and later calls start from
// that record, so rounding does not add up: 7 at 50 becomes 4, then 7 again at 100 rather than 8.
// A field changed between two zooms is overwritten from the record. The address must stay valid as
// long as the frame.
void CCadre::ZoomeValeur(int32_t* champ, int32_t zoom) {
  for (auto& [place, valeur] : m_valeursNonZoomees) {
    if (place == champ) {
      *champ = MulDiv(valeur, zoom, kFullZoom);
      return;
    }
  }
  m_valeursNonZoomees.emplace_back(champ, *champ);
  *champ = MulDiv(*champ, zoom, kFullZoom);
}

// Edges are zoomed, not sizes, so the width is a difference of two rounded values: left 5 and
// right 10 at 50 give 3 and 5, a width of 2.
void CCadre::ZoomeRect(int32_t zoom) {
  ZoomeValeur(reinterpret_cast<int32_t*>(&rect.left), zoom);
  ZoomeValeur(reinterpret_cast<int32_t*>(&rect.top), zoom);
  ZoomeValeur(reinterpret_cast<int32_t*>(&rect.right), zoom);
  ZoomeValeur(reinterpret_cast<int32_t*>(&rect.bottom), zoom);
}
