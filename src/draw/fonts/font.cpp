/*
 * Keeps a font as a logical description at 96 DPI and makes the system handle only when it is
 * asked for. Descriptions live in a shared, reference-counted cache, keyed by logical font, DPI,
 * character set and zoom. A setter reads the description, changes a copy and passes it to
 * SetLogFont, which finds or adds the matching entry. hGetFont then has PrepareLogFont turn the
 * entry into a font for the device. DPI, zoom and source have to be set before SetLogFont runs,
 * since they shape the key or the result.
 */
#include "draw/fonts/font.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <new>

#include "bridge/context/application_context.h"
#include "core/strings/wide_string.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/fonts/font_cache.h"
#include "draw/fonts/font_settings.h"
#include "draw/text/text_style.h"

namespace {
constexpr wchar_t kPrefixeSysteme = L'<';
constexpr wchar_t kFaceMenu[] = L"<WIN32_MENU>";
constexpr wchar_t kFaceStatut[] = L"<WIN32_TOOLTIP>";
constexpr wchar_t kFaceBitmap[] = L"MS Sans Serif";
constexpr wchar_t kFaceDialogue[] = L"MS Shell Dlg";
constexpr wchar_t kFaceRemplacement[] = L"Tahoma";
constexpr wchar_t kFaceTrebuchet[] = L"Trebuchet MS";
constexpr wchar_t kFaceArial[] = L"Arial";
constexpr const wchar_t* kFacesUsuelles[] = {L"Tahoma", L"Verdana", L"Arial"};
// The system's metrics structure as the library asks for it: 500 bytes, whatever the system's own size.
constexpr UINT kTailleMetriques = 500;
constexpr int32_t kHauteurPetiteTrebuchet = 13;
constexpr int32_t kOrientationVerticale = 900;
constexpr int32_t kDixiemesParDegre = 10;
constexpr int32_t kHauteurDefautDe = 14;
// Heights that the integer scaling makes one pixel too tall at 240 DPI and similar.
constexpr int32_t kHauteurTropGrande = -27;
constexpr int32_t kHauteurTropGrandeBis = -26;
constexpr uint8_t kItaliqueVrai = 1;
constexpr uint8_t kJeuJaponais = SHIFTJIS_CHARSET;

// The desktop's resolution memo: 0 not known, 1 high, 2 not high.
int32_t gnMemoEcran = 0;

// Turns a positive (cell) height into the negative (character) height of about the same size.
int32_t nHauteurCaractere(int32_t height) { return height > 0 ? -3 - height : height; }

bool bSystemeAncien() { return !bVersionWindowsMin(5, 0); }

void CopieNom(LOGFONTW& font, const wchar_t* face) {
  wcsncpy(font.lfFaceName, face ? face : L"", ox::kLongueurNomPolice);
  // wcsncpy writes no terminator when the name is cut, so it is added here.
  font.lfFaceName[ox::kLongueurNomPolice] = 0;
}

// Measures the desktop once and then answers from the memo that bEcranHauteResolution also writes.
bool bMemoHauteResolution() {
  if (gnMemoEcran == 0) {
    const ox::WindowDc bureau(GetDesktopWindow());
    gnMemoEcran = GetDeviceCaps(bureau.get(), LOGPIXELSY) > ox::kDpiReference ? 1 : 2;
  }
  return gnMemoEcran == 1;
}

CTableHachageTexte* TableSubstitution() { return gpclContexteApplication ? ox::Polices().substitutions : nullptr; }
}  // namespace

CPolice::CPolice(CSourceDPI* source) : m_source(source) {
  if (source) m_dpi = source->nGetDPI(0);
}

// The zoom is copied in the initialiser list because SetLogFont puts it in the cache key.
CPolice::CPolice(const CPolice& other)
    : m_couleur(other.m_couleur),
      m_tournee(other.m_tournee),
      m_italique(other.m_italique),
      m_typeSysteme(other.m_typeSysteme),
      m_stock(other.m_stock),
      m_zoom(other.m_zoom) {
  LOGFONTW font;
  const_cast<CPolice&>(other).GetLogFont(font);
  SetLogFont(&font);
  m_source = other.m_source;
}

