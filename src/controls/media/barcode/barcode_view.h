// CRenduCodeBarre: the view of the bar-code control, which has the runtime's bar-code engine lay out and draw
// the symbol.
#ifndef CONTROLS_MEDIA_BARCODE_BARCODE_VIEW_H_
#define CONTROLS_MEDIA_BARCODE_BARCODE_VIEW_H_

#include <stdint.h>

#include "controls/media/image/image_view.h"
#include "core/strings/wide_string.h"

class CChampCodeBarre;
class CContexteDessin;
class CValeur;
class IMoteurCodeBarre;

// What the bar-code control asks of its view: lay the symbol out for a value (null lays it out again with the
// parameters as they are), draw it into a context, say what went wrong, and pass on a colour change (false while
// there is no engine to take it).
class CInterfaceCodeBarre {
 public:
  virtual bool bPrepare(const CValeur* pValeur) = 0;
  virtual bool bDessine(CContexteDessin& contexte) = 0;
  virtual const wchar_t* pszGetErreur() = 0;
  virtual bool bSetCouleurBarres(uint32_t nCouleur) = 0;
  virtual bool bSetCouleurFond(uint32_t nCouleur) = 0;

 protected:
  ~CInterfaceCodeBarre() = default;
};

// The engine the view holds (none until a preparation obtains one, then kept for the view's life), the engine's
// last error, and the laid-out size: never smaller than the client area on either axis.
struct CMoteurCodeBarre {
  IMoteurCodeBarre* pclMoteur = nullptr;  // one reference
  CChaine sErreur;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
};

// Draws the bar code: the engine draws the symbol straight into the paint's context. The view is always drawn
// over its parent's background, whatever the colours.
class CRenduCodeBarre : public CRenduControle, public CInterfaceCodeBarre {
 public:
  explicit CRenduCodeBarre(CChampCodeBarre* pclCodeBarre);
  ~CRenduCodeBarre() override;

  void PeintContenu(CContexteDessin& contexte) override;
  bool bCadreParRegion() override { return true; }
  CInterfaceCodeBarre* pclGetCodeBarre() override { return this; }

  bool bPrepare(const CValeur* pValeur) override;
  bool bDessine(CContexteDessin& contexte) override;
  const wchar_t* pszGetErreur() override { return m_moteur.sErreur.pszOuVide(); }
  bool bSetCouleurBarres(uint32_t nCouleur) override;
  bool bSetCouleurFond(uint32_t nCouleur) override;

 private:
  CChampCodeBarre& CodeBarre() const;
  void CopieErreurMoteur();

  CMoteurCodeBarre m_moteur;
};

#endif  // CONTROLS_MEDIA_BARCODE_BARCODE_VIEW_H_
