// The rows of the image view: the list's row record points to a `CLigneListeImage` (caption, image source, image)
// in place of a text; adding, inserting and replacing rows, the texts the list reads, the filling of marked rows.
#include <algorithm>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/context/application_texts.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/keep_alive.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/imageview/image_view_painter.h"
#include "draw/images/direct3d_renderer.h"
#include "draw/markup/markup_drawing.h"

namespace {
// A caption's style sequences start with this character; a sorted view places a row by its plain text.
constexpr wchar_t kCaractereSequence = L'\x1B';
// What a row costs in the memory report: the record, or with its own style the style's base.
constexpr int32_t kOctetsLigne = 24;
constexpr int32_t kOctetsLigneStyle = 512;

// The bytes that a value holds: its buffer, or its text's characters.
int32_t nOctetsValeur(const CValeur& valeur) {
  if (valeur.nCode() == 0) return 0;
  CChaineVMA octets;
  if (valeur.nGetTamponVM(octets) == 0) return octets.nLongueur();
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  return psz ? static_cast<int32_t>(wcslen(psz) * sizeof(wchar_t)) : 0;
}

// The list's row record holds the image row where a list box holds its text.
CLigneListeImage* pclImageDe(const ox::RowRecord* pclLigne) {
  return pclLigne ? static_cast<CLigneListeImage*>(pclLigne->pDonnees) : nullptr;
}
}  // namespace

CLigneListeImage* CChampListeImage::pclNouvelleLigne(const wchar_t* pszLegende, const CValeur* pclSource) {
  auto* pclLigne = new CLigneListeImage;
  pclLigne->clLegende.SetChaine(pszLegende ? pszLegende : L"");
  if (pclSource) pclLigne->clSourceImage = *pclSource;
  return pclLigne;
}

void CChampListeImage::LibereLigneImage(CLigneListeImage* pclLigne) {
  if (!pclLigne) return;
  if (pclLigne->nEtat() == ox::kImageLoaded && pclLigne->pclImage) pclLigne->pclImage->nLibere();
  if (CObjet* pclObjet = std::exchange(pclLigne->pclObjet, nullptr)) pclObjet->nLibereReference();
  delete pclLigne;
}

void CChampListeImage::PartageImage(const CLigneListeImage& source, CLigneListeImage& cible) {
  if (!source.pclImage || cible.pclImage) return;
  cible.pclImage = source.pclImage;
  cible.pclImage->nAjouteReference();
  cible.nEtatImage = source.nEtatImage;
}

CLigneListeImage* CChampListeImage::pclGetLigneImage(int64_t nLigne) { return pclImageDe(pclGetLigne(nLigne)); }

ox::RowRecord* CChampListeImage::pclGetLigne(int64_t nLigne) {
  if (m_nModeContenu != ox::kListRowsBound || m_nLigneForcee != -1 || !m_bLigneVide || nLigne != 0)
    return CChampListe::pclGetLigne(nLigne);
  // The extra first row of a bound view: its caption, and the failure image when a default image is named.
  m_stLigneVideRecord = ox::RowRecord{};
  m_stLigneVideRecord.nObjet2 = 0;
  m_stLigneVideRecord.pDonnees = &m_stLigneVideImage;
  m_stLigneVideImage.clLegende.SetChaine(m_sTexteLigneVide.pszOuVide());
  m_stLigneVideImage.pclImage = nullptr;
  m_stLigneVideImage.nEtatImage = ox::kImageFailed;
  if (!m_sImageDefaut.bVide()) {
    ConstruitImageEchec(true);
    if (m_pclImageEchec) {
      m_stLigneVideImage.pclImage = m_pclImageEchec;
      m_stLigneVideImage.nEtatImage = ox::kImageLoaded | ox::kImageKept;
    }
  }
  return &m_stLigneVideRecord;
}

const wchar_t* CChampListeImage::pszGetTexteLigne(int64_t nLigne) {
  CLigneListeImage* pclLigne = pclGetLigneImage(nLigne);
  if (!pclLigne) return nullptr;
  // A caption is always kept as a text, whose own characters the value answers: they outlive the holder.
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(pclLigne->clLegende, porteur, static_cast<int32_t>(nGetPageCodeListe()));
  return psz ? psz : L"";
}

