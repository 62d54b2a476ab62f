// The three-dimensional painter of the image view: the first rows of the list stand as panels of the drawing
// layer's Direct3D scene, made again whenever the rows change and drawn through Direct3D when the scene has a
// device, else by its software pass.
#include <algorithm>

#include <ox220obj/painter_image.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_measure.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/imageview/image_view_painter.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/frames/frame_style.h"
#include "draw/images/direct3d_renderer.h"
#include "draw/images/image_parameters.h"

namespace {
constexpr double kEchelleMin = 0.7;
constexpr double kEchelleMax = 1.4;
}  // namespace

// What the scene asks of the image view.
class CProprietaireScene : public ox::ProprietaireRenduImage {
 public:
  explicit CProprietaireScene(CChampListeImage& liste) : m_liste(liste) {}
  HWND hGetHwnd() override { return m_liste.hGetHwnd(); }
  int32_t nGetLargeur() override { return Client().right; }
  int32_t nGetHauteur() override { return Client().bottom; }
  // The control holds no image bytes under a name and loads its images itself, not through the context.
  bool bChargeOctetsImage(const wchar_t* /*pszNom*/, std::vector<uint8_t>& /*octets*/) override { return false; }
  bool bChargementParContexte() override { return false; }
  IImagePeintre* pclChargeImage(const wchar_t* pszNom) override {
    CParamImage parametres;
    return ox::pclProprietaireCadres(m_liste)->pclChargeImage(pszNom, parametres);
  }
  uint32_t nGetCouleurFond() override { return m_liste.nGetCouleurFondVue(); }
  void DessineFond(HDC hdc, const RECT& rect) override { m_liste.RemplitFond(hdc, rect, nGetCouleurFond()); }
  bool bEstLigneSelectionnee(int64_t nLigne) override { return m_liste.bEstLigneSelectionnee(nLigne); }
  bool bCouleursSelection(uint32_t& nBordure, uint32_t& nFond) override {
    return m_liste.bCouleursSelection(nBordure, nFond);
  }

 private:
  RECT Client() {
    RECT rect{};
    if (HWND hwnd = m_liste.hGetHwnd()) GetClientRect(hwnd, &rect);
    return rect;
  }
  CChampListeImage& m_liste;
};

CPeintreListeImage3D::CPeintreListeImage3D(CChampListeImage* pclListe)
    : CPeintreListeImage(pclListe),
      m_pclProprietaire(std::make_unique<CProprietaireScene>(*pclListe)),
      m_pclScene(std::make_unique<CRenduImageD3D>()) {
  m_pclScene->m_dRayon = m_dProfondeur;
  m_pclScene->m_dEchelle = m_dEchelle;
}

CPeintreListeImage3D::~CPeintreListeImage3D() = default;

bool CPeintreListeImage3D::bPrendControle() {
  m_pclScene->bInitialiseAvecChamp(m_pclProprietaire.get());
  m_bDirect3D = m_pclScene->bADispositif() ? 1 : 0;
  ReconstruitScene();
  return true;
}

void CPeintreListeImage3D::ReconstruitScene() {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe) return;
  m_pclScene->VideElements();
  const int64_t n = std::min<int64_t>(pclListe->nGetNbLignes(), ox::kElementsScene);
  for (int64_t i = 0; i < n; ++i) AjouteLigne(i);
  m_nLignesScene = pclListe->nGetNbLignes();
  Dispose();
}

void CPeintreListeImage3D::AjouteLigne(int64_t nLigne) {
  CChampListeImage* pclListe = pclGetListeImage();
  CLigneListeImage* pclLigne = pclListe->pclGetLigneImage(nLigne);
  // The second text is the image's name when the image comes from one; the row's image serves otherwise.
  CValeur porteur;
  const wchar_t* pszNom = nullptr;
  if (pclLigne && bSourceImageTexte(pclLigne->clSourceImage.nCode()))
    pszNom = pszValeurEnChaine(pclLigne->clSourceImage, porteur, static_cast<int32_t>(pclListe->nGetPageCodeListe()));
  m_pclScene->AjouteImage(nLigne, pclListe->pszGetTexteLigne(nLigne), pszNom, pclLigne ? pclLigne->pclImage : nullptr);
}

void CPeintreListeImage3D::Dispose() {
  m_pclScene->ViewportDepuisSurface();
  m_pclScene->MetAJourCamera();
  m_pclScene->DisposeElements();
  m_pclScene->AjusteEchelle(kEchelleMin, kEchelleMax);
}

void CPeintreListeImage3D::LigneInseree(int64_t nLigne, int32_t nPosition) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe) return;
  if (nPosition < 0 && nLigne == pclListe->nGetNbLignes() - 1) {
    if (m_pclScene->m_elements.size() < size_t(ox::kElementsScene)) {
      pclListe->bChargeImageLigne(nLigne);
      AjouteLigne(nLigne);
      Dispose();
    }
    m_nLignesScene = pclListe->nGetNbLignes();
  } else {
    ReconstruitScene();
  }
  pclListe->Invalide(nullptr, 0);
}

void CPeintreListeImage3D::LignesSupprimees() { ReconstruitScene(); }

void CPeintreListeImage3D::ToutesLignesModifiees() {
  ReconstruitScene();
  if (CChampListeImage* pclListe = pclGetListeImage()) pclListe->Invalide(nullptr, 0);
}

void CPeintreListeImage3D::OnTailleClient(const RECT& rect, SIZE taille, bool bCreation) {
  CPeintreListeImage::OnTailleClient(rect, taille, bCreation);
  m_pclScene->RecalculeScene();
  m_pclScene->AjusteEchelle(kEchelleMin, kEchelleMax);
  m_bDirect3D = m_pclScene->bADispositif() ? 1 : 0;
}

void CPeintreListeImage3D::DessineContenu(CContexteDessin& contexte) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !contexte.hDC) return;
  if (!pclListe->bMode3D()) {
    CPeintreListeImage::DessineContenu(contexte);
    return;
  }
  // A view made in 3D mode takes the control at its first paint, once the window exists.
  if (!m_pclScene->m_pclProprietaire) bPrendControle();
  // Rows that went or came without a word to the painter.
  if (m_nLignesScene != pclListe->nGetNbLignes()) ReconstruitScene();
  m_nCouleurFond = m_pclProprietaire->nGetCouleurFond();
  m_pclScene->m_nCouleurFond = m_nCouleurFond;
  if (m_bDirect3D && m_pclScene->Peint(contexte.hDC)) return;
  m_bDirect3D = m_pclScene->bADispositif() ? 1 : 0;
  RECT client{};
  GetRectClientContexte(contexte, client);
  m_pclProprietaire->DessineFond(contexte.hDC, client);
  m_pclScene->DessineTout(contexte);
}

int64_t CPeintreListeImage3D::nLigneEnPoint(int32_t x, int32_t y) {
  const int32_t i = m_pclScene->nElementSous(x, y);
  if (i < 0) return -1;
  return static_cast<CElementImageD3D*>(m_pclScene->m_elements[size_t(i)])->nLigne;
}

int32_t CPeintreListeImage3D::nElementsParLigne() {
  int32_t nBandes, nParBande;
  ox::GrilleDisposition(int32_t(m_pclScene->m_elements.size()), nBandes, nParBande);
  return nParBande;
}
