// The border elements of the drawing module: the classes of sides and corners that IFabriquePeintre slot 232 finds
// by key, and the live count of their elements, for the leak check.
#ifndef OX220VM_DRAWING_BORDER_ELEMENTS_H
#define OX220VM_DRAWING_BORDER_ELEMENTS_H

class IClasseElement;

namespace ox::host {

// The class of a key (ox::kCleClasseTrait or ox::kCleClasseCoin), or null.
IClasseElement* BorderElementClass(const wchar_t* key);
long LiveBorderElements();

}  // namespace ox::host

#endif  // OX220VM_DRAWING_BORDER_ELEMENTS_H
