// The attribute columns: their bound control and property, their value type, the casts by which callers tell them
// apart, and the record that stands for them in their owner's description.
#include <windows.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/internal_window_host.h"
#include "controls/base/name_index.h"
#include "controls/base/object_creator.h"
#include "controls/base/standard_control.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_details.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/cell_attributes.h"

namespace {
const ox::FactoryRegistration gColonneType41(ox::ControlType::ColumnType41, &CColonneType41::hrCree);

// The cell control of every attribute column: a label, which shows nothing.
constexpr int32_t kTypeCelluleLibelle = 3;
// The property numbers that the property table covers.
constexpr int32_t kDernierePropriete = 346;
// A rating control gives its value through its property 34; the two colours give the control its own back.
constexpr int32_t kTypeNotation = 85;
constexpr Property kProprieteValeurNotation = Property(34);
constexpr int32_t kProprieteCouleur = 20;
constexpr int32_t kProprieteCouleurFond = 21;
constexpr int32_t kProprieteVisible = 73;
constexpr int32_t kProprieteEtat = 22;
constexpr int32_t kCouleurPropre = -3;
// The code page of a control that works in UTF-16 texts.
constexpr int32_t kCodePageUtf8 = 65001;
// The bound image, which loads an image value its own way.
constexpr int32_t kTypeImage = 8;
// The VM types of the conversion to the column's value type: kept as it is (31); the two date-and-time types,
// which become a text of type 16 with their conversion option; the four that become a text of type 16.
constexpr int32_t kTypeValeurVariant = 31;
constexpr int32_t kTypeValeurDateHeure1 = 121;
constexpr int32_t kTypeValeurDateHeure2 = 122;
constexpr int32_t kTypeValeurTexte126 = 126;
constexpr int32_t kTypeValeurTexte127 = 127;
constexpr int32_t kTypeValeurTexte130 = 130;
constexpr int32_t kTypeValeurTexte131 = 131;
constexpr uint16_t kTypeValeurTexte16 = 16;
constexpr uint32_t kOptionConversionDateHeure = 0x4E4;

// Two values are the same when they have one type and one text.
bool bMemeValeur(const CValeur& a, const CValeur& b) {
  if (a.nCode() != b.nCode()) return false;
  CChaine sA;
  CChaine sB;
  nTexteValeur(sA, &a);
  nTexteValeur(sB, &b);
  return sA.bEgalChaine(sB);
}

CChampTable* pclTableDe(CChamp* pclProprietaire) {
  return pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
}

// The kinds that stand for a control's value: a label's kind 5 and an image's kind 52.
constexpr int32_t kTypeLibelle = 3;
constexpr int32_t kGenreLibelleValeur = 5;
constexpr int32_t kGenreImageValeur = 52;
// The mark of a variable's name in a link.
constexpr wchar_t kMarqueVariableLien = L':';

// The attribute column that a table adds under a name: a plain hidden one of type 56 (`CColonneAttribut`), or one of
// factory type 41 for a control (`CColonneType41`).
template <typename Colonne>
struct CreateurAttribut final : ox::CreateurColonne {
  CColonne* pclCree(CChampTable& table, const wchar_t* pszNom) override {
    auto* pclColonne = new (std::nothrow) Colonne(&table, pszNom);
    if (pclColonne && !pclColonne->bValide()) {
      pclColonne->Release();
      return nullptr;
    }
    return pclColonne;
  }
};
using CreateurColonneCachee = CreateurAttribut<CColonneAttribut>;
using CreateurColonneType41 = CreateurAttribut<CColonneType41>;

}  // namespace

CElementBase907::CElementBase907(CChamp* pclProprietaire, const wchar_t* pszNom)
    : CColonne(pclProprietaire, pszNom, kTypeCelluleLibelle) {
  // An attribute column is never shown, never edited and never saved with the columns' layout.
  m_bVisible = 0;
  m_bVisibleOuverture = 0;
  m_bSaisissable = 0;
}

CElementBase907::~CElementBase907() { SetChampLie(nullptr); }

