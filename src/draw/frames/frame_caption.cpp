/*
 * Lays out, measures, draws and stores a frame that carries a caption. The outer rectangle is the
 * input; from it, the caption mode and the alignment, one layout routine derives the frame's
 * rectangle and the caption's, and most setters that change an input run it again. Line height is
 * cached, with a negative value meaning not yet measured. Drawing measures the text first, because
 * line count and width feed the layout, then paints the frame and last the text. The multiline
 * class shortens the text to its kept lines before taking the same drawing path.
 */
#include "draw/frames/frame_caption.h"

#include <wchar.h>

#include <algorithm>
#include <cstdint>

#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/fonts/dpi_source.h"
#include "draw/fonts/font_settings.h"
#include "draw/markup/markup_drawing.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr int32_t kInBorderIndent = 5;
constexpr int32_t kInsideIndent = 2;
// Added to the layout as it is, unlike the two indents above, which are scaled from 96 DPI.
constexpr int32_t kSeparatorGap = 4;
// The picture list views' caption frames keep the default gap whatever the application sets.
constexpr int32_t kCaptionGap = ox::kEcartLibelleBordureDefaut;
int32_t gEcartLibelleBordure = ox::kEcartLibelleBordureDefaut;
constexpr int32_t kReferenceDpi = 96;
constexpr int32_t kMeasureFitted = 1, kMeasureCut = 0;
// Modes handed to the caption style's device-context measure: one line, or wrapped at a width.
constexpr int32_t kMeasureOneLine = ox::kCalculCoupureEdition, kMeasureWrapped = ox::kCalculMultiligne;
// Kinds of the owner's caption object that keep a caption on one line.
constexpr int32_t kCaptionObjectKindA = 2, kCaptionObjectKindB = 3;
// Written for an unmeasured line height; read back as a signed word it is -1, which Lit takes as
// unknown.
constexpr uint32_t kUnknownHeightWord = 0xFFFFFFFF;
// Versions of the caption record and what each one added.
constexpr uint32_t kFirstVersioned = 602;
constexpr uint32_t kWithLineHeight = 603;
constexpr uint32_t kWithBlock = 604;
constexpr uint32_t kWithCaptionMargins = 605;
constexpr uint32_t kNewestReadable = 701;
// One below the first versioned layout, so each "version >=" test in Lit fails for such a record.
constexpr uint32_t kVersionlessLayout = 601;

// An edge moved by n toward the other edge of its rectangle, at most up to it: a caption size from a damaged record
// leaves an empty interior, never an edge past the other one or out of range.
LONG nBordDeplace(LONG bord, int64_t n, LONG autre) {
  // The sum is made in 64 bits so it cannot overflow before clamping. With bord 10, n 50 and autre
  // 40 the result is 40; with bord 100, n -30 and autre 20 it is 70.
  const int64_t v = int64_t{bord} + n;
  return static_cast<LONG>(bord <= autre ? std::clamp<int64_t>(v, INT32_MIN, autre)
                                         : std::clamp<int64_t>(v, autre, INT32_MAX));
}
}  // namespace

int32_t ox::nEcartLibelleBordure() { return gEcartLibelleBordure; }
// TODO(functions): the language's library-options function (function 303) sets this as its option 9.
void ox::SetEcartLibelleBordure(int32_t ecart) { gEcartLibelleBordure = ecart; }

CCadreLibelle::CCadreLibelle(CSourceDPI* source)
    : CCadre(ox::kFrameBackground), styleLibelle(source), m_source(source) {}

void CCadreLibelle::SetRectExterieur(const RECT& exterieur) {
  rectExterieur = exterieur;
  CalculeDisposition();
}

void CCadreLibelle::SetDroiteAGauche(bool droiteAGauche) {
  CCadre::SetDroiteAGauche(droiteAGauche);
  styleLibelle.SetDroiteAGauche(droiteAGauche);
}

// These three are pixel measures. nLargeurLibelleStockee is not touched here, as it is held at 96
// DPI and converted at each use.
void CCadreLibelle::ZoomeRect(int32_t zoom) {
  ZoomeValeur(&nHauteurLigne, zoom);
  ZoomeValeur(&nDecalageHaut, zoom);
  ZoomeValeur(&nLargeurMesuree, zoom);
  CCadre::ZoomeRect(zoom);
}