CPolice& CPolice::operator=(const CPolice& other) {
  if (this == &other) return *this;
  m_couleur = other.m_couleur;
  m_tournee = other.m_tournee;
  m_italique = other.m_italique;
  m_dpi = other.m_dpi;
  m_zoom = other.m_zoom;
  m_typeSysteme = other.m_typeSysteme;
  // A font that already has a source keeps it; only one without takes the other's.
  if (!m_source) m_source = other.m_source;
  if (m_typeSysteme != ox::kPoliceOrdinaire) {
    // A system font is read again from the system's settings instead of being copied.
    SetLogFont(nullptr);
  } else if (other.m_entree) {
    const LOGFONTW font = other.m_entree->logFont;
    SetLogFont(&font);
  } else if (!other.m_font) {
    // The other font has neither entry nor handle, so this one is emptied too and gets its default
    // at the next hGetFont.
    Libere();
    m_font = nullptr;
    m_typeSysteme = ox::kPoliceOrdinaire;
    m_entree = nullptr;
  } else {
    LOGFONTW font;
    const_cast<CPolice&>(other).GetLogFont(font);
    SetLogFont(&font);
  }
  // This comes last because SetLogFont deletes the derived font. The copy is a separate object, as
  // each font deletes its own.
  if (other.m_derivee) {
    delete m_derivee;
    m_derivee = new CPolice(m_source);
    *m_derivee = *other.m_derivee;
  }
  return *this;
}

CPolice::~CPolice() {
  Libere();
  delete m_derivee;
}

// System fonts are compared by kind alone, and two cached fonts by logical font, without DPI or
// zoom. The last case compares handles and may create them.
bool CPolice::bEgale(const CPolice& other) const {
  if (m_typeSysteme != ox::kPoliceOrdinaire) return m_typeSysteme == other.m_typeSysteme;
  if (m_entree && other.m_entree) return bLogFontEgal(m_entree->logFont, other.m_entree->logFont);
  return const_cast<CPolice*>(this)->hGetFont() == const_cast<CPolice&>(other).hGetFont();
}

// ---- Logical font

int32_t CPolice::SetLogFont(const LOGFONTW* given) {
  // The derived font was built from the old description, so any change drops it.
  delete m_derivee;
  m_derivee = nullptr;
  int32_t keyDpi = m_dpi;
  if (m_entree) Libere();
  if (m_stock) m_font = nullptr;

  LOGFONTW font = {};
  if (given) {
    font = *given;
    font.lfHeight = std::clamp<LONG>(font.lfHeight, -ox::kTaillePoliceLaPlusGrande, ox::kTaillePoliceLaPlusGrande);
    font.lfWidth = std::clamp<LONG>(font.lfWidth, -ox::kTaillePoliceLaPlusGrande, ox::kTaillePoliceLaPlusGrande);
    m_typeSysteme = ox::kPoliceOrdinaire;
    // A face name that starts with `<` can ask for the menu or status font; the real description
    // is then read from the system below.
    if (font.lfFaceName[0] == kPrefixeSysteme) {
      if (_wcsicmp(font.lfFaceName, kFaceMenu) == 0) m_typeSysteme = ox::kPoliceMenu;
      if (_wcsicmp(font.lfFaceName, kFaceStatut) == 0) m_typeSysteme = ox::kPoliceStatut;
    }
  } else if (m_typeSysteme == ox::kPoliceOrdinaire) {
    return 1;  // nothing to re-read
  }
  if (m_typeSysteme != ox::kPoliceOrdinaire) {
    GetLogFontSysteme(m_typeSysteme, font);
    int32_t screenDpi = ox::kDpiReference;
    keyDpi = bEcranHauteResolution(&screenDpi) ? screenDpi : m_dpi;
    // System metrics come in pixels of the screen and are brought to 96 DPI: -18 on a 144 DPI
    // screen is stored as -12.
    font.lfHeight = MulDiv(font.lfHeight, ox::kDpiReference, keyDpi);
    font.lfWidth = MulDiv(font.lfWidth, ox::kDpiReference, keyDpi);
  }
  m_tournee = font.lfEscapement != 0;
  m_italique = font.lfItalic == kItaliqueVrai;
  m_stock = 0;

  // The lock covers both search and insertion, so two threads cannot add the same entry twice.
  // hGetFont can get here through CreePoliceDefaut with the lock already held, so the lock must
  // allow its own thread in again.
  VerrouCachePolices lock;
  CCachePolices& cache = CCachePolices::Instance();
  EntreePolice key = {};
  key.logFont = font;
  key.dpiKey = keyDpi;
  key.charsetKey = gnJeuCaracteresApplication;
  key.zoomKey = m_zoom;
  if (EntreePolice* found = cache.pclCherche(key)) {
    m_entree = found;
    ++found->references;
    // The handle may still be null if no font sharing this entry has needed it yet.
    m_font = found->font.get();
    return 1;
  }
  auto* entry = new (std::nothrow) EntreePolice{key.logFont, key.dpiKey, key.charsetKey, key.zoomKey, {}, 1};
  if (!entry) return 0;
  // The entry serves as its own key, so its key fields must not change while it is in the cache.
  // That is why a changed font moves to another entry.
  cache.Ajoute(CTableHachage::Cle(entry), CTableHachage::Valeur(entry));
  m_entree = entry;
  m_font = nullptr;
  return 1;
}

