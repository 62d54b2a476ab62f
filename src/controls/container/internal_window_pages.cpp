// The paged mode of an internal-window control: its page records, the page controls that show them, the page source
// that the swipe navigator asks, and the operations by which the program adds, inserts, deletes and goes to pages.
#include "controls/container/internal_window_pages.h"

#include <algorithm>
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_cloning.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_services.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/container/internal_window.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/context/drawing_context.h"
#include "draw/frames/frame_style.h"
#include "windows/window/window.h"

// ---- The records

CDescriptionPage::CDescriptionPage(const wchar_t* pszNom, const CListeValeurs* pclParametres, int32_t nElement,
                                   int32_t nSecond)
    : nElement(nElement), nSecond(nSecond) {
  // A null name is stored as an empty one, and a null parameter list leaves the record's own list
  // empty.
  sNom.Affecte(pszNom ? pszNom : L"");
  if (pclParametres) parametres.Copie(*pclParametres);
}

CTableauDescriptionsPages::~CTableauDescriptionsPages() {
  // The array holds plain pointers and owns the records behind them: they are made with new in
  // nAjoute and Insere, and freed here or in Supprime.
  for (CDescriptionPage* pclPage : *this) delete pclPage;
}

int32_t CTableauDescriptionsPages::nAjoute(const wchar_t* pszNom, const CListeValeurs* pclParametres, int32_t nElement,
                                           int32_t nSecond) {
  Ajoute(new CDescriptionPage(pszNom, pclParametres, nElement, nSecond));
  // The new record is the last one, so its index is the count less one: added to three records, it
  // gets 3.
  return nNombre() - 1;
}

void CTableauDescriptionsPages::Insere(int32_t nIndice, const wchar_t* pszNom, const CListeValeurs* pclParametres) {
  // An inserted page starts without an element, like one from nAjoutePage. The base takes the
  // record first and the index second, the reverse of this method's order.
  CTableau::Insere(new CDescriptionPage(pszNom, pclParametres, ox::kPageWithoutElement, -1), nIndice);
}

void CTableauDescriptionsPages::Supprime(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= nNombre()) return;
  // The record is deleted while its slot still holds it; once the slot is removed, the same index
  // would designate the next record.
  delete (*this)[nIndice];
  CTableau::Supprime(nIndice);
}

// ---- A page

CPageFenInterne::~CPageFenInterne() { LibereCopie(); }

// Drops the reference that bChargeFenetre took. The member is emptied before the release, so code
// that runs during it finds no copy, and a second call does nothing.
void CPageFenInterne::LibereCopie() {
  if (CChampFenInterne* pclCopie = std::exchange(m_pclCopie, nullptr)) pclCopie->nLibereReference();
}

// Pages lie end to end along the slide axis, and the strip's origin is subtracted. With a width of
// 300 and an origin of 300, page 0 lies at -300, page 1 at 0 and page 2 at 300.
POINT CPageFenInterne::Position(int32_t nIndice) {
  const int32_t nOrigine = m_proprietaire.DefilementPages().nPositionPage();
  const ox::ControlGeometry& g = m_proprietaire.Geometrie();
  if (m_proprietaire.EtatFenetre().bGlissementVertical) return POINT{0, g.nHauteur * nIndice - nOrigine};
  return POINT{g.nLargeur * nIndice - nOrigine, 0};
}

// The page is registered with its owner before the load, so that it can be found while the window
// opens. It stays registered after a success; a failure clears the entry.
bool CPageFenInterne::bCharge(int32_t nIndice, CXError* pclErreur) {
  m_proprietaire.SetPageEnChargement(this);
  const bool bCharge = bChargeFenetre(nIndice, pclErreur);
  m_proprietaire.SetPageEnChargement(bCharge ? this : nullptr);
  return bCharge;
}

