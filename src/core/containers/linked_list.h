// The library's doubly linked list of fixed-size records, walked with a cursor.
#ifndef CORE_CONTAINERS_LINKED_LIST_H_
#define CORE_CONTAINERS_LINKED_LIST_H_

#include <stdint.h>

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace ox {

// The untyped part of `CListeChainee`: six header words {first, last, current, element size, count, current
// index} and nodes {next, previous, element bytes} on the C-runtime heap.
//
// The cursor is the current node and its index (-1 when the list is empty; the count once the cursor has run
// past the end). Going to an index walks from whichever of the head, the tail and the cursor is nearest, so a
// loop over the indexes costs one step per index. A header copied word for word (`Copie`) is a view: it shares
// the nodes and has a cursor of its own, and must only be walked; `Initialise` ends it without freeing.
//
// Elements are copied in and freed as raw bytes: a list of pointers does not own what they point to.
class UntypedList {
 public:
  struct Node {
    Node* next;
    Node* previous;
    // The element bytes follow.
    void* pElement() { return this + 1; }
  };

  explicit UntypedList(uint32_t elementSize) : m_elementSize(elementSize) {}
  UntypedList(UntypedList&& other) noexcept;
  UntypedList& operator=(UntypedList&& other) noexcept;
  UntypedList(const UntypedList&) = delete;
  UntypedList& operator=(const UntypedList&) = delete;
  ~UntypedList() { Vide(); }

  // Forgets every node without freeing any (the element size is kept): ends a view.
  void Initialise();
  // Makes this header a view of the other's nodes, with the other's cursor position.
  void Copie(const UntypedList& other);
  void* pGetCourant() const { return m_current ? m_current->pElement() : nullptr; }
  // To the next node; from the last one the cursor runs past the end (no current node, index = count).
  void Suivant();
  // To the next node and its element; null, with the cursor left where it is, when there is none.
  void* pSuivant();
  // Moves the cursor to the index and answers its element; null outside 0 to count - 1.
  void* pVaA(int32_t index);
  // A copy of the element next to the current node (before it when `before` is set); it becomes current.
  // Refused (null) while the cursor has run past the end of a non-empty list.
  void* pInsere(const void* element, bool before);
  // Unlinks and frees the current node; the cursor goes to the previous node, or to the new first node.
  void SupprimeCourant();
  // Frees every node.
  void Vide();

  uint32_t nTailleElement() const { return m_elementSize; }
  int32_t nNombre() const { return m_count; }
  int32_t nIndexCourant() const { return m_index; }
  Node* pPremier() const { return m_first; }
  Node* pDernier() const { return m_last; }

 private:
  Node* m_first = nullptr;
  Node* m_last = nullptr;
  Node* m_current = nullptr;
  uint32_t m_elementSize;
  int32_t m_count = 0;
  int32_t m_index = -1;
};

}  // namespace ox

// A doubly linked list of records of type T with a cursor (see `ox::UntypedList`). Range-for walks the nodes
// from the first without moving the cursor.
template <class T>
class CListeChainee : public ox::UntypedList {
  static_assert(std::is_trivially_copyable_v<T>, "elements are moved as raw bytes");

 public:
  // NOLINTNEXTLINE(bugprone-sizeof-expression): a list of pointers holds pointers.
  CListeChainee() : UntypedList(sizeof(T)) {}
  CListeChainee(CListeChainee&&) noexcept = default;
  CListeChainee& operator=(CListeChainee&&) noexcept = default;

  T* pGetCourant() const { return static_cast<T*>(UntypedList::pGetCourant()); }
  T* pSuivant() { return static_cast<T*>(UntypedList::pSuivant()); }
  T* pVaA(int32_t index) { return static_cast<T*>(UntypedList::pVaA(index)); }
  T* pInsere(const T& element, bool before) { return static_cast<T*>(UntypedList::pInsere(&element, before)); }

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    explicit iterator(Node* node) : m_node(node) {}
    T& operator*() const { return *static_cast<T*>(m_node->pElement()); }
    T* operator->() const { return static_cast<T*>(m_node->pElement()); }
    iterator& operator++() {
      m_node = m_node->next;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      m_node = m_node->next;
      return before;
    }
    bool operator==(const iterator& other) const { return m_node == other.m_node; }

   private:
    Node* m_node;
  };
  iterator begin() const { return iterator(pPremier()); }
  iterator end() const { return iterator(nullptr); }
};

#endif  // CORE_CONTAINERS_LINKED_LIST_H_
