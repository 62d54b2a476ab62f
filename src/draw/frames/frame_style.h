// CCadre: the frame style of a drawn element: the kind of border (1 to 31), its colours and width, the
// background colour or fill, the corners of rounded kinds, the nine-zone image of image frames and the model
// of model frames, and the rectangle it is drawn in. A frame holds no device context: each drawing call gets
// a drawing context.
#ifndef DRAW_FRAMES_FRAME_STYLE_H_
#define DRAW_FRAMES_FRAME_STYLE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "core/colours/colour.h"
#include "core/strings/wide_string.h"

class CContexteDessin;
class CFluxMemoire;
class CFond;
class CImageCadre;
class CParamImage;
class ICadreCommun;
class IImagePeintre;
class IModele;

namespace ox {
// Frame kinds (`CCadre::nGenre`).
enum FrameKind : int32_t {
  kFrameBackground = 1,
  kFrameLine = 2,
  kFrameRaisedLine = 3,
  kFrameSunkenLine = 4,
  kFrameSunken3D = 5,
  kFrameRaised3D = 6,
  kFrameEtched = 7,
  kFrameBump = 8,
  kFrameSunkenRaised = 9,
  kFrameRaisedSunken = 10,
  kFrameSunkenBlack = 11,
  kFrameRaisedBlack = 12,
  kFrameBottomRightSecond = 13,
  kFrameRaisedLightInner = 14,
  kFrameBottomLine = 15,
  kFrameRaisedBackgroundInner = 16,
  kFrameGradient = 17,
  kFrameGradientShadow = 18,
  kFrameHighlightShadow = 19,
  kFrameLightHighlightShadow = 20,
  kFrameHighlight = 21,
  kFrameLightHighlight = 22,
  kFrameRounded = 23,
  kFrameImage = 24,
  kFrameSeparator = 25,
  kFrameBottomRightLine = 26,
  kFrameRoundedClipped = 27,
  kFrameRoundedLit = 28,
  kFrameRoundedButton = 29,
  kFrameModel = 30,
  kFrameCircle = 31,
  kFrameFirstKind = 1,
  kFrameLastKind = 31,
};
// Drawing states of `CCadre::AppliqueEtat`.
enum FrameState : int32_t { kFrameStateNormal = 0, kFrameStatePressed = 1, kFrameStateHover = 4 };
// The passes of a shaped frame (a model frame or a circle) drawn around a content that it clips: its fill without
// the outline, its shape as the painter's clip (until the painter's state is restored), its outline alone.
enum FramePass : int32_t { kFramePassOutline = 1, kFramePassShape = 2, kFramePassFill = 4 };
constexpr uint32_t kFrameRecordVersion = 610;
constexpr int32_t kFrameDefaultImageMargin = 4;

// What a frame needs of the control that owns it: its resolution, whether it has a native window, and
// the loading and resolving of picture names through its window.
class FrameOwner {
 public:
  // A length at 96 DPI in the owner's resolution.
  virtual int32_t nDpiDepuis96(int32_t longueur) const = 0;
  virtual bool bAFenetreSysteme() const = 0;
  // The window's image folder holds the picture: the name is resolved in place; false without folder.
  virtual bool bResoutNomImage(CChaine& nom) const = 0;
  // Loads the named picture with the display parameters it will be drawn with; null when nothing was loaded.
  // The caller takes the reference.
  virtual IImagePeintre* pclChargeImage(const wchar_t* nom, CParamImage& parametres) const = 0;
  // The kind of the object that the control shows as its caption, 0 when it shows none: a caption shown by an
  // object of kind 2 or 3 is never wrapped. No control of this library shows one yet.
  virtual int32_t nGenreObjetLibelle() const { return 0; }
  // Reports a warning of that number about a picture to the application; an owner without a control to report
  // through reports nothing.
  virtual void Avertit(uint32_t /*warning*/, const wchar_t* /*name*/) const {}

 protected:
  ~FrameOwner() = default;
};
}  // namespace ox

class CCadre {
 public:
  explicit CCadre(int32_t genre = ox::kFrameBackground);
  CCadre(const CCadre&) = delete;
  CCadre& operator=(const CCadre&) = delete;
  virtual ~CCadre();

  void AjouteReference() { ++m_references; }
  // Frames are owned by the object that embeds them: the release only counts.
  void Libere() { --m_references; }
  // The interface object (made on the first request: an `ICadre`, or an `ICadreLibelle` for a frame with
  // caption) with a reference added.
  ICadreCommun* pclGetInterface();
  virtual ICadreCommun* CreeInterface();
  void OublieInterface(ICadreCommun* face);

  void SetGenre(int32_t genre);
  void SetCouleur(uint32_t couleur);
  int32_t nLargeurBordure() const;
  int32_t nEpaisseurEtat() const;
  int32_t nDpiDepuis96(int32_t longueur) const;
  virtual void GetRectInterieur(const RECT& rect, RECT* interieur) const;
  // The rectangle inside the lines that the frame draws. Bevels and lines keep the pixels of their stored width
  // at every DPI while the interior starts past the border scaled to the owner's DPI: away from 96 dpi this is
  // the interior grown by the ring between the two, which whoever fills the frame's interior paints as well.
  void GetRectSousTrace(const RECT& rect, RECT* interieur) const;
  void SetRect(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) { rect = RECT{gauche, haut, droite, bas}; }
  void SetRect(const RECT& r) { rect = r; }
  const RECT& GetRect() const { return rect; }
  void GetRectInterieurPropre(RECT* interieur) const { GetRectInterieur(rect, interieur); }
  virtual void SetDroiteAGauche(bool droiteAGauche) { bDroiteAGauche = droiteAGauche; }
  // The overlay colour of image frames; plain frames have none.
  virtual bool bGetCouleurFond(uint32_t* couleur) const;

