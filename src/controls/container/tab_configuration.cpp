// The tab's configuration: the text that records its dynamic panes (internal window, caption, parameters,
// floating state, alias), saved as its "Configuration" setting and applied again when the window opens.
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include <string>
#include <vector>

#include "bridge/settings/text_conversions.h"
#include "bridge/values/value.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/effects/value_list.h"
#include "windows/window/monitors.h"

namespace {
constexpr wchar_t kNomConfiguration[] = L"Configuration";
constexpr wchar_t kSeparateurEnregistrements[] = L"\r\n\r\n";
constexpr wchar_t kFinChamp = L'\t';
// The fields of a record, counted from 1 in the errors.
constexpr int32_t kChampsEnregistrement = 6;
constexpr int32_t kChampParametres = 2;
constexpr int32_t kChampFlottant = 3;
constexpr int32_t kChampRectangle = 4;
// The floating rectangle: its four sides and whether they are relative to the tab's window.
constexpr wchar_t kFormatRectangle[] = L"%d,%d,%d,%d,%d";
constexpr int32_t kNombresRectangle = 5;
// Four Base64 characters per group, eight groups per line.
constexpr int32_t kGroupesParLigne = 8;
// A record of the configuration that misses a field: %1 the record, %2 the field's number.
constexpr uint32_t kErrorConfigurationField = 10480;
// A parameter of a type that the configuration cannot keep: %1 its number from 1.
constexpr uint32_t kErrorConfigurationParameter = 10485;
// The request's flag that floats the new pane.
constexpr uint32_t kDemandeFlottante = 0x1;

// The VM's simple types, whose values the configuration keeps as text.
bool bTypeSimple(int32_t nType) {
  return (nType >= 1 && nType <= 25) || nType == 81 || nType == 110 || nType == 128 || nType == 129 || nType == 134;
}

void AjouteChamp(CChaine& sTexte, const wchar_t* pszChamp) {
  sTexte.Ajoute(pszChamp ? pszChamp : L"");
  const wchar_t fin[2] = {kFinChamp, 0};
  sTexte.Ajoute(fin);
}

bool bAscii(const std::wstring& texte) {
  for (const wchar_t c : texte)
    if (c > 0x7F) return false;
  return true;
}

// The numbers of the floating rectangle, separated by commas: a missing one reads as 0.
void LitNombresRectangle(const std::wstring& champ, int32_t (&nombres)[kNombresRectangle]) {
  size_t nDebut = 0;
  for (int32_t i = 0; i < kNombresRectangle && nDebut <= champ.size(); ++i) {
    size_t nFin = champ.find(L',', nDebut);
    if (nFin == std::wstring::npos) nFin = champ.size();
    nombres[i] = _wtoi(champ.substr(nDebut, nFin - nDebut).c_str());
    nDebut = nFin + 1;
  }
}

// The fields of one record: each one ends with a tab; false when the record ends before field n.
bool bChamp(const std::wstring& enregistrement, size_t& nPosition, std::wstring& champ) {
  const size_t nFin = enregistrement.find(kFinChamp, nPosition);
  if (nFin == std::wstring::npos) return false;
  champ = enregistrement.substr(nPosition, nFin - nPosition);
  nPosition = nFin + 1;
  return true;
}
}  // namespace

