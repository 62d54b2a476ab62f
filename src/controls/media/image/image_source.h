// CSourceImage: the image control's picture as a source for other modules; the control's redraw throttle.
#ifndef CONTROLS_MEDIA_IMAGE_IMAGE_SOURCE_H_
#define CONTROLS_MEDIA_IMAGE_IMAGE_SOURCE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/image_source.h>

class CChampImage;

namespace ox {
// A burst of redraw requests: from this many on within the window, the control is redrawn once and further
// requests wait for that paint.
inline constexpr int32_t kInvalidationBurst = 10;
inline constexpr DWORD kInvalidationWindowMs = 20;
// The rendering flags that a rendering request keeps, and the one that asks for the rendering at the control's size.
inline constexpr uint32_t kSourceRenderingFlags = 0x6;
inline constexpr uint32_t kSourceRenderingMode = 0x8;
// A bitmap request for the picture's own bitmap.
inline constexpr uint32_t kSourcePictureBitmap = 0x200;
}  // namespace ox

// The throttle of the redraw requests of an attached source (an animation drawing at its own pace).
struct LimiteurInvalidation {
  int32_t nDemandes = 0;
  DWORD nDebut = 0;
  bool bDeclenche = false;
};

// The owner sub-object of an image control, for the source attached to it: its references are the control's.
class CProprietaireSourceImage : public IProprietaireSourceImage {
 public:
  explicit CProprietaireSourceImage(CChampImage& image) : m_image(image) {}

  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  intptr_t OXSTDCALL nReserve2() override { return 0; }
  void OXSTDCALL Redessine(OXBOOL bImmediat) override;
  int32_t OXSTDCALL nGetTaille(SIZE* pTaille) override;
  intptr_t OXSTDCALL nReserve5() override { return 0; }
  HWND OXSTDCALL hGetFenetre() override;
  HWND OXSTDCALL hGetFenetreParente() override;
  void OXSTDCALL AttacheSource(IUnknown* pSource) override;
  void OXSTDCALL LibereImage() override;
  IImagePeintre* OXSTDCALL pclGetImage() override;
  intptr_t OXSTDCALL nReserve11() override { return 0; }
  double OXSTDCALL dGetEchelleDpi() override;
  intptr_t OXSTDCALL nReserve13() override { return 0; }
  intptr_t OXSTDCALL nReserve14() override { return 0; }
  HBITMAP OXSTDCALL hGetBitmapImage() override;
  intptr_t OXSTDCALL nReserve16() override { return 0; }
  intptr_t OXSTDCALL nReserve17() override { return 0; }
  intptr_t OXSTDCALL nReserve18() override { return 0; }
  intptr_t OXSTDCALL nReserve19() override { return 0; }
  intptr_t OXSTDCALL nReserve20() override { return 0; }
  intptr_t OXSTDCALL nReserve21() override { return 0; }
  intptr_t OXSTDCALL nReserve22() override { return 0; }
  intptr_t OXSTDCALL nReserve23() override { return 0; }
  intptr_t OXSTDCALL nReserve24() override { return 0; }
  intptr_t OXSTDCALL nReserve25() override { return 0; }
  intptr_t OXSTDCALL nReserve26() override { return 0; }
  void OXSTDCALL GetEchelles(double* pdX, double* pdY) override;

  IUnknown* pclGetSource() const { return m_pclSource; }
  // Drops the attached source (the control goes).
  void Libere();

 private:
  CChampImage& m_image;
  IUnknown* m_pclSource = nullptr;  // one reference
};

// The image-source sub-object of an image control: its references are the control's.
class CSourceImage : public ISourceImage {
 public:
  explicit CSourceImage(CChampImage& image) : m_image(image) {}

  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  intptr_t OXSTDCALL nReserve2() override { return 0; }
  intptr_t OXSTDCALL nReserve3() override { return 0; }
  intptr_t OXSTDCALL nReserve4() override { return 0; }
  intptr_t OXSTDCALL nReserve5() override { return 0; }
  void OXSTDCALL DetruitControle() override;
  int32_t OXSTDCALL nGetGenre() override { return kImageSourceKind; }
  IImagePeintre* OXSTDCALL pclGetRendu(uint32_t nDrapeaux) override;
  HBITMAP OXSTDCALL hGetBitmap(uint32_t nDrapeaux, int32_t nFormat) override;
  intptr_t OXSTDCALL nReserve10() override { return 0; }
  void OXSTDCALL Dessine(HDC hdc) override;
  void OXSTDCALL DemandeInvalidation(uint32_t nDrapeaux, OXBOOL bForce) override;
  int32_t OXSTDCALL nGetLargeur() override;
  int32_t OXSTDCALL nGetHauteur() override;
  IUnknown* OXSTDCALL pclGetConsommateur() override { return m_pclConsommateur; }
  void OXSTDCALL SetConsommateur(IUnknown* pConsommateur) override;
  HBITMAP OXSTDCALL hGetBitmapRendu(uint32_t nDrapeaux) override;
  void OXSTDCALL LibereRendu(OXBOOL bRendu) override;
  HWND OXSTDCALL hGetFenetre() override;
  uint32_t OXSTDCALL nGetPageCode() override;
  intptr_t OXSTDCALL nReserve21() override { return 0; }
  OXBOOL OXSTDCALL bRenduDisponible() override;
  HBITMAP OXSTDCALL hGetBitmapFormat(uint32_t nDrapeaux, int32_t nFormat, int32_t nZero) override;
  intptr_t OXSTDCALL nReserve24() override { return 0; }
  void* OXSTDCALL pclGetContexte() override;
  intptr_t OXSTDCALL nReserve26() override { return 0; }
  intptr_t OXSTDCALL nReserve27() override { return 0; }
  intptr_t OXSTDCALL nReserve28() override { return 0; }
  double OXSTDCALL dGetEchelle() override;
  IProprietaireSourceImage* OXSTDCALL pclGetProprietaire() override;
  IImagePeintre* OXSTDCALL pclGetImage() override;

  // Drops the consumer's reference (the control goes).
  void Libere();

 private:
  CChampImage& m_image;
  uint32_t m_nDrapeauxRendu = 0;
  IUnknown* m_pclConsommateur = nullptr;  // one reference
};

#endif  // CONTROLS_MEDIA_IMAGE_IMAGE_SOURCE_H_
