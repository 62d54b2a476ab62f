// The text style and renderer through which every control, caption, tooltip, menu and cell measures and
// draws its texts.
#ifndef DRAW_TEXT_TEXT_STYLE_H_
#define DRAW_TEXT_TEXT_STYLE_H_

#include <windows.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "core/colours/colour.h"
#include "draw/fonts/font.h"

class CChaine;
class CChamp;
class CContexteDessin;
class CFluxMemoire;
class CStyleTexte;
class CEditeurTexteRiche;

namespace ox {
enum AlignementHorizontal : int32_t { kGauche = 0, kCentre = 1, kDroite = 2, kJustifie = 3 };
enum AlignementVertical : int32_t { kHaut = 0, kMilieu = 1, kBas = 2 };
constexpr uint32_t kAlignementInchange = 0xFFFFFFFF;
// Modes of `CStyleTexte::CalculeRectTexte`.
enum ModeCalcul : int32_t {
  kCalculMultiligne = 0x1,
  kCalculCoupureEdition = 0x2,
  kCalculCoupeMotsLongs = 0x4,
  kCalculAvecMarge = 0x8,
  kCalculSansItalique = 0x10,
};
// Modes of `CStyleTexte::Mesure`.
enum ModeMesure : int32_t { kMesureCoupe = 0, kMesureAjuste = 1, kMesureSansCoupure = 2 };
// Versions of the record.
constexpr uint32_t kVersionStyleTexteAncienne = 600;
constexpr uint32_t kVersionStyleTexteMultiligne = 601;
constexpr uint32_t kVersionStyleTexteRelief = 602;
constexpr uint32_t kVersionStyleTexteEchelle = 603;
constexpr uint32_t kVersionStyleTexteMax = 605;
constexpr int32_t kLongueurMaxLigne = 1024;
constexpr int32_t kLongueurMaxMultiligne = 40000;
constexpr int32_t kLongueurSansCoupure = 1000;
// Escape character that opens the presentation items of a marked-up text.
constexpr wchar_t kCaractereBalise = 0x1B;
constexpr uint32_t kOmbreDefaut = 0x808080;

class InterfaceStyleTexte;
}  // namespace ox

// A text style: a font (whose colour is the text colour), a background colour, alignments, a layout
// rectangle in device pixels, single- or multi-line layout, ellipsis and prefix options, right-to-left
// reading, a relief effect and a cached line height. It is counted (`nLibereReference` releases it).
class CStyleTexte {
 public:
  explicit CStyleTexte(CSourceDPI* source = nullptr);
  CStyleTexte(const CStyleTexte&) = delete;
  CStyleTexte& operator=(const CStyleTexte&) = delete;
  virtual ~CStyleTexte();
  virtual void Vide() {}
  virtual ox::InterfaceStyleTexte* pclGetInterface();
  virtual void AjouteReference();
  // Takes one reference away without ever deleting.
  virtual int32_t nOteReference();
  virtual ox::InterfaceStyleTexte* pclCreeInterface();
  // The interface object was destroyed through its own slot.
  void OublieInterface() { m_interface = nullptr; }

  void Copie(const CStyleTexte& source);

  // ---- Settings
  void SetAlignement(uint32_t vertical, uint32_t horizontal);
  int32_t nGetAlignementH() const { return m_alignementH; }
  int32_t nGetAlignementV() const { return m_alignementV; }
  int32_t nAlignementEffectif() const;
  void SetCouleurFond(uint32_t colour);
  uint32_t nGetCouleurFond() const { return m_couleurFond; }
  void SetCouleur(uint32_t colour) { m_police.SetCouleur(colour); }
  uint32_t nGetCouleur() const { return m_police.nGetCouleur(); }
  void SetPageCode(int32_t codePage);
  void SetPolice(const LOGFONTW& font);
  void SetLogFont(const LOGFONTW* font);
  void GetLogFont(LOGFONTW& font);
  void GetLogFont96(LOGFONTW& font);
  void SetSourceDPI(CSourceDPI* source);
  CPolice& police() { return m_police; }
  const CPolice& police() const { return m_police; }
  void SetRect(const RECT& rect) { m_rect = rect; }
  const RECT& rect() const { return m_rect; }
  RECT& rect() { return m_rect; }
  void SetMultiligne(bool on) { m_multiligne = on; }
  bool bMultiligne() const { return m_multiligne != 0; }
  void SetCoupureMots(bool on) { m_coupureMots = on; }
  bool bCoupureMots() const { return m_coupureMots != 0; }
  void SetEffet(int32_t effect) { m_effet = effect; }
  int32_t nGetEffet() const { return m_effet; }
  void SetCouleurOmbre(uint32_t colour) { m_couleurOmbre = colour; }
  uint32_t nGetCouleurOmbre() const { return m_couleurOmbre; }
  void SetCouleurLumiere(uint32_t colour) { m_couleurLumiere = colour; }
  uint32_t nGetCouleurLumiere() const { return m_couleurLumiere; }
  void SetPrefixe(bool on) { m_prefixe = on; }
  bool bPrefixe() const { return m_prefixe != 0; }
  void SetDecoupage(bool on) { m_decoupage = on; }
  void SetFormatSupplementaire(uint32_t flags) { m_formatSupplementaire = flags; }
  uint32_t nGetFormatSupplementaire() const { return m_formatSupplementaire; }
  void SetDroiteAGauche(bool on) { m_droiteAGauche = on; }
  bool bDroiteAGauche() const { return m_droiteAGauche != 0; }
  void SetSansDroiteMultiligne(bool on) { m_sansDroiteMultiligne = on; }
  void SetMarge(int32_t margin) { m_marge = margin; }
  int32_t nGetMarge() const { return m_marge; }
  void SetRTF(int32_t mode, CChamp* owner) {
    m_rtf = mode;
    m_proprietaire = owner;
  }
  int32_t nGetRTF() const { return m_rtf; }
  CChamp* pclGetProprietaireRTF() const { return m_proprietaire; }
  void SetRTFCouleurPolice(bool on) { m_rtfCouleurPolice = on ? 1 : 0; }
  void SetRTFZoom(int32_t numerator, int32_t denominator) {
    m_rtfZoomNumerateur = numerator;
    m_rtfZoomDenominateur = denominator;
  }

