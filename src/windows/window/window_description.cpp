// The window's description: the block that holds the window's record and its controls, written and read
// field by field. Every count and size read is bounded by the bytes that remain, and a record cut anywhere is an
// error.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "controls/base/control_geometry.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_transparency.h"
#include "controls/base/stream_group_element.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/layouts/window_layouts.h"
#include "draw/styles/style_list.h"
#include "draw/styles/versioned_record.h"
#include "windows/menu/menu.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_layout_set.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"
#include "windows/window/window_validation.h"

namespace {

// The record versions that brought each item.
constexpr uint32_t kVersionDrapeauPlie = 7002;
constexpr uint32_t kVersionBlocTaille = 7006;
constexpr uint32_t kVersionDelaiValidation = 7007;
constexpr uint32_t kVersionBoutonValidation = 7008;
constexpr uint32_t kVersionMemorisation = 7009;
constexpr uint32_t kVersionGroupeCadreMDI = 7010;
constexpr uint32_t kVersionCasesBarre = 7012;
constexpr uint32_t kVersionForme = 7013;
constexpr uint32_t kVersionMarqueForme = 7014;
constexpr uint32_t kVersionObjetsNommes = 7015;
constexpr uint32_t kVersionModeAffichage = 7016;
constexpr uint32_t kVersionOpacite = 7017;
constexpr uint32_t kVersionActiveQRV = 7018;
constexpr uint32_t kVersionEffets = 7019;
constexpr uint32_t kVersionTailleAuContenu = 7020;
constexpr uint32_t kVersionDZR = 7022;
constexpr uint32_t kVersionTexte7023 = 7023;
constexpr uint32_t kVersionTextes7024 = 7024;
constexpr uint32_t kVersionMargesForme = 7025;
constexpr uint32_t kVersionSourisBoutonDefaut = 7026;
constexpr uint32_t kVersionCadreVista = 7027;
constexpr uint32_t kVersionMargesCadre = 7028;
constexpr uint32_t kVersionFenetresLiees = 7029;
constexpr uint32_t kVersionCadreEtendu = 7030;
constexpr uint32_t kVersionFond = 7031;
constexpr uint32_t kVersionRect7032 = 7032;
constexpr uint32_t kVersionListeStyles = 7033;
constexpr uint32_t kVersionOptionsBas = 7034;
constexpr uint32_t kVersionZonesAncrage = 7035;
constexpr uint32_t kVersionDeuxMotsIgnores = 7112;
constexpr uint32_t kVersionMotIgnore = 7113;
constexpr uint32_t kVersionBlocObsolete = 7114;
constexpr uint32_t kVersionBlocObsoleteDimensionne = 7115;
constexpr uint32_t kVersionValeur7117Deplacee = 7116;
constexpr uint32_t kVersionValeur7117 = 7117;
constexpr uint32_t kVersionValeurChargement = 7118;
constexpr uint32_t kVersionValeur7120 = 7120;
constexpr uint32_t kVersionValeur7121 = 7121;
constexpr uint32_t kVersionPourcentage = 7122;
constexpr uint32_t kVersionBlocReserve = 7123;
constexpr uint32_t kVersionBlocAgencements = 7124;
constexpr uint32_t kVersionValeur7125 = 7125;
constexpr uint32_t kVersionTexte7126 = 7126;
constexpr uint32_t kVersionValeur7127 = 7127;
constexpr uint32_t kVersionEnsembleOptions = 7128;
constexpr uint32_t kVersionCouleur1 = 7152;
constexpr uint32_t kVersionCouleur2 = 7153;
constexpr uint32_t kVersionValeur7154 = 7154;
constexpr uint32_t kVersionFinPremiereSerie = 7199;
constexpr uint32_t kVersionModeHauteResolution = 7251;
constexpr uint32_t kVersionCouleur2Serie2 = 7253;
constexpr uint32_t kVersionValeur7154Serie2 = 7254;
constexpr uint32_t kVersionValeur7255 = 7255;

// The container version's halves.
constexpr uint32_t kConteneurMajeur = 6;
constexpr uint32_t kConteneurMineurMin = 6;
constexpr uint32_t kConteneurMineurMax = 7;

// The predefined actions of the minimise and maximise buttons.
constexpr int32_t kActionIconiser = 7;
constexpr int32_t kActionAgrandir = 35;
// Words of the reserved block after its size word.
constexpr int32_t kMotsBlocReserve = 2;
// The smallest bytes of a named sub-object: its name (the compact empty text) and its record's two words.
constexpr uint32_t kOctetsMinObjetNomme = 9;
// A shape point: two words.
constexpr uint32_t kOctetsPointForme = 8;
// The display modes that an opening state centres by default.
constexpr int32_t kModeAffichageCentre = 5;
constexpr int32_t kModeAffichageStandard = 4;
// The number of bits of the first half of the option set.
constexpr int32_t kMembresPremiereMoitie = 64;
// Fields at 96 DPI limited this way mean "no maximum".
constexpr int32_t kSansMaximum = ox::kNoMaximumSize;

void EcritRect(CFluxMemoire& flux, const RECT& rc) {
  for (LONG n : {rc.left, rc.top, rc.right, rc.bottom}) ox::EcritSigne(flux, n);
}
void LitRect(CFluxMemoire& flux, RECT& rc) {
  rc.left = ox::nLitMotSigne(flux);
  rc.top = ox::nLitMotSigne(flux);
  rc.right = ox::nLitMotSigne(flux);
  rc.bottom = ox::nLitMotSigne(flux);
}
// Texts in their tagged form, an empty one in its one-byte form.
void EcritTexte(CFluxMemoire& flux, const CChaine& s) { flux.EcritChaineUTF8(s.pszOuVide(), true); }

// The 128-member set as the record keeps it: a count byte, then each member's number. A member outside the set
// or a count above its size is refused.
void LitEnsemble(CFluxMemoire& flux, CEnsemble128& ensemble) {
  const uint8_t nNombre = ox::nLitOctet(flux);
  if (nNombre > CEnsemble128::kMembres) ox::ThrowInvalidRecord(nNombre);
  CEnsemble128 lu;
  for (uint8_t i = 0; i < nNombre; ++i) {
    const uint8_t nMembre = ox::nLitOctet(flux);
    if (nMembre >= CEnsemble128::kMembres) ox::ThrowInvalidRecord(nMembre);
    lu.Ajoute(nMembre);
  }
  ensemble = lu;
}

// The first half of the set, members 0 to 63, as a 64-bit word.
uint64_t nMoitieBasse(const CEnsemble128& ensemble) {
  return uint64_t(ensemble.nMot(0)) | (uint64_t(ensemble.nMot(1)) << 32);
}
void SetMoitieBasse(CEnsemble128& ensemble, uint64_t nMasque) {
  for (int32_t n = 0; n < kMembresPremiereMoitie; ++n) {
    if ((nMasque >> n) & 1u)
      ensemble.Ajoute(n);
    else
      ensemble.Retire(n);
  }
}

bool bPorteCouleur2(uint32_t nVersion) {
  return (nVersion >= kVersionCouleur2 && nVersion <= kVersionFinPremiereSerie) || nVersion >= kVersionCouleur2Serie2;
}
bool bPorteValeur7154(uint32_t nVersion) {
  return (nVersion >= kVersionValeur7154 && nVersion <= kVersionFinPremiereSerie) ||
         nVersion >= kVersionValeur7154Serie2;
}

// The stream group that stands for a named sub-object, or null for another kind of object.
CElementGroupeFlux* pclGroupe(CObjet* pclObjet) { return dynamic_cast<CElementGroupeFlux*>(pclObjet); }

// The smallest menu record: its version word and the option part's name, identifier and version.
constexpr uint32_t kOctetsMenuMin = 16;

// A further menu: a pop-up menu of its own, with no owner and an empty name.
constexpr int32_t kMenuSupplementairePopup = 1;

void LibereMenus(CListeChainee<CMenu*>& menus) {
  for (CMenu* pclMenu : menus) pclMenu->nLibereReference();
  menus.Vide();
}

void LibereObjetsNommes(CTableau<CObjet*>& tableau) {
  for (CObjet* pclObjet : tableau)
    if (pclObjet) pclObjet->nLibereReference();
  tableau.Libere();
}

}  // namespace

