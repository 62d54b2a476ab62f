#include "controls/looper/looper_painter.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/looper/input_state.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_row_control.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/table_element.h"

namespace {
// A template control painted into a row: frame, client and background, whatever its window shows.
constexpr uint32_t kOptionsRepetition = ox::kPaintInto | ox::kPaintHidden | ox::kPaintForCapture;
// The flags of the target context that a row's image keeps: the first, only for row 0.
constexpr uint32_t kDrapeauContexteLignes = 0x1000;
constexpr uint32_t kDrapeauContextePremiereLigne = 0x10000;
constexpr int32_t kCadreSansSurvol = 1;
// A break zone drawn without its controls.
constexpr uint32_t kZoneSansControles = 0x2;

// The display kind of a control repeated by the rows of another (`bEstRepete`).
constexpr int32_t kRepeteParLigne = 1;
// The ghost rows of a marked window: up to this index, faint (40 of 255) over light grey.
constexpr int64_t kDernierFantome = 29;
constexpr uint8_t kAlphaFantome = 0x28;
constexpr uint32_t kGrisFantome = 0x00C0C0C0;

bool bCouleurPropre(uint32_t nCouleur) { return nCouleur != ox::kCouleurDefaut && nCouleur != ox::kSansCouleur; }

// The edit selection of the focus window, kept across a pass that gives the live controls other rows' values.
struct EtatFocus {
  HWND hFocus = GetFocus();
  DWORD nDebut = 0;
  DWORD nFin = 0;
  bool bEdition = false;
  EtatFocus() {
    wchar_t szClasse[16] = {};
    if (hFocus && GetClassNameW(hFocus, szClasse, 16) && lstrcmpiW(szClasse, L"Edit") == 0) {
      bEdition = true;
      SendMessageW(hFocus, EM_GETSEL, reinterpret_cast<WPARAM>(&nDebut), reinterpret_cast<LPARAM>(&nFin));
    }
  }
  void Restaure() const {
    if (!hFocus || !IsWindow(hFocus)) return;
    if (GetFocus() != hFocus) SetFocus(hFocus);
    if (bEdition) SendMessageW(hFocus, EM_SETSEL, nDebut, nFin);
  }
};
}  // namespace

CPeintreZoneRepetee::CPeintreZoneRepetee(CChampZoneRepetee* pclZone) : CPeintreTable(pclZone) {}

CChampZoneRepetee* CPeintreZoneRepetee::pclGetZoneRepetee() const {
  return static_cast<CChampZoneRepetee*>(pclGetTable());
}

bool CPeintreZoneRepetee::bMosaique() const {
  const CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  return pclZone && pclZone->bPlusieursParLigne();
}

