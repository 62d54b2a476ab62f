/*
 * Keeps the optional features of one control as counted entries and turns their on or off state
 * into a set of blocked members and back. Entries don't store that state: they ask the state
 * holder by feature number, and a list made without a holder answers for itself from its own
 * blocked set. A list is built from a table ended by number 0, or filled by copying another list's
 * entries. Saving writes a versioned record of blocked members rather than feature numbers, and
 * loading switches every entry according to that set.
 */
#include "controls/base/control_feature_list.h"

#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "controls/base/automatic_features.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "core/text/host_texts.h"
#include "draw/styles/versioned_record.h"

namespace {
// Two 32-bit words, which hold members 0 to 63.
constexpr uint32_t kLowMembersBytes = 8;
}  // namespace

// ---- Entries

CFonctionnaliteChamp::CFonctionnaliteChamp(ox::IEtatFonctionnalites* pclEtat, int32_t nNumero)
    : m_pclEtat(pclEtat), m_nNumero(nNumero) {}

CFonctionnaliteChamp::~CFonctionnaliteChamp() {
  if (m_pclImage) m_pclImage->nLibere();
}

ICompagnonImage* CFonctionnaliteChamp::pclGetImage() { return m_pclImage ? m_pclImage->pclGetCompagnon() : nullptr; }

// The caller must release the reference added here, whereas pclGetImage adds none to the picture.
IImagePeintre* CFonctionnaliteChamp::pclGetObjetImage() {
  if (m_pclImage) m_pclImage->nAjouteReference();
  return m_pclImage;
}

bool CFonctionnaliteChamp::bEstActive() { return !m_pclEtat || m_pclEtat->bFonctionnaliteActive(m_nNumero); }

void CFonctionnaliteChamp::SetActive(bool bActive) {
  if (m_pclEtat) m_pclEtat->SetFonctionnaliteActive(m_nNumero, bActive);
}

// The number is kept even when nothing can be loaded, so that a copy of the entry can still try
// the same resource. Clearing the pointer after the release leaves no dangling picture when the
// number is 0 or there is no application context.
void CFonctionnaliteChamp::ChargeImage(uint32_t nRessource) {
  m_nRessourceImage = nRessource;
  if (m_pclImage) {
    m_pclImage->nLibere();
    m_pclImage = nullptr;
  }
  if (nRessource && gpclContexteApplication) gpclContexteApplication->nChargeImageBin(nRessource, 0, &m_pclImage);
}

// ---- Lists

CListeFonctionnalitesChamp::CListeFonctionnalitesChamp(ox::IEtatFonctionnalites* pclEtat)
    : m_pclEtat(pclEtat ? pclEtat : this) {}

CListeFonctionnalitesChamp::~CListeFonctionnalitesChamp() {
  // Adopt takes over the list's own reference without adding one, and Reset drops it. An entry
  // that a caller obtained through pclGetEntree outlives the list.
  for (CFonctionnaliteChamp* pclEntree : m_tabEntrees) ox::Reference<CFonctionnaliteChamp>::Adopt(pclEntree).Reset();
}

CListeFonctionnalitesChamp* CListeFonctionnalitesChamp::pclConstruit(const ox::FeatureRow* pTable,
                                                                     ox::IEtatFonctionnalites* pclEtat) {
  if (!pTable || !pclEtat) return nullptr;
  auto* pclListe = new CListeFonctionnalitesChamp(pclEtat);
  for (const ox::FeatureRow* pLigne = pTable; pLigne->nNumero != 0; ++pLigne) {
    CFonctionnaliteChamp* pclEntree = pclListe->pclAjoute(pLigne->nNumero);
    if (pLigne->nTexteHote) {
      CChaine sLibelle;
      // When the host text can't be loaded the entry stays, with an empty label.
      if (bChargeTexteHote(&gstDescripteurModule, pLigne->nTexteHote, sLibelle)) pclEntree->SetLibelle(sLibelle.psz());
    }
    if (pLigne->nRessourceImage) pclEntree->ChargeImage(pLigne->nRessourceImage);
  }
  return pclListe;
}

// The list owns the entry, so the returned pointer carries no reference for the caller. Duplicate
// numbers are not checked; pclCherche then finds the first.
CFonctionnaliteChamp* CListeFonctionnalitesChamp::pclAjoute(int32_t nNumero) {
  auto* pclEntree = new CFonctionnaliteChamp(m_pclEtat, nNumero);
  m_tabEntrees.Ajoute(pclEntree);
  return pclEntree;
}

// The copy answers to this list's state holder, not the source's, and loads its picture again from
// the resource number.
CFonctionnaliteChamp* CListeFonctionnalitesChamp::pclAjouteCopie(const CFonctionnaliteChamp& source) {
  CFonctionnaliteChamp* pclCopie = pclAjoute(source.nGetNumero());
  pclCopie->SetLibelle(source.pszGetLibelle());
  pclCopie->ChargeImage(source.nGetRessourceImage());
  return pclCopie;
}

CFonctionnaliteChamp* CListeFonctionnalitesChamp::pclCherche(int32_t nNumero) const {
  for (CFonctionnaliteChamp* pclEntree : m_tabEntrees)
    if (pclEntree->nGetNumero() == nNumero) return pclEntree;
  return nullptr;
}

