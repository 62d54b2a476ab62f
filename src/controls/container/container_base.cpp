/*
 * Implements a control that holds child controls, either on its own in a window or as the content
 * of a table column. Creating its native window links it to the owning window, creates the
 * children's windows and starts scrolling. That link then carries its value: a read or a write
 * notifies the owning window, and one busy flag stops the two from triggering each other. In a
 * column, the table's in-place editing takes over keys, origin and focus moves, and entry and exit
 * events are muted. The property table and the saved description expose the same members, so a new
 * setting usually touches both.
 */
#include "controls/container/container_base.h"

#include <new>

#include <ox220obj/events.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "controls/base/key_routing.h"
#include "controls/base/object_creator.h"
#include "controls/base/window_display_services.h"
#include "controls/container/container_controller.h"
#include "controls/container/container_interface.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/control_elements.h"
#include "draw/styles/versioned_record.h"

namespace {

// Both lists are handed out as bare pointers with no count, so kEndOfIdentifierList has to stay
// the last entry and a new event goes before it.
const int32_t kEvenementsConteneur[] = {ox::kEventInitialise,
                                        ox::kEventReset,
                                        ox::kEventEntry,
                                        ox::kEventExit,
                                        ox::kEventModified,
                                        ox::kEventContainerValueRead,
                                        ox::kEventContainerValueWritten,
                                        ox::kEventAfterOpening,
                                        ox::kEndOfIdentifierList};
const int32_t kEvenementsConteneur2[] = {ox::kEventContainerNotice, ox::kEventHoverEnter, ox::kEventHoverLeave,
                                         ox::kEndOfIdentifierList};

// The focus move of the window's first entry, which a move back out of a table's cell does not check.
constexpr int32_t kModeFocusDepart = 6;

// The margin that `nGetBasContenu` leaves below the lowest child.
constexpr int32_t kMargeBasContenu = 16;

// Constructed during static initialisation, which ties the type identifier to hrCree without any
// explicit call in this code.
const ox::FactoryRegistration gEnregistrement(ox::kContainerBaseType, &CChampConteneurBase::hrCree);

}  // namespace

// ---- The scroll manager's answers

HWND CDefilementConteneur::hGetFenetreDefilee() { return m_conteneur.hGetHwnd(); }
// The manager's answers are fetched from the container at each call and nothing is cached here, so
// a resized window or a new virtual size shows up the next time the manager asks.
void CDefilementConteneur::GetTailleClientDefilee(SIZE& taille) { m_conteneur.GetTailleClient(taille); }
void CDefilementConteneur::GetTailleContenuDefile(SIZE& taille) { m_conteneur.GetTailleContenu(taille); }
CConteneurChamps* CDefilementConteneur::pclGetConteneurDefile() { return &m_conteneur.Conteneur(); }
CChamp* CDefilementConteneur::pclGetChampDefile() { return &m_conteneur; }
bool CDefilementConteneur::bDefilementDroiteAGauche() { return m_conteneur.bLectureDroiteAGauche(); }
// Only SB_VERT selects the vertical bar; every other value of nBarre gets the horizontal one.
CChamp* CDefilementConteneur::pclGetAscenseurLie(int32_t nBarre) {
  return m_conteneur.pclGetBarreDefilement(nBarre == SB_VERT ? ox::kScrollBarVertical : ox::kScrollBarHorizontal);
}

// ---- Life

HRESULT CChampConteneurBase::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampConteneurBase>(ppObjet, &CChampConteneurBase::hrInitialise);
}

// The scroll manager receives *this while the container is still under construction. Its answers
// call back into the container, so they are meaningful only once construction has finished.
CChampConteneurBase::CChampConteneurBase() : m_defilement(*this) { m_valeur.SetChaine(L""); }

// The window is destroyed here and not left to a base destructor: inside a base destructor virtual
// calls no longer reach this class's overrides. The link is cleared afterwards, so it still stands
// while the window goes down.
CChampConteneurBase::~CChampConteneurBase() {
  DetruitFenetre();
  m_pclLienFenetre = nullptr;
}

// Any failure code from the style creation is reduced to E_FAIL, so a caller cannot tell the
// causes apart.
HRESULT CChampConteneurBase::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