void CCadreLibelle::SetLibelleVisible(bool visible) {
  bLibelleVisible = visible ? 1 : 0;
  // The flag must be set first: nHauteurTexte returns 0 for a hidden caption, and showing it again
  // needs a fresh measure.
  nHauteurLigne = nHauteurTexte();
  CalculeDisposition();
}

void CCadreLibelle::SetLogFont(const LOGFONTW& police) {
  styleLibelle.SetPolice(police);
  // Measured after the new font is set, and before the layout that uses the height.
  nHauteurLigne = nHauteurTexte();
  CalculeDisposition();
}

void CCadreLibelle::SetAlignement(uint32_t vertical, uint32_t horizontal) {
  styleLibelle.SetAlignement(vertical, horizontal);
  CalculeDisposition();
}

void CCadreLibelle::SetModeLibelle(int32_t mode) {
  nModeLibelle = mode;
  CalculeDisposition();
}

// The width has two homes: the stored width when the caption is beside, the left inner margin when
// it is inside. Other modes ignore the call.
void CCadreLibelle::SetLargeurLibelle(int32_t largeur) {
  if (nModeLibelle == ox::kCaptionBeside)
    nLargeurLibelleStockee = largeur;
  else if (nModeLibelle == ox::kCaptionInside || nModeLibelle == ox::kCaptionInsideWithMargins)
    margesInterieures.left = largeur;
}

int32_t CCadreLibelle::nLargeurLibelle() const {
  if (nModeLibelle == ox::kCaptionAboveBelow || nModeLibelle == ox::kCaptionInBorder) return 0;
  return nModeLibelle == ox::kCaptionBeside ? nLargeurLibelleStockee : margesInterieures.left;
}

int32_t CCadreLibelle::nHauteurTexte() {
  if (!bLibelleVisible) return 0;
  CContexteMesureEcran ecran;
  // Declared after the screen context, so it is destroyed before it.
  const ox::ScopedSelect ancienne(ecran.hDC, styleLibelle.police().hGetFont());
  // Zeroed, so a failed GetTextMetricsW gives a height of 0.
  TEXTMETRICW mesures{};
  GetTextMetricsW(ecran.hDC, &mesures);
  return mesures.tmHeight;
}

int32_t CCadreLibelle::nHauteurLibelle() {
  // A negative height is measured here on first need. Two lines of 15 pixels then give 30.
  if (nHauteurLigne < 0) nHauteurLigne = nHauteurTexte();
  return nLignes * nHauteurLigne;
}

// Counts CR LF pairs only, so a lone line feed adds no line and a closing pair adds an empty one:
// "a\r\nb" gives 2. Null text or a single-line style gives 1.
int32_t CCadreLibelle::nNombreLignes(const wchar_t* texte) const {
  if (!styleLibelle.bMultiligne() || !texte) return 1;
  int32_t n = 1;
  for (const wchar_t* p = wcsstr(texte, L"\r\n"); p; p = wcsstr(p + 2, L"\r\n")) ++n;
  return n;
}

int32_t CCadreLibelle::nLargeurRestante() const {
  // The cast is only there to call rect(); the caption rectangle is read, not changed.
  const RECT& caption = const_cast<CCadreLibelle*>(this)->styleLibelle.rect();
  return std::max<int32_t>(0, (rect.right - rect.left) - (caption.right - caption.left));
}

// Takes the caption's strip off one side of r, chosen by the alignment. Centred captions match
// neither side and leave r whole. nBordDeplace stops at the opposite edge, so a strip of 16 in a
// height of 10 leaves an empty rectangle, not an inverted one.
void CCadreLibelle::RetireLibelle(RECT& r) {
  const int32_t h = styleLibelle.nAlignementEffectif(), v = styleLibelle.nGetAlignementV();
  const int64_t W = nDpiDepuis96(nLargeurLibelleStockee), H = nHauteurLibelle();
  if (nModeLibelle == ox::kCaptionBeside) {
    if (h == ox::kGauche) r.left = nBordDeplace(r.left, W, r.right);
    if (h == ox::kDroite) r.right = nBordDeplace(r.right, -W, r.left);
  } else if (nModeLibelle == ox::kCaptionAboveBelow) {
    // A frame with only a bottom line gives up one more pixel above it.
    if (v == ox::kHaut) r.top = nBordDeplace(r.top, H + (nGenre == ox::kFrameBottomLine ? 1 : 0), r.bottom);
    if (v == ox::kBas) r.bottom = nBordDeplace(r.bottom, -H, r.top);
  }
}

