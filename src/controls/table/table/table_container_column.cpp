// The container column as a column: its construction with the container parked, the value child, the lookups by
// name, the column operations that the value child or the container answer, and the description block.
#include "controls/table/table/table_container_column.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property_table.h"
#include "controls/container/container_base.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_container_member.h"
#include "controls/table/table/table_element_interfaces.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The four control types that bSetGenreTexte matches against the value child's nGetTypeChamp; a
// child of another type keeps its text kind unchanged.
constexpr int32_t kTypeSaisie = 2;
constexpr int32_t kTypeLibelle = 3;
constexpr int32_t kTypeGenre40 = 10;  // a control that takes the text kind as its property 40
constexpr int32_t kTypeCombo = 14;
constexpr int32_t kProprieteGenreTexte = 40;
// Cell property ids that stand for the row's internal control: never the value child's.
constexpr int32_t kProprieteInterne = -100;
// The cell-property flag that asks for a redraw of the table's data area.
constexpr uint32_t kRedessineDonnees = 0x1;
}  // namespace

CColonneConteneur::CColonneConteneur(CChamp* pclProprietaire, const wchar_t* pszNom)
    : CColonne(pclProprietaire, pszNom, ox::kColumnKindContainer) {
  // The cell control comes from the base constructor and can be null, so the other methods that
  // use it test it too.
  if (!m_pclChampCellule) return;
  // Out of sight until a row is edited in it.
  m_pclChampCellule->SetPosition96(ox::kContainerColumnParked, ox::kContainerColumnParked, 0);
  m_pclChampCellule->Deplace(ox::kContainerColumnParked, ox::kContainerColumnParked, 0);
}

// The held child is let go in the body, while the cell container member and the base part of the
// column still exist; the base destructor runs only afterwards.
CColonneConteneur::~CColonneConteneur() {
  OublieEnfants();
  m_enfantCourant.Reset();
  m_tabCouleursPropres.clear();
}

// The cast to IReferenceChamp* comes before the loss of type in void*, so the receiver must cast
// back to exactly that type; another one could give a wrong address. Each call makes a new object,
// and the column keeps no pointer to it.
void* CColonneConteneur::pclCreeInterface() {
  return static_cast<IReferenceChamp*>(new CInterfaceColonneConteneur(*this));
}

CChampTable* CColonneConteneur::pclGetTableProprietaire() const {
  return m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
}

// The index is asked of the table at each call and not stored, so moving columns cannot leave it
// stale. -1 means that the column has no table.
int32_t CColonneConteneur::nGetIndice() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable ? pclTable->nGetIndiceColonne(this) : -1;
}

// ---- Properties that the container answers

const ox::PropertyTable& CColonneConteneur::ProprietesClasse() {
  // Built once, at the first call, on top of the base class's table, then shared by the columns of
  // this class. That is why the handlers capture nothing and receive the column as an argument.
  static const ox::PropertyTable table = ox::PropertyTable::De<CColonneConteneur>(
      CColonne::ProprietesClasse(),
      {
          // The container answers the column's state and alias.
          {Property::State,
           [](CColonneConteneur& c, Property p, CValeur& r) { CColonneConteneur::LitProprieteConteneur(c, p, r); },
           [](CColonneConteneur& c, Property p, CValeur& v) { CColonneConteneur::EcritProprieteConteneur(c, p, v); }},
          {Property::Alias,
           [](CColonneConteneur& c, Property p, CValeur& r) { CColonneConteneur::LitProprieteConteneur(c, p, r); },
           [](CColonneConteneur& c, Property p, CValeur& v) { CColonneConteneur::EcritProprieteConteneur(c, p, v); }},
      });
  return table;
}

// Without a container, resultat stays as the caller passed it.
void CColonneConteneur::LitProprieteConteneur(CColonneConteneur& colonne, Property nPropriete, CValeur& resultat) {
  if (colonne.m_pclChampCellule) colonne.m_pclChampCellule->GetProprieteParId(nPropriete, resultat);
}

void CColonneConteneur::EcritProprieteConteneur(CColonneConteneur& colonne, Property nPropriete, CValeur& valeur) {
  if (colonne.m_pclChampCellule) colonne.m_pclChampCellule->SetProprieteParId(nPropriete, valeur);
}

// ---- The value child and the children

void CColonneConteneur::SetNomEnfantValeur(const wchar_t* pszNom) {
  // The name is kept even when no child bears it yet, so that a later ResoutEnfantValeur can still
  // find the child.
  m_sNomEnfantValeur.Affecte(pszNom);
  ResoutEnfantValeur();
}

