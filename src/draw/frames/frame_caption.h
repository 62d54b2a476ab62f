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
}  // namespace ox

class CCadreLibelle : public CCadre {
 public:
  explicit CCadreLibelle(CSourceDPI* source = nullptr);

  void SetRectExterieur(const RECT& exterieur);
  const RECT& GetRectExterieur() const { return rectExterieur; }
  void GetRectInterieur(const RECT& r, RECT* interieur) const override;
  void SetDroiteAGauche(bool droiteAGauche) override;
  void ZoomeRect(int32_t zoom) override;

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
  void CalculeDisposition();
  void Copie(const CCadreLibelle& source);

  void DessineLibelleBord(CContexteDessin& contexte, const wchar_t* texte, bool grise);
  void DessineEtat(CContexteDessin& contexte, const wchar_t* texte, int32_t etat);
  void DessineSansCadre(CContexteDessin& contexte, const wchar_t* texte, bool grise);
  void DessineLibelle(CContexteDessin& contexte, const wchar_t* texte, bool grise);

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

 private:
  void RetireLibelle(RECT& r);
  CSourceDPI* m_source;
};

#endif  // DRAW_FRAMES_FRAME_CAPTION_H_
