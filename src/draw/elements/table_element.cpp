/*
 * Builds, visits, writes and reads the style of a table and of two tree kinds derived from it. The
 * table record wraps the list's, and the tree table wraps the table's in turn, each with its own
 * version word. The last kind inherits all those fields but stores a flat record of its own,
 * straight after the base element's. Readers test the version before each later field, so writer
 * and reader must keep the same order and a new field needs a new version. Gauges and switches are
 * whole elements inside the table and receive its visits and its owner.
 */
#include "draw/elements/table_element.h"

#include <algorithm>

#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// RemplitAnimations gives events 1, 2 and 33 a zero entry each and stops at the terminator.
constexpr int32_t kEvenementsTable[] = {1, 2, 33, ox::kFinEvenements};
constexpr int32_t kMotsDisposition = 6;
constexpr uint32_t kCouleurEnteteTexte1 = 0xFFFFFF;
constexpr uint32_t kCouleurEnteteTexte2 = 0xE8FFFF;
// Tree view records of these versions and below set the third option to 1 when they do not carry it.
constexpr uint32_t kVersionArbreOption3Un = 3;
// From this version on the record stores nOption3. Below it the value is deduced: 1 up to version
// 3, 0 for versions 4 to 6.
constexpr uint32_t kVersionArbreOption3 = 7;

void PrepareEntete(CStyleTexte& style, uint32_t colour) {
  style.SetCouleurFond(colour);
  style.SetCoupureMots(false);
  style.SetPrefixe(false);
}

// Reads a text style whose font takes the element's caption size state.
void LitStyle(CFluxMemoire& stream, CStyleTexte& style, int32_t sizeState) {
  style.Lit(stream, 0, nullptr);
  style.police().SetEtatDoubleTaille(sizeState);
}

// Reads a part that has a block of its own, matching the nested block scopes in the table's Ecrit.
void LitBloc(CFluxMemoire& stream, const std::function<void()>& read) {
  ox::BlocLu block(stream);
  block.Ouvre();
  read();
  if (block.nTaille() != 0) block.Ferme();
}
}  // namespace

// The values set here also stand for many of the fields that an old record lacks, since Lit skips
// those without resetting them. Changing a default therefore changes how old records look.
CElementStyleTable::CElementStyleTable(CSourceDPI* source)
    : CElementStyleListe(source),
      styleEntete(source),
      styleEntete2(source),
      cadreEntete(source),
      cadre5(ox::kFrameRaised3D),
      jauges(source),
      interrupteurs(source),
      cadreLibelle(source),
      cadre6(ox::kFrameRaisedLightInner) {
  PrepareEntete(styleEntete, kCouleurEnteteTexte1);
  PrepareEntete(styleEntete2, kCouleurEnteteTexte2);
  cadreEntete.SetGenre(ox::kFrameRaised3D);
  cadreEntete.nModeLibelle = ox::kCaptionInside;
  cadreEntete.styleLibelle.SetPrefixe(false);
  cadreEntete.styleLibelle.SetAlignement(ox::kMilieu, ox::kCentre);
  cadreEntete.nCouleurFond = ox::kCouleur3DFace;
  cadre5.nCouleurFond = ox::kCouleur3DFace;
  cadreLibelle.SetGenre(ox::kFrameBackground);
  cadreLibelle.nCouleurFond = ox::kCouleur3DClair;
  cadre6.SetCouleur(ox::kCouleur3DFace);
  cadre().SetGenre(ox::kFrameRaised3D);
  cadre().nModeLibelle = ox::kCaptionInside;
  ligne.nHauteur = ox::kHauteurLigneTable;
  ligne.styleSecond.SetCoupureMots(false);
  ligne.styleSecond.SetPrefixe(false);
}

void CElementStyleTable::SetChampProprietaire(ox::FrameOwner* proprietaire) {
  CElementStyleListe::SetChampProprietaire(proprietaire);
  // Called on the elements themselves, so that their own overrides run; a visit of their frames
  // alone would pass those by.
  jauges.SetChampProprietaire(proprietaire);
  interrupteurs.SetChampProprietaire(proprietaire);
}

void CElementStyleTable::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyleListe::PourChaqueCadre(visit);
  visit(cadreEntete);
  visit(cadre5);
  // Passes the visitor on, so the frames inside the gauges and switches take the same settings as
  // the table's own.
  jauges.PourChaqueCadre(visit);
  interrupteurs.PourChaqueCadre(visit);
  visit(cadreLibelle);
  visit(cadre6);
}

