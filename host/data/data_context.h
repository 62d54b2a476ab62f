// A data context of the engine: what one window (or the application) browses of each source, its saved
// positions, its write bracket and its last error.
#ifndef OX220VM_DATA_DATA_CONTEXT_H
#define OX220VM_DATA_DATA_CONTEXT_H

#include <stdint.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <ox220obj/database_manager.h>

#include "data/data_store.h"
#include "runtime/host_error.h"

namespace ox::host::data {

// The state of one source in a context.
struct Cursor {
  uint64_t identity = 0;  // of the source it was made for
  int64_t current = -1;   // the current record
  uint32_t version = 0;   // its version when it became current
  std::wstring order;     // the item whose order the last read used
  bool out = true;
  int64_t mark = -1;  // the counting mark's record
  bool markSet = false;
  // The filter: the records whose item lies between the bounds.
  bool filtered = false;
  bool suspended = false;
  int filterItem = -1;
  Datum low, high;
  std::wstring filterText;
  // The criterion of the last exact search, which `kQfInfoSearchMatch` tests on the current record.
  bool searched = false;
  bool searchPrefix = false;
  bool searchBetween = false;
  int searchItem = -1;
  Datum searchLow, searchHigh;
  // The range of the last range search, which the reads that follow keep to.
  bool ranged = false;
  int rangeItem = -1;
  Datum rangeLow, rangeHigh;
  // The write bracket.
  bool writing = false;
  bool adding = false;
  File::Row buffer;
  int32_t readAhead = 0;
};

class Context final : public CContexteQF {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // IContexteDonnees
  void OXSTDCALL AttacheFenetre() override;
  void OXSTDCALL DebutCopie(OXMOT nValeur, HWND hFenetre) override;
  void OXSTDCALL FinCopie() override;
  void OXSTDCALL Libere(void* pclProjet) override;

