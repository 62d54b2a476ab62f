/*
 * Keeps a table of default transitions, tells which category a situation falls in and which kinds
 * it allows, and saves and loads the settings as nested records. Ownership runs down by reference
 * counts: the settings hold a list, the list one reference on each entry, the entry one on its
 * value, and the lists made by category share the same entries. Each record is a version followed
 * by a block, and its fields are read back in the order in which they were written. A field added
 * to a writer must therefore be added to its reader at the same place.
 */
#include "draw/transitions/transition_settings.h"

#include <iterator>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/containers/growable_array.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// One row of the defaults. Situations 17, 23 and 26 have no row in the table, so a lookup finds
// nothing for them unless a caller or a loaded record adds them.
struct Defaut {
  int32_t nSituation;
  int32_t nGenre;
  int32_t nDuree;
};
// In the order in which they are appended.
constexpr Defaut kDefauts[] = {
    {1, 1000, 0},    {2, -1, 150},  {3, 1, 1500},  {4, -1, 0},      {9, 3, 0},       {10, 2, 0},      {11, 3, 0},
    {12, 2, 0},      {5, 1, 0},     {6, 1, 0},     {7, 1, 0},       {8, 1, 0},       {13, 1001, 0},   {14, 1, 0},
    {15, 1, 0},      {16, 1201, 0}, {18, 19, 300}, {19, 20, 300},   {20, 1202, 300}, {21, 1202, 300}, {22, 1001, 300},
    {24, -1, 600},   {25, 26, 300}, {27, 27, 200}, {28, 1201, 300}, {29, 4, 300},    {30, 1202, 300}, {31, 1202, 200},
    {32, 1000, 200}, {33, 1000, 0}, {34, -1, 600},
};
// The page transitions that some hosts start without.
constexpr int32_t kPremiereSituationPage = 18;
// Inclusive: the default loop compares with <=, so situation 22 belongs to the range.
constexpr int32_t kDerniereSituationPage = 22;
// Equal to the duration that the table gives these situations, so a host without page effects
// changes only their kind.
constexpr int32_t kDureeSituationPage = 300;

// Kinds for the situations that have no list of their own. The order is the one an index sees and
// it is not sorted: index 9 gives 11 and index 10 gives 10.
constexpr int32_t kCommune[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 19, 20, 30, 31, -2};
constexpr int32_t kListe1[] = {1000, 1, -2};
constexpr int32_t kListe2[] = {1002, -2};
// One kind of its own, then the common ones. With its end mark this list has 20 elements, as has
// the next, and none is longer.
constexpr int32_t kListe13[] = {1001, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 19, 20, 30, 31, -2};
constexpr int32_t kListe16[] = {1201, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 19, 20, 30, 31, -2};
constexpr int32_t kListe18[] = {19, -2};
constexpr int32_t kListe19[] = {20, -2};
constexpr int32_t kListe1202[] = {1202, -2};
constexpr int32_t kListe22[] = {1001, -2};
constexpr int32_t kListe24[] = {21, -2};
constexpr int32_t kListe25[] = {22, 23, 24, 25, 26, 28, 29, -2};
constexpr int32_t kListe27[] = {27, -2};
constexpr int32_t kListe28[] = {1201, -2};
constexpr int32_t kListe29[] = {4, -2};
constexpr int32_t kListe30[] = {1202, 1, -2};
constexpr int32_t kListe1000[] = {1000, -2};
constexpr int32_t kListe34[] = {30, 31, -2};
// The longest list reads at most this many entries.
constexpr int32_t kIndicePermisMax = 32;

// N counts the end mark, so reading at the last element and reading past it give the same answer:
// for kListe18, index 0 gives 19 and indexes 1, 2 and so on give the end mark. A negative index
// would turn into a huge size_t and end there too.
template <size_t N>
int32_t nLitListe(const int32_t (&liste)[N], int32_t nIndice) {
  return size_t(nIndice) < N ? liste[nIndice] : ox::kTransitionListEnd;
}
}  // namespace

