#include "controls/base/root_object.h"

#include <windows.h>

#include <time.h>
#include <wchar.h>

#include <atomic>

#include "bridge/component/component_description.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "bridge/vm/vm_services.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/object_services.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/property_reading.h"
#include "controls/base/property_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_counted.h"
#include "core/objects/weak_reference.h"
#include "core/system/clock.h"
#include "core/text/host_texts.h"

namespace {

// The process-wide base of identifiers' high halves, and the mask of the time that goes under it.
constexpr uint32_t kIdentifierBase = 0x20000000;
constexpr uint32_t kIdentifierTimeMask = 0x0FFFFFFF;
constexpr uint32_t kLow16 = 0xFFFF;
constexpr int kCounterShift = 16;
// Estimated bytes of an object beyond its name, for the memory report.
constexpr int32_t kEstimatedObjectBytes = 56;
constexpr uint32_t kEstimateNameOnly = 0x1;
// The flag of a value read through property 1 that the guarded getter clears.
constexpr uint16_t kBlankFlag = VAL_BLANC;

std::atomic<uint16_t> gIdentifierCounter{0};

bool bMultiThread() { return pclMarqueurMultiThread && *pclMarqueurMultiThread != 0; }

const int32_t kEmptyIdentifierList[] = {ox::kEndOfIdentifierList};
const int32_t kEmptyCapabilityList[] = {ox::kEndOfCapabilityList};

bool bDansListe(const int32_t* pnListe, int32_t nValeur, int32_t nFin) {
  if (!pnListe) return false;
  for (; *pnListe != nFin; ++pnListe)
    if (*pnListe == nValeur) return true;
  return false;
}

CValeur ValeurEntiere(int32_t nValeur) {
  CValeur valeur;
  valeur.SetEntier(nValeur);
  return valeur;
}

}  // namespace

CObjet::CObjet() : m_nIdentifiant(GenereIdentifiant()) { ox::NoteCountedObjectBorn(); }

CObjet::~CObjet() {
  delete m_pclServices;
  if (const auto pclAncre = ox::Reference<ox::WeakAnchor>::Adopt(m_pclAncre)) pclAncre->Clear();
  ox::NoteCountedObjectDied();
}

void CObjet::Detruit(uint32_t nFlags) {
  if (nFlags & ox::kDestroyFree)
    delete this;
  else
    this->~CObjet();
}

void* CObjet::pclGetInterface() {
  if (!m_pclInterface) m_pclInterface = pclCreeInterface();
  AjouteReference();
  return m_pclInterface;
}

int32_t CObjet::AjouteReference() {
  if (bMultiThread()) return InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
  return ++m_nReferences;
}

int32_t CObjet::nLibereReference() {
  const int32_t nReste =
      bMultiThread() ? InterlockedDecrement(reinterpret_cast<volatile LONG*>(&m_nReferences)) : --m_nReferences;
  if (nReste != 0) return nReste;
  // Whatever the destructors take and drop from here on never reaches 0 again.
  m_nReferences = kReferencesWhileDying;
  Detruit(ox::kDestroyFree);
  return 0;
}

ox::WeakAnchor* CObjet::pclAncreFaible() {
  if (!m_pclAncre) m_pclAncre = new ox::WeakAnchor(this);
  return m_pclAncre;
}

const wchar_t* CObjet::pszGetNomDe(const CObjet* pclObjet) { return pclObjet ? pclObjet->pszGetNom() : L"(NULL)"; }

void CObjet::SetNom(const wchar_t* pszNom) { m_sNom.Affecte(pszNom); }

void RenommeSiEgal(CObjet& objetA, const CObjet& objetB, const CObjet& objetC) {
  if (wcscmp(objetA.pszGetNom(), objetB.pszGetNom()) != 0) return;
  // A's own name may be C's text: keep a copy while it changes.
  CChaine sNom;
  sNom.Affecte(objetC.pszGetNom());
  objetA.SetNom(sNom.pszOuVide());
}

bool CObjet::bEstNomme(const wchar_t* pszNom) const {
  return CompareStringOrdinal(pszGetNom(), -1, pszNom ? pszNom : L"", -1, TRUE) == CSTR_EQUAL;
}

void CObjet::GetNomDans(CChaine& sDestination) const { sDestination.Affecte(pszGetNom()); }

uint64_t CObjet::GenereIdentifiant() {
  const uint32_t nHaut = (static_cast<uint32_t>(time(nullptr)) & kIdentifierTimeMask) + kIdentifierBase;
  const uint32_t nCompteur = gIdentifierCounter.fetch_add(1, std::memory_order_relaxed);
  const uint32_t nBas = (nCompteur << kCounterShift) | (static_cast<uint32_t>(ox::Horloge().TickCount()) & kLow16);
  return (static_cast<uint64_t>(nHaut) << 32) | nBas;
}

