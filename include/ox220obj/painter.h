// IPeintre: the painter of a drawing context, made by the drawing module "VuvuZed" for a device context
// (<ox220obj/drawing_module.h>) or by an image for drawing into it. Controls draw anti-aliased lines, shapes,
// texts and images through it, in device pixels. The host's drawing module implements it; the library (draw/)
// calls it and releases it. Calling convention: thiscall (the module's member calls).
// Slots 0 to 56 are the module's; the operations it names without a number are allotted from 57 on: our choice.
#ifndef OX220OBJ_PAINTER_H
#define OX220OBJ_PAINTER_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/painter_records.h>

class IImagePeintre;     // <ox220obj/painter_image.h>
class IMiseEnPageTexte;  // <ox220obj/painter_text.h>
class IParamImage;       // <ox220obj/image_parameters.h>
class IPolicePeintre;    // <ox220obj/painter_text.h>

class IPeintre {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;
  OX_RESERVED_1(OXTHISCALL, 2);
  OX_SLOT(3) virtual void OXTHISCALL Ligne(const DescStylo* pStylo, PointPeintre point1, PointPeintre point2) = 0;
  OX_RESERVED_2(OXTHISCALL, 4);
  // A rectangle filled with the brush and, when a pen is given, outlined with it.
  OX_SLOT(6)
  virtual void OXTHISCALL Rectangle(const DescBrosse* pBrosse, const DescStylo* pStylo, const RectPeintre* pRect) = 0;
  OX_RESERVED_2(OXTHISCALL, 7);
  // A filled polygon (the brush carries its opacity), outlined when a pen is given.
  OX_SLOT(9)
  virtual void OXTHISCALL Polygone(const DescBrosse* pBrosse, const DescStylo* pStylo, const PointPeintre* pPoints,
                                   int32_t nPoints) = 0;
  OX_RESERVED_2(OXTHISCALL, 10);
  // An ellipse in a rectangle.
  OX_SLOT(12)
  virtual void OXTHISCALL Ellipse(const DescBrosse* pBrosse, const DescStylo* pStylo, const RectPeintre* pRect) = 0;
  OX_RESERVED_4(OXTHISCALL, 13);
  // A text in a rectangle, in the font and the colour of the text parameters.
  OX_SLOT(17)
  virtual void OXTHISCALL DessineTexteParametres(IPolicePeintre* pPolice, const wchar_t* pszTexte, int32_t nLongueur,
                                                 const RectPeintre* pRect, const ParamTextePeintre* pParametres) = 0;
  OX_RESERVED_1(OXTHISCALL, 18);
  // Clips to the rectangle; the library passes 0 as nMode.
  OX_SLOT(19) virtual void OXTHISCALL SetDecoupe(const RectPeintre* pRect, int32_t nMode) = 0;
  OX_RESERVED_2(OXTHISCALL, 20);
  OX_SLOT(22) virtual void OXTHISCALL SauveEtat() = 0;
  OX_SLOT(23) virtual void OXTHISCALL RestaureEtat() = 0;
  OX_RESERVED_1(OXTHISCALL, 24);
  // The image that this painter draws into (for the painter of a picture), in its scaled form when asked.
  OX_SLOT(25) virtual IImagePeintre* OXTHISCALL pclGetImage(OXBOOL bEchelle) = 0;
  OX_RESERVED_4(OXTHISCALL, 26);
  OX_RESERVED_1(OXTHISCALL, 30);
  OX_SLOT(31)
  virtual void OXTHISCALL ContourArrondi(const DescStylo* pStylo, const RectPeintre* pRect, int32_t nRayon) = 0;
  OX_SLOT(32)
  virtual void OXTHISCALL RectangleArrondi(const DescBrosse* pBrosse, const DescStylo* pStylo, const RectPeintre* pRect,
                                           int32_t nRayon) = 0;
  OX_RESERVED_1(OXTHISCALL, 33);
  // A zone of an image (or of another image's painter) into a destination rectangle, with the display parameters'
  // mode (1 at its size, 3 stretched, 4 repeated) and flags; without parameters it is stretched.
  OX_SLOT(34)
  virtual void OXTHISCALL DessinePartieImage(IImagePeintre* pImage, const RectPeintre* pSource,
                                             const RectPeintre* pDestination, IParamImage* pParametres) = 0;
  // An image into a rectangle with its display parameters.
  OX_SLOT(35)
  virtual void OXTHISCALL DessineImage(IImagePeintre* pImage, IParamImage* pParametres, const RectPeintre* pRect) = 0;
  OX_RESERVED_1(OXTHISCALL, 36);
  OX_SLOT(37) virtual void OXTHISCALL SetBrosse(const DescBrosse* pBrosse) = 0;
  OX_SLOT(38) virtual void OXTHISCALL SetStylo(const DescStylo* pStylo) = 0;
  OX_RESERVED_8(OXTHISCALL, 39);
  OX_RESERVED_1(OXTHISCALL, 47);
  OX_SLOT(48)
  virtual void OXTHISCALL Polyligne(const DescStylo* pStylo, const PointPeintre* pPoints, int32_t nPoints) = 0;
  // The plain colour (0x00BBGGRR) of a stored colour code that is not plain: a system colour, the default colour
  // or no colour, as the painter draws it. The library calls it the painter's fiftieth operation: the painter's
  // operations are numbered from 0 (0 adds a reference, 1 releases, 3 draws a line, 48 a polyline), so the
  // fiftieth is slot 49; 49 and 50 are both free of other known operations, and the ordinal decides.
  OX_SLOT(49) virtual uint32_t OXTHISCALL nResoutCouleur(const uint32_t* pnCouleur) = 0;
  OX_RESERVED_1(OXTHISCALL, 50);
  OX_SLOT(51) virtual void OXTHISCALL SetOrigine(PointPeintre origine) = 0;
  OX_RESERVED_4(OXTHISCALL, 52);
  // The current drawing objects: pen, brush and font object (each may be null).
  OX_SLOT(56)
  virtual void OXTHISCALL SetObjetsDessin(const DescStylo* pStylo, const DescBrosse* pBrosse,
                                          IPolicePeintre* pPolice) = 0;

