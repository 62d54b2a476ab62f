// The column's description record: its name, identifier, widths, title, options and link, its cell control's own
// description, then a block of the later fields and the special-row handlers, and a trailer.
#include <utility>

#include "controls/base/control.h"
#include "controls/base/part_description.h"
#include "controls/table/table/table_column.h"
#include "core/containers/growable_array.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The eight words of the options, read as one block.
constexpr int32_t kMotsOptions = 8;

void EcritMot(CFluxMemoire& flux, int32_t n) { ox::EcritSigne(flux, n); }
void EcritTexte(CFluxMemoire& flux, const CChaine& s) { flux.EcritChaineUTF8(s.psz(), true); }
void EcritTexte(CFluxMemoire& flux, const wchar_t* psz) { flux.EcritChaineUTF8(psz, true); }
}  // namespace

// Writes the fields in the order LitDescription reads them back. A new field needs its place in
// both methods and a version threshold on the reading side; otherwise the fields after it in older
// records would be read from the wrong position. The cell control must exist, because its
// description is embedded without a test.
void CColonne::EcritDescription(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kColumnVersion);
  EcritTexte(flux, pszGetNom());
  flux.EcritEntier64(nGetIdentifiant());
  EcritMot(flux, m_nLargeurInitiale);
  EcritTexte(flux, m_sTitre);
  // LitDescription reads these eight words by index, so their order is fixed. The eighth, m_bLiee,
  // only fills its place, as the reader takes nothing from it.
  for (int32_t n : {m_nGenreTexte, m_nGenreTexteSecondaire, m_nLargeurMin, m_bDrapeau16, m_bDrapeau17, m_bFigee,
                    m_bSaisissable, m_bLiee})
    EcritMot(flux, n);
  EcritTexte(flux, m_sLiaison);
  EcritMot(flux, m_nTypeCellule);
  // The cell control's own description starts with its type word.
  m_pclChampCellule->SauveDescriptionType(flux);
  // The closing 0 fills the reserved word that the reader steps over.
  for (int32_t n :
       {m_bDrapeau18, m_bVisibleOuverture, m_nModeBoutonCombo, m_bMultiligne, m_bCelluleTexte, m_nOptionEC, 0})
    EcritMot(flux, n);
  {
    // The inner braces end the block before the trailer is written, so the trailer lies outside
    // it, and the reader looks for it after closing its own block.
    ox::BlocEcrit bloc(flux);
    flux.EcritEntier(m_nEllipse);
    flux.EcritEntier(m_nMasqueOptions);
    EcritMot(flux, m_bRetourLigne);
    EcritTexte(flux, L"");
    EcritMot(flux, m_nProp154);
    EcritMot(flux, m_bNonProp170);
    EcritMot(flux, m_nProp176);
    EcritTexte(flux, m_clImage.sGetNom());
    EcritMot(flux, m_nProp326);
    EcritGestionnairesLignes(flux);
  }
  flux.EcritEntier(ox::kColumnTrailer);
}

void CColonne::LitNomEtIdentifiant(CFluxMemoire& flux) {
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  SetNom(sNom.psz());
  // The low half comes first, and separate statements fix the order of the two reads. The widening
  // must precede the shift, since a 32-bit value cannot be shifted by 32. Halves 5 and 1 give
  // 4294967301.
  const uint32_t nBas = ox::nLitMot(flux);
  const uint32_t nHaut = ox::nLitMot(flux);
  SetIdentifiant((uint64_t(nHaut) << 32) | nBas);
}

