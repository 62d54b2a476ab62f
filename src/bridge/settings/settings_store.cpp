// The settings store of the application context: named text values under a relative key, kept by the host's
// persistence service when there is one, otherwise in the registry below the project's settings root.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

#include <ox220obj/module_manager.h>
#include <ox220obj/persistence.h>
#include <ox220obj/project_settings.h>
#include <ox220obj/vm_module_directory.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/settings/project_object.h"
#include "bridge/settings/text_conversions.h"
#include "bridge/settings/user_registry.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"

namespace {

// Marks a missing "Val" so that it differs from a stored empty value.
constexpr const wchar_t* kMarqueurNul = ox::kNullMarker;
// The service's 8-bit reader gets this form, but bLitParametreAnsi compares with the wide marker
// after conversion, so both must stand for the same text in the code page used.
constexpr const char* kMarqueurNulAnsi = ox::kNullMarkerAnsi;
constexpr wchar_t kNomValeur[] = L"Val";
constexpr wchar_t kNomModifUtilisateur[] = L"ModifUser";
constexpr uint32_t kPageCodeModifUtilisateur = 1252;
// Base64 groups of four characters per line of "ModifUser".
constexpr int32_t kGroupesParLigne = 80;

// The match is exact and case-sensitive. A null name does not match, so the readers give it the
// empty marker.
bool bEstNomValeur(const wchar_t* nom) { return nom && wcscmp(nom, kNomValeur) == 0; }

}  // namespace

namespace ox {

// A null manager leaves m_projet null, so users test get() before they go through the arrow.
ProjectObject::ProjectObject(IGestionnaireModules* gestionnaire) {
  if (!gestionnaire) return;
  CXError erreur;  // a failed lookup reaches no caller
  m_projet = static_cast<IProjetParametres*>(gestionnaire->pclGetInterfaceProjet(
      kProjectSettingsNumbers[0], kProjectSettingsNumbers[1], kProjectSettingsNumbers[2], kProjectSettingsNumbers[3],
      kProjectSettingsKey, OXTRUE, &erreur));
}

ProjectObject::~ProjectObject() {
  if (m_projet) m_projet->nLibere();
}

}  // namespace ox

// Looks the service up on demand and keeps it in pclPersistance. Null makes the readers and
// writers below fall back to the registry.
IPersistance* CContexteApplication::pclGetPersistance() {
  // Tested before the cache, so while it holds the answer is null even if a service was found
  // earlier.
  if (bModuleProjetEstHote()) return nullptr;
  if (pclPersistance) return pclPersistance;
  if (!pclRuntimeVM) return nullptr;
  CXError erreur;  // a failure is not reported; the lookup is tried again at the next call
  auto* repertoire =
      static_cast<IRepertoireModulesVM*>(pclRuntimeVM->pclGetService(ox::kRuntimeServiceModuleDirectory, &erreur));
  if (!repertoire || !pclGestionnaireModules) return nullptr;
  using ox::kPersistenceNumbers;
  void* service = repertoire->pclCherche(kPersistenceNumbers[0], kPersistenceNumbers[1], kPersistenceNumbers[2],
                                         kPersistenceNumbers[3], ox::kPersistenceKey, &erreur);
  if (!service) return nullptr;
  // Only the adapted pointer is kept, not the directory's raw result. If the adaptation gives
  // null, the cache stays empty and the next call searches again.
  pclPersistance = static_cast<IPersistance*>(pclGestionnaireModules->pclAdapteInterface(service));
  return pclPersistance;
}

