#include "draw/item_bar/item_bar.h"

#include <math.h>
#include <wchar.h>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_text.h>

#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/records/drawing_descriptions.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/images/image_parameters.h"

namespace {
constexpr double kDpiReference = 96.0;
constexpr LONG kHauteurPolice = -7;
constexpr BYTE kFamillePolice = VARIABLE_PITCH | FF_SWISS;
constexpr int32_t kEpaisseurLignes = 2;
constexpr uint32_t kFormatTexte = DT_SINGLELINE | DT_NOPREFIX;
// Pictures are fitted to their item, proportions kept and centred, as one drawing.
constexpr uint32_t kModeImage = 6;
constexpr int32_t kGenreImage = 1;
// Both arguments of the text parameters of an item's text.
constexpr int32_t kParametreTexte = 1;

// Tints the pixels of a picture of the drawing module in the colour; false when they cannot be reached.
bool bColore(IImagePeintre& image, uint32_t couleur) {
  HDC dc = image.hGetDC();
  HGDIOBJ bitmap = dc ? GetCurrentObject(dc, OBJ_BITMAP) : nullptr;
  DIBSECTION section{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof section, &section) != sizeof section ||
      section.dsBm.bmBitsPixel != 32 || section.dsBm.bmBits == nullptr) {
    return false;
  }
  GdiFlush();
  ColoreImage(static_cast<uint32_t*>(section.dsBm.bmBits), section.dsBm.bmWidth, section.dsBm.bmHeight, couleur);
  return true;
}
}  // namespace

CElementBarre::~CElementBarre() { SetImage(nullptr); }

void CElementBarre::SetImage(IImagePeintre* image) {
  if (pclImage) pclImage->nLibere();
  pclImage = image;
}

void CElementBarre::Notifie() {
  // A handler may add handlers: walk a copy.
  const auto copie = gestionnaires;
  for (const auto& gestionnaire : copie) gestionnaire(*this);
}

CBarreElements::CBarreElements() : nCouleurFond(ox::kCouleurNonFixee), nCouleurTexte(ox::kCouleurNonFixee) {}

CBarreElements::~CBarreElements() {
  VideElements();
  if (m_pclPolice) m_pclPolice->nLibere();
}

void CBarreElements::AjouteElement(CElementBarre* element) {
  if (element == nullptr) return;
  if (element->pclImage) {
    if (IImagePeintre* copie = element->pclImage->pclCopie(0)) {
      if (bColore(*copie, nCouleurTexte))
        element->SetImage(copie);
      else
        copie->nLibere();
    }
  }
  if (element->nGroupe < ox::kGroupLeft || element->nGroupe > ox::kGroupRight) {
    delete element;  // kept nowhere: it would leak
    return;
  }
  m_groupes[element->nGroupe].Ajoute(element);
}

CElementBarre* CBarreElements::pclElement(int32_t index) const {
  if (index < 0) return nullptr;
  for (const auto& groupe : m_groupes) {
    if (index < groupe.nNombre()) return groupe[index];
    index -= groupe.nNombre();
  }
  return nullptr;
}

void CBarreElements::VideElements() {
  for (auto& groupe : m_groupes) {
    for (int32_t i = 0; i < groupe.nNombre(); ++i) delete groupe[i];
    groupe.Libere();
  }
}

void CBarreElements::Place(const CRectangle& cadre, IPeintre* peintre) {
  rect.x = cadre.x;
  rect.y = bBas ? cadre.y + cadre.nHauteur - nHauteur : cadre.y;
  rect.nLargeur = nLargeurFixe > 0 ? nLargeurFixe : cadre.nLargeur;
  rect.nHauteur = nHauteur;
  Arrange(peintre);
}

IPolicePeintre* CBarreElements::pclPolice(IPeintre* peintre) {
  if (m_pclPolice == nullptr && nDpi > 0 && peintre != nullptr) {
    LOGFONTW police{};
    police.lfHeight = kHauteurPolice;
    police.lfWeight = FW_BOLD;
    police.lfCharSet = ANSI_CHARSET;
    police.lfPitchAndFamily = kFamillePolice;
    wcscpy_s(police.lfFaceName, L"Arial");
    m_pclPolice = peintre->pclCreePoliceLogFont(&police, nDpi / kDpiReference);
  }
  return m_pclPolice;
}

SIZE CBarreElements::MesureElement(const CElementBarre& element, IPeintre* peintre) {
  if (element.nType == ox::kItemMenuGlyph) return SIZE{nHauteur, nHauteur};
  if (element.pclImage) return SIZE{element.pclImage->nGetLargeur(), element.pclImage->nGetHauteur()};
  IPolicePeintre* police = pclPolice(peintre);
  if (police == nullptr) return SIZE{0, 0};
  const wchar_t* texte = element.sTexte.pszOuVide();
  double largeur = 0, hauteur = 0;
  if (!peintre->bMesureTexte(police, texte, int32_t(wcslen(texte)), kFormatTexte, &largeur, &hauteur))
    return SIZE{0, 0};
  return SIZE{LONG(lround(largeur)), LONG(lround(hauteur))};
}

