// The description request through which the library asks the VM for an element of the application: the
// compiled description of a window (by name, kind and flags) or an embedded file. The library fills it and sends
// it with IMachineVirtuelle::pclChercheDescription; the host answers null when found (filling the buffer and the
// outputs) or an error object whose identifier is one of ox::DescriptionAnswer.
#ifndef OX220OBJ_WINDOW_DESCRIPTION_REQUEST_H
#define OX220OBJ_WINDOW_DESCRIPTION_REQUEST_H

#include <ox220obj/abi.h>

class ITampon;  // <ox220obj/byte_buffer.h>

namespace ox {

// Kinds of element wanted.
enum class DescriptionKind : int32_t { kWindow = 2, kInternalWindow = 8 };

// Request flags.
inline constexpr uint32_t kRequestOrdinary = 0x4;
inline constexpr uint32_t kRequestLibraryBox = 0x8;         // added for the library's own box windows
inline constexpr uint32_t kRequestRetry = 0x1000;           // replaces 0x4 in the retries
inline constexpr uint32_t kRequestRuntimeWindows = 0x1001;  // look in the runtime's own windows
inline constexpr uint32_t kRequestAlternateName = 0x402;    // the name is in the alternate-name field
inline constexpr uint32_t kRequestFile = 0x1;               // an embedded file (sound names)

// Identifiers of the error object that answers a request.
enum class DescriptionAnswer : uint32_t {
  kFoundOtherKind = 0,  // found, but not of the kind wanted
  kNotFound = 0x401,
  kAcceptedFallback = 0x43A,  // a success when the caller asked for the fallbacks
};

inline constexpr int32_t kDescriptionTextCapacity = 261;  // characters of the text output
inline constexpr int32_t kTextOutputDiscarded = 1;        // nEtatTexte: drop the text output

}  // namespace ox

struct DemandeDescription {
  uint32_t nTaille;       // sizeof(DemandeDescription): 92 on i686
  const wchar_t* pszNom;  // the name, or null in the retries that use pszNomAlternatif
  const wchar_t* pszNomAlternatif;
  int32_t nGenre;                    // ox::DescriptionKind, or the application context's forced kind
  ITampon* pclTampon;                // filled with the compiled description
  uint32_t nDrapeaux;                // ox::kRequest*
  int32_t nIdentificationDemandeur;  // IMachineVirtuelle::nGetIdentification
  int32_t* pnPremierMot;             // out: the window's first description word
  wchar_t* pTexte;                   // out: a zeroed buffer of 261 characters that the VM may fill
  OXMOT* pnContexteCode;             // out: the window's code context
  uint32_t nReserve40;
  int32_t nIdentifiantAttendu;  // the caller's identifier (creation option 0x20)
  int32_t nIdentifiantTrouve;   // out: read back with option 0x20
  uint32_t nReserve52;
  int32_t nEtatTexte;        // out: 1 discards the text output
  void* pContexteOuverture;  // the opening context handed over by the caller, or null
  uint32_t nReserve64;
  uint32_t nReserve68;
  int32_t nIdentificationParent;  // the parent window's code object identification, or 0
  uint32_t anReserve[4];
};
OX_CHECK_SIZE(DemandeDescription, 92);
OX_CHECK_OFFSET(DemandeDescription, nGenre, 12);
OX_CHECK_OFFSET(DemandeDescription, pclTampon, 16);
OX_CHECK_OFFSET(DemandeDescription, nIdentificationDemandeur, 24);
OX_CHECK_OFFSET(DemandeDescription, pnContexteCode, 36);
OX_CHECK_OFFSET(DemandeDescription, nIdentifiantAttendu, 44);
OX_CHECK_OFFSET(DemandeDescription, nEtatTexte, 56);
OX_CHECK_OFFSET(DemandeDescription, pContexteOuverture, 60);
OX_CHECK_OFFSET(DemandeDescription, nIdentificationParent, 72);

#endif  // OX220OBJ_WINDOW_DESCRIPTION_REQUEST_H
