/*
 * Ties a control to an item of a data file: it parses the link's text, moves values between record
 * and control, and answers whether a control depends on a given name. `CFormuleLiee` holds the
 * text, its parts and a cached item accessor, which must be dropped whenever the names or the
 * context change. A read starts at the base item and may pass through up to two linked files, each
 * value serving as the key of the next; `bAffecteParLiens` goes the other way. The `CChamp`
 * methods at the end apply this link first, then the separate named link.
 */
#include "controls/base/data_link.h"

#include <algorithm>

#include <ox220obj/database_manager.h>
#include <ox220obj/error.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_services.h"
#include "controls/base/control_warnings.h"
#include "controls/base/hosting_element.h"
#include "controls/base/keep_alive.h"
#include "controls/base/name_index.h"
#include "controls/base/standard_control.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

// A full link reads as a base part, then up to two linked parts, separated by tabs.
constexpr wchar_t kSeparateurParties = L'\t';

// Splits "name[index]": the index is the number between the brackets, the text from "[" on is removed. False
// for a "[" without "]".
bool bSepareIndice(CChaine& sComposant, int32_t& nIndice) {
  // The value -1 means that no index was written; the readers and writers below then use 1.
  nIndice = -1;
  const int32_t nOuvrant = sComposant.nChercheCaractere(L'[');
  if (nOuvrant < 0) return true;
  const int32_t nFermant = sComposant.nCherche(L"]", nOuvrant);
  if (nFermant < 0) return false;
  // For "LINES[12]" the brackets stand at 5 and 8, so two characters are taken from 6, giving 12,
  // and the name is cut to "LINES". Text after the closing bracket is dropped too.
  const CChaine sNombre = sComposant.Milieu(nOuvrant + 1, nFermant - nOuvrant - 1);
  nIndice = static_cast<int32_t>(sNombre.nVersEntier64());
  sComposant.Tronque(nOuvrant);
  return true;
}

// "FILE.KEY.VALUE" or "FILE.KEY:VALUE", the last component with an optional index.
bool bAnalysePartieLiee(const CChaine& sPartie, CChaine& sFichier, CChaine& sCle, CChaine& sValeur, int32_t& nIndice) {
  const int32_t nPoint = sPartie.nChercheCaractere(L'.');
  if (nPoint < 0) return false;
  sFichier = sPartie.Gauche(nPoint);
  const CChaine sReste = sPartie.SuiteDepuis(nPoint + 1);
  // The dot is tried before the colon. "CLIENT.ID:NAME[2]" splits at 6 into the file "CLIENT" and
  // "ID:NAME[2]", then at the colon into the key "ID" and the value "NAME" with index 2.
  int32_t nSeparateur = sReste.nChercheCaractere(L'.');
  if (nSeparateur < 0) nSeparateur = sReste.nChercheCaractere(L':');
  if (nSeparateur < 0) return false;
  sCle = sReste.Gauche(nSeparateur);
  sValeur = sReste.SuiteDepuis(nSeparateur + 1);
  return bSepareIndice(sValeur, nIndice);
}

}  // namespace

void CFormuleLiee::VideFichiersLies() {
  for (CChaine* psTexte : {&m_sFichier1, &m_sCle1, &m_sRubrique1, &m_sFichier2, &m_sCle2, &m_sRubrique2})
    psTexte->Vide();
  m_nIndice1 = m_nIndice2 = -1;
}

bool CFormuleLiee::bAnalyseLien(CXError* pclErreur) {
  // The old parts are cleared first, so that a shorter text does not keep the linked files of the
  // previous one.
  VideFichiersLies();
  m_nIndice = -1;
  m_sFichier.Vide();
  m_sRubrique.Vide();
  // An empty text is a valid link to nothing.
  if (m_sTexte.bVide()) return true;
  bool bValide = m_sTexte.nChercheCaractere(L'.') >= 0;
  CChaine sPartie;
  if (bValide) {
    m_sTexte.bExtraitElementCar(0, kSeparateurParties, sPartie);
    const int32_t nPoint = sPartie.nChercheCaractere(L'.');
    bValide = nPoint >= 0;
    if (bValide) {
      m_sFichier = sPartie.Gauche(nPoint);
      m_sRubrique = sPartie.SuiteDepuis(nPoint + 1);
      bValide = bSepareIndice(m_sRubrique, m_nIndice);
    }
  }
  for (int32_t nPartie = 1; bValide && nPartie <= 2; ++nPartie) {
    // Linked parts are optional: one that is absent or empty is skipped, and the second may be
    // given without the first.
    if (!m_sTexte.bExtraitElementCar(nPartie, kSeparateurParties, sPartie) || sPartie.bVide()) continue;
    bValide = nPartie == 1 ? bAnalysePartieLiee(sPartie, m_sFichier1, m_sCle1, m_sRubrique1, m_nIndice1)
                           : bAnalysePartieLiee(sPartie, m_sFichier2, m_sCle2, m_sRubrique2, m_nIndice2);
  }
  if (bValide) return true;
  // An invalid link loses its base file and item, which the transfer methods test before they do
  // anything. The text itself is kept.
  m_sFichier.Vide();
  m_sRubrique.Vide();
  m_nIndice = -1;
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorLinkInvalid, m_sTexte.pszOuVide());
  return false;
}

bool CFormuleLiee::SetTexteLien(const wchar_t* pszTexte, CXError* pclErreur) {
  // The cached accessor was obtained with the old file and item names, so it goes before the names
  // change.
  LibereRubrique();
  m_sTexte.Affecte(pszTexte);
  return bAnalyseLien(pclErreur);
}