// Duplicates the paged control into its own container, then loads the record's window into the
// copy. A missing record gives an empty window name rather than an immediate failure.
bool CPageFenInterne::bChargeFenetre(int32_t nIndice, CXError* pclErreur) {
  CDescriptionPage* pclDescription = m_proprietaire.pclGetDescriptionPage(nIndice);
  CChaine sNom;
  sNom.Affecte(pclDescription ? pclDescription->sNom.pszOuVide() : L"");
  const POINT position = Position(nIndice);
  // Duplicating and loading can bring about the end of the owner, so its life is checked after
  // each of them, before the owner is used again.
  const ox::KeepAlive alive(m_proprietaire);

  CDemandeDuplication demande;
  demande.pclConteneur = &m_proprietaire.Conteneur();
  demande.nMode = ox::kCopieTransition;
  demande.hParent = m_proprietaire.hGetHwnd();
  demande.pclFenetreProprietaire = m_proprietaire.pclGetChampFenetreMere();
  CChamp* pclDuplique = pclDupliqueChamp(m_proprietaire, demande, pclErreur);
  auto* pclCopie = dynamic_cast<CChampFenInterne*>(pclDuplique);
  if (!pclCopie || alive.ObjectGone()) return false;
  pclCopie->AjouteReference();
  m_pclCopie = pclCopie;
  // From here on, the copy's bSourisPage hands its mouse messages to the paged control, which
  // holds the navigator that does the swipe.
  pclCopie->SetHotePagination(&m_proprietaire);
  pclCopie->SetChargement(true);
  // The page is the control's content: the control draws its border once, the copy none of its own.
  if (CCadre* pclCadre = pclCopie->pclGetCadre()) {
    pclCadre->SetGenre(ox::kFrameBackground);
    pclCopie->RafraichitCadre();
  }
  pclCopie->DeplaceFenetreControle(position.x, position.y);
  // While the window loads, the copy's own navigator carries this page's index as the pending one;
  // it goes back to -1 once the load has succeeded.
  pclCopie->DefilementPages().SetEnAttente(nIndice);

  const CListeValeurs* pclParametres =
      pclDescription && pclDescription->parametres.nNombre() > 0 ? &pclDescription->parametres : nullptr;
  const ox::KeepAlive copie(*pclCopie);
  // The load writes to a local error, so that pclErreur is overwritten only when there is
  // something to report.
  CXError erreur;
  const bool bCharge = pclCopie->bChargeFenetre(sNom.pszOuVide(), nullptr, pclParametres, &erreur);
  if (alive.ObjectGone()) return false;
  if (!bCharge || copie.ObjectGone()) {
    if (pclErreur && !erreur.bVide()) pclErreur->Affecte(erreur);
    // A copy that outlived the failure leaves through the parent window when there is one,
    // otherwise straight from the container. LibereCopie comes last because its reference keeps
    // the copy valid during the removal.
    if (!copie.ObjectGone()) {
      if (CFenetre* pclFenetre = m_proprietaire.pclGetFenetreMere())
        pclFenetre->OnChampSupprime(pclCopie);
      else if (m_proprietaire.Conteneur().bContient(pclCopie))
        m_proprietaire.Conteneur().RetireChamp(pclCopie, ox::kOptionStrict);
    }
    LibereCopie();
    return false;
  }
  pclCopie->DefilementPages().SetEnAttente(-1);
  if (const HWND hCopie = pclCopie->hGetHwnd()) InvalidateRect(hCopie, nullptr, TRUE);
  pclCopie->SetChargement(false);
  return true;
}

void CPageFenInterne::Dessine(int32_t nIndice, CContexteDessin& contexte, int32_t x, int32_t y) {
  if (!m_pclCopie) return;
  const POINT position = Position(nIndice);
  m_pclCopie->DeplaceFenetreControle(position.x, position.y);
  // A page beside the one in view is hidden, and a hidden window's children do not paint: it is shown where it
  // lies, outside the control's client area, for the time of the painting, without a redraw.
  const HWND hCopie = m_pclCopie->hGetHwnd();
  const bool bCachee = hCopie && !IsWindowVisible(hCopie);
  constexpr UINT kSansRedessin = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;
  if (bCachee) SetWindowPos(hCopie, nullptr, 0, 0, 0, 0, kSansRedessin | SWP_SHOWWINDOW);
  ox::PaintState& peinture = m_pclCopie->Peinture();
  // The former value is put back rather than false, so a painting nested in another one does not
  // end the outer one's state.
  const bool bAvant = std::exchange(peinture.bPeintPourAutre, true);
  m_pclCopie->PeintDans(contexte, x, y, 0, ox::kPagePaintFlags);
  peinture.bPeintPourAutre = bAvant;
  // The painting may have destroyed the window, so the handle is tested again before it is hidden.
  if (bCachee && IsWindow(hCopie)) SetWindowPos(hCopie, nullptr, 0, 0, 0, 0, kSansRedessin | SWP_HIDEWINDOW);
}

