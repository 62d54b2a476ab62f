// CParamImage: the display parameters that travel with every image handed to the drawing module: layout, the
// strip of drawings and the current one, the transparent colour and the scale. The drawing module reads them
// through the boundary's slots only. CParamImagePartage is the same record with a thread-safe count, for
// parameters that several images share.
#ifndef DRAW_IMAGES_IMAGE_PARAMETERS_H_
#define DRAW_IMAGES_IMAGE_PARAMETERS_H_

#include <stdint.h>

#include <ox220obj/error.h>
#include <ox220obj/image_parameters.h>

class CFluxMemoire;

namespace ox {
constexpr uint32_t kImageParametersVersion = 12;
constexpr int32_t kMaximumDrawings = 65535;
constexpr int32_t kLastLayoutKind = 6;
// Image options: the display mode that stretches the picture to the rectangle, and the smooth resampling.
constexpr uint32_t kImageModeStretched = 3;
constexpr uint32_t kImageOptionQuality = 0x200000;
}  // namespace ox

class CParamImage : public IParamImage {
 public:
  CParamImage() { Init(); }
  CParamImage(const CParamImage&) = delete;
  CParamImage& operator=(const CParamImage&) = delete;
  virtual ~CParamImage();

  void Init();
  void Copie(const CParamImage& source);
  // The display mode, the low half of the options word (1 at the picture's size, 3 stretched, 4 repeated; the
  // drawing module defines the others); setting it keeps the options' flags in the high half.
  int32_t nGetModeAffichage() const { return int32_t(nOptions & kMasqueModeAffichage); }
  void SetModeAffichage(int32_t nMode) {
    nOptions = (nOptions & ~kMasqueModeAffichage) | (uint32_t(nMode) & kMasqueModeAffichage);
  }
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

  void OXTHISCALL Reserve() override {}
  int32_t OXTHISCALL nAjouteReference() override { return 0; }
  int32_t OXTHISCALL nLibere() override { return nLibereImplementation(); }
  IParamImage* OXTHISCALL pclGetParam() override { return this; }
  void OXTHISCALL SetOptions(uint32_t options) override { nOptions = options; }
  uint32_t OXTHISCALL nGetOptions() override { return nOptions; }
  int32_t OXTHISCALL SetGenre(int32_t genre) override;
  int32_t OXTHISCALL nGetGenre() override { return nGenre; }
  void OXTHISCALL SetNombreDessins(int32_t travers, int32_t haut) override;
  int32_t OXTHISCALL nGetDessinsX() override { return nDessinsX; }
  int32_t OXTHISCALL nGetDessinsY() override { return nDessinsY; }
  int32_t OXTHISCALL nGetReglageA() override { return nReglageA; }
  int32_t OXTHISCALL SetReglageA(int32_t n) override { return nReglageA = n; }
  int32_t OXTHISCALL SetDessinCourant(int32_t n) override;
  int32_t OXTHISCALL nGetDessinCourant() override { return nDessinCourant; }
  int32_t OXTHISCALL SetReglageB(int32_t n) override { return nReglageB = n; }
  int32_t OXTHISCALL nGetReglageB() override { return nReglageB; }
  void OXTHISCALL SetOrigine(PointPeintre origine) override { ptOrigine = origine; }
  void OXTHISCALL GetOrigine(PointPeintre* origine) override { *origine = ptOrigine; }
  int32_t OXTHISCALL SetEtendueX(int32_t n) override { return nEtendueX = n; }
  int32_t OXTHISCALL SetEtendueY(int32_t n) override { return nEtendueY = n; }
  int32_t OXTHISCALL nGetEtendueX() override { return nEtendueX; }
  int32_t OXTHISCALL nGetEtendueY() override { return nEtendueY; }
  OXBOOL OXTHISCALL bModeParticulier() override;
  uint32_t OXTHISCALL SetCouleurTransparente(uint32_t couleur) override;
  void OXTHISCALL GetCouleurTransparente(uint32_t* couleur) override { *couleur = nCouleurTransparente; }
  void OXTHISCALL SetEchelle(double x, double y) override;
  void OXTHISCALL SetPaireC(int32_t n1, int32_t n2) override { anPaireC[0] = n1, anPaireC[1] = n2; }
  int32_t OXTHISCALL nGetReglageD() override { return nReglageD; }
  int32_t OXTHISCALL SetReglageD(int32_t n) override { return nReglageD = n; }
  int32_t OXTHISCALL nGetReglageE() override { return nReglageE; }
  int32_t OXTHISCALL SetReglageE(int32_t n) override { return nReglageE = n; }
  int32_t OXTHISCALL nGetReglageF() override { return nReglageF; }
  int32_t OXTHISCALL SetReglageF(int32_t n) override { return nReglageF = n; }
  int32_t OXTHISCALL nGetReglageG() override { return nReglageG; }
  int32_t OXTHISCALL SetReglageG(int32_t n) override { return nReglageG = n; }
  void OXTHISCALL GetEchelle(double* x, double* y) override { *x = dEchelleX, *y = dEchelleY; }
  int32_t OXTHISCALL nGetReglageH() override { return nReglageH; }
  int32_t OXTHISCALL SetReglageH(int32_t n) override { return nReglageH = n; }
  int32_t OXTHISCALL nGetPaireC1() override { return anPaireC[0]; }
  int32_t OXTHISCALL nGetPaireC2() override { return anPaireC[1]; }
  int32_t OXTHISCALL nLibereImplementation() override { return 0; }

  static constexpr uint32_t kMasqueModeAffichage = 0xFFFF;
  // Recorded fields, in their record order.
  uint32_t nOptions;
  int32_t nGenre;
  int32_t nDessinsX;
  int32_t nDessinsY;
  int32_t nReglageA;
  int32_t nReglageB;
  PointPeintre ptOrigine;
  int32_t nEtendueX;
  int32_t nEtendueY;
  uint32_t nCouleurTransparente;
  double dEchelleX;
  double dEchelleY;
  int32_t anPaireC[2];
  int32_t nReglageD;
  int32_t nReglageE;
  int32_t nReglageF;
  int32_t nReglageG;
  // Not recorded.
  int32_t nDessinCourant;
  int32_t bEchelle;
  int32_t nReglageH;
  int32_t nIndexAttache;
  COXUnknown* pclAttache;  // released at destruction when the index is negative
  uint8_t nOctet;
};

// The second face of shared parameters, for holders that only release them: destroy at once, or release.
class IParamImagePartage {
 public:
  virtual void OXTHISCALL Detruit() = 0;
  virtual int32_t OXTHISCALL nLibere() = 0;

 protected:
  ~IParamImagePartage() = default;
};

// Parameters shared by several images, deleted at the last release.
class CParamImagePartage : public CParamImage, public IParamImagePartage {
 public:
  CParamImagePartage() = default;
  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibereImplementation() override;
  // Both faces release through the same count.
  int32_t OXTHISCALL nLibere() override { return nLibereImplementation(); }
  void OXTHISCALL Detruit() override { delete this; }
  IParamImagePartage* pclGetPartage() { return this; }

 private:
  volatile long m_references = 1;
};

#endif  // DRAW_IMAGES_IMAGE_PARAMETERS_H_