void CElementStyleTable::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  CElementStyleListe::PourChaqueStyleTexte(visit);
  visit(styleEntete);
  visit(styleEntete2);
}

const int32_t* CElementStyleTable::pnGetEvenementsAnimation() const { return kEvenementsTable; }

void CElementStyleTable::RechargeImages() {
  // Done before the list reloads, so the header frame does not carry its earlier pictures and
  // theme flags into the reload.
  cadreEntete.LibereImages();
  cadreEntete.bThemeCharge = 0;
  cadreEntete.bThemeEtendu = 0;
  CElementStyleListe::RechargeImages();
}

// The widest text margin of a row, at 96 DPI.
constexpr int32_t kMostTextMargin = 0x4000;

// Takes the margin at 96 DPI, clamps it (-5 becomes 0, 20000 becomes 16384), keeps that value and
// gives the scaled one to both row styles and both header styles. At 144 DPI, a margin of 4 is
// applied, and returned, as 6.
int32_t CElementStyleTable::SetMargeTexte(int32_t margin) {
  margin = std::clamp(margin, 0, kMostTextMargin);
  nMargeTexte = margin;
  const int32_t scaled = nDpiDepuis96(margin);
  for (CStyleTexte* style : {&ligne.styleNormal, &ligne.styleSecond, &styleEntete, &styleEntete2})
    style->SetMarge(scaled);
  return scaled;
}

// Takes a margin that is already scaled and leaves nMargeTexte alone, unlike SetMargeTexte.
void CElementStyleTable::RecaleMargeTexte(int32_t scaled) {
  for (CStyleTexte* style : {&ligne.styleNormal, &ligne.styleSecond, &styleEntete, &styleEntete2})
    style->SetMarge(scaled);
}

// Converts back from a style's margin, not from nMargeTexte, so it follows RecaleMargeTexte as
// well. The setters give the four styles the same margin, so one of them answers for all.
int32_t CElementStyleTable::nGetMargeTexte() const { return nDpiVers96(styleEntete2.nGetMarge()); }

// The caller must supply six words: an array parameter is only a pointer, and its size is not
// checked.
void CElementStyleTable::SetMotsDisposition(const int32_t words[6]) {
  std::copy(words, words + kMotsDisposition, motsDisposition);
  // The grid lines change what a row takes: the table lays its rows out again.
  if (ox::RowHeightListener* pclListe = pclListeProprietaire())
    pclListe->HauteurLigneStyleChangee(ligne.nHauteur, ligne.nHauteur);
}

void CElementStyleTable::GetMotsDisposition(int32_t words[6]) const {
  std::copy(std::begin(motsDisposition), std::end(motsDisposition), words);
}

// Sets the background colours of the two header styles, in spite of the name; their text colours
// do not change.
void CElementStyleTable::SetCouleursTexteEntete(uint32_t first, uint32_t second) {
  styleEntete.SetCouleurFond(first);
  styleEntete2.SetCouleurFond(second);
}

void CElementStyleTable::SetNomImageCadre4(const wchar_t* name) {
  // The kind is set before the name because sGetNomImageCadre4 gives a name only for an image
  // frame, and an empty one for any other kind.
  if (cadre4.nGenre != ox::kFrameImage) cadre4.SetGenre(ox::kFrameImage);
  cadre4.SetNomImage(name);
}

const wchar_t* CElementStyleTable::sGetNomImageCadre4() const {
  return cadre4.nGenre == ox::kFrameImage ? cadre4.sNomImage.pszOuVide() : L"";
}