void CPolice::GetLogFont(LOGFONTW& font) {
  // During a rebuild the entry is read directly. Going through hGetFont could call SetSourceDPI
  // again.
  if (m_entree && (m_typeSysteme == ox::kPoliceOrdinaire || m_reconstruction)) {
    font = m_entree->logFont;
    return;
  }
  HFONT handle = hGetFont();
  if (m_entree) {
    font = m_entree->logFont;
    return;
  }
  font = {};
  if (handle) GetObjectW(handle, sizeof font, &font);
  const int32_t dpi = nDPIEffectif();
  // Without an entry the sizes come from the handle, in device pixels, and are brought back to 96
  // DPI.
  font.lfHeight = MulDiv(font.lfHeight, ox::kDpiReference, dpi);
  font.lfWidth = MulDiv(font.lfWidth, ox::kDpiReference, dpi);
}

void CPolice::GetLogFontEcran(LOGFONTW& font) {
  // Before the handle exists the sizes are only scaled by DPI; afterwards the system is asked for
  // the font really made, with its zoom and replaced face.
  if (!m_font && m_typeSysteme == ox::kPoliceOrdinaire && m_entree) {
    font = m_entree->logFont;
    const int32_t dpi = nDPIEffectif();
    font.lfHeight = MulDiv(font.lfHeight, dpi, ox::kDpiReference);
    font.lfWidth = MulDiv(font.lfWidth, dpi, ox::kDpiReference);
    return;
  }
  font = {};
  if (HFONT handle = hGetFont()) GetObjectW(handle, sizeof font, &font);
}

// The reverse conversion: -20 at 120 DPI is stored as -16.
void CPolice::SetLogFontEcran(const LOGFONTW& screenFont) {
  LOGFONTW font = screenFont;
  const int32_t dpi = nDPIEffectif();
  font.lfHeight = MulDiv(font.lfHeight, ox::kDpiReference, dpi);
  font.lfWidth = MulDiv(font.lfWidth, ox::kDpiReference, dpi);
  SetLogFont(&font);
}

CPolice& CPolice::Derniere() {
  CPolice* last = this;
  while (last->m_derivee) last = last->m_derivee;
  return *last;
}

