// The host's database manager (module key `ox::kModuleDatabaseManager`, "QFManager") and its data contexts: the
// objects through which a window's controls bound to data reach the database engine. The library keeps a context
// per window (the application's default one, its parent's, one handed over, or a copy of its own) and hands it to
// the window's controls; the host implements both interfaces. Slot numbers, calling convention (stdcall with the
// object first), option words, information numbers and the engine's error numbers are our choice.
//
// The engine holds named data files and queries (sources) of typed items. A context browses each source in the
// order of one of its items (an empty item: the order in which records were added), keeps a current record per
// source, an "out" flag that a read, a search or a move sets when it found no record, and the last error. A saved
// position is a 32-bit identifier of the context (-1 for none) that designates a record of a source and the
// order it was browsed in; a position whose record has been deleted is refused, never used.
#ifndef OX220OBJ_DATABASE_MANAGER_H
#define OX220OBJ_DATABASE_MANAGER_H

#include <windows.h>

#include <ox220obj/abi.h>

class CXError;         // <ox220obj/error.h>
class CValeur;         // <ox220obj/value.h>
class IDescriptionQF;  // <ox220obj/source_description.h>

namespace ox {
// The parts of a context that a window's own copy takes.
inline constexpr uint32_t kContextCopyAll = 0x1F;

// Information numbers of `CContexteQF::bInformation`.
inline constexpr int32_t kQfInfoRecordState = 0;   // 0 when the last read, search or move left a record current
inline constexpr int32_t kQfInfoLastError = 2000;  // the error number of the last failed call, 0 after a success
// 1 when the current record of the source used last matches the value of its last exact search (`bCherche`,
// `bChercheDernier` with kQfSearchExact), which the walks after it may leave; 1 too when no such search was made
// since its last first or last read.
inline constexpr int32_t kQfInfoSearchMatch = 1;
// Information numbers of `CContexteQF::bInformationSource` (the index is -1 for the source itself).
inline constexpr int32_t kQfSourceInfoKind = 12;  // the source's kind, an integer
// Whether the source keeps a log of its changes: an integer, `kQfNoLog` when it keeps none.
inline constexpr int32_t kQfSourceInfoLog = 14;
inline constexpr int32_t kQfNoLog = 90;
inline constexpr int32_t kQfSourceInfoFilterLow = 103;  // the bounds of the source's active filter
inline constexpr int32_t kQfSourceInfoFilterHigh = 104;

// Kinds of sources.
inline constexpr int32_t kQfKindDataFile = 101;  // a data file held by the engine
inline constexpr int32_t kQfKindQuery = 55;      // a filtered, sorted view of a data file

// Options of `CContexteQF::bRestaurePosition`.
inline constexpr uint32_t kQfRestoreKeep = 0x2;      // the identifier stays valid for later restores
inline constexpr uint32_t kQfRestoreRelease = 0x4;   // the identifier is released as well
inline constexpr uint32_t kQfRestoreReread = 0x8;    // the record's values are read again
inline constexpr uint32_t kQfRestoreCheck = 0x4000;  // a record that changed since it was saved is refused

// Options of the value searches (`CContexteQF::bCherche`, `bChercheDernier`).
inline constexpr uint32_t kQfSearchExact = 0x1000;        // only a record whose item equals the value is found
inline constexpr uint32_t kQfSearchPrefix = 0x4000;       // texts: a record whose item starts with the value matches
inline constexpr uint32_t kQfSearchKeepOrder = 0x200000;  // the browse order of the source is not changed
// Of `CContexteQF::bChercheEntre`: the reads of the source that follow deliver only the records between the
// bounds, until another search, a new browse (`bPrepareParcours`, `bFinParcours`) or the restore of a position
// saved without it; a position saved meanwhile keeps the range, and restoring it puts the range back.
inline constexpr uint32_t kQfSearchRange = 0x10000;

// Options of the moves by proportion (`CContexteQF::bPositionneProportion`, `bGetProportion`): per mille 1 to
// 1000, 1000 at the first record of the order.
inline constexpr uint32_t kQfProportionFromEnd = 0x400;
// Option of `CContexteQF::bNombreEnregistrements`.
inline constexpr uint32_t kQfCountDirect = 0x1;

// Attribute of an item that marks the current value null.
inline constexpr int32_t kQfAttributeNull = 92;

// Item types of the engine. The comment gives the value type code that a read delivers.
enum class QfType : int32_t {
  kInt64 = 1,       // 9
  kText8 = 2,       // 18: 8-bit text (Windows-1252)
  kInt16 = 3,       // 7
  kInt8 = 4,        // 6
  kInt32 = 5,       // 8
  kReal32 = 6,      // 11
  kReal64 = 7,      // 12
  kUInt64 = 8,      // 5
  kUInt16 = 9,      // 3
  kDate = 10,       // 128: "YYYYMMDD"
  kTime = 11,       // 129: "HHMMSSmmm"
  kUInt8 = 12,      // 2
  kReal64Bis = 13,  // 12
  kDateBis = 14,    // 128
  kText8Bis = 15,   // 18
  kBytes = 16,      // 28
  kCurrency = 17,   // 10: millionths
  kBytesBis = 18,   // 28
  kAutoId = 19,     // 9: numbered by the engine when a record is added
  kUInt64Bis = 20,  // 5
  kText8Memo = 21,  // 18
  kUInt32 = 22,     // 4
  kBytesMemo = 23,  // 28
  kDateTime = 24,   // 26: milliseconds since 0001-01-01
  kDuration = 25,   // 27: milliseconds
  kChar8 = 26,      // 17
  kBoolean = 27,    // 1
  kInt32Bis = 28,   // 8
  kText = 29,       // 110: UTF-16 text
  kTextMemo = 30,   // 110
  kNumber = 31,     // 13
};

// Key kinds of an item.
enum class QfKey : int32_t { kNone = 0, kUnique = 1, kDuplicates = 2 };

// The engine's error numbers. Every failed call sets one with its text; `kQfInfoLastError` reads it.
enum QfError : int32_t {
  kQfErrorUnknownSource = 70007,        // no file or query of that name
  kQfErrorNoRecordToSave = 70018,       // no record is current: there is no position to save
  kQfErrorNoCurrentRecord = 70019,      // a walk from no current record ends without a record
  kQfErrorUnknownItem = 70021,          // the source has no item of that name
  kQfErrorReadOnly = 70034,             // a query cannot be written through
  kQfErrorPositionGone = 70052,         // the record of a saved position has been deleted
  kQfErrorOrderChanged = 70100,         // the current record changed under the walk; read again with the second form
  kQfErrorWriteOutsideBracket = 70150,  // a write, add or modify without an open write bracket
  kQfErrorConversion = 70199,           // a value that the item's type cannot hold
  kQfErrorDuplicateKey = 70202,         // a second record with the same value of a unique key
  kQfErrorUnknownPosition = 70311,      // an identifier that the context never issued, or released
  kQfErrorInjected = 73001,             // the default number of an error that a test makes a call raise
};

}  // namespace ox