void CPeintreZoneRepetee::DessineContenu(CContexteDessin& contexte) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !contexte.hDC) return;
  // A paint that arrives during the pass finds the rows being composed: while the pass takes note of the focus it
  // fills the rows' backgrounds, and later (a template control asking for what lies under it) it draws nothing.
  if (m_bPeintureEnCours) {
    if (m_bPreparationEnCours) DessineFondsLignes(contexte);
    return;
  }
  m_bPeintureEnCours = 1;
  m_bModelesCharges = 0;
  m_nLigneChargee = -1;
  const ox::KeepAlive alive(*pclZone);
  RECT client{};
  GetRectClient(client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  std::vector<std::pair<int64_t, RECT>>& lignes = m_lignesPasse;
  lignes.clear();
  pclZone->ListeLignesVisibles(lignes);
  // A marked window shows one row, the others as ghosts after it.
  CChamp* pclFenetre = pclZone->pclGetChampFenetreMere();
  const bool bMarquee = pclFenetre && pclFenetre->bEtatMarque();
  // Several repetitions a line under breaks: the ghosts take the cells that the layout walk gives the rows after
  // the first, to index 29 at least, past the last row too.
  std::vector<std::pair<int64_t, RECT>> cellules;
  const bool bCellulesFantomes = bMarquee && pclZone->bPlusieursParLigneAvecRuptures();
  const int64_t nPremiere = std::max<int64_t>(pclZone->m_nPremiereLigneVisible, 0);
  const int64_t nVisibles = lignes.empty() ? 0 : 1;
  if (bCellulesFantomes) pclZone->ListeCellulesPosees(std::max(nPremiere + nVisibles, kDernierFantome + 1), cellules);
  if (bMarquee && lignes.size() > 1) lignes.resize(1);
  // A pull under way pushes the rows along their flow, below the pull zone that the table paints first.
  RECT zoneTirer{};
  const int32_t nTirer = pclZone->nGetDecalageTirer();
  if (nTirer != 0) {
    if (pclZone->bTirerPourRafraichirActif() && pclZone->pclGetFenetreTirer()) {
      DessineZoneTirer(contexte);
      // The background that follows the rows leaves the strip as it was drawn.
      zoneTirer = RECT{client.left, nTirer - pclZone->nGetHauteurZoneTirer(), client.right, nTirer};
    }
    const bool bEnTravers = pclZone->m_bTransposee != 0;
    for (auto& ligne : lignes) OffsetRect(&ligne.second, bEnTravers ? nTirer : 0, bEnTravers ? 0 : nTirer);
    for (auto& cellule : cellules) OffsetRect(&cellule.second, bEnTravers ? nTirer : 0, bEnTravers ? 0 : nTirer);
  }
  // Once the pull zone is drawn, the pull window and the row typed into keep what they show (the live row's
  // controls stand there).
  int32_t nEtatZones = -1;
  pclZone->ExclutZonesClip(contexte.hDC, false, nEtatZones, POINT{contexte.nOrigineX, contexte.nOrigineY});
  m_bPreparationEnCours = 1;
  const EtatFocus focus;
  m_bPreparationEnCours = 0;
  // A last line that the client area cuts is drawn only when the style asks for partly shown rows.
  CElementStyleTable* pclStyle = pclZone->pclGetStyleTable();
  const bool bPartielles = pclStyle && ox::bRemplitLignesVides(*pclStyle);
  const bool bTransp = pclZone->m_bTransposee != 0;
  const int32_t nFin = bTransp ? client.right : client.bottom;
  int32_t nFinLignes = bTransp ? client.left : client.top;
  const bool bZonesDansBande = pclZone->nGetNbNiveauxRupture() > 0 && !pclZone->bPlusieursParLigneAvecRuptures();
  const bool bFenetres = pclZone->bAvecFenetresSupport();
  // One image for the rows of the pass, as large as the largest of them.
  CDCMemoire imagePasse;
  m_tailleImagePasse = SIZE{};
  for (const auto& [nLigne, rect] : lignes) {
    m_tailleImagePasse.cx = std::max<LONG>(m_tailleImagePasse.cx, rect.right - rect.left);
    m_tailleImagePasse.cy = std::max<LONG>(m_tailleImagePasse.cy, rect.bottom - rect.top);
  }
  m_pclImagePasse = &imagePasse;
  m_bValeursSeules = pclZone->bAttributsValeursSeules() ? 1 : 0;
  const auto fin = [&] {
    m_pclImagePasse = nullptr;
    m_bValeursSeules = 0;
    imagePasse.Libere();
  };
  std::vector<RECT> dessinees;
  dessinees.reserve(lignes.size() + 1);
  if (!IsRectEmpty(&zoneTirer)) dessinees.push_back(zoneTirer);
  // The rows do not overlap: the caret row is drawn last, so that the template controls hold its values when the
  // pass ends and need not take them again.
  const int64_t nCurseur = pclZone->m_nLigneCurseur;
  const std::pair<int64_t, RECT>* pclLigneCurseur = nullptr;
  const auto dessine = [&](int64_t nLigne, const RECT& rect) {
    // A row's band holds the header zones of the groups it opens and the footer zones of those it closes.
    RECT corps = rect;
    // With windows per row, the zones' controls are the band windows' copies.
    if (bZonesDansBande)
      pclZone->DessineBandesRupture(*this, contexte, nLigne, corps, bFenetres ? kZoneSansControles : 0);
    if (corps.bottom > corps.top) DessineRepetition(contexte, nLigne, corps);
    return alive.Continue();
  };
  // The zones of every group are drawn with their controls holding that group's values: what is being typed into a
  // zone's control, its caret and its selection are given back after the rows.
  ox::InputStateRecord etatZones;
  const bool bEtatZones = bZonesDansBande && pclZone->bRupturesActives();
  if (bEtatZones) pclZone->SauveEtatChampsZones(etatZones, true);
  for (const auto& ligne : lignes) {
    const auto& [nLigne, rect] = ligne;
    const int32_t nBout = bTransp ? rect.right : rect.bottom;
    if (nBout > nFin && !bPartielles && nLigne != lignes.front().first) continue;
    nFinLignes = std::max(nFinLignes, nBout);
    dessinees.push_back(rect);
    if (RECT zone = rect; !contexte.bRectVisible(&zone)) continue;
    if (nLigne == nCurseur && nCurseur >= 0) {
      pclLigneCurseur = &ligne;
      continue;
    }
    // A template control's code may close the window: the pass stops there.
    if (!dessine(nLigne, rect)) {
      fin();
      contexte.RestaureDC(nEtat, 0);
      m_bPeintureEnCours = 0;
      return;
    }
  }
  if (pclLigneCurseur && !dessine(pclLigneCurseur->first, pclLigneCurseur->second)) {
    fin();
    contexte.RestaureDC(nEtat, 0);
    m_bPeintureEnCours = 0;
    return;
  }
  if (bEtatZones) {
    pclZone->RestaureEtatChampsZones(etatZones);
    if (!alive.Continue()) {
      fin();
      contexte.RestaureDC(nEtat, 0);
      m_bPeintureEnCours = 0;
      return;
    }
  }
  // Past the last row, the rows the view can still hold follow in the odd and even rows' styles when asked.
  const int64_t nRepetitions = pclZone->nGetNbRepetitions();
  if (bCellulesFantomes) {
    for (const auto& [nLigne, rect] : cellules) {
      if (nVisibles > 0 && nLigne < nPremiere + nVisibles) continue;  // drawn as it is above
      dessinees.push_back(rect);
      if (RECT zone = rect; !contexte.bRectVisible(&zone)) continue;
      DessineLignePosee(contexte, nLigne, rect, nPremiere, nVisibles);
      if (!alive.Continue()) {
        fin();
        contexte.RestaureDC(nEtat, 0);
        m_bPeintureEnCours = 0;
        return;
      }
    }
  } else if (bMarquee) {
    RECT premiere{client.left, client.top, client.left, client.top};
    if (!lignes.empty()) premiere = lignes.front().second;
    DessineLignesFantomes(contexte, premiere, lignes.empty() ? 0 : 1, dessinees);
    if (!alive.Continue()) {
      fin();
      contexte.RestaureDC(nEtat, 0);
      m_bPeintureEnCours = 0;
      return;
    }
  } else if (bPartielles && !lignes.empty() && lignes.back().first == nRepetitions - 1 &&
             pclZone->bPlusieursParLigneAvecRuptures()) {
    // Under breaks the blank rows take the cells that the layout gives the rows past the last one: the rest of its
    // line first, then whole lines, as many as the view can hold.
    const int32_t e = std::max(1, pclZone->nGetHauteurLigneDefaut());
    const int64_t nParLigne = std::max(1, pclZone->nGetNbRepetitionsParLigne());
    const int64_t nPlaces = (static_cast<int64_t>(nFin) / e + 2) * nParLigne;
    pclZone->ListeCellulesPosees(nRepetitions + nPlaces, cellules);
    for (auto& [nLigne, rect] : cellules) {
      if (nLigne < nRepetitions) continue;
      OffsetRect(&rect, bTransp ? nTirer : 0, bTransp ? 0 : nTirer);
      dessinees.push_back(rect);
      if (RECT zone = rect; contexte.bRectVisible(&zone)) DessineLignePosee(contexte, nLigne, rect, 0, 0);
    }
  } else if (bPartielles && !lignes.empty() && lignes.back().first == nRepetitions - 1 && nFinLignes < nFin) {
    const RECT& der = lignes.back().second;
    const int32_t e = bTransp ? der.right - der.left : der.bottom - der.top;
    int64_t n = nRepetitions;
    for (int32_t v = nFinLignes; e > 0 && v < nFin; v += e, ++n) {
      const RECT vide = bTransp ? RECT{v, client.top, v + e, client.bottom} : RECT{client.left, v, client.right, v + e};
      dessinees.push_back(vide);
      if (RECT zone = vide; contexte.bRectVisible(&zone))
        DessineRepetition(contexte, (n & 1) ? ox::kTableBlankOddRow : ox::kTableBlankEvenRow, vide);
    }
  }
  fin();
  // The rest of each line and the area after the last line take the control's background; the rows' images
  // are not painted over, so that nothing flickers. The break bands of a mosaic go over that background.
  for (const RECT& rect : dessinees) contexte.ExclutRect(rect);
  RemplitFond(contexte, client);
  pclZone->DessineBandesMosaique(*this, contexte);
  pclZone->InitCouleurLigne();
  // The live controls show the caret row again when other rows' values went through them.
  if (m_bModelesCharges) {
    const int64_t nCourante = pclZone->m_nLigneCurseur;
    if (nCourante >= 0) {
      if (m_nLigneChargee != nCourante) pclZone->ChargeLigne(nCourante, -1);
      AncreModeles(nCourante);
    }
    if (alive.Continue()) focus.Restaure();
  }
  contexte.RestaureDC(nEtat, 0);
  m_bPeintureEnCours = 0;
  // The footers whose values wait are worked out now; their code may close the window.
  if (alive.Continue()) pclZone->MajPiedsDifferee();
}