void CColonneConteneur::ResoutEnfantValeur() {
  // Cleared first, so that each early exit and each failed search leaves null, the state in which
  // the value methods below fall back to the base column or a neutral answer. The pointer does not
  // follow changes among the children: run this again after them.
  m_pclEnfantValeur = nullptr;
  if (m_sNomEnfantValeur.bVide() || !m_pclChampCellule) return;
  if (CConteneurChamps* pclEnfants = m_pclChampCellule->pclGetConteneurEnfants())
    m_pclEnfantValeur = pclEnfants->pclChercheParNom(m_sNomEnfantValeur.psz());
}

CChamp* CColonneConteneur::pclChercheEnfant(const wchar_t* pszNom) {
  CConteneurChamps* pclEnfants = m_pclChampCellule ? m_pclChampCellule->pclGetConteneurEnfants() : nullptr;
  if (!pclEnfants || !pszNom) return nullptr;
  // The container's own lookup goes first; the loop below then asks each direct child through
  // bEstNomme, which may accept a name that the lookup missed. The pointer returned carries no
  // reference: the local ones end with this call.
  if (CChamp* pclChamp = pclEnfants->pclChercheParNom(pszNom)) return pclChamp;
  std::vector<ox::Reference<CChamp>> enfants;
  CopieEnfants(enfants);
  for (const ox::Reference<CChamp>& enfant : enfants)
    if (enfant->bEstNomme(pszNom)) return enfant.Get();
  return nullptr;
}

// Takes a referenced snapshot, so callers can run code on the children even if the container's
// list changes meanwhile. Empty slots are skipped: three slots with the second one null give two
// entries. Without a container the list comes back empty.
void CColonneConteneur::CopieEnfants(std::vector<ox::Reference<CChamp>>& enfants) {
  enfants.clear();
  CConteneurChamps* pclEnfants = m_pclChampCellule ? m_pclChampCellule->pclGetConteneurEnfants() : nullptr;
  if (!pclEnfants) return;
  for (int32_t i = 0; i < pclEnfants->nGetNbChamps(); ++i)
    if (CChamp* pclChamp = pclEnfants->pclGetChampI(i)) enfants.emplace_back(pclChamp);
}

// The base visit runs first, then the direct children; the loop does not go down into inner
// containers. A child added by the callback is not visited, and one removed by it stays alive
// until the end.
void CColonneConteneur::PourChaqueControleCellule(const std::function<void(CChamp&)>& visite) {
  CColonne::PourChaqueControleCellule(visite);
  std::vector<ox::Reference<CChamp>> enfants;
  CopieEnfants(enfants);
  for (const ox::Reference<CChamp>& enfant : enfants) visite(*enfant);
}

void CColonneConteneur::SetEnfantCourant(CChamp* pclChamp) {
  if (pclChamp == m_enfantCourant.Get()) return;
  // The new child is held before the old one is let go: they may be one object's parts.
  ox::Reference<CChamp> nouveau(pclChamp);
  m_enfantCourant = std::move(nouveau);
}

// ---- Lookups by name

CObjet* CColonneConteneur::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  // The column's own name is not tested for searches limited to the children or to the index.
  if (nGenre != ox::kFindChildren && nGenre != ox::kFindIndexOnly && pszNom && *pszNom && bEstNomme(pszNom))
    return this;
  if (!m_pclChampCellule) return nullptr;
  // Outward searches look among the container's children first, as a search of the children.
  const int32_t nGenreConteneur = nGenre == ox::kFindOutward ? ox::kFindExact : nGenre;
  if (CObjet* pclObjet = m_pclChampCellule->pclChercheObjet(pszNom, nGenreConteneur)) return pclObjet;
  // The base gets the caller's nGenre, not the converted one, so an outward search that finds
  // nothing in the container goes on as outward.
  return CColonne::pclChercheObjet(pszNom, nGenre);
}

