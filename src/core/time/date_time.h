// CDateHeure: a calendar date and a time of day, the form in which controls and masks keep dates.
// An empty date has day, month and year 0. Durations are signed 64-bit counts of milliseconds.
#ifndef CORE_TIME_DATE_TIME_H_
#define CORE_TIME_DATE_TIME_H_

#include <windows.h>

#include <cstdint>

class CChaine;
class CFluxMemoire;

class CDateHeure {
 public:
  uint8_t nJour = 0;            // 1-31, 0 in an empty date
  uint8_t nMois = 0;            // 1-12, 0 in an empty date
  uint16_t nAnnee = 0;          // 1-9999, 0 in an empty date
  uint32_t nMillisecondes = 0;  // time of day, 0 to 86,399,999

  bool bEstVide() const { return nJour == 0 && nMois == 0 && nAnnee == 0; }

  // Each setter answers whether the value was in range; see date_time.cpp for what is stored when not.
  bool SetAnnee(int annee);
  bool SetMois(int mois);
  bool SetJour(int jour);
  bool SetHeure(int heure);
  bool SetMinute(int minute);
  bool SetSeconde(int seconde);
  bool SetMilliseconde(int milliseconde);
  bool SetHeureSysteme(const SYSTEMTIME& heure);

  bool AjouteJours(int32_t n);
  bool AjouteAnnees(int n);
  bool AjouteMois(int n);
  bool AjouteDuree(int64_t duree);

  // 0, or 110 when the date is not valid.
  int nNumeroJour(int32_t& numero) const;
  // 0 is Sunday, 6 Saturday; the validity of the date is not looked at.
  int nJourSemaine() const;
  int32_t nJourJulien() const;
  // This date-time minus the other, in milliseconds: 0, or 110 when either date is not valid.
  int nEcart(const CDateHeure& autre, int64_t& ecart) const;

  // Texts of digits, always terminated. n = 17 gives YYYYMMDDHHMMSSmmm; other n the first n digits.
  void VersTexte(wchar_t* buffer, int n) const;
  int DateVersTexte(wchar_t* buffer) const;
  int HeureVersTexte(wchar_t* buffer, int n) const;
  void VersChaine(CChaine& chaine) const;
  CChaine sVersChaine() const;
};
static_assert(sizeof(CDateHeure) == 8);

namespace ox {
inline constexpr int kErreurDateInvalide = 110;
inline constexpr int kErreurDureeTropCourte = 112;
// Units of a date-time text, and room for a duration text with its sign and terminator.
inline constexpr int kChiffresDateHeure = 17;
inline constexpr int kTailleTexteDuree = 24;
}  // namespace ox

// The local time of the library's clock.
void DateHeureCourante(CDateHeure& date);
// The day number of the first date minus that of the second, each checked (an invalid date counts as day 0);
// false when either date is not valid, the difference being stored all the same.
bool bEcartJours(const CDateHeure& date1, const CDateHeure& date2, int32_t& ecart);
// Reads a date-time stored as two 32-bit words (date word: day, month, year in the high half).
CFluxMemoire& LitDateHeure(CFluxMemoire& flux, CDateHeure& date);

// The value's last `largeur` (1-4) decimal digits, without terminator.
void EcritChiffres(wchar_t* buffer, uint32_t valeur, int largeur);
// The first n (0-8) digits of YYYYMMDD, then a terminator; any other n writes all eight.
void DateVersChiffres(wchar_t* buffer, int annee, int mois, int jour, int n);
// The first n (1-9) digits of HHMMSSmmm, then a terminator; any other n writes all nine.
void EcritChiffresHeure(wchar_t* buffer, int heures, int minutes, int secondes, int millisecondes, int n);

bool bEstChiffre(wchar_t unite, bool moinsPermis);
bool bQueDesChiffres(const wchar_t* texte, int n);
bool bLitEntierTexte(const wchar_t* texte, int& valeur);

#endif  // CORE_TIME_DATE_TIME_H_
