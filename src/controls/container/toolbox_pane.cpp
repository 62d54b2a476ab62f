// The toolbox's pane: its description and its visibility as the program changes it.
#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/container/toolbox.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
const ox::FactoryRegistration gEnregistrementVolet(ox::kToolBoxPaneType, &CChampVoletBoiteAOutils::hrCreeVoletBoite);
}  // namespace

HRESULT CChampVoletBoiteAOutils::hrCreeVoletBoite(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampVoletBoiteAOutils>(ppObjet, &CChampVoletBoiteAOutils::hrInitialise);
}

CChampVoletBoiteAOutils::CChampVoletBoiteAOutils() = default;

void CChampVoletBoiteAOutils::SauveDescriptionBoite(CFluxMemoire& flux, bool bAvecEnfants) {
  flux.EcritEntier(ox::kToolBoxPaneVersion);
  const ox::BlocEcrit bloc(flux);
  SauveContenuVolet(flux, bAvecEnfants);
}

void CChampVoletBoiteAOutils::ChargeDescriptionBoite(CFluxMemoire& flux) {
  // Every version reads as the first one: the word is passed over.
  ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // The caption and the text in 8-bit characters are in the toolbox's code page; the image name is read as the
  // stream reads its names.
  const uint32_t nPageCode = nPageCodeDescription(flux);
  ox::LitTexte(flux, m_sLibelle, nPageCode);
  ox::LitTexte(flux, m_sNomImage);
  m_nEtatInitial = ox::nLitMotSigne(flux);
  if (!ox::bEtatValide(m_nEtatInitial) || m_nEtatInitial == 3) m_nEtatInitial = ox::kStateActive;
  ox::LitTexte(flux, m_sTexte, nPageCode);
  m_bVisibleInitial = ox::nLitMot(flux) != 0;
  Conteneur().ChargeChamps(flux, true);
  bloc.Ferme();
  ReprendEtatInitial();
}

void CChampVoletBoiteAOutils::RechargeImageEntete() {
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  m_tailleImage = SIZE{};
  m_sImageChargee.Affecte(L"");
}

void CChampVoletBoiteAOutils::ChangeEchelle(const stEchelle& changement) {
  CChampVolet::ChangeEchelle(changement);
  // The size the controls were placed for follows them: only a change of the pane area's own size anchors them.
  AdaptePaireDpi(reinterpret_cast<int32_t*>(&m_tailleReference), changement);
  auto* pclBoite = dynamic_cast<CChampBoiteAOutils*>(pclGetOngletBase());
  if (!pclBoite || !pclBoite->hGetHwnd() || !hGetHwnd()) return;
  RECT zone{};
  pclBoite->GetRectanglePage(zone, 0);
  PlaceDans(zone);
}

void CChampVoletBoiteAOutils::PlaceDans(const RECT& rect) {
  const SIZE taille{rect.right - rect.left, rect.bottom - rect.top};
  const RECT avant = RectPage();
  CChampVolet::PlaceDans(rect);
  const HWND hWnd = hGetHwnd();
  // Until its window is made, the page's size is the one its controls were laid out for.
  if (!hWnd) {
    m_tailleReference = taille;
    return;
  }
  if (taille.cx == avant.right - avant.left && taille.cy == avant.bottom - avant.top) return;
  if (Conteneur().nGetNbChamps() == 0) return;
  Conteneur().AppliqueAncrageDiffere(hWnd, taille.cx - m_tailleReference.cx, taille.cy - m_tailleReference.cy, true);
}

const ox::PropertyTable& CChampVoletBoiteAOutils::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampVoletBoiteAOutils>(
      CChampVolet::ProprietesClasse(),
      {
          {Property::Visible,
           [](CChampVoletBoiteAOutils& v, CValeur& resultat) { resultat.SetType1(v.bVisibleVolet() ? 1 : 0); },
           [](CChampVoletBoiteAOutils& v, CValeur& valeur) {
             v.SetVisibiliteVolet(bValeurBooleen(valeur) != 0, true);
           }},
          {Property::Image,
           [](CChampVoletBoiteAOutils& v, CValeur& resultat) { resultat.SetChaine(v.m_sNomImage.pszOuVide()); },
           [](CChampVoletBoiteAOutils& v, CValeur& valeur) {
             CValeur porteur;
             v.m_sNomImage.Affecte(pszValeurEnChaine(valeur, porteur));
             if (auto* pclBoite = dynamic_cast<CChampBoiteAOutils*>(v.pclGetOngletBase());
                 pclBoite && pclBoite->hGetHwnd())
               pclBoite->RafraichitDisposition();
           }},
      });
  return table;
}
