// The option element: creation, properties, check-state conversion, state and visibility, and its record.
#include "controls/simple/options/option.h"

#include <new>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/options/check_box.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/check_box_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// The default caption of a new option.
constexpr wchar_t kLibelleDefaut[] = L"Option";
// Colour arguments of properties 20 and 21.
constexpr int32_t kCouleurRestauree = -3;
constexpr int32_t kCouleurAbsente = -1;
// The integer type code of the conversion of a value.
constexpr uint16_t kTypeEntier = 8;

const ox::FactoryRegistration gOption(ox::kOptionType, &COptionInterrupteur::hrCree);
const ox::FactoryRegistration gOptionSelecteur(ox::kRadioOptionType, &COptionSelecteur::hrCree);

void SetTexte(CChampInterrupteur* pclProprietaire, CValeur& resultat, const CChaine& sTexte) {
  if (pclProprietaire)
    pclProprietaire->SetTexteDansValeur(resultat, sTexte.pszOuVide());
  else
    resultat.SetChaine(sTexte.pszOuVide());
}

// The table entry of an option's text: kept as written, read in the owner's text form.
template <CChaine COptionInterrupteur::* pTexte>
ox::PropertyEntry<COptionInterrupteur> EntreeTexte(Property propriete,
                                                   ox::PropertyEffect effet = ox::PropertyEffect::None) {
  return {propriete,
          [](COptionInterrupteur& option, CValeur& resultat) {
            SetTexte(option.pclGetProprietaire(), resultat, option.*pTexte);
          },
          [](COptionInterrupteur& option, CValeur& valeur) {
            CValeur porteur;
            (option.*pTexte).Affecte(pszValeurEnChaine(valeur, porteur));
          },
          effet};
}

int32_t nCouleurVersEntier(uint32_t nCouleur) {
  if (nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur || nCouleur == ox::kCouleurDefaut2)
    return kCouleurAbsente;
  return int32_t(nCouleurRGB(nCouleur));
}
}  // namespace

// ---- Creation

HRESULT COptionInterrupteur::hrCree(CObjet** ppObjet) {
  // An option made by the factory has no owner and index 0, is active and starts with the third
  // state as its value. The methods therefore test m_pclProprietaire before they use it.
  return ox::hrCreeObjet<COptionInterrupteur>(ppObjet, nullptr, nullptr, 0, ox::kOptionActive, ox::kOptionThirdState);
}

HRESULT COptionSelecteur::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<COptionSelecteur>(ppObjet, nullptr, nullptr, 0, ox::kOptionActive, ox::kOptionThirdState);
}

COptionInterrupteur::COptionInterrupteur(CChampInterrupteur* pclProprietaire, int32_t nIndice, int32_t nEtat,
                                         int32_t nValeur)
    : m_pclProprietaire(pclProprietaire), m_nEtat(nEtat), m_nValeur(nValeur), m_nIndice(nIndice) {
  m_sLibelle.Affecte(kLibelleDefaut);
}

COptionInterrupteur::~COptionInterrupteur() { LibereImage(); }

// Converted to IReferenceChamp* before it turns into void*, because the address of a base may
// differ from that of the object. bEchangeOptions casts the void* back to this same type.
void* COptionInterrupteur::pclCreeInterface() { return static_cast<IReferenceChamp*>(new CInterfaceOption(*this)); }

void CInterfaceOption::SetHauteur(int32_t nHauteur) {
  COptionInterrupteur& option = Option();
  // The height is stored as given and the owner only places its options again. The Height property
  // instead converts the value from the owner's unit and also ends the owner's single height.
  option.SetHauteurBrute(nHauteur);
  if (CChampInterrupteur* pclProprietaire = option.pclGetProprietaire(); pclProprietaire && pclProprietaire->hGetHwnd())
    pclProprietaire->PositionneOptions(false, false);
}

// ---- Root operations

void COptionInterrupteur::LitValeur(CRecepteurValeur& recepteur) {
  // Null goes before the check state: bRetientValeur keeps a null value as unchecked plus this
  // mark, and without the test it would read back as an ordinary unchecked value.
  if (m_bNull) {
    CValeur nulle;
    nulle.AjouteDrapeaux(VAL_NULL);
    recepteur.Affecte(nulle, 0);
    return;
  }
  if (!m_bTroisEtats) {
    recepteur.SetBooleen(m_nValeur == ox::kOptionChecked ? 1 : 0);
    return;
  }
  // These are the numbers that bValeurVersEtat accepts, so a value that was read can be written
  // back: 1 is checked, -1 the third state and 0 unchecked.
  recepteur.SetEntier(m_nValeur == ox::kOptionChecked ? 1 : m_nValeur == ox::kOptionThirdState ? -1 : 0);
}

