/*
 * Keeps a border's colour, width, style and corner measures in its own fields and, once the
 * drawing module has supplied them, in four side and four corner elements. Setters store the field
 * and pass the value on to a complete set of elements; getters ask that set first and fall back to
 * the field. Export and import translate this state to and from side and corner records. The
 * elements reach the border through two owner interfaces, whose reference calls all end in the
 * border's single count.
 */
#include "core/records/border.h"

#include <windows.h>

#include <ox220obj/drawing_module.h>
#include <ox220obj/error.h>

#include "core/objects/counted_reference.h"
#include "core/records/drawing_descriptions.h"

namespace {
constexpr double kValeursDifferentes = -1.0;

// Reads one property from the four elements and answers it if they agree, or `different` if they
// do not. A missing element takes part with the value `manquant`. Widths 2, 2, 2, 3 read with
// `kValeursDifferentes` give -1; four widths of 2 give 2.
template <typename T, typename E, typename Lire>
T Commun(E* const (&elements)[4], T manquant, T different, Lire lire) {
  T valeurs[4];
  for (int i = 0; i < 4; ++i) valeurs[i] = elements[i] ? lire(*elements[i]) : manquant;
  for (int i = 1; i < 4; ++i)
    if (valeurs[i] != valeurs[0]) return different;
  return valeurs[0];
}

// The kind of a side record for a line style, and the width it implies.
void GenreDeStyle(int32_t style, int32_t& genre, int32_t& largeur) {
  // Styles that imply no width (2, 3, 4, 10 and the default) keep the caller's, raised from 0 to
  // 1. The others replace it: style 5 gives kind 1 and width 3 whatever came in.
  if (largeur == 0) largeur = 1;
  switch (style) {
    case 2:
    case 10:
      genre = 2;
      break;
    case 3:
      genre = 3;
      break;
    case 4:
      genre = 4;
      break;
    case 5:
      genre = 1, largeur = 3;
      break;
    case 6:
      genre = 1, largeur = 2;
      break;
    case 8:
    case 9:
      genre = 4, largeur = 2;
      break;
    case 11:
      genre = 3, largeur = 2;
      break;
    case 12:
      genre = 2, largeur = 2;
      break;
    default:
      genre = 1;
      break;
  }
}

// Kinds 2 to 4 are also style numbers; any other kind becomes style 1. The way back is therefore
// coarser than `GenreDeStyle`: style 6 leaves as kind 1 with width 2 and returns as style 1.
int32_t StyleDeGenre(int32_t genre) { return genre >= 2 && genre <= 4 ? genre : 1; }

// The colour of a side is its colour object's.
uint32_t nCouleurCote(IElementTrait& cote) {
  ICouleurElement* couleur = cote.pclGetCouleur();
  return couleur ? couleur->nGetCouleur() : CBordure::kCouleursDifferentes;
}

void SetCouleurCote(IElementTrait& cote, uint32_t valeur) {
  if (ICouleurElement* couleur = cote.pclGetCouleur()) couleur->SetCouleur(valeur);
}
}  // namespace

int32_t CInterfaceProprietaireElement::nAjouteReference() { return m_bordure.nAjouteReference(); }

int32_t CInterfaceProprietaireElement::nLibere() { return m_bordure.nLibereReference(); }

void* CInterfaceProprietaireElement::pclGetProprietaire() {
  // The pointer goes out with a reference taken for the receiver, who has to drop it or the count
  // stays above 0.
  m_bordure.nAjouteReference();
  return &m_bordure;
}

CBordure::CBordure() { Initialise(); }

CBordure::~CBordure() {
  // Present or not (elements made but never all four), every element made is ours to release.
  Libere(pCotes);
  Libere(pCoins);
  ox::Reference<COXUnknown>::Adopt(pclObjet).Reset();
}

template <typename T>
void CBordure::Libere(T* (&elements)[4]) {
  for (T*& e : elements) {
    if (e) e->nLibere();
    e = nullptr;
  }
}

