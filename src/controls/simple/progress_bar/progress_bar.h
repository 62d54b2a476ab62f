// CChampJauge: the progress bar, control type 10.
#ifndef CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_H_
#define CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/progress_interface.h>

#include "controls/base/control_type.h"
#include "controls/base/range_model.h"
#include "controls/base/windowed_control.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"

class CChampJauge;
class CElementStyleJauge;
class CVueChampJauge_Win32;
class CVueChampJaugeCirculaire_Win32;
class IImagePeintre;

namespace ox {
inline constexpr int32_t kProgressBarType = ox::nIdType(ox::ControlType::ProgressBar);
inline constexpr int32_t kProgressBarTypeText = 6712;
// View kinds (property 183) and modes.
enum ProgressBarView : int32_t { kProgressBarLinear = 0, kProgressBarDial = 1 };
enum ProgressBarMode : int32_t { kProgressNormal = 0, kProgressCentred = 1 };
// The second argument of a value or bound notice to the view: repaint at once.
inline constexpr uint32_t kProgressNoticePaint = 4;
// Value changes repaint at most once in this many milliseconds while the text lies over the bar.
inline constexpr uint32_t kProgressThrottle = 1000;
// The animation setting of a value change, and the full range's animation time.
inline constexpr int32_t kProgressAnimationSetting = 21;
inline constexpr double kProgressAnimationFullRange = 500.0;
inline constexpr double kProgressAnimationShortest = 50.0;
}  // namespace ox

// The interface that the progress bar embeds for other modules and threads: integers in, the bar's own count.
class CInterfaceProgression : public IInterfaceProgression {
 public:
  explicit CInterfaceProgression(CChampJauge& jauge) : m_jauge(jauge) {}
  int32_t OXTHISCALL nGetVersion() override { return kVersion; }
  void OXTHISCALL SetMinimum(int32_t nMinimum) override;
  void OXTHISCALL SetMaximum(int32_t nMaximum) override;
  void OXTHISCALL SetValeur(int32_t nValeur) override;
  HWND OXTHISCALL hGetFenetre() override;
  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibere() override;

 private:
  CChampJauge& m_jauge;
};

