// Smaller operations that every control shares: its text for another thread, its signature for end-user
// modification, its 96-dpi measures, copies of its record and style through bytes, and its attached text.
#include <algorithm>
#include <cstring>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/name_index.h"
#include "controls/base/standard_control.h"
#include "controls/base/windowed_control.h"
#include "core/containers/growable_array.h"
#include "core/containers/hash_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/elements/style_element.h"

namespace {
// Bytes of the type id in front of a record or a style copied into bytes.
constexpr uint32_t kOctetsType = 4;

void VersTampon(CFluxMemoire& flux, CTampon& tampon) {
  flux.nRembobine();
  tampon.AffecteOctets(flux.pDonnees(), flux.nTaille());
}

// A stream over the bytes of a buffer, after its type id; false for a buffer too short to be a record.
bool bDepuisTampon(const CTampon& tampon, CFluxMemoire& flux) {
  if (tampon.nTaille() < kOctetsType) return false;
  flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  flux.Positionne(int32_t(kOctetsType), ox::kSeekFromStart);
  return true;
}
}  // namespace

// ---- Texts

bool CChamp::bEstDescendant(CChamp* pclObjet) {
  if (!pclObjet) return false;
  ox::ReferenceSnapshot<CChamp> descendants;
  CollecteDescendants(descendants);
  return std::find(descendants.begin(), descendants.end(), pclObjet) != descendants.end();
}

int32_t CChamp::nLitTexteDansTampon(void* pTampon, int32_t nCapacite) {
  CValeur valeur;
  if (!bGetProprieteParId(Property::Caption, valeur, nullptr)) return 0;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  int32_t nOctets = 0;
  if (bFenetreActive(this)) {
    // The context works with 8-bit strings: the text in the control's code page.
    const int32_t nRequis = WideCharToMultiByte(nGetPageCode(), 0, pszTexte, -1, nullptr, 0, nullptr, nullptr);
    nOctets = std::max(nRequis - 1, 0);
    if (pTampon && nCapacite > 0) {
      std::vector<char> texte(size_t(nRequis) + 1, '\0');
      WideCharToMultiByte(nGetPageCode(), 0, pszTexte, -1, texte.data(), nRequis, nullptr, nullptr);
      CopieTexteNA(static_cast<char*>(pTampon), nCapacite, texte.data());
    }
  } else {
    nOctets = int32_t(wcslen(pszTexte)) * int32_t(sizeof(wchar_t));
    if (pTampon && nCapacite >= int32_t(sizeof(wchar_t)))
      CopieTexteN(static_cast<wchar_t*>(pTampon), nCapacite / int32_t(sizeof(wchar_t)), pszTexte, -1);
  }
  return pTampon ? std::min(nOctets, nCapacite) : nOctets;
}

CObjet* CChamp::pclGetElement(int32_t, CXError* pclErreur) {
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  if (pclConteneur && pclConteneur->Proprietaire().pclGetElementPositionSelection()) {
    // TODO(list): the element of the row (index - 1) of the caret-and-selection element's list, its index checked
    // as a row of that list.
    return nullptr;
  }
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNotAvailable, pszGetNom());
  return nullptr;
}

bool CChamp::bATexte() {
  CValeur valeur;
  if (!bGetProprieteParId(Property::Caption, valeur, nullptr)) return false;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  return pszTexte && pszTexte[0];
}

bool CChamp::bModeTexteAnsi() { return m_hierarchie.pclFenetreMere && bFenetreActive(this); }

void CChamp::sGetSignatureModif(CChaine& sSignature) {
  const ox::ControlGeometry& g = m_geometrie;
  const int32_t nSomme = static_cast<int32_t>(nHacheTexte(pszGetBulle()));
  sSignature.Formate(L"%d,%d,%d,%d %d", g.nY96, g.nX96, g.nX96 + g.nLargeur96, g.nY96 + g.nHauteur96, nSomme);
}

// ---- Code pages and the clipboard

void CChamp::AppliqueJeuCaracteres(uint32_t nPageCode, int32_t nMode) {
  CHARSETINFO info{};
  if (nPageCode == CP_UTF8 ||
      !TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(nPageCode)), &info, TCI_SRCCODEPAGE))
    return;
  if (m_pclStyle) m_pclStyle->SetJeuCaracteresDerive(static_cast<uint8_t>(info.ciCharset));
  if (bAFenetreSysteme() && nMode != 1) InvalideTout(1, 0);
}

int32_t CChamp::nGetPageCodeFenetreDefini() {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (!pclFenetre || pclFenetre == this) return -1;
  // The window's own setting, not the application's that `nGetPageCode` would put first.
  const int32_t nPageCode = pclFenetre->nGetPageCodePropre();
  return nPageCode != 0 ? nPageCode : ox::kCodePageNone;
}

