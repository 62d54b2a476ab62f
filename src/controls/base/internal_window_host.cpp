/*
 * Puts a library window inside a host control by building an internal-window control, holding it
 * through one reference and giving it the host's background, parent window and container. bCree
 * does the whole construction, and Affiche and SetCurseur do nothing until it has succeeded.
 * Detruit undoes the links in turn and also runs from the destructor, which the last
 * nLibereReference triggers. The length conversions depend on the host alone and work without the
 * internal control. The current cursor is shared by all hosts through two file-level variables.
 */
#include "controls/base/internal_window_host.h"

#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "core/errors/error.h"
#include "draw/frames/frame_style.h"

namespace {
// The cursor that the last host made current, one for the whole library, and whether the library loaded it.
HCURSOR ghCurseurHote = nullptr;
bool gbCurseurBibliotheque = false;
}  // namespace

CHoteFenInterne::CHoteFenInterne(const wchar_t* pszNomFenetre) { m_sNomFenetre.Affecte(pszNomFenetre); }

// In a destructor the virtual call stops at this class, so a derived override of Detruit does not
// run here.
CHoteFenInterne::~CHoteFenInterne() { Detruit(); }

int32_t CHoteFenInterne::AjouteReference() {
  return InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
}

int32_t CHoteFenInterne::nLibereReference() {
  const int32_t nReste = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
  // The count is kept in a local because the members are gone after the delete.
  if (nReste == 0) delete this;
  return nReste;
}

CChaine CHoteFenInterne::sNomControle() const {
  CChaine sNom;
  sNom.Formate(L"%s%p", pszPrefixeNom(), static_cast<const void*>(this));
  return sNom;
}

