// The style of edit fields (the typed text's font and colour, the input zone's frame, the scroll bars, an
// optional second text style and a frame with one picture), and the combo box's style built on it.
#ifndef DRAW_ELEMENTS_EDIT_ELEMENT_H_
#define DRAW_ELEMENTS_EDIT_ELEMENT_H_

#include <stdint.h>

#include "core/colours/colour.h"
#include "draw/elements/list_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/fonts/font.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

namespace ox {
constexpr int32_t kVersionSaisie = 3;
constexpr int32_t kVersionSaisieEtats = 0;
constexpr int32_t kVersionSaisieBloc = 1;
constexpr int32_t kVersionSaisieMot = 2;
constexpr int32_t kVersionSaisieImage = 3;
// The version of records written before the edit field had one: font, frame and text colour only.
constexpr int32_t kVersionSaisieSansMot = -1;
constexpr uint32_t kMotCadreAvecImage = 130;
constexpr int32_t kIdImageSaisieDefaut = 6831;
constexpr uint32_t kTailleSaisie = 1876;
constexpr uint32_t kVersionCombo = 6001;
constexpr uint32_t kCouleurStyleSecondaire = 0x808080;
}  // namespace ox

// A frame that shows one picture: its name, its display parameters and whether it is loaded.
class CCadreAvecImage : public CCadre {
 public:
  CCadreAvecImage();
  // The frame's record, the word 130, then a block holding the picture's name.
  void EcritAvecImage(CFluxMemoire& stream) const;
  void LitAvecImage(CFluxMemoire& stream);

  CChaine sImage;
  CParamImage parametres;
  int32_t nIdImageDefaut = ox::kIdImageSaisieDefaut;
  int32_t bCharge = 0;
};

class CElementStyleSaisie : public CElementStyle {
 public:
  explicit CElementStyleSaisie(CSourceDPI* source);
  ~CElementStyleSaisie() override;

  void SetChampProprietaire(ox::FrameOwner* proprietaire) override;
  void SetRect(const RECT& rect) override;
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  uint32_t nTailleMemoire(uint32_t flags) const override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  void PourChaquePolice(const std::function<void(CPolice&)>& visit) override;
  IElementStyleCommun* CreeInterface() override;

  // The second text style, made on the first request: the text colour, the text font in grey italics, one line.
  CStyleTexte* pclGetStyleSecondaire();
  CStyleTexte* pclStyleSecondaireExistant() const { return m_styleSecond; }
  // Setting the flag makes the second text style.
  void SetStyleSecondaire(bool on);
  bool bStyleSecondaire() const { return m_styleSecondaire != 0; }
  // A different name clears the picture's loaded flag; the same name changes nothing.
  void SetNomImage(const wchar_t* name);
  void GetLogFont(LOGFONTW& font) { police.GetLogFont(font); }
  void SetLogFont(const LOGFONTW& font) { police.SetLogFont(&font); }

  CPolice police;
  CCadre cadreChamp;
  uint32_t nCouleurTexte = ox::kCouleurFondFenetre;
  CElementStyleEtats etats;
  int32_t nMotChamp = 0;
  CCadreAvecImage cadreImage;
  // The text's margins inside the frame at 96 dpi, set by the program (not recorded): on the left and on the
  // right, which change sides for a right-to-left text that is not right-aligned.
  int32_t nMargeGauche = 0;
  int32_t nMargeDroite = 0;

 private:
  int32_t m_styleSecondaire = 0;
  CStyleTexte* m_styleSecond = nullptr;
};

// The combo box: the closed combo's edit style, the edit part's, the drop-down list's (a list or an image list
// view), a setting, the drop-down button's frame and its arrow's colour.
class CElementStyleCombo : public CElementStyleSaisie {
 public:
  explicit CElementStyleCombo(CSourceDPI* source);
  ~CElementStyleCombo() override;

  IElementStyleCommun* CreeInterface() override;
  void SetOption(bool on) override;
  void SetChampProprietaire(ox::FrameOwner* proprietaire) override;
  void Ecrit(CFluxMemoire& stream) override;
  // Records written before the combo carried its own parts are an edit element's alone.
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  void PourChaquePolice(const std::function<void(CPolice&)>& visit) override;
  // Replaces the drop-down list: a list element without images, an image list view's with them.
  void SetListeImages(bool images);

  CElementStyleSaisie& partieSaisie() { return *m_saisie; }
  CElementStyleListe& liste() { return *m_liste; }
  int32_t nReglage = 0;
  CCadre cadreBouton;
  uint32_t nCouleurFleche = ox::kCouleurTexteBouton;

 private:
  CElementStyleSaisie* m_saisie;
  CElementStyleListe* m_liste = nullptr;
};

#endif  // DRAW_ELEMENTS_EDIT_ELEMENT_H_