// A failed allocation returns E_FAIL with no style adopted. The colour starts at
// kContainerColourUnset, the mark that makes the reader of Colour323 fall back to the standard
// control's colour.
HRESULT CChampConteneurBase::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleConteneurBase(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  pclStyle->nCouleur = ox::kContainerColourUnset;
  AdopteStyle(pclStyle);
  return S_OK;
}

// The cast gives null when there is no style or when the style is of another class, so callers
// test the result, as both Colour323 accessors do.
CElementStyleConteneurBase* CChampConteneurBase::pclGetStyleConteneur() const {
  return dynamic_cast<CElementStyleConteneurBase*>(pclGetStyle());
}

const int32_t* CChampConteneurBase::pnGetListeNumeros1() const { return kEvenementsConteneur; }
const int32_t* CChampConteneurBase::pnGetListeNumeros2() const { return kEvenementsConteneur2; }

// The container table is recorded so that pclGetInterfaceConteneur can hand it out later. The
// object is converted to CInterfaceChamp* before it becomes void*: with several base classes the
// address can differ, so whoever receives the void* must cast it back to exactly that type.
void* CChampConteneurBase::pclCreeInterface() {
  auto* pclFace = new CInterfaceChampConteneurBase(*this);
  SetTableConteneur(pclFace->pclGetTableConteneur());
  return static_cast<CInterfaceChamp*>(pclFace);
}

void* CChampConteneurBase::pclGetInterfaceConteneur() { return pclGetTableConteneur(); }

// Any kind other than kCompanionKindOwn gives null, meaning there is no controller of that kind.
CControleur* CChampConteneurBase::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurConteneur(this) : nullptr;
}

void CChampConteneurBase::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampConteneur::AjusteStyles(nStyle, nStyleEtendu);
  // The bits are added after the base has set its own, so nothing the base chose is lost.
  // WS_CLIPCHILDREN keeps the container's painting from drawing over its children's windows.
  nStyle |= WS_CLIPCHILDREN;
  // WS_EX_LAYOUTRTL mirrors the window's horizontal axis, so client x coordinates then grow from
  // the right edge.
  if (bLectureDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

// ---- System window

void CChampConteneurBase::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  // The order matters: the base handles the message first, then the owner link and the companion
  // bars are set up, then the children get their windows, and last the scroll manager starts on a
  // window that already has its content.
  CChampConteneur::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  m_bInitialisationNotifiee = false;
  const ox::KeepAlive alive(*this);
  AttacheFenetreProprietaire();
  // No exception leaves a window procedure: a child whose window cannot be made stays without one.
  try {
    Conteneur().CreeFenetresChamps(hGetHwnd(), 1);
  } catch (const CXError&) {
  }
  // Creating the children can run code that takes this window away, and everything below needs its
  // handle and its client size.
  if (!alive.HasNativeWindow()) return;
  m_defilement.Initialise();
  AccordeBarresCompagnes();
  SIZE client{};
  GetTailleClient(client);
  // A virtual height equal to the client height gives nothing to scroll, so it is turned back into
  // "unset". For example, at 144 dpi a client 300 pixels high is 200 at 96 dpi: a stored 200
  // becomes unset, while a stored 500 is kept. When bFenetreMarquee answers true the stored number
  // stays as it is.
  if (m_nHauteurVirtuelle96 != ox::kVirtualSizeUnset && m_nHauteurVirtuelle96 == nDpiVers96(client.cy) &&
      !bFenetreMarquee())
    m_nHauteurVirtuelle96 = ox::kVirtualSizeUnset;
}

void CChampConteneurBase::OnFenetreCreee() {
  CChampConteneur::OnFenetreCreee();
  // Catches the case where the link is still empty after creation, for instance because
  // AttacheFenetreProprietaire returned early for a recreated window. An existing link is not
  // replaced.
  if (m_pclLienFenetre == nullptr) AttacheFenetre(pclGetChampFenetreMere());
}