void CPeintreZoneRepetee::DessineFondsLignes(CContexteDessin& contexte) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const bool bZonesDansBande = pclZone->nGetNbNiveauxRupture() > 0 && !pclZone->bPlusieursParLigneAvecRuptures();
  for (const auto& [nLigne, rect] : m_lignesPasse) {
    if (nLigne < 0 || nLigne >= pclZone->nGetNbLignes()) continue;
    RECT corps = rect;
    // The break bands without their zones' controls, then the row's own colour over what is left.
    if (bZonesDansBande) pclZone->DessineBandesRupture(*this, contexte, nLigne, corps, kZoneSansControles);
    uint32_t nCouleur = ox::kCouleurDefaut;
    pclZone->GetCouleurFondLigne(nLigne, nCouleur);
    if (bCouleurPropre(nCouleur) && corps.bottom > corps.top) contexte.RemplitRect(corps, nCouleur);
  }
}

void CPeintreZoneRepetee::DessineLignesFantomes(CContexteDessin& contexte, const RECT& premiere, int64_t nPremier,
                                                std::vector<RECT>& dessinees) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const bool bTransp = pclZone->m_bTransposee != 0;
  const int32_t nParLigne = std::max(1, pclZone->nGetNbRepetitionsParLigne());
  RECT client{};
  GetRectClient(client);
  // Each ghost takes the first row's size; without a row, a repetition's default size.
  int32_t w = bTransp ? premiere.bottom - premiere.top : premiere.right - premiere.left;
  int32_t e = bTransp ? premiere.right - premiere.left : premiere.bottom - premiere.top;
  if (w <= 0) {
    const int32_t nLargeurClient = bTransp ? client.bottom - client.top : client.right - client.left;
    w = nParLigne > 1 ? pclZone->nGetTailleRepetitionDefaut() : nLargeurClient;
  }
  if (e <= 0) e = pclZone->nGetHauteurLigneDefaut();
  if (w <= 0 || e <= 0) return;
  // A bound looper that shows several rows shows as many ghosts as it has rows in view.
  int64_t nDernier = kDernierFantome;
  if (pclZone->m_nModeContenu != ox::kListRowsInMemory && pclZone->nGetNbLignes() > 1)
    nDernier = std::min<int64_t>(nDernier, pclZone->m_nNbLignesAffichees - 1);
  // Under breaks with one row a line, a ghost of a real row holds that row's break bands, so it takes its own
  // extent; the ghosts past the rows take the first row's extent without its bands.
  const bool bBandes = nParLigne == 1 && !bTransp && pclZone->nGetNbNiveauxRupture() > 0;
  int32_t eSansBandes = e;
  if (bBandes && nPremier > 0) {
    const int64_t nPremiereLigne = std::max<int64_t>(pclZone->m_nPremiereLigneVisible, 0);
    eSansBandes = std::max(
        1, e - pclZone->nGetHauteurEntetesOuvertes(nPremiereLigne) - pclZone->nGetHauteurPiedsFermes(nPremiereLigne));
  }
  const ox::KeepAlive alive(*pclZone);
  int32_t bSuivant = nPremier > 0 ? e : 0;
  for (int64_t i = nPremier; i <= nDernier; ++i) {
    const int32_t nColonne = static_cast<int32_t>(i % nParLigne);
    const int32_t nLigne = static_cast<int32_t>(i / nParLigne);
    const int32_t a = nColonne * w;  // across the line
    int32_t b = nLigne * e;          // along the rows
    int32_t ei = e;
    if (bBandes) {
      ei = eSansBandes;
      if (i < pclZone->nGetNbLignes()) {
        const int32_t nPropre = pclZone->nGetHauteurLigneRepetitions(i);
        if (nPropre > 0) ei = nPropre;
      }
      b = bSuivant;
      bSuivant += ei;
    }
    const RECT rect = bTransp ? RECT{premiere.left + b, premiere.top + a, premiere.left + b + ei, premiere.top + a + w}
                              : RECT{premiere.left + a, premiere.top + b, premiere.left + a + w, premiere.top + b + ei};
    if ((bTransp ? rect.left : rect.top) >= (bTransp ? client.right : client.bottom)) break;
    dessinees.push_back(rect);
    if (RECT zone = rect; !contexte.bRectVisible(&zone)) continue;
    // Without a row in view, row 0 itself stands in the first place.
    if (i == 0 && nPremier == 0 && pclZone->nGetNbLignes() > 0)
      DessineRepetition(contexte, 0, rect);
    else
      DessineLigneFantome(contexte, i, rect);
    if (!alive.Continue()) return;
  }
}

