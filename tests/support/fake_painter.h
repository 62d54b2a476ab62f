// A painter that draws nothing: every operation of the painter's interface does nothing and answers nothing, so
// that what a control asks of its painter can be seen. A test overrides what it needs.
#ifndef SUPPORT_FAKE_PAINTER_H_
#define SUPPORT_FAKE_PAINTER_H_

#include <ox220obj/painter.h>

namespace ox::test {

// Stands in for a real painter by implementing the painter's interface with inert bodies, so a
// control can be run without producing output. It holds no state: calls such as SauveEtat,
// RestaureEtat and SetDecoupe leave nothing behind, so no order or pairing of calls is enforced. A
// test derives from it and overrides the operations it wants to record or answer, while the others
// keep these neutral replies.
class FakePainter : public IPeintre {
 public:
  // The count is a constant 1 and nLibere deletes nothing, so whoever creates the painter ends its
  // life, and it can live on the stack.
  int32_t OXTHISCALL nAjouteReference() override { return 1; }
  int32_t OXTHISCALL nLibere() override { return 1; }
  void OXTHISCALL Ligne(const DescStylo*, PointPeintre, PointPeintre) override {}
  void OXTHISCALL Rectangle(const DescBrosse*, const DescStylo*, const RectPeintre*) override {}
  void OXTHISCALL Polygone(const DescBrosse*, const DescStylo*, const PointPeintre*, int32_t) override {}
  void OXTHISCALL Ellipse(const DescBrosse*, const DescStylo*, const RectPeintre*) override {}
  void OXTHISCALL DessineTexteParametres(IPolicePeintre*, const wchar_t*, int32_t, const RectPeintre*,
                                         const ParamTextePeintre*) override {}
  void OXTHISCALL SetDecoupe(const RectPeintre*, int32_t) override {}
  void OXTHISCALL SauveEtat() override {}
  void OXTHISCALL RestaureEtat() override {}
  // Null here, as from the font and layout creators below, means there is no object to use; a test
  // whose code dereferences the result must override the method.
  IImagePeintre* OXTHISCALL pclGetImage(OXBOOL) override { return nullptr; }
  void OXTHISCALL ContourArrondi(const DescStylo*, const RectPeintre*, int32_t) override {}
  void OXTHISCALL RectangleArrondi(const DescBrosse*, const DescStylo*, const RectPeintre*, int32_t) override {}
  void OXTHISCALL DessinePartieImage(IImagePeintre*, const RectPeintre*, const RectPeintre*, IParamImage*) override {}
  void OXTHISCALL DessineImage(IImagePeintre*, IParamImage*, const RectPeintre*) override {}
  void OXTHISCALL SetBrosse(const DescBrosse*) override {}
  void OXTHISCALL SetStylo(const DescStylo*) override {}
  void OXTHISCALL Polyligne(const DescStylo*, const PointPeintre*, int32_t) override {}
  // Hands the colour back unresolved, so 0x00123456 stays 0x00123456; a null pointer gives 0
  // instead of being read.
  uint32_t OXTHISCALL nResoutCouleur(const uint32_t* colour) override { return colour ? *colour : 0; }
  void OXTHISCALL SetOrigine(PointPeintre) override {}
  void OXTHISCALL SetObjetsDessin(const DescStylo*, const DescBrosse*, IPolicePeintre*) override {}
  void OXTHISCALL Translate(double, double) override {}
  void OXTHISCALL ContourRectangle(const DescStylo*, const RectPeintre*) override {}
  void OXTHISCALL RemplitChemin(const DescBrosse*, const PointPeintre*, int32_t) override {}
  void OXTHISCALL TraceChemin(const DescStylo*, const PointPeintre*, int32_t) override {}
  IPolicePeintre* OXTHISCALL pclCreePolice(const void*) override { return nullptr; }
  IPolicePeintre* OXTHISCALL pclCreePoliceLogFont(const LOGFONTW*, double) override { return nullptr; }
  // Answers 0 without writing either double, so a caller that ignores the result reads whatever it
  // had put there.
  OXBOOL OXTHISCALL bMesureTexte(IPolicePeintre*, const wchar_t*, int32_t, uint32_t, double*, double*) override {
    return 0;
  }
  IMiseEnPageTexte* OXTHISCALL pclCreeMiseEnPage(IPolicePeintre*, const wchar_t*, int32_t, int32_t) override {
    return nullptr;
  }
  void OXTHISCALL DessineTexte(IPolicePeintre*, const DescBrosse*, const wchar_t*, int32_t, const RectPeintre*,
                               uint32_t) override {}
  // Neither point is written: callers keep the values they passed in.
  void OXTHISCALL GetDecalage(PointPeintre*, PointPeintre*) override {}
};

}  // namespace ox::test

#endif  // SUPPORT_FAKE_PAINTER_H_
