// The records through which the VM calls the library's language functions: the function records DescFonctions,
// their syntax records DescSyntaxe and type lists, the language type codes, the call context CContexteAppel and
// the adapter signature. The library supplies the tables (functions/); the VM reads them through InfoComposante
// (fields 33 and 34, the 13 type descriptors through 31 and 32) and calls the adapters. Adapters use the C
// calling convention.
#ifndef OX220OBJ_FUNCTIONS_H
#define OX220OBJ_FUNCTIONS_H

#include <ox220obj/abi.h>

class IMachineVirtuelle;  // <ox220obj/vm_runtime.h>
class IObjetComposante;   // <ox220obj/component_object.h>

// The call context that the VM owns and passes to every adapter.
struct CContexteAppel {
  IMachineVirtuelle* pclVM;  // the VM's interface for this call
  int32_t nFamille;          // written only by a redirecting adapter
  int32_t nFonction;         // during a call: the running function's index (its number - 1); a redirecting
                             // adapter writes the number of the function to run instead
  int32_t nNonUtilise;
  OXMOT nAppel;  // the call handle, passed back to the result and argument operations
};
OX_CHECK_SIZE(CContexteAppel, 20);
OX_CHECK_OFFSET(CContexteAppel, nFamille, 4);
OX_CHECK_OFFSET(CContexteAppel, nFonction, 8);
OX_CHECK_OFFSET(CContexteAppel, nAppel, 16);

// An adapter: reads its syntax's arguments (ppArguments[k] points to where the VM keeps argument k), calls the
// body, hands the result through IMachineVirtuelle::SetResultat and answers 0; or writes a family and a function
// number into the call context and answers 1 to have the VM run that function instead.
typedef int32_t(OXCDECL* OXPFN_Adaptateur)(CContexteAppel* pContexte, IObjetComposante* pclAppelant,
                                           void** ppArguments);