void CElementBase907::SetChampLie(CChamp* pclChamp) {
  if (pclChamp) pclChamp->AjouteReference();
  if (CChamp* pclAncien = std::exchange(m_pclChampLie, pclChamp)) pclAncien->nLibereReference();
}

int32_t CElementBase907::nGetTypeValeur() const {
  if (!m_pclChampLie) return ox::kDefaultValueType;
  IReferenceChamp* pclReference = m_pclChampLie->pclGetReference();
  return pclReference ? pclReference->nGetTypeValeur() : ox::kDefaultValueType;
}

int32_t CElementBase907::nGetTypeValeurCellules() const {
  if (!m_pclChampLie || m_nProprieteLiee == ox::kAttributeInternalWindow ||
      m_nProprieteLiee == ox::kAttributeUnchanged54)
    return ox::kAttributeValueTypeAny;
  if (m_nProprieteLiee == ox::kAttributeValue) {
    auto* pclSaisie =
        m_pclChampLie->nGetTypeChamp() == ox::kColumnKindEdit ? dynamic_cast<CChampSaisie*>(m_pclChampLie) : nullptr;
    if (pclSaisie) return pclSaisie->nGetTypeValeur(ox::kAttributeValue);
    if (m_pclChampLie->nGetTypeChamp() == ox::kColumnKindCombo)
      if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampLie)) return pclCombo->nGetTypeValeur();
    // TODO(simple): a check box gives 110 or 1 as its own test says, once the check box answers it.
    // A label, an image and every other control keep any value.
    return ox::kAttributeValueTypeAny;
  }
  if (m_nProprieteLiee < 0 || m_nProprieteLiee > kDernierePropriete) return 0;
  // TODO(bridge): the VM type of the property in the component's property descriptions (the type word that
  // `pclDescriptionPropriete` gives), once those records carry their types; every one holds 0 here, so any value.
  return ox::kAttributeValueTypeAny;
}

int32_t CElementBase907::nGetGenreImage() const {
  // The bound image control's display mode; any other control has no image display parameters.
  auto* pclImage = dynamic_cast<CChampImage*>(m_pclChampLie);
  return pclImage ? int32_t(pclImage->ParamImage().nGetGenre()) : ox::kAttributeImageModeDefault;
}

CChamp* CElementBase907::pclChercheChampLie() {
  CChamp* pclProprietaire = pclGetProprietaire();
  CObjet* pclObjet =
      pclProprietaire ? pclProprietaire->pclChercheObjet(m_sNomChampLie.psz(), ox::kFindChildren) : nullptr;
  return pclObjet ? pclObjet->pclGetChamp() : nullptr;
}

void CElementBase907::ResoutIndiceModele() {
  if (m_sNomChampLie.bVide()) {
    m_nIndiceModele = -1;
    return;
  }
  // The owner's template controls (a looper's) give the bound control's place among them; -1 when it has none.
  m_nIndiceModele = -1;
  CChamp* pclProprietaire = pclGetProprietaire();
  CConteneurChamps* pclModeles = pclProprietaire ? pclProprietaire->pclGetConteneurEnfants() : nullptr;
  if (!pclModeles) return;
  for (int32_t i = 0; i < pclModeles->nGetNbChamps(); ++i) {
    CChamp* pclModele = pclModeles->pclGetChamp(i);
    if (pclModele && ox::bNomsEgaux(pclModele->pszGetNom(), m_sNomChampLie.psz())) {
      m_nIndiceModele = i;
      return;
    }
  }
}

void CElementBase907::MetAJourCellule() {
  if (m_sNomChampLie.bVide()) {
    m_nIndiceModele = -1;
    return;
  }
  if (!pclGetProprietaire()) return;
  if (!m_pclChampLie) SetChampLie(pclChercheChampLie());
  ResoutIndiceModele();
}

CChamp* CColonneTable907::pclChercheChampLie() {
  CChamp* pclCellule = m_pclConteneur ? m_pclConteneur->pclGetChampCellule() : nullptr;
  CObjet* pclObjet = pclCellule ? pclCellule->pclChercheObjet(m_sNomChampLie.psz(), ox::kFindChildren) : nullptr;
  return pclObjet ? pclObjet->pclGetChamp() : nullptr;
}