// ---- Writing

void CFenetre::EcritDescription(CFluxMemoire& flux, bool bPlie) {
  ox::WindowDescription& d = m_description;
  flux.EcritEntier(d.nVersionEcrite());
  flux.EcritEntier(bPlie ? 1 : 0);
  // The stream keeps everything after the flag packed once it is finished.
  if (bPlie) {
    flux.FixeCompression(ox::kCompressionBody);
    flux.FixeDebutCompression(flux.nPosition());
  }
  if (d.nModeHauteResolution != 0) ox::EcritSigne(flux, d.nModeHauteResolution);
  SauveDescriptionBase(flux, this);
  if (!pclGetStyle()) hrInitialiseStyle();
  pclGetStyle()->Ecrit(flux);

  ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_ouverture.nEtatOuverture);
  EcritTexte(flux, m_titre.sTitreDescription);
  EcritTexte(flux, m_cadre.sImageCadre);
  EcritTexte(flux, m_titre.sIcone);
  for (int32_t n : {m_menus.bBarreEtat, m_cadre.bBarreTitre, m_cadre.bMenuSysteme, m_cadre.bBoutonIconiser,
                    m_cadre.bBoutonAgrandir, m_taille.bAscenseurs})
    ox::EcritSigne(flux, n);
  ox::EcritSigne(flux, m_mdi.nTypeFenetre);
  EcritTexte(flux, m_mdi.sImageMDI);
  EcritRect(flux, m_taille.rcZoneChamps);
  ox::EcritSigne(flux, d.bContexteIndependant);
  EcritTexte(flux, m_liens.sGroupes);
  ox::EcritSigne(flux, m_cadre.bRedimensionnable);
  ox::EcritSigne(flux, m_cadre.nCadre);
  ox::EcritSigne(flux, m_taille.bSuitDpiMoniteur);
  ox::EcritSigne(flux, m_cadre.bImageCadre);
  if (m_cadre.bImageCadre) m_cadre.imageCadre.Ecrit(flux);
  ox::EcritSigne(flux, m_menus.bPoigneeTaille);
  ox::EcritSigne(flux, d.nOptionB);
  ox::EcritSigne(flux, m_cadre.bBoutonAide);
  if (m_cadre.bBoutonAide) EcritTexte(flux, m_liens.sFichierAide);
  ox::EcritSigne(flux, m_menus.bPoigneeSansDessin);
  ox::EcritSigne(flux, m_validation.bValidationAutoActive);
  ox::EcritSigne(flux, m_taille.nLargeurDescription);
  ox::EcritSigne(flux, m_taille.nHauteurDescription);
  ox::EcritSigne(flux, m_validation.nDelaiValidationAuto);
  EcritTexte(flux, m_validation.sBoutonValidationAuto);
  ox::EcritSigne(flux, m_memorisation.bMemoriseTaillePosition);
  EcritTexte(flux, d.sGroupeCadreMDI);
  EcritTexte(flux, d.sImageGrippe);

  CBarreMessage* pclBarre = m_menus.pclBarreEtat;
  const bool bCases = pclBarre && pclBarre->nGetNbCases() > 0;
  ox::EcritSigne(flux, bCases ? 1 : 0);
  if (bCases) pclBarre->Ecrit(flux);

  // A shape stored at another design size no longer fits the window: its points are dropped and the region is
  // computed again from the native window, which gives the points at the current size. Without a native window
  // there is nothing to take them from, and the points are kept as they are.
  if (m_cadre.bFormePersonnalisee && hGetHwnd()) {
    if (m_cadre.tailleReferenceForme.cx != m_taille.nLargeurDescription ||
        m_cadre.tailleReferenceForme.cy != m_taille.nHauteurDescription) {
      m_cadre.ptsForme.clear();
      MetAJourRegion(true);
    } else if (RECT client{}; m_cadre.ptsForme.empty() && GetClientRect(hGetHwnd(), &client) && client.right > 0) {
      MetAJourRegion(true);
    }
  }
  ox::EcritSigne(flux, m_cadre.bFormePersonnalisee);
  if (m_cadre.bFormePersonnalisee) {
    flux.EcritEntier(static_cast<uint32_t>(m_cadre.ptsForme.size()));
    for (const POINT& pt : m_cadre.ptsForme) {
      ox::EcritSigne(flux, pt.x);
      ox::EcritSigne(flux, pt.y);
    }
  }
  flux.EcritEntier(ox::kWindowShapeMarker);

  // Only the stream groups have a record of their own.
  int32_t nGroupes = 0;
  for (CObjet* pclObjet : m_liens.tabObjetsNommes)
    if (pclGroupe(pclObjet)) ++nGroupes;
  ox::EcritSigne(flux, nGroupes);
  for (CObjet* pclObjet : m_liens.tabObjetsNommes) {
    if (CElementGroupeFlux* pclGroupeFlux = pclGroupe(pclObjet)) {
      flux.EcritChaineUTF8(pclGroupeFlux->pszGetNom(), true);
      pclGroupeFlux->EcritDescription(flux);
    }
  }

  ox::EcritSigne(flux, m_ouverture.nModeAffichage);
  ox::EcritSigne(flux, d.nValeur2Version7016);
  ox::EcritSigne(flux, 100 - std::clamp(m_peinture.nOpacite, 0, 100));
  ox::EcritSigne(flux, m_liens.bActiveQRV);
  for (int32_t n : {m_effets.nEffetOuverture, m_effets.nEffetFermeture, m_effets.nDureeEffetOuverture,
                    m_effets.nDureeEffetFermeture})
    ox::EcritSigne(flux, n);
  ox::EcritSigne(flux, d.bTailleAuContenu);
  ox::EcritSigne(flux, d.bDZRActif);
  EcritTexte(flux, d.sTexteVersion7023);
  EcritTexte(flux, d.sTexte1Version7024);
  EcritTexte(flux, d.sTexte2Version7024);
  ox::EcritSigne(flux, m_cadre.nMargeFormeX);
  ox::EcritSigne(flux, m_cadre.nMargeFormeY);
  ox::EcritSigne(flux, d.bSourisSurBoutonDefaut);
  ox::EcritSigne(flux, d.bCadreVista);
  EcritRect(flux, m_cadre.rcMargesCadre);
  EcritTexte(flux, d.sFenetresLiees);
  ox::EcritSigne(flux, d.bCadreEtendu);
  ox::EcritSigne(flux, m_peinture.bFond);
  if (m_peinture.bFond) m_peinture.fond.Ecrit(flux);
  EcritRect(flux, d.rcVersion7032);
  const bool bStyles = d.pclListeStyles && !d.pclListeStyles->bVide();
  ox::EcritSigne(flux, bStyles ? 1 : 0);
  if (bStyles) d.pclListeStyles->Ecrit(flux);
  flux.EcritEntier64(nMoitieBasse(m_ensOptions));
  ox::EcritSigne(flux, d.bZonesAncrage);
  for (int32_t i = 0; i < 3; ++i) flux.EcritEntier(0);  // items kept for older readers
  flux.EcritEntier(0);                                  // no obsolete block
  ox::EcritSigne(flux, d.nValeurVersion7117);
  flux.EcritEntier(0);  // the loading value
  ox::EcritSigne(flux, d.nValeurVersion7120);
  ox::EcritSigne(flux, d.nValeurVersion7121);
  EcritTexte(flux, d.sTexteVersion7121);
  ox::EcritSigne(flux, d.nPourcentage);
  {
    ox::BlocEcrit reserve(flux);
    for (int32_t i = 0; i < kMotsBlocReserve; ++i) flux.EcritEntier(0);
  }
  {
    ox::BlocEcrit agencements(flux);
    const bool bAgencements = d.pclSousBloc && d.pclSousBloc->nNombre() >= 2;
    ox::EcritSigne(flux, bAgencements ? 1 : 0);
    if (bAgencements) d.pclSousBloc->Ecrit(flux);
  }
  ox::EcritSigne(flux, d.nValeurVersion7125);
  EcritTexte(flux, d.sTexteVersion7126);
  ox::EcritSigne(flux, d.nValeurVersion7127);
  m_ensOptions.bEcrit(flux);
  flux.EcritEntier(m_peinture.nCouleurFenetre1);
  flux.EcritEntier(m_peinture.nCouleurFenetre2);
  ox::EcritSigne(flux, d.nValeurVersion7154);
  ox::EcritSigne(flux, d.nValeurVersion7255);
  bloc.Ferme();

  // The main menu's record, then the further menus.
  m_menus.pclMenuPrincipal->Sauve(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_menus.lstMenusSupplementaires.nNombre()));
  for (CMenu* pclMenu : m_menus.lstMenusSupplementaires) pclMenu->Sauve(flux);
}

