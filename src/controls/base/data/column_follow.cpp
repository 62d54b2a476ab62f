/*
 * Keeps a control aligned with a table column as the column moves, changes width or is hidden.
 * Reading the record only stores the column's name; Resout must then find the column, register the
 * link with it and note the starting offset and width. The following methods work out the
 * control's place from those two values and do nothing without a column. Link and column point at
 * each other, so Delie breaks both sides, while Detache drops only the link's own.
 */
#include "controls/base/data/column_follow.h"

#include "controls/base/control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace ox::follow {

CLienColonne::CLienColonne(CChamp* pclChamp) : m_pclChamp(pclChamp) {}

// The column must not keep a pointer to a link that is gone.
CLienColonne::~CLienColonne() { Delie(); }

int32_t CLienColonne::AjouteReference() { return ++m_nRef; }

int32_t CLienColonne::Release() {
  const int32_t nReste = --m_nRef;
  if (nReste == 0) delete this;
  return nReste;
}

// Bit 0 asks for the object to be deleted, whatever its reference count; without it only the link
// is broken.
void OXTHISCALL CLienColonne::Detruit(uint32_t nFlags) {
  if (nFlags & 1) {
    delete this;
    return;
  }
  Delie();
}

void* OXTHISCALL CLienColonne::pclGetInterface() {
  AjouteReference();
  return nullptr;  // its creation of an interface object makes none
}

int32_t CLienColonne::nGetDpi() { return m_pclChamp ? m_pclChamp->nGetDpi(1) : USER_DEFAULT_SCREEN_DPI; }

void CLienColonne::Resout() {
  if (m_sNomColonne.bVide() || !m_pclChamp) return;
  CChamp* pclFenetre = m_pclChamp->pclGetChampFenetreMere();
  // A column is no control of the window's index: the window's controls are asked in turn, tables answering for
  // their columns.
  CObjet* pclObjet = pclFenetre ? pclFenetre->pclChercheObjet(m_sNomColonne.psz(), kFindDescend) : nullptr;
  auto* pclColonne = pclObjet ? dynamic_cast<FollowedColumn*>(pclObjet->pclCommeColonne()) : nullptr;
  if (!pclColonne) return;
  // The old link is broken only once a new column is found, so a failed search keeps it. Doing it
  // before registering avoids a double entry when the column is the same.
  Delie();
  m_pclColonne = pclColonne;
  pclColonne->AjouteLien(this);
  const RECT rect = GetRectColonne();
  // At 120 DPI a control at 200 stands at 250 pixels; with the column's left edge at 100 the
  // offset is 150.
  m_nDecalage = MulDiv(m_pclChamp->Geometrie().nX96, nGetDpi(), USER_DEFAULT_SCREEN_DPI) - rect.left;
  m_nLargeurColonne = rect.right - rect.left;
}

void CLienColonne::Delie() {
  if (!m_pclColonne) return;
  // The pointer is cleared before the column is called, so a call back into Delie finds nothing to
  // do.
  FollowedColumn* pclColonne = std::exchange(m_pclColonne, nullptr);
  pclColonne->RetireLien(this);
}

bool CLienColonne::bDecaleParFige() {
  // True for a column that is not frozen itself while the first one displayed is frozen on the
  // left.
  if (!m_pclColonne || m_pclColonne->bFigeeAGauche()) return false;
  FollowedColumn* pclPremiere = m_pclColonne->pclPremiereAffichee();
  return pclPremiere && pclPremiere != m_pclColonne && pclPremiere->bFigeeAGauche();
}

RECT CLienColonne::GetRectColonne() {
  if (!m_pclColonne || !m_pclColonne->bDansTable()) return RECT{};
  return m_pclColonne->GetRectTable(bDecaleParFige() ? kRectColonneDecalee : kRectColonne);
}

