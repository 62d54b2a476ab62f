// CDefilementInertie: dragging a control's content with the finger or the mouse. The control reports the press,
// every move and the release; the object scrolls the content through the control's scrolling interface while
// the pointer moves, recognises swipes, drives a pull-to-refresh indicator when the content is pulled down, and
// after the release keeps the content moving with a motion that slows down from the release speed.
#ifndef DRAW_INERTIA_INERTIAL_SCROLLING_H_
#define DRAW_INERTIA_INERTIAL_SCROLLING_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

// One scrolling step: the move since the last step, the move since the origin, and 1 for a drag or 0 for the
// motion after the release.
struct PasDefilement {
  int32_t dx;
  int32_t dy;
  int32_t tx;
  int32_t ty;
  int32_t nMode;
};

// A swipe: along its main axis, from the press point, over a signed distance.
class CGlissement {
 public:
  virtual ~CGlissement() = default;
  bool bArriere = false;  // the distance is below 1
  int32_t xDebut = 0;
  int32_t yDebut = 0;
  int32_t nDistance = 0;
};

class IGestionGlissement {
 public:
  virtual void GlissementApresLacher(const CGlissement& glissement) = 0;
  virtual void GlissementPendantGlisser(const CGlissement& glissement) = 0;
  // Vertical swipes: the axes are exchanged.
  virtual bool bVertical() = 0;

 protected:
  ~IGestionGlissement() = default;
};

// The pull-to-refresh indicator of a control.
class ITireRafraichir {
 public:
  virtual bool bPeutTirerPourRafraichir() = 0;
  virtual int32_t nGetHauteurZoneTirer() = 0;
  virtual void SetDecalageTirer(int32_t nDistance) = 0;
  virtual bool bRelacheTirer() = 0;
  // The threshold is reached: releasing now refreshes.
  virtual void NotifieTirer() = 0;
  // Clears the flag when the indicator need not stay the usual 500 ms.
  virtual void DeclencheRafraichissement(int32_t* pbGarde) = 0;
  virtual void TermineTirer() = 0;

 protected:
  ~ITireRafraichir() = default;
};

// The scrolling of a control's content.
class IDefilable {
 public:
  virtual bool bPeutDefilerHorizontalement() = 0;
  virtual double dFacteurHorizontal() = 0;
  virtual bool bDefileHorizontalement(const PasDefilement& pas) = 0;
  virtual bool bPeutDefilerVerticalement() = 0;
  virtual double dFacteurVertical() = 0;
  virtual bool bDefileVerticalement(const PasDefilement& pas) = 0;
  virtual bool bDefileDeuxSens(const PasDefilement& pas) = 0;
  virtual bool bGetGestionGlissement(IGestionGlissement** ppclGestion) = 0;
  // With a null out pointer, only whether there is one.
  virtual bool bGetTireRafraichir(ITireRafraichir** ppclTire) = 0;

 protected:
  ~IDefilable() = default;
};

class CDefilementInertie {
 public:
  CDefilementInertie() = default;
  virtual ~CDefilementInertie() = default;

  void SetCible(IDefilable* pclCible) { m_pclCible = pclCible; }
  IDefilable* pclGetCible() const { return m_pclCible; }

  void Commence(int32_t x, int32_t y);
  // True while the move is taken (a step runs, or the pointer is tracked).
  bool Suit(int32_t x, int32_t y);
  // The release: a triggered pull refreshes, then a fast enough release keeps the content moving until the
  // motion ends or the left button is pressed again.
  void Lance(POINT relache);
  // The pointer is no longer followed and nothing moves on (the capture was lost): a pull under way goes back.
  void Abandonne();
  bool bActif() const;
  // One scrolling step towards the point: mode 1 for a drag, 0 for the motion after the release.
  bool bDeplace(POINT point, int32_t nMode);
  // The release speed, in pixels per millisecond, from the samples of the last 50 ms.
  void CalculeVitesse(uint64_t nMaintenant, POINT point, double& vx, double& vy);
  bool bGlissement(POINT point, CGlissement& glissement);
  bool bTireRafraichit(POINT point);

  int32_t nGetEtatTirage() const { return m_nEtatTirage; }
  bool bDeplaceDejaFait() const { return m_bDeplace; }
  bool bEnPas() const { return m_bEnPas; }

  // Speeds are limited to this many pixels per millisecond, either way.
  static constexpr double kVitesseMax = 1.2;

 private:
  void AnnuleTirage(ITireRafraichir* pclTire);
  void VideEchantillons();

  IDefilable* m_pclCible = nullptr;
  POINT m_dernier = {};
  POINT m_origine = {};
  POINT m_appui = {};
  uint64_t m_nTempsDernier = 0;
  bool m_bSuivi = false;
  bool m_bDeplace = false;
  std::vector<POINT> m_points;
  std::vector<uint64_t> m_temps;
  bool m_bEnPas = false;
  int32_t m_nEtatTirage = 0;  // 0 idle, 1 pulling, 2 armed
};

#endif  // DRAW_INERTIA_INERTIAL_SCROLLING_H_