// Situation 16 has a default entry but no case here, so it falls into category 0 with the unknown
// numbers.
int32_t ox::nCategorieSituation(int32_t nSituation) {
  switch (nSituation) {
    case 1:
    case 2:
    case 31:
    case 32:
    case 33:
      return 1;
    case 13:
    case 14:
      return 2;
    case 3:
    case 4:
      return 3;
    case 5:
    case 6:
    case 7:
    case 8:
      return 4;
    case 9:
    case 10:
    case 11:
    case 12:
      return 5;
    case 15:
      return 6;
    case 18:
    case 19:
      return 7;
    case 20:
      return 8;
    case 21:
      return 9;
    case 22:
      return 10;
    case 24:
      return 11;
    case 25:
      return 12;
    case 27:
      return 13;
    case 28:
    case 29:
      return 14;
    case 30:
      return 15;
    case 34:
      return 16;
    default:
      return 0;
  }
}

// Meant to be called with 0, 1, 2 and so on until the end mark comes back: situation 25 gives 22
// at index 0, 29 at index 6 and the end at index 7. The lists do not contain kTransitionNone,
// although it is the default of some situations, so a caller that offers "no transition" has to
// add it. An unknown situation gets the common list.
int32_t ox::nGenrePermis(int32_t nSituation, int32_t nIndice) {
  if (nIndice < 0 || nIndice > kIndicePermisMax) return kTransitionListEnd;
  switch (nSituation) {
    case 1:
      return nLitListe(kListe1, nIndice);
    case 2:
      return nLitListe(kListe2, nIndice);
    case 13:
      return nLitListe(kListe13, nIndice);
    case 16:
      return nLitListe(kListe16, nIndice);
    case 18:
      return nLitListe(kListe18, nIndice);
    case 19:
      return nLitListe(kListe19, nIndice);
    case 20:
    case 21:
    case 31:
      return nLitListe(kListe1202, nIndice);
    case 22:
      return nLitListe(kListe22, nIndice);
    case 24:
      return nLitListe(kListe24, nIndice);
    case 25:
      return nLitListe(kListe25, nIndice);
    case 27:
      return nLitListe(kListe27, nIndice);
    case 28:
      return nLitListe(kListe28, nIndice);
    case 29:
      return nLitListe(kListe29, nIndice);
    case 30:
      return nLitListe(kListe30, nIndice);
    case 32:
    case 33:
      return nLitListe(kListe1000, nIndice);
    case 34:
      return nLitListe(kListe34, nIndice);
    default:
      return nLitListe(kCommune, nIndice);
  }
}

// ---- Values and entries

void CValeurTransition::Ecrit(CFluxMemoire& flux) const {
  // The version stays outside the block, because the reader checks it before it opens the block.
  flux.EcritEntier(ox::kTransitionValueVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(nGenre));
  flux.EcritEntier(uint32_t(nDuree));
}

// The object is made only after the block is closed, so a read that throws leaves nothing to free.
// The caller receives the first reference.
CValeurTransition* CValeurTransition::pclLit(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kTransitionValueVersion, ox::kTransitionValueVersionLast);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const int32_t nGenre = ox::nLitMotSigne(flux);
  const int32_t nDuree = ox::nLitMotSigne(flux);
  bloc.Ferme();
  return new CValeurTransition(nGenre, nDuree);
}

bool CValeurTransition::bGetPropriete(int32_t nIndice, CValeur& valeur) const {
  if (nIndice != 0 || nNombreProprietes() == 0) return false;
  valeur.SetEntier(nDuree);
  return true;
}

// The value is counted and can be shared, so the new duration shows through each entry that holds
// it. The integer is stored without a range check.
bool CValeurTransition::bSetPropriete(int32_t nIndice, const CValeur& valeur) {
  if (nIndice != 0 || nNombreProprietes() == 0) return false;
  nDuree = nValeurEntier(valeur);
  return true;
}

// Gives back the entry's one reference; the value lives on while someone else holds it.
CEntreeTransition::~CEntreeTransition() { ox::Reference<CValeurTransition>::Adopt(m_pclValeur).Reset(); }

CValeurTransition* CEntreeTransition::pclGetValeur() const {
  if (m_pclValeur) m_pclValeur->AjouteReference();
  return m_pclValeur;
}