void CChampListeImage::CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) {
  const CLigneListeImage* pclSource = pclImageDe(&source);
  destination = source;
  destination.pObjet = nullptr;
  destination.nPosition = -1;
  if (!pclSource) {
    destination.pDonnees = nullptr;
    return;
  }
  auto* pclCopie = new CLigneListeImage;
  pclCopie->clLegende = pclSource->clLegende;
  pclCopie->clSourceImage = pclSource->clSourceImage;
  if ((pclCopie->pclObjet = pclSource->pclObjet) != nullptr) pclCopie->pclObjet->AjouteReference();
  destination.pDonnees = pclCopie;
}

void CChampListeImage::LibereLigne(ox::RowRecord& ligne, int32_t nMode) {
  if (&ligne == &m_stLigneVideRecord) return;
  LibereLigneImage(static_cast<CLigneListeImage*>(std::exchange(ligne.pDonnees, nullptr)));
  CChampListe::LibereLigne(ligne, nMode);
}

CLigneListeImage* CChampListeImage::pclLigneDepuisValeur(const CValeur& legende, const CValeur* pclSource) {
  auto* pclLigne = new CLigneListeImage;
  if (legende.bNull()) {
    CChaine sNull;
    bTexteApplication(ox::kTexteNull, sNull);
    pclLigne->clLegende.SetChaine(sNull.pszOuVide());
  } else {
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(legende, porteur, static_cast<int32_t>(nGetPageCodeListe()));
    pclLigne->clLegende.SetChaine(psz ? psz : L"");
  }
  if (pclSource) PrepareSource(*pclSource, pclLigne->clSourceImage);
  return pclLigne;
}

int64_t CChampListeImage::nAjouteLigne(const wchar_t* pszLegende, const CValeur* pclSource, uint32_t nOptions) {
  if (nGetType() != ox::kImageViewType || m_nModeContenu == ox::kListRowsBound) return -1;
  CValeur source;
  if (pclSource) PrepareSource(*pclSource, source);
  CLigneListeImage* pclLigne = pclNouvelleLigne(pszLegende, &source);
  auto* pszRecord = reinterpret_cast<const wchar_t*>(pclLigne);
  int64_t nLigne = -1;
  if (!m_bTrie) {
    nLigne = nAjoute(pszRecord, nOptions);
  } else {
    // The sorted place is found on the caption's plain text.
    CChaine sTexte(pszLegende ? pszLegende : L"");
    if (wcschr(sTexte.pszOuVide(), kCaractereSequence))
      ExtraitTexteBalise(pszLegende, sTexte, nullptr, ox::kExtraitSansSeparateurs);
    nLigne = nInsere(pszRecord, nChercheDichotomie(sTexte.pszOuVide(), ox::kSearchWhole, 0, true), ox::kAddRedraw);
  }
  if (CPeintreListeImage3D* pclPeintre = pclGetPeintre3D(); pclPeintre && nLigne >= 0)
    pclPeintre->LigneInseree(nLigne, m_bTrie ? int32_t(nLigne) : -1);
  DemarreChargement();
  return nLigne;
}

int64_t CChampListeImage::InsereLigne(const wchar_t* pszLegende, int64_t nPosition, const CValeur* pclSource) {
  if (nGetType() != ox::kImageViewType || m_nModeContenu == ox::kListRowsBound) return -1;
  CValeur source;
  if (pclSource) PrepareSource(*pclSource, source);
  const int64_t nLigne =
      nInsere(reinterpret_cast<const wchar_t*>(pclNouvelleLigne(pszLegende, &source)), nPosition, ox::kAddRedraw);
  if (CPeintreListeImage3D* pclPeintre = pclGetPeintre3D(); pclPeintre && nLigne >= 0)
    pclPeintre->LigneInseree(nLigne, int32_t(std::min<int64_t>(nLigne, INT32_MAX)));
  DemarreChargement();
  return nLigne;
}

