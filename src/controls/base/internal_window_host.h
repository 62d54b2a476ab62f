// The base of what shows a window of the runtime's compiled library inside a control (a formatting toolbar, a
// ribbon pane): it makes the internal-window control for its host, names, places, shows and destroys it, converts
// lengths between 96 DPI and the host's, and sets the mouse cursor while the internal window is used.
#ifndef CONTROLS_BASE_INTERNAL_WINDOW_HOST_H_
#define CONTROLS_BASE_INTERNAL_WINDOW_HOST_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"
#include "draw/surface/host_interface.h"

class CChamp;
class CConteneurChamps;

class CXError;

namespace ox {
// The cursor identifiers below this one come from the library's own resources, the others from the system.
inline constexpr int32_t kPremierCurseurSysteme = 0x7F00;
// The internal-window control's options that a host sets: the control is named and styled through its host, and,
// made in edit time, its names are not indexed while its window is built.
inline constexpr uint32_t kOptionFenInterneParHote = 0x10000;
inline constexpr uint32_t kOptionFenInterneEdition = 0x100;
// The option that a table sets on a row's own copy of an internal window: the copy is the content of a cell.
inline constexpr uint32_t kOptionFenInterneCellule = 0x2000;

// What a host asks of the internal-window control it makes, without the control's own headers: options added to
// the control's, and the loading of a named window with its errors kept in the caller's error object.
class FenetreInterneHebergee {
 public:
  virtual void AjouteOptionsHote(uint32_t nOptions) = 0;
  virtual bool bChargeFenetreHote(const wchar_t* pszNom, CXError* pclErreur) = 0;
  // The control that the internal window is shown for, null when it no longer is.
  virtual void SetChampHote(CChamp* pclHote) = 0;

 protected:
  ~FenetreInterneHebergee() = default;
};
}  // namespace ox

class CHoteFenInterne : public IHote {
 public:
  explicit CHoteFenInterne(const wchar_t* pszNomFenetre);

  int32_t AjouteReference() override;
  int32_t nLibereReference() override;

  // Makes the internal-window control and loads the named window into it; true when it exists afterwards. False
  // without a window holding the host, when the compiled library does not load or when the derived class refuses.
  bool bCree(CChamp* pclHote, const ox::InternalWindowPlacement& placement) override;
  // Shows or hides the internal window and moves the host's content by its height.
  void Affiche(const ox::InternalWindowPlacement& placement) override;
  // Takes the internal-window control out of its container's index and its window, and lets it go.
  void Detruit() override;

  int32_t nGetDpi() const override;
  int32_t nDpiDepuis96(int32_t nLongueur) const override;
  float rDpiDepuis96(float rLongueur) const override;
  int32_t nDpiVers96(int32_t nLongueur) const override;
  float rDpiVers96(double rLongueur) const override;
  // Makes a cursor current while the internal window exists: a library cursor for an identifier below 0x7F00
  // other than 0 (destroyed on the next change), else a system one. The current cursor is one for all hosts.
  void SetCurseur(int32_t nIdentifiant) const override;
  // The internal window's rectangles are given in the host's own lengths: they stay as they are.
  void RectVers96(RECT& /*rect*/) const override {}
  void RectDepuis96(RECT& /*rect*/) const override {}
  void PointDansHote(POINT& sortie, ox::PlacementLink* pclChaine, POINT point) const override;

  // The name of the internal-window control: the derived class's prefix and this host's address.
  CChaine sNomControle() const;
  CChamp* pclGetControle() const { return m_pclControle; }
  CChamp* pclGetHote() const { return m_pclHote; }
  const CChaine& sNomFenetre() const { return m_sNomFenetre; }

 protected:
  ~CHoteFenInterne() override;
  // Whether the host lets the new internal-window control be made.
  virtual bool bPeutCreer(CChamp* /*pclControle*/) { return true; }
  virtual const wchar_t* pszPrefixeNom() const = 0;

 private:
  int32_t m_nReferences = 1;
  CChamp* m_pclHote = nullptr;                 // not owned
  CChamp* m_pclControle = nullptr;             // one reference, null until made
  CConteneurChamps* m_pclConteneur = nullptr;  // where the control's names are indexed, null for none
  CChaine m_sNomFenetre;
};

#endif  // CONTROLS_BASE_INTERNAL_WINDOW_HOST_H_