  // From here on the numbers are our choice.
  // Adds a translation on top of the current transform.
  OX_SLOT(57) virtual void OXTHISCALL Translate(double dX, double dY) = 0;
  // The outline of a rectangle.
  OX_SLOT(58) virtual void OXTHISCALL ContourRectangle(const DescStylo* pStylo, const RectPeintre* pRect) = 0;
  // Fills or strokes a path of points (closed for the fill).
  OX_SLOT(59)
  virtual void OXTHISCALL RemplitChemin(const DescBrosse* pBrosse, const PointPeintre* pPoints, int32_t nPoints) = 0;
  OX_SLOT(60)
  virtual void OXTHISCALL TraceChemin(const DescStylo* pStylo, const PointPeintre* pPoints, int32_t nPoints) = 0;
  // A font object from the library's font description (CEnregPolice), or null; released by the caller.
  OX_SLOT(61) virtual IPolicePeintre* OXTHISCALL pclCreePolice(const void* pEnregPolice) = 0;
  // A font object from a LOGFONTW and a scale.
  OX_SLOT(62) virtual IPolicePeintre* OXTHISCALL pclCreePoliceLogFont(const LOGFONTW* pLogFont, double dEchelle) = 0;
  // The size of a text in the font; nFormat takes DrawText's flags. With DT_WORDBREAK, a *pdLargeur above 0 on entry
  // is the width that the text wraps in.
  OX_SLOT(63)
  virtual OXBOOL OXTHISCALL bMesureTexte(IPolicePeintre* pPolice, const wchar_t* pszTexte, int32_t nLongueur,
                                         uint32_t nFormat, double* pdLargeur, double* pdHauteur) = 0;
  // A text layout; the library passes 1 as nMode. Released by the caller.
  OX_SLOT(64)
  virtual IMiseEnPageTexte* OXTHISCALL pclCreeMiseEnPage(IPolicePeintre* pPolice, const wchar_t* pszTexte,
                                                         int32_t nLongueur, int32_t nMode) = 0;
  // A text in a rectangle with DrawText's flags, in the brush's colour.
  OX_SLOT(65)
  virtual void OXTHISCALL DessineTexte(IPolicePeintre* pPolice, const DescBrosse* pBrosse, const wchar_t* pszTexte,
                                       int32_t nLongueur, const RectPeintre* pRect, uint32_t nFormat) = 0;
  // Where the painter's drawing stands off its device context: the translation that its origin and transform add
  // to what it draws, and the top-left corner of its clip ((0, 0) without one).
  OX_SLOT(66) virtual void OXTHISCALL GetDecalage(PointPeintre* pTranslation, PointPeintre* pCoinDecoupe) = 0;
  OX_SLOTS_END(67);

  OX_INTERFACE_BODY(IPeintre)
};

#endif  // OX220OBJ_PAINTER_H
