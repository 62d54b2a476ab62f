// CCibleDeposer: the OLE drop target that a control registers on its window. Every step of a drag over the
// window goes to the control (its built-in drop or the application's drag events, by its drop-target mode); the
// target draws the feedback of derived classes in inverted pixels and tells when the point lies in the band
// along the inside of the client area that scrolls the control.
#ifndef DRAW_DRAG_DROP_DROP_TARGET_H_
#define DRAW_DRAG_DROP_DROP_TARGET_H_

#include <windows.h>

#include <ole2.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

namespace ox {
class DragDropControl;
// The bands of the edge test.
enum DropEdge : uint32_t { kBordGauche = 1, kBordDroit = 2, kBordHaut = 4, kBordBas = 8 };
}  // namespace ox

class CCibleDeposer : public IDropTarget {
 public:
  explicit CCibleDeposer(ox::DragDropControl* pclChamp);
  CCibleDeposer(const CCibleDeposer&) = delete;
  CCibleDeposer& operator=(const CCibleDeposer&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObjet) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pclDonnees, DWORD nTouches, POINTL point, DWORD* pnEffet) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD nTouches, POINTL point, DWORD* pnEffet) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* pclDonnees, DWORD nTouches, POINTL point, DWORD* pnEffet) override;
  virtual ~CCibleDeposer();

  // The control's answers for each step; points are in client coordinates of the control's window.
  virtual DWORD nOnDragEnter(IDataObject* pclDonnees, DWORD nTouches, POINT point);
  virtual DWORD nOnDragOver(IDataObject* pclDonnees, DWORD nTouches, POINT point);
  virtual bool nOnDrop(IDataObject* pclDonnees, DWORD nEffet, POINT point);
  virtual void OnDragLeave();
  // One scroll step towards the edge of the last test; non-zero when the control scrolled. None here.
  virtual DWORD nPasDefilement(POINT point);
  // Whether the point lies in the band along the inside of the client area; the edge flags say which.
  virtual bool bOnDragScroll(POINT point);
  // The feedback at the point, drawn twice to erase it. Nothing here.
  virtual void DessineRetourDC(HDC hdc, POINT point);

  // Registers the target for the control's window (locked so that OLE's releases cannot free it).
  bool bEnregistre();
  void Revoque();
  // The control goes away while OLE may still hold the target: every later step refuses.
  void Oublie() { m_pclChamp = nullptr; }
  bool bOublie() const { return m_pclChamp == nullptr; }

  void DessineRetour(POINT point);
  uint32_t nGetBords() const { return m_nBords; }
  IDataObject* pclGetDonnees() const { return m_pclDonnees.get(); }
  const POINT& GetDernierPoint() const { return m_dernierPoint; }

 private:
  HWND hFenetre() const;
  POINT PointClient(POINTL point) const;
  void RemetDefilement();

  ox::DragDropControl* m_pclChamp;
  LONG m_nReferences = 1;
  ox::ComPtr<IDataObject> m_pclDonnees;
  POINT m_dernierPoint = {};
  uint32_t m_nBords = 0;
  uint64_t m_nDernierPas = 0;      // the time of the last scroll step; 0 outside the band
  uint32_t m_nDelaiPremier = 400;  // before the first step once the point enters the band
  uint32_t m_nDelaiSuivant = 100;  // between the following steps
  DWORD m_nResultatPas = 0;
  uint32_t m_nDelaiCourant = 0;
};

#endif  // DRAW_DRAG_DROP_DROP_TARGET_H_
