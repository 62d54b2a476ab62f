#include "bridge/foundation/foundation_values.h"

#include <windows.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "core/files/file.h"
#include "core/strings/wide_string.h"
#include "core/text_markers/escape_markers.h"

namespace {
// The longest byte string the machine's 32-bit lengths hold with room for its header.
constexpr int64_t kLongestByteString = 0x7FFFFF00;
}  // namespace

bool bChargeFichierChaineVMA(CChaineVMA& octets, const wchar_t* nom) {
  CFichier fichier;
  if (!fichier.bOuvre(nom, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS,
                      nullptr))
    return false;
  const int64_t taille = fichier.nTaille();
  // The length of a byte string is 32-bit: larger files are refused rather than cut.
  if (taille < 0 || taille > kLongestByteString) return false;
  if (nChaineVMFixeLongueurOctets(octets.ppVariable(), taille) != 0) return false;
  if (taille == 0) return true;
  return fichier.bLit(octets.pTexte(), uint32_t(taille), nullptr) != 0;
}

bool bExtraitValeurMarqueK(const wchar_t* texte, CValeur& destination) {
  std::wstring section;
  if (!bDecodeSectionMarqueK(texte, section)) return false;
  CChaineVM chaine;
  if (!section.empty()) chaine.nAffecte(section.data(), int64_t(section.size()));
  destination.SetType16(&chaine);
  return true;
}

bool bExtraitTexteMarqueK(const wchar_t* texte, CChaine& destination) {
  CValeur valeur;
  if (!bExtraitValeurMarqueK(texte, valeur)) return false;
  CChaineVM chaine;
  valeur.nGetChaineVM(chaine);
  destination.AffecteN(chaine.pszTexte(), int32_t(chaine.nLongueur()));
  return true;
}

void ChaineVMAffecte(CChaineVM& destination, const CChaineVM& source) {
  if (&destination == &source || destination.pTexte() == source.pTexte()) return;
  destination.Libere();
  if (source.pTexte()) destination.PartageTexte(source.pTexte());
}

const wchar_t* pszTexteDebordement(int32_t index) {
  if (gpclContexteApplication == nullptr || index < 0 || index > 3) return L"";
  return gpclContexteApplication->sGetTexteDebordement(index).pszOuVide();
}