uint32_t CChamp::nGetPageCodeEffectif() {
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  return pclProprietaire && pclProprietaire != this ? pclProprietaire->nGetPageCodeEffectif() : nGetPageCodeParent();
}

bool CChamp::bChoisitFichierExport(const wchar_t* pszTexte, const wchar_t* pszExtension, CChaine& sChemin,
                                   const wchar_t* pszNom, void* pclContexte, uint32_t nDrapeaux, CValeur* pMotDePasse) {
  CChaine sBase(L"Export");
  CValeur libelle;
  if (bGetProprieteParId(Property::Caption, libelle, nullptr)) {
    CValeur porteur;
    CChaine sLibelle(L"%s", pszValeurEnChaine(libelle, porteur));
    sLibelle.Remplace(L"&", L"");
    if (!sLibelle.bVide()) sBase = std::move(sLibelle);
  }
  if (pszNom && pszNom[0]) sBase.Formate(L"%s", pszNom);
  return bSelectionneFichier(pszTexte, pszExtension, sChemin, sBase.pszOuVide(), pclContexte, nDrapeaux, pMotDePasse);
}

void CChamp::CopieTexteDansPressePapier(const wchar_t* pszTexte) {
  // A long or multi-line text is data that the export protection may keep from the clipboard.
  const size_t nLongueur = pszTexte ? wcslen(pszTexte) : 0;
  const bool bSensible = nLongueur > size_t(ox::kProtectedValueLength) || (pszTexte && wcschr(pszTexte, L'\n'));
  if (bSensible && ox::gpfnExportAutorise && !ox::gpfnExportAutorise(*this)) return;
  ox::bCopieTexteDansPressePapier(pszTexte);
}

// ---- Measures

void CChamp::GetTaille96(SIZE& taille) {
  taille = SIZE{nDpiDepuis96(m_geometrie.nLargeur96), nDpiDepuis96(m_geometrie.nHauteur96)};
}

void CChamp::GetPosition96(POINT& point) {
  point = POINT{nDpiDepuis96(m_geometrie.nX96), nDpiDepuis96(m_geometrie.nY96)};
}

void CChamp::MemorisePosition96() {
  ox::ControlGeometry& g = m_geometrie;
  g.nX96 = nDpiVers96(g.nX);
  g.nY96 = nDpiVers96(g.nY);
  g.nLargeur96 = nDpiVers96(g.nLargeur);
  g.nHauteur96 = nDpiVers96(g.nHauteur);
  // TODO(usermodif): the saved copies of the visible flag and of the frame offset that end-user modification
  // compares.
}

void CChamp::GetRectangle96(CRectangle& rc) {
  RECT rect{};
  GetRectangle(rect);
  rc = CRectangle(nDpiVers96(rect.left), nDpiVers96(rect.top), nDpiVers96(rect.right - rect.left),
                  nDpiVers96(rect.bottom - rect.top));
}

void CChamp::GetRectClientZero(CRectangle& rc) { rc = CRectangle(0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur); }

// ---- Copies through bytes

void CChamp::CopieEnregistrementVersTampon(CTampon& tampon) {
  CFluxMemoire flux;
  SauveEnregistrement(flux);
  VersTampon(flux, tampon);
}

void CChamp::ChargeEnregistrementDepuisTampon(const CTampon& tampon) {
  CFluxMemoire flux;
  if (!bDepuisTampon(tampon, flux)) return;
  // In design mode a control keeps the name it has; the record's is dropped.
  CChaine sNom;
  const bool bGardeNom = bFenetreMarquee() && !CChaine(L"%s", pszGetNom()).bVide();
  if (bGardeNom) sNom.Affecte(pszGetNom());
  ChargeEnregistrement(flux);
  if (bGardeNom) SetNom(sNom.psz());
}

void CChamp::EcritStyle(CFluxMemoire& flux) {
  if (m_pclStyle) m_pclStyle->Ecrit(flux);
  // TODO(draw): a control's second style object writes its record after the first.
}

bool CChamp::LitStyle(CFluxMemoire& flux) {
  if (m_pclStyle) m_pclStyle->Lit(flux);
  return true;
}

void CChamp::CopieStyleVersTampon(CTampon& tampon) {
  CFluxMemoire flux;
  flux.EcritEntier(static_cast<uint32_t>(nGetTypeChamp()));
  if (m_pclStyle) m_pclStyle->Ecrit(flux);
  EcritStyleType(flux);
  VersTampon(flux, tampon);
}

