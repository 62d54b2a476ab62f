// The breaks of a table: the zones and the break records, the list of breaks, the rule that finds where a group
// starts and ends, the gaps that a row's zones take, and the breaks' description.
#include "controls/table/table/table_breaks.h"
#include "controls/list/list/row_height_scale.h"
#include "controls/table/table/table_break_zone_interface.h"

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <ox220obj/events.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/foundation/value_tables.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_measure.h"
#include "controls/base/data/column_link.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/base/window_display_services.h"
#include "controls/list/list/list_attributes.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_elements.h"
#include "core/geometry/rectangle.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The least that a break record of a description takes: its size word.
constexpr uint32_t kOctetsRuptureMin = ox::kRecordWordSize;
// The zoom of a frame read with its zone: as written.
constexpr int32_t kZoomNeutre = 0;
// The colours that leave a zone without a background of its own.
constexpr uint32_t kCouleurDefautZone = 0xFF000000;
constexpr uint32_t kSansCouleurZone = 0xFFFFFFFF;

// The events that a zone has.
constexpr int32_t kEvenementsZone[] = {ox::kEventReset, ox::kBreakZoneEvent, ox::kEventUnknown250,
                                       ox::kEndOfIdentifierList};

using ox::TypeCode;
constexpr uint8_t Code(TypeCode code) { return static_cast<uint8_t>(code); }

// Two texts are one break value only when they hold the same units over their whole length: a NUL inside a
// text is one of its characters, not its end.
bool bTextesRuptureEgaux(const CValeur& a, const CValeur& b) {
  if (a.nCode() == Code(TypeCode::kVmString8) && b.nCode() == Code(TypeCode::kVmString8)) {
    CChaineVMA octetsA;
    CChaineVMA octetsB;
    if (a.nLitType19(octetsA) == ox::kResultOk && b.nLitType19(octetsB) == ox::kResultOk)
      return octetsA.nLongueur() == octetsB.nLongueur() &&
             memcmp(octetsA.pszTexte(), octetsB.pszTexte(), static_cast<size_t>(octetsA.nLongueur())) == 0;
  }
  CChaineVM texteA;
  CChaineVM texteB;
  if (a.nGetChaineVM(texteA) == ox::kResultOk && b.nGetChaineVM(texteB) == ox::kResultOk)
    return texteA.nLongueur() == texteB.nLongueur() &&
           wmemcmp(texteA.pszTexte(), texteB.pszTexte(), static_cast<size_t>(texteA.nLongueur())) == 0;
  CValeur porteurA;
  CValeur porteurB;
  return wcscmp(pszValeurEnChaine(a, porteurA), pszValeurEnChaine(b, porteurB)) == 0;
}
}  // namespace

// ---- The zone

CZoneRupture::CZoneRupture(CSourceDPI* pclSource) : m_conteneur(*this), m_pclStyle(new CElementStyle(pclSource)) {
  Cadre().SetGenre(ox::kFrameBackground);
  Cadre().nCouleurFond = ox::kBreakZoneShade;
}

CZoneRupture::~CZoneRupture() {
  m_pclStyle->nLibereReference();
  m_conteneur.LibereChamps(0);
}

void CZoneRupture::SetRupture(CRuptureTable* pclRupture, bool bEntete, int32_t nIndice) {
  CChampTable* pclAncienne = m_pclTable;
  m_pclRupture = pclRupture;
  m_pclTable = pclRupture ? pclRupture->pclGetTable() : nullptr;
  m_bEntete = bEntete ? 1 : 0;
  m_nIndice = nIndice;
  if (m_pclTable)
    AttacheStyle();
  else if (pclAncienne)
    m_pclStyle->SetChampProprietaire(nullptr);  // the frames keep no pointer to a table that let the zone go
}

void CZoneRupture::AttacheStyle() {
  if (!m_pclTable) return;
  m_pclStyle->SetSourceDPI(m_pclTable->pclGetMesure());
  m_pclStyle->SetChampProprietaire(ox::pclProprietaireCadres(*m_pclTable));
}

bool CZoneRupture::bFondAbsent() const {
  const uint32_t nCouleur = m_pclStyle->cadre().nCouleurFond;
  return nCouleur == kCouleurDefautZone || nCouleur == kSansCouleurZone;
}

int32_t CZoneRupture::nHauteurPixels() {
  // At the table's scale, and at its window's zoom, as its rows.
  return m_pclTable ? ox::nHauteurLigneAEchelle(*m_pclTable, m_nHauteur) : m_nHauteur;
}

void CZoneRupture::SetHauteurPixels(int32_t nPixels) {
  const int32_t nAncienne = nHauteurPixels();
  m_nHauteur = std::max(m_pclTable ? ox::nHauteurLigneHorsEchelle(*m_pclTable, nPixels) : nPixels, 0);
  if (m_pclTable) m_pclTable->SurHauteurZone(nAncienne, nHauteurPixels());
}

void CZoneRupture::SetCouleurFond(uint32_t nCouleur) {
  Cadre().nCouleurFond = nCouleur;
  if (m_pclTable && m_pclTable->hGetHwnd()) m_pclTable->InvalideTout(0, 0);
}

void CZoneRupture::SetEpinglee(bool b) {
  m_nReserve = b ? (m_nReserve | ox::kBreakZonePinned) : (m_nReserve & ~ox::kBreakZonePinned);
  if (m_pclTable && m_pclTable->hGetHwnd()) m_pclTable->InvalideTout(0, 0);
}

