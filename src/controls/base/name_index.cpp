#include "controls/base/name_index.h"

#include <algorithm>

#include "core/strings/text_compare.h"

namespace {

// Windows-1252 letters with accents to their base letters; other codes stay.
uint8_t nSansAccent1252(uint8_t c) {
  switch (c) {
    case 0x8A:
      return 0x53;
    case 0x8E:
      return 0x5A;
    case 0x9A:
      return 0x73;
    case 0x9E:
      return 0x7A;
    case 0x9F:
      return 0x59;
    case 0xC7:
      return 0x43;
    case 0xD1:
      return 0x4E;
    case 0xD8:
      return 0x4F;
    case 0xDD:
      return 0x59;
    case 0xE7:
      return 0x63;
    case 0xF1:
      return 0x6E;
    case 0xF8:
      return 0x6F;
    case 0xFD:
    case 0xFF:
      return 0x79;
    default:
      break;
  }
  if (c >= 0xC0 && c <= 0xC5) return 0x41;
  if (c >= 0xC8 && c <= 0xCB) return 0x45;
  if (c >= 0xCC && c <= 0xCF) return 0x49;
  if (c >= 0xD2 && c <= 0xD6) return 0x4F;
  if (c >= 0xD9 && c <= 0xDC) return 0x55;
  if (c >= 0xE0 && c <= 0xE5) return 0x61;
  if (c >= 0xE8 && c <= 0xEB) return 0x65;
  if (c >= 0xEC && c <= 0xEF) return 0x69;
  if (c >= 0xF2 && c <= 0xF6) return 0x6F;
  if (c >= 0xF9 && c <= 0xFC) return 0x75;
  return c;
}

// Windows-1252 upper-casing.
uint8_t nMajuscule1252(uint8_t c) {
  if (c >= 0x61 && c <= 0x7A) return uint8_t(c - 0x20);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return uint8_t(c - 0x10);
  if ((c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFE)) return uint8_t(c - 0x20);
  if (c == 0xFF) return 0x9F;
  return c;
}

constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;
// Entries per bucket above which the table doubles.
constexpr int32_t kEntriesPerBucket = 2;

}  // namespace

namespace ox {

uint32_t nHacheNomChamp(const wchar_t* pszNom) {
  uint32_t nHache = kFnvOffset;
  if (!pszNom) return nHache;
  for (const wchar_t* p = pszNom; *p; ++p) {
    nHache ^= nMajuscule1252(nSansAccent1252(static_cast<uint8_t>(*p & 0xFF)));
    nHache *= kFnvPrime;
  }
  return nHache;
}

bool bNomsEgaux(const wchar_t* pszA, const wchar_t* pszB) {
  return nCompareTexteVM(pszA ? pszA : L"", pszB ? pszB : L"", kIgnoreCaseAndWidth) == 0;
}

NameIndex::NameIndex(uint32_t nSeaux) : m_seaux(std::max<uint32_t>(nSeaux, 1)) {}

NameIndex::Entree* NameIndex::pclEntree(const wchar_t* pszCle, uint32_t nHache) {
  for (Entree& entree : m_seaux[nHache % m_seaux.size()])
    if (entree.nHache == nHache && bNomsEgaux(entree.sCle.pszOuVide(), pszCle)) return &entree;
  return nullptr;
}

const NameIndex::Entree* NameIndex::pclEntree(const wchar_t* pszCle, uint32_t nHache) const {
  return const_cast<NameIndex*>(this)->pclEntree(pszCle, nHache);
}

CChamp* NameIndex::pclCherche(const wchar_t* pszCle) const {
  const Entree* pclTrouvee = pclEntree(pszCle, nHacheNomChamp(pszCle));
  return pclTrouvee ? pclTrouvee->pclChamp : nullptr;
}

void NameIndex::Affecte(const wchar_t* pszCle, CChamp* pclChamp) {
  if (Entree* pclTrouvee = pclEntree(pszCle, nHacheNomChamp(pszCle))) {
    pclTrouvee->pclChamp = pclChamp;
    return;
  }
  Ajoute(pszCle, pclChamp);
}

void NameIndex::Ajoute(const wchar_t* pszCle, CChamp* pclChamp) {
  if (m_nNombre + 1 > kEntriesPerBucket * static_cast<int32_t>(m_seaux.size()))
    Redimensionne(static_cast<uint32_t>(m_seaux.size()) * 2 + 1);
  const uint32_t nHache = nHacheNomChamp(pszCle);
  Entree entree{CChaine(), pclChamp, nHache};
  entree.sCle.Affecte(pszCle);
  m_seaux[nHache % m_seaux.size()].push_back(std::move(entree));
  ++m_nNombre;
}

void NameIndex::AjouteSiAbsent(const wchar_t* pszCle, CChamp* pclChamp) {
  if (!bContient(pszCle)) Ajoute(pszCle, pclChamp);
}

bool NameIndex::bRetireSiA(const wchar_t* pszCle, const CChamp* pclChamp) {
  const uint32_t nHache = nHacheNomChamp(pszCle);
  Seau& seau = m_seaux[nHache % m_seaux.size()];
  for (auto it = seau.begin(); it != seau.end(); ++it) {
    if (it->pclChamp != pclChamp || it->nHache != nHache || !bNomsEgaux(it->sCle.pszOuVide(), pszCle)) continue;
    seau.erase(it);
    --m_nNombre;
    return true;
  }
  return false;
}

void NameIndex::RetireChamp(const CChamp* pclChamp) {
  for (Seau& seau : m_seaux) {
    const auto fin = std::remove_if(seau.begin(), seau.end(), [&](const Entree& e) { return e.pclChamp == pclChamp; });
    m_nNombre -= static_cast<int32_t>(seau.end() - fin);
    seau.erase(fin, seau.end());
  }
}

void NameIndex::Vide() {
  for (Seau& seau : m_seaux) seau.clear();
  m_nNombre = 0;
}

void NameIndex::Reserve(uint32_t n) {
  if (n > m_seaux.size()) Redimensionne(n);
}

void NameIndex::Redimensionne(uint32_t nSeaux) {
  std::vector<Seau> anciens(nSeaux);
  anciens.swap(m_seaux);
  // Walking the old buckets in order keeps the relative order of equal keys: they shared one bucket.
  for (Seau& seau : anciens)
    for (Entree& entree : seau) m_seaux[entree.nHache % nSeaux].push_back(std::move(entree));
}

}  // namespace ox
