// The list box's part of a window description, after the common part of the control and its style element. The
// writer always writes the current version; the reader takes every version from 602 on, gives each field that an
// older record lacks its default, skips the fields of newer versions inside the block, and changes nothing of the
// list when the record is damaged.
#include <stddef.h>

#include <utility>

#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_view.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/list_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// The versions from which each field is in the record.
constexpr uint32_t kVersionBulles = 603, kVersionAscenseurs = 604, kVersionColonnes = 605, kVersionSens = 606,
                   kVersionLigneVide = 607, kVersionValeurLiaison = 608, kVersionValeurCachee = 609,
                   kVersionProportionnel = 610, kVersionAjuste = 611, kVersionBloc = 612, kVersionMemorisee = 613,
                   kVersionEllipse = 614, kVersionBascule = 615, kVersionModeContenu = 616, kVersionOptionsTri = 617,
                   kVersionUtf8 = 618, kVersionPixel = 619, kVersionPixelForce = 620, kVersionBullesLignes = 621,
                   kVersionSurvol = 622, kVersionMasque = 623, kVersionReglages = 624;

// The ellipsis flags of DrawText that a row text style keeps among its extra format flags.
constexpr uint32_t kEllipses = DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS;

// VM type codes that a typed value block reads as a text.
constexpr uint8_t kTypeChaineVM = 16, kTypeTexte = 110;

// The text codes of each family in code order; a record's empty text of one of the first kinds of its family
// reads as no value.
using ox::TypeCode;
constexpr TypeCode kTextesLarges[] = {TypeCode::kVmString, TypeCode::kTextW20, TypeCode::kCharW, TypeCode::kHeapTextW};
constexpr TypeCode kTextesOctets[] = {TypeCode::kChar8,   TypeCode::kHeapText8, TypeCode::kVmString8,
                                      TypeCode::kTextA21, TypeCode::kTextA22,   TypeCode::kTextA23,
                                      TypeCode::kTextA134};
constexpr int32_t kPremiersLargesSansValeur = 3, kPremiersOctetsSansValeur = 2;

// Whether the code is one of the first n codes of the family.
template <size_t N>
bool bParmiPremiers(uint8_t nCode, const TypeCode (&famille)[N], int32_t n) {
  // Both bounds count: n limits the search to the head of the family, and N keeps it inside the
  // array. With n = 3, kHeapTextW, the fourth wide code, isn't found, so an empty text of that
  // kind keeps its type.
  for (int32_t i = 0; i < n && i < int32_t(N); ++i)
    if (uint8_t(famille[i]) == nCode) return true;
  return false;
}

// The mask kinds whose mask text the record keeps: time, date and duration.
bool bTypeDateHeure(int32_t nType) { return nType == 2 || nType == 3 || nType == 5; }

// Any nonzero word counts as true, so a flag field filled from here holds exactly 0 or 1.
bool bMot(CFluxMemoire& flux) { return ox::nLitMot(flux) != 0; }
void EcritBooleen(CFluxMemoire& flux, int32_t b) { flux.EcritEntier(b ? 1 : 0); }

// A typed value: the low byte of its type (0: no value, and nothing follows), the size of its raw form, then its
// text for a value of the text family that has one, or the raw bytes.
void EcritValeurTypee(CFluxMemoire& flux, const CValeur& valeur) {
  const uint8_t nCode = valeur.nCode();
  flux.EcritEntier(nCode);
  if (nCode == 0) return;
  CChaineVMA octets;
  // When the raw form can't be had, the size is written as 0 and no bytes follow, so the record
  // stays well formed.
  const bool bOctets = valeur.nGetTamponVM(octets) == 0;
  const uint32_t nTaille = bOctets ? uint32_t(octets.nLongueur()) : 0;
  // A string value writes its size first and then its text. The size is that of the raw form, not
  // the length of the UTF-8 text that follows. A string value that yields no text falls through to
  // the raw bytes below.
  if (valeur.bEstChaine()) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    if (pszTexte) {
      flux.EcritEntier(nTaille);
      flux.EcritChaineUTF8(pszTexte, true);
      return;
    }
  }
  flux.EcritEntier(nTaille);
  if (nTaille) flux.Ecrit(octets.pszTexte(), nTaille);
}