void CCadreLibelle::CalculeDisposition() {
  // Starts again from the outer rectangle each time, so repeated calls do not add up. A hidden
  // caption leaves the frame this whole area.
  rect = rectExterieur;
  if (!bLibelleVisible) return;
  const int32_t h = styleLibelle.nAlignementEffectif(), v = styleLibelle.nGetAlignementV();
  const int32_t H = nHauteurLibelle(), W = nDpiDepuis96(nLargeurLibelleStockee);
  RECT& caption = styleLibelle.rect();
  // A separator ignores the caption mode. Its caption gets the whole outer rectangle and the line
  // begins past the measured text: with left 0, W 0 and a text width of 80, it starts at 84.
  if (nGenre == ox::kFrameSeparator) {
    caption = rectExterieur;
    if (h == ox::kGauche) rect.left += W + nLargeurMesuree + kSeparatorGap;
    if (h == ox::kDroite) rect.right -= kSeparatorGap + nLargeurMesuree + W;
    if (v == ox::kHaut) rect.bottom = rect.top + H;
    if (v == ox::kBas) rect.top = rect.bottom - H;
    return;
  }
  switch (nModeLibelle) {
    case ox::kCaptionAboveBelow:
    case ox::kCaptionBeside: {
      RetireLibelle(rect);
      RECT bande;
      // What RetireLibelle removed is the caption's band. For an outer rectangle 100 wide and a
      // caption 16 high at the top, the band is 0,0,100,16. SubtractRect returns zero when nothing
      // was removed, and the band is then made empty.
      if (!SubtractRect(&bande, &rectExterieur, &rect)) SetRectEmpty(&bande);
      bande.left += margesLibelle.left;
      bande.top += margesLibelle.top;
      bande.right -= margesLibelle.right;
      bande.bottom -= margesLibelle.bottom;
      caption = bande;
      break;
    }
    case ox::kCaptionInBorder: {
      caption = rectExterieur;
      const int32_t retrait = nEpaisseurEtat() + nDpiDepuis96(kInBorderIndent);
      if (h == ox::kGauche) caption.left += retrait;
      if (h == ox::kDroite) caption.right -= retrait;
      // The frame's edge moves by half the caption height while the caption keeps the outer edge,
      // so the border runs through the middle of the text: 16 pixels of caption move it by 8.
      if (v == ox::kHaut) rect.top += H / 2;
      if (v == ox::kBas) rect.bottom -= H / 2;
      break;
    }
    case ox::kCaptionInside:
    case ox::kCaptionInsideWithMargins: {
      RECT interieur;
      // The base version is called on purpose; the override would also take off the inner margins
      // and the caption itself.
      CCadre::GetRectInterieur(rect, &interieur);
      RECT r = interieur;
      if (nModeLibelle == ox::kCaptionInsideWithMargins) {
        r.top += nDpiDepuis96(margesInterieures.top);
        r.bottom -= nDpiDepuis96(margesInterieures.bottom);
      }
      const int32_t retrait = nDpiDepuis96(kInsideIndent);
      r.left = h == ox::kGauche   ? interieur.left + retrait
               : h == ox::kDroite ? interieur.left - retrait
                                  : interieur.left;
      // The extra offset applies to captions aligned at the top only.
      if (v == ox::kHaut) r.top += nDecalageHaut;
      r.left += margesLibelle.left;
      r.top += margesLibelle.top;
      r.right = interieur.right - margesLibelle.right;
      r.bottom -= margesLibelle.bottom;
      caption = r;
      break;
    }
    default:
      break;
  }
}