void CChamp::ChargeStyleDepuisTampon(const CTampon& tampon) {
  CFluxMemoire flux;
  if (!bDepuisTampon(tampon, flux)) return;
  if (m_pclStyle) m_pclStyle->Lit(flux);
  LitStyleType(flux);
  // The fonts that the record made measure and scale for the control again, as after its creation.
  if (m_pclStyle) m_pclStyle->SetSourceDPI(pclGetMesure());
}

// ---- Between two versions of a control

void CChamp::ReporteProprietes(CChamp* pclA, CChamp* pclB) {
  if (!pclA || !pclB) return;
  CValeur propre, deA;
  if (bGetProprieteParId(Property::Caption, propre, nullptr) &&
      pclA->bGetProprieteParId(Property::Caption, deA, nullptr)) {
    CValeur porteurPropre, porteurA;
    if (wcscmp(pszValeurEnChaine(propre, porteurPropre), pszValeurEnChaine(deA, porteurA)) == 0) {
      CValeur deB;
      if (pclB->bGetProprieteParId(Property::Caption, deB, nullptr))
        bSetProprieteParId(Property::Caption, deB, nullptr);
    }
  }
  // Each property the two versions answer; one that either lacks is left out.
  for (Property nPropriete : {Property::Tooltip, Property::TooltipText, Property::SecondText, Property::ExtraText,
                              Property::CellText59, Property::CueText, Property::InputMask}) {
    CValeur valeur;
    if (pclA->bGetProprieteParId(nPropriete, valeur, nullptr)) pclB->bSetProprieteParId(nPropriete, valeur, nullptr);
  }
}

void CChamp::CopieApparence(CChamp& source, int32_t nOptions) {
  if (&source == this) return;
  CValeur couleur;
  if (source.bGetProprieteParId(Property::TextColour, couleur, nullptr))
    bSetProprieteParId(Property::TextColour, couleur, nullptr);
  CValeur fond;
  if (source.bGetProprieteParId(Property::BackgroundColour, fond, nullptr) && nValeurEntier(fond) != -1)
    bSetProprieteParId(Property::BackgroundColour, fond, nullptr);
  CElementStyle* pclStyle = pclGetStyle();
  CElementStyle* pclSource = source.pclGetStyle();
  if (!pclStyle || !pclSource) return;
  pclStyle->SetOption(pclSource->bOption());
  CCadreLibelle& cadre = pclStyle->cadre();
  CCadreLibelle& cadreSource = pclSource->cadre();
  CPolice& police = cadre.styleLibelle.police();
  if (nOptions == 1) police = cadreSource.styleLibelle.police();
  police.SetJeuCaracteres(cadreSource.styleLibelle.police().nGetJeuCaracteres());
  cadre.styleLibelle.SetCouleur(cadreSource.styleLibelle.nGetCouleur());
  cadre.Affecte(cadreSource, cadre.pclProprietaire, nOptions);
  if (nOptions & 1) cadre.bLibelleVisible = cadreSource.bLibelleVisible;
}

// ---- The attached text

void CChamp::SetTexteAttache(const wchar_t* pszTexte) {
  if (CChampStandard* pclStandard = pclGetSupport()) pclStandard->Description().sTexteAttache.Affecte(pszTexte);
}

const wchar_t* CChamp::pszGetTexteAttache() {
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard ? pclStandard->Description().sTexteAttache.pszOuVide() : L"";
}

// ---- The linked window

namespace {
// The notification that the object of the linked window receives: its click.
constexpr int32_t kNotificationClic = 18;
}  // namespace

void CChamp::OuvreFenetreLiee() {
  if (m_sNomFenetreLiee.bVide()) return;
  const ox::KeepAlive alive(*this);
  const bool bAvaitFenetre = bAFenetreSysteme();
  // The name is copied: the code that the notification runs may rename or destroy this control.
  const CChaine sNom(m_sNomFenetreLiee);
  CObjet* pclObjet = pclChercheObjet(sNom.pszOuVide(), ox::kFindOutward);
  if (!pclObjet) {
    ErreurAvertissement(this, false, ox::kWarningLinkedWindowMissing, sNom.pszOuVide());
    return;
  }
  if (CChamp* pclCible = pclObjet->pclGetChamp()) {
    const ox::Reference<CChamp> cible(pclCible);
    if (!pclCible->bEstInactif()) pclCible->nEnvoieNotification(kNotificationClic);
  }
  if (!bAvaitFenetre || bAFenetreSysteme()) return;
  // This control's window closed with the opening: the press that opened it must not end on another window.
  while (GetAsyncKeyState(VK_LBUTTON) & 0x8000) Sleep(0);
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {
  }
}