int32_t CZoneRupture::bCalcule(int64_t nLigne, int32_t nColonne) {
  // The row calculations of the zone's controls: each label or edit that totals a column over the group's rows.
  std::vector<CLienColonne*> calculs;
  for (int32_t c = 0; c < m_conteneur.nGetNbChamps(); ++c) {
    CChamp* pclChamp = m_conteneur.pclGetChamp(c);
    CLienColonne* pclLien = pclChamp ? pclChamp->pclGetLienColonne() : nullptr;
    if (pclLien && pclLien->nGetModeValeur() != ox::kLienAucun) calculs.push_back(pclLien);
  }
  // A bound table's rows are the data's: the zone computes nothing over them.
  if (!m_pclTable || calculs.empty() || m_pclTable->nGetModeContenu() == ox::kListRowsBound) {
    m_nEtatCalcul = ox::kBreakZoneNothingToCompute;
    return 1;
  }
  m_nEtatCalcul = ox::kBreakZoneComputed;
  // A header totals its group from the row on, a footer up to the row.
  const int64_t nBorne = m_pclTable->nGetLigneBorne(m_nIndice, nLigne, !bEstEntete());
  if (nBorne < 0) return 0;
  const int64_t nPremiere = bEstEntete() ? nLigne : nBorne;
  const int64_t nDerniere = bEstEntete() ? nBorne : nLigne;
  // Each calculation starts at the range's first row: its total goes there and to the last row.
  for (CLienColonne* pclLien : calculs) pclLien->CommencePlage(nPremiere);
  // A change in one column touches only the calculations that read it.
  if (nColonne >= 0 && std::none_of(calculs.begin(), calculs.end(),
                                    [&](const CLienColonne* pclLien) { return pclLien->nColonneSource() == nColonne; }))
    return 1;
  for (int64_t r = nPremiere; r <= nDerniere; ++r)
    for (CLienColonne* pclLien : calculs) pclLien->LitValeur(r);
  // Each link redraws the rows it writes.
  for (CLienColonne* pclLien : calculs) pclLien->EcritValeur(nDerniere);
  // The table's frame follows the new totals by its single posted refresh, only while the window that holds the
  // table is visible: a hidden one draws nothing, and it redraws the whole frame when it is shown. (A list's refill
  // asks its parent's redraw lock instead; this pass takes no lock, so the parent's visibility is what tells here
  // whether a refresh would show anything.) The refresh redoes the frame only: it paints no row and leaves the
  // rows' marks alone, so it never brings the painter back to this pass.
  if (const HWND hTable = m_pclTable->hGetHwnd()) {
    const HWND hParent = GetParent(hTable);
    if (hParent && IsWindowVisible(hParent)) m_pclTable->PosteMessageUnique();
  }
  return 1;
}

void CZoneRupture::Notifie(int32_t nCode) {
  if (m_pclTable && m_pclTable->hGetHwnd()) m_pclTable->nNotifieAffichageLigne(nCode);
}

void CZoneRupture::SetProcedure(ISourceProcedureVM* pclSource) {
  if (!pclSource) {
    m_pclProcedure.reset();
    return;
  }
  auto pclAppel = std::make_unique<CAppelProcedureVM>();
  pclAppel->bInitialise(pclSource);
  m_pclProcedure = std::move(pclAppel);
}

CObjet* CZoneRupture::pclChercheChamp(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom || !*pszNom) return nullptr;
  if (CObjet* pclTrouve = m_conteneur.pclChercheObjet(pszNom, nMode)) return pclTrouve;
  // A control that the zone's index does not hold yet answers by its own name.
  for (int32_t c = 0; c < m_conteneur.nGetNbChamps(); ++c)
    if (CChamp* pclChamp = m_conteneur.pclGetChamp(c); pclChamp && pclChamp->bEstNomme(pszNom)) return pclChamp;
  return nullptr;
}

void CZoneRupture::DecaleChamps(int32_t dy) {
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = m_conteneur.pclGetChamp(i)) {
      const ox::ControlGeometry& g = pclChamp->Geometrie();
      pclChamp->SetPosition96(g.nX96, g.nY96 + pclChamp->nDpiVers96(dy), 0);
    }
}

void CZoneRupture::DecaleChampsCourants(int32_t dy) {
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = m_conteneur.pclGetChamp(i)) {
      RECT rc{};
      pclChamp->GetRectangle(rc);
      OffsetRect(&rc, 0, dy);
      pclChamp->SetRectangle(CRectangle(rc), 0);
    }
}

void CZoneRupture::DecaleChampsEtReferences(int32_t dy) {
  DecaleChampsCourants(dy);
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = m_conteneur.pclGetChamp(i)) pclChamp->Geometrie().ptReferenceHautGauche.y += dy;
}

void CZoneRupture::DecaleChampsDescription(int32_t dy96) {
  if (dy96 == 0) return;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = m_conteneur.pclGetChamp(i)) {
      ox::ControlGeometry& g = pclChamp->Geometrie();
      const int32_t dy = pclChamp->nDpiDepuis96(g.nY96 + dy96) - pclChamp->nDpiDepuis96(g.nY96);
      g.nY96 += dy96;
      g.nY += dy;
      g.ptReferenceHautGauche.y += dy;
      g.ptReferenceBasDroite.y += dy;
    }
}

void CZoneRupture::DecaleChampsLateralement(int32_t dx) {
  if (dx == 0) return;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = m_conteneur.pclGetChamp(i)) {
      RECT rc{};
      pclChamp->GetRectangle(rc);
      OffsetRect(&rc, dx, 0);
      pclChamp->SetRectangle(CRectangle(rc), 0);
      POINT place{};
      pclChamp->GetPosition96(place);
      ox::ControlGeometry& g = pclChamp->Geometrie();
      g.ptReferenceHautGauche.x += dx;
      g.nX96 = pclChamp->nDpiVers96(place.x + dx);
    }
}

void CZoneRupture::CreeFenetresChamps(HWND hParent) {
  if (hParent) m_conteneur.CreeFenetresChamps(hParent, 0);
}

void CZoneRupture::SetFenetreChamps(CChamp* pclFenetre, CChamp* pclFenetreInscription) {
  ox::WindowDisplayServices* pclServices =
      pclFenetreInscription ? pclFenetreInscription->pclGetServicesAffichage() : nullptr;
  ox::ReferenceSnapshot<CChamp> champs;
  m_conteneur.CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    pclChamp->SetFenetreMere(pclFenetre);
    if (!pclServices) continue;
    if (pclFenetre)
      pclServices->EnregistreChamp(pclChamp);
    else
      pclServices->OublieChamp(pclChamp);
  }
}

