// The host of something shown inside a control (an internal window, a surface element): one interface that the
// internal-window host and the element host share, so that their users convert lengths, set the cursor and
// place points in the control without knowing which host they hold, and the second table of a host, which only
// destroys it.
#ifndef DRAW_SURFACE_HOST_INTERFACE_H_
#define DRAW_SURFACE_HOST_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

class CChamp;

namespace ox {
// The host's colour stands for a placement colour that is not set.
inline constexpr uint32_t kCouleurPlacementNonDefinie = 0xFF000001;

// Where and how the internal window shows in its host, at 96 DPI.
struct InternalWindowPlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  bool bVisible = true;
  uint32_t nCouleur = kCouleurPlacementNonDefinie;
};

// One link of a chain of placements whose positions add up to a point in the host.
class PlacementLink {
 public:
  virtual POINT Position() = 0;
  virtual PlacementLink* pclSuivant() = 0;

 protected:
  ~PlacementLink() = default;
};
}  // namespace ox

// The second table of a host: destroys it, whatever its count.
class IDestructionHote {
 public:
  virtual void DetruitHote() = 0;

 protected:
  ~IDestructionHote() = default;
};

// A counted host bound to a control.
class IHote : public IDestructionHote {
 public:
  IHote() = default;
  IHote(const IHote&) = delete;
  IHote& operator=(const IHote&) = delete;

  virtual int32_t AjouteReference() = 0;
  // Destroys the host at 0.
  virtual int32_t nLibereReference() = 0;
  // Binds the host to its control and makes what it shows; true when that exists afterwards.
  virtual bool bCree(CChamp* pclHote, const ox::InternalWindowPlacement& placement) = 0;
  virtual void Affiche(const ox::InternalWindowPlacement& placement) = 0;
  // Undoes what bCree made.
  virtual void Detruit() = 0;
  // Lengths between 96 DPI and the control's DPI (96 without a control).
  virtual int32_t nGetDpi() const = 0;
  virtual int32_t nDpiDepuis96(int32_t nLongueur) const = 0;
  virtual float rDpiDepuis96(float rLongueur) const = 0;
  virtual int32_t nDpiVers96(int32_t nLongueur) const = 0;
  virtual float rDpiVers96(double rLongueur) const = 0;
  virtual void SetCurseur(int32_t nIdentifiant) const = 0;
  // A rectangle's four values between the control's DPI and 96 DPI, in place.
  virtual void RectVers96(RECT& rect) const = 0;
  virtual void RectDepuis96(RECT& rect) const = 0;
  // The point plus the positions of the chain of placements, in the control's client coordinates.
  virtual void PointDansHote(POINT& sortie, ox::PlacementLink* pclChaine, POINT point) const = 0;

  void DetruitHote() final { delete this; }

 protected:
  virtual ~IHote() = default;
  // What PointDansHote answers for a host bound to that control (none: the sum alone).
  static void AjoutePlacements(POINT& sortie, ox::PlacementLink* pclChaine, POINT point, CChamp* pclHote);
};

#endif  // DRAW_SURFACE_HOST_INTERFACE_H_