namespace ox {
inline constexpr int32_t kAdapterDone = 0;
inline constexpr int32_t kAdapterRedirected = 1;
inline constexpr uint32_t kRedirectionErrorLevel = 0x40000010;  // the calling object's error level while redirecting
inline constexpr int32_t kFunctionCount = 735;
inline constexpr int32_t kSyntaxRecordCount = 1548;
inline constexpr int32_t kSyntaxCount = 1601;
inline constexpr int32_t kTypeDescriptorCount = 13;
inline constexpr uint32_t kFunctionSharesSyntaxes = 0x00800000;  // DescFonctions::nFlags of a second number
inline constexpr uint32_t kVariableArguments = 0x80;             // DescSyntaxe::nParametres
inline constexpr uint32_t kParameterCountMask = 0x7F;
// Families of the VM's functions that redirections run.
inline constexpr int32_t kFamilyVm = 0;
inline constexpr int32_t kFamilyDrawing = 61;  // 0x3D, module "VuvuZed"
inline constexpr int32_t kFamilyModel = 70;    // 0x46, module "MainModel"

// Word 6 of a function record.
constexpr uint32_t FunctionSyntaxWord(uint32_t syntaxCount, uint32_t functionNumber) {
  return (syntaxCount << 24) | 0x010000u | (functionNumber - 1);
}

// Language type codes of the type lists. The low 16 bits name the kind; flags and qualifiers lie above.
namespace arg {
inline constexpr uint32_t kOptional = 0x8000;
inline constexpr uint32_t kByReference = 0x4000;
inline constexpr uint32_t kFlag1000 = 0x1000;  // met only on 0x1039
inline constexpr uint32_t kFlag0200 = 0x0200;
inline constexpr uint32_t kQualifierShift = 16;  // 0x6F: type descriptor number; 0x84: unit; 0x8B, 0x7C, 0x85
inline constexpr uint32_t kNone = 0x0;
inline constexpr uint32_t kBoolean = 0x1;
inline constexpr uint32_t kInteger = 0x8;
inline constexpr uint32_t kInteger64 = 0x9;
inline constexpr uint32_t kReal = 0xC;
inline constexpr uint32_t kSystemInteger = 0xE;
inline constexpr uint32_t kBuffer = 0x1C;
inline constexpr uint32_t kFileDesignation = 0x1E;
inline constexpr uint32_t kTypedValue = 0x1F;  // a CValeur
inline constexpr uint32_t kWindowName = 0x27;  // a CChaineVM shared by the adapter
inline constexpr uint32_t kObjectDesignation = 0x2B;
inline constexpr uint32_t kElementDesignation = 0x2C;
inline constexpr uint32_t kControlDesignation = 0x2D;
// A designation of a control or of a window, passed as a control designation is.
inline constexpr uint32_t kWindowOrControlDesignation = 0x2B;
inline constexpr uint32_t kControlReference = 0x39;  // an IReferenceChamp
inline constexpr uint32_t kDrawingValue41 = 0x41;
inline constexpr uint32_t kDeviceContext = 0x42;
inline constexpr uint32_t kProcedure = 0x43;  // resolved through runtime slot 124
inline constexpr uint32_t kByAddress = 0x49;
inline constexpr uint32_t kMessageParameter = 0x68;
inline constexpr uint32_t kDescribedObject = 0x6F;  // | (descriptor number << 16)
inline constexpr uint32_t kObjectResult70 = 0x70;
inline constexpr uint32_t kText74 = 0x74;
inline constexpr uint32_t kString79 = 0x79;  // as a result: a CChaineVM made by the body
inline constexpr uint32_t kText = 0x7A;
inline constexpr uint32_t kDrawingTarget = 0x1007C;
inline constexpr uint32_t kString7E = 0x7E;
inline constexpr uint32_t kString82 = 0x82;
inline constexpr uint32_t kTextValue = 0x83;  // any value turned into text by the VM
inline constexpr uint32_t kDuration = 0x84;   // | (unit << 16)
inline constexpr uint32_t kDurationMilliseconds = 0x150084;
inline constexpr uint32_t kDurationHundredths = 0x140084;
inline constexpr uint32_t kQualifiedInteger = 0x85;
inline constexpr uint32_t kObjectResult = 0x8B;
inline constexpr uint32_t kValueList = 0x8C;  // built through runtime slots 273 and 274
inline constexpr uint32_t kKindMask = 0xFFFF;

// A code without the flags that do not change how its value is passed; its qualifier stays.
constexpr uint32_t WithoutFlags(uint32_t code) { return code & ~(kOptional | kFlag1000 | kFlag0200); }
// The kind of a code: its low 16 bits, without those flags.
constexpr uint32_t Kind(uint32_t code) { return WithoutFlags(code) & kKindMask; }
}  // namespace arg

}  // namespace ox

// A function record: one per function, in function-number order.
struct DescFonctions {
  uint32_t nNumero;    // 1 to 735
  uint32_t nReserve1;  // 0
  uint32_t nReserve2;  // 0
  uint32_t nFlags;     // for the VM; the library never reads it
  uint32_t nGenre;     // for the VM: 0x81, 0x83, 0x01 or 0xC3
  uint32_t nSyntaxes;  // ox::FunctionSyntaxWord(count, number of the function whose syntaxes these are)
  const struct DescSyntaxe* pSyntaxes;  // the first of the function's consecutive syntax records
};
OX_CHECK_SIZE(DescFonctions, 28);
OX_CHECK_OFFSET(DescFonctions, nSyntaxes, 20);
OX_CHECK_OFFSET(DescFonctions, pSyntaxes, 24);

// A syntax record: one accepted argument list of a function.
struct DescSyntaxe {
  OXPFN_Adaptateur pfnAdaptateur;  // null for a syntax that the library does not carry out
  uint32_t nReserve1;              // 0
  uint32_t nReserve2;              // 0
  const uint32_t* pTypes;          // the return type, then one code per listed parameter (read for count + 1)
  uint32_t nParametres;            // listed parameters in the low 7 bits; 0x80 for a variable argument list
};
OX_CHECK_SIZE(DescSyntaxe, 20);
OX_CHECK_OFFSET(DescSyntaxe, pTypes, 12);

#endif  // OX220OBJ_FUNCTIONS_H
