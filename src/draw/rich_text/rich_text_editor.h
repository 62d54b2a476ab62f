// The hidden rich-text editor through which text styles measure and draw RTF texts: a private edit control in
// rich-text mode, loaded with a text, answers the content's height for a width and its requested size, and prints
// the content into any device context.
#ifndef DRAW_RICH_TEXT_RICH_TEXT_EDITOR_H_
#define DRAW_RICH_TEXT_RICH_TEXT_EDITOR_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/private_messages.h>

#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"

class CChamp;
class CChampSaisie;

namespace ox {
// The private message that asks the thread of a rich-text parent window to make a style's editor (wParam: the
// style).
inline constexpr UINT kMessageCreeSaisieRiche = kMessageCreateRichEditor;
// Where the editor's window waits, out of sight, and where a style's own hidden parent window lies.
inline constexpr int32_t kPositionEditeurRiche = -2000;
inline constexpr int32_t kPositionParentRiche = -4000;
inline constexpr wchar_t kTitreParentRiche[] = L"OXRTFWndParent";
// The tallest content that is measured, in pixels: a taller one answers 0.
inline constexpr int32_t kHauteurMaxRiche = 4096;
// A style's own hidden parent window, for an owner without windows: out of sight, answering the request of another
// thread to make the style's editor.
HWND hCreeParentRiche();
// Destroys a window of the renderer on its own thread, the call waiting for it: no other thread can destroy it.
void DetruitFenetreRiche(HWND hWnd);
}  // namespace ox

// How a style wants its editor: the layout and colours that it renders with.
struct ConfigEditeurRiche {
  bool bMultiligne = true;
  bool bDroite = false;              // right-aligned paragraphs
  uint32_t nCouleurFond = 0;         // a colour code; the default colour and no colour leave the background alone
  int32_t nPageCode = 0;             // 0, or 65001 for texts in UTF-8
  CChamp* pclFenetreMere = nullptr;  // the window object that holds the style's owner, when there is one
};

// The renderer: the library's edit control (type 2) in rich-text mode, set up as a borderless, read-only renderer
// with every automatic feature blocked, its window under a small host window of its own, which receives its
// notifications (its resize requests among them) so that no control sees them. Counted: copies of a style share it.
class CEditeurTexteRiche : public CObjetReference {
 public:
  CEditeurTexteRiche() = default;
  ~CEditeurTexteRiche() override;

  // Makes the edit and its windows as children of the parent window; false when the rich-edit library, the memory
  // for the edit or a window is missing.
  bool bCree(HWND hParent, const ConfigEditeurRiche& config);
  // The editor's own window, null once it was destroyed.
  HWND hGetHwnd() const { return m_hEdition && IsWindow(m_hEdition) ? m_hEdition : nullptr; }
  // The private edit that renders, null once its window could not be made.
  CChampSaisie* pclGetSaisie() const { return m_pclSaisie; }

  // The text as it was loaded, which a style compares before loading again.
  const CChaine& sTexteCharge() const { return m_sCharge; }
  // Loads a text: RTF as rich text, anything else as plain text.
  void SetTexteFenetre(const wchar_t* pszTexte);
  // Forgets what was loaded, so that the next load happens even for the same text.
  void OublieTexte() { m_sCharge.Vide(); }
  // The content as plain text (paragraphs end with CR LF) and as RTF.
  void GetTexte(CChaine& sTexte) const;
  void GetTexteRiche(CChaine& sTexte) const;

  // The content's height in pixels for a width; 0 when it passes the limit.
  int32_t nHauteurPourLargeur(HDC hdc, int32_t nLargeur);
  // The content's size within the limits (the width is the content's requested one, at most the limit).
  bool bMesure(HDC hdc, SIZE* pTaille, int32_t nLargeurMax, int32_t nHauteurMax);
  // The width that the content asks for (its resize request), in pixels.
  int32_t nLargeurDemandee();
  // Paints the content into the rectangle of the device context.
  void Imprime(HDC hdc, const RECT& rect);
  // A transparent editor leaves what lies under its content as it is when it paints; an opaque one paints its
  // background colour first (the system's window colour for the default colour).
  void SetTransparent(bool bTransparent);
  bool bTransparent() const { return m_bTransparent; }

  // The whole text in one colour.
  void SetCouleurTexte(COLORREF couleur);
  // The colour of what the text leaves uncoloured (the automatic colour), and of text typed later; the colours
  // that the text gives stay.
  void SetCouleurSansCouleur(COLORREF couleur);
  void SetCouleurFond(uint32_t nCouleur);
  void SetPageCode(int32_t nPageCode);
  // False when the zoom ratio is 1 or none is set.
  bool bGetZoom(int32_t* pNumerateur, int32_t* pDenominateur) const;
  void SetZoom(int32_t nNumerateur, int32_t nDenominateur);
  // Gives the characters [first, first + count) a background colour.
  void SurligneSelection(int32_t nPremier, int32_t nNombre, COLORREF couleur);

  // Called by the host window with the editor's resize request.
  void SetDemande(const RECT& rect) { m_rcDemande = rect; }
  // Called by the host window, on the windows' thread, with a message that another thread sent to the editor.
  LRESULT nRelaie(UINT nMessage, WPARAM wParam, LPARAM lParam) const;

 private:
  void DetruitFenetres();
  // A message straight to the rich-edit window, past the edit's own handling of it.
  LRESULT nEnvoie(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // The edit set up as a renderer, its window made under the host window; false when it could not be.
  bool bCreeSaisie();
  // Paints the content over what the rectangle holds; false when no buffer could be made for it.
  bool bImprimeTransparent(HDC hdc, const RECT& rect);
  void Dimensionne(int32_t nLargeur, int32_t nHauteur) const;
  void MetRectTexteParDefaut() const;
  HWND m_hHote = nullptr;
  DWORD m_nThread = 0;                  // the thread of the editor's windows
  CChampSaisie* m_pclSaisie = nullptr;  // one reference
  HWND m_hEdition = nullptr;
  ConfigEditeurRiche m_config;
  CChaine m_sCharge;
  RECT m_rcDemande = {};
  bool m_bTransparent = false;
  // The colour given to the uncoloured characters of the loaded text, once given.
  bool m_bCouleurDonnee = false;
  COLORREF m_couleurDonnee = 0;
};

#endif  // DRAW_RICH_TEXT_RICH_TEXT_EDITOR_H_
