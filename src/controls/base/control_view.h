// CVueChamp: the view that paints a control.
#ifndef CONTROLS_BASE_CONTROL_VIEW_H_
#define CONTROLS_BASE_CONTROL_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/property.h"

class CChamp;
class CContexteDessin;
class CDCMemoire;
class CInterfaceVueSaisie;
class CValeur;
class IImagePeintre;
class IMinuterie;
class CMinuterieRappels;
class CTransitionVue;

namespace ox {
// Milliseconds between the steps of a display animation that gives no period.
inline constexpr int32_t kDefaultAnimationPeriod = 250;
// Kinds of display-animation effects.
inline constexpr int32_t kEffectMove = 1201;
inline constexpr int32_t kEffectValue = 1202;
inline constexpr int32_t kEffectTransitionFirst = 1301;
inline constexpr int32_t kEffectTransitionLast = 1302;
// Sub-kinds of a move effect that carry flag 4.
inline constexpr int32_t kEffectSubKindScaledFirst = 20;
inline constexpr int32_t kEffectSubKindScaledLast = 21;

// Flags of `CVueChamp::Affiche` and `CVueChamp::Redessine`.
enum ViewFlag : uint32_t {
  kViewForce = 0x1,                 // Affiche: skip the mode test; Redessine: repaint whatever the property
  kViewPaintNow = 0x4,              // paint at once after invalidating
  kViewElementChange = 0x80000000,  // RedessineTout: a property of the element whose index comes with it changed
  kViewUpdateScrollBars = 0x10,
};
// Display modes of `CVueChamp::Affiche`.
inline constexpr int32_t kViewModeHide = 2;

// Bits of an animation description's flags.
enum AnimationFlag : uint32_t {
  kAnimationBeforeFromScreen = 0x1,  // the image before is copied from the screen
  kAnimationNoAfter = 0x4,           // no image after
  kAnimationRelativeToWindow = 0x8,  // the image after is drawn relative to the parent window
  kAnimationNoFinalFrame = 0x10,
};

// One step of a display animation (36 bytes in the description).
struct AnimationStep {
  int32_t anValeurs[9];
};

// What a view needs to play a display animation: the effect's kind and its values, the timing, and the steps.
struct AnimationDescription {
  int32_t nGenre = 0;
  int32_t nPeriode = 0;  // 0: the view's period
  bool bBoucle = false;
  int32_t nPremierMot = 0;
  int32_t nSousGenre = 0;
  // The two content values: a move's start and end (in 96-dpi units, or colours), a value's start and end, or the
  // painting codes of the looks before and after a transition.
  double dValeur1 = 0;
  double dValeur2 = 0;
  void* pclObjet = nullptr;  // the image or object of the effect
  uint32_t nDrapeaux = 0;    // AnimationFlag
  bool bNonBloquant = false;
  int32_t nEtapes = 0;
  const AnimationStep* pEtapes = nullptr;
};
}  // namespace ox

// The root of every view and painter. A view paints its control into any drawing context (its own native
// window, a parent's, a table cell's or a printer's), decides which property changes need a repaint, shows and
// hides the window, draws the focus, and plays the control's display animations. It belongs to its control,
// which makes it (`CChamp::pclCreeVue`) and destroys it; it holds the control without a reference. Nothing in a
// view assumes that the control has a native window: a table cell paints a control that has none.
class CVueChamp {
 public:
  explicit CVueChamp(CChamp* pclChamp) : m_pclChamp(pclChamp) {}
  CVueChamp(const CVueChamp&) = delete;
  CVueChamp& operator=(const CVueChamp&) = delete;
  virtual ~CVueChamp();

  CChamp* pclGetChamp() const { return m_pclChamp; }

  // Called by the controller once the control's native window exists; views read window styles here.
  virtual bool bInitialise() { return true; }
  // Views free their GDI objects here.
  virtual void Libere() {}
  virtual void Affiche(int32_t /*nMode*/, uint32_t /*nDrapeaux*/) {}
  virtual void Redessine(Property /*nPropriete*/, uint32_t /*nDrapeaux*/, intptr_t /*nInutilise*/) {}
  virtual void RedessineTout(Property /*nPropriete*/, intptr_t /*a*/, uint32_t /*nDrapeaux*/, intptr_t /*b*/) {}
  virtual void PeintContenuDefaut(CContexteDessin& /*contexte*/) {}
  // Each view paints its own content; `CChamp::PeintContenu` calls it.
  virtual void PeintContenu(CContexteDessin& /*contexte*/) {}
  // A notice from the control (`CChamp::SignaleVue`).
  virtual void Signale(intptr_t /*nValeur*/) {}
  // Plays a display animation on a view without a native window of its own.
  virtual void DemarreAnimation(const ox::AnimationDescription& description, const RECT& rect);
  // The view's answer to the control's question (`CChamp::nQuestionVue`).
  virtual intptr_t nQuestion() { return 0; }
  // The edit-view interface through which edit controls and the controls that host one reach the text of the
  // window; ordinary views have none.
  // The plain, rich-text and HTML edit views answer theirs.
  virtual CInterfaceVueSaisie* pclGetInterfaceSaisie() { return nullptr; }
  // Non-null when the view draws the two handles of a range scroll bar; other views answer null.
  virtual const void* pclGetAscenseurDouble() const { return nullptr; }
  // The new client rectangle (the controller passes it; views that lay out children use it).
  virtual void OnTailleClient(const RECT& /*rect*/, SIZE /*taille*/, bool /*bCreation*/) {}
  virtual void DessineFocus(CContexteDessin& /*contexte*/) {}
  // Whether the control's native window is mirrored when the control reads from right to left.
  virtual bool bMiroirDroiteAGauche() const { return true; }
  virtual void Invalide(const RECT* /*pRect*/, uint32_t /*nDrapeaux*/) {}