void CColonneTable907::MetAJourCellule() {
  if (!m_sNomChampLie.bVide() && !pclGetChampLie()) SetChampLie(pclChercheChampLie());
}

void CElementBase907::EcritDescription(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kAttributeRecordVersion);
  flux.EcritChaineUTF8(pszGetNom(), true);
  flux.EcritEntier64(nGetIdentifiant());
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_bLiee));
  flux.EcritChaineUTF8(m_sLiaison.psz(), true);
  flux.EcritChaineUTF8(m_sNomChampLie.psz(), true);
  ox::EcritSigne(flux, m_nProprieteLiee);
}

void CElementBase907::LitDescription(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kAttributeRecordVersion, ox::kAttributeRecordVersionHighest);
  LitNomEtIdentifiant(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  ox::nLitMot(flux);  // the linked flag: the link text sets it again
  CChaine sLiaison;
  ox::LitTexte(flux, sLiaison);
  SetLiaison(sLiaison.psz());
  ox::LitTexte(flux, m_sNomChampLie);
  m_nProprieteLiee = ox::nLitMotSigne(flux);
  // Fields that later versions add are skipped.
  if (bloc.nTaille() != 0) bloc.Ferme();
}

HRESULT CColonneType41::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CColonneType41>(ppObjet, nullptr, static_cast<CChamp*>(nullptr),
                                         static_cast<const wchar_t*>(nullptr));
}

bool CElementBase907::bGetValeurChampLie(CValeur& valeur) {
  if (!m_pclChampLie || m_nProprieteLiee == ox::kAttributeInternalWindow) return false;
  if (m_nProprieteLiee == ox::kAttributeValue && m_pclChampLie->nGetTypeChamp() == kTypeNotation)
    return m_pclChampLie->bGetProprieteParId(kProprieteValeurNotation, valeur, nullptr);
  if (m_nProprieteLiee == kProprieteCouleur || m_nProprieteLiee == kProprieteCouleurFond) {
    valeur.SetEntier(kCouleurPropre);
    return true;
  }
  if (m_nProprieteLiee != kProprieteVisible && m_valPropre.nCode() != 0) {
    valeur = m_valPropre;
    return true;
  }
  return m_pclChampLie->bGetProprieteParId(Property(m_nProprieteLiee), valeur, nullptr);
}

void CElementBase907::ConvertitValeurCellule(CValeur& resultat, const CValeur& source) {
  resultat = source;
  if (!m_pclChampLie || m_nProprieteLiee == ox::kAttributeUnchanged52 || m_nProprieteLiee == ox::kAttributeUnchanged54)
    return;
  if (m_nProprieteLiee != ox::kAttributeValue) {
    // TODO(bridge): converted to the VM type of the property in the component's property descriptions (the type
    // word that `pclDescriptionPropriete` gives), once those records carry their types; kept as it is meanwhile.
    return;
  }
  if (m_pclChampLie->bPrendValeursBrutes()) return;
  const int32_t nTypeChamp = m_pclChampLie->nGetTypeChamp();
  if (nTypeChamp == ox::kColumnKindEdit) {
    // An empty text stays empty in a numeric edit; any other value takes the edit's own conversion.
    if (bCelluleNumerique(ox::kColumnKindEdit, m_pclChampLie) && bValeurTexteVide(source)) return;
    ConvertitValeurPourType(resultat, source, ox::kColumnKindEdit, m_pclChampLie);
  }
  // TODO(bridge): an image value that refers to one of the machine's image resource objects is loaded into the cell
  // through that object at the bound image's size and display mode; the host makes none, so it is kept as it is.
  if (nTypeChamp == kTypeImage) return;
  // TODO(simple): an empty text becomes the text that a check box without a fixed value gives, once the check box
  // answers it.
  int32_t nType = nGetTypeValeurCellules();
  // A combo box whose list is fed from a program variable takes the variable's values as they are; one whose list
  // gives its rows' stored values keeps them as texts.
  if (nTypeChamp == ox::kColumnKindCombo)
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampLie); pclCombo && pclCombo->pclGetListe()) {
      if (pclCombo->pclGetListe()->bEstSourceVariable()) return;
      if (pclCombo->pclGetListe()->m_bValeurMemorisee) nType = kTypeValeurTexte16;
    }
  if (nType == kTypeValeurVariant || nType == resultat.nCode()) return;
  CValeur converti(resultat);
  bool bConverti = false;
  if (nType == kTypeValeurDateHeure1 || nType == kTypeValeurDateHeure2)
    bConverti = converti.bConvertit(kTypeValeurTexte16, kOptionConversionDateHeure) == 0;
  else if (nType == kTypeValeurTexte126 || nType == kTypeValeurTexte127 || nType == kTypeValeurTexte130 ||
           nType == kTypeValeurTexte131)
    bConverti = converti.nConvertitType(kTypeValeurTexte16) == 0;
  else
    bConverti = converti.nConvertitType(uint16_t(nType)) == 0;
  // A value that does not convert is kept as it was given.
  if (bConverti) resultat = converti;
}

