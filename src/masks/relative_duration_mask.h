// CMasqueDureeRelative: shows a stored date or timestamp as its distance from now in words of the user's language
// ("yesterday", "in 5 minutes", "3 weeks ago"). It picks one of 24 phrases by the size and direction of the
// difference, fills in the counts, and writes the value through the phrase, so that a phrase may also hold date
// letters.
#pragma once

#include <cstdint>
#include <string>

#include <ox220obj/regional_settings.h>

#include "core/time/date_time.h"
#include "masks/date_mask.h"

namespace ox {
// The mask text that asks for phrases beginning with a capital letter.
inline constexpr const wchar_t* kMasqueRelatifMajuscule = L"UseDateRelativeDurationMask_1sUpper";
}  // namespace ox

class CMasqueDureeRelative : public CMasqueDate {
 public:
  // Indexes of the phrases.
  enum Phrase : int32_t {
    kPasseAnnees = 0,
    kPasseAnnee = 1,
    kPasseMoisN = 2,
    kPasseMois = 3,
    kPasseSemaines = 4,
    kPasseSemaine = 5,
    kPasseJours = 6,
    kHier = 7,
    kPasseHeures = 8,
    kPasseMinutes = 9,
    kPasseSecondes = 10,
    kMaintenant = 11,
    kFuturSecondes = 12,
    kFuturMinutes = 13,
    kFuturHeures = 14,
    kDemain = 15,
    kFuturJours = 16,
    kFuturSemaine = 17,
    kFuturSemaines = 18,
    kFuturMois = 19,
    kFuturMoisN = 20,
    kFuturAnnee = 21,
    kFuturAnnees = 22,
    kAujourdhui = 23,
  };

  CMasqueDureeRelative(const wchar_t* masque, const wchar_t* format);
  ~CMasqueDureeRelative() override;

  bool bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) override;
  void SetMasques(const wchar_t*, const wchar_t*) override {}
  int32_t nGetType() override { return 74; }
  void SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) override;

  static bool bLitDateCompacte(CDateHeure& date, const wchar_t* texte);
  static bool bLitHeureCompacte(CDateHeure& date, const wchar_t* texte);
  // The phrase index of the last display.
  int32_t nGetDernierePhrase() const { return m_nDernierePhrase; }

 private:
  int32_t nChoisitPhrase();
  // Replaces the count tokens of the phrase by message inserts and settles the counts; answers the count that
  // the plural marker follows.
  int64_t RemplaceUnites(std::wstring& phrase);
  void DecomposeMoisJours(int64_t& mois, int64_t& jours);
  // The counts of whole months, then of weeks and days left over, between the value and now.
  void CompteMoisSemainesJours();
  // The counts of whole years and months between the value and now; below one year, months, weeks and days.
  void DecomposeAnneesMois();

  std::wstring m_phrases[ox::kNombrePhrasesRelatives];
  bool m_majuscule[ox::kNombrePhrasesRelatives] = {};
  int64_t m_nEcartMs = 0;
  int32_t m_nEcartJours = 0;
  CDateHeure m_maintenant;
  CDateHeure m_valeur;
  bool m_bPasse = false;
  int64_t m_compteurs[7] = {};
  int32_t m_nDernierePhrase = -1;
};