// Takes away the border first, then the inner margins, then the room of a visible caption.
void CCadreLibelle::GetRectInterieur(const RECT& r, RECT* interieur) const {
  CCadre::GetRectInterieur(r, interieur);
  int32_t gauche = nDpiDepuis96(margesInterieures.left), droite = nDpiDepuis96(margesInterieures.right);
  // The margins are stored for left-to-right reading, so they change sides when the frame is
  // mirrored.
  if (bDroiteAGauche) std::swap(gauche, droite);
  interieur->left += gauche;
  interieur->right -= droite;
  interieur->top += nDpiDepuis96(margesInterieures.top);
  interieur->bottom -= nDpiDepuis96(margesInterieures.bottom);
  if (!bLibelleVisible) return;
  // The cast is needed because nHauteurLibelle may fill the cached line height.
  auto* self = const_cast<CCadreLibelle*>(this);
  const int32_t h = self->styleLibelle.nAlignementEffectif();
  const int32_t H = self->nHauteurLibelle(), W = nDpiDepuis96(nLargeurLibelleStockee);
  switch (nModeLibelle) {
    case ox::kCaptionAboveBelow:
    case ox::kCaptionBeside:
      self->RetireLibelle(*interieur);
      break;
    case ox::kCaptionInBorder:
      interieur->top += H;
      break;
    case ox::kCaptionInside:
    case ox::kCaptionInsideWithMargins:
      // A right-aligned caption costs its stored width on the right. A left-aligned one costs
      // height at the top in the plain inside mode, but width on the left in the mode with
      // margins.
      if (h == ox::kDroite) interieur->right -= W;
      if (h == ox::kGauche) {
        if (nModeLibelle == ox::kCaptionInside)
          interieur->top += H;
        else
          interieur->left += W;
      }
      break;
    default:
      break;
  }
}

void CCadreLibelle::Mesure(CContexteDessin& contexte, const wchar_t* texte) {
  const int32_t n = nNombreLignes(texte);
  // Height and line count are settled before the width, because each may move the caption
  // rectangle that MesureLargeur starts from.
  if (nHauteurLigne < 0) {
    nHauteurLigne = nHauteurTexte();
    CalculeDisposition();
  }
  if (n != nLignes) {
    nLignes = n;
    CalculeDisposition();
  }
  MesureLargeur(contexte, texte);
}

void CCadreLibelle::MesureLargeur(CContexteDessin& contexte, const wchar_t* texte) {
  // Works on a copy, so measuring does not disturb the rectangle set by the layout.
  RECT mesure = styleLibelle.rect();
  styleLibelle.CalculeRect(&contexte, texte, &mesure, nGenre == ox::kFrameSeparator ? kMeasureCut : kMeasureFitted);
  nLargeurMesuree = mesure.right - mesure.left;
  // Only the separator layout depends on the measured width, so other kinds need no new layout.
  if (nGenre == ox::kFrameSeparator) CalculeDisposition();
}

void CCadreLibelle::MesureLibelle(CContexteDessin& contexte, const wchar_t* texte, int32_t mode, int32_t* largeur,
                                  int32_t* hauteur) {
  if (mode == ox::kMesureLibelleStyle) {
    styleLibelle.Mesure(&contexte, texte, largeur, hauteur, ox::kMesureCoupe, 0);
    return;
  }
  // In this mode either output pointer may be null.
  SIZE taille{};
  styleLibelle.MesureDC(&contexte, texte, kMeasureOneLine, 0, &taille);
  if (largeur) *largeur = taille.cx;
  if (hauteur) *hauteur = taille.cy;
}

namespace {
// Whether a caption may be wrapped at all: it has somewhere to break, or the text is in a language written
// without spaces.
bool bPeutCouper(const wchar_t* texte) {
  // An apostrophe counts as a place to break, as do space, tab and line ends. The text must not be
  // null.
  return wcspbrk(texte, L" \t\r\n'") != nullptr || ox::nPageCodeExecution() == ox::kPageCodeChinoisSimplifie;
}
}  // namespace