bool CElementBase907::bConversionAnsi() {
  CChamp* pclProprietaire = pclGetProprietaire();
  if (!pclProprietaire || !CChamp::bFenetreActive(pclProprietaire)) return false;
  return !m_pclChampLie || static_cast<int32_t>(m_pclChampLie->nGetPageCode()) != kCodePageUtf8;
}

void CElementBase907::GetValeurVide(CValeur& valeur) {
  if (bLitValeurLiee(valeur) || bGetValeurChampLie(valeur)) return;
  GetValeurDefautCellule(valeur, pclGetChampCellule(), nGetTypeCellule());
}

bool CElementBase907::bPrepareValeurCellule(CValeur& valeur, int32_t nOption) {
  if (!CColonne::bPrepareValeurCellule(valeur, nOption)) return false;
  // The bound control's value loses its trailing spaces where the application has texts lose them and the control
  // trims the texts it takes. Which controls trim is the controls' own two tests, which nothing here describes: the
  // edit is the one control that drops the trailing spaces of the texts it shows, so it alone counts.
  if (m_nProprieteLiee != ox::kAttributeValue || !m_pclChampLie || !gpclContexteApplication ||
      !gpclContexteApplication->bEstSupprimeEspacesFin() || !bChampLieSupprimeEspacesFin())
    return true;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurTexte(valeur, porteur, nullptr);
  const size_t nLongueur = pszTexte ? wcslen(pszTexte) : 0;
  if (nLongueur == 0 || pszTexte[nLongueur - 1] != L' ') return true;
  CChaine sTexte;
  sTexte.Affecte(pszTexte);
  sTexte.SupprimeEspacesFin();
  valeur.SetChaine(sTexte.pszOuVide());
  return true;
}

bool CElementBase907::bChampLieSupprimeEspacesFin() const {
  return m_pclChampLie && m_pclChampLie->nGetTypeChamp() == ox::kColumnKindEdit &&
         dynamic_cast<CChampSaisie*>(m_pclChampLie) != nullptr;
}

// ---- The row's internal window

