/*
 * Loads error details from versioned stream blocks, and builds or copies them in memory. The list
 * reader calls CInfoErreur::bLit for an object, which calls bLitEntree for a message, and the
 * three follow one order: take the block's end, check the header, read the fields, then jump to
 * that end. The jump passes over trailing fields that the reader does not know and leaves the
 * stream after the block. Entries are held by pointer and belong to the object that lists them.
 */
#include "core/records/error_detail.h"

#include "core/errors/error.h"
#include "core/indexed/indexed_hash_map.h"
#include "core/streams/memory_stream.h"
#include "core/text/host_texts.h"

namespace {
constexpr int32_t kLecteurMaxObjet = 1;
constexpr int32_t kLecteurMaxEntree = 0;
constexpr uint32_t kOctetsVersion2 = 4;

// The header of a block; false (with the error set) when it cannot be read here.
bool bEntete(CFluxMemoire& flux, int32_t lecteurMax, int32_t& version, CXError* erreur) {
  int32_t minimum = 0;
  const int32_t resultat = flux.nLitEnTeteBloc(lecteurMax, &version, &minimum);
  if (resultat == ox::kHeaderRead) return true;
  CXError::SetErreur(erreur, &gstDescripteurModule,
                     resultat == ox::kHeaderTooNew ? ox::kErreurVersionBloc : ox::kErreurEnteteBloc);
  return false;
}

void VaA(CFluxMemoire& flux, uint32_t fin) { flux.Positionne(int32_t(fin), ox::kSeekFromStart); }
}  // namespace

CInfoErreur::~CInfoErreur() {
  for (Entree* entree : tabEntrees) delete entree;
}

// Copied entries keep their source numbers: an entry numbered 1, copied into an object that
// already holds 1 and 2, gives 1, 2, 1. The bytes of the buffer are replaced, not appended.
void CInfoErreur::Copie(const CInfoErreur& autre) {
  sTexte1.AffecteChaine(autre.sTexte1);
  sTexte2.AffecteChaine(autre.sTexte2);
  sTexte3.AffecteChaine(autre.sTexte3);
  nMot1 = autre.nMot1;
  nMot2a = autre.nMot2a;
  nMot2b = autre.nMot2b;
  bTamponStocke = autre.bTamponStocke;
  nMotFinal = 0;
  for (const Entree* source : autre.tabEntrees) {
    auto* entree = new Entree();
    entree->sMessage.AffecteChaine(source->sMessage);
    entree->sDetail.AffecteChaine(source->sDetail);
    entree->nNumero = source->nNumero;
    tabEntrees.Ajoute(entree);
  }
  tampon.AffecteOctets(autre.tampon.pOctets(), autre.tampon.nTaille());
}

void CInfoErreur::AjouteEntree(const wchar_t* message) {
  auto* entree = new Entree();
  entree->sMessage.Affecte(message);
  tabEntrees.Ajoute(entree);
  // Read after the append, so the first entry gets 1, not 0.
  entree->nNumero = tabEntrees.nNombre();
}

void CInfoErreur::AjouteMessage(uint32_t identifiant) {
  CChaine texte;
  if (!bChargeTexteHote(&gstDescripteurModule, identifiant, texte)) texte.Vide();
  AjouteEntree(texte.pszOuVide());
}

bool CInfoErreur::bLitEntree(Entree& entree, CFluxMemoire& flux, CXError* erreur) {
  const uint32_t fin = flux.nLitFinBloc();
  int32_t version = 0;
  if (!bEntete(flux, kLecteurMaxEntree, version, erreur)) return false;
  flux.LitChaine(entree.sMessage);
  flux.LitChaine(entree.sDetail);
  entree.nNumero = int32_t(flux.LitEntier());
  VaA(flux, fin);
  return true;
}

bool CInfoErreur::bLit(CFluxMemoire& flux, CXError* erreur) {
  const uint32_t fin = flux.nLitFinBloc();
  int32_t version = 0;
  if (!bEntete(flux, kLecteurMaxObjet, version, erreur)) return false;
  nValeur = int64_t(flux.LitEntier64());
  flux.LitChaine(sTexte1);
  nMot1 = int32_t(flux.LitEntier());
  flux.LitChaine(sTexte2);
  // The stream holds nMot2b before nMot2a, the reverse of their declaration; reading them in
  // declared order would swap the values.
  nMot2b = int32_t(flux.LitEntier());
  nMot2a = int32_t(flux.LitEntier());
  const uint32_t nombre = flux.LitEntier();
  for (uint32_t i = 0; i < nombre; ++i) {
    // Every entry takes at least its block's size word: a count beyond the bytes left is damage.
    if (flux.nPosition() >= fin) break;
    auto* entree = new Entree();
    // Listed before it is read, so that the destructor frees it even when the read fails.
    tabEntrees.Ajoute(entree);
    if (!bLitEntree(*entree, flux, erreur)) {
      VaA(flux, fin);
      return false;
    }
  }
  if (version >= 1) {
    bTamponStocke = int32_t(flux.LitEntier());
    if (bTamponStocke != 0) {
      // The position is tested before the subtraction, which is unsigned and would wrap past the
      // end. With 10 bytes left, a size of 12 leaves the buffer untouched while bTamponStocke
      // stays set.
      const uint32_t taille = flux.LitEntier();
      // The bytes belong to this block: a count past its end is damage, not the next block's data.
      if (flux.nPosition() <= fin && taille <= fin - flux.nPosition()) {
        tampon.Alloue(taille);
        flux.nLit(tampon.pOctets(), taille);
      }
    }
  }
  if (version >= 2) flux.PositionneBorne(int32_t(kOctetsVersion2), ox::kSeekFromCurrent);
  VaA(flux, fin);
  return true;
}

bool bLitListeInfoErreur(CTableHachageIndexee& proprietaire, CFluxMemoire& flux, CXError* erreur) {
  const uint32_t fin = flux.nLitFinBloc();
  int32_t version = 0;
  if (!bEntete(flux, kLecteurMaxEntree, version, erreur)) return false;
  const uint32_t nombre = flux.LitEntier();
  for (uint32_t i = 0; i < nombre && flux.nPosition() < fin; ++i) {
    auto* info = new CInfoErreur();
    // When one object fails, those already put in the map stay there.
    if (!info->bLit(flux, erreur)) {
      delete info;
      VaA(flux, fin);
      return false;
    }
    const auto cle = reinterpret_cast<uintptr_t>(info);
    if (proprietaire.bCherche(cle, nullptr, nullptr))
      delete info;
    else
      proprietaire.Ajoute(cle, cle);
  }
  VaA(flux, fin);
  return true;
}