// The order of the calls is the record format. The two colours sit between the layout words, and
// Lit repeats the same sequence.
void CElementStyleTable::Ecrit(CFluxMemoire& stream) {
  stream.EcritEntier(uint32_t(ox::kVersionTable));
  CElementStyleListe::Ecrit(stream);
  styleEntete.Ecrit(stream);
  styleEntete2.Ecrit(stream);
  ox::EcritSigne(stream, motsDisposition[0]);
  ox::EcritSigne(stream, motsDisposition[1]);
  stream.EcritEntier(nCouleur1);
  ox::EcritSigne(stream, motsDisposition[2]);
  stream.EcritEntier(nCouleur2);
  ox::EcritSigne(stream, motsDisposition[3]);
  ox::EcritSigne(stream, motsDisposition[4]);
  CCadreLibelle::Ecrit(stream, cadreEntete);
  ox::EcritSigne(stream, motsDisposition[5]);
  ox::EcritSigne(stream, nMotEntete);
  ox::EcritTexteCompact(stream, sTexteEntete);
  ox::EcritSigne(stream, nMotA);
  CCadre::Ecrit(stream, cadre5);
  ox::EcritSigne(stream, nMotB);
  // Everything from here to the end of the method belongs to this block, which Lit opens at the
  // same place, after nMotB.
  ox::BlocEcrit block(stream);
  ox::EcritSigne(stream, nMotC);
  CCadre::Ecrit(stream, cadre2);
  CCadre::Ecrit(stream, cadre3);
  ox::EcritTexteCompact(stream, sTexteCadreEntete);
  // Stored at 96 DPI, so a record written on one display can be scaled again on another.
  ox::EcritSigne(stream, nGetMargeTexte());
  {
    // The braces end the inner block before the next field is written; without them the switches
    // would land inside the gauges' block.
    ox::BlocEcrit bars(stream);
    jauges.Ecrit(stream);
  }
  {
    ox::BlocEcrit boxes(stream);
    interrupteurs.Ecrit(stream);
  }
  CCadreLibelle::Ecrit(stream, cadreLibelle);
  CCadre::Ecrit(stream, cadre6);
  stream.EcritEntier(nCouleur4);
  // The name is written as a field of its own although frame 4's record follows later; Lit reads
  // this copy and drops it.
  CChaine imageName;
  imageName.Affecte(sGetNomImageCadre4());
  ox::EcritTexteCompact(stream, imageName);
  cadreEntete.EcritPlacement(stream);
  ox::EcritTexteCompact(stream, sTexte1);
  // TODO(schedule): the planning cells' element is written here (flag 1, then its record) once it exists.
  stream.EcritEntier(0);
  CCadre::Ecrit(stream, cadre4);
  ox::EcritTexteCompact(stream, sTexte2);
}