// Of a part of a composite item whose values are objects of the virtual machine (engine types 32 and 33): turns
// the part's bytes inside a key into its value. The engine keeps it as long as the item's file.
class IConvertisseurPartieQF {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual OXBOOL OXSTDCALL bVersValeur(const void* pOctets, uint32_t nOctets, CValeur* pValeur) = 0;
  OX_SLOTS_END(1);

  OX_INTERFACE_BODY(IConvertisseurPartieQF)
};

namespace ox {
// Of a composite item: one of its parts.
struct QfPart {
  int32_t nType;      // a `QfType`, or 32 and 33 for the objects of the virtual machine
  int32_t nTaille;    // bytes (characters for UTF-16 texts)
  int32_t bVariable;  // the part's bytes start with their 16-bit length
  const wchar_t* pszNom;
  IConvertisseurPartieQF* pclConvertisseur;  // types 32 and 33, else null
};
}  // namespace ox

// The request that a control's binding hands to `CContexteQF::bDeclareSource`; the library implements it. The
// first six slots answer 1 (three) and do nothing (three).
class IDescLiaison {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual OXBOOL OXSTDCALL bReserve0() = 0;
  OX_SLOT(1) virtual OXBOOL OXSTDCALL bReserve1() = 0;
  OX_SLOT(2) virtual OXBOOL OXSTDCALL bReserve2() = 0;
  OX_SLOT(3) virtual void OXSTDCALL Reserve3() = 0;
  OX_SLOT(4) virtual void OXSTDCALL Reserve4() = 0;
  OX_SLOT(5) virtual void OXSTDCALL Reserve5() = 0;
  // The data file or query, the options (0x1: the browse keeps the source's position; 0x2000: the control
  // writes its rows back), the browsed item and the constant 0x80.
  OX_SLOT(6) virtual const wchar_t* OXSTDCALL pszGetSource() = 0;
  OX_SLOT(7) virtual uint32_t OXSTDCALL nGetOptions() = 0;
  OX_SLOT(8) virtual uint32_t OXSTDCALL nGetOptions2() = 0;
  OX_SLOT(9) virtual const wchar_t* OXSTDCALL pszGetRubrique() = 0;
  OX_SLOT(10) virtual uint32_t OXSTDCALL nGetConstante() = 0;
  OX_SLOTS_END(11);

