// The hierarchical table as an object: its creation and destruction, its style element and painter, its block in
// the description and its own properties.
#include "controls/tree/tree_table/tree_table.h"

#include <string.h>

#include <wchar.h>

#include <algorithm>
#include <new>
#include <utility>

#include <ox220obj/byte_buffer.h>

#include "bridge/component/component_description.h"
#include "bridge/context/application_context.h"
#include "bridge/context/feature_set.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_images.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/tree/tree_table/tree_table_painter.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/table_element.h"
#include "draw/images/image_mode_codes.h"
#include "draw/images/image_parameters.h"
#include "draw/markup/markup_drawing.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/image_value.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kTreeTableType, &CChampTableHierarchique::hrCree);

// The events of a hierarchical table, ended by -1.
constexpr int32_t kEvenementsArbre[] = {14, 35, 33, 15, 16, 19, 20, 21, 36, 22, 23, 24, 25, -1};
// The two texts of the block, written empty and ignored when read.
constexpr int32_t kTextesIgnores = 2;
// The node images' mode at creation: homothetic, the picture as large as its box allows and centred in it.
constexpr uint32_t kModeImagesNoeudsInitial = 6;
// The first character of a style code: an image name holding one is a styled text.
constexpr wchar_t kEchappementStyle = L'\x1B';
// The states of a mark image the style names: collapsed, then expanded.
constexpr int32_t kEtatsImageMarque = 2;
}  // namespace

// ---- Creation and life

HRESULT CChampTableHierarchique::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampTableHierarchique>(ppObjet, &CChampTableHierarchique::hrInitialise);
}

CChampTableHierarchique::CChampTableHierarchique() : m_pclParamImagesNoeuds(new CParamImagePartage) {
  // The rows of collapsed branches take no room: the rows' heights always differ, for the list's geometry.
  m_bHauteursVariables = 1;
  m_pclParamImagesNoeuds->SetOptions(kModeImagesNoeudsInitial);
}

const int32_t* CChampTableHierarchique::pnGetListeNumeros1() const { return kEvenementsArbre; }

CChampTableHierarchique::~CChampTableHierarchique() {
  // The rows go while the nodes' own release still runs: the table's destructor would free their words as cells.
  DetruitFenetre();
  RestaureToutesLignes();
  LibereLignes(true, false);
  for (IImagePeintre** pp : {&m_pclImageDefaut1, &m_pclImageDefaut2})
    if (IImagePeintre* pclImage = std::exchange(*pp, nullptr)) pclImage->nLibere();
  std::exchange(m_pclParamImagesNoeuds, nullptr)->nLibere();
}

