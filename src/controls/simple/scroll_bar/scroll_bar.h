// CChampAscenseur: the scroll bar, control type 18; also the built-in scroll bars of scrolling controls.
#ifndef CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_H_
#define CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/control_type.h"
#include "controls/base/range_model.h"
#include "controls/base/windowed_control.h"

class CElementStyleEtats;
class CVueChampAscenseur_Win32;

namespace ox {
// The scroll bar's own numbers.
inline constexpr int32_t kScrollBarType = ox::nIdType(ox::ControlType::ScrollBar);
inline constexpr int32_t kScrollBarTypeText = 758;
inline constexpr const wchar_t* kScrollBarClass = L"OXSCROLLBAR";

// Hit-test codes of the parts of a scroll bar.
enum ScrollBarPart : int32_t {
  kPartFirstArrow = 0,
  kPartBeforeThumb = 1,
  kPartThumb = 2,
  kPartAfterThumb = 3,
  kPartSecondArrow = 4,
  kPartNone = 5,
};

// What the pressed mouse button is doing.
enum ScrollTracking : int32_t {
  kTrackingNone = 0,
  kTrackingThumb = 1,
  kTrackingSecondArrow = 2,
  kTrackingFirstArrow = 3,
  kTrackingAfterThumb = 4,
  kTrackingBeforeThumb = 5,
};

// The timers of the scroll bar's window.
enum ScrollBarTimer : UINT_PTR { kTimerRepeat = 1, kTimerBlink = 2 };
inline constexpr UINT kBlinkPeriod = 600;

// Redraw flags of `CChampAscenseur::Redessine`.
enum ScrollBarRedraw : uint32_t {
  kScrollRedrawWhole = 0x1,
  kScrollRedrawNow = 0x4,
  kScrollRedrawOwner = 0x10,
  kScrollRedrawMouse = 0x11,
  kScrollRedrawValue = 0x21,
  kScrollRedrawOwned = 0x100,
  kScrollRedrawTimer = 0x200,
};

// The description record of the scroll bar's own part.
inline constexpr uint32_t kScrollBarVersionOldest = 2;
inline constexpr uint32_t kScrollBarVersionReserved = 3;
inline constexpr uint32_t kScrollBarVersionBlock = 4;
inline constexpr uint32_t kScrollBarVersionLineStep = 5;
inline constexpr uint32_t kScrollBarVersionNewest = 103;

// The colour set of a drawn scroll bar.
inline constexpr int32_t kScrollBarColours = 7;

// The system's rounding multiply-divide (a * b / c, halves away from zero) in 64 bits, so that no range
// overflows; the result is clamped to 32 bits, and a zero divisor answers -1 as the system's does.
int32_t nMulDivArrondi(int64_t a, int64_t b, int64_t c);
}  // namespace ox

// An object told of every scroll notification of a scroll bar; the bar holds a reference on it while it listens.
class IEcouteurAscenseur {
 public:
  virtual void AjouteReference() = 0;
  virtual void Libere() = 0;
  virtual void Defilement(int32_t nCode, int32_t nPosition) = 0;

 protected:
  ~IEcouteurAscenseur() = default;
};