void CPeintreZoneRepetee::DessineLignePosee(CContexteDessin& contexte, int64_t nLigne, const RECT& rect,
                                            int64_t nPremiere, int64_t nVisibles) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const bool bReelle = nLigne >= 0 && nLigne < pclZone->nGetNbLignes();
  if (bReelle && nLigne >= nPremiere && nLigne < nPremiere + nVisibles) {
    DessineRepetition(contexte, nLigne, rect);
    return;
  }
  CChamp* pclFenetre = pclZone->pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bEtatMarque()) {
    // Without a row in view, row 0 itself stands in the first place; every other cell is a ghost.
    if (nVisibles == 0 && nLigne == 0 && bReelle)
      DessineRepetition(contexte, 0, rect);
    else
      DessineLigneFantome(contexte, nLigne, rect);
    return;
  }
  DessineRepetition(contexte, (nLigne & 1) ? ox::kTableBlankOddRow : ox::kTableBlankEvenRow, rect);
}

void CPeintreZoneRepetee::DessineLigneFantome(CContexteDessin& contexte, int64_t nIndice, const RECT& rect) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const int32_t w = rect.right - rect.left;
  const int32_t h = rect.bottom - rect.top;
  CDCMemoire image;
  if (w <= 0 || h <= 0 || !image.bCree(contexte.hDC, w, h, 0, 0)) return;
  CContexteDessin ligne(image.hDC, POINT{0, 0}, 0);
  const RECT local{0, 0, w, h};
  const bool bReelle = nIndice >= 0 && nIndice < pclZone->nGetNbLignes();
  uint32_t nCouleur = ox::kCouleurDefaut;
  if (bReelle) pclZone->GetCouleurFondLigne(nIndice, nCouleur);
  if (bCouleurPropre(nCouleur)) ligne.RemplitRect(local, nCouleur);
  pclZone->SetCouleurLigne(nCouleur);
  // A ghost of a real row shows that row's values; the others, the template's own.
  if (bReelle && !pclZone->bAvecFenetresSupport()) {
    pclZone->ChargeLigne(nIndice, -1);
    m_nLigneChargee = nIndice;
    m_bModelesCharges = 1;
  }
  // With one row a line, a real row's ghost shows the headers it opens and the footers it closes around its
  // controls, as the row itself does.
  RECT corps = local;
  if (bReelle && !bTransposee() && pclZone->nGetNbNiveauxRupture() > 0 && !pclZone->bPlusieursParLigneAvecRuptures())
    pclZone->DessineBandesRupture(*this, ligne, nIndice, corps);
  if (!pclZone->bAvecFenetresSupport() && corps.bottom > corps.top) {
    CConteneurChamps& modeles = pclZone->ConteneurModeles();
    for (int32_t i = 0; i < modeles.nGetNbPlans(); ++i) {
      CChamp* pclChamp = modeles.pclGetChampPlan(i);
      if (!pclChamp || !pclChamp->EtatAffichage().bVisible) continue;
      const ox::ControlGeometry& g = pclChamp->Geometrie();
      pclChamp->PeintDans(ligne, g.nX, g.nY + corps.top, 0, kOptionsRepetition);
    }
  }
  DessineSeparateurs(ligne, bTransposee() ? h : w, bTransposee() ? w : h);
  // Light grey under a faint copy of the row.
  RECT cible = rect;
  contexte.RemplitRect(cible, kGrisFantome);
  contexte.DecaleRect(cible);
  bAlphaBlend(contexte.hDC, cible.left, cible.top, w, h, image.hDC, 0, 0, kAlphaFantome, false);
}