HRESULT CChampTableHierarchique::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleArbreTable(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

CElementStyleArbreTable* CChampTableHierarchique::pclGetStyleArbre() const {
  return dynamic_cast<CElementStyleArbreTable*>(pclGetStyle());
}

CVueChamp* CChampTableHierarchique::pclCreeVue() { return new CPeintreTableHierarchique(this); }

int32_t CChampTableHierarchique::nGetModeContenuArbre() const {
  return m_nModeContenu == ox::kListRowsBound ? ox::kListRowsFromSource : m_nModeContenu;
}

void CChampTableHierarchique::SetColonneArbre(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  m_nColonneArbre = nColonne;
  if (hGetHwnd()) InvalideTout(0);
}

void CChampTableHierarchique::SetIndentationDefaut(int32_t nIndentation) {
  m_nIndentationDefaut = nIndentation;
  // Every row's tree part moves: the rows are drawn again whole.
  if (hGetHwnd()) InvalideTout(0);
}

void CChampTableHierarchique::SetModeImagesNoeuds(uint32_t nMode) {
  m_pclParamImagesNoeuds->SetOptions(nMode);
  TransmetMessageVue(Property::NodeImageMode);
}

void CChampTableHierarchique::ChargeImagesDefaut() {
  const CElementStyleArbreTable* pclStyle = pclGetStyleArbre();
  m_imageMarque.Libere();
  m_imageMarque.sNom.Affecte(pclStyle ? pclStyle->sTexteA.pszOuVide() : L"");
  if (!m_imageMarque.sNom.bVide()) {
    SIZE taille{};
    m_imageMarque.pclImage = ChargeImagePeintre(m_imageMarque.sNom.pszOuVide(), 0, taille);
    if (m_imageMarque.pclImage && m_imageMarque.pclImage->nGetHauteur() > 0) {
      m_imageMarque.nEtats = kEtatsImageMarque;
      m_imageMarque.nLargeur96 = std::max(1, m_imageMarque.pclImage->nGetLargeur() / kEtatsImageMarque);
      m_imageMarque.nHauteur96 = m_imageMarque.pclImage->nGetHauteur();
      const int32_t nDpi = nGetDpi(0);
      m_imageMarque.nLargeur = MulDiv(m_imageMarque.nLargeur96, nDpi, ox::kDpiReference);
      m_imageMarque.nHauteur = MulDiv(m_imageMarque.nHauteur96, nDpi, ox::kDpiReference);
      if (!m_imageMarque.pclParam) m_imageMarque.pclParam = new CParamImage;
      m_imageMarque.pclParam->SetNombreDessins(kEtatsImageMarque, 1);
      m_imageMarque.pclParam->SetOptions(ox::kImageModeStretched);
    } else {
      m_imageMarque.Libere();
    }
  }
  for (const bool bSeconde : {false, true}) {
    IImagePeintre*& pclImage = bSeconde ? m_pclImageDefaut2 : m_pclImageDefaut1;
    if (IImagePeintre* pclAncienne = std::exchange(pclImage, nullptr)) pclAncienne->nLibere();
    // The row style may have changed with them: a styled-text default is measured again.
    (bSeconde ? m_sDefautMesure2 : m_sDefautMesure1).Vide();
    if (!pclStyle) continue;
    const CChaine& sNom = bSeconde ? pclStyle->sTexteC : pclStyle->sTexteB;
    // A styled text or "NULL" is no file.
    if (sNom.bVide() || wcschr(sNom.pszOuVide(), kEchappementStyle) || wcscmp(sNom.pszOuVide(), ox::kTreeNoImage) == 0)
      continue;
    // The node images' smoothing option is the loader's too.
    ChargeImageNoeudFichier(
        sNom.pszOuVide(), pclImage,
        (m_pclParamImagesNoeuds->nGetOptions() & ox::kImageOptionQuality) ? ox::kImageLoadQuality : 0);
  }
}

void CChampTableHierarchique::StyleCopie(CChampTable& source) {
  CElementStyleArbreTable* pclStyle = pclGetStyleArbre();
  if (!pclStyle) return;
  if (CChampTableHierarchique* pclAutre = source.pclCommeTableHierarchique())
    if (const CElementStyleArbreTable* pclAutreStyle = pclAutre->pclGetStyleArbre();
        pclAutreStyle && pclAutreStyle != pclStyle) {
      pclStyle->sTexteA.Affecte(pclAutreStyle->sTexteA.pszOuVide());
      pclStyle->sTexteB.Affecte(pclAutreStyle->sTexteB.pszOuVide());
      pclStyle->sTexteC.Affecte(pclAutreStyle->sTexteC.pszOuVide());
    }
  ChargeImagesDefaut();
}

void CChampTableHierarchique::StyleModifie() {
  CChampTable::StyleModifie();
  ChargeImagesDefaut();
  if (hGetHwnd()) InvalideTout(0);
}

void CChampTableHierarchique::ChargeImageNoeudFichier(const wchar_t* pszNom, IImagePeintre*& pclImage,
                                                      uint32_t nChargement) {
  if (IImagePeintre* pclAncienne = std::exchange(pclImage, nullptr)) pclAncienne->nLibere();
  if (!gpclContexteApplication || !pszNom || !*pszNom) return;
  // A node's picture is the program's own file: it loads without the picture source that an image control has.
  SIZE taille{};
  gpclContexteApplication->nChargeImageFichier(nullptr, pszNom, ox::kTreeImageOptions, &pclImage, &taille,
                                               ox::kTreeImageDensity, nChargement);
}

void CChampTableHierarchique::GetImageNoeud(int64_t nLigne, bool bSeconde, CValeur& resultat) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) {
    resultat.SetChaine(L"");
    return;
  }
  resultat.SetType16(&(bSeconde ? pclNoeud->sValeurImage2 : pclNoeud->sValeurImage1));
}