HFONT CPolice::hGetFont() {
  // The handle comes from the end of the derived chain, so a derived character set takes
  // precedence over this font's own.
  CPolice& self = Derniere();
  // A private font has a handle of its own, outside the shared cache, with the ANSI character set
  // and no face substitution. It is kept until Libere.
  if (gpclContexteApplication && ox::Polices().policePrivee && self.m_entree) {
    if (!self.m_privee) {
      LOGFONTW font;
      self.PrepareLogFont(*self.m_entree, font, true);
      font.lfCharSet = ANSI_CHARSET;
      self.m_privee.reset(CreateFontIndirectW(&font));
    }
    return self.m_privee.get();
  }
  if (self.m_font) {
    // The application's character set changed after this entry was made. SetSourceDPI moves the
    // font to a new entry and may leave the handle null, hence the second test.
    if (gnJeuCaracteresApplication != ox::kAucunJeuForce && self.m_entree &&
        self.m_entree->charsetKey != gnJeuCaracteresApplication) {
      self.SetSourceDPI(self.m_source);
    }
    if (self.m_font) return self.m_font;
  }
  VerrouCachePolices lock;
  if (!self.m_entree) self.CreePoliceDefaut();
  // No entry at this point means the stock font, whose handle is already set.
  if (!self.m_entree) return self.m_font;
  // The handle is made once for each entry, under the lock, and is shared by all fonts that hold
  // the entry.
  if (!self.m_entree->font) {
    LOGFONTW font;
    self.PrepareLogFont(*self.m_entree, font, false);
    self.m_entree->font.reset(CreateFontIndirectW(&font));
  }
  self.m_font = self.m_entree->font.get();
  return self.m_font;
}

void CPolice::Libere() {
  // A stock handle belongs to the system and is only forgotten, not deleted.
  if (m_stock) {
    m_font = nullptr;
    return;
  }
  {
    VerrouCachePolices lock;
    if (m_entree && --m_entree->references <= 0) {
      // The entry leaves the cache before it is deleted, since the table uses the entry itself as
      // its key.
      CCachePolices::Instance().Retire(m_entree);
      delete m_entree;
    }
    m_font = nullptr;
    m_entree = nullptr;
  }
  m_privee.reset();
}

void CPolice::CreePoliceDefaut() {
  if (m_typeSysteme != ox::kPoliceOrdinaire) {
    SetLogFont(nullptr);
    return;
  }
  int32_t screenDpi = ox::kDpiReference;
  // On an ordinary screen the stock font is used as it is. On a high-resolution one its
  // description is scaled and goes through the cache like any other font.
  if (!bEcranHauteResolution(&screenDpi)) {
    m_font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    m_stock = 1;
    return;
  }
  LOGFONTW font = {};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  if (m_dpi != screenDpi) font.lfHeight = MulDiv(font.lfHeight, m_dpi, screenDpi);
  SetLogFontEcran(font);
  hGetFont();
}

// False when the source scales fonts itself, and `dpi` is then left untouched, so callers set it
// beforehand. The memo answers only when no value is asked for; otherwise the screen is measured
// again and the memo refreshed.
bool CPolice::bEcranHauteResolution(int32_t* dpi) const {
  if (m_source && m_source->bGereEchelle(0)) return false;
  if (gnMemoEcran != 0 && !dpi) return gnMemoEcran == 1;
  const CContexteMesureEcran ecran;
  const int32_t value = GetDeviceCaps(ecran.hDC, LOGPIXELSY);
  gnMemoEcran = value > ox::kDpiReference ? 1 : 2;
  if (dpi) *dpi = value;
  return gnMemoEcran == 1;
}

void CPolice::GetLogFontSysteme(int32_t kind, LOGFONTW& font) {
  // The buffer starts at zero, so a failed request gives an empty description instead of random
  // bytes.
  alignas(NONCLIENTMETRICSW)
      uint8_t buffer[kTailleMetriques > sizeof(NONCLIENTMETRICSW) ? kTailleMetriques : sizeof(NONCLIENTMETRICSW)] = {};
  auto* metrics = reinterpret_cast<NONCLIENTMETRICSW*>(buffer);
  metrics->cbSize = sizeof(NONCLIENTMETRICSW);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(NONCLIENTMETRICSW), metrics, 0);
  font = kind == ox::kPoliceMenu ? metrics->lfMenuFont : metrics->lfStatusFont;
}

