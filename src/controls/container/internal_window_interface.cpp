// The internal window's interface object: the control's own slots over the window it shows, its pages and its
// layouts.
#include "controls/container/internal_window.h"

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"

CInterfaceChampFenInterne::CInterfaceChampFenInterne(CChampFenInterne& fenetre) : CInterfaceChampAvecEnfants(fenetre) {}

CChampFenInterne& CInterfaceChampFenInterne::Fenetre() const { return static_cast<CChampFenInterne&>(Champ()); }

void CInterfaceChampFenInterne::SetDefilementActif(int32_t bActif) { Fenetre().SetDefilementActif(bActif != 0); }
int32_t CInterfaceChampFenInterne::bGetDefilementActif() { return Booleen(Fenetre().bDefilementActif()); }
void CInterfaceChampFenInterne::SetTailleVirtuelle(int32_t nLargeur, int32_t nHauteur) {
  ox::container::SetTailleVirtuelle(Fenetre(), nLargeur, nHauteur);
}
void CInterfaceChampFenInterne::GetTailleVirtuelle(int32_t* pnLargeur, int32_t* pnHauteur) {
  ox::container::GetTailleVirtuelle(Fenetre(), pnLargeur, pnHauteur);
}
int32_t CInterfaceChampFenInterne::nTestBarres(int32_t x, int32_t y) {
  return ox::container::nTestBarres(Fenetre(), x, y);
}
void* CInterfaceChampFenInterne::pclGetBarreDefilementH() { return ox::container::pclGetBarre(Fenetre(), false); }
void* CInterfaceChampFenInterne::pclGetBarreDefilementV() { return ox::container::pclGetBarre(Fenetre(), true); }
void CInterfaceChampFenInterne::SetModeAffichage(int32_t nMode) { Fenetre().SetModeAffichage(nMode); }
int32_t CInterfaceChampFenInterne::nGetModeAffichage() { return Fenetre().nGetModeAffichage(); }
void CInterfaceChampFenInterne::Reserve1() {}
void CInterfaceChampFenInterne::Reserve2() {}
void CInterfaceChampFenInterne::Reserve3() {}
void CInterfaceChampFenInterne::Reserve4() {}
void CInterfaceChampFenInterne::Reserve5() {}
void CInterfaceChampFenInterne::Reserve6() {}
void CInterfaceChampFenInterne::SetIncorpore(int32_t bIncorpore) { Fenetre().SetIncorpore(bIncorpore != 0); }
int32_t CInterfaceChampFenInterne::bGetIncorpore() { return Booleen(Fenetre().bIncorpore()); }
void CInterfaceChampFenInterne::ChargeFenetreNommee(const wchar_t* pszNom) { Fenetre().ChargeFenetreNommee(pszNom); }
const wchar_t* CInterfaceChampFenInterne::pszGetNomFenetre() { return Fenetre().pszGetNomFenetre(); }
void CInterfaceChampFenInterne::SetOptionGabarit(int32_t nOption) { Fenetre().EtatFenetre().nOptionGabarit = nOption; }
int32_t CInterfaceChampFenInterne::nGetOptionGabarit() { return Fenetre().EtatFenetre().nOptionGabarit; }
void CInterfaceChampFenInterne::SetContexteIndependant(int32_t bIndependant) {
  Fenetre().EtatFenetre().bContexteIndependant = bIndependant != 0;
}
int32_t CInterfaceChampFenInterne::bGetContexteIndependant() {
  return Booleen(Fenetre().EtatFenetre().bContexteIndependant);
}
void CInterfaceChampFenInterne::SetOptionFacade(int32_t nOption) { Fenetre().EtatFenetre().nOptionFacade = nOption; }
int32_t CInterfaceChampFenInterne::nGetOptionFacade() { return Fenetre().EtatFenetre().nOptionFacade; }
void* CInterfaceChampFenInterne::pclGetInterfaceReference() {
  CChamp* pclReference = Fenetre().EtatFenetre().pclChampReference;
  if (!pclReference || Fenetre().Conteneur().nGetNbChamps() == 0) return nullptr;
  return pclReference->pclGetInterface();
}
void CInterfaceChampFenInterne::SetPagine(int32_t bPagine) { Fenetre().EtatFenetre().bPagine = bPagine != 0; }
int32_t CInterfaceChampFenInterne::bGetPagine() { return Booleen(Fenetre().EtatFenetre().bPagine); }
void CInterfaceChampFenInterne::SetGenreTransition(int32_t nGenre) {
  Fenetre().EtatFenetre().nGenreTransition = nGenre;
}
int32_t CInterfaceChampFenInterne::nGetGenreTransition() { return Fenetre().EtatFenetre().nGenreTransition; }
void CInterfaceChampFenInterne::SetOptionElementCourant(int32_t bOption) {
  Fenetre().EtatFenetre().bOptionElementCourant = bOption != 0;
}
int32_t CInterfaceChampFenInterne::bGetOptionElementCourant() {
  return Booleen(Fenetre().EtatFenetre().bOptionElementCourant);
}
int32_t CInterfaceChampFenInterne::nGetModeEnfants() { return Fenetre().nGetModeEnfants(); }
void CInterfaceChampFenInterne::SetModeEnfants(int32_t nMode) { Fenetre().SetModeEnfants(nMode); }
void* CInterfaceChampFenInterne::pclCreeAgencements() { return &Fenetre().Agencements(); }

