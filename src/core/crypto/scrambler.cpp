#include "core/crypto/scrambler.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {
constexpr UINT kPageDeCodeTexteBrouilleur = 1252;
}  // namespace

namespace ox {
namespace {

const ReglagesBrouilleur kReglagesParDefaut = {
    {0x3A, 0x91, 0x5C, 0xE7, 0x08, 0xB4, 0x6F, 0x22, 0xD9, 0x13, 0x7E, 0xA5, 0x40, 0xCB, 0x96, 0x1D},
    {0xC5, 0x2B, 0x70, 0x9E, 0x44, 0xF1, 0x0D, 0xB8, 0x63, 0xAA, 0x17, 0xDE, 0x81, 0x3F, 0x5A, 0xE2},
    0x5D,
    0xA3,
    29,
};
ReglagesBrouilleur gReglages = kReglagesParDefaut;
}  // namespace

const ReglagesBrouilleur& Reglages() { return gReglages; }
void FixeReglagesBrouilleur(const ReglagesBrouilleur& reglages) {
  gReglages = reglages;
  if (gReglages.modulePremier == 0) gReglages.modulePremier = 1;  // a remainder by 0 has no value
}
}  // namespace ox

uint8_t nEmpreinteCle(const uint8_t cle[16]) {
  uint32_t somme = 0;
  for (int i = 0; i < 4; ++i) {
    uint32_t mot = 0;
    std::memcpy(&mot, cle + 4 * i, 4);
    somme += mot;
  }
  return uint8_t(somme + (somme >> 16));
}

void CBrouilleur::Detruit(uint32_t flags) {
  this->CBrouilleur::~CBrouilleur();
  if (flags & 1) ::operator delete(this);
}

int32_t CBrouilleur::Release() {
  const int32_t reste = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&nRef));
  if (reste == 0) Detruit(1);
  return reste;
}

int32_t CBrouilleur::SetCle(const uint8_t cle[kTailleCle]) {
  std::memcpy(m_cle, cle, kTailleCle);
  return 1;
}

int32_t CBrouilleur::SetCleOctets(const uint8_t* octets, size_t n) {
  std::memset(m_cle, 0, kTailleCle);
  if (octets) std::memcpy(m_cle, octets, std::min(n, kTailleCle));
  return 1;
}

void CBrouilleur::Brouille(uint8_t* x, size_t n, const uint8_t* cle) {
  const uint8_t* K = cle ? cle : m_cle;
  const ox::ReglagesBrouilleur& r = ox::Reglages();
  if (n == 0) return;
  if (n == 1) {
    x[0] = uint8_t((x[0] - r.valeurSeule) ^ nEmpreinteCle(K));
    return;
  }
  x[0] = uint8_t((x[n - 1] + x[0]) ^ K[15]);
  for (size_t i = 1; i < n; ++i) {
    const size_t j = (i - 1) % 16, p = n - 1 - i;
    if (p != i) {
      x[i] = uint8_t((x[i - 1] + x[p] + x[i]) ^ K[15 - j]);
      x[p] = uint8_t((x[p] + x[i]) ^ K[j]);
    } else {
      x[i] = uint8_t((x[i - 1] + x[i]) ^ K[15 - j]);
      x[i] = uint8_t((x[i] + r.valeurMilieu) ^ K[j]);
    }
  }
}

void CBrouilleur::Debrouille(uint8_t* x, size_t n, const uint8_t* cle) {
  const uint8_t* K = cle ? cle : m_cle;
  const ox::ReglagesBrouilleur& r = ox::Reglages();
  if (n == 0) return;
  if (n == 1) {
    x[0] = uint8_t((nEmpreinteCle(K) ^ x[0]) + r.valeurSeule);
    return;
  }
  for (size_t i = n - 1; i >= 1; --i) {
    const size_t j = (i - 1) % 16, p = n - 1 - i;
    if (p != i) {
      x[p] = uint8_t((K[j] ^ x[p]) - x[i]);
      x[i] = uint8_t((K[15 - j] ^ x[i]) - x[i - 1] - x[p]);
    } else {
      x[i] = uint8_t((K[j] ^ x[i]) - r.valeurMilieu);
      x[i] = uint8_t((K[15 - j] ^ x[i]) - x[i - 1]);
    }
  }
  x[0] = uint8_t((K[15] ^ x[0]) - x[n - 1]);
}

void CBrouilleur::DeriveCle(uint8_t O[kTailleCle], const uint8_t* y, size_t L) {
  const ox::ReglagesBrouilleur& r = ox::Reglages();
  std::memcpy(O, r.etatInitial, kTailleCle);
  if (L == 0 || y == nullptr) return;
  std::vector<uint8_t> c(y, y + L);
  c[0] = uint8_t(int8_t(c[0]) % r.modulePremier);
  for (size_t i = 1; i < L; ++i) c[i] = uint8_t(c[i] ^ c[i - 1]);
  Brouille(c.data(), L, nModeDerivation == 0 ? r.cleDerivation : O);
  const size_t M = std::max<size_t>(16, L);
  for (size_t i = 0; i < M; ++i) {
    const uint8_t melange = uint8_t((M % 256) * (i % 256));
    O[i % 16] = uint8_t((c[i % L] + O[(i + 1) % 16]) ^ melange);
  }
}

void CBrouilleur::DeriveCleTexte(uint8_t cle[kTailleCle], const wchar_t* texte) {
  if (texte == nullptr || texte[0] == L'\0') {
    DeriveCle(cle, nullptr, 0);
    return;
  }
  const int unites = int(wcslen(texte));
  BOOL perte = FALSE;
  const int octets =
      WideCharToMultiByte(kPageDeCodeTexteBrouilleur, WC_NO_BEST_FIT_CHARS, texte, unites, nullptr, 0, nullptr, &perte);
  std::vector<char> etroit(size_t(octets > 0 ? octets : 0));
  if (octets > 0)
    WideCharToMultiByte(kPageDeCodeTexteBrouilleur, WC_NO_BEST_FIT_CHARS, texte, unites, etroit.data(), octets, nullptr,
                        &perte);
  // The 8-bit form stands for the text only when it converts back to the same units.
  std::vector<wchar_t> retour(size_t(unites) + 1);
  const int revenus =
      octets > 0 ? MultiByteToWideChar(kPageDeCodeTexteBrouilleur, 0, etroit.data(), octets, retour.data(), unites + 1)
                 : 0;
  if (!perte && revenus == unites && std::equal(texte, texte + unites, retour.data()))
    DeriveCle(cle, reinterpret_cast<const uint8_t*>(etroit.data()), size_t(octets));
  else
    DeriveCle(cle, reinterpret_cast<const uint8_t*>(texte), size_t(unites) * sizeof(wchar_t));
}

void CBrouilleur::DeriveCleTexteA(uint8_t cle[kTailleCle], const char* texte) {
  DeriveCle(cle, reinterpret_cast<const uint8_t*>(texte), texte ? std::strlen(texte) : 0);
}

int32_t CBrouilleur::SetCleTexte(const wchar_t* texte) {
  DeriveCleTexte(m_cle, texte);
  return 1;
}

int32_t CBrouilleur::SetCleTexteA(const char* texte) {
  DeriveCleTexteA(m_cle, texte);
  return 1;
}
