// The column object: its creation with its cell control, the set-up of that control, its events and its release.
#include "controls/table/table/table_column.h"

#include <algorithm>
#include <iterator>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/object_creator.h"
#include "controls/list/combo/combo.h"
#include "controls/media/image/image.h"
#include "controls/simple/options/check_box.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_check_box_cell.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"

namespace {
const ox::FactoryRegistration gColonne(ox::ControlType::Column, &CColonne::hrCree);
const ox::FactoryRegistration gColonneVariante(ox::ControlType::ColumnVariant, &CColonne::hrCree);

// The cell control types that a column accepts.
constexpr int32_t kTypesCellule[] = {2, 3, 5, 8, 10, 14, 23, 31, 40, 85, 110};
constexpr int32_t kTypeCelluleImage = 8;
// A new image cell's picture: centred, magenta shown as transparent, and the image parameters' last layout kind.
constexpr int32_t kModeAffichageImageCellule = 2;
constexpr uint32_t kCouleurTransparenteImageCellule = 0x00FF00FF;
constexpr int32_t kGenreImageCellule = ox::kLastLayoutKind;
constexpr int32_t kTypeCelluleNotation = 85;
constexpr int32_t kGenreCadreFond = 1;  // the plain frame that every cell control draws in a column
// An edit cell's text margins inside its frame, at 96 dpi.
constexpr int32_t kMargeSaisieGauche = 1;
constexpr int32_t kMargeSaisieDroite = 4;
// The events that a column runs, the first ones limited to the cell's change while its owner shows its rules.
constexpr int32_t kEvenements[] = {14, 15, 16, 17, 33, ox::kEndOfIdentifierList};
constexpr int32_t kEvenementsRegles[] = {14, ox::kEndOfIdentifierList};
constexpr int32_t kEvenementsB[] = {41, 44, 228, ox::kEndOfIdentifierList};
}  // namespace

bool ox::bTypeCelluleColonneAutorise(int32_t nType) {
  return std::find(std::begin(kTypesCellule), std::end(kTypesCellule), nType) != std::end(kTypesCellule);
}

HRESULT CColonne::hrCree(CObjet** ppObjet) {
  HRESULT hr = ox::hrCreeObjet<CColonne>(ppObjet, nullptr, static_cast<CChamp*>(nullptr),
                                         static_cast<const wchar_t*>(nullptr), ox::kColumnKindEdit);
  if (SUCCEEDED(hr) && !static_cast<CColonne*>(*ppObjet)->bValide()) {
    (*ppObjet)->nLibereReference();
    *ppObjet = nullptr;
    hr = E_FAIL;
  }
  return hr;
}

CColonne::CColonne(CChamp* pclProprietaire, const wchar_t* pszNom, int32_t nTypeCellule)
    : CObjetElement(pszNom), m_nTypeCellule(nTypeCellule), m_pclProprietaire(pclProprietaire) {
  if (m_pclProprietaire) m_nLargeur = m_pclProprietaire->nDpiDepuis96(ox::kColumnWidthDefault);
  CObjet* pclObjet = nullptr;
  if (nTypeCellule == ox::kColumnKindCheckBox) {
    // The column's own check box, which places its glyph in any cell; the factory never makes it.
    auto* pclCase = new CChampInterrupteurColonne();
    if (SUCCEEDED(pclCase->hrInitialise()))
      m_pclChampCellule = pclCase;
    else
      pclCase->nLibereReference();
  } else if (SUCCEEDED(pclCreeChampParType(nTypeCellule, &pclObjet)) && pclObjet) {
    // A type without a factory entry raises 10012 here, as the column's creation does.
    m_pclChampCellule = dynamic_cast<CChamp*>(pclObjet);
    if (!m_pclChampCellule) pclObjet->nLibereReference();
  }
  if (!m_pclChampCellule) return;
  if (nTypeCellule == ox::kColumnKindCheckBox) {
    m_nLargeurInitiale = ox::kColumnWidthCheckBox;
    m_nLargeurRefAncrage =
        m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(ox::kColumnWidthCheckBox) : ox::kColumnWidthCheckBox;
    m_nLargeur = m_nLargeurRefAncrage;
    m_nGenreTexte = 1;
  }
  if (m_pclProprietaire) m_pclChampCellule->SetProprietaire(m_pclProprietaire);
  AdapteChampCellule(true);
  switch (nTypeCellule) {
    case ox::kColumnKindCheckBox:
      m_bCelluleTexte = 0;
      break;
    case kTypeCelluleImage:
      m_bCelluleTexte = 0;
      m_bDrapeau16 = 0;
      m_bSaisissable = 0;
      m_nGenreTexte = 1;
      m_nGenreTexteSecondaire = 1;
      break;
    case ox::kColumnKindProgress:
      m_bCelluleTexte = 0;
      m_bSaisissable = 0;
      m_bDrapeau16 = 1;
      m_nGenreTexte = 1;
      m_nGenreTexteSecondaire = 1;
      break;
    default:
      break;
  }
  // A rating cell's code runs as the column's: it takes the column's identifier.
  if (nTypeCellule == kTypeCelluleNotation) m_pclChampCellule->SetIdentifiant(nGetIdentifiant());
  // TODO(table): a new cell control's own field for its kind: the edit's and the image's field cleared, the progress
  // bar style's field set to 1 and the rating's mode word set to 4. The descriptions of those controls only say
  // that the column sets them, not which of their settings they are or what reads them.
  // A combo cell types into its edit part.
  if (nTypeCellule == ox::kColumnKindCombo)
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampCellule)) pclCombo->CreeChampSaisie();
}