// The new value is referenced before the old one is released. If the same value is set again and
// only this entry holds it, its count goes 1, 2, 1; in the other order it would reach 0 and the
// value would be destroyed while still in use.
void CEntreeTransition::SetValeur(CValeurTransition* pclValeur) {
  if (pclValeur) pclValeur->AjouteReference();
  ox::Reference<CValeurTransition>::Adopt(std::exchange(m_pclValeur, pclValeur)).Reset();
}

void CEntreeTransition::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kTransitionEntryVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(nSituation));
  // The return still ends the entry's block, through the destructor of bloc.
  if (m_pclValeur) {
    m_pclValeur->Ecrit(flux);
    return;
  }
  // An entry without a value is written with no transition.
  flux.EcritEntier(ox::kTransitionValueVersion);
  // Destroyed before bloc, as the later local, so the inner block ends inside the outer one. Read
  // back, such an entry has a value object whose kind is kTransitionNone, not a null pointer.
  ox::BlocEcrit valeur(flux);
  flux.EcritEntier(uint32_t(ox::kTransitionNone));
  flux.EcritEntier(0);
}

CEntreeTransition* CEntreeTransition::pclLit(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kTransitionEntryVersion, ox::kTransitionEntryVersionLast);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const int32_t nSituation = ox::nLitMotSigne(flux);
  CValeurTransition* pclValeur = CValeurTransition::pclLit(flux);
  // The entry takes over the reference that the value was read with, so from here one release
  // frees both.
  CEntreeTransition* pclEntree = new CEntreeTransition(nSituation, pclValeur);
  try {
    bloc.Ferme();
  } catch (...) {
    // Without this release, a block that fails to close would leak the entry and its value.
    ox::Reference<CEntreeTransition>::Adopt(pclEntree).Reset();
    throw;
  }
  return pclEntree;
}

// ---- Lists

CEntreeTransition* CListeSituations::pclGetEntree(int32_t nIndice) const {
  if (nIndice < 0 || size_t(nIndice) >= m_tabEntrees.size()) return nullptr;
  CEntreeTransition* pclEntree = m_tabEntrees[size_t(nIndice)];
  pclEntree->AjouteReference();
  return pclEntree;
}

// Drops the list's own references only: an entry that a category list also holds survives there.
void CListeSituations::Vide() {
  for (CEntreeTransition* pclEntree : m_tabEntrees) ox::Reference<CEntreeTransition>::Adopt(pclEntree).Reset();
  m_tabEntrees.clear();
}

void CListeSituations::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kTransitionListVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_tabEntrees.size()));
  for (const CEntreeTransition* pclEntree : m_tabEntrees) pclEntree->Ecrit(flux);
}

void CListeSituations::Lit(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kTransitionListVersion, ox::kTransitionListVersionLast);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // An entry takes at least its version, its size, its situation and a value of four words.
  constexpr uint32_t kEntreeMinimale = 7 * ox::kRecordWordSize;
  const uint32_t nNombre = ox::nLitNombre(flux, kEntreeMinimale);
  // Each entry arrives with one reference, which the list keeps.
  for (uint32_t n = 0; n < nNombre; ++n) Ajoute(CEntreeTransition::pclLit(flux));
  bloc.Ferme();
}

namespace {
// What `ecrit` writes into a stream, as the buffer's bytes.
template <typename F>
void SauveDans(CTampon& tampon, F ecrit) {
  CFluxMemoire flux;
  ecrit(flux);
  tampon.AffecteOctets(flux.pDonnees(), flux.nTaille());
}
// A stream positioned at the start of the buffer's bytes.
void Remplit(CFluxMemoire& flux, const CTampon& tampon) {
  flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  flux.nRembobine();
}
}  // namespace

void CListeSituations::Sauve(CTampon& tampon) const {
  SauveDans(tampon, [this](CFluxMemoire& flux) { Ecrit(flux); });
}

void CListeSituations::Charge(const CTampon& tampon) {
  // An empty buffer stands for no record: it is left before any version is read, and the list
  // keeps its entries.
  if (tampon.nTaille() == 0) return;
  CFluxMemoire flux;
  Remplit(flux, tampon);
  Lit(flux);
}

