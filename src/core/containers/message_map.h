// Message maps: a class's table of {message, handler} over its base's, and the named answer of a dispatch step.
#ifndef CORE_CONTAINERS_MESSAGE_MAP_H_
#define CORE_CONTAINERS_MESSAGE_MAP_H_

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace ox {

// Whether a step of a window's dispatch (the filter, the controller, the class's map) took a message. A step that
// took it gives the message's result beside this answer; one that did not leaves the message to the next step,
// and in the end to the previous window procedure.
enum class Handled : bool { No = false, Yes = true };

// One entry of a class's message map: a message and the member handler that answers it. A null handler takes the
// message out of the map: the base's entry no longer applies and the message goes past this step.
template <typename Handler>
struct MessageEntry {
  UINT nMessage;
  Handler pfnHandler;
};

// A class's message map: one table of entries per class, over its base's map. The class's entries are merged
// into a copy of the base's index when the map is made, each replacing the base's entry for its message, so that
// the index holds every message of the class and its bases once, sorted: a message is found with one search
// whatever the depth of the class. Each class makes its map once, as a function-local static of its map
// accessor, which asks its base's accessor first. A map has nothing to destroy.
template <typename Handler>
class MessageMap {
 public:
  using Entry = MessageEntry<Handler>;

  // An empty map, and the map of a root class.
  MessageMap() = default;
  explicit MessageMap(std::initializer_list<Entry> entries) { Fusionne({}, entries); }
  // A class's own entries over its base's map.
  MessageMap(const MessageMap& base, std::initializer_list<Entry> entries) {
    Fusionne(std::vector<Entry>(base.m_pIndex, base.m_pIndex + base.m_nEntrees), entries);
  }
  MessageMap(const MessageMap&) = delete;
  MessageMap& operator=(const MessageMap&) = delete;

  // The handler of a message, or null.
  Handler pfnCherche(UINT nMessage) const {
    const Entry* const pFin = m_pIndex + m_nEntrees;
    const Entry* const p = std::lower_bound(m_pIndex, pFin, nMessage, PlusPetit);
    return p != pFin && p->nMessage == nMessage ? p->pfnHandler : nullptr;
  }

 private:
  static bool PlusPetit(const Entry& entree, UINT nMessage) { return entree.nMessage < nMessage; }

  void Fusionne(std::vector<Entry> index, std::initializer_list<Entry> entries) {
    for (const Entry& entree : entries) {
      const auto it = std::lower_bound(index.begin(), index.end(), entree.nMessage, PlusPetit);
      if (it != index.end() && it->nMessage == entree.nMessage) {
        if (entree.pfnHandler)
          it->pfnHandler = entree.pfnHandler;
        else
          index.erase(it);
      } else if (entree.pfnHandler) {
        index.insert(it, entree);
      }
    }
    // The index is never freed: a map lives as long as the process, since a window may still be sent its last
    // messages while the module's statics are being destroyed.
    if (index.empty()) return;
    Entry* const pIndex = new Entry[index.size()];
    std::copy(index.begin(), index.end(), pIndex);
    m_pIndex = pIndex;
    m_nEntrees = index.size();
  }

  const Entry* m_pIndex = nullptr;  // sorted by message, one entry each
  size_t m_nEntrees = 0;
};

}  // namespace ox

#endif  // CORE_CONTAINERS_MESSAGE_MAP_H_
