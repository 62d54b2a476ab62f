// Shared services of the root: copying a property between objects, description texts in the right code page, the
// comma-separated lists of names and the memory sizes of images.
#include <windows.h>

#include <wchar.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/root_accessors.h"
#include "controls/base/root_object.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {
// A stream's text mode that reads description texts in code page 1252.
constexpr int32_t kStreamTextMode1252 = 1;
constexpr uint32_t kCodePage1252 = 1252;
constexpr int32_t kBitsPerByte = 8;
// The values that stand for a default colour rather than a colour of their own.
constexpr int32_t kColourValueDefaultGiven = -3;
constexpr int32_t kColourValueLibraryDefault = -2;

// Reads a property without letting a missing property or an error out.
bool bLit(CObjet& objet, Property nPropriete, CValeur& valeur) {
  try {
    objet.GetProprieteParId(nPropriete, valeur);
    return true;
  } catch (const CXError&) {
  } catch (const CXPropNomImplemente&) {
  }
  return false;
}
}  // namespace

void CObjet::CopieProprieteSiDifferente(Property nPropriete, CObjet& cible, CObjet& reference, CObjet& source,
                                        bool* pbChange) {
  if (pbChange) *pbChange = false;
  CValeur valeurCible;
  CValeur valeurReference;
  if (!bLit(cible, nPropriete, valeurCible) || !bLit(reference, nPropriete, valeurReference)) return;
  // Only a comparison that the VM could make and that says they differ leads to the copy.
  int32_t nEgales = 0;
  if (nEgaliteValeurs(valeurCible, valeurReference, &nEgales) != 0 || nEgales) return;
  CValeur valeurSource;
  if (!bLit(source, nPropriete, valeurSource)) return;
  cible.SetProprieteParId(nPropriete, valeurSource);
  if (pbChange) *pbChange = true;
}

void CObjet::LitChaineCP(CFluxMemoire& flux, CChaine& sDestination) {
  const uint32_t nPageCode = flux.nModeTexte() == kStreamTextMode1252 ? kCodePage1252 : nGetPageCode();
  flux.bLitChaineCP(sDestination, ox::kTextTaggedOrLegacy, nPageCode);
}

bool bDansListeVirgules(const wchar_t* pszListe, const wchar_t* pszNom) {
  if (!pszListe || !pszNom) return false;
  const int nNom = static_cast<int>(wcslen(pszNom));
  for (const wchar_t* pszElement = pszListe;;) {
    const wchar_t* pszFin = wcschr(pszElement, L',');
    const int nElement = pszFin ? static_cast<int>(pszFin - pszElement) : static_cast<int>(wcslen(pszElement));
    if (CompareStringOrdinal(pszElement, nElement, pszNom, nNom, TRUE) == CSTR_EQUAL) return true;
    if (!pszFin) return false;
    pszElement = pszFin + 1;
  }
}

void nCouleurDepuisValeur(uint32_t& nCouleur, const CValeur& valeur, uint32_t nDefaut) {
  const int32_t nValeur = nValeurEntier(valeur);
  if (nValeur == kColourValueDefaultGiven)
    nCouleur = nDefaut;
  else if (nValeur == kColourValueLibraryDefault)
    nCouleur = ox::kCouleur3DFace;
  else
    nCouleur = static_cast<uint32_t>(nValeur);
}

int32_t nTailleImage(int32_t nLargeur, int32_t nHauteur, int32_t nBitsParPixel) {
  return static_cast<int32_t>(static_cast<int64_t>(nLargeur) * nHauteur * nBitsParPixel / kBitsPerByte);
}
