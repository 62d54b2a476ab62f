/*
 * Writes a signed count of milliseconds as text and reads it back, either from the stored form, a
 * day count followed by HHMMSSmmm, or along a mask. Both readers work from the right, because the
 * day count on the left has no fixed width. They gather each unit separately, let bTotalMs add
 * them with overflow checks, and apply the sign last. The duration argument is written on success
 * alone.
 */
#include "core/time/duration.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "core/time/calendar.h"
#include "core/time/date_time.h"

namespace {
constexpr int64_t kMsParHeure = 3'600'000;
constexpr int64_t kMsParMinute = 60'000;
constexpr int64_t kMsParSeconde = 1'000;
constexpr wchar_t kPlusPleineChasse = 0xFF0B;
constexpr wchar_t kMoinsPleineChasse = 0xFF0D;
// Units after the day count in the stored form, and the shortest stored form.
constexpr int kChiffresApresJours = 9;
constexpr int kLongueurMinimale = 10;
// More digits than this cannot hold in 64 bits.
constexpr int kChiffresJoursMax = 19;

// The C library's decimal conversion of exactly n units.
int64_t nConvertit(const wchar_t* debut, size_t n) {
  // wcstoll reads on until a non-digit, so the n units are copied and terminated to stop it from
  // running into the next field.
  wchar_t tampon[kChiffresJoursMax + 2];
  if (n > kChiffresJoursMax) n = kChiffresJoursMax;
  wmemcpy(tampon, debut, n);
  tampon[n] = L'\0';
  return wcstoll(tampon, nullptr, 10);
}

// The milliseconds of the units read, or false when they pass what 64 bits hold (a day count of many digits).
bool bTotalMs(int64_t ms, int64_t s, int64_t m, int64_t h, int64_t j, int64_t& total) {
  const int64_t unites[][2] = {{s, kMsParSeconde}, {m, kMsParMinute}, {h, kMsParHeure}, {j, ox::kMillisecondesParJour}};
  total = ms;
  for (const auto& [n, facteur] : unites) {
    int64_t partie = 0;
    if (__builtin_mul_overflow(n, facteur, &partie) || __builtin_add_overflow(total, partie, &total)) return false;
  }
  return true;
}
}  // namespace

int DureeVersTexte(int64_t duree, wchar_t* buffer) {
  // The remainders of a negative duration are negative too, so each part is made positive and one
  // sign goes in front: -90,061,001 gives -1010101001.
  const auto absolu = [](int64_t v) { return static_cast<unsigned>(v < 0 ? -v : v); };
  const unsigned jours = absolu(duree / ox::kMillisecondesParJour);
  const unsigned heures = absolu(duree % ox::kMillisecondesParJour / kMsParHeure);
  const unsigned minutes = absolu(duree % kMsParHeure / kMsParMinute);
  const unsigned secondes = absolu(duree % kMsParMinute / kMsParSeconde);
  const unsigned millisecondes = absolu(duree % kMsParSeconde);
  size_t place = ox::kTailleTexteDuree;
  if (duree < 0) {
    *buffer++ = L'-';
    --place;
  }
  const int ecrits = swprintf(buffer, place, L"%u%02u%02u%02u%03u", jours, heures, minutes, secondes, millisecondes);
  // The minus sign is not part of this count.
  return ecrits < 0 ? 0 : ecrits;
}

int64_t nExtraitNombre(const wchar_t* texte, int debut, int n, bool tolerant) {
  if (texte == nullptr || texte[0] == L'\0' || debut < 0 || n <= 0) return 0;
  const int longueur = static_cast<int>(wcslen(texte));
  int64_t echelle = 1;
  if (debut + n > longueur) {
    if (debut >= longueur || !tolerant) return 0;
    // With `tolerant`, missing places count as zeros on the right: the text 5 read for three
    // places gives 500.
    for (int manque = debut + n - longueur; manque > 0; --manque) echelle *= 10;
    n = longueur - debut;
  }
  return nConvertit(texte + debut, static_cast<size_t>(n)) * echelle;
}

