// Rich text of a text style: the hidden editor that measures and draws RTF texts, found or made under the
// owner's window on that window's thread, and loaded only when the text changed.
#include <algorithm>

#include "controls/base/control.h"
#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"
#include "core/system/sent_requests.h"
#include "draw/context/drawing_context.h"
#include "draw/rich_text/rich_text_editor.h"
#include "draw/text/text_style.h"

void CStyleTexte::LibereEditeurRiche() {
  ox::Reference<CEditeurTexteRiche>::Adopt(std::exchange(m_editeurRTF, nullptr)).Reset();
}

HWND CStyleTexte::hGetFenetreParente() {
  if (!m_proprietaire) return nullptr;
  if (CChamp* fenetre = m_proprietaire->pclGetChampFenetreMere())
    if (HWND hFenetre = fenetre->hGetHwnd()) return hFenetre;
  if (HWND hPropre = m_proprietaire->hGetHwnd()) {
    if (HWND hParent = GetParent(hPropre)) return hParent;
    return hPropre;
  }
  if (m_fenetreRTF && IsWindow(m_fenetreRTF)) return m_fenetreRTF;
  m_fenetreRTF = ox::hCreeParentRiche();
  return m_fenetreRTF;
}

void CStyleTexte::CreeSaisieRiche() {
  if (m_editeurRTF && m_editeurRTF->hGetHwnd()) return;
  LibereEditeurRiche();  // one whose window went away is made again
  if (!m_proprietaire) return;
  const HWND hParent = hGetFenetreParente();
  if (!hParent) return;
  if (GetWindowThreadProcessId(hParent, nullptr) != GetCurrentThreadId()) {
    // A window belongs to its thread: the parent's thread makes the editor, and this call waits for it.
    ox::nEnvoieRequete(hParent, ox::kMessageCreeSaisieRiche, reinterpret_cast<WPARAM>(this), 0, this);
    return;
  }
  ConfigEditeurRiche config;
  config.bMultiligne = m_multiligne != 0;
  config.bDroite = m_alignementH == ox::kDroite;
  config.nCouleurFond = m_couleurFond;
  config.nPageCode = m_pageCode;
  config.pclFenetreMere = m_proprietaire->pclGetChampFenetreMere();
  auto editeur = ox::Reference<CEditeurTexteRiche>::Adopt(new CEditeurTexteRiche);
  if (!editeur->bCree(hParent, config)) return;
  m_editeurRTF = editeur.Detach();  // the style's reference
}

void CStyleTexte::ChargeSiChange(const wchar_t* text) {
  if (!m_editeurRTF) return;
  const wchar_t* texte = text ? text : L"";
  if (!m_editeurRTF->sTexteCharge().bEgal(texte)) m_editeurRTF->SetTexteFenetre(texte);
}

bool CStyleTexte::bChargeTexteRiche(const wchar_t* text) {
  CreeSaisieRiche();
  if (!m_editeurRTF) return false;
  ChargeSiChange(text);
  return true;
}

void CStyleTexte::TexteBrutRiche(CChaine& text) {
  text.Vide();
  if (m_editeurRTF) m_editeurRTF->GetTexte(text);
}

void CStyleTexte::TexteRicheEditeur(CChaine& text) {
  text.Vide();
  if (!m_editeurRTF) return;
  m_editeurRTF->GetTexteRiche(text);
  // What the editor hands back is what it holds now.
  m_editeurRTF->SetTexteFenetre(text.pszOuVide());
}

int32_t CStyleTexte::SetTexteRiche(HDC dc, int32_t width, const wchar_t* text) {
  if (!bChargeTexteRiche(text) || width <= 0) return 0;
  return m_editeurRTF->nHauteurPourLargeur(dc, width);
}

int32_t CStyleTexte::AffecteTexteRiche(const wchar_t* text) {
  CreeSaisieRiche();
  if (!m_editeurRTF) return 0;
  m_editeurRTF->SetTexteFenetre(text);
  return m_editeurRTF->nLargeurDemandee();
}

int32_t CStyleTexte::nHauteurIdealeRTF(const wchar_t* text) {
  if (!bChargeTexteRiche(text)) return 0;
  SIZE taille = {};
  m_editeurRTF->bMesure(nullptr, &taille, std::max<LONG>(m_rect.right - m_rect.left, 1), 0);
  return taille.cy;
}

bool CStyleTexte::bMesureRTF(const wchar_t* text, SIZE* size, int32_t widthLimit, int32_t heightLimit) {
  if (size) *size = SIZE{};
  CreeSaisieRiche();
  if (!m_editeurRTF) return false;
  m_editeurRTF->SetTexteFenetre(text);
  return m_editeurRTF->bMesure(nullptr, size, widthLimit, heightLimit);
}

int32_t CStyleTexte::nHauteurRTF(HDC dc, const wchar_t* text, int32_t width) {
  if (width <= 0 || !text || !text[0]) return 0;
  if (!bEstTexteRTF(text) && !m_coupureMots && !wcschr(text, L'\n')) {
    // A plain line: no editor is needed to know its height.
    CContexteDessin ctx(dc, POINT{}, 0);
    return nHauteurLigne(dc ? &ctx : nullptr);
  }
  if (!bChargeTexteRiche(text)) return 0;
  return m_editeurRTF->nHauteurPourLargeur(dc, width);
}

bool CStyleTexte::SurligneRTF(int32_t first, int32_t count, COLORREF colour) {
  if (!m_editeurRTF) return false;
  m_editeurRTF->SurligneSelection(first, count, colour);
  return true;
}

void CStyleTexte::DessineRTF(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled) {
  if (!ctx || !ctx->hDC || !bChargeTexteRiche(text)) return;
  CEditeurTexteRiche& editeur = *m_editeurRTF;
  ctx->DecaleRect(rect);
  if (m_alignementV == ox::kMilieu) {
    const int32_t hauteur = editeur.nHauteurPourLargeur(ctx->hDC, rect.right - rect.left);
    if (hauteur > 0 && hauteur < rect.bottom - rect.top) rect.top += (rect.bottom - rect.top - hauteur) / 2;
  }
  if (!disabled) {
    if (m_rtfCouleurPolice) editeur.SetCouleurSansCouleur(nCouleurRGB(m_police.nGetCouleur()));
    int32_t numerateur = 0, denominateur = 0;
    if (m_rtfZoomNumerateur)
      editeur.SetZoom(m_rtfZoomNumerateur, m_rtfZoomDenominateur);
    else if (editeur.bGetZoom(&numerateur, &denominateur))
      editeur.SetZoom(100, 100);
    editeur.SetTransparent(bCouleurParDefaut(m_couleurFond));
    editeur.Imprime(ctx->hDC, rect);
    return;
  }
  // Disabled: embossed, a light copy one pixel right and down under a shadow copy in place. The light copy lays
  // the style's background, when it has one, under both.
  RECT decale = rect;
  OffsetRect(&decale, 1, 1);
  decale.bottom = rect.bottom;
  editeur.SetTransparent(bCouleurParDefaut(m_couleurFond));
  editeur.SetCouleurTexte(nCouleurRGB(ox::kCouleur3DClair));
  editeur.Imprime(ctx->hDC, decale);
  SetBkMode(ctx->hDC, TRANSPARENT);
  editeur.SetTransparent(true);
  editeur.SetCouleurTexte(nCouleurRGB(ox::kCouleur3DOmbre));
  editeur.Imprime(ctx->hDC, rect);
  // The colours were forced on the whole text: the next use loads it afresh.
  editeur.OublieTexte();
}