int32_t CLienColonne::nGetX() {
  // The anchoring adds its share of the width gained since Resout: at half of kFullRate, a column
  // grown from 100 to 140 moves the control by 20.
  int32_t x = GetRectColonne().left + m_nDecalage;
  const Anchoring* pclAncrage = m_pclChamp ? m_pclChamp->pclGetAncrage() : nullptr;
  if (m_pclColonne && pclAncrage && (pclAncrage->nDrapeaux & kAnchorLeft))
    x += static_cast<int32_t>(int64_t(pclAncrage->nTauxDeplacementX) *
                              (m_pclColonne->nGetLargeurZoom() - m_nLargeurColonne) / kFullRate);
  return x;
}

int32_t CLienColonne::nGetLargeur() {
  if (!m_pclChamp) return 0;
  int32_t nLargeur = MulDiv(m_pclChamp->Geometrie().nLargeur96, nGetDpi(), USER_DEFAULT_SCREEN_DPI);
  const Anchoring* pclAncrage = m_pclChamp->pclGetAncrage();
  if (m_pclColonne && pclAncrage && (pclAncrage->nDrapeaux & kAnchorWidth))
    nLargeur += static_cast<int32_t>(int64_t(pclAncrage->nTauxLargeur) *
                                     (m_pclColonne->nGetLargeurZoom() - m_nLargeurColonne) / kFullRate);
  return nLargeur;
}

void CLienColonne::Suit() {
  if (!bLie() || !m_pclChamp || !(m_pclChamp->nGetAncrage() & (kAnchorLeft | kAnchorWidth))) return;
  const ControlGeometry& geometrie = m_pclChamp->Geometrie();
  m_pclChamp->SetPosition(nGetX(), geometrie.nY);
  m_pclChamp->SetTaille(nGetLargeur(), m_pclChamp->Geometrie().nHauteur);
}

void CLienColonne::SuitPosition() {
  // Unlike Suit, this moves the control whatever its anchoring, but not while the table is
  // blocked.
  if (!bLie() || !m_pclChamp || !m_pclColonne->bDansTable() || m_pclColonne->nGetBlocageTable() != 0) return;
  m_pclChamp->SetPosition(nGetX(), m_pclChamp->Geometrie().nY);
}

void CLienColonne::SuitVisibilite() {
  if (!bLie() || !m_pclChamp || !m_bSuitVisibilite) return;
  m_pclChamp->SetVisible(m_pclColonne->bVisible(), nullptr, nullptr);
}

void CLienColonne::Detache() {
  // The column is not told, so this is for when it drops the link itself; the control is hidden.
  m_pclColonne = nullptr;
  if (m_pclChamp) m_pclChamp->SetVisible(false, nullptr, nullptr);
}

void CLienColonne::AjouteRectangle(int32_t nCle, const RECT& rect) {
  if (!m_pclRectangles) m_pclRectangles = std::make_unique<std::map<int32_t, RECT>>();
  (*m_pclRectangles)[nCle] = rect;
}

const RECT* CLienColonne::pclGetRectangle(int32_t nCle) const {
  if (!m_pclRectangles) return nullptr;
  const auto trouve = m_pclRectangles->find(nCle);
  return trouve == m_pclRectangles->end() ? nullptr : &trouve->second;
}

bool CLienColonne::bLitNom(CFluxMemoire& flux, uint32_t nVersion, CChaine& sNom) {
  sNom.Vide();
  // The version is tested first because older records hold no word to read here. A zero word means
  // no name.
  if (nVersion <= kVersionDescriptionLien || nLitMot(flux) == 0) return false;
  // A name cut short stops the record.
  LitTexte(flux, sNom);
  return true;
}

void CLienColonne::Lit(CFluxMemoire& flux, uint32_t nVersion, CChamp* pclChamp, CLienColonne*& pclLien) {
  // The old link is released even if the record names no column, which leaves pclLien null.
  if (CLienColonne* pclAncien = std::exchange(pclLien, nullptr)) pclAncien->Release();
  CChaine sNom;
  if (!bLitNom(flux, nVersion, sNom)) return;
  pclLien = new CLienColonne(pclChamp);
  pclLien->m_sNomColonne.AffecteChaine(sNom);
}

}  // namespace ox::follow