void CPeintreZoneRepetee::RemplitFond(CContexteDessin& contexte, const RECT& rect) {
  const uint32_t nFond = nGetCouleurFond();
  if (bCouleurPropre(nFond)) {
    contexte.RemplitRect(rect, nFond);
    return;
  }
  // Without a colour, what lies under the control shows there.
  // (The looper's own fill would leave the rows out, which the pass paints here.)
  if (CChampZoneRepetee* pclZone = pclGetZoneRepetee()) {
    const int32_t nEtat = contexte.nRestreintRect(rect, 0);
    const ox::ControlGeometry& g = pclZone->Geometrie();
    pclZone->CChampTable::bPeintCouleurFond(contexte, RECT{0, 0, g.nLargeurClient, g.nHauteurClient});
    contexte.RestaureDC(nEtat, 0);
  }
}

void CPeintreZoneRepetee::AncreModeles(int64_t nLigne) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !pclZone->m_bHauteursVariablesZR || !pclZone->bChampModeleAncre()) return;
  SIZE d{};
  if (nLigne >= 0) pclZone->GetAgrandissementRepetition(nLigne, d);
  pclZone->AncreChampsModeles(d.cx, d.cy);
}

void CPeintreZoneRepetee::RectanglesDefilement(int32_t dy, RECT& defile, RECT& coupe, RECT& invalide) {
  defile = coupe = invalide = RECT{};
  // Without its looper nothing on screen can be reused.
  if (CChampZoneRepetee* pclZone = pclGetZoneRepetee()) pclZone->CalculeRectsDefilement(dy, defile, coupe, invalide);
}