void CFormuleLiee::SetLien(const wchar_t* pszFichier, const wchar_t* pszRubrique, int32_t nIndice) {
  LibereRubrique();
  VideFichiersLies();
  m_sFichier.Affecte(pszFichier);
  m_sRubrique.Affecte(pszRubrique);
  m_nIndice = nIndice;
  // The text is rebuilt to agree with the parts, because `Sauve` writes the text alone. "CLIENT"
  // and "NAME" with index 3 give "CLIENT.NAME[3]"; with -1 the brackets are left out.
  if (nIndice == -1) {
    m_sTexte.Formate(L"%s.%s", m_sFichier.pszOuVide(), m_sRubrique.pszOuVide());
  } else {
    m_sTexte.Formate(L"%s.%s[%d]", m_sFichier.pszOuVide(), m_sRubrique.pszOuVide(), nIndice);
  }
}

void CFormuleLiee::RenommeFichier(const wchar_t* pszNouveau) {
  LibereRubrique();
  if (m_sTexte.bVide() || m_sFichier.bEgal(pszNouveau)) return;
  // Relies on the text beginning with the base file name. Only that start is replaced: the item,
  // its index and the linked parts after the tabs stay as they were.
  m_sTexte.RemplacePlage(0, m_sFichier.nLongueur(), pszNouveau);
  m_sFichier.Affecte(pszNouveau);
}

void CFormuleLiee::Sauve(CFluxMemoire& flux) const {
  // A plain link is saved as its text alone. An expression puts a marker text in front, by which
  // `Charge` tells the two forms apart, so the order of writes here must match the reads there.
  if (!m_pExpression) {
    flux.EcritChaineUTF8(m_sTexte.psz(), true);
    return;
  }
  flux.EcritChaineUTF8(ox::kExpressionLinkMarker, true);
  flux.EcritChaineUTF8(m_sTexte.psz(), true);
  flux.EcritEntier(ox::kExpressionRecordVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_pExpression->nNumero));
}

void CFormuleLiee::Charge(CFluxMemoire& flux, CChamp* pclChamp) {
  CChaine sTexte;
  ox::LitTexte(flux, sTexte);
  // The first text read is either the link itself or the marker that announces an expression
  // record.
  if (!sTexte.bEgal(ox::kExpressionLinkMarker)) {
    LibereRubrique();
    m_pExpression.reset();
    m_sTexte = std::move(sTexte);
    bAnalyseLien(nullptr);
    return;
  }
  LibereRubrique();
  // After the marker the text is kept but not parsed, since the value comes from running the
  // expression.
  ox::LitTexte(flux, m_sTexte);
  auto pExpression = std::make_unique<Expression>();
  pExpression->nNumero = 1;
  pExpression->pclChamp = pclChamp;
  nLitVersion(flux, ox::kExpressionRecordOldest, ox::kExpressionRecordVersion);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  pExpression->nNumero = ox::nLitMotSigne(flux);
  bloc.Ferme();
  // The expression replaces the old one only after its whole record has been read.
  m_pExpression = std::move(pExpression);
}

// ---- Reading and writing through the database context

namespace {

constexpr uint32_t kOptionRechercheLien = ox::kQfSearchExact | ox::kQfSearchKeepOrder;
constexpr uint32_t kOptionRechercheAjoutee = 0x2000;
// With this bit `bLitParLien` shows no warnings and the caller reports the failure itself.
constexpr uint32_t kLienSansErreurs = 0x2;
constexpr uint16_t kCodeTexteVM = 16;
constexpr uint16_t kCodeTexte = 19;

// An empty key, or a key of 0: no record is expected for it.
bool bCleVide(const CValeur& valeur) {
  // The null and blank flags are tested before the content, so a flagged value counts as empty
  // whatever it holds.
  if ((valeur.nType() & (VAL_NULL | VAL_BLANC)) || valeur.nCode() == 0) return true;
  if (valeur.bEstChaine()) return bValeurTexteVide(valeur) != 0;
  return valeur.bEstNumerique() && bValeurNumeriqueNulle(valeur);
}

}  // namespace

CContexteQF* ox::ContexteQF(CChamp& champ) {
  // The cast is unchecked: the control's data context must really be a `CContexteQF`. A null
  // context stays null.
  return static_cast<CContexteQF*>(static_cast<IContexteDonnees*>(champ.pclGetContexteDonnees()));
}

CFormuleLiee::~CFormuleLiee() { LibereRubrique(); }

// Must run before the file, the item or the context changes; it is harmless when nothing is
// cached.
void CFormuleLiee::LibereRubrique() {
  if (m_pclRubrique) m_pclRubrique->nLibere();
  m_pclRubrique = nullptr;
  m_pclContexteRubrique = nullptr;
}

IRubriqueQF* CFormuleLiee::pclGetRubrique(CContexteQF* pclContexte, bool bAutreAccesseur) {
  // This accessor is not cached: the caller owns its reference and must release it, as
  // `bLitValeur` does. The cached one below must not be released by the caller.
  if (bAutreAccesseur) return pclContexte->pclGetRubriqueStockee(m_sFichier.psz(), m_sRubrique.psz());
  // An accessor is tied to the context that gave it, so another context or an accessor that is no
  // longer valid forces a new request.
  if (m_pclRubrique && (m_pclContexteRubrique != pclContexte || !m_pclRubrique->bValide())) LibereRubrique();
  if (!m_pclRubrique) {
    m_pclRubrique = pclContexte->pclGetRubrique(m_sFichier.psz(), m_sRubrique.psz());
    m_pclContexteRubrique = m_pclRubrique ? pclContexte : nullptr;
  }
  if (!m_pclRubrique) return nullptr;
  // The caller's reference is the cache's: the cache keeps it, and the caller gives nothing back.
  return m_pclRubrique;
}