// Reads the code, then the size, then a text or raw bytes. A code of 0 empties the value and
// consumes nothing more. A bad record ends in an exception, raised before the caller's value is
// assigned.
void LitValeurTypee(CFluxMemoire& flux, CValeur& valeur) {
  const uint32_t nCode = ox::nLitMot(flux) & 0xFF;
  if (nCode == 0) {
    valeur.Vide();
    return;
  }
  const uint32_t nTaille = ox::nLitMot(flux);
  if (nCode == kTypeChaineVM || nCode == kTypeTexte) {
    CChaine sTexte;
    // The position is kept because a failed text read may already have moved the stream; the raw
    // path below must start from the first byte after the size.
    const uint32_t nDebut = flux.nPosition();
    if (flux.bLitChaineCP(sTexte, ox::kTextTaggedOrEmpty, ox::kLegacyCodePage)) {
      // An empty text still gives a value of the string type rather than no value. Whether it then
      // counts as no value is decided later, in CopieValeurDescription.
      if (sTexte.bVide()) {
        valeur.ForceType(kTypeChaineVM);
      } else {
        // A string of the virtual machine when it can make one; the text as it is otherwise.
        valeur.SetChaine(sTexte.psz());
        valeur.nConvertitType(kTypeChaineVM);
      }
      // Only the null and blank bits are cleared; the type code and the other bits stay. A value
      // that was stored with a type must not come back marked as null or blank.
      valeur.FixeType(uint16_t(valeur.nType() & ~uint16_t(VAL_NULL | VAL_BLANC)));
      return;
    }
    flux.Positionne(int32_t(nDebut), ox::kSeekFromStart);
  }
  // This test has to come before LitOctets, which gets a bare pointer into the stream: a damaged
  // size would otherwise make it read past the end.
  if (nTaille > flux.nReste()) ox::ThrowRecordCut(nTaille, flux.nReste());
  CValeur lue;
  if (!lue.LitOctets(uint16_t(nCode), flux.pPosition(), nTaille)) ox::ThrowInvalidRecord(nCode);
  // LitOctets worked on the pointer and left the stream where it was, so the bytes are stepped
  // over here; the next field would otherwise be read from inside the value.
  flux.Positionne(int32_t(nTaille), ox::kSeekFromCurrent);
  lue.FixeType(uint16_t(lue.nType() & ~uint16_t(VAL_NULL | VAL_BLANC)));
  valeur = lue;
}

// What a record gives, read whole before the list takes it.
struct PartieListe {
  int32_t bMultiSelection = 0;
  // Decides the content mode only for records before 616; later ones store the mode itself and
  // this flag is read just to keep the position right.
  int32_t bLignesMemoire = 0;
  int32_t bRemplissageManuel = 0;
  CChaine sContenuInitial, sSource, sRubriqueParcours, sRubriqueAffichee, sRubriqueMemorisee;
  int32_t bParcoursCroissant = 1;
  int32_t bTrie = 0;
  int32_t bBulleDefilement = 1;
  int32_t bParcoursSansFin = 0;
  int32_t nModeAscenseurVertical = ox::kListBarAsNeeded;
  int32_t nModeAscenseurHorizontal = ox::kListBarAsNeeded;
  int32_t nNbColonnes = 1;
  int32_t bLigneVide = 0;
  CChaine sTexteLigneVide, sValeurLigneVide;
  // Tells a record that stores no link value from one that stores an empty one: the first leaves
  // the list's link value as it is, the second empties it.
  bool bValeurLiaison = false;
  CValeur valeurLiaison;
  int32_t bValeurCachee = 1;
  int32_t bAscenseurProportionnel = 0;
  int32_t bAjusteLignesLiees = 0;
  int32_t bValeurMemorisee = 0;
  // Set when the record holds ellipsis flags, since an nEllipse of 0 is also a real setting, which
  // removes the ellipsis from the styles.
  bool bEllipse = false;
  uint32_t nEllipse = 0;
  int32_t bBasculeSelection = 0;
  int32_t nModeContenu = ox::kListRowsInMemory;
  int32_t nMaxLignesSource = 0;
  int32_t nOptionsTri = -1;
  // Without this field in the record the list keeps its present m_bTextesUtf8, unlike most fields,
  // which take the default given here.
  bool bUtf8Lu = false;
  int32_t bTextesUtf8 = 0;
  int32_t bDefilementPixel = 1;
  int32_t bDefilementPixelForce = 0;
  int32_t bBullesLignes = 1;
  int32_t nSelectionSurvol = -1;
  int32_t bMasque = 0;
  int32_t nTypeSaisie = 0;
  CValeur valMasque;
  int32_t nOptionSaisie = 0;
  CChaine sMasqueDateHeure;
  int32_t nReglageExterne1 = 0;
  int32_t nReglageExterne2 = 0;
};
}  // namespace

