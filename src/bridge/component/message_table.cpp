/*
 * Packs the library's message texts once into a byte block with an index of record offsets, then
 * answers look-ups by binary search over that index. The first call that needs the table builds
 * it: rows are sorted by identifier, packed one after another and walked to record where each
 * begins. A look-up fills a request that points into the block, and the loader hands that request
 * to the unpacker. The loader asks the host's callback first. The last three functions load or
 * format into a CChaine and copy the result into a VM string.
 */
#include "bridge/component/message_table.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "core/text/host_texts.h"
#include "core/text/packed_text.h"

namespace {

constexpr uint32_t kEnTeteEnregistrement = 7;  // record length, identifier, flags, packed length
constexpr char kTexteMarqueur[] = "ox220obj";

// PackBytes runs twice: without a buffer to learn the size, then for real. The length written
// counts the 7 header bytes, so 40 packed bytes give a record of 47. Both lengths are 16-bit,
// which limits a packed text to 65528 bytes.
void AjouteEnregistrement(std::vector<uint8_t>& bloc, uint16_t nIdTexte, uint8_t nFlags, const char* pszUtf8) {
  const auto* pOctets = reinterpret_cast<const uint8_t*>(pszUtf8);
  const auto nOctets = static_cast<uint32_t>(strlen(pszUtf8));
  const uint32_t nBesoin = ox::PackBytes(pOctets, nOctets, nullptr, 0);
  std::vector<uint8_t> paquet(nBesoin + 1);
  const uint32_t nPaquet = ox::PackBytes(pOctets, nOctets, paquet.data(), static_cast<uint32_t>(paquet.size()));
  const auto nLongueur = static_cast<uint16_t>(kEnTeteEnregistrement + nPaquet);
  const uint8_t enTete[kEnTeteEnregistrement] = {static_cast<uint8_t>(nLongueur),
                                                 static_cast<uint8_t>(nLongueur >> 8),
                                                 static_cast<uint8_t>(nIdTexte),
                                                 static_cast<uint8_t>(nIdTexte >> 8),
                                                 nFlags,
                                                 static_cast<uint8_t>(nPaquet),
                                                 static_cast<uint8_t>(nPaquet >> 8)};
  bloc.insert(bloc.end(), enTete, enTete + kEnTeteEnregistrement);
  bloc.insert(bloc.end(), paquet.begin(), paquet.begin() + nPaquet);
}

// Low byte first: the bytes 0x25 0x4E read as 0x4E25, which is 20005. Reading by bytes also spares
// the records any alignment.
uint16_t nLitMot(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct TableTextes {
  std::vector<uint8_t> bloc;
  std::vector<uint32_t> index;  // the records' starting offsets, the marker first
};

// The table never changes once built, so pointers into its block stay valid until the process
// ends.
const TableTextes& Table() {
  static const TableTextes table = [] {
    TableTextes t;
    AjouteEnregistrement(t.bloc, ox::kMarkerTextIdentifier, 0, kTexteMarqueur);
    // The look-up halves the records: they go in identifier order, whatever the order of the rows.
    std::vector<const ox::MessageText*> textes;
    for (int32_t i = 0; i < ox::kMessageTextCount; ++i) textes.push_back(&ox::kMessageTexts[i]);
    // Rows of one identifier keep their order: the first is found.
    std::sort(textes.begin(), textes.end(), [](const ox::MessageText* a, const ox::MessageText* b) {
      // std::sort does not keep equal elements in order, so the rows' addresses in the array
      // decide between them.
      return a->nIdTexte != b->nIdTexte ? a->nIdTexte < b->nIdTexte : a < b;
    });
    for (const ox::MessageText* pclTexte : textes)
      AjouteEnregistrement(t.bloc, pclTexte->nIdTexte, 0, pclTexte->pszUtf8);
    // These two zero bytes are the length 0 that ends the block.
    t.bloc.push_back(0);
    t.bloc.push_back(0);
    // The index grows with the records it finds; the walk stops at the record of length 0 or at a record that
    // would run past the block.
    for (uint32_t nPosition = 0; nPosition + 2 <= t.bloc.size();) {
      const uint16_t nLongueur = nLitMot(&t.bloc[nPosition]);
      // Refusing lengths under 7 also guarantees that the walk moves forward.
      if (nLongueur < kEnTeteEnregistrement || nPosition + nLongueur > t.bloc.size()) break;
      t.index.push_back(nPosition);
      nPosition += nLongueur;
    }
    return t;
  }();
  return table;
}

}  // namespace

namespace ox {
const uint8_t* pBlocTextesPaquetes(uint32_t* pnTaille) {
  if (pnTaille != nullptr) *pnTaille = static_cast<uint32_t>(Table().bloc.size());
  return Table().bloc.data();
}
}  // namespace ox

int32_t bTrouveTexteModule(stRequeteTexte* pDemande) {
  if (pDemande == nullptr) return 0;
  const TableTextes& table = Table();
  if (table.index.size() < 2) return 0;
  // Higher bits are dropped: 85541 (0x14E25) finds the text 20005.
  const uint16_t nCherche = static_cast<uint16_t>(pDemande->nIdentifiant);
  // The marker (record 0) is never found.
  const auto debut = table.index.begin() + 1;
  // Finds the first record whose identifier is not below the one sought; the test after it tells a
  // match from a mere neighbour.
  const auto trouve = std::lower_bound(debut, table.index.end(), nCherche, [&](uint32_t nPosition, uint16_t nId) {
    return nLitMot(&table.bloc[nPosition + 2]) < nId;
  });
  if (trouve == table.index.end() || nLitMot(&table.bloc[*trouve + 2]) != nCherche) return 0;
  const uint8_t* pEnregistrement = &table.bloc[*trouve];
  const uint8_t nFlags = pEnregistrement[4];
  // The request borrows these bytes from the table; the caller must not free them.
  pDemande->pOctets = pEnregistrement + kEnTeteEnregistrement;
  pDemande->nLongueur =
      std::min<uint32_t>(nLitMot(pEnregistrement + 5), nLitMot(pEnregistrement) - kEnTeteEnregistrement);
  pDemande->nGenre = nFlags & ox::kPackedTextKindMask;
  pDemande->nForme = (nFlags & ox::kPackedTextUtf16Flag) != 0 ? ox::kPackedUtf16 : ox::kPackedUtf8;
  return 1;
}

int32_t nGenreTexteComposante(uint32_t nIdTexte) {
  stRequeteTexte demande = {nIdTexte, 0, nullptr, 0, 0, -1};
  return bTrouveTexteModule(&demande) ? demande.nGenre : -1;
}

int32_t nChargeTexteComposante(uint32_t nIdTexte, wchar_t* pBuffer, int32_t nCapacite) {
  if (pfnChargeTexteHote != nullptr) {
    // The host is asked before the buffer is checked, so its callback must cope with a null
    // buffer. An answer of 0 or less falls back to the table.
    const int32_t nHote = pfnChargeTexteHote(nIdTexte, pBuffer, nCapacite);
    if (nHote > 0) return nHote;
  }
  if (pBuffer == nullptr || nCapacite <= 0) return 0;
  stRequeteTexte demande = {nIdTexte, 0, nullptr, 0, 0, -1};
  if (!bTrouveTexteModule(&demande)) return 0;
  // Goes in as the capacity and comes back as the text's length.
  int32_t nUnites = nCapacite;
  const int32_t nResultat = nDepaqueteTexteHote(pBuffer, &nUnites, &demande);
  if (nResultat == ox::kUnpackComplete) return nUnites;
  if (nResultat == ox::kUnpackCut) return nCapacite - 1;
  return 0;
}

// False means either that no text was found or that the VM string did not take it.
bool bChargeTexteRappelVM(uint32_t nIdTexte, CChaineVM& texte) {
  CChaine chaine;
  if (!bChargeTexteRappel(nIdTexte, chaine)) return false;
  return texte.nAffecte(chaine.pszOuVide(), chaine.nLongueur()) == 0;
}

bool bChargeTexteHoteVM(const stDescripteurModule* pDescripteur, uint32_t nIdTexte, CChaineVM& texte) {
  CChaine chaine;
  if (!bChargeTexteHote(pDescripteur, nIdTexte, chaine)) return false;
  return texte.nAffecte(chaine.pszOuVide(), chaine.nLongueur()) == 0;
}

int32_t FormateMessageSystemeVM(const wchar_t* pszMessage, CChaineVM& texte, ox::MessageArguments arguments) {
  CChaine chaine;
  const int32_t nLongueur = FormateMessageSysteme(pszMessage, chaine, arguments);
  texte.nAffecte(chaine.pszOuVide(), chaine.nLongueur());
  return nLongueur;
}
