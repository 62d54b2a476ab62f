// The edit's block of the window description, after the common part of the control and its style element. The
// writer always writes the current version; the reader takes every version from 601 on, converts what older
// versions stored otherwise, and changes nothing of the edit when the block is damaged.
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/edit/edit_image_setting.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "masks/mask.h"
#include "masks/text_mask.h"

namespace {
// The versions from which each field is in the block.
constexpr uint32_t kVersionMotDePasse = 602, kVersionDefilement = 603, kVersionDixMots = 604,
                   kVersionFormatStockage = 605, kVersionTypesVM = 606, kVersionConversion = 607,
                   kVersionVideSiNull = 608, kVersionBornes = 609, kVersionDrapeaux = 610, kVersionBloc = 611,
                   kVersionEllipse = 612, kVersionOptionA = 613, kVersionOptionB = 614, kVersionMasqueDonne = 615,
                   kVersionHistorique = 616, kVersionReserve1 = 617, kVersionLiens = 618, kVersionOrthographe = 619,
                   kVersionModesAscenseurs = 620, kVersionInvite = 621, kVersionUtf8 = 622, kVersionBarre = 623,
                   kVersionEncre = 624, kVersionGardeBarre = 625, kVersionModeMasque = 626, kVersionCalendrier = 627,
                   kVersionBlocCalendrier = 628, kVersionInviteAuto = 629, kVersionBulleBornes = 630,
                   kVersionHTML = 631, kVersionOptionHTML = 632, kVersionCompletionChemin = 633, kVersionImage = 634,
                   kVersionReserve2 = 635, kVersionTexteUnicode = 636, kVersionMasqueAffichage = 637,
                   kVersionCalculatrice = 638, kVersionOptionC = 639, kVersionTexteOption = 640,
                   kVersionFonctionnalites = 641, kVersionBoutonEffacer = 643;

// The modes in which a loaded description builds its mask: the maximum length kept, and before 626 a decimal VM
// type that the numeric mask may change.
constexpr int32_t kModeMasqueDescription = 1, kModeMasqueAncien = 3;

// Bits of the flag word.
constexpr uint32_t kDrapeauSelectionneTout = 0x1, kDrapeauFondInactif = 0x2, kDrapeauCompletionFichier = 0x4;
// The ten words of versions 604 on: alignment .. mandatory.
constexpr int32_t kDixMots = 10;
// The old text VM type that became 110.
constexpr uint16_t kTypeVMAncienTexte = 0x12;
// Integer VM types of a mask code: the type byte from 2 to 15.
constexpr uint8_t kTypeEntierMin = 2, kTypeEntierMax = 15;
// A value kind outside 0..5; the argument is the control's name.
constexpr uint32_t kErreurTypeSaisie = 10152;

// VM types of descriptions older than 606, by their old code from 1 to 51; 0 and anything above become 0.
constexpr uint16_t kTypesAnciens[] = {0,    2,    3,    4,    5,    1,    6,    7,    8,    9,    11,   12,   12,
                                      10,   4,    9,    0x51, 0x6E, 0x10, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B,
                                      0x1F, 0x1C, 0x22, 0x23, 0x25, 0x0F, 0x29, 0x2D, 0x2B, 0x2A, 0x2E, 0x2C, 0x30,
                                      0x28, 0x2F, 0x31, 0x20, 0x21, 0x33, 0x86, 0x32, 0x34, 0x24, 0x1D, 0x26, 0x27};

bool bMot(CFluxMemoire& flux) { return ox::nLitMot(flux) != 0; }
void EcritBooleen(CFluxMemoire& flux, bool b) { flux.EcritEntier(b ? 1 : 0); }
void EcritTexte(CFluxMemoire& flux, const wchar_t* pszTexte) { flux.EcritChaineUTF8(pszTexte, true); }
void EcritTexte(CFluxMemoire& flux, const CChaine& texte) { flux.EcritChaineUTF8(texte.psz(), true); }
// A 16-bit word, refused when the record ends before it.
uint16_t nLitMot16(CFluxMemoire& flux) {
  if (flux.nReste() < sizeof(uint16_t)) ox::ThrowRecordCut(sizeof(uint16_t), flux.nReste());
  return flux.LitMot();
}

wchar_t* pszCopie(const CChaine& texte) {
  if (texte.bVide()) return nullptr;
  const int32_t n = texte.nLongueur();
  auto* psz = new wchar_t[size_t(n) + 1];
  for (int32_t i = 0; i <= n; ++i) psz[i] = texte.psz()[i];
  return psz;
}

void RemplaceTexte(wchar_t*& pszChamp, const CChaine& texte) { delete[] std::exchange(pszChamp, pszCopie(texte)); }

// Every "$", "%" and "-" doubled: numeric masks before 615 wrote them single.
void DoubleCaracteresNumeriques(CChaine& sMasque) {
  CChaine sResultat;
  for (const wchar_t* p = sMasque.pszOuVide(); *p; ++p) {
    sResultat.AjouteCaractere(*p);
    if (*p == L'$' || *p == L'%' || *p == L'-') sResultat.AjouteCaractere(*p);
  }
  sMasque = sResultat;
}

// The fields of the block, read in full before any reaches the edit: a damaged block changes nothing.
struct BlocSaisie {
  int32_t nLongueurMax = 0;
  bool bRTF = false, bMultiligne = false;
  int32_t eTypeSaisie = 0;
  uint16_t wTypeVM = ox::kVmTypeText;
  int32_t eCadrage = 0;
  bool bZeroEstVide = true, bSelectionneTout = false, bFondInactifStyle = true, bCompletionFichier = false;
  bool bMotDePasse = false, bDefilementAutoV = false, bDefilementAutoH = true, bAscenseurVAncien = false,
       bAscenseurHAncien = false, bChampSuivantAuto = false, bObligatoire = false;
  bool bMasqueEntier = false;
  int32_t nMasque = 0;
  CChaine sMasque;
  CChaine sFormatStockage;
  bool bVideSiNull = false;
  bool bMin = false, bMax = false;
  CChaine sMin, sMax;
  int32_t eEllipse = 0, nOptionA = 1, nOptionB = 0;
  bool bMemoriserHistorique = false, bLiens = false, bCorrectionAuto = false;
  int32_t eAscenseurV = ox::kScrollBarNone, eAscenseurH = ox::kScrollBarNone;
  CChaine sInvite;
  bool bUtf8 = false, bBarreOutils = false, bEncre = false, bGardeBarreOutils = false, bCalendrier = false;
  bool bInviteAuto = true, bBulleBornes = false, bHTML = false, bOptionHTML = true, bCompletionChemin = false;
  bool bImage = false;
  CReglageImage image;
  CChaine sOptionMasque;
  bool bCalculatrice = false;
  int32_t nOptionC = 0;
  CChaine sOption;
  bool bFonctionnalites = false;
  CEnsemble128 fonctionnalites;
  int32_t eBoutonEffacer = 0;
  int32_t nConversion = 0;
  CConvertisseurMonetaire* pclConversion = nullptr;  // the conversion's record; released unless the edit takes it