bool CFormuleLiee::bRelie(CContexteQF* pclContexte) {
  // Drops the cache even when the new context is null, so that no accessor of the former context
  // is kept.
  LibereRubrique();
  if (!pclContexte || bEstExpression() || m_sFichier.bVide() || m_sRubrique.bVide()) return false;
  return pclGetRubrique(pclContexte, false) != nullptr;
}

// Reads the base item, then lets each linked file replace the value. With ORDER.CLIENTID linked
// through CLIENT.ID.CITYID and CITY.ID.LABEL, the client number finds the client, its city number
// finds the city, and `valeur` ends as the city's label. On failure `valeur` holds a text or an
// empty value that can still be displayed.
bool CFormuleLiee::bLitValeur(CChamp* pclChamp, CContexteQF* pclContexte, CValeur& valeur, int32_t* pnPositions,
                              bool bAutreAccesseur) {
  if (m_sFichier.bVide() || m_sRubrique.bVide() || !pclContexte) {
    valeur.SetChaine(ox::kLinkUnread);
    ErreurAvertissement(pclChamp, false, ox::kWarningItemUnread, m_sRubrique.pszOuVide(), m_sFichier.pszOuVide(), L"");
    return false;
  }
  IRubriqueQF* pclRubrique = pclGetRubrique(pclContexte, bAutreAccesseur);
  if (!pclRubrique) {
    valeur.SetChaine(ox::kLinkUnread);
    ErreurAvertissement(pclChamp, false, ox::kWarningItemUnread, m_sRubrique.pszOuVide(), m_sFichier.pszOuVide(),
                        pszGetMessageErreurSource(pclContexte));
    return false;
  }
  CXError erreur;
  const bool bLu = pclRubrique->bLitValeur(&valeur, m_nIndice == -1 ? 1 : m_nIndice, &erreur) != 0;
  // The separately obtained accessor is released before the result is tested, so that the failure
  // path gives it back too.
  if (bAutreAccesseur) pclRubrique->nLibere();
  if (!bLu) {
    valeur.SetChaine(ox::kLinkUnread);
    const wchar_t* pszTexte = erreur.pszMessage.psz ? erreur.pszMessage.psz : pszGetMessageErreurSource(pclContexte);
    ErreurAvertissement(pclChamp, false, ox::kWarningItemUnread, m_sRubrique.pszOuVide(), m_sFichier.pszOuVide(),
                        pszTexte);
    return false;
  }
  if (!m_sFichier1.bVide() && !bLitParLien(pclChamp, pclContexte, m_sFichier1, m_sCle1, m_sRubrique1, m_nIndice1,
                                           valeur, pnPositions ? &pnPositions[0] : nullptr, 0))
    return false;
  if (!m_sFichier2.bVide() && !bLitParLien(pclChamp, pclContexte, m_sFichier2, m_sCle2, m_sRubrique2, m_nIndice2,
                                           valeur, pnPositions ? &pnPositions[1] : nullptr, 0))
    return false;
  return true;
}

