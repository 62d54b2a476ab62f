// The painter of the drawing module: draws lines, shapes, texts and pictures on a device context, or on two, or
// into a picture. Every call draws at once onto the device context as it stands, so that the library's own GDI
// drawing between calls stays in order: the device context's clip, origin, mapping and right-to-left layout
// apply, and the painter's own origin, translation and clip come on top, for the call only. Opaque straight
// shapes go through GDI; alpha, curves, slanted edges and scaled pictures are drawn by GDI+ into a scratch
// surface the size of the shape, composited at once (AlphaBlend), so that GDI still places them.
#ifndef OX220VM_DRAWING_PAINTER_H
#define OX220VM_DRAWING_PAINTER_H

#include <windows.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include <ox220obj/painter.h>

#include "gdiplus_runtime.h"
#include "surface.h"

namespace ox::host {

class Font;
class Picture;
class Surface;

// The painter (see above): one per paint, made by the drawing module or by a picture for drawing into it.
class Painter final : public IPeintre {
 public:
  // A painter for one device context (second null), two, or a picture's surface (target: its picture, which is
  // referenced while the painter lives).
  Painter(HDC dc, HDC second, uint32_t flags, Picture* target);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The painter behind a painter object of this module, or null for any other object.
  static Painter* From(IPeintre* painter);
  static long Live();

  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibere() override;
  void OXTHISCALL Ligne(const DescStylo* pStylo, PointPeintre point1, PointPeintre point2) override;
  void OXTHISCALL Rectangle(const DescBrosse* pBrosse, const DescStylo* pStylo, const RectPeintre* pRect) override;
  void OXTHISCALL Polygone(const DescBrosse* pBrosse, const DescStylo* pStylo, const PointPeintre* pPoints,
                           int32_t nPoints) override;
  void OXTHISCALL Ellipse(const DescBrosse* pBrosse, const DescStylo* pStylo, const RectPeintre* pRect) override;
  void OXTHISCALL SetDecoupe(const RectPeintre* pRect, int32_t nMode) override;
  void OXTHISCALL SauveEtat() override;
  void OXTHISCALL RestaureEtat() override;
  IImagePeintre* OXTHISCALL pclGetImage(OXBOOL bEchelle) override;
  void OXTHISCALL ContourArrondi(const DescStylo* pStylo, const RectPeintre* pRect, int32_t nRayon) override;
  void OXTHISCALL RectangleArrondi(const DescBrosse* pBrosse, const DescStylo* pStylo, const RectPeintre* pRect,
                                   int32_t nRayon) override;
  void OXTHISCALL DessinePartieImage(IImagePeintre* pImage, const RectPeintre* pSource, const RectPeintre* pDestination,
                                     IParamImage* pParametres) override;
  void OXTHISCALL DessineImage(IImagePeintre* pImage, IParamImage* pParametres, const RectPeintre* pRect) override;
  void OXTHISCALL SetBrosse(const DescBrosse* pBrosse) override;
  void OXTHISCALL SetStylo(const DescStylo* pStylo) override;
  void OXTHISCALL Polyligne(const DescStylo* pStylo, const PointPeintre* pPoints, int32_t nPoints) override;
  uint32_t OXTHISCALL nResoutCouleur(const uint32_t* pnCouleur) override;
  void OXTHISCALL SetOrigine(PointPeintre origine) override;
  void OXTHISCALL SetObjetsDessin(const DescStylo* pStylo, const DescBrosse* pBrosse, IPolicePeintre* pPolice) override;
  void OXTHISCALL Translate(double dX, double dY) override;
  void OXTHISCALL GetDecalage(PointPeintre* pTranslation, PointPeintre* pCoinDecoupe) override;
  void OXTHISCALL ContourRectangle(const DescStylo* pStylo, const RectPeintre* pRect) override;
  void OXTHISCALL RemplitChemin(const DescBrosse* pBrosse, const PointPeintre* pPoints, int32_t nPoints) override;
  void OXTHISCALL TraceChemin(const DescStylo* pStylo, const PointPeintre* pPoints, int32_t nPoints) override;
  IPolicePeintre* OXTHISCALL pclCreePolice(const void* pEnregPolice) override;
  IPolicePeintre* OXTHISCALL pclCreePoliceLogFont(const LOGFONTW* pLogFont, double dEchelle) override;
  OXBOOL OXTHISCALL bMesureTexte(IPolicePeintre* pPolice, const wchar_t* pszTexte, int32_t nLongueur, uint32_t nFormat,
                                 double* pdLargeur, double* pdHauteur) override;
  IMiseEnPageTexte* OXTHISCALL pclCreeMiseEnPage(IPolicePeintre* pPolice, const wchar_t* pszTexte, int32_t nLongueur,
                                                 int32_t nMode) override;
  void OXTHISCALL DessineTexteParametres(IPolicePeintre* pPolice, const wchar_t* pszTexte, int32_t nLongueur,
                                         const RectPeintre* pRect, const ParamTextePeintre* pParametres) override;
  void OXTHISCALL DessineTexte(IPolicePeintre* pPolice, const DescBrosse* pBrosse, const wchar_t* pszTexte,
                               int32_t nLongueur, const RectPeintre* pRect, uint32_t nFormat) override;

