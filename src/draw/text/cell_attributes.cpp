#include "draw/text/cell_attributes.h"

#include <windows.h>

#include <ox220obj/root_object.h>

#include "controls/base/control.h"
#include "controls/base/control_cloning.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/window_display_services.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/strings/wide_string.h"
#include "draw/fills/fill.h"
#include "draw/highlight/search_highlight.h"

namespace {
// The number of the next copy of a column's control made for a cell, for the life of the process.
int32_t gnNumeroCopieCellule = 1;

// The row owner that shows the column's control in its rows (a table, a tree, a looper), null for a control that
// no row owner shows.
CChamp* pclHoteColonne(CChamp& champColonne) { return champColonne.pclGetConteneurGestionnaire(); }

// The cell's copy goes: off the focus, out of its window and its container, its native window closed.
void LibereCopieCellule(CChamp& copie) {
  const ox::Reference<CChamp> garde(&copie);
  if (ox::WindowDisplayServices* pclServices = copie.pclGetServicesAffichageMere())
    if (pclServices->pclGetChampEnCours() == &copie) pclServices->SetChampEnCours(nullptr);
  if (const HWND hCopie = copie.hGetHwnd()) {
    const HWND hFocus = GetFocus();
    // The focus moves to the window that holds the copy.
    if (hFocus && (hFocus == hCopie || IsChild(hCopie, hFocus))) SetFocus(GetParent(hCopie));
  }
  if (ox::WindowDisplayServices* pclServices = copie.pclGetServicesAffichageMere()) pclServices->OublieChamp(&copie);
  // The column's control may already be gone: the copy asks nothing more of it.
  copie.Hierarchie().pclProprietaire = nullptr;
  if (CConteneurChamps* pclConteneur = copie.pclGetConteneur()) pclConteneur->RetireChamp(&copie, 0);
  if (copie.hGetHwnd()) copie.DetruitFenetre();
  copie.nLibereReference();
}
}  // namespace

CInfoCellule::CInfoCellule(CSourceDPI* source) : CStyleTexte(source) {}

CInfoCellule::~CInfoCellule() {
  if (m_fond) m_fond->nLibere();
  if (CChamp* pclCopie = std::exchange(m_champ, nullptr)) LibereCopieCellule(*pclCopie);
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

CChamp* CInfoCellule::pclGetChamp(CChamp* columnControl, uint32_t nOptionsHote) {
  if (m_champ || !columnControl) return m_champ;
  CChamp* pclHote = pclHoteColonne(*columnControl);
  if (!pclHote) return nullptr;
  // The copy lies where its row owner lies, its native window in the owner's; an HTML owner has no window object
  // of its own to give it, so the copy takes the column's control's.
  CDemandeDuplication demande;
  demande.pclConteneur = pclHote->pclGetConteneur();
  // A number whose name another control holds is passed over: retrying it would fail for every later copy.
  CChaine sNom;
  sNom.Formate(L"__%s[%d]", pclHote->pszGetNom(), gnNumeroCopieCellule);
  if (CConteneurChamps* pclCible = demande.pclConteneur ? demande.pclConteneur : columnControl->pclGetConteneur())
    while (pclCible->pclChercheParNom(sNom.psz()) && gnNumeroCopieCellule < INT32_MAX)
      sNom.Formate(L"__%s[%d]", pclHote->pszGetNom(), ++gnNumeroCopieCellule);
  demande.pszNom = sNom.psz();
  demande.nMode = ox::kCopieSousChamp;
  demande.hParent = pclHote->hGetHwnd();
  demande.nOptionsHote = nOptionsHote;
  demande.pclProprietaire = columnControl;
  if (pclHote->nGetTypeChamp() == ox::nIdType(ox::ControlType::Html))
    demande.pclFenetreProprietaire = columnControl->pclGetChampFenetreMere();
  CXError erreur;
  CChamp* pclCopie = nullptr;
  try {
    pclCopie = pclDupliqueChamp(*columnControl, demande, &erreur);
  } catch (const CXError&) {
    pclCopie = nullptr;
  }
  // Without a copy the cell shows the column's control, as every other cell does.
  if (!pclCopie) return nullptr;
  // Only a copy made takes up its number; a failure for another cause leaves it to the next copy.
  ++gnNumeroCopieCellule;
  pclCopie->SetProprietaire(columnControl);
  pclCopie->AjouteReference();
  m_champ = pclCopie;
  pclCopie->PrepareAffichage();
  return m_champ;
}