CColonne::~CColonne() {
  DetacheLiens();
  if (CChamp* pclChamp = std::exchange(m_pclChampCellule, nullptr)) {
    pclChamp->DetruitFenetre();
    // A windowless cell control may have made its view and its controller to draw the cells.
    pclChamp->DetruitVues();
    pclChamp->nLibereReference();
  }
  delete m_pclStyle;
  SetSurlignageDessin(nullptr);
  EffaceGestionnairesLignes();
}

void CColonne::AdapteChampCellule(bool bPremiere) {
  if (!m_pclChampCellule) return;
  // Every cell control draws a plain frame in its column.
  CElementStyle* pclStyle = m_pclChampCellule->pclGetStyle();
  if (!pclStyle) return;
  pclStyle->cadre().SetGenre(kGenreCadreFond);
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    if (auto* pclStyleSaisie = dynamic_cast<CElementStyleSaisie*>(pclStyle)) {
      pclStyleSaisie->nMargeGauche = kMargeSaisieGauche;
      pclStyleSaisie->nMargeDroite = kMargeSaisieDroite;
      pclStyleSaisie->cadreChamp.SetGenre(kGenreCadreFond);
    }
    // A new edit cell of a table that shows its rules, or of no table, keeps a sunken frame.
    if (bPremiere && (!m_pclProprietaire || m_pclProprietaire->bModeAffichageRegles()))
      pclStyle->cadre().SetGenre(ox::kFrameSunkenLine);
    // A multi-line edit cell's scroll bar looks like its table's.
    auto* pclStyleSaisie = dynamic_cast<CElementStyleSaisie*>(pclStyle);
    auto* pclStyleListe =
        m_pclProprietaire ? dynamic_cast<CElementStyleListe*>(m_pclProprietaire->pclGetStyle()) : nullptr;
    if (pclStyleSaisie && pclStyleListe) pclStyleSaisie->etats.Copie(pclStyleListe->etats);
  }
  if (m_nTypeCellule == ox::kColumnKindCheckBox) {
    // One option without a caption: the cell's value is its check state, a caption is drawn beside it by the cell.
    if (auto* pclCase = dynamic_cast<CChampInterrupteur*>(m_pclChampCellule)) {
      if (pclCase->nGetNbOptions() != 1) pclCase->SetNbOptions(1);
      pclCase->SetLibelleOption(0, L"");
    }
    // The box takes the default colours and a plain frame.
    if (auto* pclStyleCase = dynamic_cast<CElementStyleInterrupteur*>(pclStyle)) {
      pclStyleCase->nCouleur1 = ox::kCouleurDefaut;
      pclStyleCase->nCouleur2 = ox::kCouleurDefaut;
      pclStyleCase->cadre1.SetGenre(kGenreCadreFond);
    }
  }
  if (m_nTypeCellule == ox::kColumnKindCombo) {
    // The combo draws no margin or frame of its own in a cell; its edit part keeps an edit cell's text margins.
    if (auto* pclStyleCombo = dynamic_cast<CElementStyleCombo*>(pclStyle)) {
      pclStyleCombo->nMargeGauche = 0;
      pclStyleCombo->nMargeDroite = 0;
      pclStyleCombo->cadreChamp.SetGenre(kGenreCadreFond);
      CElementStyleSaisie& partie = pclStyleCombo->partieSaisie();
      partie.cadre().SetGenre(kGenreCadreFond);
      partie.cadreChamp.SetGenre(kGenreCadreFond);
      partie.nMargeGauche = kMargeSaisieGauche;
      partie.nMargeDroite = kMargeSaisieDroite;
      // Its drop-down's scroll bar looks like its table's.
      auto* pclStyleListe =
          m_pclProprietaire ? dynamic_cast<CElementStyleListe*>(m_pclProprietaire->pclGetStyle()) : nullptr;
      if (pclStyleListe) pclStyleCombo->liste().etats.Copie(pclStyleListe->etats);
      // Its drop-down's rows align their texts as the column's cells do.
      CAttributsLigne& lignes = pclStyleCombo->liste().ligne;
      for (CStyleTexte* pclTexte : {&lignes.styleNormal, &lignes.styleSecond})
        pclTexte->SetAlignement(static_cast<uint32_t>(m_nGenreTexteSecondaire), static_cast<uint32_t>(m_nGenreTexte));
    }
  }
  // A new image cell centres its picture and takes magenta as the transparent colour.
  if (bPremiere && m_nTypeCellule == kTypeCelluleImage)
    if (auto* pclImage = dynamic_cast<CChampImage*>(m_pclChampCellule)) {
      CParamImage& parametres = pclImage->ParamImage();
      parametres.SetModeAffichage(kModeAffichageImageCellule);
      parametres.SetCouleurTransparente(kCouleurTransparenteImageCellule);
      parametres.SetGenre(kGenreImageCellule);
    }
  // TODO(table): the check box's two option words set to 1, the progress bar style's two settings given 1 and 45,
  // and the combo drop-down list style's word cleared, its word set to 1 under a combo button mode of 0 and its word
  // taken from the table's style: no description of the check box's options, of the progress bar's style or of the
  // list style names those words or says what reads them.
}