bool CElementBase907::bCreeFenetreInterneLigne(int64_t nLigne, int32_t nColonne) {
  CChampTable* pclTable = pclTableDe(pclGetProprietaire());
  if (m_nProprieteLiee != ox::kAttributeInternalWindow || !m_pclChampLie || !pclTable) return false;
  CInfoCellule* pclInfo = pclTable->pclCreeInfoCellule(nLigne, nColonne);
  if (!pclInfo) return false;
  if (pclInfo->pclGetChampPropre()) return true;
  // The copy's code may release the column: it stays until the copy is placed.
  AjouteReference();
  // A copy of an internal window is the content of its cell: kept out of the name indexes, named after its row and
  // opened at its designed size, from its first opening on.
  CChamp* pclCopie = pclInfo->pclGetChamp(m_pclChampLie, ox::kOptionFenInterneCellule);
  bool bFait = false;
  if (pclCopie) {
    pclCopie->AjouteReference();
    // A copy that has its window already keeps it: making another would orphan the first. Made under another parent,
    // it moves into the table's window, where it is placed.
    const HWND hTable = pclTable->hGetHwnd();
    const HWND hCopie = pclCopie->hGetHwnd();
    if (hTable && hCopie && IsWindow(hCopie)) {
      if (GetParent(hCopie) != hTable) SetParent(hCopie, hTable);
      bFait = true;
    } else {
      bFait = hTable && pclCopie->bCreeFenetreSimple(hTable, 0);
    }
    if (CConteneurChamps* pclEnfants = bFait ? pclCopie->pclGetConteneurEnfants() : nullptr) {
      for (int32_t i = 0; bFait && i < pclEnfants->nGetNbChamps(); ++i) {
        CChamp* pclEnfant = pclEnfants->pclGetChampI(i);
        if (pclEnfant && !pclEnfant->hGetHwnd()) bFait = pclEnfant->bCreeFenetreSimple(pclCopie->hGetHwnd(), 0);
      }
    }
    pclCopie->nLibereReference();
  }
  nLibereReference();
  if (bFait) pclTable->PlaceFenetresInternesLignes(nLigne);
  if (bFait) m_pclChampLie->Invalide(nullptr, 0);
  return bFait;
}

CChamp* CElementBase907::pclGetFenetreInterneLigne(int64_t nLigne) {
  CChampTable* pclTable = pclTableDe(pclGetProprietaire());
  if (nLigne == -1 || m_nProprieteLiee != ox::kAttributeInternalWindow || !pclTable) return nullptr;
  const CInfoCellule* pclInfo = pclTable->pclGetInfoCellule(nLigne, pclTable->nGetIndiceColonne(this));
  return pclInfo ? pclInfo->pclGetChampPropre() : nullptr;
}

CChamp* CElementBase907::pclGetFenetreInterneLigneEnCours() {
  CChampTable* pclTable = pclTableDe(pclGetProprietaire());
  if (!pclTable) return nullptr;
  const int64_t nLigne = pclTable->nGetLigneEnCours();
  return nLigne >= 0 && nLigne < pclTable->nGetNbLignes() ? pclGetFenetreInterneLigne(nLigne) : nullptr;
}

bool CElementBase907::bSetValeurFenetreInterneLigne(int64_t nLigne, int32_t /*nColonne*/, const CValeur& valeur,
                                                    CValeur* pclAncienne, const int32_t* pnFiltre) {
  CChamp* pclCopie = pclGetFenetreInterneLigne(nLigne);
  if (!pclCopie) return false;
  CValeur ancienne;
  pclCopie->bGetProprieteParId(Property(ox::kAttributeValue), ancienne, nullptr);
  if (pclAncienne) *pclAncienne = ancienne;
  if (!bMemeValeur(ancienne, valeur) && (!pnFiltre || pclCopie->nGetTypeChamp() == *pnFiltre)) {
    CValeur copie(valeur);
    pclCopie->bSetProprieteParId(Property(ox::kAttributeValue), copie, nullptr);
  }
  return true;
}

int64_t CElementBase907::nGetLigneFenetreInterne(CChamp* pclChamp) {
  CChampTable* pclTable = pclTableDe(pclGetProprietaire());
  if (!pclChamp || !pclTable) return -1;
  const int32_t nColonne = pclTable->nGetIndiceColonne(this);
  const int64_t nLignes = pclTable->nGetNbLignes();
  for (int64_t r = 0; r < nLignes; ++r) {
    const CInfoCellule* pclInfo = pclTable->pclGetInfoCellule(r, nColonne);
    if (pclInfo && pclInfo->pclGetChampPropre() == pclChamp) return r;
  }
  return -1;
}

int64_t CChampTable::nLigneFenetreInterne(CChamp& copie) {
  for (int32_t i = 0; i < m_nNbColonnes; ++i) {
    auto* pclAttribut = dynamic_cast<CElementBase907*>(m_tabColonnes[i]);
    if (!pclAttribut || pclAttribut->m_nProprieteLiee != ox::kAttributeInternalWindow) continue;
    if (const int64_t nLigne = pclAttribut->nGetLigneFenetreInterne(&copie); nLigne >= 0) return nLigne;
  }
  return -1;
}