void CElementStyleTable::Lit(CFluxMemoire& stream) {
  int32_t version = ox::nLitMotSigne(stream);
  // A word inside the window is the table's version, with the list part after it. Otherwise the
  // word opens an old record: the stream steps back, the base element is read first, and the
  // version comes after it.
  const bool newLayout = version >= ox::kFenetreVersionTableMin && version <= ox::kFenetreVersionTableMax;
  if (!newLayout) {
    stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    CElementStyle::Lit(stream);  // NOLINT(bugprone-parent-virtual-call): old records carry no list part
    version = ox::nLitMotSigne(stream);
  }
  if (version < ox::kVersionTableMin) ox::ThrowVersionOutOfRange(true);
  if (version > ox::kVersionTableMax) ox::ThrowVersionOutOfRange(false);
  if (newLayout) CElementStyleListe::Lit(stream);
  // Needs the caption size state set by the base element's Lit, which has run by now in either
  // layout.
  LitStyle(stream, styleEntete, nEtatTailleLibelle());
  LitStyle(stream, styleEntete2, nEtatTailleLibelle());
  motsDisposition[0] = ox::nLitMotSigne(stream);
  motsDisposition[1] = ox::nLitMotSigne(stream);
  nCouleur1 = ox::nLitMot(stream);
  motsDisposition[2] = ox::nLitMotSigne(stream);
  nCouleur2 = ox::nLitMot(stream);
  motsDisposition[3] = ox::nLitMotSigne(stream);
  motsDisposition[4] = ox::nLitMotSigne(stream);
  LitCadre(stream, cadreEntete);
  motsDisposition[5] = ox::nLitMotSigne(stream);
  nMotEntete = ox::nLitMotSigne(stream);
  ox::LitTexte(stream, sTexteEntete);
  nMotA = ox::nLitMotSigne(stream);
  CCadre::Lit(stream, cadre5);
  if (version >= ox::kVersionTableMotB) nMotB = ox::nLitMotSigne(stream);
  ox::BlocLu block(stream);
  // Older records have no block here, so their fields are read straight from the stream.
  if (version >= ox::kVersionTableBloc) block.Ouvre();
  if (version >= ox::kVersionTableMotC) nMotC = ox::nLitMotSigne(stream);
  // An out-of-range value falls back to 0 and the record is still accepted. The test also covers a
  // value left from before when the record is too old to hold one.
  if (nMotC > ox::kMotCMax || nMotC < 0) nMotC = 0;
  if (version >= ox::kVersionTableCadres23) {
    CCadre::Lit(stream, cadre2);
    CCadre::Lit(stream, cadre3);
  }
  if (version >= ox::kVersionTableTexteCadre) ox::LitTexte(stream, sTexteCadreEntete);
  // Going through the setter clamps the stored margin and scales it to the current DPI. It comes
  // after the header styles are read, so it also applies to them.
  if (version >= ox::kVersionTableMarge) SetMargeTexte(ox::nLitMotSigne(stream));
  if (version >= ox::kVersionTableJauges) LitBloc(stream, [&] { jauges.Lit(stream); });
  if (version >= ox::kVersionTableInterrupteurs) LitBloc(stream, [&] { interrupteurs.Lit(stream); });
  if (version >= ox::kVersionTableCadreLibelle) LitCadre(stream, cadreLibelle);
  if (version >= ox::kVersionTableCadre6) CCadre::Lit(stream, cadre6);
  if (version >= ox::kVersionTableCouleur4) nCouleur4 = ox::nLitMot(stream);
  if (version >= ox::kVersionTableNomImage) {
    CChaine dropped;  // frame 4's own record carries its picture's name
    ox::LitTexte(stream, dropped);
  }
  if (version >= ox::kVersionTablePlacement) cadreEntete.LitPlacement(stream);
  if (version >= ox::kVersionTableTexte1) ox::LitTexte(stream, sTexte1);
  if (version >= ox::kVersionTableCellules && ox::nLitMot(stream) != 0) {
    // TODO(schedule): the planning cells' element reads its record here once it exists.
    throw _CXErrorModule1(ox::kErrorNotAvailable, L"CElementStylePlanningAvancement");
  }
  if (version >= ox::kVersionTableCadre4) {
    CCadre::Lit(stream, cadre4);
  } else {
    // Records without a frame 4 take the look of frame 2, but not its picture name.
    cadre4.Copie(cadre2);
    cadre4.SetNomImage(L"");
  }
  if (version >= ox::kVersionTable) ox::LitTexte(stream, sTexte2);
  if (block.nTaille() != 0) block.Ferme();

  // These flags are forced whatever the record says. The header frame's caption ends with the
  // prefix on, the opposite of what the constructor sets.
  styleEntete.SetPrefixe(false);
  styleEntete2.SetPrefixe(false);
  ligne.styleSecond.SetPrefixe(false);
  cadreEntete.styleLibelle.SetPrefixe(true);
  for (CStyleTexte* header : {&styleEntete, &styleEntete2}) {
    // The headers take the font of the normal row, so the fonts stored for them do not last. The
    // colour is saved and set again so that each header keeps the one read for it.
    const uint32_t colour = header->nGetCouleur();
    header->police() = ligne.styleNormal.police();
    header->SetCouleur(colour);
  }
}

void CElementStyleArbreTable::Ecrit(CFluxMemoire& stream) {
  stream.EcritEntier(uint32_t(ox::kVersionArbreTable));
  CElementStyleTable::Ecrit(stream);
  ox::BlocEcrit block(stream);
  ox::EcritTexteCompact(stream, sTexteA);
  ox::EcritSigne(stream, nMotArbre);
  ox::EcritTexteCompact(stream, sTexteB);
  ox::EcritTexteCompact(stream, sTexteC);
}

// Each version adds fields at the end of the block: a version 2 record gives sTexteA and
// nMotArbre, and leaves sTexteB and sTexteC as they were.
void CElementStyleArbreTable::Lit(CFluxMemoire& stream) {
  const int32_t version = nLitVersionSignee(stream, 0, ox::kVersionArbreTableMax);
  CElementStyleTable::Lit(stream);
  ox::BlocLu block(stream);
  block.Ouvre();
  if (version >= 1) ox::LitTexte(stream, sTexteA);
  if (version >= 2) nMotArbre = ox::nLitMotSigne(stream);
  if (version >= 3) {
    ox::LitTexte(stream, sTexteB);
    ox::LitTexte(stream, sTexteC);
  }
  if (block.nTaille() != 0) block.Ferme();
}

void CElementStyleArbreTable::SauveTampon(CTampon& buffer) {
  CFluxMemoire stream;
  stream.EcritEntier(ox::kMotTamponArbreTable);
  // The qualified call writes the table part alone, so the tree's own texts and word are not in
  // the buffer.
  CElementStyleTable::Ecrit(stream);
  stream.Positionne(0, ox::kSeekFromStart);
  buffer.AffecteOctets(stream.pDonnees(), stream.nTaille());
}