bool CHoteFenInterne::bCree(CChamp* pclHote, const ox::InternalWindowPlacement& placement) {
  m_pclHote = pclHote;
  if (!pclHote || !pclHote->pclGetFenetreMere()) return false;
  const bool bEdition = pclHote->bFenetreMarquee();
  // A second call keeps the existing control: the new placement is not applied and the window is
  // not loaded again.
  if (m_pclControle) return true;
  if (!gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return false;

  CObjet* pclObjet = nullptr;
  if (FAILED(pclCreeChampParType(ox::nIdType(ox::ControlType::InternalWindow), &pclObjet)) || !pclObjet) {
    if (pclObjet) pclObjet->nLibereReference();
    return false;
  }
  CChamp* pclControle = pclObjet->pclGetChamp();
  auto* pclFenetre = dynamic_cast<ox::FenetreInterneHebergee*>(pclControle);
  if (!pclControle || !pclFenetre) {
    pclObjet->nLibereReference();
    return false;
  }
  pclControle->InitialiseApresCreation();
  // The derived class sees an initialised control, but m_pclControle is still null, so a refusal
  // leaves this host without one.
  if (!bPeutCreer(pclControle)) {
    pclControle->nLibereReference();
    return false;
  }
  // The creation reference now belongs to this host until Detruit, and from here on bCree returns
  // true.
  m_pclControle = pclControle;

  pclControle->SetNom(sNomControle().pszOuVide());
  pclFenetre->AjouteOptionsHote(ox::kOptionFenInterneParHote);
  pclFenetre->SetChampHote(pclHote);
  if (CCadre* pclCadre = pclControle->pclGetCadre()) pclCadre->SetGenre(ox::kFrameBackground);
  uint32_t nCouleur = placement.nCouleur;
  if (nCouleur == ox::kCouleurPlacementNonDefinie) pclHote->GetCouleurFond(nCouleur);
  pclControle->SetCouleurFond(nCouleur);
  pclControle->SetFenetreMere(pclHote->pclGetChampFenetreMere());

  CConteneurChamps* pclConteneur = pclHote->pclGetConteneur();
  // A host outside any container falls back on its window's own children container.
  if (!pclConteneur) pclConteneur = pclHote->pclGetChampFenetreMere()->pclGetConteneurEnfants();
  m_pclConteneur = pclConteneur;
  if (pclConteneur) {
    pclControle->SetConteneur(pclConteneur);
    if (!bEdition) pclConteneur->IndexeChamp(pclControle);
  }

  if (!pclControle->hGetHwnd()) {
    pclControle->SetPositionDpi(placement.x, placement.y, 0);
    pclControle->SetTailleDpi(placement.nLargeur, placement.nHauteur);
    // The internal window stands beside its host, in the host's parent window.
    const HWND hHote = pclHote->hGetHwnd();
    // A host without a native window has no parent to ask for, so its window's handle serves
    // instead.
    const HWND hParent = hHote ? GetParent(hHote) : pclHote->pclGetChampFenetreMere()->hGetHwnd();
    pclControle->bCreeFenetreSimple(hParent, placement.bVisible ? 1 : 0);
  }
  // Set before the load, since the option governs how names are treated while the window is built.
  if (bEdition) pclFenetre->AjouteOptionsHote(ox::kOptionFenInterneEdition);
  // A window that does not load leaves an empty internal window: its errors stay here.
  CXError erreur;
  pclFenetre->bChargeFenetreHote(m_sNomFenetre.pszOuVide(), &erreur);
  pclControle->SetVisible(placement.bVisible, nullptr, nullptr);
  return true;
}

void CHoteFenInterne::Affiche(const ox::InternalWindowPlacement& placement) {
  if (!m_pclControle || !m_pclHote) return;
  // The host's content makes room for the internal window while it shows, and takes the room back when it hides;
  // asked again for the visibility it has, the content stays where it is.
  const bool bAvant = m_pclControle->EtatAffichage().bVisible;
  m_pclControle->SetVisible(placement.bVisible, nullptr, nullptr);
  // With a height of 40, showing a hidden window shifts the content by 40 and hiding it again by
  // -40.
  if (bAvant != placement.bVisible)
    m_pclHote->DecaleContenu(0, placement.bVisible ? placement.nHauteur : -placement.nHauteur);
  m_pclHote->InvalideRect(nullptr, true);
}

void CHoteFenInterne::Detruit() {
  // The member is cleared first, so a repeated or nested call finds null and returns.
  CChamp* pclControle = std::exchange(m_pclControle, nullptr);
  if (!pclControle) return;
  if (auto* pclFenetre = dynamic_cast<ox::FenetreInterneHebergee*>(pclControle)) pclFenetre->SetChampHote(nullptr);
  if (CConteneurChamps* pclConteneur = std::exchange(m_pclConteneur, nullptr))
    pclConteneur->DesindexeChamp(pclControle);
  pclControle->SetFenetreMere(nullptr);
  // The native window goes while the reference still keeps the control alive.
  if (pclControle->hGetHwnd()) pclControle->DetruitFenetre();
  pclControle->nLibereReference();
}

int32_t CHoteFenInterne::nGetDpi() const { return m_pclHote ? m_pclHote->nGetDpi(1) : USER_DEFAULT_SCREEN_DPI; }

int32_t CHoteFenInterne::nDpiDepuis96(int32_t nLongueur) const {
  return m_pclHote ? MulDiv(nLongueur, nGetDpi(), USER_DEFAULT_SCREEN_DPI) : nLongueur;
}

float CHoteFenInterne::rDpiDepuis96(float rLongueur) const {
  // The factor is taken from 100 converted units: at 144 DPI 100 becomes 150, so 10.5 gives 15.75.
  return rLongueur * static_cast<float>(nDpiDepuis96(100)) / 100.0f;
}

int32_t CHoteFenInterne::nDpiVers96(int32_t nLongueur) const {
  // Converting 96 yields the host's DPI itself: at 144, a length of 15 returns to 10. The zero
  // test avoids dividing by it.
  const int32_t nEchelle = nDpiDepuis96(USER_DEFAULT_SCREEN_DPI);
  return nEchelle ? MulDiv(nLongueur, USER_DEFAULT_SCREEN_DPI, nEchelle) : nLongueur;
}

float CHoteFenInterne::rDpiVers96(double rLongueur) const {
  return m_pclHote ? m_pclHote->rDpiVers96(static_cast<float>(rLongueur)) : static_cast<float>(rLongueur);
}

void CHoteFenInterne::SetCurseur(int32_t nIdentifiant) const {
  if (!m_pclControle) return;
  if (gbCurseurBibliotheque && ghCurseurHote) DestroyCursor(ghCurseurHote);
  // Remembered for the next call, because only library cursors are destroyed: 0x7EFF is one, while
  // 0x7F00 and 0 take the system branch.
  gbCurseurBibliotheque = nIdentifiant != 0 && nIdentifiant < ox::kPremierCurseurSysteme;
  ghCurseurHote = gbCurseurBibliotheque ? LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(nIdentifiant))
                                        : LoadCursorW(nullptr, MAKEINTRESOURCEW(nIdentifiant));
  SetCursor(ghCurseurHote);
}

void CHoteFenInterne::PointDansHote(POINT& sortie, ox::PlacementLink* pclChaine, POINT point) const {
  AjoutePlacements(sortie, pclChaine, point, m_pclHote);
}
