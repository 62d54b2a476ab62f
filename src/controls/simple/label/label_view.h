// CVueChampLibelle_Win32: the view of the static text. It formats the label's value through the display mask and
// draws the text with the label's frame with caption: plain, marked up or in styled runs, with the blinking and
// scrolling effects and the automatic width of window titles.
#ifndef CONTROLS_SIMPLE_LABEL_LABEL_VIEW_H_
#define CONTROLS_SIMPLE_LABEL_LABEL_VIEW_H_

#include <stdint.h>

#include "controls/base/control_view.h"
#include "core/strings/wide_string.h"

class CChampLibelle;
class CCadreLibelle;
class CSurlignageRecherche;

class CVueChampLibelle_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampLibelle_Win32(CChampLibelle* pclLibelle);
  ~CVueChampLibelle_Win32() override;

  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }

  // The label's value formatted through its display mask, rebuilt at each call.
  const wchar_t* pszGetTexteFormate();

  // The effect's phase: the blink phase (0 or 1), or the scroll offset in pixels.
  int32_t nPhase = 0;

 private:
  CChampLibelle& Libelle() const;
  void DessineTexte(CContexteDessin& contexte, const wchar_t* pszTexte);
  void DessineSimple(CContexteDessin& contexte, const wchar_t* pszTexte);
  void DessineSurligne(CContexteDessin& contexte, const wchar_t* pszTexte, CSurlignageRecherche& surlignage);
  void DessineColore(CContexteDessin& contexte, const wchar_t* pszTexte);
  void DessineBalise(CContexteDessin& contexte, const wchar_t* pszTexte);
  void DessineHorsEcran(CContexteDessin& contexte);
  // The frame of a window title (frame kind 24) narrows to its text, never beyond the label.
  void AjusteLargeurTitre(CContexteDessin& contexte, const wchar_t* pszTexte);

  CChaine m_sTexteFormate;
};

#endif  // CONTROLS_SIMPLE_LABEL_LABEL_VIEW_H_
