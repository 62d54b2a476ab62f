/*
 * Keeps the settings and the lifetime of a text style and turns the settings into DrawText format
 * flags. A style starts with one reference; pclGetInterface adds one for its caller, and
 * nLibereReference deletes the style when the last one goes, which takes the interface object with
 * it. Some setters also update or drop what was built from the old value, such as the rich-text
 * editor or the cached line height. nFormat reads the stored fields afresh at each call.
 */
#include "draw/text/text_style.h"

#include <windows.h>

#include "bridge/vm/vm_services.h"
#include "core/strings/text_compare.h"
#include "draw/fonts/font_settings.h"
#include "draw/rich_text/rich_text_editor.h"
#include "draw/text/text_style_interface.h"

namespace {
constexpr uint32_t kFormatLigne = DT_EXPANDTABS | DT_SINGLELINE;
constexpr uint32_t kFormatMotsCoupes = DT_EXPANDTABS | DT_WORDBREAK;
constexpr uint32_t kFormatEdition = DT_EXPANDTABS | DT_EDITCONTROL;
}  // namespace

uint32_t ox::nPageCodeExecution() { return nPageCodeAnsiVM(); }

CStyleTexte::CStyleTexte(CSourceDPI* source) : m_police(source) {}

// The editor is released before the hidden window that can be its parent, since destroying a
// parent window destroys its children too. The interface object goes last and deletes itself.
CStyleTexte::~CStyleTexte() {
  LibereEditeurRiche();
  ox::DetruitFenetreRiche(m_fenetreRTF);
  if (m_interface) m_interface->DetacheStyle();
}

ox::InterfaceStyleTexte* CStyleTexte::pclGetInterface() {
  if (!m_interface) pclCreeInterface();
  AjouteReference();
  return m_interface;
}

void CStyleTexte::AjouteReference() {
  if (bCompteursVerrouilles()) {
    InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_references));
  } else {
    m_references = m_references + 1;
  }
}

int32_t CStyleTexte::nOteReference() {
  const int32_t left = m_references - 1;
  m_references = left;
  return left;
}

ox::InterfaceStyleTexte* CStyleTexte::pclCreeInterface() {
  if (!m_interface) m_interface = new ox::InterfaceStyleTexte(this);
  return m_interface;
}

// The result is the value given by the decrement, not a second read of the count: once the count
// is down, another thread may already have deleted the style. m_references must stay the first
// data member, or this would count down another field.
int32_t nLibereReference(CStyleTexte* style) {
  if (!style) return 0;
  // The count is the word after the table pointer: the same release serves the style elements.
  auto* count = reinterpret_cast<volatile LONG*>(reinterpret_cast<void**>(style) + 1);
  int32_t left;
  if (bCompteursVerrouilles()) {
    left = InterlockedDecrement(count);
  } else {
    left = *count - 1;
    *count = left;
  }
  if (left == 0) delete style;
  return left;
}

void CStyleTexte::Copie(const CStyleTexte& source) {
  m_couleurFond = source.m_couleurFond;
  m_rtf = source.m_rtf;
  m_alignementH = source.m_alignementH;
  m_alignementV = source.m_alignementV;
  m_rect = source.m_rect;
  m_proprietaire = source.m_proprietaire;
  m_police = source.m_police;
  m_multiligne = source.m_multiligne;
  m_coupureMots = source.m_coupureMots;
  m_effet = source.m_effet;
  m_couleurOmbre = source.m_couleurOmbre;
  m_couleurLumiere = source.m_couleurLumiere;
  m_rtfCouleurPolice = source.m_rtfCouleurPolice;
  m_rtfZoomNumerateur = source.m_rtfZoomNumerateur;
  m_rtfZoomDenominateur = source.m_rtfZoomDenominateur;
  m_prefixe = source.m_prefixe;
  m_decoupage = source.m_decoupage;
  m_formatSupplementaire = source.m_formatSupplementaire;
  m_hauteurLigne = source.m_hauteurLigne;
  m_marge = source.m_marge;
  m_pageCode = source.m_pageCode;
  // Styles share one editor, each with its own reference; a style that already has an editor keeps
  // it. The hidden window is left out of the copy because each destructor destroys its own.
  if (source.m_editeurRTF && !m_editeurRTF) {
    m_editeurRTF = source.m_editeurRTF;
    m_editeurRTF->AjouteReference();
    m_proprietaire = source.m_proprietaire;
  }
}