void CZoneRupture::DetruitFenetres() {
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = m_conteneur.pclGetChamp(i); pclChamp && pclChamp->hGetHwnd()) pclChamp->DetruitFenetre();
}

void CZoneRupture::Ecrit(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kBreakZoneVersion);
  flux.EcritChaineUTF8(pszGetNom(), true);
  flux.EcritEntier64(nGetIdentifiant());
  m_conteneur.SauveChamps(flux);
  ox::EcritSigne(flux, m_nHauteur);
  flux.EcritEntier(Cadre().nCouleurFond);
  ox::BlocEcrit bloc(flux);
  CCadreLibelle::Ecrit(flux, Cadre());
  ox::EcritSigne(flux, m_nReserve);
}

void CZoneRupture::Lit(CFluxMemoire& flux) {
  const uint32_t v = ox::nLitMot(flux);
  if (v < ox::kBreakZoneVersionLowest || v > ox::kBreakZoneVersionHighest)
    ox::ThrowVersionOutOfRange(v < ox::kBreakZoneVersionLowest);
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  if (!sNom.bVide()) SetNom(sNom.psz());
  const uint32_t nBas = ox::nLitMot(flux);  // the instance identifier, low word first
  const uint32_t nHaut = ox::nLitMot(flux);
  SetIdentifiant((uint64_t(nHaut) << 32) | nBas);
  m_conteneur.ChargeChamps(flux, true);
  // A damaged record's larger height reads as the widest length: the table adds the zones' heights up.
  m_nHauteur = std::max(ox::nLitLongueur(flux), 0);
  const uint32_t nCouleur = ox::nLitMot(flux);
  if (v == ox::kBreakZoneVersionFrameBefore) Cadre().Lit(flux, kZoomNeutre, nullptr);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (v >= ox::kBreakZoneVersionOldFrame) {
    if (v == ox::kBreakZoneVersionOldFrame && bloc.nTaille() == ox::kBreakZoneOldFrameBlock) {
      CCadre ancien;
      CCadre::Lit(flux, ancien);
    } else {
      Cadre().Lit(flux, kZoomNeutre, nullptr);
    }
  }
  if (v >= ox::kBreakZoneVersionReserved) m_nReserve = ox::nLitMotSigne(flux);
  bloc.Ferme();
  Cadre().nCouleurFond = nCouleur;
  // The frame read may be a picture: it loads through the table.
  AttacheStyle();
}

CObjet* CZoneRupture::pclGetParent() { return m_pclTable; }

CChamp* CZoneRupture::pclGetFenetreTable() { return m_pclTable ? m_pclTable->pclGetChampFenetreMere() : nullptr; }

CObjet* CZoneRupture::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  return m_pclTable ? m_pclTable->pclChercheObjet(pszNom, nMode) : CObjetElement::pclChercheObjet(pszNom, nMode);
}

const int32_t* CZoneRupture::pnGetListeNumeros1() const { return kEvenementsZone; }

void* CZoneRupture::pclCreeInterface() {
  auto* pclFace = new CInterfaceZoneRupture(*this);
  m_tableControles.Retient(pclFace->pclGetTableControles());
  return static_cast<IReferenceChamp*>(pclFace);
}

void* CZoneRupture::pclGetInterfaceConteneur() { return m_tableControles.pclGet(*this); }

// A zone made without a table has no owner to answer.
CChamp* CZoneRupture::pclGetChampProprietaire() { return m_pclTable; }
bool CZoneRupture::bDonneFocusPremier(int32_t) { return m_pclTable && m_pclTable->bQuitteZoneAvant(*this); }
bool CZoneRupture::bDonneFocusDernier() { return m_pclTable && m_pclTable->bQuitteZoneArriere(*this); }
bool CZoneRupture::bProprietaireVisible() { return m_pclTable && m_pclTable->bEstVisible(); }
HWND CZoneRupture::hGetHwndProprietaire() { return m_pclTable ? m_pclTable->hGetHwnd() : nullptr; }
void CZoneRupture::AjouteOrigineClient(POINT& /*point*/) {}

void CZoneRupture::PrepareAjout(CChamp& champ, uint32_t nOptions) {
  if (!(nOptions & ox::kOptionKeepWindow)) champ.SetFenetreMere(pclGetFenetreTable());
  champ.Hierarchie().pclProprietaire = m_pclTable;
}

void CZoneRupture::TermineRetrait(CChamp& champ, uint32_t /*nOptions*/) {
  // The container took the window from the control, unless it keeps it (and its place in that window's list).
  champ.Hierarchie().pclProprietaire = nullptr;
}

void* CZoneRupture::pclGetElementLigneListe(int64_t nIndice, CXError* pclErreur) {
  if (!m_pclTable) return nullptr;
  // Only a row of the table: its totals rows are no index of the zone's element.
  if (!m_pclTable->bVerifieIndiceLigne(nIndice - 1, ox::kRowCheckMustExist, pclErreur)) return nullptr;
  return m_pclTable->pclGetElementLigne(nIndice, pclErreur);
}

