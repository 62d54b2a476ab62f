// The panes of a tab control in which a control is shown, besides the pane container it sits in.
#ifndef CONTROLS_BASE_CONTROL_PANES_H_
#define CONTROLS_BASE_CONTROL_PANES_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include "core/containers/growable_array.h"

class CChaineVM;
class CChamp;
class CConteneurChamps;
class CFluxMemoire;
class CValeur;
class CXError;

namespace ox {

class IOngletVolets;

// A pane container of a tab control: the tab that holds it, its own index there, the children it holds and its
// native window. The tab control gives it; base code never includes the tab's classes.
class IVoletOnglet {
 public:
  virtual IOngletVolets* pclGetOnglet() = 0;
  virtual int32_t nGetIndiceVolet() = 0;
  virtual CConteneurChamps& ConteneurVolet() = 0;
  virtual HWND hGetHwndVolet() = 0;
  // A control new on the pane (a copy made there) goes on the side of the page where its place falls, and the
  // answer is the native window its window belongs in: the page's, or the tab's parent beside the page; null while
  // the page has no window, and nothing changes then. Its place is `pDansFenetre` in the window's coordinates, or
  // without it its own position. Beside the page it follows the page's later growth from where it stands.
  virtual HWND hPlaceNouvelEnfant(CChamp& champ, const POINT* pDansFenetre) = 0;
};

// The tab control as its panes' members see it: its name, its panes and the one it shows.
class IOngletVolets {
 public:
  virtual const wchar_t* pszGetNomOnglet() = 0;
  virtual int32_t nGetNombreVolets() = 0;
  virtual IVoletOnglet* pclGetVolet(int32_t nIndice) = 0;
  virtual int32_t nGetVoletAffiche() = 0;

 protected:
  ~IOngletVolets() = default;
};

// A control whose panes show internal windows: the native windows of the internal windows that its panes show,
// which follow the enabled state of the control's window.
class IVoletsFenetresInternes {
 public:
  virtual void ListeFenetresInternes(std::vector<HWND>& fenetres) = 0;

 protected:
  ~IVoletsFenetresInternes() = default;
};

// Options of the moves between pane containers: the control keeps its names in the indexes.
inline constexpr uint32_t kPaneMoveOptions = 0x4;

}  // namespace ox

// The pane membership of a control: the pane container it sits in, and the further panes of that tab in which it
// is shown (0-based; the application numbers panes from 1). Its property reads the pane number, or the listed
// numbers joined by ","; writing takes a number or such a list, checks each number against the tab, and moves
// the control into the pane it must sit in.
class CVoletsChamp {
 public:
  CVoletsChamp() = default;
  CVoletsChamp(const CVoletsChamp&) = delete;
  CVoletsChamp& operator=(const CVoletsChamp&) = delete;
  ~CVoletsChamp();

  ox::IVoletOnglet* pclGetVolet() const { return m_pclVolet; }
  // Follows the control as it enters or leaves a container: the tab pane that the container is, else none.
  void SetVolet(ox::IVoletOnglet* pclVolet) { m_pclVolet = pclVolet; }
  const CTableau<int32_t>* pclGetListe() const { return m_pclListe.get(); }

  bool bVerifieNumeroVolet(int32_t n, CXError* pclErreur);
  bool bSetVolet(CChamp& champ, int32_t n, CXError* pclErreur);
  bool bSetVoletsListe(CChamp& champ, const wchar_t* pszTexte, CXError* pclErreur);
  void DeplaceVersVolet(CChamp& champ, int32_t nIndice);
  bool bContientVolet(int32_t nIndice) const;

  // The property: a number selects one pane; a text with "," a list of them. False with the error recorded.
  bool bFixeVolets(CChamp& champ, const CValeur& valeur, CXError* pclErreur);
  void GetVolets(CValeur& valeur) const;
  void AjouteIndiceVolet(int32_t nIndice);
  void LibereListeVolets() { m_pclListe.reset(); }

  // The stored form: a count, then the 0-based indexes. Counts are bounded by the bytes that remain.
  void SauveVolets(CFluxMemoire& flux) const;
  void ChargeVolets(CFluxMemoire& flux);
  void CopieVolets(const CVoletsChamp& source);

 private:
  int32_t nIndiceVoletCourant() const;

  std::unique_ptr<CTableau<int32_t>> m_pclListe;  // null while the control is in no further pane
  ox::IVoletOnglet* m_pclVolet = nullptr;
  bool m_bValide = false;
  bool m_bVoletCourantListe = false;
};

// Appends a formatted integer to a string of the virtual machine; 0, or the allocation's error code with the
// string unchanged.
int32_t AjouteEntierFormate(CChaineVM& sTexte, const wchar_t* pszFormat, int32_t nValeur);

#endif  // CONTROLS_BASE_CONTROL_PANES_H_