bool CChampOnglet::bEcritEnregistrementVolet(CChampVolet* pclChampVolet, CChaine& sTexte, CXError* pclErreur) {
  auto* pclVolet = dynamic_cast<CVoletOnglet*>(pclChampVolet);
  if (!pclVolet) return true;
  CChampFenInterne* pclFen = pclVolet->pclGetFenInterne();
  // 3. The parameters, checked before anything is written.
  const CListeValeurs& parametres = pclVolet->Parametres();
  for (int32_t i = 0; i < parametres.nNombre(); ++i) {
    // The check takes the type's low byte as it stands: types 128 and above are simple too.
    if (!bTypeSimple(int32_t(parametres[i]->nType() & 0xFF))) {
      if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, kErrorConfigurationParameter, i + 1);
      return false;
    }
  }
  std::wstring sParametres;
  if (parametres.nNombre() > 0) {
    CFluxMemoire flux;
    parametres.Ecrit(flux);
    const std::string base64 = ox::EncodeBase64Lignes(flux.pDonnees(), flux.nTaille(), kGroupesParLigne);
    sParametres.assign(base64.begin(), base64.end());
  }
  AjouteChamp(sTexte, pclFen ? pclFen->pszGetNomFenetre() : L"");
  AjouteChamp(sTexte, pclVolet->sLibelle().pszOuVide());
  AjouteChamp(sTexte, sParametres.c_str());
  // A floating pane keeps its frame's rectangle, relative to the tab's window when both share a monitor.
  AjouteChamp(sTexte, pclVolet->bEstFlottant() ? L"1" : L"0");
  wchar_t szRectangle[80] = L"";
  if (pclVolet->bEstFlottant()) {
    RECT rect{};
    bool bRelatif = false;
    pclVolet->GetRectFlottant(rect, bRelatif);
    swprintf(szRectangle, 80, kFormatRectangle, int(rect.left), int(rect.top), int(rect.right), int(rect.bottom),
             bRelatif ? 1 : 0);
  }
  AjouteChamp(sTexte, szRectangle);
  AjouteChamp(sTexte, pclVolet->sAlias().pszOuVide());
  return true;
}

bool CChampOnglet::bEcritConfiguration(CChaine& sTexte, CXError* pclErreur) {
  sTexte.Affecte(L"");
  bool bPremier = true;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CVoletOnglet* pclVolet = pclGetVoletDynamique(i);
    if (!pclVolet) continue;
    if (!bPremier) sTexte.Ajoute(kSeparateurEnregistrements);
    bPremier = false;
    if (!bEcritEnregistrementVolet(pclVolet, sTexte, pclErreur)) return false;
  }
  return true;
}

bool CChampOnglet::bConstruitConfiguration(CChaine& sTexte, CXError* pclErreur) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!m_bModeDynamique || !m_bSauveConfiguration || !pclFenetre || pclFenetre->bEtatFenetre() ||
      nGetNombreVoletsListe() == 0 || !m_bDispositionModifiee)
    return false;
  return bEcritConfiguration(sTexte, pclErreur);
}