int nTexteVersDuree(int64_t& duree, const wchar_t* texte) {
  bool negatif = false;
  if (texte[0] == L'+' || texte[0] == kPlusPleineChasse) {
    ++texte;
  } else if (texte[0] == L'-' || texte[0] == kMoinsPleineChasse) {
    ++texte;
    negatif = true;
  }
  const int longueur = static_cast<int>(wcslen(texte));
  // The sign is already skipped, so ten units leave at least one for the days.
  if (longueur < kLongueurMinimale) return ox::kErreurDureeTropCourte;
  const int64_t ms = nExtraitNombre(texte, longueur - 3, 3, false);
  const int64_t s = nExtraitNombre(texte, longueur - 5, 2, false);
  const int64_t m = nExtraitNombre(texte, longueur - 7, 2, false);
  const int64_t h = nExtraitNombre(texte, longueur - 9, 2, false);
  const int64_t j = nExtraitNombre(texte, 0, longueur - kChiffresApresJours, false);
  int64_t total = 0;
  if (!bTotalMs(ms, s, m, h, j, total)) return ox::kErreurDateInvalide;
  duree = negatif ? -total : total;
  return 0;
}

int nTexteVersDureeMasque(int64_t& duree, const wchar_t* texte, const wchar_t* masque) {
  struct Jeton {
    const wchar_t* lettres;
    int64_t* valeur;
    int64_t facteur;
  };
  int64_t ms = 0, s = 0, m = 0, h = 0, j = 0;
  // Longer runs of L stand before shorter ones so that LLL is taken whole; the factor turns tenths
  // and hundredths into milliseconds, 5 under L being 500.
  const Jeton jetons[] = {{L"LLL", &ms, 1}, {L"LL", &ms, 10}, {L"L", &ms, 100},
                          {L"SS", &s, 1},   {L"MM", &m, 1},   {L"HH", &h, 1}};
  bool negatif = false;
  // Both ends: the units before these places are still to be read.
  int finTexte = static_cast<int>(wcslen(texte));
  int finMasque = static_cast<int>(wcslen(masque));
  const auto masqueFinitPar = [&](const wchar_t* lettres) {
    const int n = static_cast<int>(wcslen(lettres));
    return finMasque >= n && wcsncmp(masque + finMasque - n, lettres, static_cast<size_t>(n)) == 0;
  };
  // Each pass shortens the mask, so the loop ends. With mask +J HH:MM and text -2 03:15 it takes
  // 15, drops the colon, takes 3, drops the space, takes 2 and the minus: -184,500,000.
  while (finMasque > 0) {
    bool trouve = false;
    for (const Jeton& jeton : jetons) {
      const int n = static_cast<int>(wcslen(jeton.lettres));
      if (finTexte < n || !masqueFinitPar(jeton.lettres)) continue;
      *jeton.valeur += nConvertit(texte + finTexte - n, static_cast<size_t>(n)) * jeton.facteur;
      finTexte -= n;
      finMasque -= n;
      trouve = true;
    }
    if (masqueFinitPar(L"J")) {
      int debut = finTexte;
      while (debut > 0 && bEstChiffre(texte[debut - 1], false)) --debut;
      j += nConvertit(texte + debut, static_cast<size_t>(finTexte - debut));
      finTexte = debut;
      --finMasque;
      trouve = true;
    }
    if (masqueFinitPar(L"+")) {
      // Under + a minus is consumed, but its absence costs no text unit.
      if (finTexte > 0 && texte[finTexte - 1] == L'-') {
        negatif = true;
        --finTexte;
      }
      --finMasque;
      trouve = true;
    }
    if (!trouve) {
      // A mask unit that matches nothing is taken for a separator, and one text unit goes with it,
      // whatever it is.
      --finMasque;
      if (finTexte > 0) --finTexte;
    }
  }
  int64_t total = 0;
  if (!bTotalMs(ms, s, m, h, j, total)) return ox::kErreurDateInvalide;
  duree = negatif ? -total : total;
  return 0;
}