  // ---- Rich text, rendered by a hidden rich-edit window that lives under the owner's window
  // The window under which the editor lives: the owner's window, its parent, the owner's own window, or a
  // hidden window of the style's own; null without owner.
  HWND hGetFenetreParente();
  // Makes sure the editor exists; on another thread than the parent window's, that thread makes it.
  void CreeSaisieRiche();
  CEditeurTexteRiche* pclGetEditeurRiche() const { return m_editeurRTF; }
  // Loads the text when it differs from the editor's; answers the content's height for the width.
  int32_t SetTexteRiche(HDC dc, int32_t width, const wchar_t* text);
  // Loads the text; answers the width that the content asks for.
  int32_t AffecteTexteRiche(const wchar_t* text);
  int32_t nHauteurIdealeRTF(const wchar_t* text);
  bool bMesureRTF(const wchar_t* text, SIZE* size, int32_t widthLimit, int32_t heightLimit);
  int32_t nHauteurRTF(HDC dc, const wchar_t* text, int32_t width);
  // Gives characters of the loaded text a background colour (a COLORREF); false without editor.
  bool SurligneRTF(int32_t first, int32_t count, COLORREF colour);
  void DessineRTF(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled);
  // Loads the text into the editor (made when needed); false without editor.
  bool bChargeTexteRiche(const wchar_t* text);
  // The loaded content as plain text (one unit per paragraph end) and as RTF.
  void TexteBrutRiche(CChaine& text);
  void TexteRicheEditeur(CChaine& text);

  // ---- Measuring
  uint32_t nFormat(const wchar_t* text) const;
  bool bEllipseMultiligne(const wchar_t* text);
  RECT CalculeRectTexte(CContexteDessin* ctx, const wchar_t* text, RECT rect, int32_t mode, int32_t heightLimit);
  int32_t nHauteurLigne(CContexteDessin* ctx);
  void Mesure(CContexteDessin* ctx, const wchar_t* text, int32_t* width, int32_t* height, int32_t mode,
              int32_t heightLimit = 0);
  void MesureDC(CContexteDessin* ctx, const wchar_t* text, int32_t mode, int32_t width, SIZE* size);
  void MesureHDC(HDC dc, const wchar_t* text, int32_t* width, int32_t* height);
  void MesureAvecDC(HDC dc, const wchar_t* text, int32_t mode, int32_t width, SIZE* size);
  void CalculeRect(CContexteDessin* ctx, const wchar_t* text, RECT* rect, int32_t mode);
  void CalculeRectHDC(HDC dc, const wchar_t* text, RECT* rect, int32_t mode);
  int32_t nNombreLignes(CContexteDessin* ctx, const wchar_t* text, int32_t width);
  void CoupeAuxMots(CContexteDessin* ctx, CChaine& text, int32_t width);
  int32_t nHauteurCoupee(CContexteDessin* ctx, const wchar_t* text, int32_t width, int32_t heightLimit);
  void CoupeLigne(CContexteDessin* ctx, CChaine& text, int32_t width, int32_t heightLimit);
  void CoupeLigneLargeur(CContexteDessin* ctx, const wchar_t* text, int32_t width, CChaine& prefix, SIZE* size);

