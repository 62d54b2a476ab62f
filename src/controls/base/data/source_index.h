// An index of the records of one of the application's data sources (a source that the virtual machine finds by
// name), sorted on up to two key items, with a current position and a search key: the data bindings use it to
// find, in order, the records whose first key equals a value.
#ifndef CONTROLS_BASE_DATA_SOURCE_INDEX_H_
#define CONTROLS_BASE_DATA_SOURCE_INDEX_H_

#include <stdint.h>

#include <memory>
#include <vector>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CXError;

namespace ox {

// A record of an application's data source, counted.
class SourceRecord {
 public:
  virtual void AjouteReference() = 0;
  virtual void Libere() = 0;

 protected:
  ~SourceRecord() = default;
};

// Reads one item of the records of a source.
class SourceItemAccessor {
 public:
  virtual bool bLit(SourceRecord& enregistrement, CValeur& valeur, CXError* pclErreur) = 0;
  virtual void Detruit() = 0;

 protected:
  ~SourceItemAccessor() = default;
};

// A data source of the application: its records in the order in which it gives them, and an accessor per item.
class ApplicationSource {
 public:
  // The record at that place of the source's order, with a reference for the caller; null past the last one.
  virtual SourceRecord* pclGetEnregistrement(int64_t nIndice) = 0;
  // An accessor of the named item, which the caller destroys; null when the source has no such item.
  virtual SourceItemAccessor* pclGetAccesseur(const wchar_t* pszRubrique, CXError* pclErreur) = 0;

 protected:
  ~ApplicationSource() = default;
};

// What finds the application's sources by name: the virtual machine's link.
class ApplicationSources {
 public:
  // Null when the application has no source of that name.
  virtual ApplicationSource* pclChercheSource(const wchar_t* pszNom, CXError* pclErreur) = 0;

 protected:
  ~ApplicationSources() = default;
};

}  // namespace ox

class IMachineVirtuelle;
class ISourceVM;

// The virtual machine's link to the application's data sources: each source found by name through the runtime
// interface, kept with a reference until the link goes; its records are the VM's elements, its items their members.
class CLienSourcesVM : public ox::ApplicationSources {
 public:
  explicit CLienSourcesVM(IMachineVirtuelle* pclMachine);
  CLienSourcesVM(const CLienSourcesVM&) = delete;
  CLienSourcesVM& operator=(const CLienSourcesVM&) = delete;
  ~CLienSourcesVM();

  ox::ApplicationSource* pclChercheSource(const wchar_t* pszNom, CXError* pclErreur) override;

 private:
  class Source;
  IMachineVirtuelle* m_pclMachine;
  std::vector<std::unique_ptr<Source>> m_sources;
};

class CIndexSource;

// A place kept in an index: its position and search key, for that index alone.
struct stSignetIndex {
  int64_t nPosition = -1;
  CValeur cle;
  const CIndexSource* pclIndex = nullptr;
};

// The index finds its source by name through a link: the virtual machine's (`CLienSourcesVM`), or any other that
// its caller gives.
class CIndexSource {
 public:
  explicit CIndexSource(ox::ApplicationSources* pclLien) : m_pclLien(pclLien) {}
  CIndexSource(const CIndexSource&) = delete;
  CIndexSource& operator=(const CIndexSource&) = delete;
  ~CIndexSource() { Vide(); }

  // Takes every record of the source, with its two keys (an empty name: no key), in the order of the keys, then
  // of the source. False when the source, an item or a key's read fails.
  bool Construit(const wchar_t* pszSource, const wchar_t* pszCle1, const wchar_t* pszCle2, CXError* pclErreur);
  // Whether the entry at that place has the search key as its first key; every entry without a search key.
  bool bCorrespond(int64_t nIndice) const;
  // Searches the current key again, then keeps the value as the key (an empty text takes the type of the keys).
  bool Positionne(const CValeur& valeur);
  // Stands on the first entry whose first key is the search key (on the first entry without a key).
  bool Recherche();
  // Moves to the next entry and answers its record, with a reference, while it has the search key; null, and no
  // position, after the last one.
  ox::SourceRecord* pclSuivant();
  // A bookmark of the position and the search key, which `bRestaurePosition` takes back.
  std::unique_ptr<stSignetIndex> pclMarque() const;
  // Takes the bookmark's position and key and destroys it; a bookmark of another index is refused and left alone.
  bool bRestaurePosition(std::unique_ptr<stSignetIndex>& pSignet);
  // Reads an item of the current entry's record.
  bool bLitRubrique(CValeur& valeur, const wchar_t* pszRubrique, CXError* pclErreur);
  ox::ApplicationSource* pclGetSource();
  // Releases every record and key; the index is empty.
  void Vide();

  int64_t nGetPosition() const { return m_nPosition; }
  int64_t nGetNombre() const { return static_cast<int64_t>(m_entrees.size()); }

 private:
  struct Entree {
    int64_t nSequence = -1;  // the source's order, from 0; -1 for a search probe
    CValeur cle1;
    CValeur cle2;
    ox::SourceRecord* pclEnregistrement = nullptr;  // one reference
    int32_t nReserve = 0;
  };
  // -1, 0 or 1: by the first key, then (unless one is a probe) by the second key and the source's order.
  static int32_t nCompare(const Entree& a, const Entree& b);

  ox::ApplicationSources* m_pclLien;
  CChaine m_sSource;
  CChaine m_sCle1;
  CChaine m_sCle2;
  std::vector<std::unique_ptr<Entree>> m_entrees;
  int64_t m_nPosition = -1;
  CValeur m_cle;
};

#endif  // CONTROLS_BASE_DATA_SOURCE_INDEX_H_