// A page control lies in an internal window's container, whose children the container places and shows: its own
// window is moved and shown here.
void CPageFenInterne::Active(int32_t) {
  if (!m_pclCopie) return;
  // The page in view sits at the client origin, whatever the strip's origin is. The control's
  // visible state and its native window are then set together, as Desactive clears them together.
  m_pclCopie->DeplaceFenetreControle(0, 0);
  m_pclCopie->SetVisible(true, nullptr, nullptr);
  m_pclCopie->MontreFenetre(SW_SHOW);
}

void CPageFenInterne::Desactive(int32_t) {
  if (!m_pclCopie) return;
  m_pclCopie->SetVisible(false, nullptr, nullptr);
  m_pclCopie->MontreFenetre(SW_HIDE);
}

void CPageFenInterne::Replace(int32_t nIndice) {
  if (!m_pclCopie) return;
  // The position is computed anew from the owner's present size and strip origin, so this serves
  // after either has changed.
  const POINT position = Position(nIndice);
  m_pclCopie->DeplaceFenetreControle(position.x, position.y);
}

void CPageFenInterne::Decharge(int32_t nIndice) {
  CChampFenInterne* pclCopie = m_pclCopie;
  if (!pclCopie) return;
  // This reference keeps the copy alive through the event, the closing of its window and its
  // removal, even if one of them calls LibereCopie.
  const ox::Reference<CChamp> garde(pclCopie);
  CFenetre* pclFenetre = m_proprietaire.pclGetFenetreMere();
  // The event and the window's closing take place only when the owner has both a parent window and
  // a native window; otherwise the copy is just taken out of the container.
  if (pclFenetre && m_proprietaire.bAFenetreSysteme()) {
    const ox::KeepAlive alive(m_proprietaire);
    // The paged control's event for the window that goes, then that window's own closing.
    m_proprietaire.ExecuteEvenementPage(ox::kEventBeforeWindowRelease, nIndice, pclCopie->pclGetFenetreChargee());
    if (alive.ObjectGone()) return;
    pclCopie->bLibereFenetre();
    if (alive.ObjectGone()) return;
    // The parent window is asked for again, since the event and the closing may have changed it.
    if (CFenetre* pclMere = m_proprietaire.pclGetFenetreMere()) pclMere->OnChampSupprime(pclCopie);
  } else if (m_proprietaire.Conteneur().bContient(pclCopie)) {
    m_proprietaire.Conteneur().RetireChamp(pclCopie, ox::kOptionStrict);
  }
  LibereCopie();
}

// ---- The page source

bool CSourcePagesFenInterne::bDefilementActif() { return m_champ.bEstHotePages(); }

CEffetTransition* CSourcePagesFenInterne::pclCreeEffet() {
  if (!m_champ.hGetHwnd()) return nullptr;
  return new CEffetTransition(this);
}

int32_t CSourcePagesFenInterne::nNbPages() { return m_champ.bEstHotePages() ? m_champ.nGetNbPagesSource() : 0; }

bool CSourcePagesFenInterne::bPageIndisponible(int32_t) { return false; }

// Makes the page object only; its window is loaded later by bCharge. The record is looked up after
// LitPagesJusqua because that reading may be what adds it.
CPageDefilement* CSourcePagesFenInterne::pclCreePage(int32_t nIndice, CXError*) {
  if (!m_champ.bEstHotePages()) return nullptr;
  // A page of the source is read when it is first needed, and its record becomes current for its window.
  m_champ.LitPagesJusqua(nIndice);
  if (!m_champ.pclGetDescriptionPage(nIndice)) return nullptr;
  m_champ.PositionneSurPage(nIndice);
  return new CPageFenInterne(m_champ);
}

