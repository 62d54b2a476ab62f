// CDescriptionCodeBarre: the library's bar-code description record behind IDescriptionCodeBarre. What each field
// means is the bar-code control's business; this record keeps them and copies them from another description.
#ifndef BRIDGE_TYPES_BARCODE_DESCRIPTION_H_
#define BRIDGE_TYPES_BARCODE_DESCRIPTION_H_

#include <stdint.h>

#include <ox220obj/barcode_description.h>

#include "core/strings/wide_string.h"

class CDescriptionCodeBarre : public IDescriptionCodeBarre {
 public:
  static constexpr int32_t kVersion = 3;

  CDescriptionCodeBarre() = default;
  CDescriptionCodeBarre(const CDescriptionCodeBarre&) = delete;
  CDescriptionCodeBarre& operator=(const CDescriptionCodeBarre&) = delete;
  virtual ~CDescriptionCodeBarre() = default;

  int32_t OXSTDCALL nGetVersion() override { return kVersion; }
  // Fills the fields from the source's reading slots in slot order; a null source changes nothing and answers 0.
  OXBOOL OXSTDCALL bCopieDe(IDescriptionCodeBarre* pSource) override;
  int32_t OXSTDCALL nGetMot1() override { return anMots[0]; }
  void OXSTDCALL SetMot1(int32_t n) override { anMots[0] = n; }
  int32_t OXSTDCALL nGetMot2() override { return anMots[1]; }
  void OXSTDCALL SetMot2(int32_t n) override { anMots[1] = n; }
  int32_t OXSTDCALL nGetMot3() override { return anMots[2]; }
  void OXSTDCALL SetMot3(int32_t n) override { anMots[2] = n; }
  const wchar_t* OXSTDCALL pszGetTexte() override { return sTexte.pszOuVide(); }
  void OXSTDCALL SetTexte(const wchar_t* pszTexte) override { sTexte.Affecte(pszTexte); }
  const int32_t* OXSTDCALL pnGetRectangle() override { return anRectangle; }
  // A null rectangle empties it.
  void OXSTDCALL SetRectangle(const int32_t* pnRectangle) override;
  int32_t OXSTDCALL nGetMot4() override { return anMots[3]; }
  void OXSTDCALL SetMot4(int32_t n) override { anMots[3] = n; }
  int32_t OXSTDCALL nGetMot5() override { return anMots[4]; }
  void OXSTDCALL SetMot5(int32_t n) override { anMots[4] = n; }
  int32_t OXSTDCALL nGetMot6() override { return anMots[5]; }
  void OXSTDCALL SetMot6(int32_t n) override { anMots[5] = n; }
  double OXSTDCALL dGetReel1() override { return dReel1; }
  void OXSTDCALL SetReel1(double n) override { dReel1 = n; }
  int32_t OXSTDCALL nGetMot7() override { return anMots[6]; }
  void OXSTDCALL SetMot7(int32_t n) override { anMots[6] = n; }
  double OXSTDCALL dGetReel2() override { return dReel2; }
  void OXSTDCALL SetReel2(double n) override { dReel2 = n; }
  int32_t OXSTDCALL nGetMot8() override { return anMots[7]; }
  void OXSTDCALL SetMot8(int32_t n) override { anMots[7] = n; }
  int32_t OXSTDCALL nGetMot9() override { return anMots[8]; }
  void OXSTDCALL SetMot9(int32_t n) override { anMots[8] = n; }

  int32_t anMots[9] = {};
  CChaine sTexte;
  int32_t anRectangle[4] = {};
  double dReel1 = 0;
  double dReel2 = 0;
};

#endif  // BRIDGE_TYPES_BARCODE_DESCRIPTION_H_