// Measures on one line first and wraps only if that is too wide. A text of 300 in a caption of 200
// is measured again at width 200, if word wrap is on, the text can break and the owner's caption
// kind allows it. Null or empty text gives 0 by 0.
void CCadreLibelle::MesureLibelleLimite(HDC dc, const wchar_t* texte, int32_t* largeur, int32_t* hauteur) {
  SIZE taille{};
  if (texte && texte[0]) {
    ox::WindowDc bureau;
    // The desktop context is taken only when the caller gives none.
    if (!dc) bureau = ox::WindowDc(GetDesktopWindow());
    const HDC mesure = dc ? dc : bureau.get();
    {
      CContexteDessin contexte(mesure, POINT{}, 0);
      styleLibelle.MesureDC(&contexte, texte, kMeasureOneLine, 0, &taille);
      const RECT& libelle = styleLibelle.rect();
      const int32_t disponible = libelle.right - libelle.left;
      const int32_t genre = pclProprietaire ? pclProprietaire->nGenreObjetLibelle() : 0;
      if (styleLibelle.bCoupureMots() && taille.cx > disponible && bPeutCouper(texte) && genre != kCaptionObjectKindA &&
          genre != kCaptionObjectKindB)
        styleLibelle.MesureDC(&contexte, texte, kMeasureWrapped, disponible, &taille);
    }
  }
  if (largeur) *largeur = taille.cx;
  if (hauteur) *hauteur = taille.cy;
}

// Rectangles and cached measures are copied together, so they agree without a new layout. m_source
// is not copied, and this frame keeps its own.
void CCadreLibelle::Copie(const CCadreLibelle& source) {
  CCadre::Copie(source);
  rect = source.rect;
  bLibelleVisible = source.bLibelleVisible;
  styleLibelle.Copie(source.styleLibelle);
  nModeLibelle = source.nModeLibelle;
  margesLibelle = source.margesLibelle;
  margesInterieures = source.margesInterieures;
  nLargeurLibelleStockee = source.nLargeurLibelleStockee;
  nHauteurLigne = source.nHauteurLigne;
  nLignes = source.nLignes;
  rectExterieur = source.rectExterieur;
  bCoupeLibelle = source.bCoupeLibelle;
  nDecalageHaut = source.nDecalageHaut;
  nLargeurMesuree = source.nLargeurMesuree;
}

void CCadreLibelle::DessineLibelleBord(CContexteDessin& contexte, const wchar_t* texte, bool grise) {
  // Measuring may change the layout, so it comes before drawing; a hidden or empty caption skips
  // it.
  if (bLibelleVisible && texte && texte[0]) Mesure(contexte, texte);
  DessineCadreEtLibelle(contexte, texte, grise, false);
}

void CCadreLibelle::DessineCadreEtLibelle(CContexteDessin& contexte, const wchar_t* texte, bool grise, bool garderFond,
                                          int32_t ecart) {
  if (!contexte.pclGetPeintre()) return;
  int32_t etat = 0;
  if (nModeLibelle == ox::kCaptionInBorder && bLibelleVisible && contexte.hDC) {
    // Filled before the caption's area is excluded from clipping, or that area would be left
    // unpainted.
    RemplitFondGDI(contexte, rectExterieur);
    RECT r = styleLibelle.rect();
    styleLibelle.CalculeRect(&contexte, texte ? texte : L"", &r, kMeasureCut);
    contexte.DecaleRect(r);
    etat = SaveDC(contexte.hDC);
    // The border line stops beside the caption.
    ExcludeClipRect(contexte.hDC, r.left - ecart, r.top, r.right + ecart, r.bottom);
  }
  if ((nModeLibelle == ox::kCaptionAboveBelow || nGenre == ox::kFrameSeparator) && bLibelleVisible) {
    RECT bande;
    // The caption's band lies outside the frame's own rectangle, so it is filled here. When there
    // is no band, SubtractRect returns zero and nothing is filled.
    if (SubtractRect(&bande, &rectExterieur, &rect)) RemplitFondGDI(contexte, bande);
  }
  CCadre::Dessine(contexte);
  // The clipping must be undone before the text is drawn, since it excludes the very place where
  // the caption goes. Zero means nothing was saved.
  if (etat) RestoreDC(contexte.hDC, etat);
  DessineTexteLibelle(contexte, texte, grise, garderFond);
}

void CCadreLibelle::DessineLibelle(CContexteDessin& contexte, const wchar_t* texte, bool grise) {
  DessineTexteLibelle(contexte, texte, grise, false);
}

