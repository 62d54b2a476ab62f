// The image control's background loading: a picture value (bytes, a file, a web address) fetched and decoded on
// the application's background worker into an image value, which the control then takes as its value, while it
// shows that it is loading; only the latest value's picture is ever shown. A library-wide limiter bounds how many
// loads run at once.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/painter_image.h>
#include <ox220obj/value.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_images.h"
#include "controls/base/control_transparency.h"
#include "controls/base/paint_options.h"
#include "controls/container/internal_window.h"
#include "controls/media/background_worker/background_worker.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table_details.h"
#include "core/files/file_extensions.h"
#include "core/files/file_system.h"
#include "core/objects/counted_reference.h"
#include "core/system/remote_session.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "windows/window/image_value.h"

namespace {

// The decodes that may start: -1 without limit, 0 none for now (a task waits), above 0 the units left.
std::atomic<int32_t> gLimiteurChargements{-1};
// The internal window shown while a picture loads in the background.
constexpr wchar_t kFenetreChargement[] = L"Fi_OmbrixChargementImageEnCours";
// How the painter draws it: its client and its controls, as an image.
constexpr uint32_t kPeintureFenetreChargement = ox::kPaintAsImage | ox::kPaintChildren | ox::kPaintClient;
constexpr DWORD kPauseLimiteur = 5;        // ms between two looks at a limiter at 0
constexpr wchar_t kEchappementNom = 0x1B;  // a named image's text holds it

// A unit of the limiter held for one decode and given back when the decode ends, whatever its outcome.
class UniteChargement {
 public:
  UniteChargement() {
    int32_t n = gLimiteurChargements.load();
    while (n > 0 && !gLimiteurChargements.compare_exchange_weak(n, n - 1)) {
    }
    m_bPrise = n > 0;
  }
  ~UniteChargement() {
    if (m_bPrise) ++gLimiteurChargements;
  }
  UniteChargement(const UniteChargement&) = delete;
  UniteChargement& operator=(const UniteChargement&) = delete;

 private:
  bool m_bPrise = false;
};

}  // namespace

// ---- The value being loaded

bool CValeurAsynchrone::bEgale(const CValeurAsynchrone& autre) const {
  return bOctets == autre.bOctets && octets == autre.octets && sNom.bEgal(autre.sNom.pszOuVide());
}

// One background load: the picture object is made on the control's thread, its bytes fetched and decoded on the
// worker's into an image value, which the control's thread assigns.
class CTacheChargementImage : public ITacheFond {
 public:
  CTacheChargementImage(CChampImage& image, CValeurAsynchrone valeur, IImagePeintre* pclImage)
      : m_image(image), m_valeur(std::move(valeur)), m_pclImage(pclImage) {}

  void AjouteReference() override { InterlockedIncrement(&m_references); }
  void Libere() override {
    if (InterlockedDecrement(&m_references) == 0) delete this;
  }
  CChamp* pclGetChamp() override { return &m_image; }
  int32_t bPrioritaire() override { return 0; }

  int32_t nExecute() override {
    if (!bCourante()) return 0;
    while (gLimiteurChargements.load() == 0) {
      if (!bCourante()) return 0;
      Sleep(kPauseLimiteur);
    }
    if (!bCourante()) return 0;
    const UniteChargement unite;
    return m_image.bValeurVersObjetImage(m_valeur, m_pclImage, m_resultat) ? 1 : 0;
  }

  void TermineSucces() override {
    if (!bCourante()) return;
    m_image.AffecteValeur(m_resultat);
    m_image.SetChargementEnCours(false);
  }
  void TermineEchec() override {
    if (bCourante()) m_image.SetChargementEnCours(false);
  }

 private:
  virtual ~CTacheChargementImage() {
    if (m_pclImage) m_pclImage->nLibere();
  }
  bool bCourante() { return m_image.hGetHwnd() && m_image.bChargementCourant(m_valeur); }

  volatile LONG m_references = 1;
  CChampImage& m_image;  // kept alive by the worker's reference on it
  CValeurAsynchrone m_valeur;
  IImagePeintre* m_pclImage;  // one reference
  CValeur m_resultat;         // the image value, once loaded
};

// ---- The control's side

bool CChampImage::bChargementCourant(const CValeurAsynchrone& valeur) {
  EnterCriticalSection(&m_csValeurAsynchrone);
  const bool bCourant = m_vValeurAsynchrone.bEgale(valeur);
  LeaveCriticalSection(&m_csValeurAsynchrone);
  return bCourant;
}

void CChampImage::SetChargementEnCours(bool bEnCours) {
  const int32_t nNouveau = bEnCours ? 1 : 0;
  if (std::exchange(m_bChargementEnCours, nNouveau) == nNouveau) return;
  if (!hGetHwnd()) return;
  // The loading window is made before the painting that draws it, and leaves with the picture's coming.
  if (bEnCours)
    pclGetFenetreChargement();
  else
    ox::AfficheFenInterneHote(m_pclFenetreChargement, false);
  Invalide(nullptr, 0);
}

