#include "core/regex/regular_expression.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "core/regex/costly_pattern.h"

namespace {
// The syntax is a process-wide setting of the GNU library, read while compiling.
std::mutex gCompilation;
}  // namespace

CExpressionReguliere::CExpressionReguliere() = default;

CExpressionReguliere::~CExpressionReguliere() {
  Libere();
  // The matcher allocates the registers on first use; they are the object's.
  free(m_registres.start);
  free(m_registres.end);
}

bool CExpressionReguliere::bCompile(const char* motif, const void*) {
  if (m_bCompile) {
    Libere();
    m_bCompile = 0;
  }
  std::memset(&m_motif, 0, sizeof m_motif);
  m_pszErreur = nullptr;
  if (motif == nullptr) {
    m_pszErreur = "No pattern";
    return false;
  }
  m_pszErreur = ox::pszMotifCouteux(motif, nOptionRegex == 1);
  if (m_pszErreur != nullptr) return false;
  const std::lock_guard lock(gCompilation);
  re_set_syntax(nOptionRegex == 1 ? kSyntaxe | RE_BACKSLASH_ESCAPE_IN_LISTS : kSyntaxe);
  m_motif.regs_allocated = REGS_UNALLOCATED;
  m_motif.no_sub = 0;
  m_motif.newline_anchor = 1;
  // GNU regex answers a static English text for each error.
  m_pszErreur = re_compile_pattern(motif, std::strlen(motif), &m_motif);
  m_bCompile = m_pszErreur == nullptr ? 1 : 0;
  if (!m_bCompile) Libere();
  return m_bCompile != 0;
}

int CExpressionReguliere::nCherche(const char* texte, int debut, int longueur) {
  if (!m_bCompile) return kPasDeMotif;
  if (texte == nullptr) return -1;
  const regoff_t taille = longueur == 0 ? static_cast<regoff_t>(std::strlen(texte)) : longueur;
  if (debut < 0 || debut > taille) return -1;
  // The registers stay allocated with the object from one match to the next.
  if (m_registres.num_regs > 0) m_motif.regs_allocated = REGS_REALLOCATE;
  return static_cast<int>(re_match(&m_motif, texte, taille, debut, &m_registres));
}

bool CExpressionReguliere::bCorrespondTout(const char* texte) {
  const int longueur = texte == nullptr ? 0 : static_cast<int>(std::strlen(texte));
  const int reponse = nCherche(texte == nullptr ? "" : texte, 0, longueur);
  return reponse >= 0 && reponse >= longueur;
}

void CExpressionReguliere::Libere() {
  // regfree frees the program, the fastmap and the translation table and clears their fields.
  regfree(&m_motif);
  m_bCompile = 0;
}