void CChampTable::PlaceFenetresInternesLignes(int64_t nSeuleLigne) {
  if (!hGetHwnd()) return;
  const int64_t nLignes = nGetNbLignes();
  const int64_t nPremiere = std::max<int64_t>(m_nPremiereLigneVisible, 0);
  const int64_t nFin = std::min<int64_t>(nLignes, nPremiere + m_nNbLignesAffichees + 1);
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonneTable* pclColonne = m_tabColonnes[c]->pclEstColonneTable();
    CElementBase907* pclAttribut = pclColonne ? pclColonne->m_pclAttributLignes : nullptr;
    if (!pclAttribut || pclAttribut->m_nProprieteLiee != ox::kAttributeInternalWindow) continue;
    // The copies are held by the cells of the hidden column: each row costs one look into its cells.
    const int32_t nAttribut = nGetIndiceColonne(pclAttribut);
    const int32_t nPosition = nGetPositionAffichageColonne(c);
    const int64_t nDebut = nSeuleLigne >= 0 ? nSeuleLigne : 0;
    const int64_t nDerniere = nSeuleLigne >= 0 ? std::min(nSeuleLigne + 1, nLignes) : nLignes;
    for (int64_t r = nDebut; r < nDerniere; ++r) {
      const CInfoCellule* pclInfo = pclGetInfoCellule(r, nAttribut);
      CChamp* pclCopie = pclInfo ? pclInfo->pclGetChampPropre() : nullptr;
      if (!pclCopie || !pclCopie->hGetHwnd() || GetParent(pclCopie->hGetHwnd()) != hGetHwnd()) continue;
      // The copy's client origin is its cell's corner: the table forwards the presses in the cell to it from there,
      // and its children stand from there. Its window lies in the table's, which counts the table's own origin.
      POINT coin{ox::kDetailOutOfView, ox::kDetailOutOfView};
      if (nPosition >= 0 && r >= nPremiere && r < nFin) {
        const RECT cellule = rcGetCellule(r, nPosition, nullptr);
        if (!IsRectEmpty(&cellule)) coin = POINT{cellule.left, cellule.top};
      }
      // The window may have moved with the table's scrolled pixels: the copy's own place is checked against it.
      pclCopie->SetPosition(coin.x, coin.y);
      // A copy in a table that lies in an internal window only records its place: its window is moved here, in the
      // table's client coordinates, as the detail windows are.
      const HWND hCopie = pclCopie->hGetHwnd();
      RECT fenetre{};
      GetWindowRect(hCopie, &fenetre);
      MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&fenetre), 2);
      if (fenetre.left != coin.x || fenetre.top != coin.y)
        SetWindowPos(hCopie, nullptr, coin.x, coin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

// ---- Columns that the table adds at run time

CColonne* CChampTable::pclAjouteColonne(const wchar_t* pszNom, ox::CreateurColonne& createur, bool bAjouteeExecution,
                                        int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  CColonne* pclColonne = createur.pclCree(*this, pszNom);
  if (!pclColonne) return nullptr;
  const int32_t n = m_nNbColonnes;
  // The new-row record is made again for the new columns when next asked.
  if (ox::RowRecord* pclNouvelle = std::exchange(m_pclNouvelleLigne, nullptr)) {
    LibereTableauCellules(static_cast<CCelluleTable*>(pclNouvelle->pDonnees));
    delete pclNouvelle;
  }
  // The creator's reference is the table's.
  if (!bAjouteColonneAuxTableaux(pclColonne)) {
    pclColonne->Release();
    RelitLignesLieesApresColonnes();
    return nullptr;
  }
  if (CElementBase907* pclAttribut = bAjouteeExecution ? pclColonne->pclEstAttribut() : nullptr)
    pclAttribut->m_nDrapeauxAttribut |= ox::kAttributeMadeForBinding;
  if (pnIndice) *pnIndice = n;
  // A bound table's rows, dropped for the new column, are read again with it.
  RelitLignesLieesApresColonnes();
  return pclColonne;
}

CColonne* CChampTable::pclAjouteColonneCachee(const wchar_t* pszNom, int32_t* pnIndice) {
  CreateurColonneCachee createur;
  return pclAjouteColonne(pszNom, createur, true, pnIndice);
}

CChaine CChampTable::sNomAttribut(CChamp* pclChamp) {
  CChaine sControle;
  sControle.Affecte(pclChamp ? pclChamp->pszGetNom() : nullptr);
  // A control of an array (a looper row's column, say) has brackets in its name.
  sControle.RemplaceCaractere(L'[', L'_');
  sControle.RemplaceCaractere(L']', L'_');
  CChaine sNom;
  sNom.AffecteConcatenation(L"ATT_", sControle.pszOuVide(), nullptr);
  for (int32_t n = m_nNbColonnes + 2; nChercheColonne(sNom.psz()) != -1; ++n) {
    sNom.AffecteConcatenation(L"ATT_", sControle.pszOuVide(), nullptr);
    sNom.AjouteEntier(n);
  }
  return sNom;
}

void CChampTable::AttacheAttribut(CElementBase907* pclColonne, int32_t nIndice, CChamp* pclChamp, int32_t nGenre) {
  if (!pclColonne) return;
  pclColonne->m_sNomChampLie.Affecte(pclChamp ? pclChamp->pszGetNom() : nullptr);
  pclColonne->SetChampLie(pclChamp);
  pclColonne->m_nProprieteLiee = nGenre;
  if (nGenre == ox::kAttributeValue) LieAttributValeur(pclChamp, pclColonne);
  if (!hGetHwnd() || !pclChamp) return;
  pclColonne->MetAJourCellule();
  // A rating's value, a state and a visibility start every existing row as the control has them; other kinds start
  // empty.
  if (!((nGenre == ox::kAttributeValue && pclChamp->nGetTypeChamp() == kTypeNotation) || nGenre == kProprieteEtat ||
        nGenre == kProprieteVisible))
    return;
  CValeur valeur;
  if (!pclColonne->bGetValeurChampLie(valeur)) return;
  for (int32_t r = 0; r < m_tabLignes.nNombre(); ++r)
    if (CCelluleTable* pclCellules = pclGetCellulesMemoire(r)) pclCellules[nIndice].valeur = valeur;
}

CElementBase907* CChampTable::pclCreeAttribut(CChamp* pclChamp, int32_t nGenre, int32_t* pnIndice, bool bRedessine) {
  if (pnIndice) *pnIndice = -1;
  if (!pclChamp) return nullptr;
  int32_t nIndice = -1;
  CColonne* pclColonne = pclAjouteColonneCachee(sNomAttribut(pclChamp).psz(), &nIndice);
  CElementBase907* pclAttribut = pclColonne ? pclColonne->pclEstAttribut() : nullptr;
  if (!pclAttribut) return nullptr;
  AttacheAttribut(pclAttribut, nIndice, pclChamp, nGenre);
  if (pnIndice) *pnIndice = nIndice;
  // The first hidden column after the first column changes what the table draws.
  if (bRedessine && hGetHwnd() && nIndice == 1) Invalide(nullptr, 0);
  return pclAttribut;
}

CElementBase907* CChampTable::pclChercheAttribut(CChamp* pclChamp, int32_t nGenre, int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  if (!pclChamp) return nullptr;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CElementBase907* pclAttribut = m_tabColonnes[c]->pclEstAttribut();
    if (!pclAttribut || pclAttribut->pclGetChampLie() != pclChamp || pclAttribut->m_nProprieteLiee != nGenre) continue;
    if (pnIndice) *pnIndice = c;
    return pclAttribut;
  }
  return nullptr;
}

