/*
 * Lays out and draws a bar code through the runtime's engine, which is obtained by a preparation
 * and released with the view. bPrepare hands the engine the control's parameters and value and
 * records the laid-out size; bDessine later moves that size to the paint's position and has the
 * engine draw. Both work on m_moteur, so nothing is painted until a preparation has obtained an
 * engine.
 */
#include "controls/media/barcode/barcode_view.h"

#include <algorithm>
#include <utility>

#include <ox220obj/barcode_engine.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/media/barcode/barcode.h"
#include "core/errors/error.h"
#include "draw/context/drawing_context.h"

namespace {
// The runtime's bar-code engine, or null with the factory's reason in the error.
IMoteurCodeBarre* pclCreeMoteur(CXError& erreur) {
  // Without a context or a virtual machine the error is left untouched, so bPrepare then reports
  // an empty message.
  IMachineVirtuelle* pclVM = gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr;
  if (!pclVM) return nullptr;
  auto* pclFabrique = static_cast<IFabriqueObjetsVM*>(pclVM->pclGetService(ox::kRuntimeServiceObjectFactory, &erreur));
  if (!pclFabrique) return nullptr;
  return static_cast<IMoteurCodeBarre*>(
      pclFabrique->pclCree(ox::kCreationObjetVM, ox::kFamilleMoteurCodeBarre, ox::kClasseMoteurCodeBarre, &erreur));
}
}  // namespace

CRenduCodeBarre::CRenduCodeBarre(CChampCodeBarre* pclCodeBarre) : CRenduControle(pclCodeBarre) {}

CRenduCodeBarre::~CRenduCodeBarre() {
  if (m_moteur.pclMoteur) std::exchange(m_moteur.pclMoteur, nullptr)->Libere();
}

CChampCodeBarre& CRenduCodeBarre::CodeBarre() const { return *static_cast<CChampCodeBarre*>(m_pclChamp); }

void CRenduCodeBarre::CopieErreurMoteur() {
  // Needs an engine: the callers run this only after one has been obtained.
  const wchar_t* pszErreur = m_moteur.pclMoteur->pszGetErreur();
  m_moteur.sErreur.Affecte(pszErreur ? pszErreur : L"");
}

// Neither the off-screen copy nor the loading mark: the engine draws the symbol over the parent's background.
void CRenduCodeBarre::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp || !m_moteur.pclMoteur) return;
  bDessine(contexte);
}

bool CRenduCodeBarre::bPrepare(const CValeur* pValeur) {
  if (!m_pclChamp) return false;
  // A failed attempt is not final, since each later preparation asks again while the pointer is
  // null.
  if (!m_moteur.pclMoteur) {
    CXError erreur;
    m_moteur.pclMoteur = pclCreeMoteur(erreur);
    if (!m_moteur.pclMoteur) {
      const wchar_t* pszMessage = erreur.pszMessage.psz;
      m_moteur.sErreur.Affecte(pszMessage ? pszMessage : L"");
      return false;
    }
  }
  CChampCodeBarre& codeBarre = CodeBarre();
  CParamCodeBarre& param = codeBarre.ParamCodeBarre();
  SIZE client{};
  codeBarre.GetTailleClient(client);
  m_moteur.nLargeur = client.cx;
  m_moteur.nHauteur = client.cy;
  m_moteur.sErreur.Vide();
  const int32_t anRectangle[4] = {0, 0, client.cx, client.cy};
  // The layout rectangle starts at the origin; bDessine applies the paint's offset.
  param.SetRectangle(anRectangle);

  bool bResultat = true;
  if (pValeur) {
    // The control's object for the virtual machine: its interface object, with a reference for the call only.
    void* pclObjet = codeBarre.pclGetInterface();
    // A refused value does not end the preparation: the parameters are still applied below.
    const int32_t nEchec = m_moteur.pclMoteur->nSetValeur(&param, pValeur, pclObjet);
    codeBarre.nLibereReference();
    if (nEchec != 0) {
      CopieErreurMoteur();
      bResultat = false;
    }
  }
  // A non-zero answer leads to a second attempt with the size the engine asks for, enlarged to the
  // client area. With a client area of 100 by 40 and an engine size of 160 by 30, the rectangle
  // tried is 160 by 40.
  if (m_moteur.pclMoteur->nAppliqueParametres(&param) != 0) {
    CopieErreurMoteur();
    int32_t nLargeur = 0, nHauteur = 0;
    if (m_moteur.pclMoteur->nGetTaille(&nLargeur, &nHauteur) != 0) {
      bResultat = false;
    } else {
      // The symbol is laid out over the whole client area at least.
      nLargeur = std::max<int32_t>(client.cx, nLargeur);
      nHauteur = std::max<int32_t>(client.cy, nHauteur);
      bResultat = m_moteur.pclMoteur->nSetRectangle(0, 0, nLargeur, nHauteur) == 0;
      m_moteur.nLargeur = nLargeur;
      m_moteur.nHauteur = nHauteur;
    }
  }
  // Removes the message copied before a second attempt that succeeded.
  if (bResultat) m_moteur.sErreur.Vide();
  return bResultat;
}

bool CRenduCodeBarre::bDessine(CContexteDessin& contexte) {
  if (!m_moteur.pclMoteur) return false;
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return false;
  RECT rect{0, 0, m_moteur.nLargeur, m_moteur.nHauteur};
  contexte.DecaleRect(rect);
  // The engine takes edges, not a size: 160 by 40 shifted by (10, 5) is passed as 10, 5, 170, 45.
  m_moteur.pclMoteur->nSetRectangle(rect.left, rect.top, rect.right, rect.bottom);
  // Negative answers count as drawn too, unlike the layout calls, where only zero is success.
  return m_moteur.pclMoteur->nDessine(pclPeintre, 0) <= 0;
}

bool CRenduCodeBarre::bSetCouleurBarres(uint32_t nCouleur) {
  if (!m_moteur.pclMoteur) return false;
  m_moteur.pclMoteur->SetCouleurBarres(nCouleur);
  return true;
}

bool CRenduCodeBarre::bSetCouleurFond(uint32_t nCouleur) {
  if (!m_moteur.pclMoteur) return false;
  m_moteur.pclMoteur->SetCouleurFond(nCouleur);
  return true;
}
