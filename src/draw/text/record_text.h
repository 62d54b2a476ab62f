// Texts inside records: a marked text cut short is an error, never read as older 8-bit text.
#ifndef DRAW_TEXT_RECORD_TEXT_H_
#define DRAW_TEXT_RECORD_TEXT_H_

class CChaine;
class CFluxMemoire;

namespace ox {
// Reads a text of a record (marked UTF-8, the compact empty text, or an older 8-bit text); a marked text
// whose bytes do not all lie in the stream raises the error of a record cut short.
void LitTexteComplet(CFluxMemoire& stream, CChaine& text);
}  // namespace ox

#endif  // DRAW_TEXT_RECORD_TEXT_H_