void CListeFonctionnalitesChamp::Supprime(int32_t nNumero) {
  for (int32_t i = 0; i < m_tabEntrees.nNombre(); ++i) {
    CFonctionnaliteChamp* pclEntree = m_tabEntrees[i];
    if (pclEntree->nGetNumero() != nNumero) continue;
    m_tabEntrees.Supprime(i);
    ox::Reference<CFonctionnaliteChamp>::Adopt(pclEntree).Reset();
    return;
  }
}

// An entry already in the other list keeps its own label and picture.
void CListeFonctionnalitesChamp::Complete(CListeFonctionnalitesChamp& autre) const {
  for (const CFonctionnaliteChamp* pclEntree : m_tabEntrees)
    if (!autre.pclCherche(pclEntree->nGetNumero())) autre.pclAjouteCopie(*pclEntree);
}

void CListeFonctionnalitesChamp::Copie(CListeFonctionnalitesChamp& autre) const {
  for (const CFonctionnaliteChamp* pclEntree : m_tabEntrees) autre.pclAjouteCopie(*pclEntree);
}

CListeFonctionnalitesChamp* CListeFonctionnalitesChamp::pclClone() const {
  // The null holder makes the clone its own state holder. Copie brings over numbers, labels and
  // pictures, but no on or off state.
  auto* pclClone = new CListeFonctionnalitesChamp(nullptr);
  Copie(*pclClone);
  return pclClone;
}

CFonctionnaliteChamp* CListeFonctionnalitesChamp::pclGetEntree(int32_t i) const {
  if (i < 0 || i >= m_tabEntrees.nNombre()) return nullptr;
  m_tabEntrees[i]->AjouteReference();
  return m_tabEntrees[i];
}

const CEnsemble128& CListeFonctionnalitesChamp::pclEnsembleBloque() {
  m_ensembleBloque.Vide();
  for (CFonctionnaliteChamp* pclEntree : m_tabEntrees)
    if (!pclEntree->bEstActive()) m_ensembleBloque.Union(*GetEnsembleFonctionnalite(pclEntree->nGetNumero()));
  return m_ensembleBloque;
}

void CListeFonctionnalitesChamp::Applique(const CEnsemble128& ensemble) {
  // One shared member is enough to switch a feature off: with members 3 and 70, a set holding only
  // 70 turns it off.
  for (CFonctionnaliteChamp* pclEntree : m_tabEntrees)
    pclEntree->SetActive(!GetEnsembleFonctionnalite(pclEntree->nGetNumero())->bIntersecte(ensemble));
}

bool CListeFonctionnalitesChamp::bFonctionnaliteActive(int32_t nNumero) {
  return !GetEnsembleFonctionnalite(nNumero)->bIntersecte(m_ensembleBloque);
}

void CListeFonctionnalitesChamp::SetFonctionnaliteActive(int32_t nNumero, bool bActive) {
  const CEnsemble128& ensemble = *GetEnsembleFonctionnalite(nNumero);
  if (bActive)
    m_ensembleBloque.Retire(ensemble);
  else
    m_ensembleBloque.Union(ensemble);
}

void CListeFonctionnalitesChamp::Sauve(CTampon& tampon) {
  const CEnsemble128 ensemble = pclEnsembleBloque();
  CFluxMemoire flux;
  flux.EcritEntier(ox::kFeatureListVersion);
  {
    // The inner braces destroy the block object before the stream is rewound and its bytes are
    // taken.
    ox::BlocEcrit bloc(flux);
    // The first two words come ahead of the full set because Charge reads them for every version.
    flux.EcritEntier(ensemble.nMot(0));
    flux.EcritEntier(ensemble.nMot(1));
    ensemble.bEcrit(flux);
  }
  const uint32_t nOctets = flux.nRembobine();
  tampon.AffecteOctets(flux.pDonnees(), nOctets);
}

void CListeFonctionnalitesChamp::Charge(const void* pOctets, uint32_t nTaille) {
  if (!pOctets || nTaille == 0) return;
  CFluxMemoire flux;
  flux.Ecrit(pOctets, nTaille);
  // Writing left the position at the end, so reading must go back to the start.
  flux.Positionne(0, ox::kSeekFromStart);
  const uint32_t version = nLitVersion(flux, ox::kFeatureListOldestReadable, ox::kFeatureListNewestReadable);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  uint32_t mots[2];
  ox::LitOctets(flux, mots, kLowMembersBytes);
  CEnsemble128 ensemble(mots[0], mots[1], 0, 0);
  // A 140201 record stops after the two words. Later ones repeat those members in the full set,
  // which the union absorbs: 3 joined with 3 and 70 gives 3 and 70.
  if (version >= ox::kFeatureListVersion) {
    if (flux.nReste() < 1) ox::ThrowRecordCut(1, 0);
    CEnsemble128 membres;
    membres.Lit(flux);
    ensemble.Union(membres);
  }
  // Applied only once the members are read, so a record that raises an error earlier changes no
  // feature.
  Applique(ensemble);
  bloc.Ferme();
}