void CChampTableHierarchique::SetImageNoeud(int64_t nLigne, bool bSeconde, const CValeur& valeur) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  ChargeImageNoeud(*pclNoeud, bSeconde, valeur);
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
}

void CChampTableHierarchique::ChargeImageNoeud(CNoeudTableHierarchique& noeud, bool bSeconde, const CValeur& valeur) {
  IImagePeintre*& pclImage = bSeconde ? noeud.pclImage2 : noeud.pclImage1;
  CChaine& sNom = bSeconde ? noeud.sNomImage2 : noeud.sNomImage1;
  CChaineVM& sValeur = bSeconde ? noeud.sValeurImage2 : noeud.sValeurImage1;
  if (IImagePeintre* pclAncienne = std::exchange(pclImage, nullptr)) pclAncienne->nLibere();
  sNom.Vide();
  sValeur.Libere();
  // A null value: no image at all, not even the default one.
  if (valeur.bNull()) {
    sNom.Affecte(ox::kTreeNoImage);
    return;
  }
  // An image value: its picture, shared; it reads back as the name the picture came from.
  if (const CImageValeur* pclObjet = CImageValeur::pclDepuisValeur(valeur); pclObjet && pclObjet->pclGetImage()) {
    pclImage = pclObjet->pclGetImage();
    pclImage->nAjouteReference();
    sValeur.nAffecte(pclObjet->pszGetNom(), -1);
    return;
  }
  // A picture in memory: its bytes are decoded; nothing is kept to read back.
  if (valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    pclImage = pclCreeImageDepuisValeur(valeur);
    if (!pclImage) DonneImageDefaut(noeud, bSeconde);
    return;
  }
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  const wchar_t* pszNom = pszTexte ? pszTexte : L"";
  sValeur.nAffecte(pszNom, -1);
  // A styled text or "NULL" is drawn in the image's place; a file name loads, and a name that loads nothing (the
  // empty one among them) gives the node the control's default image again.
  if (wcschr(pszNom, kEchappementStyle) || wcscmp(pszNom, ox::kTreeNoImage) == 0) {
    sNom.Affecte(pszNom);
    if (wcschr(pszNom, kEchappementStyle)) ElargitIndentationTexteStyle(pszNom);
    return;
  }
  if (*pszNom) ChargeImageNoeudFichier(pszNom, pclImage);
  if (!pclImage) DonneImageDefaut(noeud, bSeconde);
}

void CChampTableHierarchique::ElargitIndentationTexteStyle(const wchar_t* pszTexte) {
  // The styled text measured with the row style, no wider than a row is high, widens the built-in indentation when
  // it passes the default width; a narrower text never shrinks it.
  CStyleTexte* pclStyle = pclGetStyleLigne(0);
  if (!pclStyle) return;
  HDC dc = GetDC(nullptr);
  if (!dc) return;
  int32_t nLargeur = 0, nHauteur = 0;
  {
    CDessinTexteBalise dessin(pclStyle, pszTexte);
    dessin.Mesure(dc, &nLargeur, &nHauteur);
  }
  ReleaseDC(nullptr, dc);
  nLargeur = std::min(nLargeur, nHauteurLigne(0));
  if (nLargeur <= nDpiDepuis96(nLargeurDefaut96())) return;
  m_nIndentationIntegree = nDpiVers96(nLargeur);
  if (hGetHwnd()) InvalidateRect(hGetHwnd(), nullptr, FALSE);
}

void CChampTableHierarchique::DonneImageDefaut(CNoeudTableHierarchique& noeud, bool bSeconde) {
  // In window mode a node keeps nothing of the default: the painter draws it in the node's place.
  if (bModeFenetre()) return;
  IImagePeintre*& pclImage = bSeconde ? noeud.pclImage2 : noeud.pclImage1;
  if (IImagePeintre* pclDefaut = pclGetImageDefaut(bSeconde)) {
    if (IImagePeintre* pclAncienne = std::exchange(pclImage, pclDefaut)) pclAncienne->nLibere();
    pclDefaut->nAjouteReference();
    return;
  }
  const CElementStyleArbreTable* pclStyle = pclGetStyleArbre();
  if (!pclStyle) return;
  const wchar_t* pszNom = (bSeconde ? pclStyle->sTexteC : pclStyle->sTexteB).pszOuVide();
  const bool bTexteStyle = wcschr(pszNom, kEchappementStyle) != nullptr;
  if (!bTexteStyle && wcscmp(pszNom, ox::kTreeNoImage) != 0) return;
  (bSeconde ? noeud.sNomImage2 : noeud.sNomImage1).Affecte(pszNom);
  // Every new node takes the same default: its text widens the indentation the first time only.
  CChaine& sMesure = bSeconde ? m_sDefautMesure2 : m_sDefautMesure1;
  if (bTexteStyle && wcscmp(sMesure.pszOuVide(), pszNom) != 0) {
    sMesure.Affecte(pszNom);
    ElargitIndentationTexteStyle(pszNom);
  }
}

