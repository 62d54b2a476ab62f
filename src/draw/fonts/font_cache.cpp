#include "draw/fonts/font_cache.h"

#include <string.h>
#include <wchar.h>

namespace {
uint32_t nOctetsCles(const LOGFONTW& font) {
  return ox::kOctetsEnTetePolice + 2 * uint32_t(wcsnlen(font.lfFaceName, LF_FACESIZE));
}

// Constructed at library load, never destroyed: entries still held at process exit are left to the process.
CCachePolices* NouveauCache() {
  static CCachePolices* cache = new CCachePolices;
  return cache;
}
CCachePolices* const gpCache = NouveauCache();
}  // namespace

bool bLogFontEgal(const LOGFONTW& a, const LOGFONTW& b) {
  return memcmp(&a, &b, ox::kOctetsEnTetePolice) == 0 && wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

CCachePolices::CCachePolices() : CTableHachage(kSeaux) {
  InitializeCriticalSection(&m_lock);
  Alloue();
}

CCachePolices::~CCachePolices() {
  Libere();
  DeleteCriticalSection(&m_lock);
}

CCachePolices& CCachePolices::Instance() { return *gpCache; }

uint32_t CCachePolices::nHache(Cle key) const {
  const auto& entry = *reinterpret_cast<const EntreePolice*>(key);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&entry.logFont);
  uint32_t h = 0;
  const uint32_t n = nOctetsCles(entry.logFont);
  for (uint32_t i = 0; i < n; ++i) h = (h + bytes[i]) ^ i;
  return h + entry.charsetKey + uint32_t(entry.zoomKey) + uint32_t(entry.dpiKey);
}

bool CCachePolices::bEgal(Cle storedKey, Cle key) const {
  const auto& a = *reinterpret_cast<const EntreePolice*>(storedKey);
  const auto& b = *reinterpret_cast<const EntreePolice*>(key);
  return a.dpiKey == b.dpiKey && a.charsetKey == b.charsetKey && a.zoomKey == b.zoomKey &&
         bLogFontEgal(a.logFont, b.logFont);
}

EntreePolice* CCachePolices::pclCherche(const EntreePolice& key) const {
  Valeur value = 0;
  if (!bChercheValeur(Cle(&key), &value)) return nullptr;
  return reinterpret_cast<EntreePolice*>(value);
}

void CCachePolices::Retire(EntreePolice* entry) { bSupprime(Cle(entry)); }

int32_t ox::EntreesPoliceVivantes() {
  VerrouCachePolices lock;
  return CCachePolices::Instance().nNombre();
}
