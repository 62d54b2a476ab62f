// The model module "MainModel" (11, 70), which draws the shape models of styles: IModuleModele gives the
// renderer IRenduModele, which makes, outlines and fills models IModele. The library's IEchelleModele is the
// transform it hands to the renderer. The host implements the module, the renderer and the models; the library
// (draw/) implements IEchelleModele. Calling conventions: stdcall with the object first for the module's
// objects (our choice, as the drawing module), thiscall for the library's transform (our choice).
#ifndef OX220OBJ_MODEL_MODULE_H
#define OX220OBJ_MODEL_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IModele;
class IPeintre;  // <ox220obj/painter.h>
class ITampon;   // <ox220obj/byte_buffer.h>

// One side of a model's border.
struct CoteModele {
  OXBOOL bPresent;
  double dLargeur;
};

// A model's fill.
struct RemplissageModele {
  uint32_t nCouleur;  // colour code
  int32_t nStyle;
};

// CEchelleModele: the transform of a rendering, a scale factor from lengths to device pixels.
class IEchelleModele {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXTHISCALL Neutre0() = 0;
  OX_SLOT(1) virtual void OXTHISCALL Neutre1() = 0;
  OX_SLOT(2) virtual int32_t OXTHISCALL nValeur9() = 0;  // answers 9
  // A length times the factor, truncated.
  OX_SLOT(3) virtual int32_t OXTHISCALL nEchelleX(double dLongueur) = 0;
  OX_SLOT(4) virtual int32_t OXTHISCALL nEchelleY(double dLongueur) = 0;
  // An integer as a double.
  OX_SLOT(5) virtual double OXTHISCALL dVersReelX(int32_t n) = 0;
  OX_SLOT(6) virtual double OXTHISCALL dVersReelY(int32_t n) = 0;
  OX_SLOT(7) virtual int32_t OXTHISCALL nIdentite(int32_t n) = 0;
  OX_SLOT(8) virtual int32_t OXTHISCALL nValeur1A() = 0;  // answers 1
  OX_SLOT(9) virtual int32_t OXTHISCALL nValeur1B() = 0;  // answers 1
  OX_SLOT(10) virtual int32_t OXTHISCALL nValeur0() = 0;  // answers 0
  OX_SLOT(11) virtual double OXTHISCALL dUn11() = 0;      // 11 to 14 answer 1.0
  OX_SLOT(12) virtual double OXTHISCALL dUn12() = 0;
  OX_SLOT(13) virtual double OXTHISCALL dUn13() = 0;
  OX_SLOT(14) virtual double OXTHISCALL dUn14() = 0;
  OX_SLOTS_END(15);

  OX_INTERFACE_BODY(IEchelleModele)
};

class IRenduModele {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXSTDCALL, 0);
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  OX_RESERVED_1(OXSTDCALL, 2);
  // A new model, released by the caller.
  OX_SLOT(3) virtual IModele* OXSTDCALL pclCreeModele() = 0;
  // Rectangles are inclusive {left, top, right, bottom}.
  OX_SLOT(4)
  virtual void OXSTDCALL DessineContour(IPeintre* pPeintre, const RECT* pRect, IModele* pModele,
                                        IEchelleModele* pEchelle) = 0;
  OX_SLOT(5) virtual OXBOOL OXSTDCALL bAccepte(IModele* pModele) = 0;
  OX_SLOT(6)
  virtual void OXSTDCALL DessineForme(IPeintre* pPeintre, IModele* pModele, const RECT* pRect,
                                      IEchelleModele* pEchelle) = 0;
  // The fill; the library passes 1 as nRemplit.
  OX_SLOT(7)
  virtual void OXSTDCALL DessineFond(IPeintre* pPeintre, IModele* pModele, const RECT* pRect, IEchelleModele* pEchelle,
                                     int32_t nRemplit) = 0;

  OX_INTERFACE_BODY(IRenduModele)
};