  OX_INTERFACE_BODY(IDescLiaison)
};

// An item of the current record of a source, handed out by `CContexteQF::pclGetRubrique` with one reference.
class IRubriqueQF {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nLibere() = 0;
  // False once the item's source was closed or its description changed.
  OX_SLOT(1) virtual OXBOOL OXSTDCALL bValide() = 0;
  // The value of the current record at a 1-based array index (-1 and 1 for an item that is no array). Reading
  // and writing go through the context's current record, or its write buffer while a write bracket is open.
  OX_SLOT(2) virtual OXBOOL OXSTDCALL bLitValeur(CValeur* pValeur, int32_t nIndice, CXError* pErreur) = 0;
  OX_SLOT(3) virtual OXBOOL OXSTDCALL bEcritValeur(const CValeur* pValeur, int32_t nIndice, CXError* pErreur) = 0;
  // An `ox::QfType`.
  OX_SLOT(4) virtual int32_t OXSTDCALL nGetType() = 0;
  OX_SLOT(5) virtual OXBOOL OXSTDCALL bSetAttribut(int32_t nAttribut, int32_t nValeur) = 0;
  // The value that the item's description holds (its default value) at an index.
  OX_SLOT(6) virtual OXBOOL OXSTDCALL bLitValeurDescription(CValeur* pValeur, int32_t nIndice) = 0;
  // The parts of a composite item: 0 for an item that is none.
  OX_SLOT(7) virtual int32_t OXSTDCALL nGetNbParties() = 0;
  OX_SLOT(8) virtual OXBOOL OXSTDCALL bGetPartie(int32_t nPartie, ox::QfPart* pPartie) = 0;
  OX_SLOTS_END(9);

  OX_INTERFACE_BODY(IRubriqueQF)
};

class IContexteDonnees {
 public:
  OX_SLOTS_BEGIN();
  // One more window uses the context.
  OX_SLOT(0) virtual void OXSTDCALL AttacheFenetre() = 0;
  // A copy is about to be made for a window: a value of the window's and its native window (or its native parent
  // before it exists); then the copy is finished.
  OX_SLOT(1) virtual void OXSTDCALL DebutCopie(OXMOT nValeur, HWND hFenetre) = 0;
  OX_SLOT(2) virtual void OXSTDCALL FinCopie() = 0;
  // A window hands back a context it owned, with its virtual-machine object.
  OX_SLOT(3) virtual void OXSTDCALL Libere(void* pclProjet) = 0;
  OX_SLOTS_END(4);

  OX_INTERFACE_BODY(IContexteDonnees)
};