// Turns a 96 DPI description into the one given to the system. The order matters: DPI, then zoom,
// then character set and face replacements that look at the final height, and the substitution
// table last. A source that scales fonts itself skips the DPI and the fixed replacements but still
// gets zoom and character set.
void CPolice::PrepareLogFont(const EntreePolice& entry, LOGFONTW& font, bool privateFont) const {
  font = entry.logFont;
  const bool scaled = m_source && m_source->bGereEchelle(0);
  if (!scaled) {
    if (bMemoHauteResolution() && m_dpi == ox::kDpiReference &&
        (wcscmp(font.lfFaceName, kFaceBitmap) == 0 ||
         (bSystemeAncien() && wcscmp(font.lfFaceName, kFaceDialogue) == 0))) {
      CopieNom(font, kFaceRemplacement);
      font.lfHeight = nHauteurCaractere(font.lfHeight);
    }
    if (m_dpi != ox::kDpiReference) {
      font.lfHeight = nHauteurCaractere(font.lfHeight) * m_dpi / ox::kDpiReference;
      font.lfWidth = font.lfWidth * m_dpi / ox::kDpiReference;
      // The product is truncated, then two heights lose one more pixel. At 240 DPI, -11 gives -27
      // and becomes -26; at 192 DPI, -13 gives -26 and becomes -25.
      if (font.lfHeight == kHauteurTropGrande) {
        font.lfHeight = kHauteurTropGrandeBis;
      } else if (font.lfHeight == kHauteurTropGrandeBis) {
        font.lfHeight = kHauteurTropGrandeBis + 1;
      }
    }
  }
  if (m_zoom != ox::kZoomReference) {
    font.lfHeight = MulDiv(nHauteurCaractere(font.lfHeight), m_zoom, ox::kZoomReference);
  }
  // Symbol fonts keep their character set, because another one would make the system choose a
  // different face.
  if (gnJeuCaracteresApplication != ox::kAucunJeuForce && font.lfCharSet != ox::kJeuSymbole) {
    font.lfCharSet = gnJeuCaracteresApplication;
  }
  if (!scaled) {
    // A bitmap face cannot be turned, so a scalable one replaces it. Small Trebuchet text gives
    // way to Arial, except at quarter turns.
    if (m_tournee) {
      if (wcscmp(font.lfFaceName, kFaceBitmap) == 0) CopieNom(font, kFaceRemplacement);
      if (_wcsicmp(font.lfFaceName, kFaceTrebuchet) == 0 && abs(font.lfHeight) < kHauteurPetiteTrebuchet &&
          font.lfOrientation != kOrientationVerticale && font.lfOrientation != -kOrientationVerticale) {
        CopieNom(font, kFaceArial);
      }
    }
    if (ox::nPageCodeExecution() == ox::kPageCodeJaponais && _wcsicmp(font.lfFaceName, kFaceTrebuchet) == 0 &&
        (font.lfCharSet == ANSI_CHARSET || font.lfCharSet == ox::kAucunJeuForce)) {
      font.lfCharSet = kJeuJaponais;
    }
  }
  if (!privateFont && gpclContexteApplication) SubstituePolice(TableSubstitution(), font);
}

// ---- Attributes

#define OX_MODIFIE_POLICE(statement) \
  do {                               \
    LOGFONTW font;                   \
    GetLogFont(font);                \
    statement;                       \
    SetLogFont(&font);               \
  } while (0)

// Like the other setters built on this macro, it moves only this font to another entry; fonts that
// shared the old one are unaffected. A system font becomes an ordinary one, since the description
// read back holds the real face name.
void CPolice::SetNom(const wchar_t* face) { OX_MODIFIE_POLICE(CopieNom(font, face)); }

void CPolice::GetNom(CChaine& face) {
  LOGFONTW font;
  GetLogFont(font);
  face.AffecteN(font.lfFaceName, int32_t(wcsnlen(font.lfFaceName, LF_FACESIZE)));
}