// Uses `valeur` as a key: searches it in `sCle` of the linked file, then replaces it by
// `sRubrique` of the record found. If `pnPosition` is given, the file's saved position is handed
// to the caller, who must restore or release it; otherwise this method restores it.
bool CFormuleLiee::bLitParLien(CChamp* pclChamp, CContexteQF* pclContexte, const CChaine& sFichier, const CChaine& sCle,
                               const CChaine& sRubrique, int32_t nIndice, CValeur& valeur, int32_t* pnPosition,
                               uint32_t nOptions) {
  const bool bSignale = !(nOptions & kLienSansErreurs);
  const wchar_t* pszNom = pclChamp ? pclChamp->pszGetNom() : L"";
  // An empty text is not searched. This returns before a position is saved, so `*pnPosition` keeps
  // the caller's value and must be initialised to -1.
  if (valeur.bEstChaine() && bValeurTexteVide(valeur)) {
    valeur.SetChaine(ox::kLinkMissing);
    if (bSignale)
      ErreurAvertissement(pclChamp, false, ox::kWarningLinkedKeyEmpty, pszNom, sFichier.pszOuVide(),
                          sRubrique.pszOuVide());
    return false;
  }
  int32_t nPosition = -1;
  if (!pclContexte->bSauvePosition(&nPosition, sFichier.psz(), L"")) nPosition = -1;
  if (pnPosition) *pnPosition = nPosition;
  auto rendPosition = [&] {
    if (!pnPosition && nPosition != -1) pclContexte->bRestaurePosition(nPosition, ox::kQfRestoreRelease);
  };
  const wchar_t* pszFiltre = nullptr;
  // The file's filter is suspended for the search alone, so that it cannot hide the linked record,
  // and it is put back whether the record was found or not.
  const bool bFiltre = pclContexte->bTexteFiltre(sFichier.psz(), &pszFiltre) && pszFiltre && pszFiltre[0];
  if (bFiltre) pclContexte->bSuspendFiltre(sFichier.psz(), sCle.psz(), 1);
  const uint32_t nRecherche = kOptionRechercheLien | ((nOptions & 1) ? kOptionRechercheAjoutee : 0);
  // Starts at a value other than 0, so the record counts as found only if the engine itself
  // reports state 0.
  int32_t nEtat = 1;
  const bool bTrouve = pclContexte->bCherche(sFichier.psz(), sCle.psz(), &valeur, nRecherche) &&
                       pclContexte->bInformation(&nEtat, ox::kQfInfoRecordState) && nEtat == 0;
  if (bFiltre) pclContexte->bSuspendFiltre(sFichier.psz(), sCle.psz(), 0);
  if (!bTrouve) {
    int32_t nErreur = 0;
    pclContexte->bInformation(&nErreur, ox::kQfInfoLastError);
    rendPosition();
    // A numeric key of 0, or a null one, means that no record is linked. The value becomes an
    // empty text and no warning is shown, but the answer is still false, so a second link is not
    // followed.
    if (bCleVide(valeur)) {
      valeur.Vide();
      valeur.ChangeType(kCodeTexteVM);
      return false;
    }
    CChaine sCleTexte;
    // The key's text is taken for the warning before `valeur` is overwritten by the placeholder.
    nTexteValeur(sCleTexte, &valeur);
    if (bSignale)
      ErreurAvertissement(pclChamp, false, ox::kWarningLinkedRecordMissing, pszNom, sCleTexte.pszOuVide(),
                          sFichier.pszOuVide(), sRubrique.pszOuVide());
    valeur.SetChaine(ox::kLinkMissing);
    return false;
  }
  IRubriqueQF* pclRubrique = pclContexte->pclGetRubrique(sFichier.psz(), sRubrique.psz());
  if (!pclRubrique) {
    valeur.SetChaine(ox::kLinkUnread);
    if (bSignale)
      ErreurAvertissement(pclChamp, false, ox::kWarningItemUnread, sRubrique.pszOuVide(), sFichier.pszOuVide(),
                          pszGetMessageErreurSource(pclContexte));
    rendPosition();
    return false;
  }
  CXError erreur;
  if (!pclRubrique->bLitValeur(&valeur, nIndice == -1 ? 1 : nIndice, &erreur)) {
    valeur.SetChaine(ox::kLinkUnread);
    if (bSignale)
      ErreurAvertissement(pclChamp, false, ox::kWarningItemUnread, sRubrique.pszOuVide(), sFichier.pszOuVide(),
                          erreur.pszMessage.psz ? erreur.pszMessage.psz : L"");
  }
  // This accessor was requested for this read alone and is not the cached one, so it is released
  // here, before the file goes back to its position.
  pclRubrique->nLibere();
  rendPosition();
  return true;
}

void CFormuleLiee::FichierVersChamp(CChamp* pclChamp, CContexteQF* pclContexte) {
  if (pclChamp) FichierVersElement(pclChamp, *pclChamp, pclContexte);
}

// Reads the link's value and sets it on `element`, which may be the control itself or an object
// belonging to it. Without a context given, the control's own is used.
void CFormuleLiee::FichierVersElement(CChamp* pclChamp, CObjet& element, CContexteQF* pclContexte) {
  if (m_sFichier.bVide() || !pclChamp) return;
  if (!pclContexte) pclContexte = ox::ContexteQF(*pclChamp);
  if (!pclContexte) return;
  // The application's code that the read may run (a linked file's triggers) sees the context as current.
  IMachineVirtuelle* pclRuntime = ox::ContexteExecution(*pclChamp);
  // The previous context is kept and put back right after the read, before the value is set on the
  // element.
  CContexteQF* pclAvant = pclRuntime ? pclRuntime->pclEchangeContexteDonnees(pclContexte) : nullptr;
  int32_t anPositions[2] = {-1, -1};
  CValeur valeur;
  // The result is not tested: after a failed read `valeur` holds the placeholder or an empty text,
  // and that is what the element shows.
  bLitValeur(pclChamp, pclContexte, valeur, anPositions, false);
  if (pclRuntime) pclRuntime->pclEchangeContexteDonnees(pclAvant);
  // A control that does not accept null gets the same value without the null mark.
  if ((valeur.nType() & VAL_BLANC) && !pclChamp->bAccepteValeurNulle())
    valeur.FixeType(static_cast<uint16_t>(valeur.nType() & ~VAL_BLANC));
  element.SetProprieteParId(static_cast<Property>(m_nPropriete), valeur);
  // A linked file that is the base file itself goes back to the record it stood on.
  const CChaine* apsFichiers[2] = {&m_sFichier1, &m_sFichier2};
  for (int32_t i = 0; i < 2; ++i) {
    // Here -1 means that nothing was saved: the link is absent, its key was an empty text, an
    // earlier step failed, or the engine refused the save.
    if (anPositions[i] == -1) continue;
    if (_wcsicmp(apsFichiers[i]->pszOuVide(), m_sFichier.pszOuVide()) == 0)
      pclContexte->bRestaurePosition(anPositions[i], ox::kQfRestoreRelease);
    else
      pclContexte->bLiberePosition(anPositions[i]);
  }
}

void CFormuleLiee::ChampVersFichier(CChamp* pclChamp) { EcritVersFichier(pclChamp, nullptr); }

void CFormuleLiee::ValeurVersFichier(CChamp* pclChamp, const CValeur& valeur) { EcritVersFichier(pclChamp, &valeur); }