void CFenetre::EcritBloc(CFluxMemoire& flux, bool bPlie) {
  flux.EcritEntier(ox::kWindowBlockKind);
  flux.EcritEntier(ox::kWindowContainerVersion);
  EcritDescription(flux, bPlie);
  m_conteneur.SauveChamps(flux);
}

// ---- Reading

void CFenetre::LitDescription(CFluxMemoire& flux, int32_t& nVersionLue, int32_t& nValeurChargement) {
  ox::WindowDescription& d = m_description;
  const uint32_t nVersion = nLitVersion(flux, ox::kWindowRecordOldest, ox::kWindowRecordNewest);
  nVersionLue = static_cast<int32_t>(nVersion);
  const uint32_t nPlie = nVersion >= kVersionDrapeauPlie ? ox::nLitMot(flux) : 1;
  if (nPlie != 0) {
    flux.PrepareLectureCompressee(0, 1);
    flux.FixeDebutCompression(flux.nPosition());
    if (!flux.bDeplie()) ox::ThrowInvalidRecord(nPlie);
  }
  // TODO(draw): the word goes through `SetModeHauteResolution`, which tells the controls and the main menu when the
  // window's text style thereby switches between its 192-DPI drawing and the normal one, once the text style draws
  // at 192 DPI by this word.
  d.nModeHauteResolution = nVersion >= kVersionModeHauteResolution ? ox::nLitMotSigne(flux) : 0;
  ChargeDescriptionBase(flux, this);
  if (!pclGetStyle()) hrInitialiseStyle();
  pclGetStyle()->Lit(flux);
  ox::DonneProprietaireStyle(*this);

  ox::BlocLu bloc(flux);
  bloc.Ouvre(nVersion >= kVersionBlocTaille);
  const uint32_t nFinBloc = bloc.nTaille() != 0 ? flux.nPosition() - ox::kRecordWordSize + bloc.nTaille() : 0;
  m_ouverture.nEtatOuverture = ox::nLitMotSigne(flux);
  LitTexte(flux, m_titre.sTitreDescription);
  SetTitre(m_titre.sTitreDescription.pszOuVide());
  LitTexte(flux, m_cadre.sImageCadre);
  LitTexte(flux, m_titre.sIcone);
  for (int32_t* pn : {&m_menus.bBarreEtat, &m_cadre.bBarreTitre, &m_cadre.bMenuSysteme, &m_cadre.bBoutonIconiser,
                      &m_cadre.bBoutonAgrandir, &m_taille.bAscenseurs})
    *pn = ox::nLitMotSigne(flux);
  m_mdi.nTypeFenetre = ox::nLitMotSigne(flux);
  LitTexte(flux, m_mdi.sImageMDI);
  LitRect(flux, m_taille.rcZoneChamps);
  d.bContexteIndependant = ox::nLitMotSigne(flux);
  LitTexte(flux, m_liens.sGroupes);
  m_cadre.bRedimensionnable = ox::nLitMotSigne(flux);
  m_cadre.nCadre = ox::nLitMotSigne(flux);
  m_taille.bSuitDpiMoniteur = ox::nLitMotSigne(flux);
  m_cadre.bImageCadre = ox::nLitMotSigne(flux);
  if (m_cadre.bImageCadre) m_cadre.imageCadre.Lit(flux);
  m_menus.bPoigneeTaille = ox::nLitMotSigne(flux);
  d.nOptionB = ox::nLitMotSigne(flux);
  m_cadre.bBoutonAide = ox::nLitMotSigne(flux);
  if (m_cadre.bBoutonAide) LitTexte(flux, m_liens.sFichierAide);
  m_menus.bPoigneeSansDessin = ox::nLitMotSigne(flux);
  m_validation.bValidationAutoActive = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionBlocTaille) {
    m_taille.nLargeurDescription = ox::nLitMotSigne(flux);
    m_taille.nHauteurDescription = ox::nLitMotSigne(flux);
  } else {
    m_taille.nLargeurDescription = m_taille.nHauteurDescription = 0;
  }
  m_taille.nLargeurDescriptionDpi = m_taille.nLargeurReference = nDpiDepuis96(m_taille.nLargeurDescription);
  m_taille.nHauteurDescriptionDpi = m_taille.nHauteurReference = nDpiDepuis96(m_taille.nHauteurDescription);
  if (nVersion >= kVersionDelaiValidation) m_validation.nDelaiValidationAuto = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionBoutonValidation) LitTexte(flux, m_validation.sBoutonValidationAuto);
  m_memorisation.bMemoriseTaillePosition = nVersion >= kVersionMemorisation ? ox::nLitMotSigne(flux) : 0;
  if (nVersion >= kVersionGroupeCadreMDI) {
    LitTexte(flux, d.sGroupeCadreMDI);
    if (nFinBloc == 0 || flux.nPosition() < nFinBloc) LitTexte(flux, d.sImageGrippe);
  }

  const bool bCasesLues = nVersion >= kVersionCasesBarre && ox::nLitMot(flux) != 0;
  if (bCasesLues && m_menus.pclBarreEtat) m_menus.pclBarreEtat->Lit(flux);
  if (!bCasesLues && m_menus.bBarreEtat && m_menus.pclBarreEtat)
    m_menus.pclBarreEtat->AjouteCaseParDefaut(nGetIdentifiant() + 2);

  if (nVersion >= kVersionForme) {
    m_cadre.bFormePersonnalisee = ox::nLitMotSigne(flux);
    if (m_cadre.bFormePersonnalisee) {
      const uint32_t nPoints = ox::nLitNombre(flux, kOctetsPointForme);
      std::vector<POINT> points(nPoints);
      for (POINT& pt : points) {
        pt.x = ox::nLitMotSigne(flux);
        pt.y = ox::nLitMotSigne(flux);
      }
      m_cadre.ptsForme = std::move(points);
      m_cadre.tailleReferenceForme = SIZE{m_taille.nLargeurDescription, m_taille.nHauteurDescription};
    }
  }
  if (nVersion >= kVersionMarqueForme && ox::nLitMot(flux) != ox::kWindowShapeMarker) m_cadre.ptsForme.clear();

  if (nVersion >= kVersionObjetsNommes) {
    LibereObjetsNommes(m_liens.tabObjetsNommes);
    const uint32_t nObjets = ox::nLitNombre(flux, kOctetsMinObjetNomme);
    for (uint32_t i = 0; i < nObjets; ++i) {
      CChaine sNom;
      LitTexte(flux, sNom);
      auto* pclGroupeFlux = new CElementGroupeFlux(this, sNom.psz());
      m_liens.tabObjetsNommes.Ajoute(pclGroupeFlux);
      pclGroupeFlux->LitDescription(flux);
    }
  }
  if (nVersion >= kVersionModeAffichage) {
    m_ouverture.nModeAffichage = ox::nLitMotSigne(flux);
    d.nValeur2Version7016 = ox::nLitMotSigne(flux);
  }
  // An opacity is a percentage, as the property keeps it: a damaged record's word reads as the nearest bound.
  m_peinture.nOpacite =
      nVersion >= kVersionOpacite ? int32_t(std::clamp<int64_t>(100 - int64_t{ox::nLitMotSigne(flux)}, 0, 100)) : 100;
  if (nVersion >= kVersionActiveQRV) m_liens.bActiveQRV = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionEffets) {
    m_effets.nEffetOuverture = ox::nLitMotSigne(flux);
    m_effets.nEffetFermeture = ox::nLitMotSigne(flux);
    m_effets.nDureeEffetOuverture = ox::nLitMotSigne(flux);
    m_effets.nDureeEffetFermeture = ox::nLitMotSigne(flux);
  }
  if (nVersion >= kVersionTailleAuContenu) d.bTailleAuContenu = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionDZR) d.bDZRActif = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionTexte7023) LitTexte(flux, d.sTexteVersion7023);
  if (nVersion >= kVersionTextes7024) {
    LitTexte(flux, d.sTexte1Version7024);
    LitTexte(flux, d.sTexte2Version7024);
  }
  if (nVersion >= kVersionMargesForme) {
    m_cadre.nMargeFormeX = ox::nLitMotSigne(flux);
    m_cadre.nMargeFormeY = ox::nLitMotSigne(flux);
  }
  if (nVersion >= kVersionSourisBoutonDefaut) d.bSourisSurBoutonDefaut = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionCadreVista) d.bCadreVista = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionMargesCadre) LitRect(flux, m_cadre.rcMargesCadre);
  if (nVersion >= kVersionFenetresLiees) LitTexte(flux, d.sFenetresLiees);
  if (nVersion >= kVersionCadreEtendu) d.bCadreEtendu = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionFond) {
    m_peinture.bFond = ox::nLitMotSigne(flux);
    if (m_peinture.bFond) m_peinture.fond.Lit(flux);
  }
  if (nVersion >= kVersionRect7032) LitRect(flux, d.rcVersion7032);
  if (nVersion >= kVersionListeStyles) {
    if (ox::nLitMot(flux) != 0) {
      if (!d.pclListeStyles) d.pclListeStyles = new CListeStyles;
      d.pclListeStyles->Lit(flux);
    } else if (d.pclListeStyles) {
      d.pclListeStyles->Entrees().clear();
    }
  }
  if (nVersion >= kVersionOptionsBas) {
    uint64_t nMasque = 0;
    ox::LitOctets(flux, &nMasque, sizeof nMasque);
    SetMoitieBasse(m_ensOptions, nMasque);
  }
  if (nVersion >= kVersionZonesAncrage) d.bZonesAncrage = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionDeuxMotsIgnores) {
    ox::nLitMot(flux);
    ox::nLitMot(flux);
  }
  if (nVersion >= kVersionMotIgnore) ox::nLitMot(flux);
  if (nVersion >= kVersionBlocObsolete && ox::nLitMot(flux) != 0 && nVersion >= kVersionBlocObsoleteDimensionne) {
    ox::nLitMot(flux);
    ox::BlocLu obsolete(flux);
    obsolete.Ouvre();
    obsolete.Ferme();
  }
  if (nVersion >= kVersionValeur7117) d.nValeurVersion7117 = ox::nLitMotSigne(flux);
  nValeurChargement = nVersion >= kVersionValeurChargement ? ox::nLitMotSigne(flux) : 0;
  if (nVersion >= kVersionValeur7120) d.nValeurVersion7120 = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionValeur7121) {
    d.nValeurVersion7121 = ox::nLitMotSigne(flux);
    LitTexte(flux, d.sTexteVersion7121);
  }
  if (nVersion >= kVersionPourcentage) d.nPourcentage = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionBlocReserve) {
    ox::BlocLu reserve(flux);
    reserve.Ouvre();
    reserve.Ferme();
  }
  if (nVersion >= kVersionBlocAgencements) {
    LitBlocAgencements(flux);
  }
  if (nVersion >= kVersionValeur7125) d.nValeurVersion7125 = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionTexte7126) LitTexte(flux, d.sTexteVersion7126);
  if (nVersion >= kVersionValeur7127) d.nValeurVersion7127 = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionEnsembleOptions) LitEnsemble(flux, m_ensOptions);
  if (nVersion >= kVersionCouleur1) m_peinture.nCouleurFenetre1 = ox::nLitMot(flux);
  if (bPorteCouleur2(nVersion)) m_peinture.nCouleurFenetre2 = ox::nLitMot(flux);
  if (bPorteValeur7154(nVersion)) d.nValeurVersion7154 = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionValeur7255) d.nValeurVersion7255 = ox::nLitMotSigne(flux);
  bloc.Ferme();

  // The main menu reads its record afresh: the options it held go. It is attached to the window before and after,
  // so that its options, old and read, know their window.
  CMenu* pclPrincipal = m_menus.pclMenuPrincipal;
  pclPrincipal->Vide();
  pclPrincipal->SetFenetre(this, ox::kProprietaireFenetre);
  pclPrincipal->Charge(flux);
  pclPrincipal->SetFenetre(this, ox::kProprietaireFenetre);
  // Each further menu is made, attached, reads its record and joins the window's list.
  LibereMenus(m_menus.lstMenusSupplementaires);
  const uint32_t nMenus = ox::nLitNombre(flux, kOctetsMenuMin);
  for (uint32_t i = 0; i < nMenus; ++i) {
    auto menu = ox::Reference<CMenu>::Adopt(new CMenu(nullptr, L"", kMenuSupplementairePopup, nullptr));
    menu->SetFenetre(this, ox::kProprietaireFenetre);
    menu->Charge(flux);
    menu->SetFenetre(this, ox::kProprietaireFenetre);
    CListeChainee<CMenu*>& liste = m_menus.lstMenusSupplementaires;
    liste.pVaA(liste.nNombre() - 1);
    liste.pInsere(menu.Detach(), false);
  }
  if (nVersion == kVersionValeur7117Deplacee) d.nValeurVersion7117 = ox::nLitMotSigne(flux);

  // The minimum size follows the window's DPI; a window whose description has no design size takes its current
  // one, otherwise the design size becomes the window's size, keeping its distances to the minimum and maximum.
  ox::ControlGeometry& g = Geometrie();
  m_taille.nLargeurMinDpi = nDpiDepuis96(g.nLargeurMin96);
  m_taille.nHauteurMinDpi = nDpiDepuis96(g.nHauteurMin96);
  if (m_taille.nLargeurDescription == 0) {
    CalculeTailleDescription();
  } else {
    // The limits come from the description as they stand: the distances are taken in 64 bits and the new limits
    // kept within 32.
    const auto Applique = [](int32_t nDesign, int32_t& n96, int32_t& nMin96, int32_t& nMax96) {
      const int64_t nEcartMin = int64_t(n96) - nMin96;
      const int64_t nEcartMax = int64_t(nMax96) - n96;
      n96 = nDesign;
      nMin96 = int32_t(std::clamp<int64_t>(int64_t(nDesign) - nEcartMin, 0, INT32_MAX));
      if (nMax96 != kSansMaximum)
        nMax96 = int32_t(std::clamp<int64_t>(int64_t(nDesign) + nEcartMax, INT32_MIN, INT32_MAX));
    };
    Applique(m_taille.nLargeurDescription, g.nLargeur96, g.nLargeurMin96, g.nLargeurMax96);
    Applique(m_taille.nHauteurDescription, g.nHauteur96, g.nHauteurMin96, g.nHauteurMax96);
    g.nLargeur = nDpiDepuis96(g.nLargeur96);
    g.nHauteur = nDpiDepuis96(g.nHauteur96);
    // The layout places the controls from the design size at the window's DPI until the first offset pass.
    m_taille.nLargeurDescriptionDpi = m_taille.nLargeurReference = nDpiDepuis96(m_taille.nLargeurDescription);
    m_taille.nHauteurDescriptionDpi = m_taille.nHauteurReference = nDpiDepuis96(m_taille.nHauteurDescription);
  }
  if (m_ouverture.nModeAffichage == 0) {
    const int32_t nEtat = m_ouverture.nEtatOuverture;
    const bool bCentre = nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea) ||
                         nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnParent) ||
                         nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnParentCascading);
    m_ouverture.nModeAffichage = bCentre ? kModeAffichageCentre : kModeAffichageStandard;
  }
}