CElementBase907* CChampTable::pclAjouteAttributChamp(CChamp* pclChamp, int32_t nGenre, CObjet* pclDemandeur,
                                                     int32_t* pnIndice) {
  CreateurColonneType41 createur;
  return pclAjouteAttributCree(createur, pclChamp, nGenre, pclDemandeur, pnIndice);
}

CElementBase907* CChampTable::pclAjouteAttributCree(ox::CreateurColonne& createur, CChamp* pclChamp, int32_t nGenre,
                                                    CObjet* pclDemandeur, int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  if (!pclChamp) return nullptr;
  int32_t nIndice = -1;
  // A bound table reads its rows again once the attribute is attached, with its value.
  ++m_nRelectureLieeRetenue;
  CColonne* pclColonne = pclAjouteColonne(sNomAttribut(pclChamp).psz(), createur, true, &nIndice);
  CElementBase907* pclAttribut = pclColonne ? pclColonne->pclEstAttribut() : nullptr;
  if (pclAttribut) {
    pclAttribut->m_pclDemandeur = pclDemandeur;
    AttacheAttribut(pclAttribut, nIndice, pclChamp, nGenre);
  }
  --m_nRelectureLieeRetenue;
  RelitLignesLieesApresColonnes();
  if (pclAttribut && pnIndice) *pnIndice = nIndice;
  return pclAttribut;
}