const ox::PropertyTable& CZoneRupture::ProprietesClasse() {
  using ox::PropertyChange;
  static const ox::PropertyTable table = ox::PropertyTable::De<CZoneRupture>(
      CObjetElement::ProprietesClasse(),
      {
          {Property::X,
           [](CZoneRupture& zone, CValeur& resultat) {
             CChampTable* pclTable = zone.m_pclTable;
             if (!pclTable) {
               resultat.SetEntier(0);
               return;
             }
             RECT rc{};
             pclTable->GetRectangle(rc);
             pclTable->SetEcranDansValeur(resultat, rc.left);
           },
           ox::kRefused},
          {Property::Y,
           [](CZoneRupture& zone, CValeur& resultat) {
             CChampTable* pclTable = zone.m_pclTable;
             const int32_t nNiveau = pclTable ? pclTable->nGetNiveauZone(&zone) : -1;
             if (nNiveau < 0) {
               resultat.SetEntier(0);
               return;
             }
             // A header below the shown headers of the outer breaks; a footer below every header and the row.
             int32_t y = 0;
             if (zone.bEstEntete()) {
               for (int32_t n = 0; n < nNiveau; ++n) y += pclTable->nGetHauteurZone(n, true);
             } else {
               y = pclTable->nGetHauteurTotaleEntetes() + pclTable->nHauteurLigneSimple(-1) +
                   pclTable->nGetHauteurPiedsInterieurs(nNiveau);
             }
             RECT rc{};
             pclTable->GetRectangle(rc);
             pclTable->SetEcranDansValeur(resultat, rc.top + y);
           },
           ox::kRefused},
          {Property::Height,
           [](CZoneRupture& zone, CValeur& resultat) {
             if (zone.m_pclTable)
               zone.m_pclTable->SetEcranDansValeur(resultat, zone.nHauteurPixels());
             else
               resultat.SetEntier(zone.m_nHauteur);
           },
           [](CZoneRupture& zone, CValeur& valeur) {
             // A zone that no table holds yet keeps the height as given.
             if (!zone.m_pclTable) {
               zone.m_nHauteur = std::max(nValeurEntier(valeur), 0);
               return PropertyChange::Changed;
             }
             const int32_t n = std::max(zone.m_pclTable->nValeurEnLongueurEchelle(valeur), 0);
             if (n == zone.nHauteurPixels()) return PropertyChange::Unchanged;
             zone.SetHauteurPixels(n);
             return PropertyChange::Changed;
           }},
          {Property::BackgroundColour,
           [](CZoneRupture& zone, CValeur& resultat) {
             // As it paints: a system or shade code reads as its RGB value; the code stays as written.
             resultat.SetEntier(ox::nCouleurLue(zone.Cadre().nCouleurFond));
           },
           [](CZoneRupture& zone, CValeur& valeur) {
             CValeur porteur;
             zone.SetCouleurFond(static_cast<uint32_t>(nValeurEntier(valeur)));
             return PropertyChange::Changed;
           }},
          {Property::ButtonImage,
           [](CZoneRupture& zone, CValeur& resultat) { resultat.SetChaine(zone.Cadre().sNomImage.pszOuVide()); },
           [](CZoneRupture& zone, CValeur& valeur) {
             CValeur porteur;
             zone.Cadre().SetNomImage(pszValeurEnChaine(valeur, porteur));
             if (zone.m_pclTable && zone.m_pclTable->hGetHwnd()) zone.m_pclTable->InvalideTout(0, 0);
             return PropertyChange::Changed;
           }},
          {Property::Visible,
           [](CZoneRupture& zone, CValeur& resultat) {
             CRuptureTable* pclRupture = zone.m_pclRupture;
             resultat.SetType1(pclRupture &&
                               (zone.bEstEntete() ? pclRupture->bEnteteAffiche : pclRupture->bPiedAffiche) != 0);
           },
           [](CZoneRupture& zone, CValeur& valeur) {
             CRuptureTable* pclRupture = zone.m_pclRupture;
             if (!pclRupture) return PropertyChange::Unchanged;
             const int32_t b = nValeurEntier(valeur) != 0 ? 1 : 0;
             if (zone.bEstEntete()) {
               if (b == pclRupture->bEnteteAffiche) return PropertyChange::Unchanged;
               pclRupture->bEnteteAffiche = b;
             } else {
               pclRupture->bPiedAffiche = b;
             }
             if (zone.m_pclTable) zone.m_pclTable->SurVisibiliteZone();
             return PropertyChange::Changed;
           }},
          {Property::InitialVisible,
           [](CZoneRupture& zone, CValeur& resultat) {
             CRuptureTable* pclRupture = zone.m_pclRupture;
             resultat.SetType1(pclRupture &&
                               (zone.bEstEntete() ? pclRupture->bEnteteSecond : pclRupture->bPiedSecond) != 0);
           },
           [](CZoneRupture& zone, CValeur& valeur) {
             CRuptureTable* pclRupture = zone.m_pclRupture;
             if (!pclRupture) return PropertyChange::Unchanged;
             (zone.bEstEntete() ? pclRupture->bEnteteSecond : pclRupture->bPiedSecond) =
                 nValeurEntier(valeur) != 0 ? 1 : 0;
             if (zone.m_pclTable) zone.m_pclTable->SurVisibiliteZone();
             return PropertyChange::Changed;
           }},
          {Property::BreakState,
           [](CZoneRupture& zone, CValeur& resultat) {
             CChampTable* pclTable = zone.m_pclTable;
             const int32_t nNiveau = pclTable ? pclTable->nGetNiveauZone(&zone) : -1;
             const int64_t nLigne = pclTable ? pclTable->nGetLigneEnCours() : -1;
             if (nNiveau < 0 || nLigne < 0) {
               resultat.SetType1(false);
               return;
             }
             const int64_t nPremiere = pclTable->nGetLigneBorne(nNiveau, nLigne, true);
             resultat.SetType1(nPremiere >= 0 && pclTable->bEstReplie(nPremiere, nNiveau));
           },
           [](CZoneRupture& zone, CValeur& valeur) {
             CChampTable* pclTable = zone.m_pclTable;
             const int32_t nNiveau = pclTable ? pclTable->nGetNiveauZone(&zone) : -1;
             const int64_t nLigne = pclTable ? pclTable->nGetLigneEnCours() : -1;
             if (nNiveau < 0 || nLigne < 0) return PropertyChange::Unchanged;
             pclTable->EnrouleDerouleRupture(nLigne, nNiveau, nValeurEntier(valeur) != 0);
             return PropertyChange::Changed;
           }},
      });
  return table;
}

// ---- The break record

CRuptureTable::CRuptureTable(CChampTable* pclTable) : m_pclTable(pclTable) {
  CSourceDPI* pclSource = pclTable ? pclTable->pclGetMesure() : nullptr;
  m_pclEntete = new CZoneRupture(pclSource);
  m_pclPied = new CZoneRupture(pclSource);
  m_pclEntete->SetRupture(this, true, -1);
  m_pclPied->SetRupture(this, false, -1);
}