void CChampListe::SauveDescriptionType(CFluxMemoire& flux) { EcritDescription(flux); }

// The result can be dropped: the reader returns only true, and a bad record is reported by an
// exception.
void CChampListe::ChargeDescriptionType(CFluxMemoire& flux) { bChargeDescription(flux); }

// The fields carry no tags, so their order and types are the format: bChargeDescription must read
// them in this same sequence. A new field goes at the end, with a new version constant and a test
// on it in the reader.
void CChampListe::EcritDescription(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  const uint32_t nPageCode = nGetPageCodeListe();
  flux.EcritEntier(ox::kListVersion);
  EcritBooleen(flux, m_bMultiSelection);
  // Repeats in short what m_nModeContenu says further down, and holds the place of the flag that
  // every version has here.
  EcritBooleen(flux, m_nModeContenu == ox::kListRowsInMemory);
  EcritBooleen(flux, m_bRemplissageManuel);
  flux.EcritChaineUTF8(m_sContenuInitial.psz(), true);
  for (const CChaine* ps : {&m_sSource, &m_sRubriqueParcours}) flux.EcritChaineUTF8(ps->psz(), true);
  EcritBooleen(flux, m_bParcoursCroissant);
  for (const CChaine* ps : {&m_sRubriqueAffichee, &m_sRubriqueMemorisee}) flux.EcritChaineUTF8(ps->psz(), true);
  EcritBooleen(flux, m_bTrie);
  EcritBooleen(flux, m_bBulleDefilement);
  EcritBooleen(flux, m_bParcoursSansFin);
  ox::EcritSigne(flux, m_nModeAscenseurVertical);
  ox::EcritSigne(flux, m_nModeAscenseurHorizontal);
  ox::EcritSigne(flux, m_nNbColonnes);
  EcritBooleen(flux, m_bLigneVide);
  // The two texts exist only behind a true flag; the reader makes the same test, so both sides
  // must change together.
  if (m_bLigneVide) {
    flux.EcritChaineUTF8(m_sTexteLigneVide.psz(), true);
    flux.EcritChaineUTF8(m_sValeurLigneVide.psz(), true);
  }
  EcritValeurTypee(flux, m_clLiaison.ValeurPropre());
  EcritBooleen(flux, m_bValeurCachee);
  EcritBooleen(flux, m_bAscenseurProportionnel);
  EcritBooleen(flux, m_bAjusteLignesLiees);
  // What is written from here to the end of the method belongs to the block, which the reader
  // opens from version 612 on. The fields above it have to stay outside.
  const ox::BlocEcrit bloc(flux);
  EcritBooleen(flux, m_bValeurMemorisee);
  CElementStyleListe* pclStyle = pclGetStyleListe();
  // Only the normal row style is consulted, and a list without a style writes 0. On reading, the
  // same flags go to both the normal and the second row style.
  flux.EcritEntier(pclStyle ? pclStyle->ligne.styleNormal.nGetFormatSupplementaire() & kEllipses : 0);
  EcritBooleen(flux, m_bBasculeSelection);
  ox::EcritSigne(flux, m_nModeContenu);
  ox::EcritSigne(flux, m_nMaxLignesSource);
  ox::EcritSigne(flux, m_nOptionsTri);
  EcritBooleen(flux, m_bTextesUtf8);
  EcritBooleen(flux, m_bDefilementPixel);
  EcritBooleen(flux, m_bDefilementPixelForce);
  EcritBooleen(flux, m_bBullesLignes);
  ox::EcritSigne(flux, m_nSelectionSurvol);
  const bool bMasque = bAMasque();
  EcritBooleen(flux, bMasque);
  if (bMasque) {
    ox::EcritSigne(flux, m_nTypeSaisie);
    // The code is tested first so that a mask without a value isn't taken for a number; it is then
    // written as a null text.
    EcritEntierOuTexte(flux, m_valMasque, m_valMasque.nCode() != 0 && m_valMasque.bEstNumerique(), int32_t(nPageCode));
    ox::EcritSigne(flux, m_nOptionSaisie);
    // The text is written for every kind of mask, as null when the kind isn't 2, 3 or 5, so that
    // the reader can take it without looking at the kind.
    flux.EcritChaineUTF8(bTypeDateHeure(m_nTypeSaisie) ? m_sMasqueDateHeure.psz() : nullptr, true);
  }
  ox::EcritSigne(flux, m_nReglageExterne1);
  ox::EcritSigne(flux, m_nReglageExterne2);
}