  // CContexteQF
  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibereReference() override;
  OXBOOL OXSTDCALL bInformation(int32_t* pnMot, int32_t nInformation) override;
  CXError* OXSTDCALL pclGetErreur() override;
  OXBOOL OXSTDCALL bInformationSource(const wchar_t* pszSource, int32_t nIndice, int32_t nInformation,
                                      CValeur* pResultat) override;
  OXBOOL OXSTDCALL bSauvePosition(int32_t* pnPosition, const wchar_t* pszSource, const wchar_t* pszRubrique) override;
  OXBOOL OXSTDCALL bLiberePosition(int32_t nPosition) override;
  OXBOOL OXSTDCALL bRestaurePosition(int32_t nPosition, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bDupliquePosition(int32_t* pnCopie, int32_t nPosition) override;
  OXBOOL OXSTDCALL bPositionValide(int32_t nPosition) override;
  OXBOOL OXSTDCALL bMemeEnregistrement(int32_t nPosition1, int32_t nPosition2) override;
  OXBOOL OXSTDCALL bNumeroPosition(int32_t nPosition, int64_t* pnNumero) override;
  OXBOOL OXSTDCALL bLitPremier(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bLitDernier(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bLitSuivant(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bLitPrecedent(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bLitSuivantBis(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bLitPrecedentBis(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bCherche(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pValeur,
                            uint32_t nOptions) override;
  OXBOOL OXSTDCALL bChercheDernier(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pValeur,
                                   uint32_t nOptions) override;
  OXBOOL OXSTDCALL bChercheEntre(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pBas,
                                 const CValeur* pHaut, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bDeplace(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre, uint32_t nOptions,
                            int64_t* pnDeplaces) override;
  OXBOOL OXSTDCALL bAvance(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre,
                           uint32_t nOptions) override;
  OXBOOL OXSTDCALL bRecule(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre,
                           uint32_t nOptions) override;
  OXBOOL OXSTDCALL bPeutCompter(const wchar_t* pszSource, const wchar_t* pszRubrique) override;
  OXBOOL OXSTDCALL bPositionneProportion(const wchar_t* pszSource, const wchar_t* pszRubrique, int32_t nPourMille,
                                         uint32_t nOptions) override;
  OXBOOL OXSTDCALL bGetProportion(int32_t* pnPourMille, const wchar_t* pszSource, const wchar_t* pszRubrique,
                                  uint32_t nOptions) override;
  OXBOOL OXSTDCALL bNombreEnregistrements(int64_t* pnNombre, const wchar_t* pszSource, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bNumeroCourant(const wchar_t* pszSource, int64_t* pnNumero) override;
  OXBOOL OXSTDCALL bProgression(const wchar_t* pszSource, int64_t* pnCompte, OXBOOL* pbEncore) override;
  IRubriqueQF* OXSTDCALL pclGetRubrique(const wchar_t* pszSource, const wchar_t* pszRubrique) override;
  IRubriqueQF* OXSTDCALL pclGetRubriqueStockee(const wchar_t* pszSource, const wchar_t* pszRubrique) override;
  OXBOOL OXSTDCALL bDecritRubrique(const wchar_t* pszSource, const wchar_t* pszRubrique, int32_t* pnType,
                                   int32_t* pnCle) override;
  const wchar_t* OXSTDCALL pszRubriqueDefaut(const wchar_t* pszSource) override;
  OXBOOL OXSTDCALL bCompare(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pValeur1,
                            const CValeur* pValeur2, int32_t* pnResultat) override;
  OXBOOL OXSTDCALL bDebutEcriture(const wchar_t* pszSource, OXBOOL bNouveau) override;
  OXBOOL OXSTDCALL bAjoute(const wchar_t* pszSource) override;
  OXBOOL OXSTDCALL bModifie(const wchar_t* pszSource) override;
  void OXSTDCALL AnnuleEcriture(const wchar_t* pszSource) override;
  OXBOOL OXSTDCALL bSupprime(const wchar_t* pszSource) override;
  OXBOOL OXSTDCALL bFiltre(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pBas,
                           const CValeur* pHaut) override;
  OXBOOL OXSTDCALL bFinFiltre(const wchar_t* pszSource, const wchar_t* pszRubrique) override;
  OXBOOL OXSTDCALL bSuspendFiltre(const wchar_t* pszSource, const wchar_t* pszRubrique, OXBOOL bSuspendu) override;
  OXBOOL OXSTDCALL bTexteFiltre(const wchar_t* pszSource, const wchar_t** ppszTexte) override;
  const wchar_t* OXSTDCALL pszRubriqueFiltre(const wchar_t* pszSource) override;
  OXBOOL OXSTDCALL bDeclareSource(void* pclObjet, IDescLiaison* pclDescription) override;
  OXBOOL OXSTDCALL bNombreSource(const wchar_t* pszSource, int32_t nNombre) override;
  OXBOOL OXSTDCALL bPrepareParcours(const wchar_t* pszSource, int32_t nOption1, int32_t nOption2) override;
  OXBOOL OXSTDCALL bFinParcours(const wchar_t* pszSource, uint32_t nOptions) override;
  OXBOOL OXSTDCALL bAccepteFenetre(const wchar_t* pszFenetre) override;
  const wchar_t* OXSTDCALL pszOrdreCourant(const wchar_t* pszSource) override;
  void OXSTDCALL DonneFenetre(HWND hFenetre, void* pclContexteFenetre) override;
  OXBOOL OXSTDCALL bFermeSource(const wchar_t* pszSource) override;
  OXBOOL OXSTDCALL bRubriqueJournalisee(const wchar_t* pszSource, const wchar_t* pszRubrique) override;
  IDescriptionQF* OXSTDCALL pclDecritSource(const wchar_t* pszSource) override;

  // Used by the items it hands out.
  bool ItemCell(const std::wstring& source, int item, bool stored, uint32_t& record, File*& file, bool& buffered);
  Datum& BufferCell(const std::wstring& source, int item, int32_t index, uint8_t*& null);
  bool Fail(int32_t number, const std::wstring& text);
  void Succeed();
  bool Injected(const wchar_t* operation);
  void Forget();  // every cursor and position, for a database that was reset

 private:
  struct Position {
    // The source's name and the order's item as the caller gave them, shared by the positions saved with the same.
    std::shared_ptr<const std::wstring> source;
    uint64_t identity = 0;
    uint32_t record = 0;
    uint32_t version = 0;
    std::shared_ptr<const std::wstring> order;
    bool ranged = false;
    int rangeItem = -1;
    Datum rangeLow, rangeHigh;
  };

  // The item object of a source's item, read as the current record or as stored; null with the error set.
  IRubriqueQF* ItemObjectOf(const wchar_t* operation, const wchar_t* pszSource, const wchar_t* pszRubrique,
                            bool stored);
  // The source and this context's cursor on it; false with the error set.
  bool Open(const wchar_t* name, Source& source, Cursor*& cursor);
  // The item's index in the source's file (-2 for an empty name); false with the error set for an unknown one.
  bool ItemOf(Source& source, const wchar_t* name, int& item);
  bool Passes(Source& source, const Cursor& cursor, uint32_t record) const;
  // Makes a record current (the read counted) or sets the out flag.
  void Land(Cursor& cursor, const Source& source, int64_t record, const wchar_t* order);
  // A step from the current record in an order: +1 toward the end; the record reached, -1 at an end. False when the
  // current record changed under a plain step (`relaxed` false).
  bool Step(Source& source, Cursor& cursor, int item, int direction, bool relaxed, int64_t& reached);
  int64_t FirstFrom(Source& source, const Cursor& cursor, const Order& order, int64_t place, int direction);
  bool ReadFirst(const wchar_t* pszSource, const wchar_t* pszRubrique, bool last, const wchar_t* operation);
  bool ReadNext(const wchar_t* pszSource, const wchar_t* pszRubrique, int direction, bool relaxed,
                const wchar_t* operation);
  bool Search(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pLow, const CValeur* pHigh,
              uint32_t nOptions, bool last, const wchar_t* operation);
  bool Skip(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre, int direction,
            const wchar_t* operation);
  // The place of a record in an order (where it would stand when it is not there).
  int64_t PlaceOf(Source& source, const Order& order, uint32_t record, bool& present);
  std::vector<uint32_t> Visible(Source& source, const Cursor& cursor, const Order& order);
  bool Written(Source& source, Cursor& cursor, bool adding);
  // The text, as `last` holds it when it is the same, else made anew and kept there.
  static std::shared_ptr<const std::wstring> Shared(std::shared_ptr<const std::wstring>& last, const wchar_t* text);

  LONG references_ = 1;
  int32_t windows_ = 0;
  HostError error_;
  std::map<std::wstring, Cursor> cursors_;  // by upper-case source name
  std::map<int32_t, Position> positions_;
  int32_t nextPosition_ = 1;
  std::wstring text_;       // what a text answer points at until the next call
  Cursor* last_ = nullptr;  // the cursor of the source used last, whose state `kQfInfoRecordState` reads
  struct Opened {
    std::wstring name;  // as the caller wrote it
    Cursor* cursor = nullptr;
  };
  Opened opened_;                                                 // the cursor that `Open` found last, in `cursors_`
  std::shared_ptr<const std::wstring> savedSource_, savedOrder_;  // of the position saved last
  HWND window_ = nullptr;                                         // the window handed for the calls after it
};

// Every context alive, so that a reset of the database reaches them.
void ForgetEveryContext();

}  // namespace ox::host::data

#endif  // OX220VM_DATA_DATA_CONTEXT_H
