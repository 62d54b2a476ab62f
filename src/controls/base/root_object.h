// CObjet: the root of every object that the VM can name.
#ifndef CONTROLS_BASE_ROOT_OBJECT_H_
#define CONTROLS_BASE_ROOT_OBJECT_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/root_object.h>

#include "controls/base/property.h"
#include "core/colours/colour.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"

namespace ox {
class ObjectServices;
class PropertyTable;
class WeakAnchor;
}  // namespace ox

class CChaine;
class CChaineVM;
class CChamp;
class CContexteApplication;
class CElementDefaut;
class CFenetre;
class CFluxMemoire;
class CPolice;
class CRecepteurValeur;
class CValeur;
class CXError;

namespace ox {
// Numbers of the identifier lists of `CObjet::bSupporteIdentifiant` and of `CObjet::bEstDansListe`.
inline constexpr int32_t kIdentifierListFirst = 0;
inline constexpr int32_t kIdentifierListSecond = 1;
// The mark that ends an identifier list, and the one that ends the capability list.
inline constexpr int32_t kEndOfIdentifierList = -1;
inline constexpr int32_t kEndOfCapabilityList = 0;
// High half of a capability code that `CObjet::bSupporte` looks up in the capability list.
inline constexpr uint32_t kCapabilityCodeHigh = 1;
// Find kind of `CObjet::pclChercheObjet` that never matches the object's own name.
inline constexpr int32_t kFindKindNeverSelf = 4;
// Code page of the name written through property 0.
inline constexpr uint32_t kNameCodePage = 1252;
// The colour argument of `CObjet::SetPolice` that keeps the current colour.
inline constexpr uint32_t kKeepColour = ox::kCouleurNonFixee;
}  // namespace ox

// The root of every element, control, window, menu option and of the application object: one reference count,
// a name, a 64-bit instance identifier, the interface object handed to other modules, and property access by
// number. Its first six operations are the boundary's `IObjetRacine`; the rest is ours.
//
// Lifetime: born with one reference; `AjouteReference` and `nLibereReference` move the count (interlocked while
// the VM reports a multi-threaded run); the release that reaches 0 destroys the object once, through `Detruit`
// with the free flag. References taken and dropped while the object is being destroyed never destroy it again.
//
// Properties: `SetProprieteParId` and `GetProprieteParId` are the two entries. Both run the entry of the number in
// the table of the object's class (`TableProprietes`, an `ox::PropertyTable` over its base's); the root's table
// answers the few properties that every object has (name, full name, the native readers, greyed, the font) and
// every other number throws `CXPropNomImplemente`. `bSetProprieteParId` / `bGetProprieteParId` are the guarded
// forms that turn both exceptions into the caller's error record.
//
// The root is never created alone: a derived class completes it and makes its interface object.
//
// Virtual operations: a function is virtual when a class overrides it.
class CObjet : public IObjetRacine {
 public:
  CObjet(const CObjet&) = delete;
  CObjet& operator=(const CObjet&) = delete;

  // IObjetRacine. `Detruit` runs the destructors; bit 0 of the flags then frees the block.
  void OXTHISCALL Detruit(uint32_t nFlags) override;
  void OXTHISCALL Neutre1() override {}
  // Makes the interface object through `pclCreeInterface` when there is none, then adds one reference to this
  // object, which the holder of the interface object owns.
  void* OXTHISCALL pclGetInterface() override;
  int32_t OXTHISCALL AjouteReference() override;
  int32_t OXTHISCALL nLibereReference() override;
  // Each concrete family makes its own interface object (controls a `CInterfaceChamp`, elements theirs).
  void* OXTHISCALL pclCreeInterface() override = 0;

  int32_t nGetReferences() const { return m_nReferences; }
  void* pclGetInterfaceExistante() const { return m_pclInterface; }
  // For a destructor that destroys the interface object it made: the object no longer has one.
  void OublieInterface() { m_pclInterface = nullptr; }
  // The anchor of this object's weak references (`ox::WeakReference`), made on first need.
  ox::WeakAnchor* pclAncreFaible();

  // Abandoned: the object's owner let it go (its window closed, it was removed from its container), though
  // references to it may remain. A `KeepAlive` reads it to say whether to go on.
  void MarqueAbandonne() { m_bAbandonne = true; }
  bool bAbandonne() const { return m_bAbandonne; }

  // Identity and name.
  // The name, or the empty text; "(NULL)" through `pszGetNomDe` on a null object.
  const wchar_t* pszGetNom() const { return m_sNom.pszOuVide(); }
  static const wchar_t* pszGetNomDe(const CObjet* pclObjet);
  virtual void SetNom(const wchar_t* pszNom);
  // Whether the name equals the text, ignoring case.
  bool bEstNomme(const wchar_t* pszNom) const;
  void GetNomDans(CChaine& sDestination) const;
  uint64_t nGetIdentifiant() const { return m_nIdentifiant; }
  // A description's own identifier replaces the generated one.
  void SetIdentifiant(uint64_t nIdentifiant) { m_nIdentifiant = nIdentifiant; }
  bool bAIdentifiant(uint64_t nIdentifiant) const { return m_nIdentifiant == nIdentifiant; }
  // The time's 28 low bits plus the process base in the high half; a 16-bit counter and the tick count's low
  // 16 bits in the low half.
  static uint64_t GenereIdentifiant();