const int32_t* CObjet::pnGetListeNumeros1() const { return kEmptyIdentifierList; }
const int32_t* CObjet::pnGetListeNumeros2() const { return kEmptyIdentifierList; }
const int32_t* CObjet::pnGetListeCapacites() const { return kEmptyCapabilityList; }

bool CObjet::bSupporte(uint32_t nCode) const {
  const int32_t nBas = static_cast<int32_t>(nCode & kLow16);
  if ((nCode >> kCounterShift) == ox::kCapabilityCodeHigh)
    return bDansListe(pnGetListeCapacites(), nBas, ox::kEndOfCapabilityList);
  return bDansListe(pnGetListeNumeros1(), nBas, ox::kEndOfIdentifierList) ||
         bDansListe(pnGetListeNumeros2(), nBas, ox::kEndOfIdentifierList);
}

bool CObjet::bSupporteIdentifiant(int32_t nIdentifiant, int32_t nListe) const {
  switch (nListe) {
    case ox::kIdentifierListFirst:
      return bDansListe(pnGetListeNumeros1(), nIdentifiant, ox::kEndOfIdentifierList);
    case ox::kIdentifierListSecond:
      return bDansListe(pnGetListeNumeros2(), nIdentifiant, ox::kEndOfIdentifierList);
    default:
      return false;
  }
}

CChamp* CObjet::pclGetChamp() { return nullptr; }

CObjet* CObjet::pclGetParent() {
  CChamp* pclChamp = pclGetChamp();
  return pclChamp ? pclChamp->pclGetChampFenetreMere() : nullptr;
}

CChamp* CObjet::pclGetFenetre() {
  CChamp* pclChamp = pclGetChamp();
  return pclChamp ? pclChamp->pclGetChampFenetreMere() : nullptr;
}

CObjet* CObjet::pclGetElementIndice(int32_t) { ErreurNonDisponible(); }

void* CObjet::pclGetInterfaceConteneur() { return nullptr; }

void* CObjet::pclGetInterfaceObjetComplet() { return nullptr; }

HWND CObjet::hGetFenetreSysteme() { return nullptr; }

void* CObjet::pclGetInterfaceParent() {
  CObjet* pclParent = pclGetParent();
  return pclParent ? pclParent->pclGetInterface() : nullptr;
}

CObjet* CObjet::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  if (pszNom && nGenre != ox::kFindKindNeverSelf && bEstNomme(pszNom)) return this;
  return nullptr;
}

CObjet* CObjet::pclChercheEnfant(const wchar_t* pszNom, int32_t nGenre) { return pclChercheObjet(pszNom, nGenre); }

void CObjet::GetNomComplet(CChaine& sDestination) {
  sDestination.Vide();
  CObjet* pclParent = pclGetParent();
  if (pclParent && pclParent != this) pclParent->GetNomComplet(sDestination);
  if (!sDestination.bVide()) sDestination.Ajoute(L".");
  sDestination.Ajoute(pszGetNom());
}