  BlocSaisie() = default;
  BlocSaisie(const BlocSaisie&) = delete;
  BlocSaisie& operator=(const BlocSaisie&) = delete;
  ~BlocSaisie() {
    if (pclConversion) pclConversion->nLibere();
  }
};

// The application's compatibility option, which old descriptions follow for their automatic hint and HTML
// option. No host sets it: descriptions older than those fields get them off.
bool bOptionCompatibilite() { return false; }
}  // namespace

uint16_t CChampSaisie::nTypeVMDepuisAncien(uint32_t nAncien) {
  return nAncien < std::size(kTypesAnciens) ? kTypesAnciens[nAncien] : 0;
}

void CChampSaisie::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  EcritBlocSaisie(flux);
}

void CChampSaisie::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  LitBlocSaisie(flux);
}

void CChampSaisie::EcritBlocSaisie(CFluxMemoire& flux) {
  // TODO(schedule): the drop-down calendar's description is written here with its class; until then an edit that holds
  // one cannot be saved.
  if (m_bCalendrier) throw _CXErrorModule1(ox::kErrorNotAvailable, L"CChampCalendrier");
  flux.EcritEntier(ox::kEditVersion);
  flux.EcritEntier(uint32_t(m_nLongueurMax));
  EcritBooleen(flux, m_bRTF);
  EcritBooleen(flux, m_bMultiligne);
  flux.EcritEntier(uint32_t(m_eTypeSaisie));
  flux.EcritMot(m_wTypeVM);
  flux.EcritEntier(uint32_t(m_eCadrage));
  EcritBooleen(flux, m_bZeroEstVide);
  flux.EcritEntier((m_bSelectionneTout ? kDrapeauSelectionneTout : 0) |
                   (m_bFondInactifStyle ? kDrapeauFondInactif : 0) |
                   (m_bCompletionFichier ? kDrapeauCompletionFichier : 0));
  EcritBooleen(flux, m_bMotDePasse);
  EcritBooleen(flux, m_bDefilementAutoV);
  EcritBooleen(flux, m_bDefilementAutoH);
  EcritBooleen(flux, m_eAscenseurV != ox::kScrollBarNone);
  EcritBooleen(flux, m_eAscenseurH != ox::kScrollBarNone);
  EcritBooleen(flux, m_bChampSuivantAuto);
  EcritBooleen(flux, m_bObligatoire);
  const uint8_t nCodeMasque = m_clMasqueSaisie.nCode();
  const bool bMasqueEntier = nCodeMasque >= kTypeEntierMin && nCodeMasque <= kTypeEntierMax;
  EcritBooleen(flux, bMasqueEntier);
  // A numeric mask that stands for a replacement writes the replacement, and keeps the text as it was given.
  CValeur porteur;
  const wchar_t* pszMasque =
      bMasqueEntier ? L"" : pszValeurEnChaine(m_clMasqueSaisie, porteur, int32_t(nGetPageCode()));
  CChaine sRemplacement;
  const bool bRemplace =
      !bMasqueEntier && m_eTypeSaisie == ox::kEditNumeric && m_pclMasque && m_pclMasque->bMasqueEditionDerive();
  if (bRemplace) m_pclMasque->GetMasqueEditionDerive(sRemplacement);
  if (bMasqueEntier)
    flux.EcritEntier(uint32_t(nValeurEntier(m_clMasqueSaisie)));
  else
    EcritTexte(flux, bRemplace ? sRemplacement.pszOuVide() : pszMasque);
  if (bEstTypeDateHeure(m_eTypeSaisie)) EcritTexte(flux, m_sFormatStockage);
  flux.EcritEntier(uint32_t(m_nConversion));
  if (m_nConversion != 0) {
    // An edit whose runtime gave no rates keeps the record of a conversion made of its defaults.
    if (m_pclConversion != nullptr) {
      m_pclConversion->Sauve(flux);
    } else {
      CConvertisseurMonetaire* pclDefaut = new CConvertisseurMonetaire(nullptr);
      pclDefaut->Sauve(flux);
      pclDefaut->nLibere();
    }
  }
  EcritBooleen(flux, m_bVideSiNull);
  CValeur porteurMin, porteurMax;
  EcritTexte(flux, m_clValeurMin.nCode() ? pszValeurEnChaine(m_clValeurMin, porteurMin) : L"");
  EcritTexte(flux, m_clValeurMax.nCode() ? pszValeurEnChaine(m_clValeurMax, porteurMax) : L"");
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_eEllipse));
  flux.EcritEntier(uint32_t(m_nOptionDescriptionA));
  flux.EcritEntier(uint32_t(m_nOptionDescriptionB));
  EcritBooleen(flux, bRemplace);
  if (bRemplace) EcritTexte(flux, pszMasque);
  EcritBooleen(flux, m_bMemoriserHistorique);
  flux.EcritEntier(0);
  EcritBooleen(flux, m_bLiens);
  EcritBooleen(flux, m_bCorrectionAuto);
  flux.EcritEntier(uint32_t(m_eAscenseurV));
  flux.EcritEntier(uint32_t(m_eAscenseurH));
  EcritTexte(flux, m_pszTexteInvite);
  EcritBooleen(flux, m_bTextesUTF8);
  EcritBooleen(flux, m_bBarreOutils);
  EcritBooleen(flux, m_bEncreActive);
  EcritBooleen(flux, m_bGardeBarreOutils);
  EcritBooleen(flux, m_bCalendrier);
  EcritBooleen(flux, m_bInviteAuto);
  EcritBooleen(flux, m_bBulleBornes);
  EcritBooleen(flux, m_bHTML);
  EcritBooleen(flux, m_bOptionHTML);
  EcritBooleen(flux, m_bCompletionChemin);
  flux.EcritEntier(0);
  const bool bImage = m_pclImage && m_pclImage->bEstDefini();
  EcritBooleen(flux, bImage);
  if (bImage) m_pclImage->Ecrit(flux);
  EcritTexte(flux, m_pszOptionMasque);
  EcritBooleen(flux, m_bCalculatrice);
  flux.EcritEntier(uint32_t(m_nOptionDescriptionC));
  EcritTexte(flux, m_pszOptionDescription);
  EnsembleBloque().bEcrit(flux);
  flux.EcritEntier(uint32_t(m_eBoutonEffacer));
}