int32_t CSourcePagesFenInterne::nTailleCache() {
  // The transition kind is also the number of pages kept loaded (and of elements fetched at once from a source).
  return m_champ.EtatFenetre().nGenreTransition;
}

// The length along the slide axis: a client area of 400 by 300 gives 300 for a vertical slide and
// 400 otherwise. Without a native window it is 0.
int32_t CSourcePagesFenInterne::nTaillePage() {
  const SIZE taille = Taille();
  return bVertical() ? taille.cy : taille.cx;
}

void CSourcePagesFenInterne::CaptureSouris() {
  if (const HWND hWnd = m_champ.hGetHwnd()) SetCapture(hWnd);
}

void CSourcePagesFenInterne::LibereCaptureSouris() { ReleaseCapture(); }

void CSourcePagesFenInterne::SignaleErreur(const CXError& erreur) { m_champ.SignaleErreurPage(erreur); }

void CSourcePagesFenInterne::OnChangementPage(int32_t nIndice, CPageDefilement* pclPage, int32_t nRaison) {
  const ox::KeepAlive alive(m_champ);
  // The page's record is the source's current one while the page shows.
  m_champ.PositionneSurPage(nIndice);
  // The control scrolls over the page's own virtual size.
  if (auto* pclFenPage = static_cast<CPageFenInterne*>(pclPage); pclFenPage && pclFenPage->pclGetCopie()) {
    int32_t nLargeur = 0, nHauteur = 0;
    pclFenPage->pclGetCopie()->GetTailleVirtuelle(nLargeur, nHauteur);
    // Only the height comes from the virtual size; the width is the copy's own. A page 300 wide
    // with a virtual size of 500 by 900 gives 300 by 900.
    m_champ.SetTailleVirtuelle96(pclFenPage->pclGetCopie()->Geometrie().nLargeur, nHauteur);
  }
  // A change made for a neighbour stops here: the source's position and the scrolling size are up
  // to date, but the program gets no page event.
  if (nRaison == ox::kPageReasonNeighbour) return;
  // The stopwatch lives until the end of the method, so it covers the notification below.
  CChronoPortee chrono(&m_champ, ox::kPageChangeStopwatchKind, 1, ox::kPageChangeStopwatchCode);
  m_champ.nEnvoieNotification(ox::kEventPageChanged);
}

// The colour is written into the caller's variable and that variable's address is returned. Null
// means there is no parent window, and the variable is then left as it was.
const uint32_t* CSourcePagesFenInterne::pGetCouleurFond(uint32_t& nCouleur) {
  CChamp* pclFenetre = m_champ.pclGetChampFenetreMere();
  if (!pclFenetre) return nullptr;
  pclFenetre->GetCouleurFond(nCouleur);
  return &nCouleur;
}

// Saves the source's current element before a load, because pclCreePage moves it to the new page's
// record. The token must go back to FinChargement, which restores that element.
void CSourcePagesFenInterne::DebutChargement(int32_t& nJeton) { nJeton = m_champ.nNoteElementCourant(); }

void CSourcePagesFenInterne::FinChargement(int32_t nJeton) { m_champ.RetablitElementCourant(nJeton); }

bool CSourcePagesFenInterne::bVertical() { return m_champ.EtatFenetre().bGlissementVertical; }

HWND CSourcePagesFenInterne::hGetFenetre() { return m_champ.hGetHwnd(); }

