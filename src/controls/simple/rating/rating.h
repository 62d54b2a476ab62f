// CChampNotation: the rating control, control type 85.
#ifndef CONTROLS_SIMPLE_RATING_RATING_H_
#define CONTROLS_SIMPLE_RATING_RATING_H_

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/base/range_model.h"
#include "controls/base/standard_control.h"
#include "core/strings/wide_string.h"
#include "draw/elements/style_element.h"

class CControleurNotation;
class CVueChampNotation_Win32;

namespace ox {
inline constexpr int32_t kRatingType = ox::nIdType(ox::ControlType::Rating);
inline constexpr int32_t kRatingTypeText = 25858;
// How the value is rounded: to whole marks, to halves, or not at all.
enum RatingValueMode : int32_t { kRatingWhole = 0, kRatingHalves = 1, kRatingFree = 2 };
inline constexpr int32_t kRatingMarksDefault = 5;
inline constexpr int32_t kRatingMarksLowest = 2;
inline constexpr int32_t kRatingMarksHighest = 100;
inline constexpr int32_t kRatingStatesHighest = 5;
// The built-in marks: four states (filled, empty, hovered, greyed) of a star.
inline constexpr const wchar_t* kRatingBuiltInImage = L"OmbrixXev_Rating.svg";
inline constexpr int32_t kRatingBuiltInStates = 4;
}  // namespace ox

// The rating's style element: the plain one.
class CElementStyleNotation : public CElementStyle {
 public:
  explicit CElementStyleNotation(CSourceDPI* source) : CElementStyle(source) {}
};

// A row of marks (stars unless the control has an image of its own), the first of which, up to the value, are
// drawn filled. The user sets the value by clicking or dragging over the marks, or with the arrow keys; the value
// is kept in marks and may be rounded to whole marks or halves; the application reads and writes it multiplied
// by the factor. Its view is `CVueChampNotation_Win32`, its controller `CControleurNotation`.
class CChampNotation : public CChampStandard {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampNotation();
  ~CChampNotation() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kRatingType; }
  int32_t nGetIdTexteType() const override { return ox::kRatingTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CVueChampNotation_Win32* pclGetVueNotation() const;
  CControleurNotation* pclGetControleurNotation() const;

  // Properties.
  OX_PROPERTY_TABLE

  // The value model, in marks: the value, the lowest value (0 or 1) and the number of marks as the maximum.
  const ox::RangeModel<double>& Plage() const { return m_plage; }
  int32_t nGetModeValeur() const { return m_nModeValeur; }
  double dGetFacteur() const { return m_dFacteur; }
  const CChaine& sGetNomImage() const { return m_sNomImage; }
  int32_t nGetNombreEtats() const { return m_nNombreEtats; }
  bool bImageParMarque() const { return m_bImageParMarque != 0; }
  bool bMarqueUnique() const { return m_bMarqueUnique != 0; }
  bool bEnEvenement() const { return m_bEnEvenement != 0; }
  void SetModeValeur(int32_t nMode);
  void SetImageParMarque(bool bParMarque);
  void SetMarqueUnique(bool bUnique);
  void SetNombreMarques(int32_t nNombre);
  // The lowest value, 0 or 1; a value below it is raised to it.
  void SetMinimum(int32_t nMinimum);
  void SetFacteur(double dFacteur);
  // The value written by the application, in its own unit; never below the minimum.
  void SetValeurApplication(double dValeur);
  // The value clamped to 0..number of marks and rounded as the mode says.
  double ArrondiValeur(double x) const;
  // Every change made by the user: rounded, raised to the minimum, then, when it shows, event 17.
  void SetValeurUtilisateur(double v);
  // The text of a value: its number, or the tooltip's line for it.
  void TexteValeur(double v, CChaine& sTexte) const;
  // The control's tooltip made specific to a value: a tooltip of one line per mark (or one more, for 0) gives the
  // value's line; any other tooltip stays whole. False, and the text unchanged, without a tooltip.
  bool bTexteBulleValeur(CChaine& sTexte, double v) const;
  // What the window's tooltip shows: the text that the controller shows over the marks, else the tooltip made
  // specific to the current value.
  const wchar_t* pszGetBulleAffichee() const override;
  // Runs the application's hover code with the value under the pointer and the previous one.
  void DeclencheSurvol(double v, double dPrecedent, OXMOT nProcedure);
  // The application's code for the hover event, or 0.
  OXMOT nGetProcedureSurvol();
  // Sends the code to the view with the flags.
  void TransmetVue(Property nCode, uint32_t nDrapeaux = 0);
  // The value that the view draws as the hovered one while the hover event runs; the window is updated.
  // TODO(bridge): the hover event's code reaches it through the control's operations that follow the property
  // operations, once the runtime calls a control's operations by place.
  void SetApercu(double dValeur);

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

 private:
  // The value stands where it is written (above the marks, too: it reads rounded to them), never below the
  // lowest value, which a bound's write brings it up to; the bounds never cross (0 or 1, and 2 marks or more).
  ox::RangeModel<double> m_plage{
      0.0, double(ox::kRatingMarksDefault), 1.0, 0.0, {ox::RangeValueRule::Free, ox::RangeOrderRule::Keep}};
  int32_t m_nModeValeur = ox::kRatingWhole;
  CChaine m_sNomImage;
  int32_t m_nNombreEtats = 1;
  mutable CChaine m_sBulleValeur;  // the tooltip made specific to the current value, built when asked for
  int32_t m_bImageParMarque = 0;
  int32_t m_bMarqueUnique = 0;
  int32_t m_bEnEvenement = 0;
  double m_dFacteur = 1.0;
};

#endif  // CONTROLS_SIMPLE_RATING_RATING_H_