void CElementStyleArbreTable::ChargeTampon(const CTampon& buffer) {
  CFluxMemoire stream;
  stream.Ecrit(buffer.pOctets(), buffer.nTaille());
  // Steps over the marker word that SauveTampon puts before the table record.
  stream.Positionne(int32_t(ox::kRecordWordSize), ox::kSeekFromStart);
  // A refused record leaves the element as it was: what it held is written aside and read back.
  CFluxMemoire saved;
  // Writes the full record of the actual kind, tree fields included, because both this call and
  // the Lit in the handler are virtual.
  Ecrit(saved);
  try {
    CElementStyleTable::Lit(stream);
  } catch (const CXError&) {
    // Writing left the position at the end, so the saved record is rewound before it is read back.
    // The error then goes on to the caller.
    saved.Positionne(0, ox::kSeekFromStart);
    Lit(saved);
    throw;
  }
  // Runs only after a successful load. The buffer has no sTexteA, so the old one would otherwise
  // remain, and sTexte1 is cleared even if the record held one. The other tree fields keep their
  // values.
  sTexteA.Affecte(L"");
  sTexte1.Affecte(L"");
}

// The table's constructor has already run, so these settings replace its header, row and layout
// defaults.
CElementStyleArbre::CElementStyleArbre(CSourceDPI* source) : CElementStyleArbreTable(source) {
  for (CStyleTexte* style : {&styleEntete, &styleEntete2}) {
    style->SetCouleurFond(ox::kCouleurFondFenetre);
    style->SetCouleur(ox::kCouleurTexteBouton);
    style->SetAlignement(ox::kMilieu, ox::kGauche);
  }
  ligne.styleSecond.SetCouleurFond(ox::kCouleurFondSelection);
  ligne.styleSecond.SetCouleur(ox::kCouleurTexteSelection);
  ligne.styleSecond.SetAlignement(ox::kMilieu, ox::kGauche);
  cadreLigne.SetGenre(ox::kFrameSunken3D);
  cadreLigne.nCouleurFond = ox::kCouleurFondFenetre;
  // Words 1 and 4 keep the values they had from the table.
  for (int32_t word : {0, 2, 3, 5}) motsDisposition[word] = 0;
  nCouleur2 = ox::kCouleur3DOmbre;
}

void CElementStyleArbre::SetLogFontEntete(const LOGFONTW& font) {
  // Both headers get the same font, which lets GetLogFontEntete answer from the second one alone.
  styleEntete.SetPolice(font);
  styleEntete2.SetPolice(font);
}

void CElementStyleArbre::GetLogFontEntete(LOGFONTW& font) { styleEntete2.GetLogFont(font); }

void CElementStyleArbre::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);  // NOLINT(bugprone-parent-virtual-call): the tree view keeps no list or table part
  stream.EcritEntier(ox::kVersionArbre);
  ox::EcritSigne(stream, nOption1);
  ox::EcritSigne(stream, nOption2);
  ox::EcritSigne(stream, bDrapeau);
  // The font and the two colours of the first header stand for both headers, which is all that the
  // oldest versions store.
  styleEntete.police().Ecrit(stream);
  stream.EcritEntier(styleEntete.nGetCouleur());
  stream.EcritEntier(styleEntete.nGetCouleurFond());
  ligne.styleSecond.police().Ecrit(stream);
  stream.EcritEntier(ligne.styleSecond.nGetCouleur());
  stream.EcritEntier(ligne.styleSecond.nGetCouleurFond());
  stream.EcritEntier(cadreLigne.nCouleurFond);
  // Fills a place in the format: Lit reads this word and ignores it.
  stream.EcritEntier(ox::kCouleurNonFixee);
  CCadre::Ecrit(stream, cadreLigne);
  etats.Ecrit(stream);
  interrupteurs.Ecrit(stream);
  ox::EcritSigne(stream, ligne.nHauteur);
  ox::EcritTexteCompact(stream, sTexteA);
  CCadre::Ecrit(stream, cadre2);
  CCadre::Ecrit(stream, cadre3);
  // These four words give each header its own colours and replace, on reading, the shared pair
  // written earlier.
  stream.EcritEntier(styleEntete.nGetCouleurFond());
  stream.EcritEntier(styleEntete2.nGetCouleurFond());
  stream.EcritEntier(styleEntete.nGetCouleur());
  stream.EcritEntier(styleEntete2.nGetCouleur());
  ox::EcritSigne(stream, nOption3);
  ox::BlocEcrit block(stream);
  ox::EcritTexteCompact(stream, sTexteB);
  ox::EcritTexteCompact(stream, sTexteC);
  ox::EcritSigne(stream, nMotArbre);
}