// Builds the registry path from the project's root and the relative key. An empty sCle means there
// is no project or no root, and callers must then stay out of the registry. A null relative key
// counts as empty.
void CContexteApplication::CleParametres(const wchar_t* pszCleRelative, CChaine& sCle) {
  sCle.Vide();
  std::wstring racine;
  {
    const ox::ProjectObject projet(pclGestionnaireModules);
    if (!projet.get()) return;
    const wchar_t* texte = projet->pszGetRacineParametres();
    // Copied inside the scope, because projet releases the object that answered the pointer at the
    // closing brace.
    if (texte) racine = texte;
  }
  if (racine.empty()) return;
  const std::wstring relative = pszCleRelative ? pszCleRelative : L"";
  if (racine.back() == L'\\') {
    std::wstring cle = racine + relative;
    // Erases one backslash per pass and searches again from the same position, so longer runs
    // shrink as well. Root "A\" with relative key "\B" joins as "A\\B" and ends as "A\B".
    for (size_t double_ = cle.find(L"\\\\"); double_ != std::wstring::npos; double_ = cle.find(L"\\\\", double_))
      cle.erase(double_, 1);
    sCle.Affecte(cle.c_str());
  } else {
    sCle.Affecte((racine + L"\\" + relative).c_str());
  }
}

bool CContexteApplication::bGroupwareActif() {
  const ox::ProjectObject projet(pclGestionnaireModules);
  // Without a project object the answer is false, and the short circuit keeps the arrow off a null
  // pointer.
  return projet.get() && projet->bGroupware();
}

// The value goes to one place only: the service, which takes the relative key as it is, or the
// registry, which needs the full path. pclProprietaire matters to the service alone.
void CContexteApplication::EcritParametre(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom,
                                          const wchar_t* pszTexte) {
  if (IPersistance* persistance = pclGetPersistance()) {
    persistance->nEcrit(pszCle, pszNom, pszTexte, 0, pclProprietaire);
    return;
  }
  CChaine cle;
  CleParametres(pszCle, cle);
  // The emptiness test must come first, since an empty path opens HKEY_CURRENT_USER itself and the
  // value would land there. The key is created here because EcritTexteRegistre only opens existing
  // ones.
  if (cle.bVide() || !bCreeCleUtilisateur(cle.psz())) return;
  EcritTexteRegistre(cle.psz(), pszNom, pszTexte);
}

void CContexteApplication::EcritParametreEntier(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom,
                                                int32_t nValeur) {
  wchar_t texte[64];
  // The longest result, "-2147483648", takes 11 of the 64 units. nLitParametreEntier parses this
  // text back.
  swprintf(texte, 64, L"%d", nValeur);
  EcritParametre(pclProprietaire, pszCle, pszNom, texte);
}

void CContexteApplication::EcritParametreAnsi(void* pclProprietaire, uint32_t nPageCode, const wchar_t* pszCle,
                                              const wchar_t* pszNom, const char* pszTexte) {
  if (IPersistance* persistance = pclGetPersistance()) {
    persistance->nEcritAnsi(pszCle, pszNom, pszTexte, nPageCode, 0, pclProprietaire);
    return;
  }
  CChaine cle;
  CleParametres(pszCle, cle);
  if (cle.bVide() || !bCreeCleUtilisateur(cle.psz())) return;
  // The registry always holds UTF-16 text.
  CChaine texte;
  ox::AffecteMultiOctet(texte, pszTexte, nPageCode);
  EcritTexteRegistre(cle.psz(), pszNom, texte.pszOuVide());
}

// The marker goes in as the default, and a text equal to it counts as missing: false, with sTexte
// emptied. For names other than "Val" the marker is "", so a stored empty text reads as missing
// too.
bool CContexteApplication::bLitParametre(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom,
                                         CChaine& sTexte) {
  const wchar_t* marqueur = bEstNomValeur(pszNom) ? kMarqueurNul : L"";
  if (IPersistance* persistance = pclGetPersistance()) {
    wchar_t* lu = nullptr;
    // This early return leaves sTexte as it was, unlike the marker case below, which empties it.
    if (!persistance->bLit(pszCle, pszNom, &lu, marqueur, 0, pclProprietaire)) return false;
    sTexte.Affecte(lu);
    // The text goes back to the service that supplied it, and only after sTexte has been set from
    // it.
    if (lu) persistance->LibereTexte(lu);
  } else {
    CChaine cle;
    CleParametres(pszCle, cle);
    if (cle.bVide()) return false;
    LitTexteRegistre(cle.psz(), pszNom, sTexte);
  }
  // Comparing the first unit spares most calls to wcscmp. Two empty texts pass it, as their
  // terminators are equal.
  if (sTexte.pszOuVide()[0] == marqueur[0] && wcscmp(sTexte.pszOuVide(), marqueur) == 0) {
    sTexte.Vide();
    return false;
  }
  return true;
}