  // ---- Drawing
  void Dessine(CContexteDessin* ctx, const wchar_t* text, bool disabled);
  void DessineHDC(HDC dc, const wchar_t* text, bool disabled);
  void DessineTexteDans(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled);
  void DessineTexteDansHDC(HDC dc, const wchar_t* text, RECT rect, bool disabled);
  void DessineSiVisible(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled);
  void DessineAvecFond(CContexteDessin* ctx, const wchar_t* text, bool disabled, int32_t extraLeft, int32_t extraRight);
  void DessineBalise(CContexteDessin* ctx, const wchar_t* text, uint32_t flags, bool disabled);
  void DessineBaliseDans(CContexteDessin* ctx, const wchar_t* text, uint32_t flags, RECT rect, bool disabled);
  void DessineCouleur(CContexteDessin* ctx, const wchar_t* text, RECT rect, uint32_t colour);
  void DessineGrise(CContexteDessin* ctx, const wchar_t* text, RECT rect);
  void DessineRelief(CContexteDessin* ctx, const wchar_t* text, RECT rect);
  void DessineLigne(CContexteDessin* ctx, const wchar_t* text, RECT rect);
  // The text colour, and the background colour (opaque) or none (transparent), on the device context.
  void AppliqueCouleurs(HDC dc, uint32_t colour) const;
  // One line from the rectangle's top left, each glyph at the advance that measuring the text gives, cut to the
  // rectangle: the ink covers exactly the measured width (the system may otherwise place glyphs a few pixels
  // wider than it measures them). For a straight, unrotated plain text in the style's colours; false when the
  // style needs its ordinary drawing (rich text, rotation, relief, right to left).
  bool bDessineLigneAuxAvances(CContexteDessin* ctx, const wchar_t* text, int32_t length, RECT rect);
  // The horizontal alignment flag (DT_LEFT, DT_CENTER or DT_RIGHT) with which DrawTextW places the text.
  UINT nAlignementTrace(const wchar_t* text) const;
  void DessineLignesTournees(CContexteDessin* ctx, const wchar_t* text, RECT rect);
  // Prepares the hand-drawn ellipsis of a multi-line text in the rectangle; answers the saved drawing
  // state to restore after the text, or 0.
  int32_t nPrepareEllipse(CContexteDessin* ctx, const wchar_t* text, RECT textRect, bool disabled);
  // Visits each line of the text as laid out in the layout rectangle; a visitor that answers false ends the
  // walk.
  template <typename Visitor>
  void ParcourtLignes(CContexteDessin* ctx, const wchar_t* text, Visitor&& visit);

  // ---- Record
  void Ecrit(CFluxMemoire& stream);
  // `scalingMark` receives the font's double-size mark (0 or 1), -1 for records without it.
  void Lit(CFluxMemoire& stream, int32_t sizeMode, int32_t* scalingMark);

 private:
  void PlaceTexte(int32_t width, int32_t height, RECT* rect) const;
  void LibereEditeurRiche();
  void ChargeSiChange(const wchar_t* text);
  void DessineJustifie(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled);

  volatile int32_t m_references = 1;
  ox::InterfaceStyleTexte* m_interface = nullptr;
  uint32_t m_couleurFond = ox::kCouleurDefaut;
  int32_t m_rtf = 0;
  int32_t m_alignementH = ox::kGauche;
  int32_t m_alignementV = ox::kHaut;
  RECT m_rect = {};
  CChamp* m_proprietaire = nullptr;
  CPolice m_police;
  int32_t m_multiligne = 0;
  int32_t m_coupureMots = 1;
  int32_t m_effet = 0;
  uint32_t m_couleurOmbre = ox::kOmbreDefaut;
  uint32_t m_couleurLumiere = 0;
  CEditeurTexteRiche* m_editeurRTF = nullptr;  // the hidden rich-text editor, shared by copies
  int32_t m_rtfCouleurPolice = 0;
  int32_t m_rtfZoomNumerateur = 0;
  int32_t m_rtfZoomDenominateur = 100;
  HWND m_fenetreRTF = nullptr;  // the style's own hidden parent window, when the owner has no window
  int32_t m_prefixe = 1;
  int32_t m_decoupage = 1;
  int32_t m_sansDroiteMultiligne = 0;
  uint32_t m_formatSupplementaire = 0;
  int32_t m_droiteAGauche = 0;
  int32_t m_hauteurLigne = 0;
  int32_t m_marge = 0;
  int32_t m_pageCode = 0;
  CValeur m_valeur;
};

// Takes one reference away from a counted drawing object whose count is its second word; the last one
// destroys it.
int32_t nLibereReference(CStyleTexte* style);

// Places a box of the size in the rectangle by the alignment codes.
void AligneRect(const RECT& rect, int32_t horizontal, int32_t vertical, int32_t width, int32_t height, RECT* result);
void LogFontVers96(LOGFONTW* out, const LOGFONTW& font, int32_t dpi);

namespace ox {
// The rectangle moved by the context's origin.
RECT Decale(const CContexteDessin* ctx, RECT rect);
// The code page that the runtime's 8-bit texts are in: the one its string service reports (ox::nPageCodeAnsiVM),
// 0 (the system's) when the service reports none or is not bound.
uint32_t nPageCodeExecution();
}  // namespace ox

#endif  // DRAW_TEXT_TEXT_STYLE_H_
