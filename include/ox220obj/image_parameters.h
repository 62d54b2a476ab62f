// IParamImage: the image display parameters that travel with every image the library asks the drawing module to
// draw (layout, strip of drawings, transparent colour, scale). The drawing module reads them only through these
// slots. The library implements it (draw/: CParamImage, CParamImagePartage); the host's drawing module calls it.
// Calling convention: thiscall (our choice: the library's own C++ object).
#ifndef OX220OBJ_IMAGE_PARAMETERS_H
#define OX220OBJ_IMAGE_PARAMETERS_H

#include <ox220obj/abi.h>
#include <ox220obj/painter_records.h>

class IParamImage {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXTHISCALL Reserve() = 0;
  OX_SLOT(1) virtual int32_t OXTHISCALL nAjouteReference() = 0;  // shared parameters only; else nothing
  OX_SLOT(2) virtual int32_t OXTHISCALL nLibere() = 0;           // slot 41
  OX_SLOT(3) virtual IParamImage* OXTHISCALL pclGetParam() = 0;
  OX_SLOT(4) virtual void OXTHISCALL SetOptions(uint32_t nOptions) = 0;
  OX_SLOT(5) virtual uint32_t OXTHISCALL nGetOptions() = 0;
  OX_SLOT(6) virtual int32_t OXTHISCALL SetGenre(int32_t nGenre) = 0;  // 0 to 6; answers its argument
  OX_SLOT(7) virtual int32_t OXTHISCALL nGetGenre() = 0;
  OX_SLOT(8) virtual void OXTHISCALL SetNombreDessins(int32_t nTravers, int32_t nHaut) = 0;
  OX_SLOT(9) virtual int32_t OXTHISCALL nGetDessinsX() = 0;
  OX_SLOT(10) virtual int32_t OXTHISCALL nGetDessinsY() = 0;
  OX_SLOT(11) virtual int32_t OXTHISCALL nGetReglageA() = 0;
  OX_SLOT(12) virtual int32_t OXTHISCALL SetReglageA(int32_t n) = 0;
  // n counted from 1; answers the previous current drawing counted from 1.
  OX_SLOT(13) virtual int32_t OXTHISCALL SetDessinCourant(int32_t n) = 0;
  OX_SLOT(14) virtual int32_t OXTHISCALL nGetDessinCourant() = 0;  // from 0
  OX_SLOT(15) virtual int32_t OXTHISCALL SetReglageB(int32_t n) = 0;
  OX_SLOT(16) virtual int32_t OXTHISCALL nGetReglageB() = 0;
  OX_SLOT(17) virtual void OXTHISCALL SetOrigine(PointPeintre origine) = 0;
  OX_SLOT(18) virtual void OXTHISCALL GetOrigine(PointPeintre* pOrigine) = 0;
  OX_SLOT(19) virtual int32_t OXTHISCALL SetEtendueX(int32_t n) = 0;
  OX_SLOT(20) virtual int32_t OXTHISCALL SetEtendueY(int32_t n) = 0;
  OX_SLOT(21) virtual int32_t OXTHISCALL nGetEtendueX() = 0;
  OX_SLOT(22) virtual int32_t OXTHISCALL nGetEtendueY() = 0;
  OX_SLOT(23) virtual OXBOOL OXTHISCALL bModeParticulier() = 0;
  OX_SLOT(24) virtual uint32_t OXTHISCALL SetCouleurTransparente(uint32_t nCouleur) = 0;
  OX_SLOT(25) virtual void OXTHISCALL GetCouleurTransparente(uint32_t* pnCouleur) = 0;
  OX_SLOT(26) virtual void OXTHISCALL SetEchelle(double dX, double dY) = 0;
  OX_SLOT(27) virtual void OXTHISCALL SetPaireC(int32_t n1, int32_t n2) = 0;
  OX_SLOT(28) virtual int32_t OXTHISCALL nGetReglageD() = 0;
  OX_SLOT(29) virtual int32_t OXTHISCALL SetReglageD(int32_t n) = 0;
  OX_SLOT(30) virtual int32_t OXTHISCALL nGetReglageE() = 0;
  OX_SLOT(31) virtual int32_t OXTHISCALL SetReglageE(int32_t n) = 0;
  OX_SLOT(32) virtual int32_t OXTHISCALL nGetReglageF() = 0;
  OX_SLOT(33) virtual int32_t OXTHISCALL SetReglageF(int32_t n) = 0;
  OX_SLOT(34) virtual int32_t OXTHISCALL nGetReglageG() = 0;
  OX_SLOT(35) virtual int32_t OXTHISCALL SetReglageG(int32_t n) = 0;
  OX_SLOT(36) virtual void OXTHISCALL GetEchelle(double* pdX, double* pdY) = 0;
  OX_SLOT(37) virtual int32_t OXTHISCALL nGetReglageH() = 0;
  OX_SLOT(38) virtual int32_t OXTHISCALL SetReglageH(int32_t n) = 0;
  OX_SLOT(39) virtual int32_t OXTHISCALL nGetPaireC1() = 0;
  OX_SLOT(40) virtual int32_t OXTHISCALL nGetPaireC2() = 0;
  // 0 for plain parameters; shared ones drop a reference (deleted at 0) and answer the new count.
  OX_SLOT(41) virtual int32_t OXTHISCALL nLibereImplementation() = 0;
  OX_SLOTS_END(42);

  OX_INTERFACE_BODY(IParamImage)
};

#endif  // OX220OBJ_IMAGE_PARAMETERS_H