void CBarreElements::Arrange(IPeintre* peintre) {
  const auto pose = [&](CElementBarre* e, int32_t x, int32_t largeur) {
    e->rect = CRectangle(x, 0, largeur, nHauteur);
  };
  int32_t x = kMarge;
  for (CElementBarre* e : m_groupes[ox::kGroupLeft]) {
    const int32_t largeur = MesureElement(*e, peintre).cx;
    pose(e, x, largeur);
    x += largeur;
  }
  int32_t total = 0;
  for (CElementBarre* e : m_groupes[ox::kGroupCentre]) total += MesureElement(*e, peintre).cx;
  x = (rect.nLargeur - total) / 2;
  for (CElementBarre* e : m_groupes[ox::kGroupCentre]) {
    const int32_t largeur = MesureElement(*e, peintre).cx;
    pose(e, x, largeur);
    x += largeur;
  }
  int32_t bord = rect.nLargeur - kMarge;
  const auto& droite = m_groupes[ox::kGroupRight];
  for (int32_t i = droite.nNombre() - 1; i >= 0; --i) {
    const int32_t largeur = MesureElement(*droite[i], peintre).cx;
    pose(droite[i], bord - largeur, largeur);
    bord -= largeur;
  }
}

void CBarreElements::Dessine(IPeintre* peintre, POINT origine) {
  if (peintre == nullptr) return;
  if (nCouleurFond != ox::kCouleurDefaut && nCouleurFond != ox::kSansCouleur) {
    const DescBrosse fond = ox::BrossePrimitive(nCouleurFond);
    const RectPeintre zone{origine.x + rect.x, origine.y + rect.y, rect.nLargeur, rect.nHauteur};
    peintre->Rectangle(&fond, nullptr, &zone);
  }
  const POINT coinBarre{origine.x + rect.x, origine.y + rect.y};
  for (const auto& groupe : m_groupes)
    for (const CElementBarre* e : groupe)
      if (e->bVisible) DessineElement(*peintre, *e, coinBarre);
}

void CBarreElements::DessineElement(IPeintre& peintre, const CElementBarre& e, POINT origine) {
  const int32_t x = origine.x + e.rect.x, y = origine.y + e.rect.y;
  if (e.nType == ox::kItemMenuGlyph) {
    const DescStylo stylo = ox::StyloPrimitive(nCouleurTexte, kEpaisseurLignes, 0);
    const int32_t d = (e.rect.nHauteur - 4) / 3;
    for (int32_t ligne = 0; ligne < 3; ++ligne) {
      const int32_t hauteur = y + 2 + ligne * d;
      peintre.Ligne(&stylo, PointPeintre{x + 2, hauteur}, PointPeintre{x + e.rect.nLargeur - 2, hauteur});
    }
    return;
  }
  if (e.pclImage) {
    CParamImage parametres;
    parametres.Init();
    parametres.SetOptions(kModeImage);
    parametres.SetGenre(kGenreImage);
    const RectPeintre zone{x, y, e.rect.nLargeur, e.rect.nHauteur};
    peintre.DessineImage(e.pclImage, &parametres, &zone);
    return;
  }
  IPolicePeintre* police = pclPolice(&peintre);
  if (police == nullptr) return;
  const SIZE taille = MesureElement(e, &peintre);
  CParamDessinTexte parametres(kParametreTexte, kParametreTexte);
  parametres.nCouleur = nCouleurTexte;
  const wchar_t* texte = e.sTexte.pszOuVide();
  const RectPeintre zone{x, y + e.rect.nHauteur / 2 - taille.cy / 2, e.rect.nLargeur, taille.cy};
  peintre.DessineTexteParametres(police, texte, int32_t(wcslen(texte)), &zone,
                                 reinterpret_cast<const ParamTextePeintre*>(&parametres));
}

CElementBarre* CBarreElements::pclSousPoint(POINT point) const {
  for (const auto& groupe : m_groupes)
    for (CElementBarre* e : groupe) {
      if (!e->bVisible) continue;
      const CRectangle large(e->rect.x - kToleranceX, e->rect.y - kToleranceY, e->rect.nLargeur + 2 * kToleranceX,
                             e->rect.nHauteur + 2 * kToleranceY);
      if (large.bContient(point)) return e;
    }
  return nullptr;
}

int32_t CBarreElements::bSurvol(POINT point) const { return pclSousPoint(point) ? 0 : 1; }

int32_t CBarreElements::bClic(POINT point) {
  CElementBarre* e = pclSousPoint(point);
  if (e == nullptr) return 1;
  e->Notifie();
  return 0;
}

namespace {
class CVueBarreElements : public CPeintreElement {
 public:
  explicit CVueBarreElements(CBarreElements& barre) : CPeintreElement(barre), m_barre(barre) {}
  void Dessine(CContexteDessin& contexte) override {
    if (IPeintre* peintre = contexte.pclGetPeintre())
      m_barre.Dessine(peintre, POINT{contexte.nOrigineX, contexte.nOrigineY});
  }

 private:
  CBarreElements& m_barre;
};

class CControleurBarreElements : public CControleurElement {
 public:
  explicit CControleurBarreElements(CBarreElements& barre) : m_barre(barre) {}
  bool bBoutonEnfonce(POINT point) override { return m_barre.bClic(point) != 0; }
  bool bBoutonRelache(POINT point) override { return m_barre.bSurvol(point) != 0; }
  bool bDeplacement(POINT point) override { return m_barre.bSurvol(point) != 0; }

 private:
  CBarreElements& m_barre;
};
}  // namespace

std::unique_ptr<CPeintreElement> CBarreElements::pclCreePeintre() { return std::make_unique<CVueBarreElements>(*this); }

std::unique_ptr<CControleurElement> CBarreElements::pclCreeControleur() {
  return std::make_unique<CControleurBarreElements>(*this);
}
