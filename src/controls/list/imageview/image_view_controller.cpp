// The image view's messages: the loading timer's ticks, size changes, the scroll bars and the private settings.
#include "controls/list/imageview/image_view_controller.h"

#include "controls/list/imageview/image_view.h"

CControleurListeImage::CControleurListeImage(CChampListeImage* pclListe) : CControleurListe(pclListe) {}

CChampListeImage* CControleurListeImage::pclGetListeImage() const {
  return static_cast<CChampListeImage*>(pclGetListe());
}

const CControleur::Carte& CControleurListeImage::CarteMessages() const {
  static const Carte carte(CControleurListe::CarteMessages(),
                           {
                               Entree(WM_VSCROLL, &CControleurListeImage::OnDefilementVerticalImage),
                               Entree(WM_HSCROLL, &CControleurListeImage::OnDefilementHorizontalImage),
                               Entree(ox::kMessageImageViewOptions, &CControleurListeImage::OnOptionsDessin),
                               Entree(ox::kMessageImageViewThumbnails, &CControleurListeImage::OnReglageVignette),
                               Entree(WM_ERASEBKGND, &CControleurListeImage::OnEffaceFond),
                           });
  return carte;
}

ox::Handled CControleurListeImage::OnMinuterie(ox::StateEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || pclListe->m_nIdMinuterie == 0 ||
      static_cast<UINT_PTR>(evenement.nValeur) != pclListe->m_nIdMinuterie)
    return CControleurListe::OnMinuterie(evenement);
  pclListe->ArreteChargement();
  if (pclListe->bModeImage()) pclListe->ChargeImagesEnAttente();
  return ox::Handled::Yes;
}

ox::Handled CControleurListeImage::OnTaille(ox::SizeEvent& evenement) {
  const ox::Handled reponse = CControleurListe::OnTaille(evenement);
  if (CChampListeImage* pclListe = pclGetListeImage(); pclListe && evenement.lParam != 0)
    pclListe->SurChangementTaille();
  return reponse;
}

LRESULT CControleurListeImage::OnDefilementVerticalImage(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage()) return OnDefilementVertical(wParam, lParam);
  const int32_t nCode = LOWORD(wParam);
  const int32_t nPosition = static_cast<int16_t>(HIWORD(wParam));
  if (pclListe->m_bRemplissageHorizontal)
    pclListe->Defile(nCode, nPosition);
  else
    pclListe->DefileTransversal(nCode, nPosition);
  return 0;
}

LRESULT CControleurListeImage::OnDefilementHorizontalImage(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage()) return OnDefilementHorizontal(wParam, lParam);
  const int32_t nCode = LOWORD(wParam);
  const int32_t nPosition = static_cast<int16_t>(HIWORD(wParam));
  if (pclListe->m_bRemplissageHorizontal)
    pclListe->DefileTransversal(nCode, nPosition);
  else
    pclListe->Defile(nCode, nPosition);
  return 0;
}

LRESULT CControleurListeImage::OnOptionsDessin(WPARAM wParam, LPARAM /*lParam*/) {
  if (CChampListeImage* pclListe = pclGetListeImage()) pclListe->SetOptionsDessin(static_cast<uint32_t>(wParam));
  return 0;
}

LRESULT CControleurListeImage::OnReglageVignette(WPARAM wParam, LPARAM lParam) {
  if (CChampListeImage* pclListe = pclGetListeImage()) pclListe->SetReglageVignette(wParam, lParam);
  return 0;
}

LRESULT CControleurListeImage::OnEffaceFond(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (pclListe && pclListe->bModeImage()) return 1;
  return nProcDefaut(WM_ERASEBKGND, wParam, lParam);
}
