// CSourceGlisser: the OLE drag source of a control, with the detection that decides when a press becomes a
// drag; bDetecteGlisser, the same detection for controls that run their own drag; nFiltreEffet, the effect a
// target may answer given what the source allows.
#ifndef DRAW_DRAG_DROP_DRAG_SOURCE_H_
#define DRAW_DRAG_DROP_DRAG_SOURCE_H_

#include <windows.h>

#include <ole2.h>

#include <stdint.h>

#include <memory>

class CFenetreFantome;

namespace ox {
class DragDropControl;
class DessinImageGlisser;
// The answer of a drag that never started.
inline constexpr DWORD kGlisserNonCommence = 0x1000;
}  // namespace ox

// Lives for one drag; OLE's references never free it, its creator does.
class CSourceGlisser : public IDropSource {
 public:
  explicit CSourceGlisser(ox::DragDropControl* pclChamp);
  CSourceGlisser(const CSourceGlisser&) = delete;
  CSourceGlisser& operator=(const CSourceGlisser&) = delete;
  virtual ~CSourceGlisser();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObjet) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL bEchap, DWORD nTouches) override;
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD nEffet) override;

  // Escape or the cancel button cancels, releasing the drop button drops a started drag.
  virtual HRESULT nContinueGlisser(BOOL bEchap, DWORD nTouches);
  virtual HRESULT nRetourVisuel(DWORD nEffet);
  // Holds the capture until the press at (x, y), client coordinates of the window, becomes a drag or ends;
  // then the control says whether the drag may begin.
  virtual bool bDebutGlisser(HWND hFenetre, int32_t x, int32_t y);

  // One drag: the detection when a window is given, OLE's drag loop, then the end-drag step. The effect chosen,
  // or kGlisserNonCommence when the press never became a drag.
  DWORD nFaitGlisser(IDataObject* pclDonnees, HWND hFenetre, IDropSource* pclSource, DWORD nEffetsPermis, int32_t x,
                     int32_t y);

  bool bCommence() const { return m_bCommence; }
  // The ghost of the dragged picture while a drag runs; null otherwise or when the control has no picture.
  CFenetreFantome* pclGetFantome() const { return m_pclFantome; }

 private:
  // The ghost of the control's picture, shown when the drag starts, moved with the mouse, erased at its end.
  void MontreFantome();
  void SuitCurseur();
  void CacheFantome();

  ox::DragDropControl* m_pclChamp;
  LONG m_nReferences = 0;
  RECT m_rectDebut = {};
  bool m_bCommence = false;
  DWORD m_nBoutonsAnnule = 0;
  DWORD m_nBoutonsDepose = 0;
  CFenetreFantome* m_pclFantome = nullptr;
  std::unique_ptr<ox::DessinImageGlisser> m_pclDessin;
  RECT m_rcImage = {};
  POINT m_curseurDebut = {};
};

// Stand-alone detection from a press at (x, y) on the window: true once the mouse leaves the square around the
// point or the drag delay passes; false on a button press or release (posted back to its window), Escape or a
// lost capture. The capture is kept.
bool bDetecteGlisser(HWND hFenetre, int32_t x, int32_t y);
// The proposed effect when allowed, else the nearest allowed one (copy and move stand in for each other, then
// link), else none.
DWORD nFiltreEffet(DWORD nPropose, DWORD nPermis);

#endif  // DRAW_DRAG_DROP_DRAG_SOURCE_H_
