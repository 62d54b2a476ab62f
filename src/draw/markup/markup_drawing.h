// The interpreter of marked-up texts: texts whose presentation items (colours, fonts, pictures, shapes,
// positioned cells, links and fills) start with the escape character 0x1B and a code letter.
#ifndef DRAW_MARKUP_MARKUP_DRAWING_H_
#define DRAW_MARKUP_MARKUP_DRAWING_H_

#include <windows.h>

#include <stdint.h>

#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/text/text_style.h"

class CChaineVMA;
class CContexteDessin;
class CTableImagesFenetre;

namespace ox {
// Modes of the layout pass.
enum ModeBalise : int32_t {
  kBaliseDessin = 0,
  kBaliseMesure = 1,
  kBaliseFond = 2,
  kBaliseSansFond = 4,
  kBaliseLiens = 8,
};
// Flags of `CDessinTexteBalise::Dessine`.
enum DrapeauBalise : uint32_t {
  kBaliseAligne = 1,
  kBaliseDecoupe = 2,
  kBaliseFondSeul = 4,
  kBaliseSaufFond = 8,
};
// The flags that text styles hand to the drawer.
constexpr uint32_t kOptionDessinBalise = kBaliseAligne | kBaliseDecoupe;
// Plain text without separators or picture names (what every caller asks).
constexpr uint32_t kExtraitSansSeparateurs = 0x1000;
constexpr int32_t kMotsCleLien = 5;
}  // namespace ox

// What a control implements to receive the links of its texts.
class CGestionLiensTexte {
 public:
  // The state of one link: whether it is highlighted, and the rectangle it now occupies.
  class IEtatLien {
   public:
    virtual bool bPremierEtat() = 0;
    virtual bool bSecondEtat() = 0;
    virtual void SetRect(const RECT& rect) = 0;

   protected:
    ~IEtatLien() = default;
  };
  virtual void OublieLiens(const int32_t* key) = 0;
  virtual void AjouteLien(const int32_t* key, int32_t offset, const RECT& rect, void* target,
                          const wchar_t* second) = 0;
  virtual void* pclGetFenetre() = 0;
  virtual IEtatLien* pclGetEtat(const int32_t* key, int32_t offset) = 0;
  virtual void SetRectCourant(const int32_t* key, const RECT& rect) = 0;

 protected:
  ~CGestionLiensTexte() = default;
};

// Measures, draws, extracts and registers one marked-up text with a copy of the caller's text style. It lives
// on the caller's stack for one drawing or measurement.
class CDessinTexteBalise {
 public:
  CDessinTexteBalise(CStyleTexte* style, const wchar_t* text);
  CDessinTexteBalise(const CDessinTexteBalise&) = delete;
  CDessinTexteBalise& operator=(const CDessinTexteBalise&) = delete;
  ~CDessinTexteBalise();

  CStyleTexte& style() { return m_style; }
  void SetTableImages(CTableImagesFenetre* table) { m_images = table; }
  // Objects that links point to by index.
  void SetObjetsLies(void* const* objects, int32_t count) {
    m_objets = objects;
    m_nombreObjets = count;
  }
  void SetCoupure(bool on) { m_coupure = on; }
  // Pictures that have a renderer of their own draw themselves.
  void SetRenduImage(bool on) { m_renduImage = on; }
  void SetCoupureCellule(bool on, const RECT& cell) {
    m_coupureCellule = on;
    m_rectCellule = cell;
  }

  // `rect` replaces the style's layout rectangle when given.
  void Dessine(CContexteDessin* ctx, uint32_t flags, uint32_t reserved, const RECT* rect);
  void DessineDans(CContexteDessin* ctx, uint32_t flags, const int32_t* key, CGestionLiensTexte* links);
  void DessineSurDC(HDC dc, uint32_t flags);
  // Measures the text from the layout rectangle's top-left corner on the device context.
  void Mesure(HDC dc, int32_t* width, int32_t* height);
  void MesureTexte(const wchar_t* text, int32_t* width, int32_t* height);

  void GetCouleurs(uint32_t* fill, uint32_t* textColour) const;
  void GetDeuxCouleurs(uint32_t* firstFill, uint32_t* laterFill, uint32_t* firstText, uint32_t* laterText) const;

  // Plain text of a marked-up text.
  static void ExtraitTexte(const wchar_t* text, CChaine& plain, uint32_t flags);
  // Registers the links of the text with the handler, for the key.
  static void EnregistreLiens(const wchar_t* text, const int32_t* key, CGestionLiensTexte* links);
  void LibereImages(const wchar_t* text);

 private:
  friend class LecteurBalise;
  void Interprete(const wchar_t* text, int32_t mode, int32_t* heightOut);
  void PlaceTexte(const wchar_t* run, int32_t length, bool draw, int32_t* runHeight, int32_t* lineHeight,
                  int32_t* width);
  void CoupeTexte(const wchar_t* run, bool draw, int32_t* runHeight, int32_t* lineHeight, int32_t* width);
  RECT rLayout() const { return m_style.rect(); }

  const wchar_t* m_texte;
  CStyleTexte m_style;
  CStyleTexte* m_styleAppelant;
  CContexteDessin* m_ctx = nullptr;
  CTableImagesFenetre* m_images = nullptr;
  bool m_renduImage = false;
  void* const* m_objets = nullptr;
  int32_t m_nombreObjets = 0;
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_dx = 0;  // offsets added to the shapes and fills
  int32_t m_dy = 0;
  bool m_fondCellule = false;
  RECT m_rectFondCellule = {};
  bool m_coupureCellule = false;
  RECT m_rectCellule = {};
  bool m_policeSauvee = false;
  LOGFONTW m_policeAvant = {};
  bool m_multiligne = true;
  bool m_coupure = false;
  int32_t m_cleLien[ox::kMotsCleLien] = {0, 0, -1, -1, 0};
  CGestionLiensTexte* m_liens = nullptr;
  uint32_t m_stylo = ox::kSansCouleur;       // colour of the current pen: none draws no line
  uint32_t m_brosse = ox::kCouleurNonFixee;  // colour of the current brush
  int32_t m_largeurStylo = 1;
  int32_t m_hauteurRunPrecedent = 0;
};

// The plain text of a marked-up text (every caller passes ox::kExtraitSansSeparateurs); the window is not read.
inline void ExtraitTexteBalise(const wchar_t* text, CChaine& plain, void* /*window*/, uint32_t flags) {
  CDessinTexteBalise::ExtraitTexte(text, plain, flags);
}
// The same for an 8-bit text in the run time's code page, the plain text given back in that code page; the
// window is not read. A text that the code page cannot convert gives an empty result.
void ExtraitTexteBaliseA(const char* text, CChaineVMA& plain, void* window);
// Makes the handler forget the links of the key, then adds those of the text.
inline void EnregistreLiensTexteBalise(const wchar_t* text, const int32_t* key, CGestionLiensTexte* links) {
  CDessinTexteBalise::EnregistreLiens(text, key, links);
}

// A text that holds the marked-up text marker (ESC 'H') anywhere is laid out once on a screen context in the
// style, so that its pictures are loaded and its layout is known before it is first drawn; any other text is left
// alone. Answers whether the text was laid out.
bool DessineTexteBaliseEcran(CStyleTexte* style, const wchar_t* text);

#endif  // DRAW_MARKUP_MARKUP_DRAWING_H_
