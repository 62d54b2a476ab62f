// The table combo's description record: the combo's record, whose drop-down part is the table's description,
// then the display column's name and two switches; and its plain combo form, where the control describes itself as
// a combo (type 14) and its table as a list box (type 7) whose list style element is made from the table's.
#include "controls/base/control_measure.h"
#include "controls/list/combo/combo_table.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// While it lives, the table wears a list style element of its own: the table's element is kept aside, with a
// reference, and given back at the end whatever happened, the temporary element released with it.
class StyleListeTemporaire {
 public:
  StyleListeTemporaire(CChampComboTable& combo, CChampTable& table) : m_table(table) {
    m_pclPropre = table.pclGetStyleTable();
    if (m_pclPropre) m_pclPropre->AjouteReference();
    m_pclTemporaire = new CElementStyleListe(combo.pclGetMesure());
    m_pclTemporaire->SetChampProprietaire(ox::pclProprietaireCadres(combo));
    m_pclTemporaire->AjouteReference();
    table.SetStyle(m_pclTemporaire);
  }
  StyleListeTemporaire(const StyleListeTemporaire&) = delete;
  StyleListeTemporaire& operator=(const StyleListeTemporaire&) = delete;
  ~StyleListeTemporaire() {
    // The table's reference to the temporary element goes with `SetStyle`, ours after it.
    m_table.SetStyle(m_pclPropre);
    if (m_pclPropre) m_pclPropre->SetChampProprietaire(ox::pclProprietaireCadres(m_table));
    m_pclTemporaire->nLibereReference();
  }
  CElementStyleTable* pclPropre() const { return m_pclPropre; }
  CElementStyleListe& temporaire() const { return *m_pclTemporaire; }

 private:
  CChampTable& m_table;
  CElementStyleTable* m_pclPropre = nullptr;
  CElementStyleListe* m_pclTemporaire = nullptr;
};
}  // namespace

void CChampComboTable::SauveDescriptionType(CFluxMemoire& flux) {
  CChampCombo::SauveDescriptionType(flux);
  flux.EcritChaineUTF8(m_sColonneAffichee.pszOuVide(), true);
  ox::EcritSigne(flux, m_bLargeurPropre);
  ox::EcritSigne(flux, m_tailleListe.bTailleListeMemorisable);
}

void CChampComboTable::ChargeDescriptionType(CFluxMemoire& flux) {
  CChampCombo::ChargeDescriptionType(flux);
  ox::LitTexte(flux, m_sColonneAffichee);
  m_bLargeurPropre = ox::nLitMotSigne(flux);
  // The combo's record carries the size switch too; this one is kept.
  m_tailleListe.bTailleListeMemorisable = ox::nLitMotSigne(flux);
}

void CChampComboTable::EcritDescriptionListe(CFluxMemoire& flux) {
  if (!m_pclTable) return;
  if (m_bModeCombo) return EcritTableCommeListe(flux);
  m_pclTable->SauveDescriptionType(flux);
}

void CChampComboTable::ChargeDescriptionListe(CFluxMemoire& flux) {
  // The drop-down's type word: the drop-down is a table whatever it says.
  ox::nLitMot(flux);
  if (!m_pclTable) throw _CXErrorModule1(ox::kErrorNotAvailable, L"CChampTable");
  if (m_bModeCombo) return LitTableCommeListe(flux);
  m_pclTable->bLitDescription(flux);
}

void CChampComboTable::EcritTableCommeListe(CFluxMemoire& flux) {
  CFluxMemoire brouillon;
  if (CElementStyleTable* pclStyle = m_pclTable->pclGetStyleTable()) pclStyle->CElementStyleListe::Ecrit(brouillon);
  brouillon.nRembobine();
  const StyleListeTemporaire style(*this, *m_pclTable);
  if (style.pclPropre()) style.temporaire().Lit(brouillon);
  const uint32_t nDebut = flux.nPosition();
  m_pclTable->CChampListe::EcritDescription(flux);
  const uint32_t nFin = flux.nPosition();
  flux.Positionne(int32_t(nDebut), ox::kSeekFromStart);
  flux.EcritEntier(uint32_t(ox::kComboTablePlainDropDownType));
  flux.Positionne(int32_t(nFin), ox::kSeekFromStart);
}

void CChampComboTable::LitTableCommeListe(CFluxMemoire& flux) {
  const StyleListeTemporaire style(*this, *m_pclTable);
  m_pclTable->CChampListe::bChargeDescription(flux);
  if (!style.pclPropre()) return;
  CFluxMemoire brouillon;
  style.temporaire().Ecrit(brouillon);
  brouillon.nRembobine();
  style.pclPropre()->CElementStyleListe::Lit(brouillon);
}

void CChampComboTable::SauveCommeCombo(CFluxMemoire& flux) {
  m_bModeCombo = 1;
  const ox::ScopeExit fin([this] { m_bModeCombo = 0; });
  CChampCombo::SauveDescriptionType(flux);
}

void CChampComboTable::ChargeCommeCombo(CFluxMemoire& flux) {
  // The type word, read by the checked reader: a buffer shorter than it is refused.
  ox::nLitMot(flux);
  // A record that the reader refuses leaves the control in its own mode: later saves describe a table combo.
  m_bModeCombo = 1;
  const ox::ScopeExit fin([this] { m_bModeCombo = 0; });
  CChampCombo::ChargeDescriptionType(flux);
}