void CFormuleLiee::ElementVersFichier(CChamp* pclChamp, CObjet& element) {
  if (m_sFichier.bVide() || !pclChamp) return;
  CValeur valeur;
  element.GetProprieteParId(static_cast<Property>(m_nPropriete), valeur);
  EcritVersFichier(pclChamp, &valeur);
}

void CFormuleLiee::EcritVersFichier(CChamp* pclChamp, const CValeur* pValeur) {
  // A link that goes through other files is not written here, because the displayed value is not
  // what the base item holds; `bAffecteParLiens` first turns it back into a key.
  if (m_sFichier.bVide() || bALienIntermediaire() || !pclChamp) return;
  CContexteQF* pclContexte = ox::ContexteQF(*pclChamp);
  if (!pclContexte) return;
  IRubriqueQF* pclRubrique = pclGetRubrique(pclContexte, false);
  if (!pclRubrique) {
    int32_t nErreur = 0;
    pclContexte->bInformation(&nErreur, ox::kQfInfoLastError);
    return;
  }
  CValeur valeur;
  // A given value is written as it is; otherwise the control's linked property is read.
  if (pValeur)
    valeur = *pValeur;
  else
    pclChamp->GetProprieteParId(static_cast<Property>(m_nPropriete), valeur);
  // A value without a type has nothing to write, and the item keeps its content.
  if (valeur.nCode() == 0) return;
  pclRubrique->bEcritValeur(&valeur, m_nIndice == -1 ? 1 : m_nIndice, nullptr);
  // The null mark is set after the value has been written, and either the value or the control can
  // ask for it.
  if ((valeur.nType() & VAL_BLANC) || pclChamp->bValeurNulle()) pclRubrique->bSetAttribut(ox::kQfAttributeNull, 1);
}

// Goes from a displayed value back to the key that the base item stores, last link first. With the
// links CLIENT.ID.CITYID and CITY.ID.LABEL, a label finds the city and gives its ID, which then
// finds the client by CITYID and gives the client's ID to write. `valeur` is changed along the
// way.
bool CFormuleLiee::bAffecteParLiens(CValeur& valeur, CContexteQF* pclContexte, CChamp* pclChamp, CXError* pclErreur) {
  if (!pclContexte || valeur.nCode() == 0 || (valeur.bEstChaine() && bValeurTexteVide(valeur))) return false;
  for (int32_t i = 1; i >= 0; --i) {
    const CChaine& sFichier = i == 1 ? m_sFichier2 : m_sFichier1;
    if (sFichier.bVide()) continue;
    CChaine sTexte;
    // The text is taken now because a failed search replaces `valeur`, and the error must quote
    // what was looked for.
    nTexteValeur(sTexte, &valeur);
    int32_t nPosition = -1;
    // The value item leads to the record; its key item is what the base item keeps.
    if (!bLitParLien(pclChamp, pclContexte, sFichier, i == 1 ? m_sRubrique2 : m_sRubrique1, i == 1 ? m_sCle2 : m_sCle1,
                     -1, valeur, &nPosition, kLienSansErreurs)) {
      pclContexte->bLiberePosition(nPosition);
      if (pclErreur)
        CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorDisplayedValueUnknown, sTexte.pszOuVide(),
                           sFichier.pszOuVide(), (i == 1 ? m_sRubrique2 : m_sRubrique1).pszOuVide());
      return false;
    }
    if (nPosition != -1) pclContexte->bLiberePosition(nPosition);
  }
  return bEcritValeur(valeur, pclContexte);
}

bool CFormuleLiee::bEcritValeur(CValeur& valeur, CContexteQF* pclContexte) {
  // Uses the cached accessor, so nothing is released on any path.
  IRubriqueQF* pclRubrique = pclContexte ? pclGetRubrique(pclContexte, false) : nullptr;
  if (!pclRubrique) {
    int32_t nErreur = 0;
    if (pclContexte) pclContexte->bInformation(&nErreur, ox::kQfInfoLastError);
    return false;
  }
  const int32_t nCode = nTypeLangage(pclRubrique->nGetType());
  const bool bNulle = (valeur.nType() & VAL_BLANC) != 0;
  // A write that the engine refuses (outside a write bracket, a value that does not suit the item) is a failure:
  // the caller must not take the record for changed.
  bool bEcrite;
  // A type unknown to `nTypeLangage` gives 0, and the value is then written without conversion.
  if (nCode != 0 && nCode != valeur.nCode()) {
    // The conversion works on a copy, so the caller's value keeps its type. If it fails, nothing
    // is written.
    CValeur copie(valeur);
    if (copie.nConvertitType(static_cast<uint16_t>(nCode), nullptr, 1) != 0) return false;
    bEcrite = pclRubrique->bEcritValeur(&copie, m_nIndice == -1 ? 1 : m_nIndice, nullptr) != 0;
  } else {
    bEcrite = pclRubrique->bEcritValeur(&valeur, m_nIndice == -1 ? 1 : m_nIndice, nullptr) != 0;
  }
  if (!bEcrite) return false;
  if (bNulle) pclRubrique->bSetAttribut(ox::kQfAttributeNull, 1);
  return true;
}