void CInterfaceChampFenInterne::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

CChampFenInterne* pclCreeFenetreInterneChamp(const wchar_t* pszNomFenetre, const wchar_t* pszSecondNom,
                                             int32_t nOptions, CChamp* pclParent) {
  namespace opt = ox::internal_window_in_control;
  if (!pclParent) return nullptr;
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampFenInterne::hrCree(&pclObjet)) || !pclObjet) return nullptr;
  auto* pclControle = dynamic_cast<CChampFenInterne*>(pclObjet->pclGetChamp());
  if (!pclControle) {
    pclObjet->nLibereReference();
    return nullptr;
  }
  ox::InternalWindowState& fen = pclControle->EtatFenetre();
  fen.nOptions = (nOptions & opt::kOwnSize) ? ox::internal_window::kWindowSize | ox::internal_window::kOwnSizeOpening
                                            : ox::internal_window::kNoLinkOnCreation |
                                                  ox::internal_window::kWindowSize | ox::internal_window::kSourceHandle;
  if (nOptions & opt::kKeepWindowLink) fen.nOptions |= ox::internal_window::kInControlKeepsLink;
  if (!(nOptions & opt::kOwnSize) && (nOptions & (opt::kLoadLibrary | opt::kLoadLibraryToo)) && gpclContexteApplication)
    gpclContexteApplication->bChargeRessourceBibliotheque();

  pclControle->SetNom(pszNomFenetre ? pszNomFenetre : L"");
  pclControle->ChargeFenetreNommee(pszNomFenetre);
  fen.bBibliothequeDemandee = (nOptions & opt::kLoadLibrary) != 0;
  if (nOptions & opt::kKeepSecondName) fen.sSecondNom.Affecte(pszSecondNom ? pszSecondNom : L"");

  pclControle->SetPosition96(ox::kPositionNonPlacee, ox::kPositionNonPlacee, 0);
  if (nOptions & opt::kCentred) {
    const ox::ControlGeometry& parent = pclParent->Geometrie();
    const ox::ControlGeometry& propre = pclControle->Geometrie();
    pclControle->SetPosition96(parent.nLargeur96 / 2 - propre.nLargeur96 / 2,
                               parent.nHauteur96 / 2 - propre.nHauteur96 / 2, 0);
  }
  pclControle->SetDrapeauxAncrage(ox::kAnchorHeight | ox::kAnchorWidth);
  if (pclParent->bLectureDroiteAGauche()) {
    CValeur lecture(ox::kLectureDroiteAGaucheFenInterne);
    pclControle->bSetProprieteParId(Property::ReadingOrder, lecture, nullptr);
  }

  // The parent makes no layout of its own while its new child's window is made.
  const bool bSuspendu = pclParent->bEstSuspendu();
  pclParent->SetSuspendu(true);
  pclControle->bCreeFenetreSimple(pclParent->hGetHwnd(), 1);
  pclParent->SetSuspendu(bSuspendu);
  fen.pclChampHote = pclParent;

  if (nOptions & opt::kParentsWindow) {
    CChamp* pclFenetre = pclParent->pclGetChampFenetreMere();
    ox::ReferenceSnapshot<CChamp> descendants;
    pclControle->CollecteDescendants(descendants);
    for (CChamp* pclDescendant : descendants) pclDescendant->SetFenetreMere(pclFenetre);
    pclControle->SetFenetreMere(pclFenetre);
  }
  return pclControle;
}