void CColonneConteneur::DesindexeNoms(CConteneurChamps& conteneur) {
  if (!m_pclChampCellule) return;
  // The names of the controls of inner containers leave the indexes with their containers'.
  std::vector<ox::Reference<CChamp>> aRetirer{ox::Reference<CChamp>(m_pclChampCellule)};
  // A stack replaces recursion. With a container holding A and B, where B holds C, the order is
  // container, B, C, A: the last child pushed is handled first, and its children before its
  // siblings.
  while (!aRetirer.empty()) {
    // The reference is moved out before pop_back destroys its slot, and it holds the control while
    // its children are listed.
    const ox::Reference<CChamp> champ = std::move(aRetirer.back());
    aRetirer.pop_back();
    if (!champ.Get()) continue;
    conteneur.DesindexeChamp(champ.Get());
    if (CConteneurChamps* pclEnfants = champ->pclGetConteneurEnfants())
      for (int32_t i = 0; i < pclEnfants->nGetNbChamps(); ++i)
        if (CChamp* pclChamp = pclEnfants->pclGetChampI(i)) aRetirer.emplace_back(pclChamp);
  }
}

CObjet* CColonneConteneur::pclCreeMembre(const wchar_t* pszNom, int64_t nLigne) {
  if (!m_pclChampCellule || !pszNom) return nullptr;
  CObjet* pclObjet = m_pclChampCellule->pclChercheObjet(pszNom, ox::kFindChildren);
  // An object that is found but has no control gives null, like a name that is not found. nLigne
  // is handed on without a check here.
  CChamp* pclChamp = pclObjet ? pclObjet->pclGetChamp() : nullptr;
  if (!pclChamp) return nullptr;
  return ox::pclCreeMembreIndice(*this, *pclChamp, nLigne);
}

// ---- Widths

void CColonneConteneur::ChangeLargeur(int32_t nLargeur, bool bSansRedimension) {
  CChampTable* pclTable = pclGetTableProprietaire();
  // bSansRedimension skips only the container's resize; SetLargeur is called in both cases.
  if (!bSansRedimension && m_pclChampCellule && pclTable)
    m_pclChampCellule->Redimensionne(nGetValeurZoom(), pclTable->nHauteurLigneDefaut(), 0);
  SetLargeur(nLargeur, 0);
}

int32_t CColonneConteneur::nGetLargeurContenu(CContexteDessin& /*contexte*/, CStyleTexte* /*pclStyle*/,
                                              const CValeur& /*valeur*/, int32_t /*nMode*/) {
  // The result is the larger of the initial width and the least width, scaled by the owner, or
  // unscaled without one. The cell's text, style and value play no part.
  if (m_nLargeurInitiale > ox::kContainerColumnLeastWidth)
    return m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLargeurInitiale) : m_nLargeurInitiale;
  return m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(ox::kContainerColumnLeastWidth)
                           : ox::kContainerColumnLeastWidth;
}

// The size passed in is ignored: the container takes the column's width and the table's default
// row height.
void CColonneConteneur::AdapteTailleCellule(int32_t /*nLargeur*/, int32_t /*nHauteur*/) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!m_pclChampCellule || !pclTable) return;
  m_pclChampCellule->Redimensionne(m_nLargeur, pclTable->nHauteurLigneDefaut(), 0);
}

// ---- Values: the value child's type, else the container's

void CColonneConteneur::ConvertitValeurCellule(CValeur& resultat, const CValeur& source) {
  if (!m_pclEnfantValeur) {
    CColonne::ConvertitValeurCellule(resultat, source);
    return;
  }
  ConvertitValeurPourType(resultat, source, m_pclEnfantValeur->nGetTypeChamp(), m_pclEnfantValeur);
}

bool CColonneConteneur::bEstTexte() {
  return m_pclEnfantValeur && bCelluleEnTexte(m_pclEnfantValeur->nGetTypeChamp(), m_pclEnfantValeur);
}

bool CColonneConteneur::bEstNumerique() {
  return m_pclEnfantValeur && bCelluleNumerique(m_pclEnfantValeur->nGetTypeChamp(), m_pclEnfantValeur);
}

bool CColonneConteneur::bEstDateHeure() {
  return m_pclEnfantValeur && bCelluleDateHeure(m_pclEnfantValeur->nGetTypeChamp(), m_pclEnfantValeur);
}

uint16_t CColonneConteneur::nGetTypeValeurCellule() {
  // Without a value child the type still comes from the container kind, whereas the three tests
  // above answer false.
  if (!m_pclEnfantValeur) return ox::nTypeValeurTypeCellule(ox::kColumnKindContainer, m_pclChampCellule);
  return ox::nTypeValeurTypeCellule(m_pclEnfantValeur->nGetTypeChamp(), m_pclEnfantValeur);
}