// The progress bar: a real value between a minimum and a maximum, the whole percentage it makes, and its display
// as a bar (`CVueChampJauge_Win32`) or as a dial with a needle (`CVueChampJaugeCirculaire_Win32`), with an
// optional text of the value. Value changes that move no pixel repaint nothing; with the text over the bar they
// repaint at most once a second, the last value always shown. Other threads set it through the private messages
// above, which its controller (`CControleurJauge`) runs on the window's thread.
//
// For a window or status bar that owns one: `bSetPlage` and `SetValeurReelle` set it on the window's thread;
// `Progression()` is the same through integers from any module, and the private messages from any thread.
class CChampJauge : public CChampWin32 {
 public:
  // The factory's creator of type 10.
  static HRESULT pclCreeJauge(CObjet** ppObjet);
  CChampJauge();
  ~CChampJauge() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kProgressBarType; }
  int32_t nGetIdTexteType() const override { return ox::kProgressBarTypeText; }
  const wchar_t* pszGetNomClasse() const override { return L"STATIC"; }
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  void OnFenetreCreee() override;
  // Shown or hidden: the window's taskbar button may follow this gauge now, or another one.
  void SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) override;
  // Hidden by its window's plane change, the gauge lets the taskbar button know, once; shown, it says nothing.
  void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) override;
  CChampJauge* pclGetChampJauge() override { return this; }
  IInterfaceProgression* pclGetInterfaceProgression() override { return &m_progression; }
  CInterfaceProgression& Progression() { return m_progression; }
  CElementStyleJauge* pclGetStyleJauge() const;
  CVueChampJaugeCirculaire_Win32* pclGetVueCirculaire() const;

  // Properties.
  OX_PROPERTY_TABLE
  uint32_t nGetCouleurDefaut() override { return ox::kCouleurDefaut; }
  void SetCouleurFond(uint32_t nCouleur) override;
  // The background lives in the bar's frame.
  uint32_t nGetCouleurFondStockee() override;
  void GetCouleurTrait(uint32_t& nCouleur) override;
  void SetCouleurTrait(uint32_t nCouleur) override;
  bool bFondTransparent() override;
  // The bar paints its own background, bar over it, so the controls it holds take none from it: they let the bar
  // show through. Nor does it give its colour as a solid background.
  void GetCouleurFondEnfants(uint32_t& nCouleur) override { nCouleur = ox::kCouleurDefaut; }
  bool bDonneCouleurFond(uint32_t&) override { return false; }
  // For the same reason the common layer fills nothing under the bar, and the bar always asks its parent for what
  // lies beneath it, whatever colour the frame with caption may hold (it is not the bar's).
  bool bPeintCouleurFond(CContexteDessin&, const RECT&) override { return false; }
  bool bFondParDefaut() override;
  // The palette gets the background colour of the bar's frame, where the bar keeps it.
  void AjouteCouleurs(CListeCouleursPalette& liste) override;
  // Whether the bar has no use for the mouse, which then goes through to what lies below: no text, no cursor of
  // its own and no code for the mouse.
  bool bTransparentSouris();

  // The value model.
  const ox::RangeModel<double>& Plage() const { return m_plage; }
  int32_t nGetPourcentage() const { return m_nPourcentage; }
  // Sets the value as the language does: clamped, repainted when a pixel changes, animated when asked.
  void SetValeurReelle(double dValeur);
  // Stores the value and the bounds without any repaint; a bound that would cross the other is refused.
  void StockeValeur(double dValeur);
  bool bSetMinimum(double dMinimum);
  bool bSetMaximum(double dMaximum);
  // Both bounds at once, in whichever order keeps them apart, and the view told; false when the minimum is not
  // below the maximum (nothing changes then).
  bool bSetPlage(double dMinimum, double dMaximum);
  // Clamps the value and computes the percentage again (-100..100 in centred mode, else 0..100).
  int32_t nCalculePourcentage();
  // The percentage that a value would give, clamped as the bar view clamps it, without the upper limit.
  int32_t nPourcentagePour(double dValeur) const;
  bool bChangementVisible(double dNouvelle);
  // The bar's rectangle for a percentage in R, growing from its end, or from the middle in centred mode.
  void RectBarre(int32_t nPourcentage, RECT& rect) const;
  void RectBarreCentree(int32_t nPourcentage, RECT& rect) const;
  // A point given in thousandths of the client's width and height, in pixels.
  POINT ConvertitTaille(int32_t nMillemesX, int32_t nMillemesY) const;
  // The angle of a value on the dial, in degrees, 0 pointing right and growing clockwise.
  double dValeurVersAngle(double dValeur) const;

  // Appearance.
  int32_t nGetMode() const { return m_nMode; }
  void SetMode(int32_t nMode);
  bool bVertical() const { return m_nOrientation != 0; }
  void SetOrientation(int32_t nOrientation);
  bool bInverse() const { return m_bInverse != 0; }
  void SetInverse(int32_t bInverse) { m_bInverse = bInverse; }
  bool bAfficheValeur() const { return m_bAfficheValeur != 0; }
  void SetAfficheValeur(int32_t bAffiche) { m_bAfficheValeur = bAffiche; }
  bool bSansTexteAZero() const { return m_bSansTexteAZero != 0; }
  void SetSansTexteAZero(int32_t bSans) { m_bSansTexteAZero = bSans; }
  int32_t nGetAncrageImage() const { return m_nAncrageImage; }
  void SetAncrageImage(int32_t nAncrage) { m_nAncrageImage = nAncrage; }
  int32_t nGetImageEtiree() const { return m_bImageEtiree; }
  void SetImageEtiree(int32_t bEtiree) { m_bImageEtiree = bEtiree; }
  int32_t nGetCadranCumulatif() const { return m_bCadranCumulatif; }
  void SetCadranCumulatif(int32_t bCumulatif) { m_bCadranCumulatif = bCumulatif; }
  int32_t nGetDecalageAiguille() const { return m_nDecalageAiguille; }
  void SetDecalageAiguille(int32_t nDecalage);
  int32_t nGetGenreVue() const { return m_nGenreVue; }
  bool bVueCirculaire() const { return m_nGenreVue == ox::kProgressBarDial; }
  void SetGenreVue(int32_t nGenre);
  const CChaine& sGetMasque() const { return m_sMasque; }
  const CChaine& sGetModeleTexte() const { return m_sModeleTexte; }
  uint32_t GetCouleurBarre();
  void SetCouleurBarre(uint32_t nCouleur);
  // What the window's layered painting asks of a dial: whether the needle is painted apart (a dial that is not
  // cumulative, whose needle lies at least one painting place later), and the two passes it sets: the needle
  // alone, or everything but the needle. A bar view takes none of them.
  bool bPeintureAiguilleSeparee() const { return bVueCirculaire() && !m_bCadranCumulatif && m_nDecalageAiguille >= 1; }
  void SetAiguilleSeule(bool bSeule);
  bool bAiguilleSeule() const;
  void SetFondSeul(bool bSeul);

  // Pictures.
  IImagePeintre* pclGetImageFond() const { return m_pclImageFond; }
  IImagePeintre* pclGetImageBarre() const { return m_pclImageBarre; }
  void ChargeImages();
  // A picture by name for the bar and its dial, with one reference; null when it does not load.
  IImagePeintre* pclChargeImageNom(const wchar_t* pszNom);

  // Repaints: the view hears the property, and repaints as its filter says.
  void TransmetMessageVue(Property nPropriete, uint32_t nDrapeaux);
  void Redessine();
  // The pixels that a resize keeps: none while the bar shows, as its length follows the width.
  void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                           RECT& source) override;
  // Lets the system know that the thread is alive while a long task updates the bar.
  static void SignaleActivite();
  // The timer of a throttled value ran out: the value shows now.
  void RepeintDiffere();
  static constexpr UINT_PTR kMinuterieRepeintDiffere = 0x72C;

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

 private:
  bool bAnimationPermise();
  void AnimeChangement(double dAncienne, double dNouvelle);
  void RafraichitBarreTaches(uint32_t nDrapeau);
  void SetImage(CChaine& sNom, IImagePeintre*& pclImage, const CValeur& valeur);

  // The embedded interface drives the bar as the language does, taskbar button included.
  friend class CInterfaceProgression;
  CInterfaceProgression m_progression;
  // The value may lie below the minimum (a centred bar's, as far below as the maximum is above), and a record's
  // stands as read: the bar bounds it itself (`nCalculePourcentage`). A bound that would not leave the other
  // strictly beyond it is refused.
  ox::RangeModel<double> m_plage{0.0, 100.0, 1.0, 0.0, {ox::RangeValueRule::Free, ox::RangeOrderRule::Strict}};
  int32_t m_nPourcentage = 0;
  IImagePeintre* m_pclImageFond = nullptr;  // one reference
  CChaine m_sNomImageFond;
  IImagePeintre* m_pclImageBarre = nullptr;  // one reference
  CChaine m_sNomImageBarre;
  int32_t m_bAfficheValeur = 0;
  int32_t m_bInverse = 0;
  int32_t m_bImageEtiree = 0;
  CChaine m_sMasque;
  int32_t m_bSansTexteAZero = 1;
  CChaine m_sModeleTexte;
  int32_t m_nGenreVue = ox::kProgressBarLinear;
  int32_t m_nOrientation = 0;
  int32_t m_nMode = ox::kProgressNormal;
  int32_t m_nAncrageImage = 1;
  uint32_t m_nCouleurBarreInitiale = ox::kCouleurNonFixee;
  int32_t m_bCadranCumulatif = 0;
  int32_t m_bAnimation = 0;
  int32_t m_bAnimationDecrite = 0;
  int32_t m_nDecalageAiguille = 16;
  uint32_t m_nDernierRepeint = 0;
  bool m_bAnimationEnCours = false;
  bool m_bChangementCouche = false;  // a plane change tells the taskbar itself, after the window's show or hide
};

#endif  // CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_H_