CRuptureTable::~CRuptureTable() {
  m_pclEntete->SetRupture(nullptr, true, -1);
  m_pclPied->SetRupture(nullptr, false, -1);
  m_pclEntete->nLibereReference();
  m_pclPied->nLibereReference();
}

void CRuptureTable::Libere() {
  if (--m_nReferences == 0) delete this;
}

void CRuptureTable::Attache(CChampTable* pclTable, int32_t nIndice) {
  m_pclTable = pclTable;
  m_pclEntete->SetRupture(this, true, nIndice);
  m_pclPied->SetRupture(this, false, nIndice);
}

int32_t CRuptureTable::nGetColonne() const {
  if (nColonneResolue >= 0 && m_pclTable && m_pclTable->bIndiceColonneValide(nColonneResolue)) return nColonneResolue;
  if (!m_pclTable || !m_pclTable->bIndiceColonneValide(nColonne)) return -1;
  return nColonne;
}

CObjet* CRuptureTable::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom || !*pszNom) return nullptr;
  for (CZoneRupture* pclZone : {m_pclEntete, m_pclPied}) {
    if (pclZone->bEstNomme(pszNom)) return pclZone;
    if (CObjet* pclTrouve = pclZone->pclChercheChamp(pszNom, nMode)) return pclTrouve;
  }
  return nullptr;
}

void CRuptureTable::CollecteChamps(std::vector<CChamp*>& champs) {
  for (bool bEntete : {true, false}) {
    if (!(bEntete ? bEnteteAffiche : bPiedAffiche)) continue;
    CConteneurChamps& conteneur = Zone(bEntete).Conteneur();
    for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c)
      if (CChamp* pclChamp = conteneur.pclGetChamp(c)) champs.push_back(pclChamp);
  }
}

void CRuptureTable::AttacheBandes(HWND hParent) {
  for (CZoneRupture* pclZone : {m_pclEntete, m_pclPied}) {
    if (hParent) {
      // The table has its window now: a picture of the zone's frame loads.
      pclZone->AttacheStyle();
      pclZone->CreeFenetresChamps(hParent);
    } else {
      pclZone->DetruitFenetres();
    }
  }
}

void CRuptureTable::SuitFenetre(CChamp* pclAncienne, CChamp* pclNouvelle) {
  // Out of the old list first: a control listed there once is never listed twice.
  for (CZoneRupture* pclZone : {m_pclEntete, m_pclPied}) {
    if (pclAncienne) pclZone->SetFenetreChamps(nullptr, pclAncienne);
    pclZone->SetFenetreChamps(pclNouvelle, pclNouvelle);
  }
}

void CRuptureTable::SauveDescription(CFluxMemoire& flux) {
  ox::BlocEcrit bloc(flux);
  // The saved flags, not the shown ones: hiding a zone while the table runs leaves its description alone.
  ox::EcritSigne(flux, bEnteteSecond);
  ox::EcritSigne(flux, bPiedSecond);
  m_pclEntete->Ecrit(flux);
  m_pclPied->Ecrit(flux);
  flux.EcritChaineUTF8(sRubrique.pszOuVide(), true);
  ox::EcritSigne(flux, nColonne);
}

void CRuptureTable::ChargeDescription(CFluxMemoire& flux) {
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // Each saved flag read is also the zone's shown flag.
  bEnteteSecond = ox::nLitMotSigne(flux);
  bEnteteAffiche = bEnteteSecond != 0 ? 1 : 0;
  bPiedSecond = ox::nLitMotSigne(flux);
  bPiedAffiche = bPiedSecond != 0 ? 1 : 0;
  m_pclEntete->Lit(flux);
  m_pclPied->Lit(flux);
  ox::LitTexte(flux, sRubrique);
  nColonne = ox::nLitMotSigne(flux);
  bloc.Ferme();
}

// ---- The break as the row host of its zones' controls

void CRuptureTable::SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) {
  CChampTable* pclTable = m_pclTable;
  if (!pclTable) return;
  CHoteValeursTable::SetValeurCellule(nIndice, nLigne, valeur);
  // The zones drawn for that row's groups show the new value; the controls standing over the current row's zones
  // take it too.
  if (!pclTable->hGetHwnd()) return;
  const ox::KeepAlive alive(*pclTable);
  pclTable->RafraichitZonesRupture(pclTable->m_ruptures.nLigneZonesRemplies);
  if (alive.Continue()) pclTable->Invalide(nullptr, 0);
}

void CRuptureTable::GetXEnfantLigne(CChamp* pclChamp, int64_t /*nLigne*/, CValeur& valeur) {
  // A zone's control shows one group at a time: its property as it stands, the empty text when it has none.
  if (!pclChamp || !pclChamp->bGetProprieteParId(static_cast<Property>(8), valeur, nullptr)) valeur.SetChaine(L"");
}

// ---- The table's list of breaks

CRuptureTable* CChampTable::pclGetRupture(int32_t nNiveau) {
  if (nNiveau < 0 || nNiveau >= m_ruptures.tabRuptures.nNombre()) return nullptr;
  return m_ruptures.tabRuptures[nNiveau];
}

int32_t CChampTable::nGetNbRuptures() { return m_bTransposee ? 0 : m_ruptures.tabRuptures.nNombre(); }

int32_t CChampTable::nAjouteRupture() { return nInsereRupture(m_ruptures.tabRuptures.nNombre()); }

int32_t CChampTable::nInsereRupture(int32_t nIndice) {
  auto* pclRupture = new CRuptureTable(this);
  const int32_t n = nInsereObjetRupture(nIndice, pclRupture);
  pclRupture->Libere();
  return n;
}

int32_t CChampTable::nInsereObjetRupture(int32_t nIndice, CRuptureTable* pclRupture) {
  if (!pclRupture) return -1;
  // The zones' controls join the table's window first, so that the layout places them.
  pclRupture->Attache(this, nIndice);
  // A record made for this table listed its controls in the table's window already.
  if (CChamp* pclFenetre = pclGetChampFenetreMere()) pclRupture->SuitFenetre(pclFenetre, pclFenetre);
  if (HWND h = hGetHwnd()) {
    if (bPlaceSesZones()) RattacheZones(*pclRupture);
    pclRupture->AttacheBandes(h);
  }
  m_bHauteursVariables = 1;
  return nPlaceRupture(nIndice, pclRupture);
}