class IModele {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_RESERVED_1(OXSTDCALL, 2);
  // Border sides: read (odd slots) and write (even slots), top, left, bottom, right.
  OX_SLOT(3) virtual void OXSTDCALL GetCoteHaut(CoteModele* pCote) = 0;
  OX_SLOT(4) virtual void OXSTDCALL SetCoteHaut(const CoteModele* pCote) = 0;
  OX_SLOT(5) virtual void OXSTDCALL GetCoteGauche(CoteModele* pCote) = 0;
  OX_SLOT(6) virtual void OXSTDCALL SetCoteGauche(const CoteModele* pCote) = 0;
  OX_SLOT(7) virtual void OXSTDCALL GetCoteBas(CoteModele* pCote) = 0;
  OX_SLOT(8) virtual void OXSTDCALL SetCoteBas(const CoteModele* pCote) = 0;
  OX_SLOT(9) virtual void OXSTDCALL GetCoteDroit(CoteModele* pCote) = 0;
  OX_SLOT(10) virtual void OXSTDCALL SetCoteDroit(const CoteModele* pCote) = 0;
  OX_RESERVED_8(OXSTDCALL, 11);
  OX_SLOT(19) virtual void OXSTDCALL SetLargeurBord(double dLargeur) = 0;
  OX_SLOT(20) virtual void OXSTDCALL SetCouleurBord(uint32_t nCouleur) = 0;
  OX_SLOT(21) virtual void OXSTDCALL SetBordVisible(OXBOOL bVisible) = 0;
  // The shape's kind and corner radii.
  OX_SLOT(22) virtual void OXSTDCALL SetForme(int32_t nGenre, double dRayonX, double dRayonY) = 0;
  OX_RESERVED_2(OXSTDCALL, 23);
  // Queries of the model (their answers are the module's).
  OX_SLOT(25) virtual int32_t OXSTDCALL nQuestion25() = 0;
  OX_RESERVED_2(OXSTDCALL, 26);
  OX_SLOT(28) virtual int32_t OXSTDCALL nQuestion28() = 0;
  OX_RESERVED_2(OXSTDCALL, 29);
  OX_SLOT(31) virtual int32_t OXSTDCALL nQuestion31() = 0;
  OX_RESERVED_1(OXSTDCALL, 32);
  OX_SLOT(33) virtual void OXSTDCALL SetRemplissage(const RemplissageModele* pRemplissage) = 0;
  OX_SLOT(34) virtual int32_t OXSTDCALL nQuestionPartie(int32_t nPartie) = 0;
  OX_RESERVED_4(OXSTDCALL, 35);
  // The model as bytes of the module's own format, and back.
  OX_SLOT(39) virtual OXBOOL OXSTDCALL bSauve(ITampon* pTampon) = 0;
  OX_SLOT(40) virtual OXBOOL OXSTDCALL bCharge(const ITampon* pTampon) = 0;

  OX_INTERFACE_BODY(IModele)
};

// The objects of the model module that pQueryProxy(21 to 24) hands out come from these factories: slot 5 or 6
// gives the object, then the factory is released. Slot 1 is our reading (release, as every object of the module).
class IFabriqueObjetsModele {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXSTDCALL, 0);
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  OX_RESERVED_2(OXSTDCALL, 2);
  OX_RESERVED_1(OXSTDCALL, 4);
  OX_SLOT(5) virtual void* OXSTDCALL pclGetObjet5() = 0;
  OX_SLOT(6) virtual void* OXSTDCALL pclGetObjet6() = 0;

  OX_INTERFACE_BODY(IFabriqueObjetsModele)
};

class IModuleModele {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_SLOT(6) virtual void OXSTDCALL Libere() = 0;
  // The factories of pQueryProxy(21, 22) and (23, 24).
  OX_SLOT(7) virtual IFabriqueObjetsModele* OXSTDCALL pclGetFabrique7() = 0;
  OX_SLOT(8) virtual IFabriqueObjetsModele* OXSTDCALL pclGetFabrique8() = 0;
  OX_RESERVED_2(OXSTDCALL, 9);
  // The renderer, released by the caller.
  OX_SLOT(11) virtual IRenduModele* OXSTDCALL pclGetRendu() = 0;

  OX_INTERFACE_BODY(IModuleModele)
};

#endif  // OX220OBJ_MODEL_MODULE_H