bool CContexteApplication::bLitParametreAnsi(void* pclProprietaire, uint32_t nPageCode, const wchar_t* pszCle,
                                             const wchar_t* pszNom, CChaine& sTexte) {
  const bool valeur = bEstNomValeur(pszNom);
  const wchar_t* marqueur = valeur ? kMarqueurNul : L"";
  if (IPersistance* persistance = pclGetPersistance()) {
    char* lu = nullptr;
    if (!persistance->bLitAnsi(pszCle, pszNom, &lu, nPageCode, valeur ? kMarqueurNulAnsi : "", 0, pclProprietaire))
      return false;
    // Converted to UTF-16 here so that both branches meet the same marker test; the registry
    // branch already reads UTF-16 and ignores nPageCode.
    ox::AffecteMultiOctet(sTexte, lu, nPageCode);
    if (lu) persistance->LibereTexteAnsi(lu);
  } else {
    CChaine cle;
    CleParametres(pszCle, cle);
    if (cle.bVide()) return false;
    LitTexteRegistre(cle.psz(), pszNom, sTexte);
  }
  if (wcscmp(sTexte.pszOuVide(), marqueur) == 0) {
    sTexte.Vide();
    return false;
  }
  return true;
}

int32_t CContexteApplication::nLitParametreEntier(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom,
                                                  int32_t nDefaut) {
  CChaine texte;
  if (!bLitParametre(pclProprietaire, pszCle, pszNom, texte)) return nDefaut;
  // The default covers only a failed read. Text that does not start with a number gives 0, and
  // "12px" gives 12.
  return static_cast<int32_t>(_wtol(texte.pszOuVide()));
}

void CContexteApplication::EcritModifUtilisateur(void* pclProprietaire, const wchar_t* pszCle, void* /*pInutilise*/,
                                                 const CTampon& tampon) {
  std::string texte;
  // 80 groups make lines of 320 characters for 240 bytes: 500 bytes need 167 groups, so two full
  // lines and one of 28 characters. An empty buffer stores "", which bLitModifUtilisateur answers
  // as false.
  if (tampon.nTaille() > 0) texte = ox::EncodeBase64Lignes(tampon.pOctets(), tampon.nTaille(), kGroupesParLigne);
  EcritParametreAnsi(pclProprietaire, kPageCodeModifUtilisateur, pszCle, kNomModifUtilisateur, texte.c_str());
}

bool CContexteApplication::bLitModifUtilisateur(void* pclProprietaire, const wchar_t* pszCle, void* /*pInutilise*/,
                                                CTampon& tampon) {
  CChaine texte;
  if (!bLitParametreAnsi(pclProprietaire, kPageCodeModifUtilisateur, pszCle, kNomModifUtilisateur, texte) ||
      texte.bVide())
    return false;
  // The decoder takes 8-bit text, so the UTF-16 setting is converted back. Base64 is plain ASCII
  // and passes through code page 1252 unchanged.
  const std::string ansi = ox::sVersMultiOctet(texte.psz(), kPageCodeModifUtilisateur);
  std::string octets;
  if (!ox::bDecodeBase64(ansi, octets) || octets.empty()) return false;
  // Reached only with at least one decoded byte; each earlier return leaves tampon untouched.
  tampon.AffecteOctets(octets.data(), static_cast<uint32_t>(octets.size()));
  return true;
}