void CStyleTexte::SetAlignement(uint32_t vertical, uint32_t horizontal) {
  const int32_t newVertical = vertical == ox::kAlignementInchange ? m_alignementV : int32_t(vertical);
  const int32_t newHorizontal = horizontal == ox::kAlignementInchange ? m_alignementH : int32_t(horizontal);
  // Setting the same alignment again stops here, so the loaded editor survives.
  if (newVertical == m_alignementV && newHorizontal == m_alignementH) return;
  m_alignementV = newVertical;
  m_alignementH = newHorizontal;
  // The editor was made for the former alignment: the next rich text makes it again.
  LibereEditeurRiche();
}

void CStyleTexte::SetCouleurFond(uint32_t colour) {
  m_couleurFond = colour;
  if (m_editeurRTF) m_editeurRTF->SetCouleurFond(colour);
}

void CStyleTexte::SetPageCode(int32_t codePage) {
  m_pageCode = codePage;
  if (m_rtf && m_editeurRTF) m_editeurRTF->SetPageCode(codePage);
}

void CStyleTexte::SetPolice(const LOGFONTW& font) {
  m_police.SetLogFont(&font);
  // The line height cached for the former font no longer holds.
  m_hauteurLigne = 0;
}

void CStyleTexte::SetLogFont(const LOGFONTW* font) {
  if (!font) return;
  const LOGFONTW copy = *font;
  SetPolice(copy);
}

void CStyleTexte::GetLogFont(LOGFONTW& font) { m_police.GetLogFont(font); }

void CStyleTexte::GetLogFont96(LOGFONTW& font) {
  LOGFONTW made = {};
  GetObjectW(m_police.hGetFont(), sizeof made, &made);
  LogFontVers96(&font, made, m_police.nGetDPI());
}

// MulDiv rounds to the nearest integer: with a reference of 96, a height of -24 at 144 dpi becomes
// -16. The sign, which tells character height from cell height, is kept.
void LogFontVers96(LOGFONTW* out, const LOGFONTW& font, int32_t dpi) {
  *out = font;
  out->lfHeight = MulDiv(font.lfHeight, ox::kDpiReference, dpi);
  out->lfWidth = MulDiv(font.lfWidth, ox::kDpiReference, dpi);
}

void CStyleTexte::SetSourceDPI(CSourceDPI* source) {
  m_police.SetSourceDPI(source);
  m_hauteurLigne = -1;
}

// Right-to-left reading turns left into right; centred, right and justified come back as they were
// set.
int32_t CStyleTexte::nAlignementEffectif() const {
  return m_alignementH == ox::kGauche && m_droiteAGauche ? ox::kDroite : m_alignementH;
}

bool CStyleTexte::bEllipseMultiligne(const wchar_t* text) {
  if (m_formatSupplementaire != DT_END_ELLIPSIS || !m_multiligne) return false;
  // Two full lines must fit: with 16-pixel lines a height of 32 passes and 31 does not.
  if (m_rect.bottom - m_rect.top < 2 * nHauteurLigne(nullptr)) return false;
  return m_coupureMots || (text && wcschr(text, L'\n'));
}

uint32_t CStyleTexte::nFormat(const wchar_t* text) const {
  uint32_t flags = !m_multiligne ? kFormatLigne : m_coupureMots ? kFormatMotsCoupes : kFormatEdition;
  if (!m_prefixe) flags |= DT_NOPREFIX;
  if (m_alignementH == ox::kCentre) flags |= DT_CENTER;
  if (m_alignementH == ox::kDroite && m_multiligne && !m_sansDroiteMultiligne) flags |= DT_RIGHT;
  if (!m_decoupage) flags |= DT_NOCLIP;
  // A path ellipsis forces a single line. Any other ellipsis does so too, unless
  // bEllipseMultiligne accepts the text; then the wrapping flags stay and the ellipsis flag is
  // left out. For example, DT_END_ELLIPSIS in a rectangle one line high loses DT_WORDBREAK and
  // gains DT_SINGLELINE.
  if (m_formatSupplementaire == DT_PATH_ELLIPSIS ||
      (m_formatSupplementaire != 0 && !const_cast<CStyleTexte*>(this)->bEllipseMultiligne(text))) {
    flags = ((m_formatSupplementaire | flags) & ~uint32_t(DT_WORDBREAK | DT_EDITCONTROL)) | DT_SINGLELINE;
  }
  if (m_droiteAGauche) flags |= DT_RTLREADING;
  if (m_multiligne && ox::nPageCodeExecution() == ox::kPageCodeChinoisSimplifie) flags |= DT_EXTERNALLEADING;
  return flags;
}