// A leading flag says which form follows, 1 for a signed integer and 0 for a text, and
// LitEntierOuTexte chooses by it. A value without a code goes out as a null text.
void CChampListe::EcritEntierOuTexte(CFluxMemoire& flux, const CValeur& valeur, bool bEntier, int32_t nPageCode) {
  EcritBooleen(flux, bEntier);
  if (bEntier) {
    ox::EcritSigne(flux, nValeurEntier(valeur));
    return;
  }
  CValeur porteur;
  flux.EcritChaineUTF8(valeur.nCode() ? pszValeurEnChaine(valeur, porteur, nPageCode) : nullptr, true);
}

void CChampListe::LitEntierOuTexte(CFluxMemoire& flux, CValeur& valeur) {
  if (bMot(flux)) {
    valeur.SetEntier(ox::nLitMotSigne(flux));
    return;
  }
  CChaine sTexte;
  ox::LitTexte(flux, sTexte);
  valeur.SetChaine(sTexte.pszOuVide());
}

// Turns an empty text into no value when its code is among the first three wide kinds or the first
// two 8-bit kinds; any other value, including an empty text of the remaining kinds, is copied
// unchanged.
void CChampListe::CopieValeurDescription(const CValeur& source, CValeur& destination) {
  const uint8_t nCode = source.nCode();
  if ((bParmiPremiers(nCode, kTextesLarges, kPremiersLargesSansValeur) ||
       bParmiPremiers(nCode, kTextesOctets, kPremiersOctetsSansValeur)) &&
      bValeurTexteVide(source)) {
    destination.Vide();
    return;
  }
  destination = source;
}

