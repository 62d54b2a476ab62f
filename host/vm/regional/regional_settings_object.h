// The stand-in host's regional-settings object, in English or in French: designators and time mask, short date
// mask, day and month names, number and currency formats, disk-size units, the project's duration mask and the
// phrases of relative dates. A control receives it from the host and hands it to its mask.
#pragma once

#include <string>

#include <ox220obj/regional_settings.h>

namespace ox::host {

enum class Language { English, French };

class RegionalSettings final : public CParametresRegionaux {
 public:
  // A new object with one reference.
  static RegionalSettings* Create(Language language);

  int32_t OXSTDCALL nGetVersion() override { return version_; }
  int32_t OXSTDCALL nAjouteRef() override { return ++references_; }
  int32_t OXSTDCALL nLibere() override;
  OXBOOL OXSTDCALL bDroiteAGauche() override { return rightToLeft_; }
  const CParametresNombre* OXSTDCALL pGetNombre() override { return &number_; }
  const CParametresMonnaie* OXSTDCALL pGetMonnaie() override { return &currency_; }
  const CParametresHeure* OXSTDCALL pGetHeure() override { return &time_; }
  const CParametresDate* OXSTDCALL pGetDate() override { return &date_; }
  OXBOOL OXSTDCALL bNombreSysteme() override { return systemNumbers_; }
  OXBOOL OXSTDCALL bMonnaieSysteme() override { return systemCurrency_; }
  OXBOOL OXSTDCALL bHeureSysteme() override { return systemTime_; }
  OXBOOL OXSTDCALL bDateSysteme() override { return systemDate_; }
  OXBOOL OXSTDCALL bUnitesDisqueSysteme() override { return OXFALSE; }
  const wchar_t* OXSTDCALL pszGetUnitesDisque() override { return diskUnits_.c_str(); }
  const CParametresProjet* OXSTDCALL pGetProjet() override { return &project_; }
  const wchar_t* OXSTDCALL pszGetPhraseRelative(int32_t index) override;

  // Settings that a program (or a test) changes.
  void SetNegativeCurrencyOrder(uint32_t order) { currency_.nOrdreNegatif = order; }
  void SetPositiveCurrencyOrder(uint32_t order) { currency_.nOrdrePositif = order; }
  void SetUseSystem(bool time, bool date, bool numbers, bool currency);
  void SetVersion(int32_t version) { version_ = version; }
  void SetRightToLeft(bool set) { rightToLeft_ = set; }
  void SetProjectDurationMask(const wchar_t* mask);
  void SetPhrase(int32_t index, const wchar_t* phrase) {
    if (index >= 0 && index < kNombrePhrasesRelatives) phrases_[index] = phrase ? phrase : L"";
  }

 private:
  explicit RegionalSettings(Language language);
  ~RegionalSettings() = default;

  int32_t references_ = 1;
  int32_t version_ = kVersionPhrasesRelatives;
  OXBOOL rightToLeft_ = OXFALSE;
  OXBOOL systemNumbers_ = OXFALSE, systemCurrency_ = OXFALSE, systemTime_ = OXFALSE, systemDate_ = OXFALSE;
  std::wstring morning_, afternoon_, timeMask_, shortDate_, dayNames_, monthNames_;
  std::wstring decimal_, thousands_, symbol_, diskUnits_, projectDuration_;
  std::wstring phrases_[kNombrePhrasesRelatives];
  CParametresHeure time_{};
  CParametresDate date_{};
  CParametresNombre number_{};
  CParametresMonnaie currency_{};
  CParametresProjet project_{};
};

}  // namespace ox::host
