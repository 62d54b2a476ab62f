#include "controls/edit/rich_bar/rich_text_bar_control.h"

#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_object.h>

#include <utility>

#include "bridge/calls/procedure_call.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_container.h"
#include "controls/container/internal_window.h"
#include "controls/edit/rich_bar/rich_text_bar.h"
#include "core/errors/error.h"
#include "core/geometry/rectangle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"
#include "windows/window/window.h"

namespace {
// The search kind of a procedure of a window's code.
constexpr int32_t kRechercheProcedureFenetre = 3;
// The content-drawing option of an edit-time painting.
constexpr uint32_t kDessinContenu = 0x4000000;
// The internal window shown for editing runs no code; the bar's control takes the template colours.
constexpr uint32_t kOptionEdition = ox::internal_window::kNotIndexedEarly;

class CControleBarreRTF final : public IControleBarreRTF {
 public:
  CControleBarreRTF(CChampFenInterne& champ, CFenetre& fenetre) : m_champ(champ), m_fenetre(fenetre) {}

  void Libere() override {
    if (CConteneurChamps* pclConteneur = std::exchange(m_pclConteneur, nullptr)) pclConteneur->DesindexeChamp(&m_champ);
    m_champ.SetFenetreMere(nullptr);
    if (m_champ.hGetHwnd()) m_champ.DetruitFenetre();
    m_champ.nLibereReference();
    delete this;
  }
  bool bAFenetre() override { return m_champ.bAFenetreSysteme(); }
  HWND hGetHwnd() override { return m_champ.hGetHwnd(); }
  void SetTaille(int32_t nLargeur, int32_t nHauteur) override { m_champ.SetTailleDpi(nLargeur, nHauteur); }
  void SetPosition(int32_t x, int32_t y) override { m_champ.SetPositionDpi(x, y, 0); }
  bool bCreeFenetre(HWND hParent, bool bVisible) override {
    return m_champ.bCreeFenetreSimple(hParent, bVisible ? 1 : 0);
  }
  bool bChargeFenetre(const wchar_t* pszNom, bool bEdition) override {
    m_champ.SetOptions(m_champ.nGetOptions() | (bEdition ? kOptionEdition : 0) | ox::internal_window::kTemplateColour);
    // The bar keeps a load's error to itself.
    CXError erreur;
    const bool bCharge = m_champ.bChargeFenetre(pszNom, &erreur);
    DonneCadre();
    return bCharge;
  }
  void SetVisible(bool bVisible) override { m_champ.SetVisible(bVisible, nullptr, nullptr); }
  void AppelleProcedure(const wchar_t* pszProcedure, const wchar_t* pszParametre) override;
  void EchangeImagesBoutons(const wchar_t* pszBouton1, const wchar_t* pszBouton2) override {
    CChamp* pclBouton1 = pclBouton(pszBouton1);
    CChamp* pclBouton2 = pclBouton(pszBouton2);
    if (!pclBouton1 || !pclBouton2) return;
    CValeur image1, image2;
    pclBouton1->bGetProprieteParId(Property::ButtonImage, image1, nullptr);
    pclBouton2->bGetProprieteParId(Property::ButtonImage, image2, nullptr);
    pclBouton1->bSetProprieteParId(Property::ButtonImage, image2, nullptr);
    pclBouton2->bSetProprieteParId(Property::ButtonImage, image1, nullptr);
  }
  void SetBoutonVisible(const wchar_t* pszBouton, bool bVisible) override {
    if (CChamp* pclChamp = pclBouton(pszBouton)) pclChamp->SetVisible(bVisible, nullptr, nullptr);
  }
  void ChangeEchelle(const stEchelle& changement) override { m_champ.ChangeEchelle(changement); }
  void DessineContenu(CContexteDessin& contexte, const RECT& rect) override {
    m_champ.PeintDansContexte(contexte, CRectangle(rect), kDessinContenu);
  }

  // Names the control, gives it its look and its window, and enters its names in the window's container.
  void Prepare() {
    m_champ.SetNom(ox::kNomControleBarreRTF);
    m_champ.SetCouleurFond(ox::kFondBarreRTF);
    DonneCadre();
    m_champ.SetFenetreMere(&m_fenetre);
    m_pclConteneur = &m_fenetre.Conteneur();
    m_champ.SetConteneur(m_pclConteneur);
    m_pclConteneur->IndexeChamp(&m_champ);
  }

 private:
  // A rounded frame in the bar's frame colour, without the band of a caption: the buttons start at the top.
  void DonneCadre() {
    if (CElementStyle* pclStyle = m_champ.pclGetStyle()) pclStyle->cadre().SetLibelleVisible(false);
    if (CCadre* pclCadre = m_champ.pclGetCadre()) {
      pclCadre->SetGenre(ox::kGenreCadreBarreRTF);
      pclCadre->SetCouleur(ox::kCouleurCadreBarreRTF);
    }
  }
  CChamp* pclBouton(const wchar_t* pszNom) { return pszNom ? m_champ.Conteneur().pclChercheParNom(pszNom) : nullptr; }

  CChampFenInterne& m_champ;  // one reference, released by Libere
  CFenetre& m_fenetre;        // not counted: the window outlives its bar
  CConteneurChamps* m_pclConteneur = nullptr;
};

void CControleBarreRTF::AppelleProcedure(const wchar_t* pszProcedure, const wchar_t* pszParametre) {
  IMachineVirtuelle* pclVM = gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr;
  const wchar_t* pszFenetre = m_champ.pszGetNomFenetreChargee();
  if (!pclVM || !pszProcedure || !*pszFenetre) return;
  // The procedure belongs to the code of the internal window that the control shows.
  IObjetFenetreVM* pclObjet =
      pclVM->pclCreeObjetFenetre(pszFenetre, static_cast<int32_t>(ox::WindowObjectMode::kOther), 0, 0);
  if (!pclObjet) return;
  const DemandeProcedureFenetre demande{sizeof(DemandeProcedureFenetre), pszProcedure, pszFenetre,
                                        kRechercheProcedureFenetre, 0};
  if (ISourceProcedureVM* pclSource = pclObjet->pclChercheProcedure(&demande)) {
    CAppelProcedureVM appel;
    CXError erreur;
    if (appel.bInitialise(pclSource) != 0 && appel.bAjouteTexte(pszParametre ? pszParametre : L"", &erreur)) {
      // The run goes on behalf of the bar control; its interface's reference is dropped after it.
      void* pclInterface = m_champ.pclGetInterface();
      appel.SetObjetAppelant(pclInterface);
      appel.nExecute(&erreur);
      if (pclInterface) m_champ.nLibereReference();
    }
  }
  pclObjet->nLibere();
}
}  // namespace

IControleBarreRTF* ox::pclCreeControleBarreRTF(CFenBarreRTF& barre) {
  CFenetre* pclFenetre = barre.pclGetFenetre();
  if (!pclFenetre || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque())
    return nullptr;
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampFenInterne::hrCree(&pclObjet)) || !pclObjet) {
    if (pclObjet) pclObjet->nLibereReference();
    return nullptr;
  }
  auto* pclChamp = static_cast<CChampFenInterne*>(pclObjet);
  pclChamp->InitialiseApresCreation();
  auto* pclControle = new CControleBarreRTF(*pclChamp, *pclFenetre);
  pclControle->Prepare();
  return pclControle;
}