// Reads the common part, then fills a PartieListe field by field, and assigns the list's own
// fields only after the last read. Reads that can throw must therefore stay above the first
// assignment.
bool CChampListe::bChargeDescription(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  const uint32_t nPageCode = nGetPageCodeListe();
  const uint32_t v = nLitVersion(flux, ox::kListVersionLowest, ox::kListVersionHighest);
  PartieListe p;
  p.bMultiSelection = bMot(flux);
  p.bLignesMemoire = bMot(flux);
  p.bRemplissageManuel = bMot(flux);
  // The initial contents and the empty row's text are read with the list's code page; the other
  // texts of this part are read without it.
  ox::LitTexte(flux, p.sContenuInitial, nPageCode);
  ox::LitTexte(flux, p.sSource);
  ox::LitTexte(flux, p.sRubriqueParcours);
  // The direction came with version 606 but sits between older fields, as the writer places it.
  // Moving this line to the other late fields would shift every read after it.
  if (v >= kVersionSens) p.bParcoursCroissant = bMot(flux);
  ox::LitTexte(flux, p.sRubriqueAffichee);
  ox::LitTexte(flux, p.sRubriqueMemorisee);
  p.bTrie = bMot(flux);
  if (v >= kVersionBulles) {
    p.bBulleDefilement = bMot(flux);
    p.bParcoursSansFin = bMot(flux);
  }
  if (v >= kVersionAscenseurs) {
    p.nModeAscenseurVertical = ox::nLitMotSigne(flux);
    p.nModeAscenseurHorizontal = ox::nLitMotSigne(flux);
  }
  if (v >= kVersionColonnes) p.nNbColonnes = ox::nLitMotSigne(flux);
  if (v >= kVersionLigneVide) {
    p.bLigneVide = bMot(flux);
    if (p.bLigneVide) {
      ox::LitTexte(flux, p.sTexteLigneVide, nPageCode);
      ox::LitTexte(flux, p.sValeurLigneVide);
    }
  }
  if (v >= kVersionValeurLiaison) {
    LitValeurTypee(flux, p.valeurLiaison);
    p.bValeurLiaison = true;
  }
  if (v >= kVersionValeurCachee) p.bValeurCachee = bMot(flux);
  if (v >= kVersionProportionnel) p.bAscenseurProportionnel = bMot(flux);
  if (v >= kVersionAjuste) p.bAjusteLignesLiees = bMot(flux);
  // Declared for every version because it is tested again at the end, but opened only from 612 on;
  // older records have their fields directly in the stream.
  ox::BlocLu bloc(flux);
  if (v >= kVersionBloc) bloc.Ouvre();
  // Before 613 the flag follows from the remembered item: a record of version 612 that names one
  // gives 1, and one with an empty name gives 0.
  p.bValeurMemorisee = v >= kVersionMemorisee ? bMot(flux) : !p.sRubriqueMemorisee.bVide();
  if (v >= kVersionEllipse) {
    p.nEllipse = ox::nLitMot(flux) & kEllipses;
    p.bEllipse = true;
  }
  if (v >= kVersionBascule) p.bBasculeSelection = bMot(flux);
  if (v >= kVersionModeContenu) {
    p.nModeContenu = ox::nLitMotSigne(flux);
    p.nMaxLignesSource = ox::nLitMotSigne(flux);
  } else {
    p.nModeContenu = p.bLignesMemoire ? ox::kListRowsInMemory : ox::kListRowsBound;
  }
  // The mode is checked before the list is touched. The test relies on the modes being
  // consecutive, with kListRowsInMemory the lowest and kListRowsOfVariable the highest, so a new
  // mode must keep to that.
  if (p.nModeContenu < ox::kListRowsInMemory || p.nModeContenu > ox::kListRowsOfVariable)
    ox::ThrowInvalidRecord(uint32_t(p.nModeContenu));
  if (v >= kVersionOptionsTri) p.nOptionsTri = ox::nLitMotSigne(flux);
  if (v >= kVersionUtf8) {
    p.bTextesUtf8 = ox::nLitMot(flux) & 1;
    p.bUtf8Lu = true;
  }
  if (v >= kVersionPixel) p.bDefilementPixel = bMot(flux);
  if (v >= kVersionPixelForce) p.bDefilementPixelForce = bMot(flux);
  if (v >= kVersionBullesLignes) p.bBullesLignes = bMot(flux);
  if (v >= kVersionSurvol) p.nSelectionSurvol = ox::nLitMotSigne(flux);
  if (v >= kVersionMasque) {
    p.bMasque = bMot(flux);
    if (p.bMasque) {
      p.nTypeSaisie = ox::nLitMotSigne(flux);
      LitEntierOuTexte(flux, p.valMasque);
      p.nOptionSaisie = ox::nLitMotSigne(flux);
      ox::LitTexte(flux, p.sMasqueDateHeure);
    }
  }
  if (v >= kVersionReglages) {
    p.nReglageExterne1 = ox::nLitMotSigne(flux);
    p.nReglageExterne2 = ox::nLitMotSigne(flux);
  }
  // Closing comes after the last known field, which lets the stream pass what a newer version
  // added to the block. A block that was never opened has nothing to close.
  if (bloc.nTaille() != 0) bloc.Ferme();

  // The whole part was read: the list takes it.
  m_bMultiSelection = p.bMultiSelection;
  m_bRemplissageManuel = p.bRemplissageManuel;
  m_sContenuInitial = std::move(p.sContenuInitial);
  m_sSource = std::move(p.sSource);
  // Copied here and moved on the next line: the two must keep this order, or the current browsing
  // item would be taken from an emptied string.
  m_sRubriqueParcours = p.sRubriqueParcours;
  m_sRubriqueParcoursInitiale = std::move(p.sRubriqueParcours);
  m_bParcoursCroissant = p.bParcoursCroissant;
  m_sRubriqueAffichee = std::move(p.sRubriqueAffichee);
  m_sRubriqueMemorisee = std::move(p.sRubriqueMemorisee);
  m_bTrie = p.bTrie;
  m_bBulleDefilement = p.bBulleDefilement;
  // Endless browsing belongs to the derived controls.
  m_bParcoursSansFin = nGetType() == ox::kListType ? 0 : p.bParcoursSansFin;
  m_nModeAscenseurVertical = p.nModeAscenseurVertical;
  m_nModeAscenseurHorizontal = p.nModeAscenseurHorizontal;
  m_nNbColonnes = p.nNbColonnes;
  m_bLigneVide = p.bLigneVide;
  m_sTexteLigneVide = std::move(p.sTexteLigneVide);
  m_sValeurLigneVide = std::move(p.sValeurLigneVide);
  if (p.bValeurLiaison) CopieValeurDescription(p.valeurLiaison, m_clLiaison.ValeurPropre());
  m_bValeurCachee = p.bValeurCachee;
  m_bAscenseurProportionnel = p.bAscenseurProportionnel;
  m_bAjusteLignesLiees = p.bAjusteLignesLiees;
  m_bValeurMemorisee = p.bValeurMemorisee;
  CElementStyleListe* pclStyle = pclGetStyleListe();
  // The old ellipsis bits are removed before the new ones are added, and other extra flags
  // survive. With extra flags 0x48010 and a record value of 0x8000, clearing leaves 0x10 and the
  // result is 0x8010.
  if (p.bEllipse && pclStyle)
    for (CStyleTexte* pclTexte : {&pclStyle->ligne.styleNormal, &pclStyle->ligne.styleSecond})
      pclTexte->SetFormatSupplementaire((pclTexte->nGetFormatSupplementaire() & ~kEllipses) | p.nEllipse);
  m_bBasculeSelection = p.bBasculeSelection;
  m_nModeContenu = p.nModeContenu;
  m_nMaxLignesSource = p.nMaxLignesSource;
  m_nOptionsTri = p.nOptionsTri;
  if (p.bUtf8Lu) m_bTextesUtf8 = p.bTextesUtf8;
  m_bDefilementPixel = p.bDefilementPixel;
  m_bDefilementPixelForce = p.bDefilementPixelForce;
  m_bBullesLignes = p.bBullesLignes;
  m_nSelectionSurvol = p.nSelectionSurvol;
  if (p.bMasque) {
    // These fields are set before the view is created or the mask applied, because the mask is
    // taken from m_valMasque.
    m_nTypeSaisie = p.nTypeSaisie;
    m_valMasque = p.valMasque;
    m_nOptionSaisie = p.nOptionSaisie;
    // The mask is built on the painter: a new one takes it when it is made, an existing one has it applied.
    if (!pclGetVue())
      CreeVue();
    else
      bAppliqueMasque(m_valMasque, nullptr);
    SetMasqueDateHeure(p.sMasqueDateHeure.pszOuVide());
  } else {
    m_nTypeSaisie = 0;
    m_valMasque.Vide();
  }
  m_nReglageExterne1 = p.nReglageExterne1;
  m_nReglageExterne2 = p.nReglageExterne2;
  return true;
}
