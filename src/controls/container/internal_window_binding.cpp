// The pages of an internal-window control read from its data source: the binding's owner, the binding of the
// pages, the reading ahead of the records not read yet, and the pages' records made current.
#include "controls/container/internal_window_binding.h"

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_elements.h>

#include <algorithm>

#include "controls/base/control_services.h"
#include "controls/base/control_warnings.h"
#include "controls/base/data_link.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "controls/container/internal_window_pages.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
// The sort key's mark of the descending order.
constexpr wchar_t kOrdreDecroissant = L'-';
// The binding's flags that leave the source where it stands after the reading.
constexpr uint32_t kLiaisonSansPremier = ox::kBindKeepsPosition | 0x2;

// While the pages are bound, the data context works for the control's window and native window; it lets them go
// after.
class FenetreDonnee {
 public:
  FenetreDonnee(CChamp& champ, CContexteQF* pclContexte) {
    CChamp* pclFenetre = champ.pclGetChampFenetreMere();
    void* pclProjet = pclFenetre ? pclFenetre->pclGetContexteExecution() : nullptr;
    if (!pclContexte || !pclProjet) return;
    m_pclContexte = pclContexte;
    m_pclContexte->DonneFenetre(champ.hGetHwnd(), pclProjet);
  }
  FenetreDonnee(const FenetreDonnee&) = delete;
  FenetreDonnee& operator=(const FenetreDonnee&) = delete;
  ~FenetreDonnee() {
    if (m_pclContexte) m_pclContexte->DonneFenetre(nullptr, nullptr);
  }

 private:
  CContexteQF* m_pclContexte = nullptr;
};
}  // namespace

// ---- The binding's owner

int64_t CProprietairePagesFenInterne::nGetNbLignesMax() {
  // The transition kind is also the number of records read at once: the first one and the others after it.
  return std::max(m_champ.EtatFenetre().nGenreTransition, 1) - 1;
}

// A page made takes the element's reference and lets it go, as it keeps no element; without a page the caller keeps
// it.
int64_t CProprietairePagesFenInterne::nAjouteLigne(CTableauValeurs&, int32_t, int32_t nPosition, intptr_t nElement) {
  PagesFenInterne& pages = m_champ.Pages();
  const int32_t nIndice = pages.pages.nAjoute(m_champ.EtatFenetre().sNomFenetre.pszOuVide(), nullptr, nPosition, -1);
  if (nIndice >= 0 && nElement != -1) reinterpret_cast<IElementVM*>(nElement)->nLibereReference();
  if (nIndice > 0) return nIndice;
  // The first page shows at once, and the control's code hears of it.
  const ox::KeepAlive alive(m_champ);
  pages.defilement.OnModificationPages(ox::kPageAppended, nIndice);
  if (!alive.HasNativeWindow()) return -1;
  m_champ.nEnvoieNotification(ox::kEventPageChanged);
  return alive.HasNativeWindow() ? nIndice : -1;
}

bool CProprietairePagesFenInterne::bMajLigne(int64_t nLigne, CTableauValeurs&, int32_t, int32_t nPosition, intptr_t) {
  CDescriptionPage* pclPage = m_champ.pclGetDescriptionPage(static_cast<int32_t>(nLigne));
  if (!pclPage) return false;
  if (pclPage->nElement != nPosition) m_champ.Pages().liaison.pclLitElement(pclPage->nElement);
  pclPage->nElement = nPosition;
  return true;
}

const wchar_t* CProprietairePagesFenInterne::pszGetSource(int64_t, int64_t) { return m_champ.pszGetTexte1(); }

const wchar_t* CProprietairePagesFenInterne::pszGetRubrique() {
  const wchar_t* pszCle = m_champ.pszGetTexte2();
  return *pszCle == kOrdreDecroissant ? pszCle + 1 : pszCle;
}

bool CProprietairePagesFenInterne::bOrdreInverse() { return *m_champ.pszGetTexte2() == kOrdreDecroissant; }

int32_t CProprietairePagesFenInterne::nGetPositionLigne(int64_t nLigne, int32_t& nPosition) {
  const CDescriptionPage* pclPage = m_champ.pclGetDescriptionPage(static_cast<int32_t>(nLigne));
  nPosition = pclPage ? pclPage->nElement : -1;
  return nPosition == -1 ? ox::kRowNone : ox::kRowPositioned;
}

IMachineVirtuelle* CProprietairePagesFenInterne::pclGetMachine() { return ox::ContexteExecution(m_champ); }

const wchar_t* CProprietairePagesFenInterne::pszGetNomChamp() { return m_champ.pszGetNom(); }

void CProprietairePagesFenInterne::SignaleErreur(int32_t nMode, uint32_t nNumero, ox::MessageArguments arguments) {
  CXError erreur;
  erreur.SetErreurArgs(&gstDescripteurModule, nNumero, arguments);
  ::SignaleErreur(&m_champ, nMode != 0, erreur);
}

// ---- The control's bound pages

bool CChampFenInterne::bPagesLiees() const {
  return bEstHotePages() && bPagesDeSource() && m_pclPages->liaison.bEstLiee();
}

