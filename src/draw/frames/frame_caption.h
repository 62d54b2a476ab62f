// CCadreLibelle: a frame style with a caption drawn by its own text style, above or below, beside, across the
// border line or inside the frame. It lays out the frame's rectangle, the caption's and the content's from one
// outer rectangle, and draws frame and caption together.
#ifndef DRAW_FRAMES_FRAME_CAPTION_H_
#define DRAW_FRAMES_FRAME_CAPTION_H_

#include "draw/frames/frame_style.h"
#include "draw/text/text_style.h"

class CSourceDPI;

namespace ox {
// Placement modes of the caption.
enum CaptionMode : int32_t {
  kCaptionAboveBelow = 0,
  kCaptionBeside = 1,
  kCaptionInBorder = 2,
  kCaptionInside = 3,
  kCaptionInsideWithMargins = 4,
};
constexpr int32_t kUnknownLineHeight = -1;
constexpr uint32_t kCaptionRecordVersion = 605;
// Flags of the drawing context read by the caption.
constexpr uint32_t kDrawNoCaption = 2;
constexpr uint32_t kDrawCaptionOnly = 4;
// Measuring mode of `CCadreLibelle::MesureLibelle` that measures the caption as its style lays it out.
constexpr int32_t kMesureLibelleStyle = 256;
// Lines kept by the multi-line caption frame unless told otherwise.
constexpr int32_t kLignesConserveesDefaut = 1;
// The gap, in pixels, left on each side of a caption drawn across a frame's border line: a library option that the
// application may change (2 unless it does).
constexpr int32_t kEcartLibelleBordureDefaut = 2;
int32_t nEcartLibelleBordure();
void SetEcartLibelleBordure(int32_t ecart);
}  // namespace ox

class CCadreLibelle : public CCadre {
 public:
  explicit CCadreLibelle(CSourceDPI* source = nullptr);

  void SetRectExterieur(const RECT& exterieur);
  const RECT& GetRectExterieur() const { return rectExterieur; }
  void GetRectInterieur(const RECT& r, RECT* interieur) const override;
  void SetDroiteAGauche(bool droiteAGauche) override;
  void ZoomeRect(int32_t zoom) override;
  ICadreCommun* CreeInterface() override;

  void SetLibelleVisible(bool visible);
  void SetLogFont(const LOGFONTW& police);
  void SetAlignement(uint32_t vertical, uint32_t horizontal);
  void SetModeLibelle(int32_t mode);
  void SetLargeurLibelle(int32_t largeur);
  int32_t nLargeurLibelle() const;
  int32_t nHauteurTexte();
  int32_t nHauteurLibelle();
  int32_t nNombreLignes(const wchar_t* texte) const;
  int32_t nLargeurRestante() const;
  void Mesure(CContexteDessin& contexte, const wchar_t* texte);
  void MesureLibelle(CContexteDessin& contexte, const wchar_t* texte, int32_t mode, int32_t* largeur, int32_t* hauteur);
  void MesureLibelleLimite(HDC dc, const wchar_t* texte, int32_t* largeur, int32_t* hauteur);
  void CalculeDisposition();
  void Copie(const CCadreLibelle& source);

  virtual void DessineLibelleBord(CContexteDessin& contexte, const wchar_t* texte, bool grise);
  void DessineEtat(CContexteDessin& contexte, const wchar_t* texte, int32_t etat);
  void DessineSansCadre(CContexteDessin& contexte, const wchar_t* texte, bool grise);
  void DessineLibelle(CContexteDessin& contexte, const wchar_t* texte, bool grise);
  // Marked-up captions (with the escape character) are drawn by the marked-up text drawer, clipped to the
  // caption rectangle; the window is not read.
  void DessineAvecBalises(CContexteDessin& contexte, const wchar_t* texte, bool grise, HWND fenetre);

  static void Ecrit(CFluxMemoire& flux, CCadreLibelle& cadre);
  void Lit(CFluxMemoire& flux, int32_t zoom, int32_t* marqueEchelle);

  int32_t bLibelleVisible = 1;
  CStyleTexte styleLibelle;
  int32_t nModeLibelle = ox::kCaptionAboveBelow;
  RECT margesLibelle{0, 0, 0, 0};
  RECT margesInterieures{0, 0, 0, 0};
  int32_t nLargeurLibelleStockee = 0;
  int32_t nHauteurLigne = ox::kUnknownLineHeight;
  int32_t nLignes = 1;
  RECT rectExterieur{0, 0, 0, 0};
  int32_t bCoupeLibelle = 0;
  int32_t nDecalageHaut = 0;
  int32_t nLargeurMesuree = 0;

 protected:
  // Sets the caption width kept as measured from the caption rectangle that fits the text.
  void MesureLargeur(CContexteDessin& contexte, const wchar_t* texte);
  // Frame, then caption; `garderFond` leaves the caption style's background colour as it is; `ecart` is the gap
  // left on each side of a caption across the border line.
  void DessineCadreEtLibelle(CContexteDessin& contexte, const wchar_t* texte, bool grise, bool garderFond,
                             int32_t ecart = ox::nEcartLibelleBordure());
  void DessineTexteLibelle(CContexteDessin& contexte, const wchar_t* texte, bool grise, bool garderFond);

 private:
  void RetireLibelle(RECT& r);
  CSourceDPI* m_source;
};

// A caption frame that reserves a fixed number of caption lines, for the items of picture list views: the
// caption wraps at words and is cut after the lines kept (a negative count keeps every line).
class CCadreLibelleMultiligne : public CCadreLibelle {
 public:
  explicit CCadreLibelleMultiligne(CSourceDPI* source = nullptr);
  void DessineLibelleBord(CContexteDessin& contexte, const wchar_t* texte, bool grise) override;

  int32_t nLignesConservees = ox::kLignesConserveesDefaut;
};

#endif  // DRAW_FRAMES_FRAME_CAPTION_H_