void CPeintreZoneRepetee::DessineNumeroLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || nLigne < 0 || nLigne >= pclZone->nGetNbLignes()) return;
  RECT rect{};
  pclZone->GetRectangleLigne(nLigne, rect);
  OffsetRect(&rect, x - rect.left, y - rect.top);
  DessineRepetition(contexte, nLigne, rect);
}

void CPeintreZoneRepetee::DessineRepetition(CContexteDessin& contexte, int64_t nLigne, const RECT& rect) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const int32_t w = rect.right - rect.left;
  const int32_t h = rect.bottom - rect.top;
  if (w <= 0 || h <= 0) return;
  CElementStyleTable* pclStyle = pclZone->pclGetStyleTable();
  const bool bReelle = nLigne >= 0 && nLigne < pclZone->nGetNbLignes();
  // A row still to be completed on demand is completed first (outside the table's own fill); one that cannot be is
  // not drawn.
  if (bReelle && !pclZone->m_bRemplissageEnCours && pclZone->bEstLigneMarquee(nLigne) &&
      !pclZone->bPrepareLigne(nLigne, 0))
    return;
  const bool bSelectionnee = bReelle && pclZone->bEstLigneSelectionnee(nLigne);
  const bool bSurvolee = bReelle && !bSelectionnee && nLigne == pclZone->m_nLigneSurvolee && pclStyle &&
                         ox::cadreSurvol(*pclStyle).nGenre != kCadreSansSurvol;
  const bool bSaisieCourante =
      nLigne == pclZone->m_nLigneCurseur && (pclZone->m_bEnSaisie || pclZone->m_nModeSelection == 5);
  const bool bGarde =
      bSelectionnee && pclStyle && ox::cadreSelection(*pclStyle).nGenre == ox::kFrameImage && !bSaisieCourante;
  const bool bFenetres = pclZone->bAvecFenetresSupport();
  // The live row's controls are the support window's own; with windows per row, every row's are.
  // A looper that is itself repeated (a template control of another's rows) and is painted into that other's image
  // has no live controls showing there: its live row is drawn with its template controls as well.
  const bool bSupportDessine = pclZone->bEstRepete(kRepeteParLigne) && pclZone->Peinture().bPeintPourAutre;
  bool bModeles = bReelle && !bFenetres && (nLigne != pclZone->nGetLigneSupport() || bSupportDessine);

  CDCMemoire propre;
  CDCMemoire* pclImage = pclImageLigne(contexte, w, h, propre);
  if (!pclImage) return;
  CDCMemoire& image = *pclImage;
  // What a row's drawing leaves in the image's context (a clip, a selected object) goes with the row.
  const int32_t nEtatImage = SaveDC(image.hDC);
  uint32_t nDrapeaux = contexte.nDrapeaux & kDrapeauContexteLignes;
  if (nLigne == 0) nDrapeaux |= contexte.nDrapeaux & kDrapeauContextePremiereLigne;
  CContexteDessin ligne(image.hDC, POINT{0, 0}, nDrapeaux);
  const RECT local{0, 0, w, h};

  // The row's colour: its own, else the looper's default, which lets the looper's background show.
  uint32_t nCouleur = ox::kCouleurDefaut;
  if (bReelle) {
    pclZone->GetCouleurFondLigne(nLigne, nCouleur);
  } else if (pclStyle) {
    nCouleur = (nLigne == ox::kTableBlankOddRow ? ox::styleLigneImpaire(*pclStyle) : ox::styleLigne(*pclStyle))
                   .nGetCouleurFond();
  }
  pclZone->SetCouleurLigne(nCouleur);
  pclZone->SetLignePeinte(nLigne);
  if (bGarde || !bCouleurPropre(nCouleur)) {
    const uint32_t nFond = nGetCouleurFond();
    if (bCouleurPropre(nFond)) {
      ligne.RemplitRect(local, nFond);
    } else {
      // What lies under the looper there, painted into the target first and brought into the image.
      RemplitFond(contexte, rect);
      RECT source = rect;
      contexte.DecaleRect(source);
      image.CopieDepuis(contexte.hDC, source);
    }
  }
  if (!bGarde && bCouleurPropre(nCouleur)) ligne.RemplitRect(local, nCouleur);
  // The selected or hovered row's background and frames.
  if (bSelectionnee && !bGarde && pclStyle) {
    const uint32_t nSelection = ox::styleLigneSelectionnee(*pclStyle).nGetCouleurFond();
    if (bCouleurPropre(nSelection)) ligne.RemplitRect(local, nSelection);
  }
  if (bSelectionnee || bSurvolee) {
    RECT cadre = local;
    DessineCadresLigne(nLigne, ligne, cadre, bSelectionnee, bSurvolee, false);
  }

  // A row whose controls stand wholly outside what the target shows (a pass for the background of a window over
  // the looper) takes neither the row's values nor the controls' drawing: only what the target shows is drawn.
  // Values alone move no control, so the controls' places before the row's values are theirs in the row.
  if (bModeles && m_bValeursSeules) {
    AncreModeles(nLigne);
    bool bVisible = false;
    CConteneurChamps& modeles = pclZone->ConteneurModeles();
    for (int32_t i = 0; i < modeles.nGetNbPlans() && !bVisible; ++i) {
      CChamp* pclChamp = modeles.pclGetChampPlan(i);
      bVisible = pclChamp && pclChamp->EtatAffichage().bVisible && bModeleVisible(contexte, rect, *pclChamp);
    }
    if (!bVisible) bModeles = false;
  }
  if (bModeles) {
    pclZone->ChargeLigne(nLigne, -1);
    m_nLigneChargee = nLigne;
    AncreModeles(nLigne);
    m_bModelesCharges = 1;
    pclZone->DessineChampsModeles(nLigne, ligne, contexte, rect);
  }
  DessineSeparateurs(ligne, bTransposee() ? h : w, bTransposee() ? w : h);
  RestoreDC(image.hDC, nEtatImage);
  pclZone->SetLignePeinte(-1);
  RECT cible = rect;
  contexte.DecaleRect(cible);
  image.Copie(contexte.hDC, cible.left, cible.top, cible.right, cible.bottom);
}