int32_t CBordure::nAjouteReference() { return InterlockedIncrement(&m_nReferences); }

int32_t CBordure::nLibereReference() {
  const long reste = InterlockedDecrement(&m_nReferences);
  if (reste == 0) delete this;
  return reste;
}

// Getters and setters use the sides only as a full set of four; with one missing, the border's
// fields answer. Export and import instead test each element by itself.
bool CBordure::bCotesPresents() const {
  return nMot1 == 1 && nMot2 >= 1 && pCotes[0] && pCotes[1] && pCotes[2] && pCotes[3];
}

bool CBordure::bCoinsPresents() const {
  return nMot1 == 1 && nMot2 >= 1 && pCoins[0] && pCoins[1] && pCoins[2] && pCoins[3];
}

namespace {
// An element of the class of the key, asked of the factory for each element in turn.
template <typename T>
T* pclCreeElement(IFabriquePeintre* fabrique, const wchar_t* cle) {
  if (fabrique == nullptr) return nullptr;
  IClasseElement* classe = fabrique->pclGetClasse(cle, 0);
  return classe ? static_cast<T*>(classe->pclCreeElement()) : nullptr;
}
}  // namespace

void CBordure::CreeElements(IFabriquePeintre* fabrique) {
  for (IElementTrait*& cote : pCotes) {
    // The old element is released before the new one is requested, so a null factory or an unknown
    // class leaves the slot null instead of keeping the old element.
    if (cote) cote->nLibere();
    cote = pclCreeElement<IElementTrait>(fabrique, ox::kCleClasseTrait);
    // Only elements of a high enough version are given an owner. The four sides share one owner
    // interface and the four corners share the other.
    if (cote && cote->nVersion() >= ox::kVersionElementAvecProprietaire) cote->SetProprietaire(&m_proprietaireCotes);
  }
  for (IElementCoin*& coin : pCoins) {
    if (coin) coin->nLibere();
    coin = pclCreeElement<IElementCoin>(fabrique, ox::kCleClasseCoin);
    if (coin && coin->nVersion() >= ox::kVersionElementAvecProprietaire) coin->SetProprietaire(&m_proprietaireCoins);
  }
}

// During construction the element arrays are still null, so only the fields are set; a later call
// also resets complete sets of elements.
void CBordure::Initialise() {
  nCouleurBordure = 0;
  dEpaisseurBordure = 0.0;
  nStyleBordure = 1;
  nMasqueCotes = 15;
  dCoin1 = dCoin2 = 0.0;
  if (bCotesPresents())
    for (IElementTrait* e : pCotes) e->Reinitialise(0, 0);
  if (bCoinsPresents())
    for (IElementCoin* e : pCoins) e->Reinitialise(0, 0);
}

uint32_t CBordure::nCouleur() const {
  if (!bCotesPresents()) return nCouleurBordure;
  return Commun<uint32_t>(pCotes, kCouleursDifferentes, kCouleursDifferentes,
                          [](IElementTrait& e) { return nCouleurCote(e); });
}

void CBordure::SetCouleur(uint32_t couleur) {
  nCouleurBordure = couleur;
  // `kCouleursDifferentes` is what `nCouleur` answers for a mixed border, not a colour to draw.
  // Setting it changes the field but leaves each side its own colour.
  if (bCotesPresents() && couleur != kCouleursDifferentes)
    for (IElementTrait* e : pCotes) SetCouleurCote(*e, couleur);
  Notifie();
}

double CBordure::dEpaisseur() const {
  if (!bCotesPresents()) return dEpaisseurBordure;
  return Commun<double>(pCotes, kValeursDifferentes, kValeursDifferentes,
                        [](IElementTrait& e) { return e.dGetEpaisseur(); });
}