bool CFenetre::bChargeDepuisFlux(CFluxMemoire& flux) {
  struct FinChargement {
    int32_t& bEnCours;
    ~FinChargement() { bEnCours = 0; }
  } fin{m_ouverture.bChargementEnCours};
  m_ouverture.bChargementEnCours = 1;
  const uint32_t nGenre = ox::nLitMot(flux);
  if (nGenre != ox::kWindowBlockKind) ox::ThrowInvalidRecord(nGenre);
  const uint32_t nConteneur = ox::nLitMot(flux);
  if ((nConteneur >> 16) != kConteneurMajeur) ox::ThrowVersionOutOfRange(true);
  const uint32_t nMineur = nConteneur & 0xFFFF;
  if (nMineur < kConteneurMineurMin) ox::ThrowVersionOutOfRange(true);
  if (nMineur > kConteneurMineurMax) ox::ThrowVersionOutOfRange(false);

  int32_t nVersion = 0;
  LitDescription(flux, nVersion, m_ouverture.nValeurChargement);

  // The controls are read once tolerantly; when that fails they are read again from the same place, strictly.
  m_focus.lstChamps.Vide();
  const uint32_t nDebutChamps = flux.nPosition();
  try {
    m_conteneur.ChargeChamps(flux, true);
  } catch (const CXError&) {
    m_focus.lstChamps.Vide();
    flux.Positionne(static_cast<int32_t>(nDebutChamps), ox::kSeekFromStart);
    m_conteneur.ChargeChamps(flux, false);
  }
  // Records older than 7031 knew no predefined minimise and maximise buttons: a fixed window that has one visible
  // gets the box it stands for.
  if (nVersion < static_cast<int32_t>(kVersionFond) && !m_cadre.bRedimensionnable) {
    if (!m_cadre.bBoutonIconiser && pclChercheBoutonParCode(kActionIconiser)) m_cadre.bBoutonIconiser = 1;
    if (!m_cadre.bBoutonAgrandir && pclChercheBoutonParCode(kActionAgrandir)) m_cadre.bBoutonAgrandir = 1;
  }
  // The stream groups read with the description find the stream controls just read.
  RelieElementsNommes();
  // The loading is over for the layout set too: its entries find the controls just read.
  if (CListeAgencements* pclAgencements = m_description.pclSousBloc) {
    m_agencements.pclFenetre = this;
    pclAgencements->SetHote(&m_agencements);
    pclAgencements->Prepare();
  }
  m_ouverture.bDescriptionChargee = 1;
  if (!m_ouverture.bCaptureEnCours) m_ouverture.nValeurChargement = 0;
  return true;
}

void CFenetre::ChargeDepuisTampon(CTampon& tampon) {
  if (tampon.nTaille() == 0) throw _CXErrorModule1(ox::kErrorInvalidDescription);
  CFluxMemoire flux;
  flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  flux.Positionne(0, ox::kSeekFromStart);
  bChargeDepuisFlux(flux);
}

void CFenetre::SetContexteCode(OXMOT nContexte) { m_liens.nContexteCode = nContexte; }

void CFenetre::CompleteChargement() {
  // A window made for an image capture serves internal use: nothing of it is remembered.
  m_ouverture.bCaptureEnCours = 1;
}

void CFenetre::NotifieFermeture() {
  // The window's closing event.
  constexpr int32_t kNotificationFermeture = ox::kEventClosing;
  NotifieFenetre(kNotificationFermeture);
}
