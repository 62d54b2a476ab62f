/*
 * Normalises a decimal number as characters, in a bounded working copy on the stack. The exponent
 * is cut off first and applied by moving the separator, then the decimals are rounded or trimmed,
 * and last come the sign of a zero and the zeros left at the end. The order matters, since
 * rounding must see the final place of the separator and can itself turn a number into zero. The
 * caller's buffer is written only after the last check, so a failure at an earlier step leaves it
 * as it was.
 */
#include "bridge/values/decimal_text.h"

#include <string.h>
#include <wchar.h>

#include "core/strings/digits.h"

namespace {

// Twice the longest input, which leaves room for the zeros that the exponent and the rounding add.
constexpr int32_t kCapaciteTravail = 160;

bool bSeparateur(wchar_t c) { return c == L'.' || c == L','; }

// A working text on the stack; every change that would not fit fails.
class TexteTravail {
 public:
  bool bCopie(const wchar_t* psz) {
    const size_t n = wcslen(psz);
    if (n > static_cast<size_t>(ox::kDecimalTextMaxInput)) return false;
    wmemcpy(m_ac, psz, n);
    m_n = static_cast<int32_t>(n);
    m_ac[m_n] = 0;
    return true;
  }
  int32_t nLongueur() const { return m_n; }
  // An index outside the text reads as 0, so callers may test the first character of an empty text
  // or the one before the start.
  wchar_t operator[](int32_t i) const { return i >= 0 && i < m_n ? m_ac[i] : 0; }
  wchar_t& Car(int32_t i) { return m_ac[i]; }
  const wchar_t* psz() const { return m_ac; }
  void Tronque(int32_t n) {
    if (n < m_n) {
      m_n = n < 0 ? 0 : n;
      m_ac[m_n] = 0;
    }
  }
  // At or past the end: appended.
  bool bInsereCaractere(int32_t nPosition, wchar_t c) {
    if (m_n + 1 >= kCapaciteTravail) return false;
    if (nPosition < 0) nPosition = 0;
    if (nPosition > m_n) nPosition = m_n;
    // The count includes the terminator, so the text stays terminated without another write.
    wmemmove(m_ac + nPosition + 1, m_ac + nPosition, m_n - nPosition + 1);
    m_ac[nPosition] = c;
    ++m_n;
    return true;
  }
  bool bAjoute(wchar_t c) { return bInsereCaractere(m_n, c); }
  // Nothing at or past the end.
  void SupprimeCaractere(int32_t nPosition) {
    if (nPosition < 0 || nPosition >= m_n) return;
    wmemmove(m_ac + nPosition, m_ac + nPosition + 1, m_n - nPosition);
    --m_n;
  }
  int32_t nCherche(wchar_t c) const {
    for (int32_t i = 0; i < m_n; ++i)
      if (m_ac[i] == c) return i;
    return -1;
  }
  int32_t nPremierSeparateur() const {
    for (int32_t i = 0; i < m_n; ++i)
      if (bSeparateur(m_ac[i])) return i;
    return -1;
  }
  void SupprimeEspacesBords() {
    int32_t nDebut = 0;
    while (nDebut < m_n && m_ac[nDebut] == L' ') ++nDebut;
    wmemmove(m_ac, m_ac + nDebut, m_n - nDebut + 1);
    m_n -= nDebut;
    while (m_n > 0 && m_ac[m_n - 1] == L' ') m_ac[--m_n] = 0;
  }
  // Trailing zeros, then a last separator among those given.
  void SupprimeZerosFin(bool bVirguleAussi) {
    while (m_n > 0 && m_ac[m_n - 1] == L'0') m_ac[--m_n] = 0;
    // "12.00" becomes "12". Without a separator "100" would become "1", so callers check for one
    // first.
    if (m_n > 0 && (m_ac[m_n - 1] == L'.' || (bVirguleAussi && m_ac[m_n - 1] == L','))) m_ac[--m_n] = 0;
  }
  // Adds one to the number whose last digit lies at or before the position.
  bool bIncrementeChiffres(int32_t nPosition) {
    // The carry runs leftwards over separators, and nPremierVisite ends on the leftmost digit.
    // "-9.9" turns into "-0.0", then the "1" goes in at that digit, after the sign: "-10.0".
    int32_t nPremierVisite = -1;
    for (int32_t i = nPosition < m_n ? nPosition : m_n - 1; i >= 0; --i) {
      if (!bChiffre(m_ac[i])) continue;
      nPremierVisite = i;
      if (m_ac[i] == L'9') {
        m_ac[i] = L'0';
        continue;
      }
      ++m_ac[i];
      return true;
    }
    return nPremierVisite < 0 || bInsereCaractere(nPremierVisite, L'1');
  }