// ---- The settings

CParametresTransition::CParametresTransition(int32_t nTypeHote) { RemetDefauts(nTypeHote); }

void CParametresTransition::Ajoute(int32_t nSituation, int32_t nGenre, int32_t nDuree) {
  // The first entry of a situation wins. This is what lets the defaults be added over existing
  // settings without replacing them.
  if (pclCherche(nSituation)) return;
  m_liste.Ajoute(new CEntreeTransition(nSituation, new CValeurTransition(nGenre, nDuree)));
}

// A linear search in list order, which returns the first match. The pointer is borrowed: it is
// good only while the entry keeps that value, so not across a load.
const CValeurTransition* CParametresTransition::pclCherche(int32_t nSituation) const {
  for (int32_t n = 0; n < m_liste.nNombre(); ++n) {
    const CEntreeTransition* pclEntree = m_liste.Entree(n);
    if (pclEntree->nSituation == nSituation) return pclEntree->Valeur();
  }
  return nullptr;
}

// Adds through Ajoute, so it fills in only the situations that are missing: one that was changed
// or loaded keeps its entry. On an empty list it adds every row.
void CParametresTransition::RemetDefauts(int32_t nTypeHote) {
  const bool bSansPages = nTypeHote == ox::kTransitionNoHost || nTypeHote == ox::kTransitionHostWithoutPageEffects;
  for (const Defaut& d : kDefauts) {
    // For example, situation 20 with no host gets kind -1 for 300 instead of 1202 for 300, while
    // situation 24 gets its table row whatever the host.
    if (bSansPages && d.nSituation >= kPremiereSituationPage && d.nSituation <= kDerniereSituationPage)
      Ajoute(d.nSituation, ox::kTransitionNone, kDureeSituationPage);
    else
      Ajoute(d.nSituation, d.nGenre, d.nDuree);
  }
}

CListeSituations* CParametresTransition::pclListeCategorie(int32_t nCategorie) const {
  if (nCategorie < 0 || nCategorie > ox::kTransitionCategoryLast) return nullptr;
  auto* pclListe = new CListeSituations(nCategorie);
  for (int32_t n = 0; n < m_liste.nNombre(); ++n) {
    // pclGetEntree adds a reference and the new list takes it over. The entries are shared, not
    // copied, so a value changed through the category list changes in these settings as well.
    if (ox::nCategorieSituation(m_liste.Entree(n)->nSituation) == nCategorie) pclListe->Ajoute(m_liste.pclGetEntree(n));
  }
  return pclListe;
}

void CParametresTransition::Sauve(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kTransitionSettingsVersion);
  ox::BlocEcrit bloc(flux);
  m_liste.Ecrit(flux);
  flux.EcritEntier(uint32_t(nOption));
}

void CParametresTransition::Charge(CFluxMemoire& flux) {
  // The list's own Lit appends, so without this the old entries would stay in front and pclCherche
  // would go on finding them.
  m_liste.Vide();
  nLitVersion(flux, ox::kTransitionSettingsVersion, ox::kTransitionSettingsVersionLast);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  m_liste.Lit(flux);
  nOption = ox::nLitMotSigne(flux);
  bloc.Ferme();
}

void CParametresTransition::Sauve(CTampon& tampon) const {
  SauveDans(tampon, [this](CFluxMemoire& flux) { Sauve(flux); });
}

void CParametresTransition::Charge(const CTampon& tampon) {
  CFluxMemoire flux;
  Remplit(flux, tampon);
  Charge(flux);
}

// The private destructor rules out a plain static object, hence the static pointer. The first
// reference is not given back here, so callers that pair AjouteReference and Release do not bring
// the count to 0.
CParametresTransition& ox::ParametresTransitionApplication() {
  // The application's settings start without a host object: the page effects and the changes of value (situations
  // 18 to 22) animate only where the application or a control asks for them.
  static CParametresTransition* pclParametres = new CParametresTransition(ox::kTransitionNoHost);
  return *pclParametres;
}