void CBordure::SetEpaisseur(double epaisseur) {
  dEpaisseurBordure = epaisseur;
  if (bCotesPresents())
    for (IElementTrait* e : pCotes) e->SetEpaisseur(epaisseur);
  Notifie();
}

int32_t CBordure::nStyle() const {
  if (!bCotesPresents()) return nStyleBordure;
  return Commun<int32_t>(pCotes, -1, -1, [](IElementTrait& e) { return e.nGetStyle(); });
}

void CBordure::SetStyle(int32_t style) {
  nStyleBordure = style;
  if (bCotesPresents())
    for (IElementTrait* e : pCotes) e->SetStyle(style);
  Notifie();
}

double CBordure::dMesureCoin1() const {
  if (!bCoinsPresents()) return dCoin1;
  return Commun<double>(pCoins, kValeursDifferentes, kValeursDifferentes,
                        [](IElementCoin& e) { return e.dGetMesure1(); });
}

void CBordure::SetMesureCoin1(double mesure) {
  dCoin1 = mesure;
  if (bCoinsPresents())
    for (IElementCoin* e : pCoins) e->SetMesure1(mesure);
  Notifie();
}

double CBordure::dMesureCoin2() const {
  if (!bCoinsPresents()) return dCoin2;
  return Commun<double>(pCoins, kValeursDifferentes, kValeursDifferentes,
                        [](IElementCoin& e) { return e.dGetMesure2(); });
}

void CBordure::SetMesureCoin2(double mesure) {
  dCoin2 = mesure;
  if (bCoinsPresents())
    for (IElementCoin* e : pCoins) e->SetMesure2(mesure);
  Notifie();
}

void CBordure::CopieDe(const CBordure& autre) {
  const bool cotes = bCotesPresents() && autre.bCotesPresents();
  const bool coins = bCoinsPresents() && autre.bCoinsPresents();
  // With a full set of sides or of corners on both borders, the raw fields are copied and the
  // elements copy each other below. Otherwise the values pass through the getters, which sum up
  // the source's elements, and the setters, which also update the elements here.
  if (cotes || coins) {
    nCouleurBordure = autre.nCouleurBordure;
    dEpaisseurBordure = autre.dEpaisseurBordure;
    nStyleBordure = autre.nStyleBordure;
    nMasqueCotes = autre.nMasqueCotes;
    dCoin1 = autre.dCoin1;
    dCoin2 = autre.dCoin2;
  } else {
    SetCouleur(autre.nCouleur());
    SetEpaisseur(autre.dEpaisseur());
    SetStyle(autre.nStyle());
    nMasqueCotes = autre.nMasqueCotes;
    Notifie();
    SetMesureCoin1(autre.dMesureCoin1());
    SetMesureCoin2(autre.dMesureCoin2());
  }
  const auto copie = [](IElementBordure* destination, IElementBordure* source) {
    ICopieElement* vers = destination->pclGetCopie();
    ICopieElement* depuis = source->pclGetCopie();
    // A pair is skipped when either element offers no copy interface.
    if (vers && depuis) vers->CopieDe(depuis);
  };
  if (cotes)
    for (int i = 0; i < 4; ++i) copie(pCotes[i], autre.pCotes[i]);
  if (coins)
    for (int i = 0; i < 4; ++i) copie(pCoins[i], autre.pCoins[i]);
}

