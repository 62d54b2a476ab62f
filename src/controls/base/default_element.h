// CElementDefaut: the default element, and the control-group object of a window.
#ifndef CONTROLS_BASE_DEFAULT_ELEMENT_H_
#define CONTROLS_BASE_DEFAULT_ELEMENT_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/element.h"
#include "core/objects/weak_reference.h"

class CChamp;
class CRectangle;

namespace ox {

inline constexpr int32_t kDefaultElementType = 58;
inline constexpr int32_t kDefaultElementKindText = 986;

// What a control group asks of the window that owns it: the window's group operations. The window object
// implements it; a group element reaches it only while the window lives.
class IGroupesFenetre {
 public:
  // The window's root part: the group element refers to it weakly.
  virtual CObjet& ObjetFenetre() = 0;
  // The window's controls that belong to the group, in the order of the window's control list.
  virtual void ListeControlesGroupe(const wchar_t* pszGroupe, std::vector<CChamp*>& controles) = 0;
  // The state code of the group's first control (0 without one).
  virtual int32_t nGetEtatGroupe(const wchar_t* pszGroupe) = 0;
  virtual bool bGroupeVisible(const wchar_t* pszGroupe) = 0;
  // True when any control of the group answers true for its checked property (24).
  virtual bool bGroupeEtatCoche(const wchar_t* pszGroupe) = 0;
  virtual void ImposeNiveauGroupe(const wchar_t* pszGroupe, int32_t nNiveau) = 0;
  // The bounding rectangle of the group; the degenerate rectangle at the centre of the client area without one.
  virtual void GetRectangleGroupe(const wchar_t* pszGroupe, CRectangle& rc, uint32_t nDrapeaux) = 0;
  // Writes the property to every control of the group in order; a control's error passes to the caller.
  virtual void SetProprieteGroupe(const wchar_t* pszGroupe, Property nPropriete, CValeur& valeur) = 0;
  // The value of the first control that answers without error; false, the value unchanged, when none does.
  virtual bool bGetProprieteGroupe(const wchar_t* pszGroupe, Property nPropriete, CValeur& valeur) = 0;
  // Shows or hides every control of the group inside one deferred window-positioning batch.
  virtual void SetVisibleGroupe(const wchar_t* pszGroupe, bool bVisible) = 0;

 protected:
  ~IGroupesFenetre() = default;
};

}  // namespace ox

// The factory's answer for type 58 and for every type id whose record holds no class of its own (no owner, empty
// name), and the control group of a window: made by the window for a group name, it stands for the window's
// controls of that group. It holds no copy of the group: each call asks the window afresh, so controls added,
// removed or destroyed are seen at the next call. It refers to its window weakly: once the window died it
// answers as an element without owner (reads 0, false or empty, writes nothing) instead of reaching freed memory.
class CElementDefaut : public CObjetElement {
 public:
  // With a window: the window's caller takes the first reference (the count starts at 0).
  CElementDefaut(ox::IGroupesFenetre* pclFenetre, const wchar_t* pszNom);

  int32_t nGetType() const override { return ox::kDefaultElementType; }
  int32_t nGetIdTexteType() const override { return ox::kDefaultElementKindText; }

  // The group's controls.
  int32_t nGetNombreControles();
  // The i-th, counting from 0 in the window's order; null when i is not below the count.
  CChamp* pclGetControle(int32_t i);
  // The i-th when the controls are ordered by the integer value of the property (ascending); null out of range.
  CChamp* pclGetControleTrie(int32_t i, Property nPropriete);
  // Runs the action on each control in the window's order; false as soon as one answers false.
  bool bPourChaqueControle(bool (*pfnAction)(CChamp& controle, void* pArgument), void* pArgument);

  // Root operations that the group answers from its window.
  int32_t nGetNombreElements() override { return nGetNombreControles(); }
  int32_t nGetEtat() override;
  bool bEstVisible() override;
  bool bGetEtatCoche() override;
  void ImposeNiveau(int32_t nNiveau);
  void GetRectangle(CRectangle& rc, uint32_t nDrapeaux);
  CObjet* pclGetParent() override;
  CElementDefaut* pclCommeGroupe() override { return this; }

  // Properties: the name and the root's readers of the name, state, visibility, count and font are the group's
  // own; a number of the look and state is written to every control of the group, and the colours, opacity
  // and limit are read from the first control that answers. Every other number is not implemented.
  OX_PROPERTY_TABLE

 private:
  // The window while it lives, else null.
  ox::IGroupesFenetre* pclFenetre() const;
  std::vector<CChamp*> Controles();

  ox::IGroupesFenetre* m_pclFenetre;
  ox::WeakReference<CObjet> m_fenetre;
};

// The creator of the factory's default element: no owner, the empty name.
HRESULT pclCreeElementDefaut(CObjet** ppObjet);

#endif  // CONTROLS_BASE_DEFAULT_ELEMENT_H_
