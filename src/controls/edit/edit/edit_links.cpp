#include "controls/edit/edit/edit_links.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <ox220obj/procedure_call.h>

#include "controls/base/controller.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_link_detection.h"
#include "controls/edit/edit/edit_view.h"
#include "core/files/error_mode.h"
#include "core/system/owned_handle.h"
#include "draw/text/text_style.h"

namespace {

// A rich edit's zones are invalidated with a margin: its text may overhang the measured rectangle.
constexpr int32_t kMargeRiche = 4;

// The mark of a link that must not go with a new detection: it holds the mouse.
bool bGarde(const CLienTexte& zone) { return zone.bPresse; }

bool bChevauche(const CLienTexte& zone, int32_t nDebut, int32_t nLongueur) {
  return zone.nDebutInitial <= nDebut + nLongueur && nDebut < zone.nDebutInitial + zone.nLongueurInitiale;
}

}  // namespace

CLiensSaisie::CLiensSaisie(CChampSaisie& saisie) : m_saisie(saisie) {}

CLiensSaisie::~CLiensSaisie() {
  m_zones.clear();
  m_retirees.clear();
  DetruitCopieRTF();
}

void CLiensSaisie::AjouteZone(std::unique_ptr<CLienTexte> zone) {
  if (bRiche() && m_pclCopieRTF) zone->hRiche = m_pclCopieRTF->hGetHwnd();
  m_zones.push_back(std::move(zone));
  ++m_nModifications;
}

void CLiensSaisie::RetireSi(const std::function<bool(CLienTexte&)>& bRetire) {
  for (auto it = m_zones.begin(); it != m_zones.end();) {
    if (!bRetire(**it)) {
      ++it;
      continue;
    }
    // A zone whose click is running stays alive until its code has returned.
    if (m_nOccupe) m_retirees.push_back(std::move(*it));
    it = m_zones.erase(it);
    ++m_nModifications;
  }
}

void CLiensSaisie::Detruit() {
  if (m_nOccupe)
    m_bDetruitApres = true;
  else
    delete this;
}

// ---- The field, as the zones see it

CChamp& CLiensSaisie::Champ() { return m_saisie; }

POINT CLiensSaisie::GetPositionCaractere(int32_t nIndice) { return m_saisie.GetPositionCaractere(nIndice, true); }

int32_t CLiensSaisie::nGetHauteurLigne(int32_t nIndice) {
  CInterfaceVueSaisie* pclVue = m_saisie.pclGetFenetreVue();
  if (pclVue && m_saisie.bEstRTF()) return pclVue->nGetHauteurLigneDe(nIndice);
  return m_saisie.nGetHauteurLigne();
}

int32_t CLiensSaisie::nGetLargeur() {
  RECT client{};
  if (const HWND hWnd = m_saisie.hGetHwnd()) GetClientRect(hWnd, &client);
  return client.right;
}

bool CLiensSaisie::bRiche() { return m_saisie.bEstRTF(); }

// The zones format the copy's text, never the edit's own.
HWND CLiensSaisie::hGetFenetreRiche() {
  return m_saisie.bEstRTF() && m_pclCopieRTF ? m_pclCopieRTF->hGetHwnd() : nullptr;
}

void CLiensSaisie::InvalideRect(const RECT& rect, uint32_t /*nDrapeaux*/) {
  if (const HWND hWnd = m_saisie.hGetHwnd()) InvalidateRect(hWnd, &rect, FALSE);
}

void CLiensSaisie::RemetCurseur(int32_t /*nMode*/) {
  POINT point{};
  const HWND hWnd = m_saisie.hGetHwnd();
  if (!hWnd || !GetCursorPos(&point) || WindowFromPoint(point) != hWnd) return;
  m_saisie.bAppliqueCurseurSouris(HTCLIENT);
}

bool CLiensSaisie::bLectureDroiteAGauche() { return m_saisie.bLectureDroiteAGauche(); }

void CLiensSaisie::GetTexte(std::wstring& texte) {
  // A rich edit counts a line end as one character, the system's plain edit as its two.
  CChaine sTexte;
  m_saisie.GetTexteFenetre(sTexte, m_saisie.bEstRTF() ? ox::kTexteLignesSimples : 0);
  texte.assign(sTexte.pszOuVide());
}