void CPolice::SetGras(bool bold) { OX_MODIFIE_POLICE(font.lfWeight = bold ? ox::kGras : ox::kNormal); }

bool CPolice::bEstGras() {
  LOGFONTW font;
  GetLogFont(font);
  return font.lfWeight >= ox::kGras;
}

void CPolice::SetItalique(uint8_t value) { OX_MODIFIE_POLICE(font.lfItalic = value); }
void CPolice::SetSouligne(uint8_t value) { OX_MODIFIE_POLICE(font.lfUnderline = value); }
void CPolice::SetBarre(uint8_t value) { OX_MODIFIE_POLICE(font.lfStrikeOut = value); }

bool CPolice::bEstSouligne() {
  LOGFONTW font;
  GetLogFont(font);
  return font.lfUnderline != 0;
}

bool CPolice::bEstBarre() {
  LOGFONTW font;
  GetLogFont(font);
  return font.lfStrikeOut != 0;
}

void CPolice::SetJeuCaracteres(uint8_t charset) { OX_MODIFIE_POLICE(font.lfCharSet = charset); }

uint8_t CPolice::nGetJeuCaracteres() {
  LOGFONTW font;
  GetLogFont(font);
  return font.lfCharSet;
}

// Any size is taken: one beyond the limit is brought to it by `SetLogFont`.
void CPolice::SetHauteur(int32_t size) {
  // The 64-bit absolute value also takes the lowest 32-bit integer, which has no positive
  // counterpart. A negative height means character height, and a width of 0 lets the system choose
  // the proportions.
  OX_MODIFIE_POLICE(
      (font.lfHeight = -LONG(std::min<int64_t>(llabs(size), ox::kTaillePoliceLaPlusGrande)), font.lfWidth = 0));
}

void CPolice::SetHauteurDPI(int32_t size, int32_t dpi) {
  // The size is given in pixels at `dpi`: 20 at 120 DPI is stored as -16.
  OX_MODIFIE_POLICE((font.lfHeight = -abs(MulDiv(size, ox::kDpiReference, dpi)), font.lfWidth = 0));
}

int32_t CPolice::nGetHauteur() {
  LOGFONTW font;
  GetLogFont(font);
  return font.lfHeight;
}

void CPolice::SetHauteurDe(CPolice& other) {
  // The height is read before this font's own description is opened; a height of 0 is replaced by
  // 14.
  const int32_t height = other.nGetHauteur();
  OX_MODIFIE_POLICE(font.lfHeight = height == 0 ? kHauteurDefautDe : height);
}

void CPolice::SetAngle(int32_t degrees) {
  LOGFONTW font;
  GetLogFont(font);
  const int32_t tenths = degrees * kDixiemesParDegre;
  // Leaving early also keeps the derived font, which SetLogFont would delete.
  if (font.lfEscapement == tenths && font.lfOrientation == tenths) return;
  font.lfEscapement = font.lfOrientation = tenths;
  SetLogFont(&font);
}

int32_t CPolice::nEchappement() {
  if (m_entree) return m_entree->logFont.lfEscapement;
  LOGFONTW font;
  GetLogFont(font);
  return font.lfEscapement;
}

int32_t CPolice::nGetHauteurSansZoom() {
  LOGFONTW font;
  GetLogFontEcran(font);
  // Takes the zoom out of the device height: -18 at 150 % gives -12.
  return MulDiv(font.lfHeight, ox::kZoomReference, m_zoom);
}

bool CPolice::bEstPoliceUsuelle() {
  LOGFONTW font;
  GetLogFont(font);
  for (const wchar_t* face : kFacesUsuelles)
    if (_wcsicmp(font.lfFaceName, face) == 0) return true;
  return false;
}

#undef OX_MODIFIE_POLICE

// ---- Resolution and character set