bool CFormuleLiee::bLitValeurDescription(CContexteQF* pclContexte, CValeur* pValeur) {
  if (m_pExpression) {
    // Number 0 means no expression, and there must be a control to run it for.
    if (!pclContexte || !pValeur || m_pExpression->nNumero == 0 || !m_pExpression->pclChamp) return false;
    CChamp& champ = *m_pExpression->pclChamp;
    IMachineVirtuelle* pclRuntime = ox::ContexteExecution(champ);
    if (!pclRuntime) return false;
    CXError erreur;
    // The control is held for the run: the expression is application code.
    const ox::KeepAlive alive(champ);
    void* pclInterface = champ.pclGetInterface();
    pclRuntime->ExecuteExpression(m_pExpression->nNumero, pclInterface, pclContexte, pValeur, &erreur);
    // The interface came with a reference on the control. It is given back while `alive` still
    // holds the control.
    if (pclInterface) champ.nLibereReference();
    // The error level alone decides the result; `pValeur` is to be used only when this is true.
    return erreur.nNiveau == ox::kErrorLevelNone;
  }
  if (m_sFichier.bVide() || m_sRubrique.bVide() || !pclContexte || !pValeur) return false;
  IRubriqueQF* pclRubrique = pclGetRubrique(pclContexte, false);
  return pclRubrique && pclRubrique->bLitValeurDescription(pValeur, m_nIndice == -1 ? 1 : m_nIndice);
}

// Converts the engine's item type to the language's type code. Several engine types can share one
// code, as 1 and 19 both give 9, so the conversion cannot be reversed. An unlisted type gives 0,
// which callers take as unknown.
int32_t CFormuleLiee::nTypeLangage(int32_t nTypeMoteur) {
  switch (nTypeMoteur) {
    case 1:
    case 19:
      return 9;
    case 2:
    case 15:
    case 21:
      return 18;
    case 3:
      return 7;
    case 4:
      return 6;
    case 5:
    case 28:
      return 8;
    case 6:
      return 11;
    case 7:
    case 13:
      return 12;
    case 8:
    case 20:
      return 5;
    case 9:
      return 3;
    case 10:
    case 14:
      return 128;
    case 11:
      return 129;
    case 12:
      return 2;
    case 16:
    case 18:
    case 23:
      return 28;
    case 17:
      return 10;
    case 22:
      return 4;
    case 24:
      return 26;
    case 25:
      return 27;
    case 26:
      return 17;
    case 27:
      return 1;
    case 29:
    case 30:
      return 110;
    case 31:
      return 13;
    case 32:
      return 135;
    case 33:
      return 136;
    default:
      return 0;
  }
}

int32_t CFormuleLiee::nGetTypeLangage(CContexteQF* pclContexte) {
  if (!pclContexte || m_sFichier.bVide() || m_sRubrique.bVide()) return 0;
  IRubriqueQF* pclRubrique = pclGetRubrique(pclContexte, false);
  return pclRubrique ? nTypeLangage(pclRubrique->nGetType()) : 0;
}

namespace {

// Codes on which `LitPartie` branches, in the numbering that `nTypeLangage` returns: engine types
// 32 and 33, for instance, become 135 and 136.
constexpr int32_t kTypeObjetVM = 135;
constexpr int32_t kTypeObjetVMBis = 136;
constexpr int32_t kTypeTexteCourt = 25;
constexpr int32_t kTypeNombre = 13;
constexpr int32_t kTypeHeure = 129;
constexpr int32_t kTypeTexteLarge = 110;
constexpr int64_t kOctetsHeureBinaire = 8;
constexpr uint32_t kMillisecondesParHeure = 3600000;

// The UTF-16 units of a part, up to its first NUL.
CChaine sUnites(const uint8_t* p, int64_t nOctets) {
  std::wstring texte;
  // Stops before a lone last byte, which cannot form a unit. The low byte comes first.
  for (int64_t i = 0; i + 1 < nOctets; i += 2) {
    const wchar_t c = static_cast<wchar_t>(p[i] | (p[i + 1] << 8));
    if (c == 0) break;
    texte.push_back(c);
  }
  // The text goes through "%s" so that a percent sign in the key is not read as a format.
  return CChaine(L"%s", texte.c_str());
}

// A part of a composite key as a value of its language type: objects through the part's own converter, short
// UTF-16 texts, numbers (their decimal text) and times of at most 8 bytes (their milliseconds of the day,
// little-endian) through conversions of their own, every other type from its bytes as they are.
void LitPartie(CValeur& morceau, int32_t nType, const ox::QfPart& partie, const uint8_t* p, int64_t nOctets) {
  // A part that the bytes end before is an empty text.
  if (nOctets <= 0) {
    morceau.SetChaine(L"");
    return;
  }
  switch (nType) {
    case kTypeObjetVM:
    case kTypeObjetVMBis:
      // A part without a converter, or one that its converter refuses, becomes an empty value and
      // does not stop the decomposition.
      if (!partie.pclConvertisseur ||
          !partie.pclConvertisseur->bVersValeur(p, static_cast<uint32_t>(nOctets), &morceau))
        morceau.Vide();
      return;
    case kTypeTexteCourt:
    case kTypeTexteLarge:
      morceau.SetChaine(sUnites(p, nOctets).pszOuVide());
      return;
    case kTypeNombre: {
      std::wstring texte;
      for (int64_t i = 0; i < nOctets && p[i]; ++i) texte.push_back(static_cast<wchar_t>(p[i]));
      morceau.SetChaine(texte.c_str());
      // The digits are set as text first and converted in a second value, so a text that does not
      // convert stays as it is.
      CValeur nombre(morceau);
      if (nombre.nConvertitType(kTypeNombre, nullptr, 1) == 0) morceau = nombre;
      return;
    }
    case kTypeHeure:
      if (nOctets <= kOctetsHeureBinaire) {
        uint64_t nMillisecondes = 0;
        // Starts from the last byte because the lowest comes first. The bytes FC CE 38 give
        // 3723004 milliseconds, which is 1 h 2 min 3 s 4 ms, and the text becomes "010203004".
        for (int64_t i = nOctets - 1; i >= 0; --i) nMillisecondes = (nMillisecondes << 8) | p[i];
        const CChaine sHeure(L"%02u%02u%02u%03u", static_cast<uint32_t>(nMillisecondes / kMillisecondesParHeure % 100),
                             static_cast<uint32_t>(nMillisecondes / 60000 % 60),
                             static_cast<uint32_t>(nMillisecondes / 1000 % 60),
                             static_cast<uint32_t>(nMillisecondes % 1000));
        morceau.SetChaine(sHeure.pszOuVide());
        return;
      }
      // A longer time is not a binary count and is read from its bytes like the ordinary types.
      break;
    default:
      break;
  }
  if (!morceau.LitOctets(static_cast<uint16_t>(nType), p, static_cast<uint32_t>(nOctets))) morceau.Vide();
}

}  // namespace