void CColonne::SetNomImage(const wchar_t* pszNom) {
  m_clImage.SetProprietaire(pclGetProprietaire());
  m_clImage.SetNom(pszNom);
  m_clImage.hGetImage();
}

void CColonne::SetCouleurTexteCellule(uint32_t nCouleur) {
  if (!m_pclChampCellule) return;
  if (m_nTypeCellule == ox::kColumnKindCombo) {
    // A combo cell's edit part takes an edit cell's margins and the colour.
    if (auto* pclStyleCombo = dynamic_cast<CElementStyleCombo*>(m_pclChampCellule->pclGetStyle())) {
      CElementStyleSaisie& partie = pclStyleCombo->partieSaisie();
      partie.nMargeGauche = kMargeSaisieGauche;
      partie.nMargeDroite = kMargeSaisieDroite;
      partie.nCouleurTexte = nCouleur;
    }
    return;
  }
  if (m_nTypeCellule != ox::kColumnKindEdit) return;
  auto* pclStyle = dynamic_cast<CElementStyleSaisie*>(m_pclChampCellule->pclGetStyle());
  if (!pclStyle) return;
  const bool bModele = pclStyle->cadreChamp.nGenre == ox::kFrameModel;
  pclStyle->nMargeGauche = bModele ? 0 : kMargeSaisieGauche;
  pclStyle->nMargeDroite = bModele ? 0 : kMargeSaisieDroite;
  pclStyle->nCouleurTexte = nCouleur;
}

const int32_t* CColonne::pnGetListeEvenements() const {
  return m_pclProprietaire && m_pclProprietaire->bModeAffichageRegles() ? kEvenementsRegles : kEvenements;
}

const int32_t* CColonne::pnGetListeEvenementsB() const { return kEvenementsB; }

void CColonne::Release() {
  m_bIndiceTableau = 0;
  // The last reference goes while the table is in its window: the cell control leaves that window's indexes and
  // list now, while the window lives. A table out of every window took its cell controls out with it.
  if (nGetReferences() == 1) QuitteFenetre();
  nLibereReference();
}

void CColonne::QuitteFenetre() {
  if (!m_pclProprietaire || !m_pclChampCellule) return;
  CChamp* pclFenetre = m_pclChampCellule->pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre == m_pclProprietaire->pclGetChampFenetreMere()) {
    if (CConteneurChamps* pclConteneur = m_pclChampCellule->pclGetConteneur())
      pclConteneur->DesindexeChamp(m_pclChampCellule);
    ox::SuitFenetreHote(*m_pclChampCellule, nullptr, nullptr);
  }
  if (m_pclChampCellule->hGetHwnd()) m_pclChampCellule->DetruitFenetre();
}

void CChampTable::SetFenetreMere(CChamp* pclFenetre) {
  CChamp* pclAncienne = pclGetChampFenetreMere();
  CChampListe::SetFenetreMere(pclFenetre);
  // The break zones' controls leave the window that the table leaves, and join the one it enters.
  if (pclAncienne != pclFenetre)
    for (CRuptureTable* pclRupture : m_ruptures.tabRuptures) pclRupture->SuitFenetre(pclAncienne, pclFenetre);
  // So do the internal windows that it hosts.
  if (pclAncienne != pclFenetre) SuitFenetreFenetresHebergees(pclFenetre);
  // A table leaves its window's containers with the window (it may keep naming one that the closing window frees
  // next); entering a window, the cell controls keep the container they were made in until the table has one.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CChamp* pclCellule = m_tabColonnes[c]->pclGetChampCellule();
    if (!pclCellule || pclCellule->pclGetChampFenetreMere() == pclFenetre) continue;
    CConteneurChamps* pclConteneur =
        Hierarchie().pclConteneur ? Hierarchie().pclConteneur : pclCellule->pclGetConteneur();
    ox::SuitFenetreHote(*pclCellule, pclFenetre, pclFenetre ? pclConteneur : nullptr);
  }
}

// ---- The class of a table's ordinary columns

CColonneTable::CColonneTable(CChamp* pclProprietaire, const wchar_t* pszNom, int32_t nTypeCellule)
    : CColonne(pclProprietaire, pszNom, nTypeCellule) {}