// The data context as the bindings of controls use it: the window's context, extended by the engine's operations.
// Every operation answers non-zero on success; a failure sets the last error. `pszSource` names a file or query,
// `pszRubrique` an item (null or empty for the order of addition).
class CContexteQF : public IContexteDonnees {
 public:
  OX_SLOTS_CONTINUE(4);
  OX_SLOT(4) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(5) virtual int32_t OXSTDCALL nLibereReference() = 0;
  // An information word (`ox::kQfInfoRecordState`, `ox::kQfInfoLastError`).
  OX_SLOT(6) virtual OXBOOL OXSTDCALL bInformation(int32_t* pnMot, int32_t nInformation) = 0;
  // The last error, {text, number}; owned by the context, valid until its next call.
  OX_SLOT(7) virtual CXError* OXSTDCALL pclGetErreur() = 0;
  OX_SLOT(8)
  virtual OXBOOL OXSTDCALL bInformationSource(const wchar_t* pszSource, int32_t nIndice, int32_t nInformation,
                                              CValeur* pResultat) = 0;

  // Saved positions.
  OX_SLOT(9)
  virtual OXBOOL OXSTDCALL bSauvePosition(int32_t* pnPosition, const wchar_t* pszSource,
                                          const wchar_t* pszRubrique) = 0;
  OX_SLOT(10) virtual OXBOOL OXSTDCALL bLiberePosition(int32_t nPosition) = 0;
  OX_SLOT(11) virtual OXBOOL OXSTDCALL bRestaurePosition(int32_t nPosition, uint32_t nOptions) = 0;
  OX_SLOT(12) virtual OXBOOL OXSTDCALL bDupliquePosition(int32_t* pnCopie, int32_t nPosition) = 0;
  // False when the record of the position has gone.
  OX_SLOT(13) virtual OXBOOL OXSTDCALL bPositionValide(int32_t nPosition) = 0;
  OX_SLOT(14) virtual OXBOOL OXSTDCALL bMemeEnregistrement(int32_t nPosition1, int32_t nPosition2) = 0;
  // The record number (from 1) that a position designates.
  OX_SLOT(15) virtual OXBOOL OXSTDCALL bNumeroPosition(int32_t nPosition, int64_t* pnNumero) = 0;

  // Reads in the order of an item; the alternative forms of next and previous also read on after the current
  // record changed under the walk. The current record is the one read, else the out flag is set.
  OX_SLOT(16)
  virtual OXBOOL OXSTDCALL bLitPremier(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) = 0;
  OX_SLOT(17)
  virtual OXBOOL OXSTDCALL bLitDernier(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) = 0;
  OX_SLOT(18)
  virtual OXBOOL OXSTDCALL bLitSuivant(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) = 0;
  OX_SLOT(19)
  virtual OXBOOL OXSTDCALL bLitPrecedent(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) = 0;
  OX_SLOT(20)
  virtual OXBOOL OXSTDCALL bLitSuivantBis(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) = 0;
  OX_SLOT(21)
  virtual OXBOOL OXSTDCALL bLitPrecedentBis(const wchar_t* pszSource, const wchar_t* pszRubrique,
                                            uint32_t nOptions) = 0;
  // The first (or last) record, in the item's order, whose item matches the value (`ox::kQfSearchExact`,
  // `ox::kQfSearchPrefix`); without kQfSearchExact, the first record at or after the value.
  OX_SLOT(22)
  virtual OXBOOL OXSTDCALL bCherche(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pValeur,
                                    uint32_t nOptions) = 0;
  OX_SLOT(23)
  virtual OXBOOL OXSTDCALL bChercheDernier(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pValeur,
                                           uint32_t nOptions) = 0;
  // The first record whose item lies between the two bounds, included.
  OX_SLOT(24)
  virtual OXBOOL OXSTDCALL bChercheEntre(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pBas,
                                         const CValeur* pHaut, uint32_t nOptions) = 0;
  // The counting mark of a source: a mark apart from the current record, which counts records without reading
  // them. It starts at the current record when it is not set (`bPrepareParcours` and `bFinParcours` clear it) and
  // moves n records, toward the end of the order for n < 0 and toward its start for n > 0; the count moved comes
  // back, smaller than |n| when an end was met.
  OX_SLOT(25)
  virtual OXBOOL OXSTDCALL bDeplace(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre,
                                    uint32_t nOptions, int64_t* pnDeplaces) = 0;
  // Skips n records from the current one, toward the end or toward the start of the order, without reading the
  // records passed; the out flag is set when an end was passed.
  OX_SLOT(26)
  virtual OXBOOL OXSTDCALL bAvance(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre,
                                   uint32_t nOptions) = 0;
  OX_SLOT(27)
  virtual OXBOOL OXSTDCALL bRecule(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre,
                                   uint32_t nOptions) = 0;
  // Whether records of the source can be counted and skipped without reading them.
  OX_SLOT(28) virtual OXBOOL OXSTDCALL bPeutCompter(const wchar_t* pszSource, const wchar_t* pszRubrique) = 0;
  OX_SLOT(29)
  virtual OXBOOL OXSTDCALL bPositionneProportion(const wchar_t* pszSource, const wchar_t* pszRubrique,
                                                 int32_t nPourMille, uint32_t nOptions) = 0;
  OX_SLOT(30)
  virtual OXBOOL OXSTDCALL bGetProportion(int32_t* pnPourMille, const wchar_t* pszSource, const wchar_t* pszRubrique,
                                          uint32_t nOptions) = 0;
  // The count of records of a source; with `ox::kQfCountDirect` only when it is known without a walk.
  OX_SLOT(31)
  virtual OXBOOL OXSTDCALL bNombreEnregistrements(int64_t* pnNombre, const wchar_t* pszSource, uint32_t nOptions) = 0;
  // The record number (from 1) of the current record of a source.
  OX_SLOT(32) virtual OXBOOL OXSTDCALL bNumeroCourant(const wchar_t* pszSource, int64_t* pnNumero) = 0;
  // A count of records in progress that the engine makes by itself: false when it makes none.
  OX_SLOT(33)
  virtual OXBOOL OXSTDCALL bProgression(const wchar_t* pszSource, int64_t* pnCompte, OXBOOL* pbEncore) = 0;

