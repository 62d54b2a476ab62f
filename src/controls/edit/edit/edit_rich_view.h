// CVueChampSaisieRTF_Win32: the view of a rich-text edit, on the system's rich-edit window.
#ifndef CONTROLS_EDIT_EDIT_EDIT_RICH_VIEW_H_
#define CONTROLS_EDIT_EDIT_EDIT_RICH_VIEW_H_

#include <windows.h>

#include <richedit.h>

#include <stdint.h>

#include "controls/edit/edit/edit_view.h"

// Shows a rich-text edit in a rich-edit window: the text goes in and out as RTF through streams, the selection
// and the character format are the window's, and the window may zoom. What it does not replace is the plain
// view's, on the same window.
class CVueChampSaisieRTF_Win32 : public CVueChampSaisie_Win32 {
 public:
  explicit CVueChampSaisieRTF_Win32(CChampSaisie* pclSaisie);

  // Decided each time the window is made: the older class without the newer library or when the edit asks for
  // it, the ink class when the edit takes ink and the ink library is there.
  const wchar_t* pszGetClasseFenetre() const override;

  // A text that begins with "{\rtf1" goes in as RTF, any other as plain text.
  void SetTexte(const wchar_t* pszTexte, int32_t nLongueur) override;
  // The content as RTF.
  void GetTexte(CChaine& sTexte) override;
  void SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) override;
  void GetSelection(int32_t& nDebut, int32_t& nFin) override;
  void GetPositionDepuisCaractere(int32_t nIndex, POINT& point) override;
  int32_t nGetCaractereDepuisPosition(int32_t x, int32_t y) override;
  void SetCouleurFond(uint32_t nCouleur) override;
  void InsereTexte(const wchar_t* pszTexte) override { InsereTexteRiche(pszTexte); }

  // RTF goes in at the selection as RTF, any other text as text.
  void InsereTexteRiche(const wchar_t* pszTexte);
  // False without a zoom (a ratio of 1, or none set).
  bool bGetZoom(int32_t& nNumerateur, int32_t& nDenominateur);
  bool bSetZoom(int32_t nNumerateur, int32_t nDenominateur);
  // The character format given to the selection; bold, italics, size or face in a table column's editor stop
  // later fonts from replacing it.
  void SetFormatSelection(CHARFORMAT2W& format);
  void SetFormatParagraphe(PARAFORMAT2& format);
  // The selection's character format, the mask telling what the whole selection shares.
  void GetFormatSelection(CHARFORMAT2W& format);
  bool bFormatApplique() const { return m_bFormate; }

 private:
  // Streams bytes in with the format (SF_RTF or SF_TEXT, with SFF_SELECTION or not).
  void EnvoieFlux(WPARAM nFormat, const void* pOctets, size_t nOctets);

  uint32_t m_nCouleurFondRiche;
  bool m_bFormate = false;  // a format of bold, italics, size or face was applied in a column's editor
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_RICH_VIEW_H_