void CChampSaisie::LitBlocSaisie(CFluxMemoire& flux) {
  const uint32_t v = nLitVersion(flux, ox::kEditVersionLowest, ox::kEditVersionHighest);
  BlocSaisie b;
  b.nLongueurMax = ox::nLitMotSigne(flux);
  b.bRTF = bMot(flux);
  b.bMultiligne = bMot(flux);
  b.eTypeSaisie = ox::nLitMotSigne(flux);
  if (b.eTypeSaisie < ox::kEditText || b.eTypeSaisie > ox::kEditKindLast)
    throw _CXErrorModule1(kErreurTypeSaisie, pszGetNom());
  b.wTypeVM = nLitMot16(flux);
  if (v >= kVersionDixMots) {
    // Ten words, one per field; the flag word, read whole, is split from 610 on.
    int32_t anMots[kDixMots];
    for (int32_t& n : anMots) n = ox::nLitMotSigne(flux);
    b.eCadrage = anMots[0];
    b.bZeroEstVide = anMots[1] != 0;
    b.bSelectionneTout = anMots[2] != 0;
    b.bMotDePasse = anMots[3] != 0;
    b.bDefilementAutoV = anMots[4] != 0;
    b.bDefilementAutoH = anMots[5] != 0;
    b.bAscenseurVAncien = anMots[6] != 0;
    b.bAscenseurHAncien = anMots[7] != 0;
    b.bChampSuivantAuto = anMots[8] != 0;
    b.bObligatoire = anMots[9] != 0;
    if (v >= kVersionDrapeaux) {
      const uint32_t nDrapeaux = uint32_t(anMots[2]);
      b.bSelectionneTout = (nDrapeaux & kDrapeauSelectionneTout) != 0;
      b.bFondInactifStyle = (nDrapeaux & kDrapeauFondInactif) != 0;
      b.bCompletionFichier = (nDrapeaux & kDrapeauCompletionFichier) != 0;
    }
  } else {
    b.eCadrage = ox::nLitMotSigne(flux);
    b.bZeroEstVide = bMot(flux);
    b.bSelectionneTout = bMot(flux);
    if (v >= kVersionMotDePasse) b.bMotDePasse = bMot(flux);
    if (v >= kVersionDefilement) {
      b.bDefilementAutoV = bMot(flux);
      b.bDefilementAutoH = bMot(flux);
      b.bAscenseurVAncien = bMot(flux);
      b.bAscenseurHAncien = bMot(flux);
    }
  }
  b.bMasqueEntier = bMot(flux);
  if (b.bMasqueEntier) {
    b.nMasque = ox::nLitMotSigne(flux);
  } else {
    // An 8-bit mask text is in the control's code page, as every text of the control's description.
    CChamp::LitTexte(flux, b.sMasque);
  }
  if (v >= kVersionFormatStockage && bEstTypeDateHeure(b.eTypeSaisie)) ox::LitTexte(flux, b.sFormatStockage);
  if (v < kVersionTypesVM) b.wTypeVM = nTypeVMDepuisAncien(b.wTypeVM);
  if (v < kVersionTexteUnicode && b.wTypeVM == kTypeVMAncienTexte) b.wTypeVM = ox::kVmTypeText;
  b.nConversion = v >= kVersionConversion ? ox::nLitMotSigne(flux) : 0;
  if (b.nConversion != 0) {
    // The record is read even when the runtime gives no rates, so that the rest of the block follows it.
    b.pclConversion = new CConvertisseurMonetaire(nullptr);
    b.pclConversion->Charge(flux, 0);
  }
  if (v >= kVersionVideSiNull) b.bVideSiNull = bMot(flux);
  if (v >= kVersionBornes) {
    ox::LitTexte(flux, b.sMin);
    ox::LitTexte(flux, b.sMax);
  }
  uint32_t nDebut = 0, nTaille = 0;
  if (v >= kVersionBloc) {
    nDebut = flux.nPosition();
    nTaille = ox::nLitMot(flux);
    if (nTaille != 0 && (nTaille < ox::kRecordWordSize || uint64_t(nDebut) + nTaille > flux.nTaille()))
      ox::ThrowRecordCut(nTaille, flux.nTaille() - nDebut);
  }
  if (v >= kVersionEllipse) b.eEllipse = ox::nLitMotSigne(flux);
  if (v >= kVersionOptionA) b.nOptionA = ox::nLitMotSigne(flux);
  if (v >= kVersionOptionB) b.nOptionB = ox::nLitMotSigne(flux);
  if (v >= kVersionMasqueDonne && bMot(flux)) {
    // The text as the program gave it replaces the replacement written in its place.
    CChaine sDonne;
    ox::LitTexte(flux, sDonne);
    b.sMasque = sDonne;
  }
  if (v >= kVersionHistorique) b.bMemoriserHistorique = bMot(flux);
  if (v >= kVersionReserve1) ox::nLitMot(flux);
  if (v >= kVersionLiens) b.bLiens = bMot(flux);
  if (v >= kVersionOrthographe) b.bCorrectionAuto = bMot(flux);
  if (v >= kVersionModesAscenseurs) {
    b.eAscenseurV = ox::nLitMotSigne(flux);
    b.eAscenseurH = ox::nLitMotSigne(flux);
  } else {
    b.eAscenseurV = b.bAscenseurVAncien ? ox::kScrollBarAlways : ox::kScrollBarNone;
    b.eAscenseurH = b.bAscenseurHAncien ? ox::kScrollBarAlways : ox::kScrollBarNone;
  }
  if (v >= kVersionInvite) ox::LitTexte(flux, b.sInvite);
  if (v >= kVersionUtf8) b.bUtf8 = (ox::nLitMot(flux) & 1) != 0;
  if (v >= kVersionBarre) b.bBarreOutils = bMot(flux);
  if (v >= kVersionEncre) b.bEncre = bMot(flux);
  if (v >= kVersionGardeBarre) b.bGardeBarreOutils = bMot(flux);
  if (v >= kVersionCalendrier) b.bCalendrier = bMot(flux);
  if (v >= kVersionBlocCalendrier && b.bCalendrier) {
    // TODO(schedule): the drop-down calendar (type 47) is made when missing and reads its description here, in
    // the control's description code page.
    throw _CXErrorModule1(ox::kErrorNotAvailable, L"CChampCalendrier");
  }
  if (v >= kVersionInviteAuto)
    b.bInviteAuto = bMot(flux);
  else if (!bOptionCompatibilite())
    b.bInviteAuto = false;
  if (v >= kVersionBulleBornes) b.bBulleBornes = bMot(flux);
  if (v >= kVersionHTML) b.bHTML = bMot(flux);
  if (v >= kVersionOptionHTML)
    b.bOptionHTML = bMot(flux);
  else if (!bOptionCompatibilite())
    b.bOptionHTML = false;
  if (v >= kVersionCompletionChemin) b.bCompletionChemin = bMot(flux);
  if (v >= kVersionImage) {
    if (v >= kVersionReserve2) ox::nLitMot(flux);
    b.bImage = ox::nLitMot(flux) == 1;
    if (b.bImage) b.image.Lit(flux);
  }
  if (v >= kVersionMasqueAffichage) ox::LitTexte(flux, b.sOptionMasque);
  if (v >= kVersionCalculatrice) b.bCalculatrice = bMot(flux);
  if (v >= kVersionOptionC) b.nOptionC = ox::nLitMotSigne(flux);
  if (v >= kVersionTexteOption) ox::LitTexte(flux, b.sOption);
  if (v >= kVersionFonctionnalites) {
    b.bFonctionnalites = true;
    b.fonctionnalites.Lit(flux);
  }
  if (v >= kVersionBoutonEffacer) b.eBoutonEffacer = ox::nLitMotSigne(flux);
  if (nTaille != 0) flux.FinBloc(nDebut, nTaille);

  // The whole block was read: it becomes the edit's.
  m_nVersionDescription = v;
  m_nLongueurMax = b.nLongueurMax;
  m_bRTF = b.bRTF;
  m_bMultiligne = b.bMultiligne;
  m_eTypeSaisie = b.eTypeSaisie;
  m_wTypeVM = b.wTypeVM;
  m_eCadrage = b.eCadrage;
  m_bZeroEstVide = b.bZeroEstVide;
  m_bSelectionneTout = b.bSelectionneTout;
  if (v >= kVersionDrapeaux) {
    m_bFondInactifStyle = b.bFondInactifStyle;
    m_bCompletionFichier = m_bCompletionFichierActive = b.bCompletionFichier;
    m_pclFichierCompletion = nullptr;
  }
  m_bMotDePasse = b.bMotDePasse;
  m_bDefilementAutoV = b.bDefilementAutoV;
  m_bDefilementAutoH = b.bDefilementAutoH;
  m_bAscenseurVAncien = b.bAscenseurVAncien;
  m_bAscenseurHAncien = b.bAscenseurHAncien;
  m_bChampSuivantAuto = b.bChampSuivantAuto;
  m_bObligatoire = b.bObligatoire;
  m_sFormatStockage = b.sFormatStockage;
  m_bVideSiNull = b.bVideSiNull;
  m_clValeurMin.Vide();
  m_clValeurMax.Vide();
  if (!b.sMin.bVide()) m_clValeurMin.SetChaine(b.sMin.psz());
  if (!b.sMax.bVide()) m_clValeurMax.SetChaine(b.sMax.psz());
  m_eEllipse = b.eEllipse;
  m_nOptionDescriptionA = b.nOptionA;
  m_nOptionDescriptionB = b.nOptionB;
  m_bMemoriserHistorique = b.bMemoriserHistorique;
  m_bLiens = b.bLiens;
  m_bCorrectionAuto = b.bCorrectionAuto;
  m_eAscenseurV = b.eAscenseurV;
  m_eAscenseurH = b.eAscenseurH;
  RemplaceTexte(m_pszTexteInvite, b.sInvite);
  m_bTextesUTF8 = b.bUtf8;
  m_bBarreOutils = b.bBarreOutils;
  m_bEncre = m_bEncreActive = b.bEncre;
  m_bGardeBarreOutils = b.bGardeBarreOutils;
  m_bCalendrier = b.bCalendrier;
  m_bInviteAuto = b.bInviteAuto;
  m_bBulleBornes = b.bBulleBornes;
  m_bHTML = b.bHTML;
  m_bOptionHTML = b.bOptionHTML;
  m_bCompletionChemin = b.bCompletionChemin;
  if (b.bImage) {
    if (!m_pclImage) m_pclImage = new CReglageImage;
    m_pclImage->m_nReglage1 = b.image.m_nReglage1;
    m_pclImage->m_nReglage2 = b.image.m_nReglage2;
    m_pclImage->m_sImage = b.image.m_sImage;
  }
  RemplaceTexte(m_pszOptionMasque, b.sOptionMasque);
  m_bCalculatrice = b.bCalculatrice;
  m_nOptionDescriptionC = b.nOptionC;
  RemplaceTexte(m_pszOptionDescription, b.sOption);
  if (b.bFonctionnalites) EnsembleBloque() = b.fonctionnalites;
  m_eBoutonEffacer = b.eBoutonEffacer;
  // The conversion read takes the runtime's rates. Without the runtime's module it converts nothing, but keeps its
  // settings, so that the description saves back as it was read.
  m_nConversion = b.nConversion;
  if (m_pclConversion) std::exchange(m_pclConversion, nullptr)->nLibere();
  if (b.pclConversion) {
    m_pclConversion = std::exchange(b.pclConversion, nullptr);
    m_pclConversion->bRelieTable();
  }

  // The mask value. Numeric masks before 615 wrote "$", "%" and "-" single.
  if (b.bMasqueEntier) {
    m_clMasqueSaisie.SetEntier(b.nMasque);
  } else {
    if (v < kVersionMasqueDonne && m_eTypeSaisie == ox::kEditNumeric && m_nConversion == 0)
      DoubleCaracteresNumeriques(b.sMasque);
    m_clMasqueSaisie.SetChaine(b.sMasque.pszOuVide());
    // The mask the edit had goes first: its storage format would otherwise replace the one read.
    LibereMasque();
  }
  // Descriptions before 626 let the numeric mask choose a decimal edit's VM type. A mask code brings its own storage
  // form: the storage format read goes only with a mask text.
  AppliqueMasque(m_clMasqueSaisie, nullptr, b.bMasqueEntier ? nullptr : m_sFormatStockage.pszOuVide(),
                 v >= kVersionModeMasque ? kModeMasqueDescription : kModeMasqueAncien);
  // Before the path completion had its own setting, a text edit completed paths under the path mask.
  if (v < kVersionCompletionChemin)
    m_bCompletionChemin = m_eTypeSaisie == ox::kEditText && m_pclMasque && m_pclMasque->nGetType() == ox::kMaskPath;
  // The conversion's currency symbol goes into the mask just built.
  if (m_nConversion != 0 && m_pclConversion && m_pclMasque) m_pclConversion->AppliqueSymbole(*m_pclMasque);
}