void CBordure::ExporteDescription(IDescriptionBordure* description) const {
  if (description == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    // The mask decides which sides are drawn: `nMasqueCotes` 5 marks indexes 0 and 1, whose masks
    // are 1 and 4.
    stCoteBordure cote{1, 0.0, ox::gnCouleurParDefaut, (nMasqueCotes & kMasques[i]) ? 1 : 0, 255};
    int32_t largeur = int32_t(dEpaisseurBordure);
    uint32_t couleur = nCouleurBordure;
    int32_t style = nStyleBordure;
    // Stays -1 when the side has no element, so that the zero test below can match only a width
    // read from an element.
    double reelle = -1.0;
    if (IElementTrait* e = pCotes[i]) {
      couleur = nCouleurCote(*e);
      reelle = e->dGetEpaisseur();
      largeur = int32_t(reelle);
      style = e->nGetStyle();
    }
    GenreDeStyle(style, cote.nGenre, largeur);
    cote.nCouleur = couleur;
    // `GenreDeStyle` has raised a width of 0 to 1; an element whose width is exactly 0.0 gets its
    // 0 back here. With style 1, an element width of 0.5 is truncated to 0 and exported as 1.0,
    // and so is a field width of 0 without an element.
    cote.dLargeur = (largeur == 1 && reelle == 0.0) ? 0.0 : double(largeur);
    description->EcritCote(kMasques[i], cote);
  }
  // Leaves before any corner is written, so the description's corner records stay as they were.
  if (dCoin1 == 0.0 && !bCoinsPresents()) return;
  for (int i = 0; i < 4; ++i) {
    stCoinBordure coin{0, 0.0, 0.0};
    double m1 = dCoin1, m2 = dCoin2;
    // From the fields both measures must be nonzero; from an element one positive measure is
    // enough.
    bool present = m1 != 0.0 && m2 != 0.0;
    if (IElementCoin* e = pCoins[i]) {
      m1 = e->dGetMesure1();
      m2 = e->dGetMesure2();
      present = m1 > 0.0 || m2 > 0.0;
    }
    // The order is crossed: `d1` takes the second measure and `d2` the first, so measures 5 and 3
    // go out as {1, 3.0, 5.0}. The import crosses them back, and the two must change together.
    if (present) coin = {1, m2, m1};
    description->EcritCoin(i, coin);
  }
}

void CBordure::ImporteDescription(IDescriptionBordure* description) {
  if (description == nullptr) return;
  // The single width field follows the side of mask 4 alone; the loop below sets colour and style
  // for a missing element, but no width.
  if (const stCoteBordure* deuxieme = description->pLitCote(4)) dEpaisseurBordure = deuxieme->dLargeur;
  // Without a factory to make new ones, the elements that the border has keep serving.
  if (!(description->bQuestion30() && description->bQuestion25()))
    if (IFabriquePeintre* fabrique = pclFabriqueElements()) CreeElements(fabrique);
  for (int i = 0; i < 4; ++i) {
    const stCoteBordure* cote = description->pLitCote(kMasques[i]);
    if (cote == nullptr) continue;
    if (cote->bTrace)
      nMasqueCotes |= kMasques[i];
    else
      nMasqueCotes &= ~kMasques[i];
    const int32_t style = StyleDeGenre(cote->nGenre);
    if (IElementTrait* e = pCotes[i]) {
      SetCouleurCote(*e, cote->nCouleur);
      e->SetEpaisseur(cote->dLargeur);
      e->SetStyle(style);
    } else {
      // Sides without an element share these fields, so the last record read wins: with no
      // elements and four records, the one of mask 8.
      nCouleurBordure = cote->nCouleur;
      nStyleBordure = style;
    }
  }
  // On a no, each corner record goes to its element and the corner fields keep their values. On a
  // yes, only record 0 is read, into the fields, and the corner elements are left alone.
  if (!description->bQuestion25()) {
    for (int i = 0; i < 4; ++i) {
      IElementCoin* e = pCoins[i];
      const stCoinBordure* coin = description->pLitCoin(i);
      if (e == nullptr || coin == nullptr) continue;
      e->SetMesure1(coin->bPresent ? coin->d2 : 0.0);
      e->SetMesure2(coin->bPresent ? coin->d1 : 0.0);
    }
  } else if (const stCoinBordure* premier = description->pLitCoin(0)) {
    dCoin1 = premier->bPresent ? premier->d2 : 0.0;
    dCoin2 = premier->bPresent ? premier->d1 : 0.0;
  }
  Notifie();
}