SIZE CSourcePagesFenInterne::Taille() {
  RECT rc{};
  if (const HWND hWnd = m_champ.hGetHwnd()) GetClientRect(hWnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

int32_t CSourcePagesFenInterne::nGetAnimation(int32_t, int32_t* pnDuree) {
  if (pnDuree) *pnDuree = 0;
  // A plain slide of the default length, unless the application cut its animations.
  if (gpclContexteApplication && gpclContexteApplication->bAnimationsCoupees()) return -1;
  return 0;
}

void CSourcePagesFenInterne::RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur) {
  m_champ.RemplitFond(hdc, rect, nCouleur);
}

RECT CSourcePagesFenInterne::RectVolets() {
  const SIZE taille = Taille();
  return RECT{0, 0, taille.cx, taille.cy};
}

// ---- The control's pages

CDefilementPages& CChampFenInterne::DefilementPages() { return m_pclPages->defilement; }

int32_t CChampFenInterne::nGetNbPages() const { return m_pclPages->pages.nNombre(); }

CDescriptionPage* CChampFenInterne::pclGetDescriptionPage(int32_t nIndice) const {
  return m_pclPages->pages.pclGet(nIndice);
}

void CChampFenInterne::SetPageEnChargement(CPageFenInterne* pclPage) { m_pclPages->pclPageEnChargement = pclPage; }

int32_t CChampFenInterne::nGetPageCourante() const { return m_pclPages->defilement.nPageVue(); }

// Null when the navigator has no current page, and also when that page holds no copy.
CChampFenInterne* CChampFenInterne::pclGetChampPageCourante() {
  auto* pclPage = static_cast<CPageFenInterne*>(DefilementPages().pclGetPageCourante());
  return pclPage ? pclPage->pclGetCopie() : nullptr;
}

int32_t CChampFenInterne::nAjoutePage(const wchar_t* pszNom, const CListeValeurs* pclParametres) {
  const int32_t nIndice = m_pclPages->pages.nAjoute(pszNom, pclParametres, ox::kPageWithoutElement, -1);
  // The navigator is told after the record is in place, since it may ask the source for that page
  // at once.
  DefilementPages().OnModificationPages(ox::kPageAppended, nIndice);
  return nIndice;
}

void CChampFenInterne::InserePage(const wchar_t* pszNom, int32_t nIndice, const CListeValeurs* pclParametres) {
  if (nIndice >= nGetNbPages()) {
    nAjoutePage(pszNom, pclParametres);
    return;
  }
  // An index past the end has already become an append; a negative one inserts at the front.
  nIndice = std::max(nIndice, 0);
  m_pclPages->pages.Insere(nIndice, pszNom, pclParametres);
  CDefilementPages& defilement = DefilementPages();
  // With page 5 current, an insertion at 3 only shifts indices, since 3 < 4. One at 4 or beyond
  // touches the current page or its neighbours and takes the full update below. A current index of
  // -1 means no page is in view.
  if (defilement.nGetCourante() != -1 && nIndice < defilement.nGetCourante() - 1) {
    // Inserted well before the page in view: the pages after it, the one in view among them, move up one.
    defilement.DecaleApresInsertion(nIndice);
    return;
  }
  defilement.OnModificationPages(ox::kPageChangedOrInserted, nIndice);
}

bool CChampFenInterne::bSupprimePage(int32_t nIndice) {
  // With no page in view the current index is -1 too, and the range test below then refuses the
  // deletion.
  if (nIndice == -1) nIndice = nGetPageCourante();
  if (nIndice < 0 || nIndice >= nGetNbPages()) return false;
  // A page that shows a record of the bound source lets its saved position go.
  LibereElementPage(nIndice);
  // LibereElementPage has to come first, while the index still designates this page's record; the
  // navigator is told last, when the count is already right.
  m_pclPages->pages.Supprime(nIndice);
  DefilementPages().OnModificationPages(ox::kPageRemoved, nIndice);
  return true;
}

void CChampFenInterne::SupprimeToutesPages() {
  // Deleting from the end keeps the remaining indices valid. The navigator gets one reset for the
  // whole set instead of one removal per page.
  for (int32_t n = nGetNbPages() - 1; n >= 0; --n) m_pclPages->pages.Supprime(n);
  DefilementPages().OnModificationPages(ox::kPagesReset, 0);
  DefilementPages().SetCourante(-1);
}

bool CChampFenInterne::bChangeFenetrePage(const wchar_t* pszNom, const CListeValeurs* pclParametres) {
  // When this text is not empty, neither the pages nor the stored name change, yet the call still
  // reports success.
  if (*pszGetTexte1()) return true;
  const int32_t nCourante = nGetPageCourante();
  if (nCourante == -1) {
    nAjoutePage(pszNom, pclParametres);
  } else if (CDescriptionPage* pclPage = pclGetDescriptionPage(nCourante)) {
    // The record is rewritten in place, so the page keeps its index. The old parameters are
    // emptied even when no new ones are given, and the reload then opens the new window.
    pclPage->sNom.Affecte(pszNom ? pszNom : L"");
    pclPage->parametres.Vide();
    if (pclParametres) pclPage->parametres.Copie(*pclParametres);
    DefilementPages().RechargePageCourante();
  }
  m_fen.sNomFenetre.Affecte(pszNom ? pszNom : L"");
  return true;
}

void CChampFenInterne::AllerPage(int32_t nIndice) {
  const int32_t nPages = nGetNbPages();
  if (nPages == 0) return;
  // Pages read from the source: those not read yet up to the one asked for are read first.
  LitPagesJusqua(nIndice);
  // The count is read again because the line above may have added records. With five pages, 9
  // becomes 4 and -2 becomes 0. The earlier return on no pages keeps the upper bound from falling
  // below the lower one.
  nIndice = std::clamp(nIndice, 0, nGetNbPages() - 1);
  if (nIndice == nGetPageCourante()) return;
  CDefilementPages& defilement = DefilementPages();
  defilement.SetPageCourante(nIndice, ox::kPageFromProgram | ox::kPageAlways);
  // When the page is already in the cache, the source is told here directly. The short reason is
  // not the neighbour one, so OnChangementPage goes on to raise the page event.
  if (CPageDefilement* pclPage = defilement.pclGetPageEnCache(defilement.nGetCourante()))
    m_pclPages->source.OnChangementPage(defilement.nGetCourante(), pclPage, ox::kPageReasonShort);
}

// A direction of 1 goes to the next page and any other value to the previous one. The answer is 0
// when there are no pages, or when the navigator is busy or sliding.
int32_t CChampFenInterne::nPageSuivantePrecedente(int32_t nDirection) {
  CDefilementPages& defilement = DefilementPages();
  if (nGetNbPages() == 0 || defilement.bOccupe() || defilement.bGlissement()) return 0;
  const ox::KeepAlive alive(*this);
  defilement.SetOccupe(true);
  defilement.EffaceDistance();
  defilement.PrepareBande();
  const bool bChange = defilement.bVersVoisine(nDirection == 1, ox::kPageReasonNeighbour);
  // The navigator belongs to the control: once the control is gone, the strip and the busy mark
  // must not be touched, but the result can still be returned.
  if (alive.ObjectGone()) return bChange ? 1 : 0;
  defilement.FinBande();
  defilement.SetOccupe(false);
  return bChange ? 1 : 0;
}

// Runs a page event as if that page's window were the one the control has loaded: the window and
// the pending index are swapped in, then put back. A call made while the control's event mark is
// set does nothing.
void CChampFenInterne::ExecuteEvenementPage(int32_t nEvenement, int32_t nIndice, CFenetre* pclFenetrePage) {
  if (m_fen.bEvenementEnCours) return;
  const ox::KeepAlive alive(*this);
  CFenetre* pclPropre = std::exchange(m_fen.pclFenetreChargee, pclFenetrePage);
  CDefilementPages& defilement = DefilementPages();
  const int32_t nAttente = defilement.nGetEnAttente();
  defilement.SetEnAttente(nIndice);
  CXError erreur;
  try {
    bEvenementGarde(nEvenement, &erreur);
  } catch (...) {
    // An exception passes on to the caller, but first the control gets its own window and pending
    // index back, provided it still exists.
    if (!alive.ObjectGone()) {
      m_fen.pclFenetreChargee = pclPropre;
      defilement.SetEnAttente(nAttente);
    }
    throw;
  }
  if (alive.ObjectGone()) return;
  m_fen.pclFenetreChargee = pclPropre;
  defilement.SetEnAttente(nAttente);
}

bool CChampFenInterne::bRelitSource(int32_t) {
  CXError erreur;
  // The caller learns only whether the binding worked; the error's details end with this method.
  return bLieSource(m_fen.bOptionElementCourant ? ox::kBindPagesCurrentElement : ox::kBindPages, &erreur);
}

bool CChampFenInterne::bSourisPage(UINT nMessage, POINT point) {
  if (CChampFenInterne* pclHote = m_pclHotePagination) {
    // A page control's point, in its paging host's client area.
    if (hGetHwnd() && pclHote->hGetHwnd()) MapWindowPoints(hGetHwnd(), pclHote->hGetHwnd(), &point, 1);
    return pclHote->bSourisPage(nMessage, point);
  }
  // A zero nOptionPagine turns off the swipe only; AllerPage and nPageSuivantePrecedente do not
  // test it.
  if (!bEstHotePages() || m_fen.nOptionPagine == 0) return false;
  bool bTraite = false;
  CDefilementPages& defilement = DefilementPages();
  if (nMessage == WM_LBUTTONDOWN)
    defilement.OnBoutonEnfonce(point, bTraite);
  else if (nMessage == WM_MOUSEMOVE)
    defilement.OnDeplacement(point, bTraite);
  else if (nMessage == WM_LBUTTONUP)
    defilement.OnBoutonRelache(point, bTraite);
  return bTraite;
}

void CChampFenInterne::SignaleErreurPage(const CXError& erreur) {
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  // The report starts from a copy of the page's error and adds an entry with the control's full
  // name, the window's name and the original message. With no parent window of either kind, it is
  // not shown.
  CXError rapport(erreur);
  CXError::AjouteErreur(&rapport, &gstDescripteurModule, ox::kErrorInternalWindowNotLoaded, sNomComplet.pszOuVide(),
                        m_fen.sNomFenetre.pszOuVide(), erreur.pszMessage ? erreur.pszMessage : L"");
  if (!pclGetFenetreMere() && !pclGetChampFenetreMere()) return;
  ::SignaleErreur(this, true, rapport);
}

CObjet* CChampFenInterne::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  // The page in view is searched before the control's own children. m_bRecherchePage stops a loop:
  // a page's search that comes back to this control goes to the base search instead of entering
  // the page again.
  if (bEstHotePages() && !m_fen.bChargement && !m_bRecherchePage && nMode != ox::kFindOutward) {
    if (CChampFenInterne* pclPage = pclGetChampPageCourante()) {
      m_bRecherchePage = true;
      CObjet* pclTrouve = nullptr;
      try {
        pclTrouve = pclPage->pclChercheObjet(pszNom, nMode);
      } catch (...) {
        // The mark must be cleared on an exception too, or later searches would skip the pages.
        m_bRecherchePage = false;
        throw;
      }
      m_bRecherchePage = false;
      if (pclTrouve) return pclTrouve;
    }
  }
  return CChampConteneurBase::pclChercheObjet(pszNom, nMode);
}