void CElementStyleArbre::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);  // NOLINT(bugprone-parent-virtual-call): the tree view keeps no list or table part
  const uint32_t version = ox::nLitMot(stream);
  // Version 1 has no word for this option. It takes the value 1 and nothing is read, so the next
  // word is already nOption2.
  nOption1 = version == 1 ? 1 : ox::nLitMotSigne(stream);
  nOption2 = ox::nLitMotSigne(stream);
  bDrapeau = ox::nLitMotSigne(stream);
  // Read once into a local font, then copied to both headers with the size state from the base
  // element's record.
  CPolice font(pclSource());
  font.Lit(stream, 0);
  font.SetEtatDoubleTaille(nEtatTailleLibelle());
  styleEntete.police() = font;
  styleEntete2.police() = font;
  // Rows left at the default colours show the system's window text on the window's background.
  const auto texte = [](uint32_t n) { return bCouleurParDefaut(n) ? uint32_t{ox::kCouleurTexteFenetre} : n; };
  const auto fond = [](uint32_t n) { return bCouleurParDefaut(n) ? uint32_t{ox::kCouleurFondFenetre} : n; };
  const uint32_t fontColour = texte(ox::nLitMot(stream));
  // Holds the background colour, in spite of its name: it goes through the background default and
  // into SetCouleurFond.
  const uint32_t textColour = fond(ox::nLitMot(stream));
  for (CStyleTexte* header : {&styleEntete, &styleEntete2}) {
    header->SetCouleur(fontColour);
    header->SetCouleurFond(textColour);
  }
  CPolice rowFont(pclSource());
  rowFont.Lit(stream, 0);
  rowFont.SetEtatDoubleTaille(nEtatTailleLibelle());
  ligne.styleSecond.police() = rowFont;
  ligne.styleSecond.SetCouleur(ox::nLitMot(stream));
  ligne.styleSecond.SetCouleurFond(ox::nLitMot(stream));
  cadreLigne.nCouleurFond = ox::nLitMot(stream);
  // Moves past the filler word, so that the line frame is read from the right place.
  ox::nLitMot(stream);
  if (version >= 2) CCadre::Lit(stream, cadreLigne);
  if (version >= 3) etats.Lit(stream);
  if (version >= 4) {
    interrupteurs.Lit(stream);
    ligne.nHauteur = ox::nLitMotSigne(stream);
    ox::LitTexte(stream, sTexteA);
  }
  if (version >= 5) {
    CCadre::Lit(stream, cadre2);
    CCadre::Lit(stream, cadre3);
    // The colours come in header order, first then second, as they were written. An unfixed colour
    // is turned into the default one, which then becomes the window background.
    for (CStyleTexte* header : {&styleEntete, &styleEntete2}) {
      const uint32_t colour = ox::nLitMot(stream);
      header->SetCouleurFond(fond(colour == ox::kCouleurNonFixee ? ox::kCouleurDefaut : colour));
    }
  }
  if (version >= 6) {
    styleEntete.SetCouleur(texte(ox::nLitMot(stream)));
    styleEntete2.SetCouleur(texte(ox::nLitMot(stream)));
  }
  // Versions 1 to 3 give 1, versions 4 to 6 give 0, and from 7 on the word is read from the
  // record.
  if (version < kVersionArbreOption3)
    nOption3 = version <= kVersionArbreOption3Un ? 1 : 0;
  else
    nOption3 = ox::nLitMotSigne(stream);
  ox::BlocLu block(stream);
  // The block exists from version 8, but its two texts only from version 9, so opening it and
  // reading them are tested apart.
  if (version >= 8) block.Ouvre();
  if (version >= 9) {
    ox::LitTexte(stream, sTexteB);
    ox::LitTexte(stream, sTexteC);
  }
  if (version >= ox::kVersionArbre) nMotArbre = ox::nLitMotSigne(stream);
  if (block.nTaille() != 0) block.Ferme();
}