void CCadreLibelle::DessineTexteLibelle(CContexteDessin& contexte, const wchar_t* texte, bool grise, bool garderFond) {
  if (!bLibelleVisible || !texte || !texte[0] || (contexte.nDrapeaux & ox::kDrawNoCaption)) return;
  int32_t etat = 0;
  if (bCoupeLibelle && contexte.hDC) {
    RECT interieur;
    // Excluding the interior confines the caption to the area around it, so long text cannot run
    // over the content.
    GetRectInterieur(rectExterieur, &interieur);
    contexte.DecaleRect(interieur);
    etat = SaveDC(contexte.hDC);
    ExcludeClipRect(contexte.hDC, interieur.left, interieur.top, interieur.right, interieur.bottom);
  }
  // This changes the style itself, so the default background colour stays set after the drawing.
  // Passing garderFond keeps the style's colour.
  if (!garderFond && (nGenre == ox::kFrameImage || !bFondUni() || (contexte.nDrapeaux & ox::kDrawCaptionOnly)))
    styleLibelle.SetCouleurFond(ox::kCouleurDefaut);
  styleLibelle.Dessine(&contexte, texte, grise);
  if (etat) RestoreDC(contexte.hDC, etat);
}

void CCadreLibelle::DessineEtat(CContexteDessin& contexte, const wchar_t* texte, int32_t etat) {
  // Saved because AppliqueEtat works on the frame itself; they are put back after drawing so that
  // the state's look lasts for one call.
  const int32_t genre = nGenre, largeur = nLargeur, cote = nCote;
  AppliqueEtat(etat);
  constexpr int32_t kDisabledState = 2;
  DessineLibelleBord(contexte, texte, etat == kDisabledState);
  nGenre = genre;
  nLargeur = largeur;
  nCote = cote;
}

void CCadreLibelle::DessineSansCadre(CContexteDessin& contexte, const wchar_t* texte, bool grise) {
  // The frame is left out only when the context asks for the caption alone; otherwise both are
  // drawn.
  if (contexte.nDrapeaux & ox::kDrawCaptionOnly)
    DessineLibelle(contexte, texte, grise);
  else
    DessineLibelleBord(contexte, texte, grise);
}

void CCadreLibelle::DessineAvecBalises(CContexteDessin& contexte, const wchar_t* texte, bool grise, HWND /*fenetre*/) {
  // Null text and text without the tag character take the ordinary path; only tagged text goes to
  // the markup drawing.
  if (!texte || !wcschr(texte, ox::kCaractereBalise)) {
    DessineLibelleBord(contexte, texte, grise);
    return;
  }
  CCadre::Dessine(contexte);
  CDessinTexteBalise dessin(&styleLibelle, texte);
  dessin.Dessine(&contexte, ox::kBaliseDecoupe, 0, nullptr);
}

// The order of the words is the record's format and must match Lit: base frame, version,
// visibility, style, mode, inner margins, width, line height, then the caption margins in a block.
void CCadreLibelle::Ecrit(CFluxMemoire& flux, CCadreLibelle& cadre) {
  CCadre::Ecrit(flux, cadre);
  flux.EcritEntier(ox::kCaptionRecordVersion);
  flux.EcritEntier(uint32_t(cadre.bLibelleVisible));
  cadre.styleLibelle.Ecrit(flux);
  flux.EcritEntier(uint32_t(cadre.nModeLibelle));
  for (LONG marge : {cadre.margesInterieures.left, cadre.margesInterieures.top, cadre.margesInterieures.right,
                     cadre.margesInterieures.bottom})
    flux.EcritEntier(uint32_t(marge));
  flux.EcritEntier(uint32_t(cadre.nLargeurLibelleStockee));
  const int32_t dpi = cadre.m_source ? cadre.m_source->nGetDPI() : kReferenceDpi;
  // The height is stored at 96 DPI, so 20 pixels at 120 DPI are written as 16.
  flux.EcritEntier(cadre.nHauteurLigne < 0 ? kUnknownHeightWord
                                           : uint32_t(MulDiv(cadre.nHauteurLigne, kReferenceDpi, dpi)));
  ox::BlocEcrit bloc(flux);
  for (LONG marge :
       {cadre.margesLibelle.left, cadre.margesLibelle.top, cadre.margesLibelle.right, cadre.margesLibelle.bottom})
    flux.EcritEntier(uint32_t(marge));
}