bool CChampFenInterne::bDansHotePages() const {
  // The page copies live in the paged control's container, so this is how a copy is told from the
  // control that pages.
  auto* pclParent = dynamic_cast<CChampFenInterne*>(const_cast<CChampFenInterne*>(this)->pclGetChampParent());
  return pclParent && pclParent->bEstHotePages();
}

void CChampFenInterne::AjoutePremierePage() {
  // A page copy must not make a first page of its own, or each copy would in turn hold another
  // paged control.
  if (!bEstHotePages() || bDansHotePages()) return;
  if (nGetModeAffichage() != 0 || (m_fen.nOptions & ox::internal_window::kWindowPlacement)) return;
  // The control's window name becomes page 0 only when no page exists yet, so repeating the call
  // adds nothing.
  if (m_fen.sNomFenetre.bVide() || m_fen.bChargement || nGetNbPages() > 0) return;
  nAjoutePage(m_fen.sNomFenetre.pszOuVide(), nullptr);
}

void CChampFenInterne::LiberePages() {
  if (!m_pclPages) return;
  // The pages' controls go with the cache, then the records.
  m_pclPages->defilement.OnModificationPages(ox::kPagesReset, 0);
  // The saved elements are released while the records still exist; the records are then deleted
  // from the end, so the remaining indices do not shift.
  LibereElementsPages();
  CTableauDescriptionsPages& pages = m_pclPages->pages;
  for (int32_t n = pages.nNombre() - 1; n >= 0; --n) pages.Supprime(n);
}