bool CPeintreZoneRepetee::bModeleVisible(CContexteDessin& contexte, const RECT& rect, CChamp& champ) {
  const ox::ControlGeometry& g = champ.Geometrie();
  RECT zone{rect.left + g.nX, rect.top + g.nY, rect.left + g.nX + g.nLargeur, rect.top + g.nY + g.nHauteur};
  return !IsRectEmpty(&zone) && contexte.bRectVisible(&zone);
}

CDCMemoire* CPeintreZoneRepetee::pclImageLigne(CContexteDessin& contexte, int32_t w, int32_t h, CDCMemoire& propre) {
  CDCMemoire* pclPasse = m_pclImagePasse;
  if (pclPasse && w <= m_tailleImagePasse.cx && h <= m_tailleImagePasse.cy) {
    if (pclPasse->hDC || pclPasse->bCree(contexte.hDC, m_tailleImagePasse.cx, m_tailleImagePasse.cy, 0, 0))
      return pclPasse;
    pclPasse->Libere();
    m_pclImagePasse = nullptr;
  }
  if (propre.bCree(contexte.hDC, w, h, 0, 0)) return &propre;
  propre.Libere();
  return nullptr;
}

void CPeintreZoneRepetee::DessineSeparateurs(CContexteDessin& contexte, int32_t w, int32_t h) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone) return;
  const bool bPlusieurs = pclZone->bPlusieursParLigne();
  if (!bTransposee()) {
    DessineLigneHorizontale(contexte, 0, h - 1, w, false);
    if (!bPlusieurs) return;
    if (const ox::GdiObject<HPEN> stylo(hCreeStyloColonnes()); stylo)
      DessineTraitVertical(contexte, w, 0, h, stylo.get());
    return;
  }
  if (const ox::GdiObject<HPEN> stylo(hCreeStyloColonnes()); stylo)
    DessineTraitVertical(contexte, h, 0, w, stylo.get());
  if (bPlusieurs) DessineLigneHorizontale(contexte, 0, w - 1, h - 1, false);
}