void CCadreLibelle::Lit(CFluxMemoire& flux, int32_t zoom, int32_t* marqueEchelle) {
  CCadre::Lit(flux, *this);
  uint32_t version = ox::nLitMot(flux);
  // A word outside the version range is already the first data word of a record without version. A
  // 1, for example, is below 602, so the stream steps back and the 1 is read again as the visible
  // flag.
  if (version < kFirstVersioned || version > kNewestReadable) {
    flux.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    version = kVersionlessLayout;
  }
  bLibelleVisible = ox::nLitMotSigne(flux) ? 1 : 0;
  styleLibelle.Lit(flux, zoom, marqueEchelle);
  // A negative mode is raised to 0.
  nModeLibelle = std::max(ox::nLitMotSigne(flux), 0);
  margesInterieures.left = ox::nLitLongueur(flux);
  margesInterieures.top = ox::nLitLongueur(flux);
  margesInterieures.right = ox::nLitLongueur(flux);
  margesInterieures.bottom = ox::nLitLongueur(flux);
  // Records before 605 carry no caption margins, so values left from earlier use are cleared.
  if (version < kWithCaptionMargins) SetRectEmpty(&margesLibelle);
  if (version >= kFirstVersioned) nLargeurLibelleStockee = ox::nLitLongueur(flux);
  if (version >= kWithLineHeight) {
    const int32_t hauteur = ox::nLitMotSigne(flux);
    const int32_t dpi = m_source ? m_source->nGetDPI() : kReferenceDpi;
    // The reverse of the conversion in Ecrit: 16 becomes 20 at 120 DPI. A negative word leaves the
    // height unknown until it is first needed.
    nHauteurLigne = hauteur >= 0 ? MulDiv(hauteur, dpi, kReferenceDpi) : ox::kUnknownLineHeight;
  }
  ox::BlocLu bloc(flux);
  // Records before 604 have no block, which the false argument reports.
  bloc.Ouvre(version >= kWithBlock);
  if (version >= kWithCaptionMargins) {
    margesLibelle.left = ox::nLitLongueur(flux);
    margesLibelle.top = ox::nLitLongueur(flux);
    margesLibelle.right = ox::nLitLongueur(flux);
    margesLibelle.bottom = ox::nLitLongueur(flux);
  }
  bloc.Ferme();
  // No layout is run here; the rectangles follow at the next call that does so, such as
  // SetRectExterieur.
  if (!bFondUni()) styleLibelle.SetCouleurFond(ox::kCouleurDefaut);
}

CCadreLibelleMultiligne::CCadreLibelleMultiligne(CSourceDPI* source) : CCadreLibelle(source) {
  styleLibelle.SetCoupureMots(true);
}

void CCadreLibelleMultiligne::DessineLibelleBord(CContexteDessin& contexte, const wchar_t* texte, bool grise) {
  CChaine coupe;
  coupe.Affecte(texte ? texte : L"");
  // A negative count keeps the whole text, and 0 keeps none of it.
  if (nLignesConservees >= 0) {
    // The text ends at the line break that closes its last kept line.
    const wchar_t* debut = coupe.pszOuVide();
    const wchar_t* fin = nLignesConservees == 0 ? debut : nullptr;
    // For "a\r\nb\r\nc" with two lines kept, the first break is at 1 and the search goes on from
    // 3; the second, at 4, ends the text as "a\r\nb". With fewer breaks than asked for, the text
    // stays whole.
    for (int32_t n = 0, depuis = 0; !fin && n < nLignesConservees; ++n) {
      const wchar_t* saut = wcsstr(debut + depuis, L"\r\n");
      if (!saut) break;
      if (n + 1 == nLignesConservees) fin = saut;
      depuis = int32_t(saut - debut) + 2;
    }
    if (fin) coupe.Tronque(int32_t(fin - debut));
  }
  // Fetched again after the cut instead of reusing the earlier pointer.
  const wchar_t* libelle = coupe.pszOuVide();
  nHauteurLigne = nHauteurTexte();
  // The kept count sets the height even when the text has fewer lines, so three kept lines reserve
  // three.
  nLignes = nLignesConservees > 0 ? nLignesConservees : nNombreLignes(libelle);
  CalculeDisposition();
  // Mesure is not used here because it would replace nLignes with the count found in the text.
  if (bLibelleVisible && libelle[0]) MesureLargeur(contexte, libelle);
  DessineCadreEtLibelle(contexte, libelle, grise, true, kCaptionGap);
}