void CPolice::SetDPI(int32_t dpi) {
  m_dpi = dpi;
  if (m_entree) {
    // The description is copied because SetLogFont may delete the entry before it reads its
    // argument.
    const LOGFONTW font = m_entree->logFont;
    SetLogFont(&font);
  }
}

int32_t CPolice::nGetDPI() const { return nDPIEffectif(); }

void CPolice::SetZoom(int32_t zoom) {
  if (zoom == m_zoom) return;
  m_zoom = zoom;
  if (m_entree) {
    const LOGFONTW font = m_entree->logFont;
    SetLogFont(&font);
  }
}

void CPolice::SetSourceDPI(CSourceDPI* source) {
  const int32_t oldDpi = m_dpi;
  m_source = source;
  m_dpi = nDPIDeSource(source);
  const bool scaled = source && source->bGereEchelle(0);
  const bool charsetChanged = m_entree && m_entree->charsetKey != gnJeuCaracteresApplication;
  // A source that scales fonts itself forces a rebuild even at an unchanged DPI. The flag stops
  // the nested calls from starting another one.
  if ((m_dpi != oldDpi || charsetChanged || scaled) && !m_reconstruction) {
    m_reconstruction = 1;
    LOGFONTW font;
    // The description must be read before Libere gives the entry up.
    GetLogFont(font);
    m_font = nullptr;
    Libere();
    SetLogFont(&font);
    m_reconstruction = 0;
  }
}

// Attaches a copy of this font with another character set, which hGetFont then prefers.
// kAucunJeuForce only removes the present one.
void CPolice::SetJeuCaracteresDerive(uint8_t charset) {
  delete m_derivee;
  m_derivee = nullptr;
  if (charset == ox::kAucunJeuForce) return;
  LOGFONTW font;
  GetLogFont(font);
  font.lfCharSet = charset;
  auto* derived = new CPolice(m_source);
  derived->SetLogFont(&font);
  m_derivee = derived;
}

// ---- Size modes

void CPolice::AppliqueModeTaille(int32_t mode) {
  switch (mode) {
    case ox::kModeVersDouble:
    case ox::kModeVersDoubleBis:
      ConvertitDoubleTaille(ox::kTailleDoublee);
      m_etatDoubleTaille = ox::kTailleDoublee;
      return;
    case ox::kModeVersNormaleDepuisDouble:
      // An unknown state counts as doubled in this mode, so that the size is really halved below.
      if (m_etatDoubleTaille < 0) m_etatDoubleTaille = ox::kTailleDoublee;
      break;
    case ox::kModeStockeeDouble:
      // The stored sizes are declared double before the common conversion halves them.
      m_dpi = ox::kDpiDoubleSize;
      m_etatDoubleTaille = ox::kTailleDoublee;
      break;
    case ox::kModeVersNormale:
    case ox::kModeVersNormaleBis:
      break;
    default:
      return;
  }
  ConvertitDoubleTaille(ox::kTailleNormale);
  m_etatDoubleTaille = ox::kTailleNormale;
}

// Doubles or halves the stored size, and does nothing when the font is already in the target
// state. An unknown state is worked out from the source: doubled if it scales fonts itself and the
// font is at 192 DPI.
void CPolice::ConvertitDoubleTaille(int32_t target) {
  int32_t current = m_etatDoubleTaille;
  if (current != ox::kTailleNormale && current != ox::kTailleDoublee) {
    current = (m_source && m_source->bGereEchelle(0) && m_dpi == ox::kDpiDoubleSize) ? ox::kTailleDoublee
                                                                                     : ox::kTailleNormale;
  }
  if (current == target) return;
  LOGFONTW font;
  GetLogFont(font);
  if (current == ox::kTailleNormale) {
    font.lfHeight *= 2;
    font.lfWidth *= 2;
  } else {
    // Halving drops the remainder: -24 gives -12, but -13 gives -6.
    font.lfHeight /= 2;
    font.lfWidth /= 2;
  }
  // The DPI is taken from the source again before SetLogFont, which uses it in the cache key.
  if (m_source) m_dpi = m_source->nGetDPI(0);
  SetLogFont(&font);
}