bool COptionInterrupteur::bEstVisible() { return bAffichee(); }

int32_t COptionInterrupteur::nGetHauteur() {
  return m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nHauteur) : m_nHauteur;
}

// ---- Texts

void COptionInterrupteur::SetLibelle(const wchar_t* pszLibelle) { m_sLibelle.Affecte(pszLibelle); }

void COptionInterrupteur::SetSecondaire(const wchar_t* pszTexte) { m_sSecondaire.Affecte(pszTexte); }

void COptionInterrupteur::SetNomImage(const wchar_t* pszNom) {
  RetientNomImage(pszNom);
  if (m_pclProprietaire && m_pclProprietaire->hGetHwnd()) m_pclProprietaire->InvalideTout(0, ox::kRedrawOptionWhole);
}

void COptionInterrupteur::RetientNomImage(const wchar_t* pszNom) {
  m_sNomImage.Affecte(pszNom);
  // A new name gets a new attempt at loading, even when the last one failed. The old image must be
  // released before ChargeImage writes to m_pclImage, or its reference would be lost. Without a
  // window the name is only kept.
  m_bImageEssayee = false;
  LibereImage();
  if (m_pclProprietaire && m_pclProprietaire->hGetHwnd()) ChargeImage();
}

void COptionInterrupteur::LibereImage() {
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
}

void COptionInterrupteur::ChargeImage() {
  if (m_bImageEssayee || m_sNomImage.bVide() || !m_pclProprietaire) return;
  // Set before the load so that a name which does not load is tried once and not at each call;
  // RetientNomImage clears it. The test for an owner comes earlier, so an option without one keeps
  // its attempt.
  m_bImageEssayee = true;
  SIZE taille{};
  m_pclProprietaire->ChargeImageAvecTaille(m_sNomImage.psz(), 0, 0, m_pclImage, taille);
}

void COptionInterrupteur::RelayoutProprietaire() {
  if (m_pclProprietaire && m_pclProprietaire->hGetHwnd()) m_pclProprietaire->Repositionne();
}

// ---- Check state, state and visibility

bool COptionInterrupteur::bValeurVersEtat(const CValeur& valeur, int32_t& nEtat) {
  CValeur copie(valeur);
  if (copie.bEstChaine()) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(copie, porteur);
    // Only the first letter counts: "Oui" and "OK" become 1, "non" becomes 0. Any other text goes
    // on to the integer conversion, so "-1" can still ask for the third state.
    if (pszTexte && (pszTexte[0] == L'O' || pszTexte[0] == L'o'))
      copie.SetEntier(1);
    else if (pszTexte && (pszTexte[0] == L'N' || pszTexte[0] == L'n'))
      copie.SetEntier(0);
  }
  int32_t bConverti = 0;
  CValeur entier(copie);
  // A value that does not convert returns false with nEtat untouched, and bRetientValeur then
  // leaves the option as it was. A value already of the integer type is not converted again.
  if (entier.nCode() != kTypeEntier && entier.nConvertitType(kTypeEntier) != 0) return false;
  const int32_t n = nValeurEntierEx(entier, &bConverti);
  if (!bConverti) return false;
  if (valeur.bNull()) {
    nEtat = ox::kOptionUnchecked;
    return true;
  }
  // -1 alone means the third state, and a two-state option refuses it with an exception instead of
  // false. Every other number but 0 is checked: 1, 5 and -2 alike.
  if (n == -1) {
    if (!m_bTroisEtats) throw _CXErrorModule1(ox::kErrorThirdStateRefused, CObjet::pszGetNom());
    nEtat = ox::kOptionThirdState;
    return true;
  }
  nEtat = n == 0 ? ox::kOptionUnchecked : ox::kOptionChecked;
  return true;
}

void COptionInterrupteur::SetValeurPropriete(const CValeur& valeur) {
  // Repaints by itself, for callers outside the property table. The table's Value entry calls
  // bRetientValeur directly and leaves the repaint to its declared effect.
  if (bRetientValeur(valeur)) Invalide();
}