  // Items of the current record, one reference each; the second accessor reads the record's stored values even
  // while a write bracket is open.
  OX_SLOT(34)
  virtual IRubriqueQF* OXSTDCALL pclGetRubrique(const wchar_t* pszSource, const wchar_t* pszRubrique) = 0;
  OX_SLOT(35)
  virtual IRubriqueQF* OXSTDCALL pclGetRubriqueStockee(const wchar_t* pszSource, const wchar_t* pszRubrique) = 0;
  // The type of an item (`ox::QfType`), its key kind (`ox::QfKey`) and the source's default item.
  OX_SLOT(36)
  virtual OXBOOL OXSTDCALL bDecritRubrique(const wchar_t* pszSource, const wchar_t* pszRubrique, int32_t* pnType,
                                           int32_t* pnCle) = 0;
  OX_SLOT(37) virtual const wchar_t* OXSTDCALL pszRubriqueDefaut(const wchar_t* pszSource) = 0;
  // Compares two values as the item orders them: -1, 0 or 1.
  OX_SLOT(38)
  virtual OXBOOL OXSTDCALL bCompare(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pValeur1,
                                    const CValeur* pValeur2, int32_t* pnResultat) = 0;

  // The write bracket: opened on the current record (a modification) or on a blank one (an addition); its
  // buffer takes the items written, and an add or a modify writes it and closes the bracket.
  OX_SLOT(39) virtual OXBOOL OXSTDCALL bDebutEcriture(const wchar_t* pszSource, OXBOOL bNouveau) = 0;
  OX_SLOT(40) virtual OXBOOL OXSTDCALL bAjoute(const wchar_t* pszSource) = 0;
  OX_SLOT(41) virtual OXBOOL OXSTDCALL bModifie(const wchar_t* pszSource) = 0;
  OX_SLOT(42) virtual void OXSTDCALL AnnuleEcriture(const wchar_t* pszSource) = 0;
  OX_SLOT(43) virtual OXBOOL OXSTDCALL bSupprime(const wchar_t* pszSource) = 0;

