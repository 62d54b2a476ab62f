// The font description that every text style, caption, style element and control holds.
#ifndef DRAW_FONTS_FONT_H_
#define DRAW_FONTS_FONT_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"
#include "draw/fonts/dpi_source.h"

class CChaine;
class CFluxMemoire;
struct EntreePolice;

namespace ox {
enum TypePoliceSysteme : int32_t {
  kPoliceOrdinaire = 0,
  kPoliceMenu = 2,    // face "<WIN32_MENU>"
  kPoliceStatut = 3,  // face "<WIN32_TOOLTIP>": the status font, used for tooltips
};
// Double-size states of a description read from a record stored at 192 DPI.
enum EtatDoubleTaille : int32_t {
  kDoubleTailleInitial = -2,
  kDoubleTailleInconnue = -1,
  kTailleNormale = 0,
  kTailleDoublee = 1,
};
// Size modes of `CPolice::Lit`.
enum ModeTaille : int32_t {
  kModeSansConversion = 1,
  kModeVersDouble = 2,
  kModeVersNormale = 3,
  kModeVersNormaleDepuisDouble = 4,
  kModeStockeeDouble = 5,
  kModeVersDoubleBis = 6,
  kModeVersNormaleBis = 7,
};
constexpr int32_t kLongueurNomPolice = LF_FACESIZE - 1;  // 31 characters
constexpr int32_t kGras = FW_BOLD;
constexpr int32_t kNormal = FW_NORMAL;
// The largest height or width in pixels at 96 DPI that a font may have, stored or set: a glyph far larger than
// any screen would take the rasteriser minutes to draw.
constexpr int32_t kTaillePoliceLaPlusGrande = 4096;
constexpr bool bTaillePoliceAdmise(int64_t size) {
  return size >= -kTaillePoliceLaPlusGrande && size <= kTaillePoliceLaPlusGrande;
}
}  // namespace ox

// A logical font kept at 96 DPI and zoom 100, with a text colour, the DPI and zoom at which it is shown, and
// a GDI font handle made on demand and shared through the font cache. A description that never received a
// logical font uses the system's default GUI font. `m_derivee`, when present, is a copy with another
// character set; the handle is then that of the last description of the chain.
class CPolice {
 public:
  explicit CPolice(CSourceDPI* source = nullptr);
  CPolice(const CPolice& other);
  CPolice& operator=(const CPolice& other);
  virtual ~CPolice();

  bool bEgale(const CPolice& other) const;

  // Answers 1, or 0 when no cache entry could be made. A null font re-reads a system font. A height or width
  // beyond ox::kTaillePoliceLaPlusGrande is brought to it (the application's setters refuse it first).
  int32_t SetLogFont(const LOGFONTW* font);
  void GetLogFont(LOGFONTW& font);
  void GetLogFontEcran(LOGFONTW& font);
  void SetLogFontEcran(const LOGFONTW& font);
  HFONT hGetFont();
  void Libere();

  void SetNom(const wchar_t* face);
  void GetNom(CChaine& face);
  void SetGras(bool bold);
  bool bEstGras();
  void SetItalique(uint8_t value);
  void SetSouligne(uint8_t value);
  void SetBarre(uint8_t value);
  bool bEstSouligne();
  bool bEstBarre();
  void SetJeuCaracteres(uint8_t charset);
  uint8_t nGetJeuCaracteres();
  void SetHauteur(int32_t size);
  void SetHauteurDPI(int32_t size, int32_t dpi);
  int32_t nGetHauteur();
  void SetHauteurDe(CPolice& other);
  void SetAngle(int32_t degrees);
  int32_t nGetHauteurSansZoom();
  bool bEstPoliceUsuelle();

  void SetDPI(int32_t dpi);
  int32_t nGetDPI() const;
  void SetSourceDPI(CSourceDPI* source);
  CSourceDPI* pclGetSourceDPI() const { return m_source; }
  void SetJeuCaracteresDerive(uint8_t charset);
  void SetZoom(int32_t zoom);
  int32_t nGetZoom() const { return m_zoom; }

  void Ecrit(CFluxMemoire& stream);
  // Mode ox::kModeSansConversion (or 0) keeps the stored size; the other modes are `AppliqueModeTaille`'s.
  void Lit(CFluxMemoire& stream, int32_t mode);
  void AppliqueModeTaille(int32_t mode);
  void ConvertitDoubleTaille(int32_t target);

  uint32_t nGetCouleur() const { return m_couleur; }
  void SetCouleur(uint32_t colour) { m_couleur = colour; }
  bool bTournee() const { return m_tournee != 0; }
  bool bItalique() const { return m_italique != 0; }
  int32_t nTypeSysteme() const { return m_typeSysteme; }
  bool bStock() const { return m_stock != 0; }
  int32_t nEtatDoubleTaille() const { return m_etatDoubleTaille; }
  void SetEtatDoubleTaille(int32_t state) { m_etatDoubleTaille = state; }
  // The escapement of the stored font in tenths of a degree.
  int32_t nEchappement();

  // Reads the system's menu or status font.
  static void GetLogFontSysteme(int32_t kind, LOGFONTW& font);
  // Whether the desktop's resolution exceeds 96 DPI (false when the source scales fonts itself); the
  // resolution is written to `dpi` when asked, and asked afresh then.
  bool bEcranHauteResolution(int32_t* dpi = nullptr) const;

 private:
  void CreePoliceDefaut();
  void PrepareLogFont(const EntreePolice& entry, LOGFONTW& font, bool privateFont) const;
  CPolice& Derniere();
  int32_t nDPIEffectif() const { return m_derivee ? m_derivee->nGetDPI() : m_dpi; }

  HFONT m_font = nullptr;
  EntreePolice* m_entree = nullptr;
  uint32_t m_couleur = 0;
  int32_t m_tournee = 0;
  int32_t m_italique = 0;
  int32_t m_typeSysteme = ox::kPoliceOrdinaire;
  int32_t m_stock = 1;
  int32_t m_dpi = ox::kDpiReference;
  int32_t m_zoom = ox::kZoomReference;
  CPolice* m_derivee = nullptr;
  CSourceDPI* m_source = nullptr;
  int32_t m_reconstruction = 0;
  ox::GdiObject<HFONT> m_privee;
  int32_t m_etatDoubleTaille = ox::kDoubleTailleInitial;
};

// The same header bytes and face name.
bool bLogFontEgal(const LOGFONTW& a, const LOGFONTW& b);

#endif  // DRAW_FONTS_FONT_H_