void CChampListeImage::ModifieLigne(int64_t nLigne, const wchar_t* pszLegende, const CValeur* pclSource) {
  if (nGetType() != ox::kImageViewType) return;
  ox::RowRecord* pclRecord = pclGetLigne(nLigne);
  CLigneListeImage* pclAncienne = pclImageDe(pclRecord);
  if (!pclRecord || !pclAncienne || pclRecord == &m_stLigneVideRecord) return;
  if (!pclSource) {
    if (pszLegende) pclAncienne->clLegende.SetChaine(pszLegende);
    RedessineLigne(nLigne, 0);
    return;
  }
  auto* pclNouvelle = new CLigneListeImage;
  if (pszLegende)
    pclNouvelle->clLegende.SetChaine(pszLegende);
  else
    pclNouvelle->clLegende = pclAncienne->clLegende;
  PrepareSource(*pclSource, pclNouvelle->clSourceImage);
  if (pclNouvelle->clSourceImage.nCode() == 0 && pclAncienne->clSourceImage.nCode() != 0)
    pclNouvelle->clSourceImage = pclAncienne->clSourceImage;
  LibereLigneImage(static_cast<CLigneListeImage*>(std::exchange(pclRecord->pDonnees, pclNouvelle)));
  LigneModifiee(nLigne, ox::kRowChangeText);
  if (CPeintreListeImage3D* pclPeintre = pclGetPeintre3D(); pclPeintre && nLigne < ox::kElementsScene)
    pclPeintre->ReconstruitScene();
  Invalide(nullptr, 0);
  DemarreChargement();
}

int64_t CChampListeImage::nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions) {
  return nAjouteLigne(pszTexte, nullptr, nOptions);
}

int64_t CChampListeImage::nInsereTexte(const wchar_t* pszTexte, int64_t nPosition) {
  // The row made, or -1 when the view takes no row of the program's (a bound view).
  return InsereLigne(pszTexte, nPosition, nullptr);
}

void CChampListeImage::ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) {
  ModifieLigne(nLigne, pszTexte, nullptr);
}

void CChampListeImage::NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux) {
  DemarreChargement();
  if (m_bRemplissageLigneEnCours) {
    CChampListe::NotifieLigneModifiee(nLigne, nDrapeaux & ~ox::kRowChangeWindow);
    return;
  }
  if (m_nModeContenu != ox::kListRowsBound && !bCelluleEntiere(nLigne)) {
    // Filled when it is next drawn.
    MarqueLigne(nLigne, true);
    CChampListe::NotifieLigneModifiee(nLigne, nDrapeaux);
    return;
  }
  if (bRemplitLigne(nLigne)) CChampListe::NotifieLigneModifiee(nLigne, nDrapeaux);
}

bool CChampListeImage::bRemplitLigne(int64_t nLigne) {
  const int32_t bAvant = std::exchange(m_bRemplissageLigneEnCours, 1);
  struct Restaure {
    int32_t& b;
    int32_t nValeur;
    ~Restaure() { b = nValeur; }
  } restaure{m_bRemplissageLigneEnCours, bAvant};
  const ox::KeepAlive vivant(*this);
  const OXMOT nArgument = static_cast<OXMOT>(nLigne);
  nEnvoieNotificationArgs(ox::kImageViewFillRowNotification, 1, &nArgument);
  if (!vivant.Continue() || !vivant.HasNativeWindow()) return false;
  if (m_nModeContenu != ox::kListRowsBound) MarqueLigne(nLigne, false);
  return true;
}

bool CChampListeImage::bCompleteLignesMarquees(uint32_t /*nOptions*/) {
  if (m_nModeContenu == ox::kListRowsBound) return true;
  // Shown for the editing of its layout, the view fills nothing and keeps its rows marked for later.
  if (bGetEtatHerite()) return false;
  if (!m_bLignesMarquees) return true;
  m_bLignesMarquees = 0;
  const int64_t nLignes = nGetNbLignes();
  for (int64_t i = 0; i < nLignes; ++i)
    if (bEstLigneMarquee(i) && !bRemplitLigne(i)) return false;
  return true;
}