void CChampConteneurBase::NotifiePremierAffichage() {
  const ox::KeepAlive alive(*this);
  // The container's own reset event goes out once in its life, whereas the children receive theirs
  // at every call. The flag is set before sending, so a handler that leads back here does not send
  // it a second time.
  if (!m_bPremierAffichageNotifie) {
    m_bPremierAffichageNotifie = true;
    nEnvoieNotification(ox::kEventReset);
    if (!alive.Continue()) return;
  }
  // The loop runs over a snapshot because a handler may add or remove children while the events
  // are going out. After each event the container itself is checked again before the next child is
  // notified.
  ox::ReferenceSnapshot<CChamp> enfants;
  AjouteEnfantsA(enfants);
  for (CChamp* pclEnfant : enfants) {
    pclEnfant->nEnvoieNotification(ox::kEventReset);
    if (!alive.Continue()) return;
  }
}

CChamp* CChampConteneurBase::pclGetTableColonne() { return ox::pclTableDuConteneurColonne(*this); }

// Null means either that the container is not in a table column or that the table does not host
// in-place editors. Callers take both as the ordinary case and use the standard behaviour.
ox::HoteEditeurEnPlace* CChampConteneurBase::pclGetHoteColonne() {
  CChamp* pclTable = pclGetTableColonne();
  return pclTable ? ox::pclCommeHoteEditeurEnPlace(pclTable) : nullptr;
}

bool CChampConteneurBase::bEstFenetreDe(HWND hWnd) {
  if (CChampConteneur::bEstFenetreDe(hWnd)) return true;
  const HWND hConteneur = hGetHwnd();
  // IsChild accepts descendants at any depth, so a window nested inside a child counts too. This
  // applies only in a column, where the container and its children together act as one cell
  // editor; elsewhere a child's window is not counted as the container's own.
  return hWnd && hConteneur && IsChild(hConteneur, hWnd) && bEstContenuColonne();
}

// Climbs from the window that received the key up to the container, exclusive. Windows without a
// control of their own, such as the inner edit of a combo box, are skipped until a control is
// found above them. The first control with a claim on the keys decides; with none, or when
// hControle is null or the container itself, the answer is Aucune.
CChampConteneurBase::GardeTouches CChampConteneurBase::nEnfantGardeTouches(HWND hControle) {
  const HWND hConteneur = hGetHwnd();
  for (HWND h = hControle; h && h != hConteneur; h = GetParent(h)) {
    CChamp* pclChamp = CChamp::pclGetChampParHwnd(h);
    if (!pclChamp) continue;
    if (pclChamp->nGetType() == ox::nIdType(ox::ControlType::ComboBox) && pclChamp->bListeDeroulee())
      return GardeTouches::SaufTab;
    ox::KeyRouting* pclRoutage = ox::pclRoutageTouches(pclChamp);
    if (pclRoutage && pclRoutage->bGardeEntree()) return GardeTouches::Toutes;
  }
  return GardeTouches::Aucune;
}

ox::Handled CChampConteneurBase::TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam,
                                                              LPARAM lParam, LRESULT& lResultat) {
  // Every key and character of a child, as a cell editor's: Tab goes to the table's next cell from any child.
  // The table's key map reads its conditions on the column's control, this container: it is not an edit nor
  // multi-line, so Up and Down leave even a note of several lines for the cell above or below, wherever its caret.
  // A combo box whose list is dropped keeps every key but Tab; an edit whose history shows keeps them all.
  // (Tab's key and its character share one code.)
  const GardeTouches nGarde =
      nMessage == WM_KEYDOWN || nMessage == WM_CHAR ? nEnfantGardeTouches(hControle) : GardeTouches::Toutes;
  // Messages other than WM_KEYDOWN and WM_CHAR arrive here as Toutes, so they bypass the table.
  // With a dropped combo list (SaufTab), Enter stays with the list because its code is not VK_TAB,
  // while Tab still goes to the table.
  const bool bTouche = nGarde == GardeTouches::Aucune || (nGarde == GardeTouches::SaufTab && wParam == VK_TAB);
  if (bTouche && hControle != hGetHwnd()) {
    if (CChamp* pclTable = pclGetTableColonne()) {
      // Handling a key can end the cell's editing or run other code, so the table is held by a
      // reference for the length of the call. Once the table has taken the key, the method returns
      // without reading any member of the container.
      const ox::Reference<CChamp> table(pclTable);
      if (pclTable->TraiteMessageControleInterne(hControle, nMessage, wParam, lParam, lResultat) == ox::Handled::Yes)
        return ox::Handled::Yes;
    }
  }
  return CChampConteneur::TraiteMessageControleInterne(hControle, nMessage, wParam, lParam, lResultat);
}

