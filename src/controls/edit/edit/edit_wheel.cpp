// Stepping a numeric, date or time edit with the mouse wheel: each wheel message adds or removes one step to the
// part of the value at the caret (the unit of the digit left of it, a day, a month or a year, an hour, a minute,
// a second or one stored unit of the fraction).
#include <windows.h>

#include <algorithm>
#include <chrono>

#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/edit/edit/edit.h"
#include "masks/date_mask.h"
#include "masks/mask.h"

namespace {

// The automatic feature that the wheel's stepping belongs to.
constexpr int32_t kCommandeMolette = 0x7D2D;

constexpr int64_t kMillisecondesParJour = 86'400'000;
constexpr int64_t kMillisecondesParHeure = 3'600'000;
constexpr int64_t kMillisecondesParMinute = 60'000;
constexpr int64_t kMillisecondesParSeconde = 1'000;
// The longest storage form of a time: HHMMSS and three fraction digits; "HHMM" is the shortest.
constexpr int32_t kLongueurHeureMax = 9;
constexpr int32_t kLongueurHeureMinutes = 4;
constexpr int32_t kLongueurHeureSecondes = 6;

bool bChiffre(wchar_t c) { return c >= L'0' && c <= L'9'; }

int32_t nNombre(const wchar_t* psz, int32_t n) {
  int32_t nValeur = 0;
  for (int32_t i = 0; i < n; ++i) nValeur = nValeur * 10 + (psz[i] - L'0');
  return nValeur;
}

// A signed decimal integer at the start of the text, up to its first other character; 0 without digits.
int64_t nEntierEnTete(const wchar_t* psz) {
  bool bNegatif = false;
  if (*psz == L'-' || *psz == L'+') bNegatif = *psz++ == L'-';
  int64_t nValeur = 0;
  for (; bChiffre(*psz) && nValeur < INT32_MAX; ++psz) nValeur = nValeur * 10 + (*psz - L'0');
  return bNegatif ? -nValeur : nValeur;
}

// The "AAAAMMJJ" form of a date.
CChaine sDateStockage(const std::chrono::year_month_day& date) {
  return CChaine(L"%04d%02u%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// The date one step away: a month or a year keeps the day where the new month has it, else takes its last day;
// a day carries into the months and years.
std::chrono::year_month_day DateDecalee(const std::chrono::year_month_day& date, uint8_t nJeton, int32_t nSens) {
  using namespace std::chrono;
  if (nJeton == ox::kMois || nJeton == ox::kMois2 || nJeton == ox::kAnnee2 || nJeton == ox::kAnnee4) {
    year_month mois{date.year(), date.month()};
    if (nJeton == ox::kMois || nJeton == ox::kMois2)
      mois += months(nSens);
    else
      mois += years(nSens);
    const day dernier = year_month_day_last{mois.year(), month_day_last{mois.month()}}.day();
    return year_month_day{mois.year(), mois.month(), std::min(date.day(), dernier)};
  }
  return year_month_day{sys_days{date} + days(nSens)};
}

// The step of a time edit at the token left of the caret, for a storage form of L characters. The fraction's step
// is one stored unit, so that a value kept in hundredths still moves.
int64_t nPasHeure(uint8_t nJeton, int32_t nLongueur) {
  switch (nJeton) {
    case ox::kHeure2:
    case ox::kHeure:
      return kMillisecondesParHeure;
    case ox::kMinute:
      return kMillisecondesParMinute;
    case ox::kMilliseconde: {
      if (nLongueur <= kLongueurHeureMinutes) return kMillisecondesParMinute;
      int64_t nUnite = kMillisecondesParSeconde;
      for (int32_t i = kLongueurHeureSecondes; i < nLongueur; ++i) nUnite /= 10;
      return nUnite;
    }
    default:
      return nLongueur == kLongueurHeureMinutes ? kMillisecondesParMinute : kMillisecondesParSeconde;
  }
}

// A stored time (HHMM, HHMMSS and fraction digits) in milliseconds; -1 when it is none.
int64_t nMillisecondes(const wchar_t* psz) {
  const int32_t n = int32_t(wcslen(psz));
  if (n < kLongueurHeureMinutes) return -1;
  for (int32_t i = 0; i < n; ++i)
    if (!bChiffre(psz[i])) return -1;
  int64_t nTemps = nNombre(psz, 2) * kMillisecondesParHeure + nNombre(psz + 2, 2) * kMillisecondesParMinute;
  if (n >= kLongueurHeureSecondes) nTemps += nNombre(psz + 4, 2) * kMillisecondesParSeconde;
  int64_t nUnite = kMillisecondesParSeconde;
  for (int32_t i = kLongueurHeureSecondes; i < n && i < kLongueurHeureMax; ++i) {
    nUnite /= 10;
    nTemps += (psz[i] - L'0') * nUnite;
  }
  return nTemps;
}

// The time written back in L characters; false for a length that no storage form has.
bool bEcritHeure(int64_t nTemps, int32_t nLongueur, CChaine& sHeure) {
  if (nLongueur != kLongueurHeureMinutes && (nLongueur < kLongueurHeureSecondes || nLongueur > kLongueurHeureMax))
    return false;
  const CChaine sComplet(L"%02d%02d%02d%03d", int(nTemps / kMillisecondesParHeure),
                         int(nTemps / kMillisecondesParMinute % 60), int(nTemps / kMillisecondesParSeconde % 60),
                         int(nTemps % kMillisecondesParSeconde));
  sHeure = sComplet.Gauche(nLongueur);
  return true;
}

}  // namespace

bool CChampSaisie::bOnMoletteSouris(int32_t nDelta, int32_t x, int32_t y) {
  const HWND hwnd = hGetHwnd();
  if (!hwnd || m_bMultiligne || bEstTexteMisEnForme() || bEstVide()) return false;
  if (bEstInactif() || bEstSansSaisie() || (GetWindowLongW(hwnd, GWL_STYLE) & ES_READONLY)) return false;
  if (!bEstAutorise(kCommandeMolette)) return false;
  if (m_eTypeSaisie != ox::kEditNumeric && m_eTypeSaisie != ox::kEditDate && m_eTypeSaisie != ox::kEditTime)
    return false;
  RECT fenetre{};
  GetWindowRect(hwnd, &fenetre);
  const RECT zone{0, 0, fenetre.right - fenetre.left, fenetre.bottom - fenetre.top};
  if (!PtInRect(&zone, POINT{x, y})) return false;

  const bool bHaut = nDelta >= 0;
  int32_t nDebut = 0;
  int32_t nFin = 0;
  GetSelection(nDebut, nFin);
  const bool bFocus = bAFocus();
  CValeur valeur;
  GetValeur(valeur);
  bIncrementeValeur(valeur, bHaut);
  if (valeur.nCode() == 0) return false;
  // Past a bound the step is not applied, and the wheel does not scroll anything else either.
  if (bHorsBornes(valeur, 1)) return true;

  const int32_t nAvant = nGetLongueurTexte();
  SetValeur(valeur);
  if (bFocus) {
    // A group separator that the new value's formatting added keeps the caret right of the same digit.
    if (nGetLongueurTexte() == nAvant + 1) {
      if (nDebut == nFin) ++nDebut;
      ++nFin;
    }
    SetSelection(nDebut, nFin, true);
  }
  OnModification(true, 0, nullptr, nullptr, -1);
  return true;
}

bool CChampSaisie::bIncrementeValeur(CValeur& valeur, bool bHaut) {
  int32_t nDebut = 0;
  int32_t nCurseur = 0;
  GetSelection(nDebut, nCurseur);
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  const int32_t nSens = bHaut ? 1 : -1;

  switch (m_eTypeSaisie) {
    case ox::kEditNumeric: {
      int64_t nPas = 1;
      if (bAFocus()) {
        // The unit of the digit left of the caret: every digit becomes 0 but that one, which becomes 1.
        CChaine sUnite(sTexte);
        wchar_t* p = sUnite.pszTampon();
        for (int32_t i = 0; p && p[i]; ++i)
          if (bChiffre(p[i])) p[i] = i == nCurseur - 1 ? L'1' : L'0';
        ConvertitTexteNumerique(sUnite);
        nPas = nEntierEnTete(sUnite.pszOuVide());
        if (nPas == 0) nPas = 1;
      }
      CValeur pas(int32_t(nPas * nSens));
      nAjouteValeur(valeur, pas);
      return true;
    }
    case ox::kEditDate: {
      CValeur porteur;
      const wchar_t* pszDate = pszValeurEnChaine(valeur, porteur);
      if (wcslen(pszDate) < 8 || !std::all_of(pszDate, pszDate + 8, bChiffre)) {
        valeur.Vide();
        return false;
      }
      const std::chrono::year_month_day date{std::chrono::year(nNombre(pszDate, 4)),
                                             std::chrono::month(unsigned(nNombre(pszDate + 4, 2))),
                                             std::chrono::day(unsigned(nNombre(pszDate + 6, 2)))};
      if (!date.ok()) {
        valeur.Vide();
        return false;
      }
      ox::InfoChamp info;
      CMasqueDate* pclDate = m_pclMasque ? m_pclMasque->pclGetMasqueDate() : nullptr;
      if (!pclDate || nCurseur < 1 || !pclDate->bInfoChampAPosition(sTexte.pszOuVide(), nCurseur - 1, info))
        info.code = ox::kFinMasque;
      // The new date, whose setter clears the null and blank flags.
      valeur.SetChaine(sDateStockage(DateDecalee(date, info.code, nSens)).psz());
      return true;
    }
    case ox::kEditTime: {
      CValeur porteur;
      const wchar_t* pszHeure = pszValeurEnChaine(valeur, porteur);
      if (!*pszHeure) return false;
      const int64_t nTemps = nMillisecondes(pszHeure);
      if (nTemps < 0) return false;
      CMasqueDate* pclDate = m_pclMasque ? m_pclMasque->pclGetMasqueDate() : nullptr;
      const wchar_t* pszFormat = !m_sFormatStockage.bVide() ? m_sFormatStockage.psz()
                                 : pclDate                  ? pclDate->pszGetFormatStockage()
                                                            : L"HHMMSS";
      const int32_t nLongueur = std::min(int32_t(wcslen(pszFormat)), kLongueurHeureMax);
      ox::InfoChamp info;
      if (!pclDate || nCurseur < 1 || !pclDate->bInfoChampAPosition(sTexte.pszOuVide(), nCurseur - 1, info))
        info.code = ox::kFinMasque;
      const int64_t nPas = nPasHeure(info.code, nLongueur);
      const int64_t nNouveau =
          ((nTemps + nSens * nPas) % kMillisecondesParJour + kMillisecondesParJour) % kMillisecondesParJour;
      CChaine sHeure;
      if (!bEcritHeure(nNouveau, nLongueur, sHeure)) return false;
      valeur.SetChaine(sHeure.psz());
      return true;
    }
    default:
      return false;
  }
}