bool COptionInterrupteur::bRetientValeur(const CValeur& valeur) {
  int32_t nEtat = ox::kOptionUnchecked;
  if (!bValeurVersEtat(valeur, nEtat)) return false;
  // Nothing is assigned until the conversion has succeeded, so a refused or unconvertible value
  // leaves both the null mark and the state unchanged.
  m_bNull = valeur.bNull();
  m_nValeur = nEtat;
  MetAJourEtat({});
  return true;
}

void COptionInterrupteur::ApresChangementEtat() {
  MetAJourEtat({});
  Invalide();
  if (m_pclProprietaire) m_pclProprietaire->VerifieSelection();
}

void COptionInterrupteur::SetEtatPropriete(int32_t nEtat) {
  // The show bit is a request added to a state and not a state: it makes the option visible, lifts
  // a hidden state, and is removed so that the rest can be checked and stored as the state.
  if (nEtat & ox::kOptionStateShow) {
    m_bVisible = true;
    if (m_nEtat == ox::kOptionHidden) m_nEtat = ox::kOptionActive;
    nEtat &= ~ox::kOptionStateShow;
  }
  // As an unsigned number a negative state becomes a very large one, so this single comparison
  // refuses both ends of the range: a remaining -5 compares as 4294967291.
  if (uint32_t(nEtat) > uint32_t(ox::kOptionStateHighest)) return;
  m_nEtat = nEtat;
  ApresChangementEtat();
}

void COptionInterrupteur::SetVisiblePropriete(bool bVisible) {
  m_bVisible = bVisible;
  // The hidden state is given up even when bVisible is false, since m_bVisible now carries the
  // choice; left in place, it would still be the state after the option is shown again.
  if (m_nEtat == ox::kOptionHidden) m_nEtat = ox::kOptionActive;
  // Hidden options take no place in the layout while the owner places only its shown options.
  if (m_pclProprietaire && m_pclProprietaire->bPlaceesSeules()) RelayoutProprietaire();
  ApresChangementEtat();
}

void COptionInterrupteur::SetTroisEtatsPropriete(bool bTroisEtats) {
  // An option in the third state cannot become two-state; it must be given another value first.
  // The exception comes before the assignment, so a refused change leaves the option as it was.
  if (!bTroisEtats && m_nValeur == ox::kOptionThirdState)
    throw _CXErrorModule1(ox::kErrorThirdStateInUse, CObjet::pszGetNom());
  m_bTroisEtats = bTroisEtats;
}

// ---- Properties