  // For the model renderer and the text layouts of this module.
  HDC Dc() const { return dc_; }
  // The flags it was made with (2: the caller mirrors its coordinates; GDI mirrors a right-to-left context).
  uint32_t Flags() const { return flags_; }
  // A shape of GDI+ in painter coordinates, filled and outlined (either may be null) on every device context.
  void FillAndStroke(const Gdiplus::GraphicsPath& path, const DescBrosse* brush, const DescStylo* pen);
  // Narrows the painter's clip to a shape (until the state is restored).
  void ClipToPath(const Gdiplus::GraphicsPath& path);
  // A text with its top-left corner at a point, in a colour code and opacity, with DrawText's flags.
  void TextAt(Font* font, const wchar_t* text, int32_t length, double x, double y, uint32_t colour, uint8_t alpha,
              uint32_t format);

 private:
  // What SauveEtat saves and RestaureEtat brings back.
  struct State {
    POINT origin{0, 0};
    double translateX = 0, translateY = 0;
    std::optional<RECT> clip;                          // in the device context's logical coordinates
    std::shared_ptr<Gdiplus::GraphicsPath> clipShape;  // the same, narrowed to a shape
  };
  class Scope;

  ~Painter();
  double OffsetX() const { return state_.origin.x + state_.translateX; }
  double OffsetY() const { return state_.origin.y + state_.translateY; }
  RECT ToDc(const RectPeintre& rect) const;
  POINT ToDc(PointPeintre point) const;
  std::vector<HDC> Targets() const;
  const DescStylo* PenOr(const DescStylo* pen) const;
  void FillRectangleOn(HDC dc, const RECT& rect, const DescBrosse& brush);
  void PaintText(Font* font, const wchar_t* text, int32_t length, const RECT& box, uint32_t format, uint32_t colour,
                 uint8_t alpha);
  void DrawPath(HDC dc, const Gdiplus::GraphicsPath& path, const RECT& bounds, const DescBrosse* brush,
                const DescStylo* pen);
  // A zone of a picture laid out in a rectangle (device context coordinates) by the display parameters.
  void DrawZone(Picture& picture, const RECT& zone, const RECT& rect, IParamImage* parameters, uint32_t defaultMode);
  void DrawPicture(Picture& picture, const RECT& source, const RECT& destination, const RECT& clip, uint32_t options,
                   std::optional<COLORREF> key);

  std::atomic<int32_t> references_{1};
  HDC dc_;
  HDC second_;
  uint32_t flags_;
  Picture* target_;  // the picture this painter draws into, referenced; null for a device context
  State state_;
  std::vector<State> saved_;
  DescStylo pen_{};
  bool hasPen_ = false;
  DescBrosse brush_{};
  bool hasBrush_ = false;
  Font* font_ = nullptr;              // referenced
  std::unique_ptr<Surface> scratch_;  // the canvases' surface, kept for the painter's life
};

}  // namespace ox::host

#endif  // OX220VM_DRAWING_PAINTER_H
