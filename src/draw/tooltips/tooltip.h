// CInfoBulle: the tooltip of a window, in which each control with a tooltip text is a tool named by its native
// window. It drives the system's tooltip window and paints it itself whenever that window cannot show the text as
// wanted: a thick frame, marked-up or rich text, several lines, UTF-8 texts or the application's own colours on
// a themed tooltip.
#ifndef DRAW_TOOLTIPS_TOOLTIP_H_
#define DRAW_TOOLTIPS_TOOLTIP_H_

#include <windows.h>

#include <commctrl.h>
#include <stdint.h>

#include <ox220obj/private_messages.h>

#include "core/containers/message_map.h"
#include "core/strings/wide_string.h"
#include "draw/frames/frame_caption.h"

class CChamp;
class CSourceDPI;

namespace ox {
// Flags of `CInfoBulle::MajOutil`.
enum TooltipUpdateFlag : uint32_t {
  kTooltipKeepMouseMove = 0x4,  // leave a pending WM_MOUSEMOVE in the queue
  kTooltipUnlessVisible = 0x8,  // do nothing while the tip is shown: its text did not change
};
// The private message of the over-the-control mode that empties the current tool's text.
inline constexpr UINT kMessageBulleVide = kMessageMouseLeft;
// The private message that the tooltip's wrapper answers with 0.
inline constexpr UINT kMessageBulleNeutre = kMessageReadValue;
// Settings of the tooltips when the application gives none.
inline constexpr int32_t kTooltipDelayDefault = -1;
inline constexpr int32_t kTooltipDelayMax = 0x7FFF;
// A delay or colour that `SetDelai` or `SetCouleurs` take as the system's own.
inline constexpr uint32_t kTooltipColourDefault = static_cast<uint32_t>(-3);
}  // namespace ox

class CFenetreBulle;

// The tooltip of one owner window. Tools are native windows (TTF_IDISHWND) whose mouse messages the controls
// relay; texts are handed over at display time when they are long, several lines or painted here.
class CInfoBulle {
 public:
  // Makes the tooltip window at once when there is an owner window. `pclFenetre` is the window's own control,
  // whose resolution the tooltip's lengths follow.
  explicit CInfoBulle(HWND hProprietaire, CChamp* pclFenetre = nullptr);
  CInfoBulle(const CInfoBulle&) = delete;
  CInfoBulle& operator=(const CInfoBulle&) = delete;
  ~CInfoBulle();

  bool AjouteOutil(HWND hOutil, const wchar_t* pszTexte);
  // Gives the tool its new text; see `ox::TooltipUpdateFlag`.
  void MajOutil(HWND hOutil, const wchar_t* pszTexte, uint32_t nDrapeaux);
  // Removes the tool (0: the current one).
  void SupprimeOutil(HWND hOutil);
  bool bOutilExiste(HWND hOutil);
  // The mouse went over a window that relays nothing to this tooltip: a tip that is shown, or waits for its delay,
  // for another tool is dropped.
  void LibereBulleEnAttente(HWND hFenetre);
  void Active(bool bActive);
  // Colour codes; kTooltipColourDefault for the system's tooltip colours.
  void SetCouleurs(uint32_t nFond, uint32_t nTexte);
  // The initial delay, or the display (auto-pop) delay, in milliseconds; -1 for the system's.
  void SetDelai(bool bInitial, int32_t nMillisecondes);
  // The over-the-control mode of the tool being registered: the tip lies exactly over the control.
  void SetSurControle(bool bSurControle) { m_bSurControle = bSurControle; }
  bool bSurControle() const { return m_bSurControle; }

  // Answers of the notifications that the owner window passes on.
  LRESULT OnGetDispInfo(NMTTDISPINFOW& info);
  bool bOnShow(const NMHDR& entete);
  // The rectangle and look that the control's tooltip would have at a screen point.
  void CalculeBulle(CChamp& champ, bool bRiche, RECT& rect, CCadreLibelle& cadre, int32_t x, int32_t y);

  HWND hGetFenetre() const { return m_hInfoBulle; }
  bool bDessinPersonnalise() const { return m_bDessinPerso; }
  // The text of the tool being shown, as the last notification found it.
  const CChaine& sGetTexteAffiche() const { return m_sTexteAffiche; }

  // The wrapper hands every message of the tooltip window here; the result is in lResultat when handled.
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // Whether the text (null: the shown text) must be painted here rather than by the system's tooltip.
  bool bDessinPerso(const wchar_t* pszTexte);
  // The size of the text as painted here, frame included unless told otherwise.
  void Mesure(const wchar_t* pszTexte, int32_t* pLargeur, int32_t* pHauteur, bool bSansCadre);
  void Dessine(HDC hdc);

 private:
  void CreeFenetre();
  void InitApparence();
  void RemplitOutil(TTTOOLINFOW& outil, HWND hOutil, const wchar_t* pszTexte) const;
  const wchar_t* pszTexteOutil(const wchar_t* pszTexte);
  // The frame width and the largest width, in the owner's pixels.
  int32_t nLargeurCadre() const;
  int32_t nLargeurMax() const;
  CChamp* pclChampProprietaire() const;
  int32_t nHauteurTexte(const wchar_t* pszTexte);
  void ReduitTexte(CChaine& sTexte, int32_t nHauteurLimite);
  void DessineTexteBalise(CContexteDessin& contexte, const wchar_t* pszTexte, const RECT& rect);
  void ModeRiche(bool bRiche);
  void GardeSurEcran(WINDOWPOS& position) const;

  CCadreLibelle m_apparence;
  HWND m_hInfoBulle = nullptr;
  HWND m_hProprietaire;
  CChaine m_sTexteEnregistre;
  CFenetreBulle* m_pclEnveloppe = nullptr;
  CChaine m_sTexteAffiche;
  bool m_bDessinPerso = false;  // once set, for the tooltip's life
  bool m_bSurControle = false;
  HWND m_hOutil = nullptr;
  int32_t m_nLargeurPerso = 0;
  int32_t m_nHauteurPerso = 0;
  CChamp* m_pclFenetre;
  CChaine m_sTexteAffichage;
};

#endif  // DRAW_TOOLTIPS_TOOLTIP_H_