 private:
  wchar_t m_ac[kCapaciteTravail + 1] = {};
  int32_t m_n = 0;
};

// Moves the separator by the exponent; false when the exponent cannot be applied whole.
bool bAppliqueExposant(TexteTravail& texte, int32_t nExposant) {
  int32_t p = texte.nCherche(L'.');
  if (p < 0) p = texte.nCherche(L',');
  if (p < 0) p = texte.nLongueur();
  texte.SupprimeCaractere(p);
  // q is the index of the last digit before the separator. "12.5" with exponent -3 becomes "125"
  // with q = 1; one step left gives q = 0, two more insert zeros for "00125", and the separator
  // goes back after q: "0.0125".
  int32_t q = p - 1;
  // Moving left from a text without a digit before its separator (".5", "-.5") would insert before the start
  // or between the sign and the digits: a "0" there gives q a digit to stand on. Moving right needs none.
  if (nExposant < 0 && (q < 0 || !bChiffre(texte[q]))) {
    if (!texte.bInsereCaractere(q + 1, L'0')) return false;
    ++q;
  }
  // The length limit also bounds the loop: "1" with exponent 60 stops at 50 characters with 11
  // steps left, which is refused below.
  while (nExposant != 0 && texte.nLongueur() < ox::kDecimalExpansionLimit) {
    if (nExposant < 0) {
      if (q - 1 < 0 || !bChiffre(texte[q - 1])) {
        if (!texte.bInsereCaractere(q, L'0')) return false;
      } else {
        --q;
      }
      ++nExposant;
    } else {
      ++q;
      if (q == texte.nLongueur() && !texte.bAjoute(L'0')) return false;
      --nExposant;
    }
  }
  // A magnitude that does not fit would silently be wrong.
  if (nExposant != 0) return false;
  // The separator comes back as a point even if the text had a comma: "1,25" with exponent 1 gives
  // "12.5". None is written when no digit follows q.
  if (q >= 0 && q + 1 < texte.nLongueur()) return texte.bInsereCaractere(q + 1, L'.');
  return true;
}

bool bArrondit(TexteTravail& texte, int32_t nDecimales) {
  const int32_t s = texte.nPremierSeparateur();
  if (s < 0) {
    if (nDecimales <= 0) return true;
    if (!texte.bAjoute(L'.')) return false;
    for (int32_t i = 0; i < nDecimales; ++i)
      if (!texte.bAjoute(L'0')) return false;
    return true;
  }
  // A separator with nothing after it is dropped and no decimals are added: "12." gives "12".
  if (s == texte.nLongueur() - 1) {
    texte.Tronque(s);
    return true;
  }
  int32_t nVus = 0;
  for (int32_t i = s + 1; i < texte.nLongueur(); ++i) {
    if (!bChiffre(texte[i])) continue;
    if (nVus < nDecimales) {
      ++nVus;
      continue;
    }
    // Only the first dropped digit decides, and the sign plays no part: to two decimals "1.2349"
    // gives "1.23" and "-1.235" gives "-1.24".
    const bool bMonte = texte[i] >= L'5';
    texte.Tronque(i);
    if (bMonte && !texte.bIncrementeChiffres(i)) return false;
    // With no decimals, "12.7" is cut to "12.", raised to "13." and loses its point here.
    if (texte.nLongueur() > 0 && texte[texte.nLongueur() - 1] == L'.') texte.Tronque(texte.nLongueur() - 1);
    return true;
  }
  for (; nVus < nDecimales; ++nVus)
    if (!texte.bAjoute(L'0')) return false;
  return true;
}

}  // namespace

bool NormaliseTexteDecimal(wchar_t* pszTexte, size_t nCapacite, int32_t nDecimales) {
  if (pszTexte == nullptr || nCapacite == 0) return false;
  TexteTravail texte;
  // A buffer without a terminator within its capacity is refused before bCopie measures the text.
  if (wcsnlen(pszTexte, nCapacite) >= nCapacite || !texte.bCopie(pszTexte)) return false;
  texte.SupprimeEspacesBords();

  wchar_t acExposant[ox::kDecimalExponentMaxLength + 1] = {};
  bool bExposant = false;
  int32_t e = texte.nCherche(L'E');
  const int32_t ePetit = texte.nCherche(L'e');
  // The first of the two letters, in either case, starts the exponent.
  if (e < 0 || (ePetit >= 0 && ePetit < e)) e = ePetit;
  if (e >= 0) {
    const int32_t nLongueurExposant = texte.nLongueur() - e - 1;
    if (nLongueurExposant > ox::kDecimalExponentMaxLength) return false;
    wmemcpy(acExposant, texte.psz() + e + 1, nLongueurExposant);
    texte.Tronque(e);
    bExposant = true;
  }
  if (texte[0] == L'+') texte.SupprimeCaractere(0);

  if (bExposant) {
    int32_t nExposant = 0, i = 0;
    const bool bNegatif = acExposant[0] == L'-';
    if (acExposant[0] == L'-' || acExposant[0] == L'+') ++i;
    // At most 8 characters are read, so the value stays below 100,000,000 and cannot overflow. The
    // array's zeroed last element ends the loop; an exponent without digits counts as 0.
    for (; bChiffre(acExposant[i]); ++i) nExposant = nExposant * 10 + (acExposant[i] - L'0');
    if (!bAppliqueExposant(texte, bNegatif ? -nExposant : nExposant)) return false;
  }

  if (nDecimales != ox::kKeepDecimals) {
    if (!bArrondit(texte, nDecimales)) return false;
  } else if (texte.nPremierSeparateur() >= 0) {
    texte.SupprimeZerosFin(true);
  }

  bool bChiffreNonNul = false;
  // Tested after rounding, because that is where a small negative can vanish: "-0.004" to two
  // decimals is "-0.00" here, loses its sign, and ends as "0" below.
  for (int32_t i = 0; i < texte.nLongueur(); ++i) bChiffreNonNul |= texte[i] >= L'1' && texte[i] <= L'9';
  if (!bChiffreNonNul && texte[0] == L'-') texte.SupprimeCaractere(0);

  if (texte.nCherche(L'.') >= 0) texte.SupprimeZerosFin(false);

  if (static_cast<size_t>(texte.nLongueur()) + 1 > nCapacite) return false;
  wmemcpy(pszTexte, texte.psz(), texte.nLongueur() + 1);
  return true;
}