// In a column the table's host supplies the origin. If there is no host, or the host declines by
// returning false, the base computes the offset as for any container.
void CChampConteneurBase::GetDecalageOrigine(POINT& point) {
  if (ox::HoteEditeurEnPlace* pclHote = pclGetHoteColonne(); pclHote && pclHote->bOrigineConteneurColonne(*this, point))
    return;
  CChampConteneur::GetDecalageOrigine(point);
}

// In a column these three codes are answered with true, and other codes, such as kEventModified,
// are not affected. Outside a column the answer is false for every code.
bool CChampConteneurBase::bSansEvenement(int32_t nCode) {
  return (nCode == ox::kEventInitialise || nCode == ox::kEventEntry || nCode == ox::kEventExit) && bEstContenuColonne();
}

bool CChampConteneurBase::DonneFocus(int32_t nMode, CChamp** ppclCible) {
  const ox::KeepAlive alive(*this);
  if (!CChampConteneur::DonneFocus(nMode, ppclCible)) return false;
  // The entry event is sent only after the base has obtained the focus. m_bEntreeConteneur marks
  // the event as under way: a handler that moves the focus within the container comes back through
  // this method and must not raise a second entry. The result is true in either case, since the
  // focus was already given.
  if (!alive.Continue() || m_bEntreeConteneur || bEstContenuColonne()) return true;
  m_bEntreeConteneur = true;
  nEnvoieNotification(ox::kEventEntry);
  m_bEntreeConteneur = false;
  return true;
}

bool CChampConteneurBase::bEvenementSortie() {
  // True lets the focus leave. It is returned at once in a column, where the container has no exit
  // event, and during an exit already under way, so a handler that moves the focus does not start
  // another. Otherwise the base's answer is passed on, and false there refuses the exit.
  if (m_bSortieConteneur || bEstContenuColonne()) return true;
  const ox::KeepAlive alive(*this);
  m_bSortieConteneur = true;
  const bool bAccepte = CChampConteneur::bEvenementSortie();
  m_bSortieConteneur = false;
  return bAccepte;
}

bool CChampConteneurBase::bDeplaceFocusHors(bool bSuivant, int32_t nMode) {
  ox::HoteEditeurEnPlace* pclHote = pclGetHoteColonne();
  // False tells the caller that no table is involved and that it has to move the focus itself.
  // Once there is a host the answer is true, even when the focus stays put.
  if (!pclHote) return false;
  // The current control is asked whether it can lose the focus, except when moving back with mode
  // 6. So bSuivant false with mode 6 goes straight to the previous cell, while bSuivant true with
  // mode 6 still asks. A refusal returns true, which also stops the caller from trying its own
  // move.
  if (bSuivant || nMode != kModeFocusDepart) {
    ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
    CChamp* pclCourant = pclServices ? pclServices->pclGetChampEnCours() : nullptr;
    if (pclCourant && !pclCourant->bPeutPerdreFocus()) return true;
  }
  if (bSuivant)
    pclHote->EditionCelluleSuivante();
  else
    pclHote->EditionCellulePrecedente();
  return true;
}

void CChampConteneurBase::AttacheFenetreProprietaire() {
  // A window made again keeps the bars and the link of the first one.
  if (EtatAffichage().bRecreation) return;
  // The returned bars are not used here; the calls matter for having both companion bars in place
  // before the scroll manager is initialised.
  if (bDefilementActif()) {
    pclGetBarreCompagne(true);
    pclGetBarreCompagne(false);
  }
  AttacheFenetre(pclGetChampFenetreMere());
}

// A null argument keeps the present link instead of clearing it; DetacheFenetre does the clearing.
// A link to itself is refused, because the value notifications would come back to the container.
void CChampConteneurBase::AttacheFenetre(CChamp* pclFenetre) {
  if (pclFenetre == nullptr || pclFenetre == this) return;
  m_pclLienFenetre = pclFenetre;
}