CRuptureTable* CChampTable::pclRetireRupture(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  if (!pclRupture) return nullptr;
  pclRupture->AttacheBandes(nullptr);
  pclRupture->SuitFenetre(pclGetChampFenetreMere(), nullptr);
  m_ruptures.tabRuptures.Supprime(nIndice);
  for (int32_t i = 0; i < m_ruptures.tabRuptures.nNombre(); ++i) m_ruptures.tabRuptures[i]->Attache(this, i);
  LibereCacheRuptures();
  return pclRupture;
}

void CChampTable::EchangeRuptures(int32_t i, int32_t j) {
  if (!pclGetRupture(i) || !pclGetRupture(j) || i == j) return;
  std::swap(m_ruptures.tabRuptures[i], m_ruptures.tabRuptures[j]);
  m_ruptures.tabRuptures[i]->Attache(this, i);
  m_ruptures.tabRuptures[j]->Attache(this, j);
  RafraichitRuptures();
}

void CChampTable::SupprimeRupture(int32_t nIndice, intptr_t nMode) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  if (!pclRupture) return;
  if (nMode == ox::kBreakRemoveKeep) {
    m_ruptures.tabRuptures.Supprime(nIndice);
    for (int32_t i = 0; i < m_ruptures.tabRuptures.nNombre(); ++i) m_ruptures.tabRuptures[i]->Attache(this, i);
    pclRupture->Libere();
    LibereCacheRuptures();
    return;
  }
  if (nMode == ox::kBreakRemoveFocus) RetireZonesDuFocus(*pclRupture);
  DetacheZones(*pclRupture, pclGetConteneur());
  CRuptureTable* pclRetiree = pclRetireRupture(nIndice);
  // The groups that it made are gone: their marks go with them.
  if (m_ruptures.tabRuptures.nNombre() == 0) {
    for (int64_t r = 0; r < nGetNbLignes(); ++r)
      if (ox::RowRecord* pclLigne = pclGetLigne(r)) pclLigne->nDrapeaux &= ~ox::kRowCollapsedMarks;
  }
  if (pclRetiree) pclRetiree->Libere();
  RafraichitRuptures();
}

void CChampTable::SupprimeToutesRuptures(intptr_t nMode) {
  for (int32_t i = m_ruptures.tabRuptures.nNombre() - 1; i >= 0; --i) SupprimeRupture(i, nMode);
}

int32_t CChampTable::nGetIndiceRupture(const CRuptureTable* pclRupture) {
  for (int32_t i = m_ruptures.tabRuptures.nNombre() - 1; i >= 0; --i)
    if (m_ruptures.tabRuptures[i] == pclRupture) return i;
  return -1;
}

CChamp* CChampTable::pclChercheDansRuptures(const wchar_t* pszNom) {
  for (int32_t i = 0; i < m_ruptures.tabRuptures.nNombre(); ++i)
    for (bool bEntete : {true, false}) {
      CConteneurChamps& conteneur = m_ruptures.tabRuptures[i]->Zone(bEntete).Conteneur();
      for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c)
        if (CChamp* pclChamp = conteneur.pclGetChamp(c); pclChamp && pclChamp->bEstNomme(pszNom)) return pclChamp;
    }
  return nullptr;
}

CZoneRupture* CChampTable::pclChercheZoneRupture(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return nullptr;
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
    for (bool bEntete : {true, false})
      if (pclRupture->Zone(bEntete).bEstNomme(pszNom)) return &pclRupture->Zone(bEntete);
  return nullptr;
}

void CChampTable::SetEnteteVisible(int32_t nIndice, bool bVisible) {
  if (CRuptureTable* pclRupture = pclGetRupture(nIndice)) {
    pclRupture->bEnteteAffiche = bVisible ? 1 : 0;
    SurVisibiliteZone();
  }
}
bool CChampTable::bGetEnteteVisible(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture && pclRupture->bEnteteAffiche;
}
void CChampTable::SetPiedVisible(int32_t nIndice, bool bVisible) {
  if (CRuptureTable* pclRupture = pclGetRupture(nIndice)) {
    pclRupture->bPiedAffiche = bVisible ? 1 : 0;
    SurVisibiliteZone();
  }
}
bool CChampTable::bGetPiedVisible(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture && pclRupture->bPiedAffiche;
}
void CChampTable::SetRubriqueRupture(int32_t nIndice, const wchar_t* pszRubrique) {
  if (CRuptureTable* pclRupture = pclGetRupture(nIndice)) {
    pclRupture->sRubrique.Affecte(pszRubrique ? pszRubrique : L"");
    pclRupture->nColonneResolue = -1;
    RafraichitRuptures();
  }
}
const wchar_t* CChampTable::pszGetRubriqueRupture(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture ? pclRupture->sRubrique.pszOuVide() : L"";
}
void CChampTable::SetColonneRupture(int32_t nIndice, int32_t nColonne) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  if (!pclRupture || !bIndiceColonneValide(nColonne)) return;
  pclRupture->nColonne = nColonne;
  RafraichitRuptures();
}
int32_t CChampTable::nGetColonneRupture(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture ? pclRupture->nColonne : -1;
}
CZoneRupture* CChampTable::pclGetEntete(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture ? &pclRupture->Entete() : nullptr;
}
CZoneRupture* CChampTable::pclGetPied(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture ? &pclRupture->Pied() : nullptr;
}
int32_t CChampTable::nGetHauteurEntete(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture ? pclRupture->Entete().nHauteurPixels() : 0;
}
int32_t CChampTable::nGetHauteurPied(int32_t nIndice) {
  CRuptureTable* pclRupture = pclGetRupture(nIndice);
  return pclRupture ? pclRupture->Pied().nHauteurPixels() : 0;
}
void CChampTable::SetHauteurEntete(int32_t nIndice, int32_t nHauteur) {
  if (CRuptureTable* pclRupture = pclGetRupture(nIndice)) pclRupture->Entete().SetHauteurPixels(nHauteur);
}
void CChampTable::SetHauteurPied(int32_t nIndice, int32_t nHauteur) {
  if (CRuptureTable* pclRupture = pclGetRupture(nIndice)) pclRupture->Pied().SetHauteurPixels(nHauteur);
}