// The scroll bar. It has a native window of the library's class "OXSCROLLBAR" and draws itself entirely through
// its view (`CVueChampAscenseur_Win32`); its controller (`CControleurAscenseur`) turns input into position changes,
// auto-repeat, scroll messages to the owner control and notifications 17 and 29.
//
// Stand-alone (mode 1: the factory's control) the largest position is the maximum and the bounds and position are
// also given to its window through the system scroll-bar calls, which the bar answers from its own fields.
// Embedded (mode 0: the built-in bars of scrolling controls, and the range scroll bar) the maximum includes the
// page, so the largest position is maximum - page + 1, and the system calls are not made.
class CChampAscenseur : public CChampWin32 {
 public:
  static HRESULT pclCreeAscenseur(CObjet** ppObjet);
  explicit CChampAscenseur(int32_t nOrientation);
  ~CChampAscenseur() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kScrollBarType; }
  int32_t nGetIdTexteType() const override { return ox::kScrollBarTypeText; }
  const wchar_t* pszGetNomClasse() const override { return ox::kScrollBarClass; }
  const int32_t* pnGetListeNumeros1() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  bool bEstAscenseur() override { return true; }
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;
  CElementStyleEtats* pclGetStyleEtats() const;
  CVueChampAscenseur_Win32* pclGetVueAscenseur() const;
  // Takes the style element of the control that embeds the bar (one reference).
  void SetObjetAttache(CElementStyleEtats* pclStyle);
  // Attaches a copy of the frames rather than the element itself: the element is a part of its control's style and
  // is freed with it, while the program may hold a bar longer than that control.
  void AttacheCopieEtats(const CElementStyleEtats& etats);

  // Bounds, position, orientation and timing. A change of bounds that moves or resizes the thumb draws it again with
  // the bar's next paint, unless `bRedessine` is false (the caller repaints the bar itself).
  void SetBornes(int32_t nMinimum, int32_t nMaximum, int32_t nPage, bool bRedessine = true);
  void SetPosition(int32_t nPosition, bool bRedessine);
  // Stores a position that the user's action computed; `SetPosition` then applies it to the layout and window.
  void StockePosition(int32_t nPosition) { m_plage.RestaureValeur(nPosition); }
  // Gives the window the bounds and the position that were set before it existed.
  void AppliqueEtatFenetre();
  void SetOrientation(bool bVerticale);
  bool bEstVerticale() const { return m_nOrientation != 0; }
  void SetRepetition(int32_t nDelai, int32_t nIntervalle);
  void GetRepetition(int32_t& nDelai, int32_t& nIntervalle) const;
  // The position, bounds, page and line step.
  const ox::RangeModel<int32_t>& Plage() const { return m_plage; }
  void SetPas(int32_t nPas);
  // The largest position: the maximum stand-alone, maximum - page + 1 embedded.
  int32_t nGetPositionMax() const;
  bool bAutonome() const { return m_bAutonome; }
  void SetAutonome(bool bAutonome) { m_bAutonome = bAutonome; }
  bool bNotifieProprietaireActif() const { return m_bNotifieProprietaire; }
  void SetNotifieProprietaire(bool bNotifie) { m_bNotifieProprietaire = bNotifie; }
  bool bMaximumDirect() const { return m_bMaximumDirect; }
  void SetMaximumDirect(bool bDirect) { m_bMaximumDirect = bDirect; }
  int32_t nGetDelaiEffectif() const { return m_nDelaiEffectif; }
  int32_t nGetIntervalleEffectif() const { return m_nIntervalleEffectif; }

  // Geometry. Lengths are in client pixels along the bar.
  int32_t nGetLongueurPiste();
  int32_t nGetLongueurFleche();
  void SetLongueurFleche(int32_t nLongueur) { m_nLongueurFleche = nLongueur; }
  int32_t nGetLongueurFlecheBrute() const { return m_nLongueurFleche; }
  // Whether the bar has arrow buttons; the range scroll bar has none.
  virtual bool bAfficheFleches() { return true; }
  void CalculeCurseur(int32_t nLongueurPiste);
  // The thumb's geometry for a track length; the range scroll bar computes its own.
  virtual void CalculeGeometrieCurseur(int32_t nLongueurPiste) { CalculeCurseur(nLongueurPiste); }
  // The inset of the thumb at each end; the range scroll bar draws its handles there.
  virtual int32_t nGetEpaisseurPoignee() { return 0; }
  // What the bar does after each change made by the user through its own handling.
  virtual void ChangementUtilisateur() {}
  int32_t nGetLongueurMinCurseur();
  int32_t nGetLongueurCurseur() const { return m_nLongueurCurseur; }
  void SetLongueurCurseur(int32_t nLongueur) { m_nLongueurCurseur = nLongueur; }
  void SetNombrePositions(int32_t nNombre) { m_nNombrePositions = nNombre; }
  int32_t nGetDecalageCurseur() const { return m_nDecalageCurseur; }
  void SetDecalageCurseur(int32_t nDecalage) { m_nDecalageCurseur = nDecalage; }
  int32_t nGetNombrePositions() const { return m_nNombrePositions; }
  int32_t nGetZone(int32_t x, int32_t y);
  int32_t nPositionDepuisPoint(int32_t x, int32_t y);
  // The coordinate along the bar and the bar's length.
  int32_t nCoordonnee(int32_t x, int32_t y) const { return bEstVerticale() ? y : x; }
  int32_t nGetLongueur();
  RECT& RectApresCurseur() { return m_rectApres; }
  RECT& RectAvantCurseur() { return m_rectAvant; }
  // The thumb's place across the whole bar.
  RECT RectCurseur();
  // Goes to the position; with the next paint only the thumb's old and new places are drawn again (the track is
  // drawn at its whole length under the thumb, so what lies between them stays as it is).
  void DeplaceCurseur(int32_t nPosition);
  // Invalidates the thumb's place before a change and its place now, when they differ. Nothing while the control
  // that embeds the bar is suspended: its bars are painted when its display returns.
  void InvalideCurseurDeplace(const RECT& avant);
  // The view lays the parts out again for the current size, bounds and position.
  void ActualiseDisposition();
  // The thumb's and the arrows' lengths follow the zoom with the control's geometry.
  void ChangeEchelle(const stEchelle& changement) override;

  // Tracking state, driven by the controller.
  int32_t nGetSuivi() const { return m_nSuivi; }
  void SetSuivi(int32_t nSuivi) { m_nSuivi = nSuivi; }
  int32_t nGetPartieSurvolee() const { return m_nPartieSurvolee; }
  void SetPartieSurvolee(int32_t nPartie) { m_nPartieSurvolee = nPartie; }
  POINT GetDernierPoint() const { return m_dernierPoint; }
  void SetDernierPoint(POINT point) { m_dernierPoint = point; }
  HWND hGetCaptureSauvee() const { return m_hCaptureSauvee; }
  void SetCaptureSauvee(HWND hFenetre) { m_hCaptureSauvee = hFenetre; }
  bool bPhaseClignotement() const { return m_bClignotement; }
  void SetPhaseClignotement(bool bPhase) { m_bClignotement = bPhase; }
  void LanceRepetition(UINT nDelai);
  void ArreteRepetition();
  bool bRepetitionEnCours() const { return m_bRepetition; }
  void LanceClignotement();
  void ArreteClignotement();
  // Gives the mouse capture back to the window that held it before the press, or releases it.
  void RendCapture();
  // Ends a press without raising anything: the repeat stops, the capture goes back, the tracking mode is 0.
  void TermineSuivi();
  // A bar that no longer accepts input ends the press it was following.
  void SetEtat(int32_t nEtat) override;
  // Whether the bar takes the user's input: as any control, except that a container that refuses input because
  // it is read-only does not stop its bars, so that a read-only content can still be scrolled.
  bool bAccepteSaisie();

  // Notifications: the scroll message to the owner control and the listeners; a change made by the user.
  void NotifieProprietaire(int32_t nCode, int32_t nPosition);
  // Raises the event; `bDetruite` tells whether the window went away meanwhile (then the caller stops).
  void NotifieModification(int32_t nNotification, bool& bDetruite);
  void AjouteEcouteur(IEcouteurAscenseur* pclEcouteur);
  void RetireEcouteur(IEcouteurAscenseur* pclEcouteur);

  // Drawing state.
  const uint32_t* pnGetCouleurs() const { return m_anCouleurs; }
  void CalculeCouleurs();
  void MetAJourCouleurs();
  // Asks for a repaint; with an owner control, the owner repaints the bar's place too.
  void Redessine(uint32_t nDrapeaux);
  void PeintMaintenant();
  // Drawn disabled: the bar takes no input.
  bool bEstGrise();
  // Whether the bar draws through the system theme; the range scroll bar always does with a linked control.
  virtual bool bUtiliseTheme() { return bUtiliseThemeSysteme(); }
  virtual bool bTransparent();
  bool bFondTransparent() override { return bTransparent(); }
  // A bar shows a caption only when its style asks for one.
  bool bAfficheTexte() override;

  // Properties and colours.
  OX_PROPERTY_TABLE
  void SetCouleurFond(uint32_t nCouleur) override;
  void SetCouleurTexte(uint32_t nCouleur);
  uint32_t nGetCouleurTexte();
  uint32_t nGetCouleurFondPiste();
  // The style element is copied from the other scroll bar.
  void CopieStyleAscenseur(const CChampAscenseur& autre);

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveDescriptionAscenseur(CFluxMemoire& flux);
  void ChargeDescriptionAscenseur(CFluxMemoire& flux);

  // Shows the bar, making its window inside the owner's (or the parent window's) when it has none.
  void Affiche();
  // The embedded bar takes its range and position from its owner control's scroll information.
  void MetAJourDepuisProprietaire(int32_t nBarre) override;
  // Made by the control core as one of a control's built-in bars: embedded, with the orientation and thickness.
  void PrepareBarreIntegree(bool bVerticale) override;

  // Handlers of the bar's own window messages.
  LRESULT nTraiteCouleursSysteme(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteSetScrollInfo(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteGetScrollInfo(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteSetPos(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteGetPos(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteGetRange(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCouleurAscenseur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCaptureChangee(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteImpressionClient(WPARAM wParam, LPARAM lParam);

 protected:
  // The head that the records of both kinds of bar share after their version: orientation, bounds, page, the
  // repeat settings and, from version 3, a reserved word.
  struct EnTeteDescription {
    int32_t nOrientation = 0;
    int32_t nMinimum = 0;
    int32_t nMaximum = 0;
    int32_t nPage = 0;
    int32_t nDelai = 0;
    int32_t nIntervalle = 0;
  };
  void EcritEnTete(CFluxMemoire& flux, uint32_t nVersion);
  static EnTeteDescription LitEnTete(CFluxMemoire& flux, uint32_t nVersion);
  // Applies a head read whole; the maximum is kept at or above the minimum.
  void AppliqueEnTete(const EnTeteDescription& entete);
  // The system scroll-bar calls of a stand-alone bar.
  void AppliqueBornesFenetre(int32_t nMaximumDonne);

  int32_t m_nOrientation;
  // The position is stored as the system or the user's action gives it; a position that this bar is asked for
  // is brought within the bounds, the maximum winning over a minimum above it. Bounds given together keep the
  // maximum above the minimum.
  ox::RangeModel<int32_t> m_plage{
      1, 100, 1, 10, {ox::RangeValueRule::Free, ox::RangeOrderRule::Successor, ox::RangeInvertedRule::MaximumWins}};

 private:
  void DefinitStyleVertical(bool bVerticale);

  int32_t m_nDelai = 300;      // the setting; -1 for the system value
  int32_t m_nIntervalle = 50;  // the setting; -1 for the system value
  HWND m_hCaptureSauvee = nullptr;
  int32_t m_nLongueurCurseur = 0;
  int32_t m_nNombrePositions = 0;
  int32_t m_nDecalageCurseur = 0;
  int32_t m_nLongueurFleche = 0;
  int32_t m_nSuivi = ox::kTrackingNone;
  int32_t m_nDelaiEffectif = 300;
  int32_t m_nIntervalleEffectif = 50;
  bool m_bRepetition = false;
  bool m_bClignotement = false;
  UINT_PTR m_nMinuterieClignotement = 0;
  RECT m_rectApres{};
  RECT m_rectAvant{};
  bool m_bNotifieProprietaire = true;
  bool m_bAutonome = true;
  bool m_bMaximumDirect = false;
  bool m_bAppliqueFenetre = false;               // the system scroll-bar calls of this object are running
  std::vector<IEcouteurAscenseur*> m_ecouteurs;  // one reference each
  uint32_t m_anCouleurs[ox::kScrollBarColours] = {};
  int32_t m_nPartieSurvolee = ox::kPartNone;
  POINT m_dernierPoint{-1, -1};
};

#endif  // CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_H_