// Without a link, reads and writes of the value still work on m_valeur, but no window is notified.
void CChampConteneurBase::DetacheFenetre() { m_pclLienFenetre = nullptr; }

// ---- The value

void CChampConteneurBase::LitValeurConteneur(CValeur& resultat) {
  // The flag is shared with EcritValeurConteneur. If the window answers the read event by writing
  // this value, that nested write stores it and returns without a write event, and the outer read
  // then gives the fresh value. A nested read gets m_valeur directly, which prevents endless
  // recursion.
  if (!m_bValeurOccupee && m_pclLienFenetre) {
    // The window's code may read its controls into the value while it hears the reading.
    m_bValeurOccupee = true;
    const ox::KeepAlive alive(*this);
    m_pclLienFenetre->nEnvoieNotification(ox::kEventContainerValueRead);
    // If the container did not survive the handler, neither m_valeur nor the flag is touched, and
    // resultat keeps what the caller passed in.
    if (!alive.Continue()) return;
    m_bValeurOccupee = false;
  }
  resultat = m_valeur;
}

void CChampConteneurBase::EcritValeurConteneur(const CValeur& valeur) {
  // The value is stored before the window hears about it, so a handler that reads it back gets the
  // new one. A write made during a read or another write also stores its value, but stays silent.
  m_valeur = valeur;
  if (m_bValeurOccupee) return;
  m_bValeurOccupee = true;
  const ox::KeepAlive alive(*this);
  EnvoieValeurFenetre(m_valeur);
  if (alive.Continue()) m_bValeurOccupee = false;
}

// The value itself is not passed on: the window hears only that a write took place and has to read
// the value if it needs it.
void CChampConteneurBase::EnvoieValeurFenetre(const CValeur&) {
  if (m_pclLienFenetre) m_pclLienFenetre->nEnvoieNotification(ox::kEventContainerValueWritten);
}

// ---- Modes and content

void CChampConteneurBase::EcritPlan(Property nPropriete, CValeur& valeur) {
  // Writes through the standard control's table on purpose. This class's own entry for Plane calls
  // EcritPlan, so going through ProprietesClasse of this class would recurse. Restacking comes
  // after the write, so that it works with the new plane.
  CChampStandard::ProprietesClasse().Ecrit(*this, nPropriete, valeur);
  Conteneur().EmpileToutesFenetres();
  ox::ReferenceSnapshot<CChamp> enfants;
  AjouteEnfantsA(enfants);
  for (CChamp* pclEnfant : enfants) pclEnfant->Invalide(nullptr, 0);
}

void CChampConteneurBase::SetModeEnfants(int32_t nMode) {
  if (nMode == m_nModeEnfants) return;
  m_nModeEnfants = nMode;
  // TODO(base): every child forgets its cached layout value, so that it lays itself out again for the new mode.
  // Waits on that value: nothing says which of a control's values it is or what the mode changes in it, and no
  // control keeps one. (This is not the search of the window's texts that the children also answer.)
}

// Finds the lowest bottom edge among the visible children that start within the client height.
// With a client height of 300 at 96 dpi, a child at 10 with height 100 ends at 110, one at 280
// with height 50 ends at 330, and one at 400 is skipped: the result is 330 + 16 = 346.
int32_t CChampConteneurBase::nGetBasContenu(CChamp** ppclChamp) {
  SIZE client{};
  GetTailleClient(client);
  const int32_t nLimite = client.cy;
  // Starting at -1 lets a child that ends exactly at 0 count, while one lying wholly above the top
  // edge does not.
  int32_t nBas = -1;
  CChamp* pclBas = nullptr;
  for (int32_t i = 0; i < Conteneur().nGetNbChamps(); ++i) {
    CChamp* pclEnfant = Conteneur().pclGetChamp(i);
    if (!pclEnfant || !pclEnfant->bEstVisible()) continue;
    const ox::ControlGeometry& g = pclEnfant->Geometrie();
    // A child whose top sits exactly on the limit is still included.
    if (g.nY > nLimite) continue;
    // A negative height counts as zero, so such a child ends at its own top and cannot pull the
    // result upwards.
    const int32_t nFin = g.nHauteur >= 0 ? g.nY + g.nHauteur : g.nY;
    // The strict comparison keeps the first of several children that end at the same height.
    if (nFin > nBas) {
      nBas = nFin;
      pclBas = pclEnfant;
    }
  }
  // With no child to measure, the client height is returned without the margin and *ppclChamp is
  // left untouched.
  if (!pclBas) return client.cy;
  if (ppclChamp) *ppclChamp = pclBas;
  return nBas + nDpiDepuis96(kMargeBasContenu);
}