  // Image frames.
  void SetNomImage(const wchar_t* nom);
  void SetImageCadre(IImagePeintre* image);
  void SetProprietaire(ox::FrameOwner* proprietaire, IImagePeintre* source);
  bool bChargeImage();
  void SetEtatImageCourant(int32_t index);
  void SetNombreImages(int32_t nombre);
  void RetireMargesImage(RECT& r, bool droite, bool bas) const;
  CImageCadre* pclGetImageCadre() const { return pclImageCadre; }

  // Model frames.
  void SetModele(IModele* modele);
  static IModele* pclGetModele();
  IModele* pclGetModeleCourant() const { return pclModele; }

  CFond* pclGetFond();
  void SetAvecFond(bool avecFond);

  void AppliqueEtat(int32_t etat);
  void Copie(const CCadre& source);
  void Affecte(const CCadre& source, ox::FrameOwner* proprietaire, int32_t options);

  bool bEstCreux() const;
  bool bGenreForme() const;
  bool bAPlusieursEtats() const;
  bool bImageCinqEtats() const;
  virtual bool bEstBiseaute() const;
  bool bUtiliseRegion() const;
  bool bFondUni() const;
  bool bEstTransparent() const;
  bool bEstOpaque() const;
  bool bMemeBordure(const CCadre& autre) const;
  bool bPlaceSuffisante(const RECT& r) const;
  bool bFondSurTout() const;

  // Zoom of lengths: each starts again from its unzoomed value.
  virtual void ZoomeRect(int32_t zoom);
  void ZoomeValeur(int32_t* champ, int32_t zoom);

  // Drawing.
  virtual void Dessine(CContexteDessin& contexte);
  void DessineEtat(CContexteDessin& contexte, int32_t etat);
  void DessineSansFond(CContexteDessin& contexte);
  void DessineFond(CContexteDessin& contexte);
  void RemplitFondGDI(CContexteDessin& contexte, const RECT& zone);
  void DessineFleche(CContexteDessin& contexte, int32_t direction, int32_t marge, uint32_t couleur, bool agrandit);
  // Clips the context to the rounded inside of a shaped frame (the kinds that `bGenreForme` names), so that what is
  // drawn next stays within its outline; answers the saved state to restore, or 0 for the other kinds.
  int32_t nClipForme(CContexteDessin& contexte);
  // One pass (`ox::FramePass`) of a model frame or a circle; the other kinds draw nothing.
  void DessinePasse(CContexteDessin& contexte, int32_t passe);

  // Records.
  static void Ecrit(CFluxMemoire& flux, const CCadre& cadre);
  static void Lit(CFluxMemoire& flux, CCadre& cadre);

  int32_t nGenre;
  uint32_t nCouleurFond = ox::kCouleurDefaut;
  uint32_t nCouleurLigne = ox::kCouleur3DClair;
  uint32_t nCouleur2 = ox::kCouleur3DOmbre;
  int32_t nLargeur = 1;
  int32_t nHauteurCoin = 4;
  int32_t nLargeurCoin = 4;
  CChaine sNomImage;
  CImageCadre* pclImageCadre = nullptr;
  int32_t bImageAbsente = 0;
  int32_t nNombreImages = 4;
  int32_t bAvecFond = 0;
  CFond* pclFond = nullptr;
  int32_t nCote = 1;
  RECT rect{0, 0, 0, 0};
  int32_t bDroiteAGauche = 0;
  ox::FrameOwner* pclProprietaire = nullptr;
  uint8_t nOpacite = 255;
  int32_t bSansFond = 0;
  IModele* pclModele = nullptr;
  int32_t bLisse = 0;

 private:
  void DessineDemiBord(CContexteDessin& contexte, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur,
                       int32_t partie);
  void DessineBordSimple(CContexteDessin& contexte, uint32_t c1, uint32_t c2);
  void DessineBordDouble(CContexteDessin& contexte, uint32_t cA, uint32_t cB, uint32_t cC, uint32_t cD, const RECT& r);
  void DessineBordQuadruple(CContexteDessin& contexte, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);
  void DessineDegradeGenre(CContexteDessin& contexte);
  void DessineLigneOmbre(CContexteDessin& contexte, uint32_t couleur);
  void DessineBoiteSurbrillance(CContexteDessin& contexte, int32_t pourcentage, bool avecOmbre);
  void DessineRectangleArrondi(CContexteDessin& contexte);
  void DessineRectangleArrondiEclaire(CContexteDessin& contexte);
  void DessineBoutonArrondi(CContexteDessin& contexte);
  void DessineImage(CContexteDessin& contexte);
  void DessineCroixImageAbsente(CContexteDessin& contexte);
  void DessineModele(CContexteDessin& contexte, int32_t drapeaux);
  void DessineAvecModele(IModele* modele, CContexteDessin& contexte, int32_t drapeaux);
  void DessineCercle(CContexteDessin& contexte, int32_t drapeaux);
  void CreeImageCadre();
  void LibereModele();
  // Takes the source's background setting, and a fill of its own copied from the source's fill.
  void CopieFond(const CCadre& source);

 protected:
  // Destroys the interface object before the frame goes.
  void DetruitInterfaceObjet();

 private:
  int32_t m_references = 1;
  ICadreCommun* m_interface = nullptr;
  // Unzoomed values of the zoomed lengths, by their place in the frame.
  std::vector<std::pair<const void*, int32_t>> m_valeursNonZoomees;
  // The model's own bytes as last read, written back when the model cannot save itself.
  std::vector<uint8_t> m_octetsModele;
};

#endif  // DRAW_FRAMES_FRAME_STYLE_H_
