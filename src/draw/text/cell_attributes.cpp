#include "draw/text/cell_attributes.h"

#include <ox220obj/root_object.h>

#include "core/colours/colour.h"
#include "draw/fills/fill.h"
#include "draw/highlight/search_highlight.h"

CInfoCellule::CInfoCellule(CSourceDPI* source) : CStyleTexte(source) {}

CInfoCellule::~CInfoCellule() {
  if (m_fond) m_fond->nLibere();
  SetSurlignage(nullptr);
  for (ISupportCellule*& pclSupport : apclSupports)
    if (ISupportCellule* pcl = std::exchange(pclSupport, nullptr)) pcl->LibereSupport();
  if (IObjetRacine* pcl = std::exchange(pclObjet, nullptr)) pcl->nLibereReference();
}

void CInfoCellule::SetSurlignage(CSurlignageRecherche* highlight) {
  CSurlignageRecherche* previous = std::exchange(m_surlignage, highlight);
  if (!previous || previous == highlight) return;
  previous->Libere();
  previous->Release();
}

void CInfoCellule::SetGenre(int32_t kind) {
  m_genre = kind;
  if (kind < ox::kGenreCelluleBoutonPremier || kind > ox::kGenreCelluleBoutonDernier) return;
  if (nGetCouleur() == ox::kCouleurDefaut || nGetCouleur() == ox::kSansCouleur) SetCouleur(ox::kCouleurTexteBouton);
}

void CInfoCellule::SetFond(const CFond& fill) {
  if (!m_fond) m_fond = new CFond;
  m_fond->Copie(fill);
  m_genre = ox::kGenreCelluleFond;
}

void CInfoCellule::Copie(const CInfoCellule& source) {
  if (m_fond) std::exchange(m_fond, nullptr)->nLibere();
  CStyleTexte::Copie(source);
  m_genre = source.m_genre == ox::kGenreCelluleFond ? 0 : source.m_genre;
  nMot2 = source.nMot2;
}

void CInfoCellule::SetPropriete(int32_t property, const CValeur& value) {
  if (!m_proprietes) m_proprietes = std::make_unique<std::vector<std::pair<int32_t, CValeur>>>();
  for (auto& [number, held] : *m_proprietes) {
    if (number != property) continue;
    held.Affecte(value);
    return;
  }
  m_proprietes->emplace_back(property, value);
}

const CValeur* CInfoCellule::pclGetPropriete(int32_t property) const {
  if (!m_proprietes) return nullptr;
  for (const auto& [number, held] : *m_proprietes)
    if (number == property) return &held;
  return nullptr;
}

void CInfoCellule::RetirePropriete(int32_t property) {
  if (!m_proprietes) return;
  std::erase_if(*m_proprietes, [property](const auto& entry) { return entry.first == property; });
}

CChamp* CInfoCellule::pclGetChamp(CChamp* /*columnControl*/) {
  // TODO(table): with the table that hosts the column's control, the cell gets its own copy of that control,
  // named "__%s[%d]" after the table and a process-wide sequence number, owned by the column's control; the cell
  // keeps it in `m_champ`, takes it off the focus and out of its window and releases it when it goes.
  return m_champ;
}