void CChampImage::SetFenetreMere(CChamp* pclFenetre) {
  const CChamp* pclAncienne = pclGetChampFenetreMere();
  CChampWin32::SetFenetreMere(pclFenetre);
  if (m_pclFenetreChargement && pclAncienne != pclFenetre)
    ox::SuitFenetreFenInternesHote(*this, pclFenetre, {m_pclFenetreChargement});
}

void CChampImage::AjusteListeEnfants(std::vector<ox::ChildPaintRecord>& tabEnfants) {
  CChampWin32::AjusteListeEnfants(tabEnfants);
  if (!m_pclFenetreChargement) return;
  std::erase_if(tabEnfants,
                [&](const ox::ChildPaintRecord& enfant) { return enfant.pclChamp == m_pclFenetreChargement; });
}

CChamp* CChampImage::pclGetFenetreChargement() {
  if (!m_pclFenetreChargement && !m_bSansFenetreChargement && hGetHwnd()) {
    m_pclFenetreChargement = ox::pclCreeFenInterneHote(*this, kFenetreChargement, 0, nullptr, nullptr);
    m_bSansFenetreChargement = m_pclFenetreChargement == nullptr;
    // Its pixels are the control's painting, which draws it where it lies. Its own window is shown, so that its
    // controls count as shown when they are drawn with it, but covers nothing on the screen and takes no mouse:
    // its region is empty. What its controls repaint (an animation's next frame) this control repaints there.
    if (m_pclFenetreChargement) m_pclFenetreChargement->Peinture().bDessineParProprietaire = true;
    if (const HWND hWnd = m_pclFenetreChargement ? m_pclFenetreChargement->hGetHwnd() : nullptr)
      SetWindowRgn(hWnd, CreateRectRgn(0, 0, 0, 0), FALSE);
  }
  return m_pclFenetreChargement;
}

void CChampImage::AfficheChargement(CContexteDessin& contexte, const RECT& rect) {
  // The window's controls may paint what lies under them, this control's painting: there, the window is not
  // drawn again.
  if (m_bDessinChargement) return;
  auto* pclFenetre = dynamic_cast<CChampFenInterne*>(pclGetFenetreChargement());
  if (!pclFenetre || !contexte.hDC) return;
  const ox::Reference<CChamp> garde(pclFenetre);
  const int32_t nLargeurZone = rect.right - rect.left, nHauteurZone = rect.bottom - rect.top;
  // A window designed without a size takes the whole rectangle.
  const int32_t w96 = pclFenetre->EtatFenetre().nLargeurVirtuelle96,
                h96 = pclFenetre->EtatFenetre().nHauteurVirtuelle96;
  const int32_t w = w96 > 0 ? nDpiDepuis96(w96) : nLargeurZone, h = h96 > 0 ? nDpiDepuis96(h96) : nHauteurZone;
  const int32_t x = rect.left + (nLargeurZone > w ? (nLargeurZone - w) / 2 : 0);
  const int32_t y = rect.top + (nHauteurZone > h ? (nHauteurZone - h) / 2 : 0);
  const RECT place{x, y, x + std::min(nLargeurZone, w), y + std::min(nHauteurZone, h)};
  // It is placed and shown only when it moves or shows, so that the painting asks for no other.
  const HWND hWnd = pclFenetre->hGetHwnd();
  RECT actuelle{};
  if (hWnd) {
    GetWindowRect(hWnd, &actuelle);
    MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&actuelle), 2);
  }
  if (!EqualRect(&actuelle, &place)) ox::PlaceFenInterneHote(pclFenetre, place);
  if (!hWnd || !IsWindowVisible(hWnd)) ox::AfficheFenInterneHote(pclFenetre, true);
  // The window draws itself, its client and its controls, as an image at its place.
  CContexteDessin copie(contexte);
  copie.nOrigineX = 0;
  copie.nOrigineY = 0;
  const POINT position{contexte.nOrigineX + x, contexte.nOrigineY + y};
  const bool bAvant = std::exchange(m_bDessinChargement, true);
  pclFenetre->PeintAvecOptions(copie, kPeintureFenetreChargement, &position);
  m_bDessinChargement = bAvant;
}