// Turns the bytes of a composite key into the texts of its parts, joined by commas. Returns false,
// with an empty text, when the item has no parts or the value gives no bytes.
bool CFormuleLiee::bDecomposeCle(CContexteQF* pclContexte, CValeur& valeur, CChaine& sTexte) {
  sTexte.Vide();
  IRubriqueQF* pclRubrique = pclContexte ? pclGetRubrique(pclContexte, false) : nullptr;
  const int32_t nParties = pclRubrique ? pclRubrique->nGetNbParties() : 0;
  CChaineVMA octets;
  if (nParties <= 0 || valeur.nGetTamponVM(octets) != 0 || octets.nLongueur() == 0) return false;
  const auto* p = reinterpret_cast<const uint8_t*>(octets.pszTexte());
  const int64_t nOctets = octets.nLongueur();
  int64_t nLu = 0;
  for (int32_t i = 0; i < nParties; ++i) {
    ox::QfPart partie{};
    // If a part's description cannot be read, the loop ends and the parts gathered so far are
    // still returned as a success.
    if (!pclRubrique->bGetPartie(i, &partie)) break;
    const int32_t nType = nTypeLangage(partie.nType);
    // Wide text sizes count characters of two bytes: a size of 10 covers 20 bytes.
    int64_t nTaille = nType == kTypeTexteLarge ? int64_t(partie.nTaille) * 2 : partie.nTaille;
    // A variable part begins with its length in two bytes, low byte first, which replaces the
    // declared size. The bytes 05 00 announce five bytes after the prefix.
    if (partie.bVariable && nLu + 2 <= nOctets) {
      nTaille = p[nLu] | (p[nLu + 1] << 8);
      nLu += 2;
    }
    // No part runs past the end of the bytes.
    nTaille = std::clamp<int64_t>(nTaille, 0, nOctets - nLu);
    CValeur morceau;
    LitPartie(morceau, nType, partie, p + nLu, nTaille);
    nLu += nTaille;
    if (nType != 16 && nType != 20 && nType != 81 && nType != kTypeTexteLarge)
      morceau.nConvertitType(kCodeTexte, nullptr, 1);
    CChaine sMorceau;
    nTexteValeur(sMorceau, &morceau);
    if (i > 0) sTexte.AjouteCaractere(L',');
    sTexte.Ajoute(sMorceau.pszOuVide());
  }
  return true;
}

// ---- The control's side

void CChamp::RetablitLien() {
  // Goes back to the link text kept in the description; a parsing error is not reported here.
  if (CChampStandard* pclStandard = pclGetSupport())
    pclStandard->FormuleLiee().SetTexteLien(pclStandard->Description().sLienCharge.pszOuVide(), nullptr);
}

// Accepts either a whole link or "NEW=OLD", which only renames the base file. "ARCHIVE=CLIENT"
// turns "CLIENT.NAME" into "ARCHIVE.NAME" and leaves a control linked to another file alone, still
// answering true.
bool CChamp::bAffecteLien(const wchar_t* pszTexte, CXError* pclErreur) {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return false;
  CFormuleLiee& lien = pclStandard->FormuleLiee();
  const wchar_t* pszEgal = pszTexte ? wcschr(pszTexte, L'=') : nullptr;
  if (!pszEgal) return lien.SetTexteLien(pszTexte, pclErreur);
  CChaine sNouveau;
  sNouveau.AffecteN(pszTexte, static_cast<int32_t>(pszEgal - pszTexte));
  const wchar_t* pszAncien = pszEgal + 1;
  // An empty part equals only an empty file.
  const bool bMemeFichier =
      pszAncien[0] ? ox::bNomsEgaux(lien.sFichier().pszOuVide(), pszAncien) : lien.sFichier().bVide();
  if (bMemeFichier) lien.RenommeFichier(sNouveau.pszOuVide());
  return true;
}

bool CChamp::bALiaison() {
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard && !pclStandard->Description().sLiaison.bVide();
}

bool CChamp::bEstLieA(const wchar_t* pszNom) {
  if (!pszNom || !pszNom[0] || !bALiaison()) return false;
  CChaine sLien;
  sLien.AffecteChaine(pclGetSupport()->Description().sLiaison);
  // The link may be stored without the leading colon that the name has, so one is added to the
  // local copy before comparing.
  if (pszNom[0] == L':' && sLien.cCaractere(0) != L':') sLien.InsereCaractereDebut(L':');
  if (ox::bNomsEgaux(sLien.pszOuVide(), pszNom)) return true;
  const int32_t nLongueur = static_cast<int32_t>(wcslen(pszNom));
  // The name may also be a leading part of the link, but it must stop at a dot: "A" covers "A.B",
  // whereas it does not cover "AB.C".
  if (sLien.nLongueur() <= nLongueur || sLien.cCaractere(nLongueur) != L'.') return false;
  return ox::bNomsEgaux(sLien.Gauche(nLongueur).pszOuVide(), pszNom);
}

