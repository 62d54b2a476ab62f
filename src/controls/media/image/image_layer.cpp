// The image control's answers to the ordinary control layer: refresh, source activity, drag-scroll, value copy,
// menu texts and frame redraws.
#include <windows.h>

#include <wchar.h>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/media/image/image.h"
#include "draw/context/drawing_module_request.h"

void CChampImage::Reajuste() {
  MetAJourBarres();
  DemandeRedessin();
}

void CChampImage::SetSourceActive(bool bActive) {
  m_bSourceActive = bActive ? 1 : 0;
  const HWND hWnd = hGetHwnd();
  if (m_clProprietaire.pclGetSource() && hWnd) EnableWindow(hWnd, bActive ? TRUE : FALSE);
}

bool CChampImage::bDefilementParGlisser() {
  if (m_clProprietaire.pclGetSource()) return true;
  return m_bDefilement != 0 && CChamp::bEstActif();
}

void CChampImage::CopieValeurDe(CChamp& autre, uint32_t nDrapeaux) {
  if (nDrapeaux != 0 || &autre == this) return;
  CValeur valeur;
  autre.GetProprieteParId(Property::Value, valeur);
  SetProprieteParId(Property::Value, valeur);
}

void CChampImage::ApresChargementNom(const CValeur& valeur, const CValeur& chargee) {
  CValeur porteurValeur, porteurChargee;
  const wchar_t* pszValeur = pszValeurEnChaine(valeur, porteurValeur);
  const wchar_t* pszChargee = pszValeurEnChaine(chargee, porteurChargee);
  if (!pszValeur || !pszChargee || wcscmp(pszValeur, pszChargee) != 0) return;
  SetNomImage(pszValeur);
}

void CChampImage::CompleteTexteCommande(UINT nCommande, CChaine& sTexte) {
  if (LOWORD(nCommande) == ox::kImageCommandCopy) sTexte.Ajoute(L"\r\n");
}

void CChampImage::InvalideCadre() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !IsWindowVisible(hWnd)) return;
  EtatAffichage().nDemandeRepeint |= ox::kRepaintWhole;
  if (m_bCadreImage) Invalide(nullptr, ox::kRepaintWhole);
}

IImagePeintre* CChampImage::pclCreeImageDessin(bool bLisse) {
  SIZE taille{};
  GetTailleClient(taille);
  if (taille.cx <= 0 || taille.cy <= 0) return nullptr;
  IImagePeintre* pclDessin = pclCreeImagePeintre(bLisse ? 2u : 0u);
  if (!pclDessin) return nullptr;
  if (!pclDessin->bCreeSurface(taille.cx, taille.cy)) {
    pclDessin->nLibere();
    return nullptr;
  }
  pclDessin->SetEchelle(double(nGetDpi(0)) / 96.0);
  return pclDessin;
}
