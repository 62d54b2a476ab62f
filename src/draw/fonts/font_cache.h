// The process-wide cache of GDI fonts: descriptions with equal logical fonts, made under equal conditions,
// share one entry and one handle, counted by the descriptions that hold it.
#ifndef DRAW_FONTS_FONT_CACHE_H_
#define DRAW_FONTS_FONT_CACHE_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/hash_table.h"
#include "core/system/owned_handle.h"

namespace ox {
// Bytes of a LOGFONTW before its face name.
constexpr uint32_t kOctetsEnTetePolice = offsetof(LOGFONTW, lfFaceName);
}  // namespace ox

// A shared font: the stored logical font (at 96 DPI and zoom 100), the conditions it is made for (the key
// with the logical font), its handle once made, and the descriptions that hold it.
struct EntreePolice {
  LOGFONTW logFont;
  int32_t dpiKey;
  uint8_t charsetKey;
  int32_t zoomKey;
  ox::GdiObject<HFONT> font;  // freed with the entry, once its last user lets it go
  int32_t references;
};

// Equal header bytes and equal face names.
bool bLogFontEgal(const LOGFONTW& a, const LOGFONTW& b);

// The cache: 31 buckets whose keys and values are both the entry. One critical section guards the table,
// every reference count and the making and deleting of entry handles.
class CCachePolices : public CTableHachage {
 public:
  static constexpr uint32_t kSeaux = 31;

  CCachePolices();
  ~CCachePolices() override;

  uint32_t nHache(Cle key) const override;
  bool bEgal(Cle storedKey, Cle key) const override;

  void Entre() { EnterCriticalSection(&m_lock); }
  void Sort() { LeaveCriticalSection(&m_lock); }
  // The entry of the key, or null.
  EntreePolice* pclCherche(const EntreePolice& key) const;
  // Unlinks the entry from its bucket.
  void Retire(EntreePolice* entry);

  static CCachePolices& Instance();

 private:
  CRITICAL_SECTION m_lock;
};

// Locks the font cache for the guard's life.
class VerrouCachePolices {
 public:
  VerrouCachePolices() { CCachePolices::Instance().Entre(); }
  ~VerrouCachePolices() { CCachePolices::Instance().Sort(); }
  VerrouCachePolices(const VerrouCachePolices&) = delete;
  VerrouCachePolices& operator=(const VerrouCachePolices&) = delete;
};

namespace ox {
// Live entries of the cache, for tests.
int32_t EntreesPoliceVivantes();
}  // namespace ox

#endif  // DRAW_FONTS_FONT_CACHE_H_