// The named link moves its values after the data link, through the object attached to it; a named link without
// an object has nothing to move, which counts as success.
bool CChamp::bFichierVersEcran(int32_t, CXError* pclErreur) {
  CChampStandard* pclStandard = pclGetSupport();
  // Runs for the data link whatever happens to the named link; the result below concerns the named
  // link alone.
  if (pclStandard) pclStandard->FormuleLiee().FichierVersChamp(this, nullptr);
  if (!pclStandard || !bALiaison()) return true;
  ox::NamedLinkMover* pclObjet = pclStandard->pclGetObjetLiaison();
  if (!pclObjet || pclObjet->bFichierVersChamp(*this, pclErreur)) return true;
  if (pclErreur) CXError::SetMessage(pclErreur, &gstDescripteurModule, ox::kMessageTransferFailed, pszGetNom());
  return false;
}

bool CChamp::bEcranVersFichier(CXError* pclErreur) {
  CChampStandard* pclStandard = pclGetSupport();
  if (pclStandard) pclStandard->FormuleLiee().ChampVersFichier(this);
  if (!pclStandard || !bALiaison()) return true;
  ox::NamedLinkMover* pclObjet = pclStandard->pclGetObjetLiaison();
  if (!pclObjet || pclObjet->bChampVersFichier(*this, pclErreur)) return true;
  if (pclErreur) {
    // The level is raised only if the mover left none, so that a more precise level from it is
    // kept.
    if (pclErreur->nNiveau == ox::kErrorLevelNone) pclErreur->nNiveau = ox::kErrorLevelFailure;
    CXError::SetMessage(pclErreur, &gstDescripteurModule, ox::kMessageTransferFailed, pszGetNom());
  }
  return false;
}

bool CChamp::bConcerne(const wchar_t* pszNom, int32_t nInutilise, CXError* pclErreur) {
  CChampStandard* pclStandard = pclGetSupport();
  // An empty name concerns all controls. With a name, a control linked to it neither by its file
  // nor by its named link has nothing to do, and that counts as success.
  if (pszNom && pszNom[0]) {
    const bool bFichier = pclStandard && ox::bNomsEgaux(pclStandard->FormuleLiee().sFichier().pszOuVide(), pszNom);
    if (!bFichier && !bEstLieA(pszNom)) return true;
  }
  constexpr int32_t kSujetDonnees = 1;
  ox::ElementHote* pclHote = nullptr;
  // The hosting element is asked first; if it handles the control, the ordinary transfer is not
  // run.
  if (bGetHote(pclHote) && pclHote->bTraiteChamp(*this, kSujetDonnees)) return true;
  return bFichierVersEcran(nInutilise, pclErreur);
}

void CChamp::RafraichitLien(CContexteQF* pclContexte) {
  ox::ElementHote* pclHote = nullptr;
  // In a marked window a hosted control is not refreshed from here.
  if (bFenetreMarquee() && bGetHote(pclHote)) return;
  if (CChampStandard* pclStandard = pclGetSupport()) pclStandard->FormuleLiee().FichierVersChamp(this, pclContexte);
}

// Gives null outside the main thread, so callers must accept having no source.
CContexteQF* CChamp::pclGetSourceLiaison() { return bHorsThreadPrincipal() ? nullptr : ox::ContexteQF(*this); }

bool CChamp::bAUneLiaison() {
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard && pclStandard->FormuleLiee().bALien();
}

bool CChamp::bLiaisonCorrespond(const wchar_t* pszTexte) {
  if (!pszTexte || !pszTexte[0] || !bAUneLiaison()) return false;
  const CFormuleLiee& lien = pclGetSupport()->FormuleLiee();
  CChaine sLiaison;
  // Only the base file and item are compared: the index and the linked parts play no role.
  // "CLIENT" and "CLIENT.NAME" both match that link, and "CLI" does not because no dot follows it.
  sLiaison.Formate(L"%s.%s", lien.sFichier().pszOuVide(), lien.sRubrique().pszOuVide());
  if (pszTexte[0] == L':' && sLiaison.cCaractere(0) != L':') sLiaison.InsereCaractereDebut(L':');
  if (sLiaison.bEgalSansCasse(pszTexte)) return true;
  const int32_t nLongueur = static_cast<int32_t>(wcslen(pszTexte));
  return sLiaison.nLongueur() > nLongueur && sLiaison.cCaractere(nLongueur) == L'.' &&
         sLiaison.Gauche(nLongueur).bEgalSansCasse(pszTexte);
}

void CChamp::ReinitialiseValeur(int32_t) {
  if (CChampStandard* pclStandard = pclGetSupport()) pclStandard->bAppliqueValeurInitiale();
}

bool CChamp::bAutoriseParSource(CContexteQF* pclContexte) {
  if (!pclContexte) pclContexte = ox::ContexteQF(*this);
  // Without a source the answer is no, while a control without a parent window is accepted without
  // asking the source.
  if (!pclContexte) return false;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return !pclFenetre || pclContexte->bAccepteFenetre(pclFenetre->pszGetNom()) != 0;
}