bool CLiensSaisie::bCheminExiste(std::wstring_view chemin) {
  std::wstring cle(chemin);
  if (const auto trouve = m_chemins.find(cle); trouve != m_chemins.end()) return trouve->second;
  bool bExiste = false;
  {
    // A drive without its medium answers quietly.
    const ox::QuietFileErrors silence;
    bExiste = GetFileAttributesW(cle.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  m_chemins.emplace(std::move(cle), bExiste);
  return bExiste;
}

// ---- Detection

void CLiensSaisie::SupprimeLiensDetectes() {
  RetireSi([](CLienTexte& zone) { return !zone.bEstDeclare() && !bGarde(zone); });
}

void CLiensSaisie::DetecteLiens() {
  Redessine();
  const int32_t nAvant = std::exchange(m_nMiseAJourInterne, 1);
  SupprimeLiensDetectes();
  std::wstring texte;
  GetTexte(texte);
  if (texte.empty()) {
    m_nMiseAJourInterne = nAvant;
    return;
  }
  if (bRiche()) MetAJourCopieRTF();
  // The zones that stay are part of the scan: no link is found across them.
  std::vector<ox::LienTrouve> restantes;
  restantes.reserve(m_zones.size());
  for (const auto& zone : m_zones) restantes.push_back({zone->nDebutInitial, zone->nLongueurInitiale});
  const ox::CheminExiste existe = [this](std::wstring_view chemin) { return bCheminExiste(chemin); };
  for (const ox::LienTrouve& lien : ox::TrouveLiens(texte, restantes, existe))
    AjouteZone(std::make_unique<CLienTexte>(this, lien.nDebut, texte.c_str() + lien.nDebut, lien.nLongueur));
  if (bRiche()) MetAJourRegionRTF();
  m_nMiseAJourInterne = nAvant;
  Redessine();
}

// ---- The program's zones

void CLiensSaisie::SupprimeZonesDans(int32_t nDebut, int32_t nLongueur) {
  RetireSi([&](CLienTexte& zone) { return bChevauche(zone, nDebut, nLongueur); });
}

bool CLiensSaisie::bAjouteZone(int32_t nDebut, int32_t nLongueur, ISourceProcedureVM* pclProcedure,
                               const CValeur* pValeur) {
  // The zone takes the procedure's reference; without a zone it goes at once.
  auto libere = [&] {
    if (pclProcedure) pclProcedure->Libere();
    return false;
  };
  if (nLongueur < 1) return libere();
  if (bRiche()) MetAJourCopieRTF();
  std::wstring texte;
  GetTexte(texte);
  if (texte.empty() || nDebut < 0 || nDebut >= static_cast<int32_t>(texte.size())) return libere();
  nLongueur = std::min<int32_t>(nLongueur, static_cast<int32_t>(texte.size()) - nDebut);
  SupprimeZonesDans(nDebut, nLongueur);
  AjouteZone(std::make_unique<CLienProcedure>(this, nDebut, texte.c_str() + nDebut, nLongueur, pclProcedure, pValeur));
  if (bRiche()) MetAJourRegionRTF();
  Redessine();
  return true;
}

void CLiensSaisie::SupprimeZonesProgramme() {
  RetireSi([this](CLienTexte& zone) {
    if (!zone.bEstDeclare()) return false;
    RECT rect = zone.GetRectangle();
    if (bRiche()) InflateRect(&rect, kMargeRiche, kMargeRiche);
    InvalideRect(rect, 1);
    return true;
  });
}

bool CLiensSaisie::bDeplaceZone(CLienTexte& zone, int32_t nAncienne, int32_t nNouvelle, const std::wstring& texte) {
  if (nAncienne == -1 || nNouvelle == -1 || nAncienne >= zone.nDebut || nNouvelle >= zone.nDebut) return false;
  const int32_t nDecalage = nNouvelle != nAncienne ? nNouvelle - nAncienne : -1;
  const int32_t nDebut = zone.nDebut + nDecalage;
  if (nDebut < 0 || !zone.bToujoursPresent(texte.c_str(), nDebut)) return false;
  RECT avant = zone.GetRectangle();
  InvalideRect(avant, 1);
  zone.nDebut = nDebut;
  zone.nDebutInitial += nDecalage;
  zone.CalculeRectangle();
  InvalideRect(zone.GetRectangle(), 1);
  // The copy follows the text, and the moved zone's format goes with it.
  if (bRiche()) {
    MetAJourCopieRTF();
    MetAJourRegionRTF();
  }
  return true;
}

void CLiensSaisie::SuitModification(int32_t nAncienne, int32_t nNouvelle) {
  if (m_zones.empty()) return;
  std::wstring texte;
  GetTexte(texte);
  if (texte.empty()) return;
  RetireSi([&](CLienTexte& zone) {
    if (!zone.bEstDeclare() || zone.bToujoursPresent(texte.c_str(), zone.nDebut)) return false;
    if (bDeplaceZone(zone, nAncienne, nNouvelle, texte)) return false;
    InvalideRect(zone.GetRectangle(), 1);
    return true;
  });
}

// ---- Geometry and drawing

void CLiensSaisie::RecalculeRectangles() {
  for (const auto& zone : m_zones) zone->CalculeRectangle();
}

bool CLiensSaisie::bZonesVisibles() {
  if (m_zones.empty()) return false;
  int32_t nDebut = 0, nFin = 0;
  m_saisie.GetSelection(nDebut, nFin);
  return static_cast<uint32_t>(nFin) <= static_cast<uint32_t>(nDebut);
}

void CLiensSaisie::Dessine(HDC hdc, HFONT hPolice, COLORREF nFond, int32_t dx, int32_t dy) {
  if (!hdc || !bZonesVisibles()) return;
  // A centred single line is laid out by the rich edit from its middle, which a range rendered on its own would
  // not follow: such a zone draws itself, as a plain edit's does.
  const bool bCentreUneLigne = !m_saisie.m_bMultiligne && m_saisie.m_eCadrage == ox::kEditCentre;
  if (bRiche() && !bCentreUneLigne && m_pclCopieRTF) return DessineRTF(hdc, dx, dy);
  for (const auto& zone : m_zones) zone->DessinePar(hdc, hPolice, nFond, dx, dy);
}

void CLiensSaisie::Redessine() {
  const HWND hWnd = m_saisie.hGetHwnd();
  if (!hWnd || m_nMiseAJourInterne) return;
  if (m_saisie.bEstHTML() && m_zones.size() >= ox::kZonesRepeintHTML) {
    InvalidateRect(hWnd, nullptr, FALSE);
    return;
  }
  for (const auto& zone : m_zones) {
    RECT rect = zone->GetRectangle();
    if (bRiche()) InflateRect(&rect, kMargeRiche, kMargeRiche);
    InvalidateRect(hWnd, &rect, FALSE);
  }
}

// ---- The mouse

CLienTexte* CLiensSaisie::pclZoneTenante() {
  for (const auto& zone : m_zones)
    if (zone->bPresse) return zone.get();
  return nullptr;
}

bool CLiensSaisie::bGereCurseur(int32_t x, int32_t y) {
  if (!bZonesVisibles() || ox::bToucheEnfoncee(VK_CONTROL)) return false;
  if (m_saisie.bEstHTML() && m_zones.size() > ox::kZonesCurseurHTMLMax) return false;
  const POINT point{x, y};
  for (const auto& zone : m_zones)
    if (PtInRect(&zone->GetRectangle(), point)) {
      zone->AppliqueCurseur(true);
      return true;
    }
  if (CLienTexte* pclTenante = pclZoneTenante()) {
    pclTenante->AppliqueCurseur(false);
    return true;
  }
  return false;
}

void CLiensSaisie::GereSouris(UINT nMessage, WPARAM /*wParam*/, LPARAM lParam, bool& bTraite) {
  bTraite = false;
  if (!bZonesVisibles()) return;
  if (ox::bToucheEnfoncee(VK_CONTROL)) {
    if (CLienTexte* pclTenante = pclZoneTenante()) pclTenante->LibereSouris();
    return;
  }
  if (nMessage == WM_MOUSEMOVE) {
    const POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    CLienTexte* pclTenante = pclZoneTenante();
    if (pclTenante && GetCapture() != m_saisie.hGetHwnd() && !PtInRect(&pclTenante->GetRectangle(), point))
      pclTenante->LibereSouris();
  }
  // A zone's click may run code that changes the text and the zones: the walk goes over the zones as they were,
  // and stops at the first that takes the message.
  std::vector<CLienTexte*> zones;
  zones.reserve(m_zones.size());
  for (const auto& zone : m_zones) zones.push_back(zone.get());
  // The zones still in the list, looked up again only once a zone's code has changed the list.
  std::unordered_set<CLienTexte*> restantes;
  bool bModifiee = false;
  uint32_t nVu = m_nModifications;
  ++m_nOccupe;
  for (CLienTexte* pclZone : zones) {
    // While the zones are rebuilt none takes the mouse.
    if (nGetEtat() != 0) break;
    if (m_nModifications != nVu) {
      restantes.clear();
      for (const auto& zone : m_zones) restantes.insert(zone.get());
      nVu = m_nModifications;
      bModifiee = true;
    }
    if (bModifiee && !restantes.count(pclZone)) continue;
    bool bPris = false;
    pclZone->bTraiteMessage(nMessage, lParam, bPris);
    if (bPris) {
      bTraite = true;
      break;
    }
  }
  if (--m_nOccupe) return;
  m_retirees.clear();
  if (m_bDetruitApres) delete this;
}