const ox::PropertyTable& COptionInterrupteur::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  // The colours of the owner's text style; -3 restores the owner's own. Without an owner there is no style: they
  // read as no colour and a write changes nothing.
  const auto getCouleur = [](COptionInterrupteur& option, Property nPropriete, CValeur& resultat) {
    CElementStyleInterrupteur* pclStyle =
        option.m_pclProprietaire ? option.m_pclProprietaire->pclGetStyleInterrupteur() : nullptr;
    if (!pclStyle) return resultat.SetEntier(kCouleurAbsente);
    const bool bFond = nPropriete == Property::BackgroundColour;
    resultat.SetEntier(nCouleurVersEntier(bFond ? pclStyle->style1.nGetCouleurFond() : pclStyle->style1.nGetCouleur()));
  };
  const auto setCouleur = [](COptionInterrupteur& option, Property nPropriete, CValeur& valeur) {
    // The style belongs to the owner, so a colour written through one option changes it for all
    // the owner's options.
    CElementStyleInterrupteur* pclStyle =
        option.m_pclProprietaire ? option.m_pclProprietaire->pclGetStyleInterrupteur() : nullptr;
    if (!pclStyle) return PropertyChange::Unchanged;
    const bool bFond = nPropriete == Property::BackgroundColour;
    const int32_t n = nValeurEntier(valeur);
    const uint32_t nCouleur =
        n == kCouleurRestauree ? option.m_pclProprietaire->nCouleurArgument(n, bFond) : uint32_t(n);
    if (bFond)
      pclStyle->style1.SetCouleurFond(nCouleur);
    else
      pclStyle->style1.SetCouleur(nCouleur);
    return PropertyChange::Changed;
  };

  static const ox::PropertyTable table = [&] {
    // The owner lays its options out again, or repaints them all.
    ox::PropertyTable proprietes = ox::PropertyTable::De<COptionInterrupteur>(
        CObjetElement::ProprietesClasse(), [](COptionInterrupteur& option) { option.RelayoutProprietaire(); },
        [](COptionInterrupteur& option) {
          if (option.m_pclProprietaire) option.m_pclProprietaire->InvalideTout(0, ox::kRedrawOptionWhole);
        },
        {
            EntreeTexte<&COptionInterrupteur::m_sBulle>(Property::Tooltip),
            EntreeTexte<&COptionInterrupteur::m_sLibelle>(Property::Caption, PropertyEffect::Layout),
            EntreeTexte<&COptionInterrupteur::m_sSecondaire>(Property::SecondLine, PropertyEffect::Layout),
            // The height, in the owner's length unit (raw without an owner). The owner gives up its single
            // height and lays its options out again, but only while its window takes updates: the setter does it.
            {Property::Height,
             [](COptionInterrupteur& option, CValeur& resultat) {
               if (option.m_pclProprietaire)
                 option.m_pclProprietaire->SetLongueurDansValeur(resultat, option.m_nHauteur);
               else
                 resultat.SetEntier(option.m_nHauteur);
             },
             [](COptionInterrupteur& option, CValeur& valeur) {
               CChampInterrupteur* pclProprietaire = option.m_pclProprietaire;
               if (!pclProprietaire) {
                 option.m_nHauteur = nValeurEntier(valeur);
                 return;
               }
               option.m_nHauteur = pclProprietaire->nValeurEnLongueur(valeur, 0);
               if (pclProprietaire->hGetHwnd() && !pclProprietaire->bMiseAJourRetenue()) {
                 pclProprietaire->SetHauteurUnique(false);
                 pclProprietaire->Repositionne();
               }
             }},
            {Property::TextColour, getCouleur, setCouleur, PropertyEffect::Repaint},
            {Property::BackgroundColour, getCouleur, setCouleur, PropertyEffect::Repaint},
            // A change of state or visibility repaints the option before the owner checks its selection, which
            // may move it to another option: `ApresChangementEtat` does both, in that order.
            {Property::State,
             [](COptionInterrupteur& option, CValeur& resultat) { resultat.SetEntier(option.m_nEtat); },
             [](COptionInterrupteur& option, CValeur& valeur) { option.SetEtatPropriete(nValeurEntier(valeur)); }},
            {Property::Visible,
             [](COptionInterrupteur& option, CValeur& resultat) { resultat.SetType1(option.bAffichee() ? 1 : 0); },
             [](COptionInterrupteur& option, CValeur& valeur) {
               int32_t bConverti = 0;
               const int32_t bVisible = bValeurBooleenEx(valeur, &bConverti);
               if (bConverti) option.SetVisiblePropriete(bVisible != 0);
             }},
            EntreeTexte<&COptionInterrupteur::m_sValeurRenvoyee>(Property::ReturnedValue),
            // The image beside the caption, loaded at once when the owner has a window.
            {Property::Image,
             [](COptionInterrupteur& option, CValeur& resultat) {
               SetTexte(option.m_pclProprietaire, resultat, option.m_sNomImage);
             },
             [](COptionInterrupteur& option, CValeur& valeur) {
               CValeur porteur;
               // RetientNomImage and not SetNomImage, which would ask for a repaint of its own
               // besides the entry's Repaint effect.
               option.RetientNomImage(pszValeurEnChaine(valeur, porteur));
             },
             PropertyEffect::Repaint},
            {Property::ThreeState,
             [](COptionInterrupteur& option, CValeur& resultat) { resultat.SetType1(option.m_bTroisEtats ? 1 : 0); },
             [](COptionInterrupteur& option, CValeur& valeur) {
               int32_t bConverti = 0;
               const int32_t bTrois = bValeurBooleenEx(valeur, &bConverti);
               if (bConverti) option.SetTroisEtatsPropriete(bTrois != 0);
             }},
            {Property::StoredInteger134,
             [](COptionInterrupteur& option, CValeur& resultat) { resultat.SetEntier(option.m_nNombre134); },
             [](COptionInterrupteur& option, CValeur& valeur) { option.m_nNombre134 = nValeurEntier(valeur); }},
            // An option is named by its owner and index.
            {Property::Name, ox::kRefused, ox::kRefused},
        });

    // The option's own rectangle in its owner, repainted.
    proprietes.DeclareEffets<COptionInterrupteur>([](COptionInterrupteur&) {},
                                                  [](COptionInterrupteur& option) { option.Invalide(); });
    // Declared after DeclareEffets so that a new check state repaints only this option, while the
    // effects of the entries above repaint or lay out the whole owner.
    proprietes.Declare<COptionInterrupteur>({
        // The check state; a value that does not convert changes nothing.
        {Property::Value, nullptr,
         [](COptionInterrupteur& option, CValeur& valeur) {
           return option.bRetientValeur(valeur) ? PropertyChange::Changed : PropertyChange::Unchanged;
         },
         PropertyEffect::Repaint},
    });
    return proprietes;
  }();
  return table;
}