  // The animation client: one step of the running animation, and its period.
  bool bEtapeAnimation();
  int32_t nGetPeriode() const { return m_nPeriode; }
  IMinuterie* pclGetAnimation() const { return m_pclAnimation; }

  // Rectangles of the control: {0, 0, client width, client height}, moved, and the drawing rectangle.
  void GetRectClient(RECT& rect) const;
  void GetRectClientDecale(RECT& rect, int32_t dx, int32_t dy) const;
  void GetRectDessin(RECT& rect) const;
  // True when the control's window belongs to another thread than the caller.
  bool bAutreThread() const;
  // A horizontal linear gradient of the colour over the rectangle: opaque to transparent when fading in, else
  // transparent to opaque.
  void DessineDegrade(bool bFonduEntrant, CContexteDessin& contexte, const RECT& rect, uint32_t nCouleur);
  // The image repeated over the area, in tiles of the tile rectangle's size at the control's DPI.
  void DessineMosaique(CContexteDessin& contexte, IImagePeintre* pclImage, const RECT& rcTuile, const RECT& zone);
  // Draws the control off-screen into the image: its background, or what lies behind it.
  static bool bCaptureControle(CChamp* pclChamp, const RECT& rect, CDCMemoire& image);
  // The reset flag: a window that resets its controls' values passes over a control whose view has it off.
  bool bReinitialisable() const { return m_bReinitialisable; }
  void SetReinitialisable(bool bReinitialisable) { m_bReinitialisable = bReinitialisable; }

 protected:
  // Makes the running animation for the description; null when the effect or the timer cannot be made.
  CMinuterieRappels* pclCreeAnimation(const ox::AnimationDescription& description, const RECT& rect);
  // The effect of the description's kind: a move or a value of the control, a 3D flip, or a blit transition.
  CTransitionVue* pclCreeEffet(const ox::AnimationDescription& description, const RECT& rect);
  // Forgets the running animation, stopping and releasing it.
  void ArreteAnimation();

  CChamp* m_pclChamp;
  IMinuterie* m_pclAnimation = nullptr;  // the animation being played, with a reference
  int32_t m_nPeriode = ox::kDefaultAnimationPeriod;
  bool m_bReinitialisable = true;
};

// The view base of windowed controls and of the painters of the list-like controls: it paints the control in
// its own native window.
class CVueChamp_Win32 : public CVueChamp {
 public:
  explicit CVueChamp_Win32(CChamp* pclChamp) : CVueChamp(pclChamp) {}
  ~CVueChamp_Win32() override;

  void Affiche(int32_t nMode, uint32_t nDrapeaux) override;
  void Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t nInutilise) override;
  void RedessineTout(Property nPropriete, intptr_t a, uint32_t nDrapeaux, intptr_t b) override;
  // The frame in its current state and the displayed text, then the two scroll bars.
  void PeintContenuDefaut(CContexteDessin& contexte) override;
  // Plays a transition between the control's image before and after a change.
  void DemarreAnimation(const ox::AnimationDescription& description, const RECT& rect) override;
  void DessineFocus(CContexteDessin& contexte) override;
  void Invalide(const RECT* pRect, uint32_t nDrapeaux) override;

  // The areas to repaint between two points: the base answers two empty rectangles at them.
  virtual void GetZonesARedessiner(intptr_t a, POINT premier, intptr_t b, POINT second, RECT& zone1, RECT& zone2);
  // Whether the control's frame is drawn through a region.
  virtual bool bCadreParRegion();
  virtual const wchar_t* pszGetClasseFenetre() const;
  // A value notice; the base disposes of the value.
  virtual void OnValeur(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e, CValeur valeur);
  // False for the properties whose change never shows.
  virtual bool bProprieteRedessine(Property nPropriete) const;
  // The identification query: a view class that its controller must recognise answers itself.
  virtual void* pclIdentification() { return nullptr; }
};

#endif  // CONTROLS_BASE_CONTROL_VIEW_H_