void CColonneConteneur::GetValeurVide(CValeur& valeur) {
  if (!m_pclEnfantValeur) {
    CColonne::GetValeurVide(valeur);
    return;
  }
  // A linked value wins; the default for the child's type is used only when this returns false.
  if (bLitValeurLiee(valeur)) return;
  GetValeurDefautCellule(valeur, m_pclEnfantValeur, m_pclEnfantValeur->nGetTypeChamp());
}

// ---- Cell properties: the value child's, else the container's

void CColonneConteneur::SetProprieteCellule(int32_t nPropriete, const CValeur& valeur, uint32_t nDrapeaux) {
  if (!m_pclEnfantValeur) {
    CColonne::SetProprieteCellule(nPropriete, valeur, nDrapeaux);
    return;
  }
  if (nPropriete == kProprieteInterne) return;
  // The setter takes a non-const reference, so it works on a copy and the caller's value stays
  // intact.
  CValeur copie(valeur);
  m_pclEnfantValeur->bSetProprieteParId(static_cast<Property>(nPropriete), copie, nullptr);
  CChampTable* pclTable = pclGetTableProprietaire();
  // The flag is tested as a bit: 0x3 asks for the redraw, 0x2 does not. The null rectangle
  // invalidates the whole client area.
  if ((nDrapeaux & kRedessineDonnees) && pclTable && pclTable->hGetHwnd())
    InvalidateRect(pclTable->hGetHwnd(), nullptr, TRUE);
}

void CColonneConteneur::GetProprieteCelluleTexte(int32_t nPropriete, CValeur& resultat, const wchar_t* pszDefaut) {
  if (!m_pclEnfantValeur || nPropriete == kProprieteInterne) {
    CColonne::GetProprieteCelluleTexte(nPropriete, resultat, pszDefaut);
    return;
  }
  // A property that the child cannot give yields the caller's default, and a null default becomes
  // an empty string.
  if (!m_pclEnfantValeur->bGetProprieteParId(static_cast<Property>(nPropriete), resultat, nullptr))
    resultat.SetChaine(pszDefaut ? pszDefaut : L"");
}

bool CColonneConteneur::bGetProprieteCellule(int32_t nPropriete, CValeur& resultat) {
  if (!m_pclEnfantValeur || nPropriete == kProprieteInterne) return false;
  return m_pclEnfantValeur->bGetProprieteParId(static_cast<Property>(nPropriete), resultat, nullptr);
}

bool CColonneConteneur::bSetGenreTexte(int32_t nGenre) {
  // The result is true on each path, even with no child or an unhandled type, so it does not tell
  // whether the kind was set.
  if (!m_pclEnfantValeur) return true;
  CValeur genre(nGenre);
  switch (m_pclEnfantValeur->nGetTypeChamp()) {
    case kTypeSaisie:
    case kTypeGenre40:
    case kTypeLibelle:
    case kTypeCombo:
      // The label and the combo box keep the kind in their text style, which their property 40 sets.
      m_pclEnfantValeur->bSetProprieteParId(static_cast<Property>(kProprieteGenreTexte), genre, nullptr);
      break;
    default:
      break;
  }
  return true;
}

void CColonneConteneur::NotifieCode14() {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return;
  const ox::KeepAlive alive(*pclTable);
  CColonne::NotifieCode14();
  // The base notification can end the table, and this column with it, so no member may be read
  // before this test.
  if (!alive.Continue()) return;
  if (auto* pclConteneur = dynamic_cast<CChampConteneurBase*>(m_pclChampCellule)) {
    // Holds the container for the length of its own notification.
    const ox::Reference<CChamp> conteneur(pclConteneur);
    pclConteneur->NotifiePremierAffichage();
  }
}

// ---- Description: the column's record, then the container column's block

void CColonneConteneur::EcritDescription(CFluxMemoire& flux) {
  // LitDescription reads in this same order: base record, version, block, name. A change here must
  // be made there too.
  CColonne::EcritDescription(flux);
  flux.EcritEntier(ox::kContainerColumnVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritChaineUTF8(m_sNomEnfantValeur.psz(), true);
}

void CColonneConteneur::LitDescription(CFluxMemoire& flux) {
  CColonne::LitDescription(flux);
  nLitVersion(flux, ox::kContainerColumnVersionLowest, ox::kContainerColumnVersionHighest);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  // Only the name is restored; the value child is not looked up until ResoutEnfantValeur runs.
  m_sNomEnfantValeur.Affecte(sNom.psz());
  if (bloc.nTaille() != 0) bloc.Ferme();
}
