// The completion of a file path while it is typed in an edit: the folders and files of the typed folder, or the
// disk shares of the typed network server, that continue the text, offered in the edit's pop-up list.
#ifndef CONTROLS_EDIT_COMPLETION_PATH_COMPLETION_H_
#define CONTROLS_EDIT_COMPLETION_PATH_COMPLETION_H_

#include <windows.h>

#include <stdint.h>

#include <string>

#include "core/containers/growable_array.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"

class CChampSaisie;

namespace ox {
// A folder listing stops after this long, or past this many proposals.
inline constexpr DWORD kPathListingTimeLimit = 500;
inline constexpr size_t kPathProposalLimit = 10000;
// How long a keystroke waits for a server not tested yet, and the share enumeration for its server.
inline constexpr int32_t kServerProbeWait = 100;
inline constexpr int32_t kShareProbeWait = 500;
}  // namespace ox

// Whether a network server answers: tested once on a worker thread of its own, whose answer the edit's thread reads
// when it is done. The worker and the edit's thread each hold a reference. The worker keeps the library loaded while
// it runs, since it may still wait when the edit and the library are gone.
class CSondeServeur : public CObjetReference {
 public:
  CSondeServeur(const wchar_t* pszServeur, int32_t nDelai);

  static DWORD WINAPI Execute(void* pParametre);

  CChaine m_sServeur;
  int32_t m_nDelai = 0;
  volatile LONG m_nResultat = 0;  // 1 when the server answered
  volatile LONG m_bTermine = 0;   // set after the result, read before it

 protected:
  ~CSondeServeur() override = default;
};

// The path completion of one edit, made with its window when the edit asks for it.
class CCompletionChemin {
 public:
  explicit CCompletionChemin(CChampSaisie* pclSaisie) : m_pclSaisie(pclSaisie) {}
  ~CCompletionChemin();
  CCompletionChemin(const CCompletionChemin&) = delete;
  CCompletionChemin& operator=(const CCompletionChemin&) = delete;

  // One run on the edit's text, after each change of it.
  void Complete();
  // A proposal chosen in the pop-up list goes into the edit, without the final backslash of a folder.
  void ChoisitProposition(const CChaine& sTexte);
  void FermeListe();

  // The proposals for a text, each a whole path with a final backslash for a folder or a share, sorted by code
  // units.
  void ListeDossier(const wchar_t* pszTexte, CTableauChaines& propositions);
  bool bServeurJoignable(const wchar_t* pszServeur, int32_t nDelai);
  void ListePartages(const wchar_t* pszServeur, const wchar_t* pszPrefixe, CTableauChaines& propositions);
  // The folder (ending with a backslash) and the name part that a text gives; no folder when it would be longer
  // than the longest path.
  static void SepareChemin(const wchar_t* pszTexte, std::wstring& sDossier, std::wstring& sNom);
  std::wstring FormeMotif(const std::wstring& sDossier) const;
  void RemplitListe(const CTableauChaines& propositions);
  void OuvreListe();
  void AligneListe();

 private:
  CChampSaisie* m_pclSaisie = nullptr;
  CChaine m_sFiltre{L"*.*"};
  CSondeServeur* m_pclSonde = nullptr;  // the last server tested, one reference
};

// "\\server\prefix" with no backslash in the prefix: the text names shares of a server.
bool bAnalyseCheminUNC(const wchar_t* pszTexte, std::wstring& sServeur, std::wstring& sPrefixe);

#endif  // CONTROLS_EDIT_COMPLETION_PATH_COMPLETION_H_