void CChampTable::SurHauteurZone(int32_t /*nAncienne*/, int32_t /*nNouvelle*/) {
  RafraichitRuptures();
  // The zones' controls move with the zones below the one that changed: placed again for their row.
  if (hGetHwnd()) PlaceControlesZones(m_ruptures.nLignePlacee);
}

void CChampTable::SurVisibiliteZone() {
  // The same for a header shown or hidden; no event of the application's runs for it.
  RafraichitRuptures();
  if (hGetHwnd()) PlaceControlesZones(m_ruptures.nLignePlacee);
}

// ---- The rule

CCelluleTable* CChampTable::pclGetValeurRupture(int32_t nNiveau, int64_t nLigne) {
  CRuptureTable* pclRupture = pclGetRupture(nNiveau);
  if (!pclRupture || nLigne < 0) return nullptr;
  CCelluleTable* pclCellules = pclGetCellulesMemoire(nLigne);
  if (!pclCellules) return nullptr;
  int32_t nColonne = -1;
  if (pclRupture->sRubrique.bVide()) {
    nColonne = pclRupture->nColonne;
  } else {
    // A table fed from data finds the column bound to the item. A memory table's break names its column, as does a
    // bound one whose item no column is bound to: the column resolved on the window, else the column of that name.
    if (nGetModeContenu() != ox::kListRowsInMemory) nColonne = nChercheColonneLiee(pclRupture->sRubrique.psz());
    if (nColonne < 0)
      nColonne =
          pclRupture->nColonneResolue >= 0 ? pclRupture->nColonneResolue : nChercheColonne(pclRupture->sRubrique.psz());
  }
  if (!bIndiceColonneValide(nColonne)) return nullptr;
  return pclGetCelluleTableau(pclCellules, nColonne);
}

bool CChampTable::bValeurRuptureEgale(int32_t nNiveau, int64_t nLigneA, int64_t nLigneB) {
  CCelluleTable* pclA = pclGetValeurRupture(nNiveau, nLigneA);
  CCelluleTable* pclB = pclGetValeurRupture(nNiveau, nLigneB);
  if (!pclA || !pclB) return false;
  const CValeur& a = pclA->valeur;
  const CValeur& b = pclB->valeur;
  if (a.bEstChaine() && b.bEstChaine()) return bTextesRuptureEgaux(a, b);
  int32_t nReponse = 0;
  if (nEgaliteValeurs(a, b, &nReponse) == 0) return nReponse != 0;
  // Without the virtual machine's comparison, the values as texts.
  return bTextesRuptureEgaux(a, b);
}

bool CChampTable::bBorneRupture(int64_t nLigne, int32_t nNiveau, bool bDebut) {
  if (nLigne < 0 || !pclGetRupture(nNiveau)) return false;
  const int64_t n = nGetNbLignes();
  // The blank input row and the row being added belong to no group.
  if (nLigne >= n || bEstLigneSaisie(nLigne) || bEstLigneEnAjout(nLigne)) return false;
  if (bDebut) {
    if (nLigne == 0) return true;
    for (int32_t k = nNiveau; k >= 0; --k)
      if (!bValeurRuptureEgale(k, nLigne, nLigne - 1)) return true;
    return false;
  }
  if (nLigne == n - 1 || bEstLigneSaisie(nLigne + 1) || bEstLigneEnAjout(nLigne + 1)) return true;
  for (int32_t k = nNiveau; k >= 0; --k)
    if (!bValeurRuptureEgale(k, nLigne, nLigne + 1)) return true;
  return false;
}

bool CChampTable::bBorneRuptureCache(int64_t nLigne, int32_t nNiveau, bool bDebut) {
  if (nLigne < 0 || !bRupturesActives()) return false;
  if (!m_ruptures.bGarde && (bEstVide() || nLigne >= nGetNbLignes())) return false;
  // Only the looper's per-row layout keeps the answers; a bound table's rows and the last row's end are asked anew.
  if (nGetModeContenu() == ox::kListRowsBound || !bModeFenSupport() || (!bDebut && nLigne == nGetNbLignes() - 1))
    return bBorneRupture(nLigne, nNiveau, bDebut);
  if (!m_ruptures.pclCache) m_ruptures.pclCache = new CCacheRupture();
  bool bBorne = false;
  if (m_ruptures.pclCache->bCherche(nLigne, nNiveau, bDebut, bBorne)) return bBorne;
  bBorne = bBorneRupture(nLigne, nNiveau, bDebut);
  m_ruptures.pclCache->Memorise(nLigne, nNiveau, bDebut, bBorne);
  return bBorne;
}

// ---- Gaps and rectangles

int32_t CChampTable::GetRectEntetesLigne(int64_t nLigne, int32_t nMode, RECT& rect) {
  const int32_t nNiveau = bLigneDeGroupeReplie(nLigne) ? nGetNiveauLigne(nLigne) : -1;
  rect = rcGetLigne(nLigne);
  int32_t h = nGetHauteurEntetes(nLigne, nNiveau, ox::kBreakGapWhole);
  rect.bottom = rect.top + h;
  if (nMode == ox::kBreakGapPinnedOnly) {
    h = nGetHauteurEntetes(nLigne, nNiveau, ox::kBreakGapPinnedOnly);
    rect.bottom = rect.top + h;
  } else if (nMode == ox::kBreakGapBelowPinned) {
    const int32_t nFixe = nGetHauteurEntetes(nLigne, nNiveau, ox::kBreakGapPinnedOnly);
    rect.top += nFixe;
    h -= nFixe;
  }
  return h;
}