const ox::PropertyTable& CObjet::ProprietesClasse() {
  static const ox::PropertyTable table = [] {
    ox::PropertyTable racine = ox::PropertyTable::De<CObjet>(
        ox::PropertyTable(),
        {
            {Property::Name, [](CObjet& objet, CValeur& resultat) { resultat.SetChaine(objet.pszGetNom()); },
             [](CObjet& objet, CValeur& valeur) {
               CChaine sNom;
               nTexteValeur(sNom, &valeur);
               objet.SetNom(sNom.psz());
             }},
            {Property::FullName,
             [](CObjet& objet, CValeur& resultat) {
               CChaine sNom;
               objet.GetNomComplet(sNom);
               resultat.SetChaine(sNom.pszOuVide());
             },
             nullptr},
            {Property::Value,
             [](CObjet& objet, CValeur& resultat) {
               CRecepteurValeur recepteur(resultat);
               objet.LitValeur(recepteur);
             },
             nullptr},
            {Property::Visible, [](CObjet& objet, CValeur& resultat) { resultat.SetType1(objet.bEstVisible()); },
             nullptr},
            {Property::Count, [](CObjet& objet, CValeur& resultat) { resultat.SetEntier(objet.nGetNombreElements()); },
             nullptr},
            {Property::State, [](CObjet& objet, CValeur& resultat) { resultat.SetEntier(objet.nGetEtat()); }, nullptr},
            {Property::Checked, [](CObjet& objet, CValeur& resultat) { resultat.SetType1(objet.bGetEtatCoche()); },
             nullptr},
            {Property::X, [](CObjet& objet, CValeur& resultat) { resultat.SetEntier(objet.nGetX()); }, nullptr},
            {Property::Y, [](CObjet& objet, CValeur& resultat) { resultat.SetEntier(objet.nGetY()); }, nullptr},
            {Property::Width, [](CObjet& objet, CValeur& resultat) { resultat.SetEntier(objet.nGetLargeur()); },
             nullptr},
            {Property::Height, [](CObjet& objet, CValeur& resultat) { resultat.SetEntier(objet.nGetHauteur()); },
             nullptr},
            // Greyed on the state, read and written through the class's own state property: 1 and 3 are the
            // no-input pair, 0 and 4 the other one.
            {Property::Greyed,
             [](CObjet& objet, CValeur& resultat) {
               CValeur etat;
               objet.GetProprieteParId(Property::State, etat);
               const int32_t nEtat = nValeurEntier(etat);
               resultat.SetType1(nEtat == ox::kStateNoInputGreyed || nEtat == ox::kStateGreyed);
             },
             [](CObjet& objet, CValeur& valeur) {
               const bool bGrise = bValeurBooleen(valeur) != 0;
               CValeur etat;
               objet.GetProprieteParId(Property::State, etat);
               const int32_t nEtat = nValeurEntier(etat);
               const bool bSansSaisie = nEtat == ox::kStateNoInput || nEtat == ox::kStateNoInputGreyed;
               CValeur nouvel = ValeurEntiere(bSansSaisie ? (bGrise ? ox::kStateNoInputGreyed : ox::kStateNoInput)
                                                          : (bGrise ? ox::kStateGreyed : ox::kStateActive));
               objet.SetProprieteParId(Property::State, nouvel);
             }},
        });
    DeclareProprietesPolice(racine);
    return racine;
  }();
  return table;
}

const ox::PropertyTable& CObjet::TableProprietes() const { return ProprietesClasse(); }

void CObjet::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  TableProprietes().Ecrit(*this, nPropriete, valeur);
}

void CObjet::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  TableProprietes().Lit(*this, nPropriete, resultat);
}

namespace {

// Runs one access and turns its exceptions into the caller's error record.
template <typename Access>
bool bAccesGarde(CObjet& objet, bool bEcriture, CXError* pclErreur, Access acces) {
  try {
    acces();
    return true;
  } catch (CXError& erreur) {
    if (pclErreur && pclErreur != &erreur) pclErreur->Affecte(erreur);
  } catch (const CXPropNomImplemente& absente) {
    RemplitProprieteAbsente(objet, static_cast<int32_t>(absente.Propriete()), bEcriture, pclErreur);
  }
  return false;
}

}  // namespace

bool CObjet::bSetProprieteParId(Property nPropriete, CValeur& valeur, CXError* pclErreur) {
  return bAccesGarde(*this, true, pclErreur, [&] { SetProprieteParId(nPropriete, valeur); });
}

bool CObjet::bGetProprieteParId(Property nPropriete, CValeur& resultat, CXError* pclErreur) {
  return bAccesGarde(*this, false, pclErreur, [&] {
    GetProprieteParId(nPropriete, resultat);
    if (nPropriete == Property::Value) resultat.FixeType(static_cast<uint16_t>(resultat.nType() & ~kBlankFlag));
  });
}

void CObjet::LitValeur(CRecepteurValeur&) { throw CXPropNomImplemente(Property::Value); }
bool CObjet::bEstVisible() { throw CXPropNomImplemente(Property::Visible); }
int32_t CObjet::nGetNombreElements() { throw CXPropNomImplemente(Property::Count); }
int32_t CObjet::nGetEtat() { throw CXPropNomImplemente(Property::State); }
bool CObjet::bGetEtatCoche() { throw CXPropNomImplemente(Property::Checked); }
int32_t CObjet::nGetX() { throw CXPropNomImplemente(Property::X); }
int32_t CObjet::nGetY() { throw CXPropNomImplemente(Property::Y); }
int32_t CObjet::nGetLargeur() { throw CXPropNomImplemente(Property::Width); }
int32_t CObjet::nGetHauteur() { throw CXPropNomImplemente(Property::Height); }

int32_t CObjet::nGetTailleEstimee(uint32_t nOptions) {
  const int32_t nNom = m_sNom.nLongueur();
  return (nOptions & kEstimateNameOnly) ? nNom : nNom + kEstimatedObjectBytes;
}
