// CChampPotentiometre: the slider, control type 12.
#ifndef CONTROLS_SIMPLE_SLIDER_SLIDER_H_
#define CONTROLS_SIMPLE_SLIDER_SLIDER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/base/range_model.h"
#include "controls/base/windowed_control.h"
#include "controls/simple/slider/slider_thumb.h"
#include "core/strings/wide_string.h"

class CContexteDessin;
class CElementStyleCurseur;
class IImagePeintre;

namespace ox {
inline constexpr int32_t kSliderType = ox::nIdType(ox::ControlType::Slider);
inline constexpr int32_t kSliderTypeText = 7366;
// The window timer of the auto-repeat.
inline constexpr UINT_PTR kSliderRepeatTimer = 1777;
// A repeat setting stored as this asks the system keyboard's delay or speed.
inline constexpr int32_t kSliderSystemRepeat = -1;
// The distance across the track that a row of ticks takes, and a tick's length, at 96 dpi.
inline constexpr int32_t kSliderTickRoom = 7;
inline constexpr int32_t kSliderTickLength = 5;
// The track is this many pixels thick at 96 dpi.
inline constexpr int32_t kSliderTrackThickness = 5;
// A row of ticks stops after this many.
inline constexpr int64_t kSliderMostTicks = 2000;
// The redraw flags of a press and a release: repaint now, with the thumb's pressed look.
inline constexpr uint32_t kSliderRedrawPress = 0x41;
}  // namespace ox