void CChampListeImage::GetImageLigneValeur(int64_t nLigne, CValeur& resultat) {
  resultat.SetChaine(L"");
  // A view fed by a source answers only for a row whose record the binding could reach.
  if (m_nModeContenu != ox::kListRowsInMemory && !m_clLiaison.bPositionneSurLigne(nLigne)) return;
  const CLigneListeImage* pclLigne = pclGetLigneImage(nLigne);
  if (!pclLigne || pclLigne->clSourceImage.nCode() == 0) return;
  resultat = pclLigne->clSourceImage;
}

void CChampListeImage::GetImageElement(int64_t nLigne, CValeur& resultat) {
  resultat.SetChaine(L"");
  const CLigneListeImage* pclLigne = pclGetLigneImage(nLigne);
  if (!pclLigne || pclLigne->clSourceImage.nCode() == 0) return;
  resultat = pclLigne->clSourceImage;
}

void CChampListeImage::SetValeurElement(int64_t nLigne, int32_t /*nColonne*/, const CValeur& valeur) {
  ox::RowRecord* pclRecord = pclGetLigne(nLigne);
  CLigneListeImage* pclAncienne = pclImageDe(pclRecord);
  if (!pclRecord || !pclAncienne || pclRecord == &m_stLigneVideRecord) return;
  auto* pclNouvelle = new CLigneListeImage;
  pclNouvelle->clLegende = pclAncienne->clLegende;
  PrepareSource(valeur, pclNouvelle->clSourceImage);
  LibereLigneImage(static_cast<CLigneListeImage*>(std::exchange(pclRecord->pDonnees, pclNouvelle)));
  LigneModifiee(nLigne, ox::kRowChangeText);
  if (CPeintreListeImage3D* pclPeintre = pclGetPeintre3D(); pclPeintre && nLigne < ox::kElementsScene)
    pclPeintre->ReconstruitScene();
  RedessineLigne(nLigne, 0);
  DemarreChargement();
}

int32_t CChampListeImage::nEstimeTailleLigne(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return 0;
  const ox::RowRecord& record = m_tabLignes[static_cast<int32_t>(nLigne)];
  int32_t nTaille = record.pObjet ? kOctetsLigneStyle : kOctetsLigne;
  // Each of the two values counts its holder and the bytes of its raw form.
  if (const CLigneListeImage* pclLigne = pclImageDe(&record)) {
    for (const CValeur* pclValeur : {&pclLigne->clLegende, &pclLigne->clSourceImage})
      nTaille += static_cast<int32_t>(sizeof(CValeur)) + nOctetsValeur(*pclValeur);
  }
  return nTaille;
}

void CChampListeImage::AjouteNomsImages(CTableauChaines& /*noms*/) {
  // TODO(list): every row with a loaded image adds that image's name, once something asks a view for the names of
  // the images that its rows use; nothing does yet.
}

int32_t CChampListeImage::nGetModeContenu() const {
  if (bMode3D() && m_nModeContenu == ox::kListRowsBound) return ox::kListRowsFromSource;
  return m_nModeContenu;
}

bool CChampListeImage::bAOptionsMenuAuto() { return !bMode3D() && CChampListe::bAOptionsMenuAuto(); }

void CChampListeImage::AjouteOptionsMenuAuto(CMenu* pclMenu) {
  if (!bMode3D()) CChampListe::AjouteOptionsMenuAuto(pclMenu);
}

bool CChampListeImage::bEcritMembreDescription(IElementVM* pclObjet, CValeur& valeur, int32_t nDrapeau) {
  CValeur* pclPaire = &valeur;
  const bool bLegende = bEcritMembre(pclPaire[0], pclObjet, m_sRubriqueAffichee.pszOuVide(),
                                     ox::kMemberReadBack | (nDrapeau ? ox::kMemberLookup2 : 0));
  const bool bImage =
      bEcritMembre(pclPaire[1], pclObjet, m_sRubriqueImage.pszOuVide(), nDrapeau ? ox::kMemberLookup2 : 0);
  return bLegende && bImage;
}

void CChampListeImage::LibereToutesLignes() {
  ArreteChargement();
  LibereLignes(true, true);
  m_nNbLignes = 0;
}