// ---- The description

void CChampConteneurBase::SauveDescriptionType(CFluxMemoire& flux) {
  // ChargeDescriptionType reads this back word for word in the same order. A new field therefore
  // goes at the end of the block with a higher version number, and the loader reads it only from
  // that version on.
  SauveDescription(flux, this);
  Conteneur().SauveChamps(flux);
  flux.EcritEntier(ox::kContainerExtensionMagic);
  flux.EcritEntier(ox::kContainerVersion);
  const ox::BlocEcrit bloc(flux);
  flux.EcritChaineUTF8(m_sTexte1.pszOuVide(), true);
  flux.EcritChaineUTF8(m_sTexte2.pszOuVide(), true);
  flux.EcritEntier(bDefilementActif() ? 1u : 0u);
  // The cast keeps the bit pattern of negative values, and the loader restores the sign with
  // nLitMotSigne.
  flux.EcritEntier(uint32_t(m_nLargeurVirtuelle96));
  flux.EcritEntier(uint32_t(m_nHauteurVirtuelle96));
  flux.EcritEntier(uint32_t(m_nModeAffichage));
  flux.EcritEntier(uint32_t(m_nModeEnfants));
}

void CChampConteneurBase::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  Conteneur().ChargeChamps(flux, false);
  // A description written before the extension existed ends with the children.
  if (flux.nReste() < ox::kRecordWordSize) return;
  const uint32_t nDebut = flux.nPosition();
  // The position was noted before this word was read, so a word that belongs to whatever follows
  // is given back to the stream and the container keeps its present settings.
  if (ox::nLitMot(flux) != ox::kContainerExtensionMagic) {
    flux.Positionne(int32_t(nDebut), ox::kSeekFromStart);
    return;
  }
  const uint32_t nVersion = nLitVersion(flux, ox::kContainerVersionLowest, ox::kContainerVersionHighest);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // The block is read into locals and the members are assigned after it ends, so an exception part
  // way through leaves these settings as they were. The children, loaded earlier, are not covered
  // by this.
  CChaine sTexte1, sTexte2;
  ox::LitTexte(flux, sTexte1);
  ox::LitTexte(flux, sTexte2);
  bool bDefilement = ox::nLitMot(flux) != 0;
  // These initial values are what a description older than kContainerVersionVirtualSize ends up
  // with. From that version on, a scroll flag of 1 with both sizes unset loads as off, while the
  // same flag with only one size set stays on.
  int32_t nLargeur = ox::kVirtualSizeUnset, nHauteur = ox::kVirtualSizeUnset;
  if (nVersion >= ox::kContainerVersionVirtualSize) {
    nLargeur = ox::nLitMotSigne(flux);
    nHauteur = ox::nLitMotSigne(flux);
    // Scrolling over an area that follows the client size scrolls nothing.
    if (bDefilement && nLargeur == ox::kVirtualSizeUnset && nHauteur == ox::kVirtualSizeUnset) bDefilement = false;
  }
  int32_t nModeAffichage = ox::kDisplayModeInitial, nModeEnfants = 0;
  if (nVersion >= ox::kContainerVersionDisplayMode) nModeAffichage = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kContainerVersionChildrenMode) nModeEnfants = ox::nLitMotSigne(flux);
  if (bloc.nTaille() != 0) bloc.Ferme();
  m_sTexte1 = sTexte1;
  m_sTexte2 = sTexte2;
  SetDefilementActif(bDefilement);
  m_nLargeurVirtuelle96 = nLargeur;
  m_nHauteurVirtuelle96 = nHauteur;
  m_nModeAffichage = nModeAffichage;
  m_nModeEnfants = nModeEnfants;
}