bool CChampImage::bLanceChargementAsynchrone(const CValeur& valeur) {
  if (!m_bChargementAsynchrone || bModeInerte() || bOptionGroupe() || !Hierarchie().pclFenetreMere ||
      !gpclContexteApplication)
    return false;
  // The value: bytes as they are, a web address fetched now, an existing file read on the worker.
  CValeurAsynchrone copie;
  if (valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    CChaineVMA octets;
    if (valeur.nGetTamponVM(octets) != 0 || octets.nLongueur() <= 0) return false;
    const auto* p = reinterpret_cast<const uint8_t*>(octets.pTexte());
    copie.bOctets = true;
    copie.octets.assign(p, p + octets.nLongueur());
  } else {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    if (!pszTexte || !*pszTexte) return false;
    if (bEstURL(pszTexte) || bFichierExiste(pszTexte)) {
      copie.sNom.Affecte(pszTexte);
    } else {
      return false;
    }
  }
  // The picture is decoded as one given at once would be: a PNG shown in quality is smoothed. The picture that
  // bytes are decoded into is made here, on the control's thread; the loader makes a file's itself.
  const int32_t nMode = copie.bOctets ? nGetModeChargementOctets(copie.octets.data(), uint32_t(copie.octets.size()))
                                      : nGetModeChargement(copie.sNom.pszOuVide());
  copie.nModeChargement = nMode;
  IImagePeintre* pclImage = nullptr;
  if (copie.bOctets || bEstURL(copie.sNom.pszOuVide())) {
    pclImage = pclCreeImagePeintre(uint32_t(nMode));
    if (!pclImage) return false;
  } else if (!bModulePeintreDisponible()) {
    return false;
  }
  SetChargementEnCours(true);
  EnterCriticalSection(&m_csValeurAsynchrone);
  m_vValeurAsynchrone = copie;
  LeaveCriticalSection(&m_csValeurAsynchrone);
  auto* pclTache = new CTacheChargementImage(*this, std::move(copie), pclImage);
  gpclContexteApplication->PosteTache(pclTache);
  pclTache->Libere();
  return true;
}

// ---- Image values

bool CChampImage::bValeurVersObjetImage(const CValeurAsynchrone& valeur, IImagePeintre* pclImage, CValeur& resultat) {
  if (!valeur.bOctets)
    return bNomVersObjetImage(valeur.sNom.pszOuVide(), pclImage, resultat, 1, valeur.nModeChargement);
  if (!pclDecodeOctets(valeur.octets.data(), uint32_t(valeur.octets.size()), pclImage)) return false;
  return bImageVersObjet(pclImage, nullptr, resultat);
}

bool CChampImage::bNomVersObjetImage(const wchar_t* pszNom, IImagePeintre* pclImage, CValeur& resultat, int32_t nMode,
                                     int32_t nModeChargement) {
  if (!pszNom) return false;
  if (nMode == 0 && (!*pszNom || wcschr(pszNom, kEchappementNom) || bExtensionIco(pszNom) || bSessionDistante()))
    return false;
  IImagePeintre* pclCharge = nullptr;
  if (bEstURL(pszNom)) {
    if (nMode == 0) return false;
    CValeur recu;
    ChargeURL(pszNom, recu, nMode == 1);
    CChaineVMA octets;
    if (recu.nCode() != uint8_t(ox::TypeCode::kVmBytes) || recu.nGetTamponVM(octets) != 0) return false;
    pclCharge = pclDecodeOctets(octets.pTexte(), uint32_t(std::max(0, int32_t(octets.nLongueur()))), pclImage);
  } else {
    // The application's loader, on the worker too, without a limit on the file's size.
    SIZE taille{};
    const int32_t nGenre = nModeChargement >= 0 ? nModeChargement : nGetModeChargement(pszNom);
    pclCharge = ChargeImagePeintre(pszNom, uint32_t(nGenre), taille);
  }
  const bool bFait = bImageVersObjet(pclCharge, pszNom, resultat);
  // The image value holds a reference of its own; the one given stays its caller's.
  if (pclCharge && pclCharge != pclImage) pclCharge->nLibere();
  return bFait;
}

bool CChampImage::bImageVersObjet(IImagePeintre* pclImage, const wchar_t* pszNom, CValeur& resultat) {
  if (!pclImage) return false;
  auto* pclObjet = new CImageValeur(nullptr);
  pclObjet->SetNom(pszNom);
  pclObjet->SetProprietaire(this);
  pclObjet->SetDrapeaux(ox::kImageValueAdoptable);
  pclObjet->SetImage(pclImage);
  pclObjet->StockeDans(resultat);
  pclObjet->Release();
  return true;
}

void CChampImage::ValeurObjetImage(CValeur& resultat) {
  auto* pclObjet = new CImageValeur(pclGetFenetreMere());
  pclObjet->SetProprietaire(this);
  const wchar_t* pszNom = m_sNomImage.pszOuVide();
  if (*pszNom && !wcschr(pszNom, 0x1B)) pclObjet->SetNom(pszNom);
  pclObjet->SetImage(m_pclImage);
  pclObjet->StockeDans(resultat);
  pclObjet->Release();
}

void CChampImage::AdopteImage(IImagePeintre* pclImage, const wchar_t* pszNom) {
  if (!pclImage) return;
  LibereImage();
  m_pclImage = pclImage;
  if (pszNom)
    m_sNomImage.Affecte(pszNom);
  else
    m_sNomImage.Vide();
  AttacheCadre();
  PrendTailleImage();
  CalculeRectSource();
  BorneRectSource();
  DemarreAnimationGif();
  if (m_bSuiviRechargement) RedresseImageExif();
  DemarreAnimation(0);
  MetAJourDefilement(false);
  Invalide(nullptr, 0);
}