bool CChampFenInterne::bLieSource(uint32_t nDrapeaux, CXError* pclErreur) {
  if (*pszGetTexte1() == L'\0' || m_fen.sNomFenetre.bVide() || !bEstHotePages() ||
      (m_fen.nOptions & ox::internal_window::kWindowPlacement) || nGetModeAffichage() == 0)
    return true;
  // The window's data context, which the window prepares when neither it nor the control has one yet.
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  const FenetreDonnee fenetre(*this, pclContexte);
  const ox::KeepAlive alive(*this);
  LibereElementsPages();
  SupprimeToutesPages();
  m_fen.nNombreElements = -1;
  CLiaisonSource& liaison = m_pclPages->liaison;
  liaison.SetNoms(pszGetTexte1(), m_pclPages->proprietaire.pszGetRubrique());
  CXError erreurLocale;
  CXError* pclRecu = pclErreur ? pclErreur : &erreurLocale;
  bool bLie = liaison.bLie(&m_pclPages->proprietaire, nDrapeaux, pclContexte, pclRecu);
  if (!alive.HasNativeWindow()) return false;
  if (!pclRecu->bVide()) {
    m_fen.nNombreElements = -1;
    // A failure that is more than a warning is the control's error, under its name.
    if (pclRecu->nNiveau != 1) {
      CXError rapport(*pclRecu);
      CXError::AjouteErreur(&rapport, &gstDescripteurModule, ox::kErrorInternalWindowNotLoaded, pszGetNom());
      ::SignaleErreur(this, true, rapport);
    }
    return false;
  }
  if (!bLie && !pclContexte) {
    CXError::SetErreur(pclRecu, &gstDescripteurModule, ox::kErrorNotAvailable, pszGetNom());
    return false;
  }
  // Unless the source is to stay where it stands, the first record is made current.
  bLie = (nDrapeaux & kLiaisonSansPremier) ? true : liaison.bPositionneSurLigne(0);
  if (m_fen.bOptionElementCourant) {
    // The page of the source's current record shows, and the control scrolls over that page's window.
    if (const int32_t nPage = nPageElementCourant(); nPage != -1) AllerPage(nPage);
    if (!alive.HasNativeWindow()) return false;
    if (CChampFenInterne* pclPage = pclGetChampPageCourante()) {
      int32_t nLargeur = 0, nHauteur = 0;
      pclPage->GetTailleVirtuelle(nLargeur, nHauteur);
      int32_t nLargeurPropre = 0, nHauteurPropre = 0;
      GetTailleVirtuelle(nLargeurPropre, nHauteurPropre);
      SetTailleVirtuelle96(nLargeurPropre, nHauteur);
    }
  }
  return bLie;
}

int32_t CChampFenInterne::nGetNbPagesSource() {
  if (!bPagesLiees()) return nGetNbPages();
  if (m_fen.nNombreElements < 0) {
    // Counted once for each binding: the pages not read yet count too.
    m_fen.nNombreElements =
        CLiaisonSource::nNombreEnregistrements(m_pclPages->liaison.pclGetContexte(), pszGetTexte1());
  }
  return static_cast<int32_t>(std::max<int64_t>(m_fen.nNombreElements, nGetNbPages()));
}

void CChampFenInterne::LitPagesJusqua(int32_t nIndice) {
  if (!bPagesLiees()) return;
  const int32_t nDerniere = nGetNbPages() - 1;
  if (nDerniere < 0 || nIndice <= nDerniere) return;
  CXError erreur;
  m_pclPages->liaison.bRemplitApres(nDerniere, nIndice - nDerniere, &erreur);
}

void CChampFenInterne::PositionneSurPage(int32_t nIndice) {
  if (bPagesLiees()) m_pclPages->liaison.bPositionneSurLigne(nIndice);
}

int32_t CChampFenInterne::nNoteElementCourant() {
  return bPagesLiees() ? m_pclPages->liaison.nSauvePositionCourante() : -1;
}

void CChampFenInterne::RetablitElementCourant(int32_t nPosition) {
  if (nPosition == -1 || !m_pclPages) return;
  // A binding gone meanwhile only gives the position back.
  if (!bPagesLiees()) {
    m_pclPages->liaison.pclLitElement(nPosition);
    return;
  }
  m_pclPages->liaison.bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
}

void CChampFenInterne::LibereElementPage(int32_t nIndice) {
  CDescriptionPage* pclPage = pclGetDescriptionPage(nIndice);
  if (!pclPage || pclPage->nElement == ox::kPageWithoutElement) return;
  m_pclPages->liaison.pclLitElement(pclPage->nElement);
  pclPage->nElement = ox::kPageWithoutElement;
}

void CChampFenInterne::LibereElementsPages() {
  for (int32_t n = 0; n < nGetNbPages(); ++n) LibereElementPage(n);
}

int32_t CChampFenInterne::nPageElementCourant() {
  if (!bPagesLiees()) return -1;
  CLiaisonSource& liaison = m_pclPages->liaison;
  const int32_t nCourant = liaison.nSauvePositionCourante();
  if (nCourant == -1) return -1;
  int32_t nTrouvee = -1;
  for (int32_t n = 0; n < nGetNbPages() && nTrouvee == -1; ++n)
    if (liaison.bMemePosition(nCourant, pclGetDescriptionPage(n)->nElement)) nTrouvee = n;
  liaison.pclLitElement(nCourant);
  return nTrouvee;
}