int64_t CChampTableHierarchique::nGetIndiceEnumeration(int64_t nParent) const {
  const auto it = m_indicesEnumeration.find(nParent);
  return it == m_indicesEnumeration.end() ? m_nIndiceEnumerationDefaut : it->second;
}

void CChampTableHierarchique::SetIndiceEnumeration(int64_t nParent, int64_t nIndice) {
  m_nIndiceEnumerationDefaut = nIndice;
  m_indicesEnumeration[nParent] = nIndice;
}

// ---- Description

bool CChampTableHierarchique::bAppliqueStyleDescription(const void* pDonnees, uint32_t nOctets) {
  CElementStyleArbreTable* pclPropre = pclGetStyleArbre();
  if (!pclPropre || !pDonnees || nOctets < ox::kRecordWordSize) return false;
  CFluxMemoire flux;
  flux.Ecrit(pDonnees, nOctets);
  flux.Positionne(int32_t(ox::kRecordWordSize), ox::kSeekFromStart);
  // A scratch table reads the description, so that the control keeps its own columns, name and settings; a table's
  // style element stands in for the scratch table's own while it reads, and only its table part then goes into the
  // control's own element.
  CObjet* pclObjet = nullptr;
  if (pclCreeChampParType(ox::kTableType, &pclObjet) != S_OK || !pclObjet) return false;
  CChampTable* pclLecteur = pclObjet->pclGetChamp() ? pclObjet->pclGetChamp()->pclGetChampTable() : nullptr;
  auto* pclTemporaire = pclLecteur ? new (std::nothrow) CElementStyleTable(pclGetMesure()) : nullptr;
  if (!pclTemporaire) {
    pclObjet->nLibereReference();
    return false;
  }
  CElementStyle* pclStyleLecteur = pclLecteur->pclGetStyle();
  pclLecteur->AdopteStyle(pclTemporaire);
  bool bLu = false;
  try {
    bLu = pclLecteur->bLitDescription(flux);
  } catch (const CXError&) {
    bLu = false;
  }
  pclLecteur->AdopteStyle(pclStyleLecteur);
  if (bLu) {
    CFluxMemoire copie;
    pclTemporaire->Ecrit(copie);
    copie.Positionne(0, ox::kSeekFromStart);
    pclPropre->CElementStyleTable::Lit(copie);
  }
  pclTemporaire->nLibereReference();
  pclObjet->nLibereReference();
  if (bLu) ChargeImagesDefaut();
  if (bLu && hGetHwnd()) InvalideTout(0);
  return bLu;
}

void CChampTableHierarchique::EcritDescriptionTable(ITampon& sortie) {
  CElementStyleArbreTable* pclPropre = pclGetStyleArbre();
  auto* pclTemporaire = new (std::nothrow) CElementStyleTable(pclGetMesure());
  if (!pclPropre || !pclTemporaire) {
    if (pclTemporaire) pclTemporaire->nLibereReference();
    return;
  }
  CFluxMemoire copie;
  pclPropre->CElementStyleTable::Ecrit(copie);
  copie.Positionne(0, ox::kSeekFromStart);
  pclTemporaire->Lit(copie);
  // While the table's element stands in, the control reports the table's type.
  AdopteStyle(pclTemporaire);
  m_bConversionTable = 1;
  CFluxMemoire flux;
  try {
    CChampTable::SauveDescriptionType(flux);
  } catch (const CXError&) {
    flux.Vide();
  }
  m_bConversionTable = 0;
  AdopteStyle(pclPropre);
  pclTemporaire->nLibereReference();
  sortie.Alloue(flux.nTaille());
  if (flux.nTaille() && sortie.pDonnees) memcpy(sortie.pDonnees, flux.pDonnees(), flux.nTaille());
}