// The slider: an integer value between a minimum and a maximum, shown as a thumb on a straight track,
// horizontal or vertical, with tick marks on either side, an optional background picture and a thumb that is
// the plain frame, one of eight built-in pictures or the user's picture. Setting the value through its
// property raises nothing; every change that the user makes (`ModifieValeur`, which the controller calls for
// the mouse, the wheel, the keys and the auto-repeat) raises event 28 once. The rotary slider derives from it.
class CChampPotentiometre : public CChampWin32 {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampPotentiometre();
  ~CChampPotentiometre() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kSliderType; }
  bool bValeurCopiable() override { return true; }
  int32_t nGetIdTexteType() const override { return ox::kSliderTypeText; }
  const wchar_t* pszGetNomClasse() const override { return L"BUTTON"; }
  const int32_t* pnGetListeNumeros1() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  virtual HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CElementStyleCurseur* pclGetStyleCurseur() const;
  void OnFenetreCreee() override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  bool bAMenuAutomatique() override { return true; }
  void SetEtat(int32_t nEtat) override;
  void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                           RECT& source) override;
  void LimiteRectangle(RECT& rc) override;
  bool bFondTransparent() override;
  // The background: the common fill, or the control's frame when it has a fill of its own (a gradient).
  bool bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) override;

  // Properties.
  OX_PROPERTY_TABLE
  bool bRestaureValeur() override;
  void FermetureFenetre() override { SauveValeur(); }

  // The value model.
  const ox::RangeModel<int32_t>& Plage() const { return m_plage; }
  bool bVertical() const { return m_nOrientation != 0; }
  bool bGraduationsAvant() const { return m_bGraduationsAvant; }
  bool bGraduationsApres() const { return m_bGraduationsApres; }
  void SetGraduationsAvant(bool b) { m_bGraduationsAvant = b; }
  void SetGraduationsApres(bool b) { m_bGraduationsApres = b; }
  void SetPas(int32_t nPas) { m_plage.SetPas(nPas); }
  int32_t nGetTypeCurseur() const { return m_nTypeCurseur; }
  int32_t nGetOptionA() const { return m_nOptionA; }
  void SetOptionA(int32_t n) { m_nOptionA = n; }
  int32_t nGetOptionB() const { return m_nOptionB; }
  void SetOptionB(int32_t n) { m_nOptionB = n; }
  int32_t nGetDrapeauC() const { return m_nDrapeauC; }
  void SetDrapeauC(int32_t n) { m_nDrapeauC = n; }
  int32_t nGetDelaiInitial() const { return m_nDelaiInitial; }
  int32_t nGetIntervalle() const { return m_nIntervalle; }
  int32_t nGetDelaiInitialReglage() const { return m_nDelaiInitialReglage; }
  int32_t nGetIntervalleReglage() const { return m_nIntervalleReglage; }
  int32_t nGetEtatsImageCurseur() const { return m_nEtatsImageCurseur; }
  // Stores the value within the bounds, and re-places the thumb when the window exists; raises nothing.
  void SetValeur(int32_t nValeur);
  void SetMinimum(int32_t nMinimum);
  void SetMaximum(int32_t nMaximum);
  // The user's change: within the bounds, and when it changes the value, event 28 once.
  void ModifieValeur(int64_t nValeur);
  // The two delays of the auto-repeat; below 1 asks the system keyboard's.
  void SetDelais(int32_t nDelaiInitial, int32_t nIntervalle);

  // Geometry.
  int32_t nPositionDepuisValeur() const;
  int32_t nPositionDepuisValeur(int64_t nValeur) const;
  int32_t nValeurDepuisPosition(int32_t nPosition) const;
  int32_t nLongueurCurseur() const;
  int32_t nEpaisseurCurseur() const;
  // The room of a row of ticks across the track, a tick's length and the track's thickness, at the control's DPI.
  int32_t nPlaceGraduations();
  int32_t nLongueurGraduation();
  int32_t nEpaisseurPiste();
  int32_t nGetDebutPiste() const { return m_nDebutPiste; }
  int32_t nGetFinPiste() const { return m_nFinPiste; }
  int32_t nGetLigneAvant() const { return m_nLigneAvant; }
  int32_t nGetLigneApres() const { return m_nLigneApres; }
  int32_t nGetDecalagePrise() const { return m_nDecalagePrise; }
  void SetDecalagePrise(int32_t n) { m_nDecalagePrise = n; }
  const RECT& GetRectCurseur() const { return m_curseur.rect; }
  CCadreCurseur& Curseur() { return m_curseur; }
  virtual void CalculeDisposition(int32_t nLargeur, int32_t nHauteur);
  void CalculeDisposition();
  virtual void PlaceCurseur();
  virtual void InvalideCurseur();
  void SetTypeCurseur(int32_t nType);
  void SetImageCurseur(IImagePeintre* pclImage);
  void TailleCurseurDefaut();
  void ChargeImages();
  IImagePeintre* pclGetImageFond() const { return m_pclImageFond; }
  // The control is pressed: the thumb is being dragged.
  bool bCurseurEnfonce() const;

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // The slider's own part alone, for the rotary slider's record and the interface object's buffers.
  void EcritPartiePotentiometre(CFluxMemoire& flux);
  void LitPartiePotentiometre(CFluxMemoire& flux);

 protected:
  // The value is always within the bounds; a bound set past the other brings it along. The step is the keys'.
  ox::RangeModel<int32_t> m_plage{0, 100, 10};
  int32_t m_nOrientation = 0;
  bool m_bGraduationsAvant = true;
  bool m_bGraduationsApres = true;

 private:
  void ChargeImageFond();
  void ChargeImageCurseur();
  IImagePeintre* pclChargeImageNom(const wchar_t* pszNom);
  void ApresBornes();

  int32_t m_nTypeCurseur = ox::kThumbKindPlain;
  int32_t m_nOptionA = 0;
  CChaine m_sNomImageFond;
  int32_t m_nDessinsFond = 1;
  CChaine m_sNomImageCurseur;
  int32_t m_nEtatsImageCurseur = 2;
  int32_t m_nDelaiInitial = 300;
  int32_t m_nIntervalle = 300;
  int32_t m_nDelaiInitialReglage = 300;
  int32_t m_nIntervalleReglage = 300;
  int32_t m_nOptionB = 0;
  int32_t m_nDrapeauC = 1;
  int32_t m_nLigneAvant = 0;
  int32_t m_nLigneApres = 0;
  IImagePeintre* m_pclImageFond = nullptr;  // one reference
  CCadreCurseur m_curseur;
  int32_t m_nDebutPiste = 0;
  int32_t m_nFinPiste = 0;
  int32_t m_nDecalagePrise = 0;
  RECT m_rectCurseurPrecedent{};
};

#endif  // CONTROLS_SIMPLE_SLIDER_SLIDER_H_