void CPeintreZoneRepetee::DessineFocus(CContexteDessin& contexte) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  // A looper in state 5, or one editing in place, shows no focus rectangle.
  if (!pclZone || !contexte.hDC || pclZone->m_bEnSaisie || pclZone->nGetEtatTable() == ox::kTableStateExtra) return;
  // A skinned selection frame shows the selected rows itself: the focus shows only without a selection, and not
  // in the table's first state.
  CElementStyleTable* pclStyleTable = pclZone->pclGetStyleTable();
  if (pclStyleTable && ox::cadreSelection(*pclStyleTable).nGenre == ox::kFrameImage &&
      (pclZone->nGetLigneSelectionnee(0) != -1 || pclZone->nGetEtatTable() == 0))
    return;
  const int64_t nLigne = pclZone->m_nLigneCurseur;
  if (nLigne < 0) {
    pclZone->CChamp::DessineRectFocus(contexte, 0);
    return;
  }
  RECT rect{};
  if (!pclZone->bGetRectangleLigneEnVue(nLigne, rect)) return;
  // The last pixel line and, between repetitions of a line, the last pixel column are the grid's.
  if (CElementStyleTable* pclStyle = pclZone->pclGetStyleTable()) {
    if (ox::bGrilleHorizontale(*pclStyle)) --rect.bottom;
    if (pclZone->bPlusieursParLigne() && ox::bGrilleVerticale(*pclStyle)) --rect.right;
  }
  RECT client{};
  GetRectClientContexte(contexte, client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  contexte.DecaleRect(rect);
  DrawFocusRect(contexte.hDC, &rect);
  contexte.RestaureDC(nEtat, 0);
}