// Loads into a column whose cell control already exists; the stored control type is dropped, so
// m_nTypeCellule stays as it was. A field newer than the record keeps the value the column had.
// Only the word wrap gets a default instead, and only in records that reach the cell control part.
void CColonne::LitDescription(CFluxMemoire& flux) {
  const uint32_t v = nLitVersion(flux, ox::kColumnVersionLowest, ox::kColumnVersionHighest);
  LitNomEtIdentifiant(flux);
  m_nLargeurInitiale = ox::nLitMotSigne(flux);
  // The record holds the width at 96 dpi, while the working width and the anchoring reference
  // start at the owner's DPI.
  m_nLargeur = m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLargeurInitiale) : m_nLargeurInitiale;
  m_nLargeurRefAncrage = m_nLargeur;
  // A title of older tools is 8-bit text in the code page of its table's texts.
  const uint32_t nPageCode = m_pclProprietaire ? m_pclProprietaire->nGetPageCode() : 0;
  ox::LitTexte(flux, m_sTitre, nPageCode != 0 ? nPageCode : ox::kLegacyCodePage);
  int32_t mots[kMotsOptions];
  ox::LitOctets(flux, mots, sizeof(mots));
  // A kind above the highest known one is read as 0.
  m_nGenreTexte = mots[0] > ox::kColumnTextKindHighest ? 0 : mots[0];
  m_nGenreTexteSecondaire = mots[1];
  m_nLargeurMin = mots[2];
  m_bDrapeau16 = mots[3];
  m_bDrapeau17 = mots[4];
  m_bFigee = mots[5];
  m_bSaisissable = mots[6];
  // The link flag follows the link text, not the stored word.
  ox::LitTexte(flux, m_sLiaisonLue);
  SetLiaison(m_sLiaisonLue.psz());
  if (v >= ox::kColumnVersionCellControl) {
    ox::nLitMot(flux);  // the cell control type: the control exists already
    ox::nLitMot(flux);  // the cell control's own type word
    ox::ChargeDescriptionRetenue(*m_pclChampCellule, flux);
    m_bDrapeau18 = ox::nLitMotSigne(flux);
    if (v >= ox::kColumnVersionVisibleAtOpening) m_bVisibleOuverture = ox::nLitMotSigne(flux);
    // This also runs for records without the opening flag, which pass on the value the column
    // already had.
    m_bVisible = m_bVisibleOuverture;
    m_bDejaVisible = m_bVisibleOuverture;
    if (v >= ox::kColumnVersionComboButton) m_nModeBoutonCombo = ox::nLitMotSigne(flux);
    m_bMultiligne = ox::nLitMotSigne(flux);
    if (v >= ox::kColumnVersionTextCell) m_bCelluleTexte = ox::nLitMotSigne(flux);
    m_nOptionEC = ox::nLitMotSigne(flux);
    ox::nLitMot(flux);  // reserved
    ox::BlocLu bloc(flux);
    if (v >= ox::kColumnVersionBlock) bloc.Ouvre();
    if (v >= ox::kColumnVersionEllipsis) m_nEllipse = ox::nLitMot(flux);
    if (v >= ox::kColumnVersionOptionMask) m_nMasqueOptions = ox::nLitMot(flux);
    // A record with a block but no wrap word gets 0, and one older than the block gets 1.
    if (v >= ox::kColumnVersionWordWrap)
      m_bRetourLigne = ox::nLitMotSigne(flux);
    else
      m_bRetourLigne = v < ox::kColumnVersionBlock ? 1 : 0;
    if (v >= ox::kColumnVersionUnusedText) {
      CChaine sInutilise;
      ox::LitTexte(flux, sInutilise);
    }
    if (v >= ox::kColumnVersionProperty154) m_nProp154 = ox::nLitMotSigne(flux);
    if (v >= ox::kColumnVersionProperty170) m_bNonProp170 = ox::nLitMotSigne(flux);
    if (v >= ox::kColumnVersionProperty176) m_nProp176 = ox::nLitMotSigne(flux);
    if (v >= ox::kColumnVersionImage) {
      CChaine sNomImage;
      ox::LitTexte(flux, sNomImage);
      SetNomImage(sNomImage.psz());
    }
    if (v >= ox::kColumnVersionProperty326) m_nProp326 = ox::nLitMotSigne(flux);
    if (v >= ox::kColumnVersionHandlers) LitGestionnairesLignes(flux);
    if (bloc.nTaille() != 0) bloc.Ferme();
    ox::nLitMot(flux);  // the trailer, not checked
  }
  // Comes last and for every version, once the fields it may depend on are loaded.
  AdapteChampCellule(false);
}

void CColonne::SauveDansTampon(CTampon& tampon) {
  CFluxMemoire flux;
  EcritDescription(flux);
  tampon.AffecteOctets(flux.pDonnees(), flux.nTaille());
}

void CColonne::ChargeDepuisTampon(const CTampon& tampon) {
  CFluxMemoire flux;
  flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  // Writing leaves the position behind the data, so reading has to be sent back to the start.
  flux.Positionne(0, ox::kSeekFromStart);
  LitDescription(flux);
}