// ---- Properties

const ox::PropertyTable& CChampConteneurBase::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  // Built once, on the first call, on top of the standard control's table. Captureless lambdas
  // receive the container as a parameter, so the one table serves every instance.
  static const ox::PropertyTable table =
      ox::PropertyTable::De<CChampConteneurBase>(
          CChampStandard::ProprietesClasse(), {
                                                  {Property::Value,
                                                   [](CChampConteneurBase& c, CValeur& resultat) {
                                                     c.LitValeurConteneur(resultat);
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     c.EcritValeurConteneur(valeur);
                                                   }},
                                                  // A written size moves and stretches the children anchored to it by
                                                  // the difference, from where they stand.
                                                  {Property::Height, nullptr,
                                                   [](CChampConteneurBase& c, Property propriete, CValeur& valeur) {
                                                     // The old height has to be read before the write.
                                                     // The difference is taken from the geometry after
                                                     // it, not from valeur, so it reflects what the
                                                     // standard layer really applied: from 200 to 260 the
                                                     // children get 60, and if the height stayed at 200
                                                     // they get 0.
                                                     const int32_t nAvant = c.Geometrie().nHauteur;
                                                     CChampStandard::ProprietesClasse().Ecrit(c, propriete, valeur);
                                                     c.AncreEnfantsDepuisPlace(0, c.Geometrie().nHauteur - nAvant);
                                                   }},
                                                  {Property::Width, nullptr,
                                                   [](CChampConteneurBase& c, Property propriete, CValeur& valeur) {
                                                     // The same sequence as for the height, with the
                                                     // difference passed on the horizontal axis.
                                                     const int32_t nAvant = c.Geometrie().nLargeur;
                                                     CChampStandard::ProprietesClasse().Ecrit(c, propriete, valeur);
                                                     c.AncreEnfantsDepuisPlace(c.Geometrie().nLargeur - nAvant, 0);
                                                   }},
                                                  // Checked: every child takes it through its own setter.
                                                  {Property::Checked, nullptr,
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     // The value is reduced to 1 or 0 once, so each child
                                                     // receives the same plain flag whatever type was
                                                     // written. The container keeps no checked state of
                                                     // its own.
                                                     CValeur coche;
                                                     coche.SetType1(bValeurBooleen(valeur) ? 1 : 0);
                                                     ox::ReferenceSnapshot<CChamp> enfants;
                                                     c.AjouteEnfantsA(enfants);
                                                     for (CChamp* pclEnfant : enfants)
                                                       pclEnfant->bSetProprieteParId(Property::Checked, coche, nullptr);
                                                   }},
                                                  // The planes: a plain container at run time hands them to its
                                                  // children.
                                                  {Property::Planes, nullptr,
                                                   [](CChampConteneurBase& c, Property propriete, CValeur& valeur) {
                                                     CChampStandard::ProprietesClasse().Ecrit(c, propriete, valeur);
                                                     // The type test matters for derived classes that use
                                                     // this table: for them only the container's own
                                                     // planes change, and the children are not touched.
                                                     if (c.bFenetreMarquee() || c.nGetType() != ox::kContainerBaseType)
                                                       return;
                                                     ox::ReferenceSnapshot<CChamp> enfants;
                                                     c.AjouteEnfantsA(enfants);
                                                     for (CChamp* pclEnfant : enfants)
                                                       pclEnfant->bSetProprieteParId(Property::Planes, valeur, nullptr);
                                                   }},
                                                  // The stacking plane: the container's own children are stacked again
                                                  // in their order and repainted.
                                                  {Property::Plane, nullptr,
                                                   [](CChampConteneurBase& c, Property propriete, CValeur& valeur) {
                                                     c.EcritPlan(propriete, valeur);
                                                   }},
                                                  {Property::Source,
                                                   [](CChampConteneurBase& c, CValeur& resultat) {
                                                     resultat.SetChaine(c.m_sTexte1.pszOuVide());
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     // porteur is declared outside the conversion call so
                                                     // that any text placed in it is still there while
                                                     // Affecte reads it.
                                                     CValeur porteur;
                                                     c.m_sTexte1.Affecte(pszValeurEnChaine(valeur, porteur));
                                                   }},
                                                  {Property::BrowseItem,
                                                   [](CChampConteneurBase& c, CValeur& resultat) {
                                                     resultat.SetChaine(c.m_sTexte2.pszOuVide());
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     CValeur porteur;
                                                     c.m_sTexte2.Affecte(pszValeurEnChaine(valeur, porteur));
                                                   }},
                                                  // A mode outside 0 to 3 is ignored.
                                                  {Property::BindingMode,
                                                   [](CChampConteneurBase& c, CValeur& resultat) {
                                                     resultat.SetEntier(c.m_nModeAffichage);
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     const auto nMode = uint32_t(nValeurEntier(valeur));
                                                     // The unsigned comparison covers both ends of the
                                                     // range at once: -1 becomes 4294967295 and is
                                                     // refused just like 4. Unchanged reports that
                                                     // nothing was stored.
                                                     if (nMode >= uint32_t(ox::kDisplayModeCount))
                                                       return PropertyChange::Unchanged;
                                                     c.m_nModeAffichage = int32_t(nMode);
                                                     return PropertyChange::Changed;
                                                   }},
                                                  // The virtual width in device pixels, as it stands; the virtual
                                                  // height through the length scale.
                                                  {Property::ContentWidthPixels,
                                                   [](CChampConteneurBase& c, CValeur& resultat) {
                                                     SIZE contenu{};
                                                     c.GetTailleContenu(contenu);
                                                     resultat.SetEntier(contenu.cx);
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     // SetTailleVirtuelle takes both axes together, so
                                                     // the current content height is read first and
                                                     // handed back; otherwise a write to the width would
                                                     // overwrite the height.
                                                     SIZE contenu{};
                                                     c.GetTailleContenu(contenu);
                                                     c.SetTailleVirtuelle(nValeurEntier(valeur), contenu.cy);
                                                   }},
                                                  {Property::ContentHeight,
                                                   [](CChampConteneurBase& c, CValeur& resultat) {
                                                     SIZE contenu{};
                                                     c.GetTailleContenu(contenu);
                                                     c.SetEcranDansValeur(resultat, contenu.cy);
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     SIZE contenu{};
                                                     c.GetTailleContenu(contenu);
                                                     // Here the width is the axis handed back as it was,
                                                     // and the written height is converted from the
                                                     // length scale before it is passed on.
                                                     c.SetTailleVirtuelle(contenu.cx,
                                                                          c.nValeurEnLongueurEchelle(valeur));
                                                   }},
                                                  {Property::ModificationAllowed,
                                                   [](CChampConteneurBase& c, CValeur& resultat) {
                                                     resultat.SetType1(c.m_bModificationPermise ? 1 : 0);
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     c.m_bModificationPermise = bValeurBooleen(valeur) != 0;
                                                   }},
                                                  // The background colour: the style's, else the control layer's.
                                                  {Property::Colour323,
                                                   [](CChampConteneurBase& c, Property propriete, CValeur& resultat) {
                                                     // Both a missing style and an unset colour lead to
                                                     // the standard control's colour, so a reader cannot
                                                     // tell the two apart.
                                                     CElementStyleConteneurBase* pclStyle = c.pclGetStyleConteneur();
                                                     if (pclStyle && pclStyle->nCouleur != ox::kContainerColourUnset) {
                                                       resultat.SetEntier(int32_t(pclStyle->nCouleur));
                                                       return;
                                                     }
                                                     CChampStandard::ProprietesClasse().Lit(c, propriete, resultat);
                                                   },
                                                   [](CChampConteneurBase& c, CValeur& valeur) {
                                                     // Without a style of this class the written colour
                                                     // is dropped. Writing the value of
                                                     // kContainerColourUnset cancels an earlier colour,
                                                     // and the reader then falls back to the standard
                                                     // control's again.
                                                     if (CElementStyleConteneurBase* pclStyle =
                                                             c.pclGetStyleConteneur())
                                                       pclStyle->nCouleur = uint32_t(nValeurEntier(valeur));
                                                   },
                                                   PropertyEffect::Repaint},
                                              });
  return table;
}
