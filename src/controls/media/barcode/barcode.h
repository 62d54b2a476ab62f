// CChampCodeBarre: the bar-code control, control type 26, an image control whose picture is drawn, not loaded.
#ifndef CONTROLS_MEDIA_BARCODE_BARCODE_H_
#define CONTROLS_MEDIA_BARCODE_BARCODE_H_

#include <windows.h>

#include <stdint.h>

#include "bridge/types/barcode_description.h"
#include "controls/base/control_type.h"
#include "controls/media/image/image.h"
#include "core/strings/wide_string.h"

class CElementStyleCodeBarre;
class CInterfaceCodeBarre;
class CRenduCodeBarre;
class IImagePeintre;

namespace ox {
inline constexpr int32_t kBarcodeType = ox::nIdType(ox::ControlType::BarCode);
inline constexpr int32_t kBarcodeTypeText = 3459;
// The bar-code block written after the image's record: the version written and the range read, and the versions
// that add fields.
inline constexpr int32_t kBarcodeRecordVersion = 3;
inline constexpr int32_t kBarcodeRecordLowest = 1;
inline constexpr int32_t kBarcodeRecordHighest = 101;
inline constexpr int32_t kBarcodeVersionOptions = 2;
inline constexpr int32_t kBarcodeVersionOption3 = 3;
// The option word: the placement of the symbol (codes 0, 1 and 2 of each axis) and the bit set by default.
inline constexpr uint32_t kBarcodeHorizontalBits[3] = {0x4000000, 0x2000000, 0x8000000};
inline constexpr uint32_t kBarcodeHorizontalMask = 0x0E000000;
inline constexpr uint32_t kBarcodeVerticalBits[3] = {0x1000000, 0x400000, 0x800000};
inline constexpr uint32_t kBarcodeVerticalMask = 0x01C00000;
inline constexpr uint32_t kBarcodeDefaultOptions = 0x12400000;
inline constexpr uint32_t kBarcodeDefaultBars = 0x000000;
inline constexpr uint32_t kBarcodeDefaultBackground = 0xFFFFFF;
inline constexpr int32_t kBarcodeDefaultKind = 1;
// A colour argument that stands for the control's default colour of its role.
inline constexpr uint32_t kCouleurDefautRole = uint32_t(-3);
}  // namespace ox

// The bar-code parameter set that the control keeps and hands whole to the runtime's bar-code engine: colours,
// symbology kind, the text encoded, the symbol's rectangle, the option word and the engine's own options.
class CParamCodeBarre : public CDescriptionCodeBarre {
 public:
  CParamCodeBarre();

  uint32_t nCouleurBarres() const { return uint32_t(anMots[0]); }
  uint32_t nCouleurFond() const { return uint32_t(anMots[1]); }
  int32_t nGenre() const { return anMots[2]; }
  uint32_t nOptions() const { return uint32_t(anMots[3]); }
  int32_t nOption1() const { return anMots[4]; }
  int32_t nOption2() const { return anMots[5]; }
  int32_t nOption3() const { return anMots[8]; }
};

// A bar code: the value is encoded by the runtime's bar-code engine in the symbology of the parameter set and
// drawn by the view `CRenduCodeBarre` over the parent's background; the symbol is made again after every change
// of value, kind, options, placement, colours or size, and at window creation. A copy of it is drawn into the
// control's drawing picture, whose bitmap other code takes.
class CChampCodeBarre : public CChampImage {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampCodeBarre();
  ~CChampCodeBarre() override;

  int32_t nGetType() const override { return ox::kBarcodeType; }
  int32_t nGetIdTexteType() const override { return ox::kBarcodeTypeText; }
  void* OXTHISCALL pclCreeInterface() override;
  // The bar code's own style element: an optional effect and its scroll bars' style, no image part.
  HRESULT hrCreeStyle() override;
  CElementStyleCodeBarre* pclGetStyleCodeBarre() const;
  CElementStyleEtats* pclGetStyleBarres() const override;
  CVueChamp* pclCreeVue() override;
  void OnFenetreCreee() override;
  void OnTailleImage() override;
  bool bAppliqueValeurInitiale(uint32_t nDrapeaux = 0) override;

  OX_PROPERTY_TABLE

  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritDescriptionCodeBarre(CFluxMemoire& flux);
  void LitDescriptionCodeBarre(CFluxMemoire& flux);

  // The symbol made again with the value (null keeps the engine's last one); true when it was drawn.
  bool Regenere(const CValeur* pValeur = nullptr);
  // The value: the symbol made again from it and the control redrawn.
  void SetValeur(const CValeur& valeur);
  // The placement codes 0, 1, 2 (left or top, centre, right or bottom); other codes are ignored.
  void SetCadrageHorizontal(int32_t nCode);
  int32_t GetCadrageHorizontal() const;
  void SetCadrageVertical(int32_t nCode);
  int32_t GetCadrageVertical() const;
  // The whole option word; the symbol is made again only when it changes.
  void SetOptions(uint32_t nOptions);
  uint32_t GetOptions() const { return m_clParamCodeBarre.nOptions(); }
  // The symbology kind; in the window's mode the sample is encoded again first.
  void SetGenre(int32_t nGenre);
  // The engine's integer options: the first two, and the third of a version-3 set.
  void SetOption(int32_t nNumero, int32_t nValeur);
  // The colours: the bars take the line colour, the background the background colour.
  void GetCouleurTrait(uint32_t& nCouleur) override { nCouleur = m_clParamCodeBarre.nCouleurBarres(); }
  void SetCouleurTrait(uint32_t nCouleur) override;
  void SetCouleurFond(uint32_t nCouleur) override;
  // What the engine said of the last symbol ("" when it was sound).
  const wchar_t* pszGetErreur();
  // The drawing picture, made at the control's size on first use and again when the size changes; none without a
  // size.
  IImagePeintre* pclGetImageDessin() override;
  // In the window's mode, the sample text becomes the value again.
  void AppliqueExempleEnModeInerte();

  CParamCodeBarre& ParamCodeBarre() { return m_clParamCodeBarre; }

 private:
  CInterfaceCodeBarre* pclGetInterfaceVue() const;
  void RedessineMaintenant();

  CParamCodeBarre m_clParamCodeBarre;
  CChaine m_sTexteExemple;
};

#endif  // CONTROLS_MEDIA_BARCODE_BARCODE_H_