// The radio button's options are checked through their owner only.
const ox::PropertyTable& COptionSelecteur::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<COptionSelecteur>(
      COptionInterrupteur::ProprietesClasse(), {{Property::Value, nullptr, ox::kRefused}});
  return table;
}

// ---- Description record

void COptionInterrupteur::Ecrit(CFluxMemoire& flux) {
  // Lit reads the fields in exactly this order, so a new field belongs at the end of the block and
  // needs a version test there.
  ox::EcritTexteCompact(flux, m_sLibelle);
  flux.EcritEntier(ox::kOptionRecordVersion);
  flux.EcritEntier(uint32_t(m_nEtat));
  flux.EcritEntier(uint32_t(m_nValeur));
  flux.EcritEntier(m_bVisible ? 1 : 0);
  ox::EcritTexteCompact(flux, m_sBulle);
  flux.EcritEntier(m_bTroisEtats ? 1 : 0);
  // The sized block starts here and takes in the rest of the method, so bloc has to stay in scope
  // until the last field is written.
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nNombre134));
  ox::EcritTexteCompact(flux, m_sSecondaire);
  ox::EcritTexteCompact(flux, m_sNomImage);
  CElementStyleInterrupteur* pclStyle = m_pclProprietaire ? m_pclProprietaire->pclGetStyleInterrupteur() : nullptr;
  // This word belongs to the owner's style and is 1 without one. Lit discards it and the 0 below,
  // but both must be written to keep the later fields in their place.
  flux.EcritEntier(uint32_t(pclStyle ? pclStyle->nNombre : 1));
  flux.EcritEntier(uint32_t(m_nHauteur));
  flux.EcritEntier(0);
  ox::EcritTexteCompact(flux, m_sValeurRenvoyee);
}

void COptionInterrupteur::Lit(CFluxMemoire& flux) {
  if (flux.nReste() == 0) ox::ThrowRecordCut(1, 0);
  LitChaineCP(flux, m_sLibelle);
  const uint32_t v = ox::nLitMot(flux);
  // In the short form of the record the word after the caption is the state itself and not a
  // version. This works only while every state is below kOptionVersionFull and every version is at
  // or above it. The fields that the short form lacks keep their present values.
  if (v < ox::kOptionVersionFull) {
    m_nEtat = int32_t(v);
    ox::nLitMot(flux);  // the check state: the owner restores values
    return;
  }
  m_nEtat = ox::nLitMotSigne(flux);
  ox::nLitMot(flux);
  m_bVisible = ox::nLitMotSigne(flux) != 0;
  LitChaineCP(flux, m_sBulle);
  // Each later field has its own version test; an older record leaves the member as it is instead
  // of reading words that belong to something else.
  if (v >= ox::kOptionVersionThirdState) m_bTroisEtats = ox::nLitMotSigne(flux) != 0;
  uint32_t nDebut = 0, nTaille = 0;
  if (v >= ox::kOptionVersionBlock) {
    nDebut = flux.nPosition();
    nTaille = ox::nLitMot(flux);
    // The size counts from its own word, so anything under one word but 0 is invalid; 0 means that
    // there is no block to close. The sum is made in 64 bits because in 32 bits a start of 100 and
    // a size of 4294967280 would wrap to 84 and pass.
    if (nTaille != 0 && (nTaille < ox::kRecordWordSize || uint64_t(nDebut) + nTaille > flux.nTaille()))
      ox::ThrowRecordCut(nTaille, flux.nTaille() - nDebut);
  }
  if (v >= ox::kOptionVersionNumber) m_nNombre134 = ox::nLitMotSigne(flux);
  if (v >= ox::kOptionVersionTexts) {
    LitChaineCP(flux, m_sSecondaire);
    ox::LitTexte(flux, m_sNomImage);
    ox::nLitMot(flux);  // the owner's count of option-image states
    m_nHauteur = ox::nLitMotSigne(flux);
    ox::nLitMot(flux);
    ox::LitTexte(flux, m_sValeurRenvoyee);
  }
  // The record ends at the block's recorded size, not at the last field read, so fields that a
  // later version appends are passed over.
  if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
}