bool CChampOnglet::bAppliqueConfiguration(const wchar_t* pszTexte, CXError* pclErreur) {
  SupprimeVoletsDynamiques();
  const std::wstring texte(pszTexte ? pszTexte : L"");
  const std::wstring separateur(kSeparateurEnregistrements);
  size_t nDebut = 0;
  const ox::KeepAlive alive(*this);
  while (nDebut < texte.size()) {
    size_t nFin = texte.find(separateur, nDebut);
    if (nFin == std::wstring::npos) nFin = texte.size();
    const std::wstring enregistrement = texte.substr(nDebut, nFin - nDebut);
    nDebut = nFin == texte.size() ? nFin : nFin + separateur.size();
    // The fields 1 to 4 must be there, the rectangle too when the pane floats; the alias may be missing.
    std::wstring champs[kChampsEnregistrement];
    size_t nPosition = 0;
    int32_t nManquant = 0;
    for (int32_t n = 0; n < kChampsEnregistrement - 1; ++n) {
      // Fields go by position: a docked pane's empty rectangle is passed over, and may be missing with the alias.
      if (n == kChampRectangle && _wtoi(champs[kChampFlottant].c_str()) == 0) {
        bChamp(enregistrement, nPosition, champs[n]);
        continue;
      }
      if (!bChamp(enregistrement, nPosition, champs[n])) {
        nManquant = n + 1;
        break;
      }
    }
    if (!nManquant) bChamp(enregistrement, nPosition, champs[kChampsEnregistrement - 1]);
    CListeValeurs parametres;
    if (!nManquant && !champs[2].empty()) {
      std::string octets;
      // Base64 is plain ASCII: any other character makes a text that decodes to nothing.
      if (!bAscii(champs[2]) || !ox::bDecodeBase64(std::string(champs[2].begin(), champs[2].end()), octets) ||
          octets.empty())
        return false;
      CFluxMemoire flux;
      flux.Ecrit(octets.data(), uint32_t(octets.size()));
      flux.Positionne(0, ox::kSeekFromStart);
      // A cut or damaged parameter list refuses its record like a missing field; the panes made so far stay.
      try {
        parametres.Lit(flux);
      } catch (const CXError&) {
        nManquant = kChampParametres + 1;
      }
    }
    if (nManquant) {
      if (pclErreur)
        CXError::SetErreur(pclErreur, &gstDescripteurModule, kErrorConfigurationField, enregistrement.c_str(),
                           nManquant);
      return false;
    }
    DemandeVolet demande;
    // The pane floats only where the tab lets its panes float, in a window, and where its title can be grabbed. A tab
    // floats none of its panes while it holds a single one: a pane that comes first in a tab without any other stays
    // on the page, as the user could not have floated it.
    CChamp* pclFenetre = pclGetChampFenetreMere();
    const bool bDetachableAvecLui = m_bFlottantPermis && m_bModeDynamique && nGetNombreVoletsListe() >= 1;
    if (_wtoi(champs[kChampFlottant].c_str()) != 0 && bDetachableAvecLui && pclFenetre) {
      int32_t nombres[kNombresRectangle] = {};
      LitNombresRectangle(champs[kChampRectangle], nombres);
      RECT rect{nombres[0], nombres[1], nombres[2], nombres[3]};
      RECT fenetre{};
      if (nombres[4] && hGetHwnd() && GetWindowRect(GetAncestor(hGetHwnd(), GA_ROOT), &fenetre))
        OffsetRect(&rect, fenetre.left, fenetre.top);
      if (bZoneTitreVisible(rect)) {
        demande.rectFlottant = rect;
        demande.nDrapeaux |= kDemandeFlottante;
      }
    }
    demande.pszLibelle = champs[1].c_str();
    demande.pszFenetre = champs[0].c_str();
    demande.pclParametres = &parametres;
    demande.nIndice = 0;
    // The panes come back ahead of those already there, so in the reverse order of the records.
    const int32_t n = nAjouteVoletDynamique(demande, pclErreur);
    if (!alive.Continue() || n < 0) return false;
    if (!champs[5].empty() && nChercheVoletParAlias(champs[5].c_str()) < 0)
      if (CVoletOnglet* pclVolet = pclGetVoletDynamique(n)) pclVolet->SetAlias(champs[5].c_str());
  }
  return true;
}

void CChampOnglet::SauveValeur() {
  if (m_bModeDynamique) {
    CChaine sTexte;
    CXError erreur;
    if (bConstruitConfiguration(sTexte, &erreur)) {
      CChaine sCle;
      sGetCleSauvegarde(sCle);
      EcritIdentification();
      SauveParametreTexte(sCle.pszOuVide(), kNomConfiguration, sTexte.pszOuVide());
    }
  }
  CChampOngletBase::SauveValeur();
}

void CChampOnglet::ChargeConfiguration() {
  if (!m_bModeDynamique || !m_bSauveConfiguration) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  if (!bIdentificationValide()) return;
  CChaine sTexte;
  if (!nChargeParametreTexte(sCle.pszOuVide(), kNomConfiguration, sTexte) || sTexte.bVide()) return;
  // Errors of a stored configuration are dropped.
  CXError erreur;
  bAppliqueConfiguration(sTexte.pszOuVide(), &erreur);
}

bool CChampOnglet::bRestaureValeur() {
  const ox::KeepAlive alive(*this);
  if (m_bModeDynamique) ChargeConfiguration();
  if (!alive.Continue()) return false;
  const bool bRestauree = CChampOngletBase::bRestaureValeur();
  if (bRestauree && alive.Continue()) bExecuteChangementVolet();
  return bRestauree;
}