void CChampTableHierarchique::SauveDescriptionType(CFluxMemoire& flux) {
  CChampTable::SauveDescriptionType(flux);
  EcritDescriptionArbre(flux);
}

void CChampTableHierarchique::ChargeDescriptionType(CFluxMemoire& flux) {
  CChampTable::ChargeDescriptionType(flux);
  LitDescriptionArbre(flux);
  ChargeImagesDefaut();
}

void CChampTableHierarchique::EcritDescriptionArbre(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kTreeTableVersion);
  ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_nColonneArbre);
  ox::EcritSigne(flux, m_bDefilementHauteurs);
  EnsembleBloque().bEcrit(flux);
  for (int32_t i = 0; i < kTextesIgnores; ++i) ox::EcritTexteCompact(flux, CChaine());
  ox::EcritSigne(flux, m_nIndentationDefaut);
}

void CChampTableHierarchique::LitDescriptionArbre(CFluxMemoire& flux) {
  const int32_t v = nLitVersionSignee(flux, 0, int32_t(ox::kTreeTableVersionHighest));
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (uint32_t(v) >= ox::kTreeTableVersionColumn) m_nColonneArbre = std::max(0, ox::nLitMotSigne(flux));
  if (uint32_t(v) >= ox::kTreeTableVersionHeightScroll) {
    m_bDefilementHauteurs = ox::nLitMotSigne(flux) != 0;
  } else {
    // Older tables take the application's setting.
    m_bDefilementHauteurs = gpclContexteApplication && gpclContexteApplication->bEstDefilementHauteurs();
  }
  if (uint32_t(v) >= ox::kTreeTableVersionBlockedMembers) {
    CEnsemble128 lus;
    lus.Lit(flux);
    for (int32_t m = 0; m < CEnsemble128::kMembres; ++m)
      if (lus.bContient(m)) EnsembleBloque().Ajoute(m);
  }
  if (uint32_t(v) >= ox::kTreeTableVersionTexts) {
    CChaine sIgnore;
    for (int32_t i = 0; i < kTextesIgnores; ++i) ox::LitTexte(flux, sIgnore);
  }
  if (uint32_t(v) >= ox::kTreeTableVersionIndent) m_nIndentationDefaut = ox::nLitMotSigne(flux);
  // The level-0 source name from the source name that the table's description gave.
  m_interfaceSource.bGetChampsNiveau(0, &m_sSourceNiveau0, nullptr, nullptr, nullptr, nullptr);
  if (bloc.nTaille() != 0) bloc.Ferme();
}

// ---- Properties

const ox::PropertyTable& CChampTableHierarchique::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampTableHierarchique>(
      CChampTable::ProprietesClasse(),
      {
          // The default indentation of a level: -1 is the built-in one; any other length is kept at 96 dpi, never
          // below 0.
          {Property::Integer327,
           [](CChampTableHierarchique& t, CValeur& resultat) {
             if (t.m_nIndentationDefaut < 0)
               resultat.SetEntier(-1);
             else
               t.SetLongueurDansValeur(resultat, t.m_nIndentationDefaut);
           },
           [](CChampTableHierarchique& t, CValeur& valeur) {
             const int32_t n = nValeurEntier(valeur);
             t.SetIndentationDefaut(n == -1 ? -1 : std::max(0, t.nValeurEnLongueur(valeur, 0)));
           }},
          // How a node's picture sits in its box, as a letter; a code that names no mode is refused.
          {Property::NodeImageMode,
           [](CChampTableHierarchique& t, CValeur& resultat) {
             resultat.SetEntier(nModeImageVersLettre(t.m_pclParamImagesNoeuds->nGetOptions()));
           },
           [](CChampTableHierarchique& t, CValeur& valeur) {
             uint32_t nMode = 0;
             if (!nLettreVersModeImage(nValeurEntier(valeur), nMode)) {
               const wchar_t* pszPropriete = pszNomPropriete(int32_t(Property::NodeImageMode));
               throw _CXErrorModule1(ox::kErrorImageModeRefused, pszPropriete ? pszPropriete : L"",
                                     t.CObjet::pszGetNom());
             }
             t.SetModeImagesNoeuds(nMode);
           }},
      });
  return table;
}