int32_t CChampTable::GetRectPiedsLigne(int64_t nLigne, RECT& rect) {
  if (bLigneDeGroupeReplie(nLigne)) {
    rect = RECT{};
    return 0;
  }
  rect = rcGetLigne(nLigne);
  int32_t h = 0;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    if (bEstBorne(nLigne, n, 0)) h += nGetHauteurZone(n, false);
  rect.top = rect.bottom - h;
  return h;
}

int32_t CChampTable::GetPositionZone(int64_t nLigne, int32_t nNiveau, bool bEntete, int32_t nHauteur) {
  int32_t y = 0;
  if (bEntete) {
    for (int32_t n = 0; n < nNiveau; ++n)
      if (nLigne < 0 || bEstBorne(nLigne, n, ox::kBreakStart)) y += nGetHauteurZone(n, true);
    return y;
  }
  y = nHauteur;
  for (int32_t n = nNiveau + 1; n < nGetNbRuptures(); ++n)
    if (nLigne < 0 || bEstBorne(nLigne, n, 0)) y += nGetHauteurZone(n, false);
  return y;
}

RECT CChampTable::rcGetRectangleZone(int64_t nLigne, int32_t nNiveau, bool bEntete) {
  RECT ligne = rcGetLigne(nLigne);
  const int32_t h = nGetHauteurZone(nNiveau, bEntete);
  if (h <= 0 || !bEstBorne(nLigne, nNiveau, bEntete ? ox::kBreakStart : 0)) return RECT{};
  const int32_t x = bPremiereColonneFigee() ? 0 : -m_nPositionHorizontale;
  const int32_t w = nGetLargeurZones(ligne.right - ligne.left);
  if (bEntete) {
    const int32_t y = ligne.top + GetPositionZone(nLigne, nNiveau, true, 0);
    return RECT{x, y, x + w, y + h};
  }
  // The footers stack up from the row's bottom: the outer one lowest.
  int32_t y = ligne.bottom;
  for (int32_t n = 0; n <= nNiveau; ++n)
    if (bEstBorne(nLigne, n, 0)) y -= nGetHauteurZone(n, false);
  return RECT{x, y, x + w, y + h};
}

int32_t CChampTable::nGetLargeurZones(int32_t nLargeurClient) {
  int32_t w = nGetLargeurPlage(0, m_nNbColonnes, ox::kTableWidthPlain) + ox::nLargeurSelecteur(*this);
  // A stretching column or anchored columns fill the client width: the zones span it too.
  if (m_nColonneEtiree >= 0 || bAColonnesAjustables()) w = std::max(w, nLargeurClient);
  return w;
}

RECT CChampTable::rcGetBoiteRepli(const RECT& zone) {
  // At the window's zoom, as the zone that holds it.
  const int32_t c = nZoomFenetre(nDpiDepuis96(ox::kBreakBoxSide96));
  // The box keeps its place at the zone's left, frozen first column or not.
  const int32_t x = zone.left + nZoomFenetre(nDpiDepuis96(ox::kBreakBoxMargin96));
  const int32_t y = zone.top + (zone.bottom - zone.top - c) / 2;
  return RECT{x, y, x + c, y + c};
}

// ---- The description

void CChampTable::EcritRuptures(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kBreakBlockWord);
  // A table shown transposed has no breaks to describe.
  const int32_t n = nGetNbRuptures();
  ox::EcritSigne(flux, n);
  // The description places the controls from the top of the zones' stack; they come back to their own zones
  // afterwards, however the writing ends.
  RecaleChampsZones(1);
  struct Retour {
    CChampTable& table;
    ~Retour() { table.RecaleChampsZones(-1); }
  } retour{*this};
  for (int32_t i = 0; i < n; ++i) m_ruptures.tabRuptures[i]->SauveDescription(flux);
}

int32_t CChampTable::nGetPositionPile96(int32_t nNiveau, bool bEntete) {
  // Every header from the outermost down, then every footer from the innermost down, shown or not: the zones as the
  // description lays them out, one under the other, with the height kept between the headers and the footers.
  // A description's heights are not bounded: the sum is kept within the lengths a control can take.
  const int32_t n = m_ruptures.tabRuptures.nNombre();
  int64_t y = 0;
  for (int32_t i = 0; i < (bEntete ? std::min(nNiveau, n) : n); ++i)
    y += m_ruptures.tabRuptures[i]->Entete().nGetHauteur96();
  if (!bEntete) {
    y += std::max(nGetHauteurEntreEntetesEtPieds96(), 0);
    for (int32_t i = std::max(nNiveau + 1, 0); i < n; ++i) y += m_ruptures.tabRuptures[i]->Pied().nGetHauteur96();
  }
  return static_cast<int32_t>(std::clamp<int64_t>(y, 0, ox::kLargestLength));
}

void CChampTable::RecaleChampsZones(int32_t nSens) {
  for (int32_t i = 0; i < m_ruptures.tabRuptures.nNombre(); ++i)
    for (bool bEntete : {true, false})
      m_ruptures.tabRuptures[i]->Zone(bEntete).DecaleChampsDescription(nSens * nGetPositionPile96(i, bEntete));
}

void CChampTable::LitRuptures(CFluxMemoire& flux) {
  ox::nLitMot(flux);  // not checked
  const uint32_t n = ox::nLitNombre(flux, kOctetsRuptureMin);
  SupprimeToutesRuptures(ox::kBreakRemoveKeep);
  for (uint32_t i = 0; i < n; ++i) {
    auto* pclRupture = new CRuptureTable(this);
    try {
      pclRupture->ChargeDescription(flux);
    } catch (...) {
      pclRupture->Libere();
      throw;
    }
    pclRupture->AjouteReference();
    m_ruptures.tabRuptures.Ajoute(pclRupture);
    pclRupture->Attache(this, static_cast<int32_t>(i));
    pclRupture->Libere();
  }
  // Each control comes from the top of the zones' stack to the top of its own zone, where the table keeps it.
  RecaleChampsZones(-1);
  if (n > 0) m_bHauteursVariables = 1;
}