CColonne* CChampTable::pclAjouteColonneRubrique(const wchar_t* pszRubrique, int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  CChaine sNom;
  sNom.AffecteConcatenation(L"ATT_", pszRubrique ? pszRubrique : L"", nullptr);
  for (int32_t n = 2; nChercheColonne(sNom.psz()) != -1; ++n) {
    sNom.AffecteConcatenation(L"ATT_", pszRubrique ? pszRubrique : L"", nullptr);
    sNom.AjouteEntier(n);
  }
  const int32_t nAvant = m_nNbColonnes;
  int32_t nIndice = -1;
  CColonne* pclColonne = pclAjouteColonneCachee(sNom.psz(), &nIndice);
  if (!pclColonne) return nullptr;
  // A bind that fails leaves the column unbound, without an error.
  pclColonne->SetLiaison(pszRubrique);
  if (hGetHwnd()) {
    pclColonne->MetAJourCellule();
    if (nAvant == 1) Invalide(nullptr, 0);
  }
  if (pnIndice) *pnIndice = nIndice;
  return pclColonne;
}

void CChampTable::LieAttributValeur(CChamp* pclChamp, CColonne* pclColonne) {
  if (!pclChamp || !pclColonne || nGetModeContenu() == ox::kListRowsInMemory) return;
  if (pclChamp->bLiaisonPrioritaire(0)) return;
  CChampStandard* pclStandard = pclChamp->pclGetSupport();
  if (!pclStandard) return;
  if (pclChamp->bAUneLiaison()) {
    const CChaine& sRubrique = pclStandard->FormuleLiee().sRubrique();
    if (!sRubrique.bVide()) pclColonne->SetLiaison(sRubrique.psz());
  }
  if (pclChamp->bALiaison()) {
    CChaine sVariable;
    sVariable.AffecteChaine(pclStandard->Description().sLiaison);
    if (!sVariable.bVide()) {
      if (sVariable.cCaractere(0) != kMarqueVariableLien) sVariable.InsereCaractereDebut(kMarqueVariableLien);
      pclColonne->SetLiaison(sVariable.psz());
    }
  }
}

CElementBase907* CChampTable::pclChercheAttributProprietaire(CObjet* pclDemandeur, CChamp* pclChamp, int32_t nGenre,
                                                             int32_t* pnIndice) {
  if (!pclChamp) return nullptr;
  const wchar_t* pszNom = pclChamp->pszGetNom();
  if (!pszNom || !*pszNom) return nullptr;
  if (pnIndice) *pnIndice = -1;
  const int32_t nType = pclChamp->nGetTypeChamp();
  if ((nGenre == kGenreLibelleValeur && nType == kTypeLibelle) || (nGenre == kGenreImageValeur && nType == kTypeImage))
    nGenre = ox::kAttributeValue;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CElementBase907* pclAttribut = m_tabColonnes[c]->pclEstAttribut();
    if (!pclAttribut || pclAttribut->m_pclDemandeur != pclDemandeur || pclAttribut->pclGetChampLie() != pclChamp ||
        pclAttribut->m_nProprieteLiee != nGenre)
      continue;
    if (pnIndice) *pnIndice = c;
    return pclAttribut;
  }
  return nullptr;
}