  // Kind.
  virtual int32_t nGetType() const = 0;
  // Number of the module text that names the object's kind (a window 737); the label itself comes from the
  // host's texts or ours (`sGetTexteHote`, `GetLibelleType`).
  virtual int32_t nGetIdTexteType() const = 0;
  CChaine& sGetTexteHote(CChaine& sDestination) const;
  void GetLibelleType(CChaineVM& sDestination) const;

  // Capabilities and identifier lists. Each list is ended by its mark (above).
  virtual const int32_t* pnGetListeNumeros1() const;
  virtual const int32_t* pnGetListeNumeros2() const;
  virtual const int32_t* pnGetListeCapacites() const;
  bool bSupporte(uint32_t nCode) const;
  bool bSupporteIdentifiant(int32_t nIdentifiant, int32_t nListe) const;
  bool bEstDansListe(int32_t nIdentifiant, int32_t nListe) const { return bSupporteIdentifiant(nIdentifiant, nListe); }

  // Relatives. The root's answers: the object's control is none, its parent is its control's window (as a
  // control interface), its window is its control's window.
  virtual CChamp* pclGetChamp();
  virtual CObjet* pclGetParent();
  // The control interface of the window that holds the object, or null.
  CChamp* pclGetFenetre();
  void* pclGetInterfaceParent();
  // The cast through which the language functions recognise a control group; null for other objects.
  virtual CElementDefaut* pclCommeGroupe() { return nullptr; }
  // The cast that tells a control: a control answers itself, every element null.
  virtual CChamp* pclCommeChamp() { return nullptr; }
  // The casts through which the language functions recognise a menu or menu option, a table column (its
  // `pclGetChamp` is the control that owns it) and the element of factory type 62 (its `pclGetFenetre` is the window
  // that its owner records): each answers the object when it is one, else null.
  virtual CObjet* pclCommeMenu() { return nullptr; }
  virtual CObjet* pclCommeColonne() { return nullptr; }
  virtual CObjet* pclCommeElementType62() { return nullptr; }
  // The element at an index (the language's index access), with one reference for the caller, or null: not
  // available (10016) unless the class has one.
  virtual CObjet* pclGetElementIndice(int32_t nIndice);
  // The common table of the object's child-control container: null unless the object is a window or a container.
  virtual void* pclGetInterfaceConteneur();
  // The interface object of the complete object with one reference: null for an element, a control's own.
  virtual void* pclGetInterfaceObjetComplet();
  // The object's native window handle: null unless it has one (a control's, a column's cell control's).
  virtual HWND hGetFenetreSysteme();
  // The object-services interface handed to other modules in place of the object, made on first need; it holds
  // no reference and dies with the object.
  void* pclGetServices();
  // The word that the object keeps for whoever holds its interface object (0 at construction; a control keeps
  // its own).
  virtual int32_t nGetMotAttache() { return m_nMotAttache; }
  virtual int32_t SetMotAttache(int32_t nValeur) { return m_nMotAttache = nValeur; }
  // The object that bears a name, of a kind; the root answers itself when its own name matches (never for kind
  // 4). Containers and windows search their children.
  virtual CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre);
  CObjet* pclChercheEnfant(const wchar_t* pszNom, int32_t nGenre);
  // "Parent.Name" down from the outermost parent; the name alone without a parent or when the parent is the
  // object itself.
  virtual void GetNomComplet(CChaine& sDestination);
  // The full name after its first point.
  void GetNomDansFenetre(CChaineVM& sDestination);
  // The parent's data context, or the application's default one without a parent.
  virtual void* pclGetContexteDonnees();
  CChamp* pclGetInterfaceFenetre();
  HWND hGetHwndFenetre();
  // The window's acceptance flag, or true without a window.
  bool bFenetreAccepte();

  // Font (bodies with the fonts). A class with a font answers it; the root has none, so that the font properties
  // then answer zero values and their setters do nothing. `SetPolice` replaces the font by a 96-DPI LOGFONTW
  // and a colour (ox::kKeepColour keeps the current one).
  virtual CPolice* pclGetPolice();
  virtual void SetPolice(const LOGFONTW& police, uint32_t nCouleur);
  // The font's description (and DPI when asked); false, the description cleared, without a font.
  bool bGetLogFont(LOGFONTW& police, int32_t* pnDpi);
  // The font's handle (realised when needed) with its DPI and colour; without a font: null, 96 and 0.
  HFONT hGetPoliceEtCouleur(int32_t* pnDpi, uint32_t* pnCouleur);
  // The character set of a code page applied through property 121, unless the code page has none.
  void SetPageCode(uint32_t nPageCode, bool bForce);
  void SetPageCodeForce(uint32_t nPageCode) { SetPageCode(nPageCode, true); }
  // The code page of the object's texts; controls and menu options answer their own.
  virtual uint32_t nGetPageCode();
  // Reads a description text in code page 1252 for encoding 1, else in the object's code page.
  void LitChaineCP(CFluxMemoire& flux, CChaine& sDestination);

  // The events of the application raised when the object gains the focus (for a reason, `ox::FocusReason`) or
  // loses it; false when the application's code refuses. An object without such events accepts.
  virtual bool bEvenementEntree(int32_t /*nRaison*/) { return true; }
  virtual bool bEvenementSortie() { return true; }

  // The VM's object of the object's full name through its control's execution context, with a reference (an
  // IObjetVM released by the caller); null without context.
  void* pclGetObjetVM();
  // Hands an event to the execution context of the object's control: the identifier's halves, the event number
  // (16 bits) and the object's event cookie; true when the application has code for it.
  bool bEnvoieEvenement(int32_t nEvenement);

  // Errors.
  // Raises 10016 with the object's name: the operation is not available for this object.
  [[noreturn]] void ErreurNonDisponible() const;

  // Property access by number, through the object's table; a class with a table of its own declares it with
  // `OX_PROPERTY_TABLE` (`property_table.h`) and overrides neither.
  virtual void SetProprieteParId(Property nPropriete, CValeur& valeur);
  virtual void GetProprieteParId(Property nPropriete, CValeur& resultat);
  // The table of the object's class, and the root's own.
  virtual const ox::PropertyTable& TableProprietes() const;
  static const ox::PropertyTable& ProprietesClasse();
  // Guarded forms: true on success; otherwise false with the error copied into the record (which may be null):
  // the accessor's own `CXError`, or for a missing property 10017 (property name, object name, kind label), or
  // for the value (property 1) 10020 on writing and 10021 on reading. After reading the value, its blank flag is
  // cleared.
  bool bSetProprieteParId(Property nPropriete, CValeur& valeur, CXError* pclErreur);
  bool bGetProprieteParId(Property nPropriete, CValeur& resultat, CXError* pclErreur);
  // Copies a property from source to target when target and reference differ; `*pbChange` says whether it did.
  static void CopieProprieteSiDifferente(Property nPropriete, CObjet& cible, CObjet& reference, CObjet& source,
                                         bool* pbChange);

  // Native readers behind the root's getters of properties 1, 73, 26, 22, 24, 8, 9, 11 and 10. The root's bodies
  // throw `CXPropNomImplemente` for their property: an object answers only what it has.
  virtual void LitValeur(CRecepteurValeur& recepteur);
  virtual bool bEstVisible();
  virtual int32_t nGetNombreElements();
  virtual int32_t nGetEtat();
  virtual bool bGetEtatCoche();
  virtual int32_t nGetX();
  virtual int32_t nGetY();
  virtual int32_t nGetLargeur();
  virtual int32_t nGetHauteur();

  // The language's memory report: the name's length plus 56 unless bit 0 of the options is set.
  virtual int32_t nGetTailleEstimee(uint32_t nOptions);

 protected:
  CObjet();
  virtual ~CObjet();
  // For an object whose first holder takes the first reference.
  void SetReferencesInitiales(int32_t nReferences) { m_nReferences = nReferences; }

 private:
  // The entries of the font properties 80 and 112 to 121 in the root's table (bodies with the fonts).
  static void DeclareProprietesPolice(ox::PropertyTable& table);

  // The count after the last release: references taken and dropped during the destruction stay far from 0.
  static constexpr int32_t kReferencesWhileDying = INT32_MIN / 2;

  int32_t m_nReferences = 1;  // interlocked through a volatile view while the VM runs several threads
  void* m_pclInterface = nullptr;
  CChaine m_sNom;
  uint64_t m_nIdentifiant;
  ox::WeakAnchor* m_pclAncre = nullptr;
  ox::ObjectServices* m_pclServices = nullptr;
  bool m_bAbandonne = false;
  int32_t m_nMotAttache = 0;
  int32_t m_nCookieEvenement = 0;
};

// In the public part of a class's declaration: the class has a table of properties over its base's, built by
// `ProprietesClasse()` in its source file (see `ox::PropertyTable`, `property_table.h`), and its objects answer
// by it.
#define OX_PROPERTY_TABLE                             \
  static const ox::PropertyTable& ProprietesClasse(); \
  const ox::PropertyTable& TableProprietes() const override { return ProprietesClasse(); }

// When A's name equals B's (exactly, case included), A takes C's name. Serves the renaming of an object that others
// were named after.
void RenommeSiEgal(CObjet& objetA, const CObjet& objetB, const CObjet& objetC);

#endif  // CONTROLS_BASE_ROOT_OBJECT_H_