  // Filters: the records whose item lies between two bounds, until the filter ends; a suspended filter stops
  // acting until it is resumed. The text of a source's filter ("ITEM between LOW and HIGH", empty without one)
  // stays valid until the next call.
  OX_SLOT(44)
  virtual OXBOOL OXSTDCALL bFiltre(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pBas,
                                   const CValeur* pHaut) = 0;
  OX_SLOT(45) virtual OXBOOL OXSTDCALL bFinFiltre(const wchar_t* pszSource, const wchar_t* pszRubrique) = 0;
  OX_SLOT(46)
  virtual OXBOOL OXSTDCALL bSuspendFiltre(const wchar_t* pszSource, const wchar_t* pszRubrique, OXBOOL bSuspendu) = 0;
  OX_SLOT(47) virtual OXBOOL OXSTDCALL bTexteFiltre(const wchar_t* pszSource, const wchar_t** ppszTexte) = 0;
  OX_SLOT(48) virtual const wchar_t* OXSTDCALL pszRubriqueFiltre(const wchar_t* pszSource) = 0;

  // The browse of a source by a control: its declaration (the control's object and its request), the count of
  // records it reads ahead, its preparation, and its end.
  OX_SLOT(49) virtual OXBOOL OXSTDCALL bDeclareSource(void* pclObjet, IDescLiaison* pclDescription) = 0;
  OX_SLOT(50) virtual OXBOOL OXSTDCALL bNombreSource(const wchar_t* pszSource, int32_t nNombre) = 0;
  OX_SLOT(51)
  virtual OXBOOL OXSTDCALL bPrepareParcours(const wchar_t* pszSource, int32_t nOption1, int32_t nOption2) = 0;
  OX_SLOT(52) virtual OXBOOL OXSTDCALL bFinParcours(const wchar_t* pszSource, uint32_t nOptions) = 0;
  // Whether a window may use the context.
  OX_SLOT(53) virtual OXBOOL OXSTDCALL bAccepteFenetre(const wchar_t* pszFenetre) = 0;
  // The item whose order the source's last read, search or restore used (empty: the order of addition).
  OX_SLOT(54) virtual const wchar_t* OXSTDCALL pszOrdreCourant(const wchar_t* pszSource) = 0;
  // The window that the calls after it are made for: its native window and the application's context of that
  // window, until null ones hand it back.
  OX_SLOT(55) virtual void OXSTDCALL DonneFenetre(HWND hFenetre, void* pclContexteFenetre) = 0;
  // Closes a source that a window names with its own part after a dollar sign: its browse ends and the context
  // forgets its state.
  OX_SLOT(56) virtual OXBOOL OXSTDCALL bFermeSource(const wchar_t* pszSource) = 0;
  // Whether the engine logs the changes of an item of a data file (the history that its log window shows).
  OX_SLOT(57) virtual OXBOOL OXSTDCALL bRubriqueJournalisee(const wchar_t* pszSource, const wchar_t* pszRubrique) = 0;
  // The description of a source's items, with one reference; null, with the last error, for an unknown source.
  OX_SLOT(58) virtual IDescriptionQF* OXSTDCALL pclDecritSource(const wchar_t* pszSource) = 0;
  OX_SLOTS_END(59);

  OX_INTERFACE_BODY(CContexteQF)
};

class IGestionnaireDonnees {
 public:
  OX_SLOTS_BEGIN();
  // Nonzero while the manager is busy: windows then raise none of their current-window notifications.
  OX_SLOT(0) virtual int32_t OXSTDCALL nEtat() = 0;
  // A copy of a context with the parts of `ox::kContextCopyAll`; null, with the error filled, when none is made.
  OX_SLOT(1)
  virtual IContexteDonnees* OXSTDCALL pclCopieContexte(IContexteDonnees* pclSource, uint32_t nParties,
                                                       CXError* pErreur) = 0;
  OX_SLOT(2) virtual void OXSTDCALL Libere() = 0;
  // The application's default context, which windows without one of their own use; the manager keeps it.
  OX_SLOT(3) virtual CContexteQF* OXSTDCALL pclGetContexteDefaut() = 0;
  OX_SLOTS_END(4);

  OX_INTERFACE_BODY(IGestionnaireDonnees)
};

#endif  // OX220OBJ_DATABASE_MANAGER_H
