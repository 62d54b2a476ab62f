// CHoteFenetreInterne: the host object of internal windows that a window's interface object hands out. Not to be
// mistaken for CHoteFenInterne (controls/base), the internal window that a control shows above its content.
#ifndef CONTROLS_CONTAINER_INTERNAL_WINDOW_HOST_OBJECT_H_
#define CONTROLS_CONTAINER_INTERNAL_WINDOW_HOST_OBJECT_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/internal_window_host.h>

#include "core/objects/counted_reference.h"
#include "core/strings/wide_string.h"
#include "draw/effects/value_list.h"

class CChampFenInterne;
class CFenetre;

// Shows one internal window for a caller: in a control of the window that made it, or in a window of its own
// under the caller's parent window, with the parameters that the caller pushed. It holds the window that made
// it, the control that shows the internal window and its own window, each with a reference; its last release
// takes the control down.
class CHoteFenetreInterne : public IHoteFenetreInterne {
 public:
  explicit CHoteFenetreInterne(CFenetre& fenetre);
  CHoteFenetreInterne(const CHoteFenetreInterne&) = delete;
  CHoteFenetreInterne& operator=(const CHoteFenetreInterne&) = delete;

  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  OXBOOL OXSTDCALL bOuvreDansFenetre(const wchar_t* pszNom, IMachineVirtuelle* pclSource, CXError* pErreur) override;
  OXBOOL OXSTDCALL bGetTaille(SIZE* pTaille) override;
  void OXSTDCALL Deplace(int32_t x, int32_t y) override;
  OXBOOL OXSTDCALL bAjouteParametre(const CValeur* pValeur) override;
  OXBOOL OXSTDCALL bOuvreFenetreSeparee(HWND hParent, CXError* pErreur) override;
  void OXSTDCALL Neutre7() override {}

  CChampFenInterne* pclGetControle() const { return m_pclControle; }

 private:
  // After the interface's slots: the last release deletes the host.
  virtual ~CHoteFenetreInterne();
  // A new internal-window control with one reference, not yet in any window; null when none could be made.
  static CChampFenInterne* pclNouveauControle();
  // Puts the control in the window's container, as a child of the window, or takes it out of its window's.
  void PlaceDans(CFenetre& fenetre);
  void RetireDeSaFenetre();
  // Takes the control down: out of its window, its native window destroyed, its reference dropped.
  void LibereControle();

  volatile LONG m_nReferences = 1;
  ox::Reference<CFenetre> m_fenetre;
  IMachineVirtuelle* m_pclSource = nullptr;  // given to the internal window when it opens
  CChaine m_sNom;
  CListeValeurs m_parametres;
  CChampFenInterne* m_pclControle = nullptr;  // counted
  ox::Reference<CFenetre> m_fenetrePropre;
  int32_t m_nLargeur = 0;
  int32_t m_nHauteur = 0;
};

#endif  // CONTROLS_CONTAINER_INTERNAL_WINDOW_HOST_OBJECT_H_
