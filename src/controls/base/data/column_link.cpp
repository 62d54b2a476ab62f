#include "controls/base/data/column_link.h"

#include "controls/base/control.h"
#include "controls/base/data/column_totals.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The table that shows a control in its rows: the table that owns it (a column's control), else the control whose
// container holds it (a control of one of the table's break zones); null when that is no table.
ox::TableLiee* pclTableDuParent(CChamp& control) {
  CChamp* parent = control.pclGetDetenteur();
  if (!parent || parent == &control) parent = control.pclGetChampParent();
  return parent && parent != &control ? dynamic_cast<ox::TableLiee*>(parent) : nullptr;
}
}  // namespace

CLienColonne* CLienColonne::pclCree(CChamp* control) {
  return pclCree(control, control ? pclTableDuParent(*control) : nullptr);
}

CLienColonne* CLienColonne::pclCree(CChamp* control, ox::TableLiee* table) {
  auto* link = new CLienColonne;
  link->m_champ = control;
  link->m_table = table;
  if (table) {
    link->m_colonneChamp = table->nGetIndiceColonneDuChamp(control);
    link->Resout();
  }
  return link;
}

void CLienColonne::SetSource(int32_t kind, const wchar_t* name) {
  m_genreSource = kind;
  m_nomSource.Affecte(name);
}

void CLienColonne::Resout() {
  if (!m_table) return;
  const wchar_t* name = m_nomSource.pszOuVide();
  switch (m_genreSource) {
    case ox::kSourceNomAccepte:
      m_colonneSource = m_table->nChercheColonne(name);
      break;
    case ox::kSourceNomColonne: {
      // By its name, else the column bound to the item of that name.
      m_colonneSource = m_table->nChercheColonne(name);
      if (m_colonneSource >= 0) break;
      const int32_t second = m_table->nChercheColonneLiee(name);
      m_colonneSource = second >= 0 && m_table->bAccepteColonne(second) ? second : ox::kAucuneColonne;
      break;
    }
    case ox::kSourceChamp:
      m_colonneSource = m_nomSource.bVide() ? ox::kAucuneColonne : m_table->nColonneDuChamp(name);
      break;
    default:
      m_colonneSource = ox::kAucuneColonne;
      break;
  }
}

void CLienColonne::ActualiseIndex() {
  if (m_table) m_colonneChamp = m_table->nGetIndiceColonneDuChamp(m_champ);
}

void CLienColonne::CommencePlage(int64_t row) {
  m_ligne = row;
  m_somme.Vide();
  m_compte.Vide();
  if (m_table && m_colonneSource >= 0) m_table->PrepareSomme(m_colonneSource, m_somme);
}

void CLienColonne::AppliqueValeur(const CValeur& value) {
  switch (m_mode) {
    case ox::kLienSomme:
      if (bValeurCumulable(value)) CumuleSomme(value, m_somme);
      break;
    case ox::kLienMoyenne:
      CumuleMoyenne(value, m_somme, m_compte);
      break;
    case ox::kLienCompte:
      CumuleCompte(nullptr, value, m_compte);
      break;
    default:
      break;
  }
}

void CLienColonne::LitValeur(int64_t row) {
  if (!m_table) return;
  if (m_colonneSource < 0) {
    if (m_mode == ox::kLienCompte) AppliqueValeur(CValeur(0));
    return;
  }
  CValeur cell;
  if (!m_table->bGetValeurCellule(m_colonneSource, row, cell)) return;
  // A sum or an average over a duration or a numeric column adds durations or numbers, not the texts its cells
  // hold.
  CValeur read;
  if (m_mode != ox::kLienCompte && cell.bEstChaine() && bValeurCumulable(cell) &&
      m_table->bLitTexteColonne(m_colonneSource, cell, read)) {
    AppliqueValeur(read);
    return;
  }
  AppliqueValeur(cell);
}

void CLienColonne::EcritValeur(int64_t row) {
  if (!m_table) return;
  ActualiseIndex();
  if (m_colonneChamp < 0) return;
  CValeur value;
  switch (m_mode) {
    case ox::kLienSomme:
      value.Affecte(m_somme);
      break;
    case ox::kLienMoyenne: {
      CValeur sum(m_somme), count(m_compte);
      TermineMoyenne(sum, count);  // empty when nothing was counted
      value.Affecte(sum);
      break;
    }
    case ox::kLienCompte:
      value.Affecte(m_compte);
      break;
    default:
      break;
  }
  if (value.nCode() == 0) return;
  m_table->SetValeurCellule(m_colonneChamp, m_ligne, value);
  m_table->RafraichitLigne(m_ligne);
  if (row == m_ligne) return;
  m_table->SetValeurCellule(m_colonneChamp, row, value);
  m_table->RafraichitLigne(row);
}

void CLienColonne::Ecrit(CFluxMemoire& stream) const {
  stream.EcritEntier(ox::kVersionLienColonne);
  ox::BlocEcrit block(stream);
  ox::EcritSigne(stream, m_mode);
  ox::EcritSigne(stream, m_genreSource);
  ox::EcritTexteCompact(stream, m_nomSource);
}

void CLienColonne::Lit(CFluxMemoire& stream) {
  ox::nLitMot(stream);  // any version: later ones only append fields
  ox::BlocLu block(stream);
  block.Ouvre();
  const int32_t mode = ox::nLitMotSigne(stream);
  const int32_t kind = ox::nLitMotSigne(stream);
  CChaine name;
  ox::LitTexte(stream, name);
  if (block.nTaille() != 0) block.Ferme();
  m_mode = mode;
  m_genreSource = kind;
  m_nomSource.AffecteChaine(name);
  Resout();
}
